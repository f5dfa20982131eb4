#pragma once
// tests/support/LogLines.h — a log capture's lines of some channels as one text, for asserting
// that a run logged nothing of them (the text is the failure message).

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace test_support {

// The lines of `log` (anything with `Lines()`, as engine::LogCapture and ExpectedErrors) on one
// of `channels`, one a line, leaving out those that contain `skip` (when not empty).
template <class Capture>
std::string LogLines(const Capture& log, std::initializer_list<engine::LogChannel> channels, std::string_view skip = {}) {
    std::string out;
    for (const auto& line : log.Lines()) {
        if (std::find(channels.begin(), channels.end(), line.channel) == channels.end()) continue;
        if (!skip.empty() && line.text.find(skip) != std::string::npos) continue;
        out += line.text + "\n";
    }
    return out;
}

// Warning and error lines.
template <class Capture>
std::string Complaints(const Capture& log, std::string_view skip = {}) {
    return LogLines(log, {engine::LogChannel::Warning, engine::LogChannel::Error}, skip);
}

// Warning lines.
template <class Capture>
std::string Warnings(const Capture& log, std::string_view skip = {}) {
    return LogLines(log, {engine::LogChannel::Warning}, skip);
}

}  // namespace test_support
