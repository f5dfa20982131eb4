// Audio files: every format the decoder opens, decoded whole and streamed.
#include <cstddef>
#include <span>

#include "engine/audio/AudioClip.h"
#include "fuzz/FuzzMain.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    const auto bytes = std::as_bytes(std::span(data, size));
    (void)engine::AudioClip::LoadFromMemory(bytes, "fuzz.wav");
    return 0;
}
