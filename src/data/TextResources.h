#pragma once
// src/data/TextResources.h — where the game data reads its shipped texts from.
//
// Every table text and the few other text resources of the game data come through these two
// calls: shipped text resources of the engine by path without extension ("Tables/Songs" is
// resources/Tables/Songs.txt). Reading tables from the downloaded resource groups as well is a
// change here only.
//
// Main thread only.

#include <optional>
#include <string>
#include <string_view>

namespace data {

// The text of a shipped resource, or none (no log line: callers say what was missing).
std::optional<std::string> LoadTextResource(std::string_view path);

// The text of a table under the tables folder, or none (with a warning naming the table unless
// `warnWhenMissing` is false). A name that is not a plain file name is refused with an error line.
std::optional<std::string> LoadTableText(std::string_view name, bool warnWhenMissing = true);

}  // namespace data
