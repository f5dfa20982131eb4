#pragma once
// tools/models/Content.h — every file the model tool makes, in memory.
//
// Inputs: the item tables (Actors, Cloths, Skates, Swords) under <source>/resources/Tables; one
// file per row's `Model`. Rows with LoadMode 1 go under resources_remote/sources/models/ (the
// remote groups pack them), every other file under resources/. Deterministic: the same tables give
// the same bytes.

#include <filesystem>
#include <string>
#include <vector>

namespace models {

struct Output {
    std::string path;  // relative to the checkout, '/'-separated
    std::string bytes;
};

// Null error on success; on a bad table, an empty list and the reason.
std::vector<Output> MakeAll(const std::filesystem::path& source, std::string& error);

// The sword skin variant a sword row's model carries: 4101..4135 hold Sower0, Sword1..Sword34.
std::string SwordVariant(int swordId);

// Where the tool writes: the shipped folder and the folder of downloadable (LoadMode 1) items.
inline constexpr const char* kShippedRoot = "resources/";
inline constexpr const char* kRemoteRoot = "resources_remote/sources/models/";
// The folders below either root.
inline constexpr const char* kActorFolder = "Models/Actors/";
inline constexpr const char* kClipFolder = "Animations/Player/";
inline constexpr const char* kControllerName = "Player";
// Cloth parts in the order of an actor's cloth body renderers.
inline constexpr const char* kClothParts[] = {"Top", "Bottom", "Shoes"};

}  // namespace models
