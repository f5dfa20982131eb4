#pragma once
// Shared set-up of the fuzz targets: the log is kept off stderr (bad input is logged by design,
// and a line per input would drown the fuzzer's own output), and a target that needs an Engine
// builds one once.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fuzz {

inline void QuietLog() {
    static const bool muted = [] {
        engine::Log::SetDefaultSinkMuted(true);
        return true;
    }();
    (void)muted;
}

inline engine::Engine& SharedEngine() {
    static engine::Engine engine;
    return engine;
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
