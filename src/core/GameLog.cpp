/*
 * Builds one prefixed line per accepted message and hands it to the engine's log on the channel
 * its level selects.
 */
#include "src/core/GameLog.h"

#include <string>

namespace core {

namespace {
// The prefixes are part of the log's format: tools and testers grep for them.
constexpr std::string_view kDebugPrefix = "[DEBUG]--";
constexpr std::string_view kInfoPrefix = "[INFO]--";
constexpr std::string_view kWarnPrefix = "[WARN]--";
constexpr std::string_view kErrorPrefix = "[ERROR]--";
}  // namespace

void GameLog::Write(EDebugLevel level, std::string_view message) {
    // The plain overloads arrive here untested, so this check is what filters them; formatted
    // calls pass it a second time.
    if (!Enabled(level)) return;
    std::string_view prefix;
    engine::LogChannel channel = engine::LogChannel::Plain;
    switch (level) {
        case EDebugLevel::Debug: prefix = kDebugPrefix; break;
        case EDebugLevel::Info: prefix = kInfoPrefix; break;
        case EDebugLevel::Warn:
            prefix = kWarnPrefix;
            channel = engine::LogChannel::Warning;
            break;
        // Error lands here, as would any level without a case of its own.
        default:
            prefix = kErrorPrefix;
            channel = engine::LogChannel::Error;
            break;
    }
    std::string line;
    line.reserve(prefix.size() + message.size());
    line.append(prefix).append(message);
    engine::Log::Write(channel, line);
}

}  // namespace core
