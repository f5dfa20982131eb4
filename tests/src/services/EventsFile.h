/*
 * Flushes the platform's events and parses the whole file afresh on each call, so a caller gets
 * the lines written so far, in file order. The service filter and the key list are both built on
 * that one reader.
 */
#pragma once
// What reached the platform's services, read back from the events file as JSON lines.

#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Platform.h"
#include "engine/store/Paths.h"

namespace services::testing {

// A file that does not exist gives an empty result, because getline fails on a stream that did not
// open. A line that is not valid JSON throws.
inline std::vector<nlohmann::ordered_json> EventLines() {
    engine::Platform::FlushEvents();
    std::ifstream in(engine::Paths::PersistentDataPath() / "platform/events.jsonl");
    std::vector<nlohmann::ordered_json> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) lines.push_back(nlohmann::ordered_json::parse(line));
    }
    return lines;
}

// The lines of one service.
inline std::vector<nlohmann::ordered_json> EventLines(const std::string& service) {
    std::vector<nlohmann::ordered_json> out;
    for (auto& line : EventLines()) {
        // Moving is fine here, as the vector being walked is a temporary that belongs to this
        // loop.
        if (line["service"] == service) out.push_back(std::move(line));
    }
    return out;
}

using EventKey = std::tuple<std::string, std::string, std::string>;  // service, kind, name

inline std::vector<EventKey> EventKeys() {
    std::vector<EventKey> keys;
    for (const auto& line : EventLines()) {
        // On a const object, operator[] needs the key to exist, so each line must carry all three
        // fields, as strings.
        keys.emplace_back(line["service"].get<std::string>(), line["kind"].get<std::string>(),
                          line["name"].get<std::string>());
    }
    return keys;
}

}  // namespace services::testing
