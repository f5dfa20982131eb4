#pragma once
// src/core/GameLog.h — the game's levelled logger.
//
//     core::GameLog::Info("song loaded");
//     core::GameLog::Warn("ring {0} has no sound: {1}", index, name);
//
// One line per message on the engine's log: the level's prefix, then the message, nothing else.
// Debug and Info go to the plain channel, Warn to the warning channel, Error to the error channel.
// A message of level L is written only when DebugLevel() <= L; the threshold starts at 0 (all
// written), and Exception (5) silences everything. A formatted call tests the threshold before it
// formats, so a dropped message costs no formatting; a pattern that does not fit its arguments is
// written as it stands (composite "{0}" patterns never throw). Main thread sets the threshold;
// writing is as thread-safe as the engine's log.

#include <cstdint>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace core {

enum class EDebugLevel : std::int32_t { Debug = 1, Info = 2, Warn = 3, Error = 4, Exception = 5 };

class GameLog {
public:
    static EDebugLevel DebugLevel() { return debugLevel_; }
    static void SetDebugLevel(EDebugLevel level) { debugLevel_ = level; }

    // True when a message of `level` would be written now.
    static bool Enabled(EDebugLevel level) { return debugLevel_ <= level; }

    static void Debug(std::string_view message) { Write(EDebugLevel::Debug, message); }
    static void Info(std::string_view message) { Write(EDebugLevel::Info, message); }
    static void Warn(std::string_view message) { Write(EDebugLevel::Warn, message); }
    static void Error(std::string_view message) { Write(EDebugLevel::Error, message); }

    template <typename A0, typename... Args>
    static void Debug(std::string_view format, const A0& a0, const Args&... args) {
        if (Enabled(EDebugLevel::Debug)) Debug(engine::Format(format, a0, args...));
    }
    template <typename A0, typename... Args>
    static void Info(std::string_view format, const A0& a0, const Args&... args) {
        if (Enabled(EDebugLevel::Info)) Info(engine::Format(format, a0, args...));
    }
    template <typename A0, typename... Args>
    static void Warn(std::string_view format, const A0& a0, const Args&... args) {
        if (Enabled(EDebugLevel::Warn)) Warn(engine::Format(format, a0, args...));
    }
    template <typename A0, typename... Args>
    static void Error(std::string_view format, const A0& a0, const Args&... args) {
        if (Enabled(EDebugLevel::Error)) Error(engine::Format(format, a0, args...));
    }

private:
    static void Write(EDebugLevel level, std::string_view message);

    static inline EDebugLevel debugLevel_ = static_cast<EDebugLevel>(0);
};

}  // namespace core
