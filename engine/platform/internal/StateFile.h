#pragma once
// engine/platform/internal/StateFile.h — the files desktop services keep, and the shared events
// file. Private to the platform module.
//
// Everything lives under <PersistentDataPath>/platform; log lines name a file by its own name,
// since the folders above it are the player's. State files are JSON documents written
// whole (to a temporary file, then renamed over the old one, so a crash leaves the old or the new
// file, never half of one). A state file that does not parse or fails its check when read back
// is logged, renamed to <file>.corrupt-<UTC time> and treated as absent.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Service.h"

namespace engine::platform_detail {

// <PersistentDataPath>/platform, created if missing.
std::filesystem::path StateFolder();

// Checks a document read back; false with `error` set when it is malformed.
using Validate = std::function<bool(const nlohmann::json& doc, std::string& error)>;

// The document in `fileName` (under StateFolder), or nullopt when there is none or it was set aside.
std::optional<nlohmann::json> LoadState(const std::string& fileName, const Validate& validate);
// Writes the document; false (logged) when the file cannot be written.
bool SaveState(const std::string& fileName, const nlohmann::json& doc);

// Appends one JSON object as a line to `fileName` (under StateFolder) at once; logged when it fails.
void AppendJsonLine(const std::string& fileName, const nlohmann::ordered_json& line);
// Adds one line to events.jsonl: {"time", "service", "kind", "name", ...fields}. The line waits in
// memory until FlushEvents; the file stays open from the first line to CloseEvents.
void AppendEvent(const std::string& service, const std::string& kind, const std::string& name,
                 const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());
// Writes the waiting lines through to the system (a crash after it loses none of them).
void FlushEvents();
// Flushes, then closes the file; the next line opens it again (under the persistent folder of then).
void CloseEvents();

// Properties as a JSON object, keeping their types and order.
nlohmann::ordered_json PropertiesJson(const Properties& properties);

// A random version-4 UUID text.
std::string NewUuid();
// The engine clock's time now as UTC "YYYY-MM-DDTHH:MM:SS.mmmZ".
std::string UtcNowText();

}  // namespace engine::platform_detail
