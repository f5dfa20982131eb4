#pragma once
// tests/support/Wav.h — the one WAV writer of the tests: 16-bit PCM, made in memory.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace test_support {

// A 16-bit PCM WAV at `rate` Hz of `frames` frames of `channels` channels, every channel of
// frame i being `sample(i)`.
inline std::string Wav16(int frames, int rate, int channels, const std::function<std::int16_t(int)>& sample) {
    std::string wav;
    const auto u32 = [&wav](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const auto u16 = [&wav](std::uint16_t v) {
        wav += static_cast<char>(v & 0xFF);
        wav += static_cast<char>(v >> 8);
    };
    const auto block = static_cast<std::uint16_t>(channels * 2);
    const std::uint32_t bytes = static_cast<std::uint32_t>(frames) * block;
    wav += "RIFF";
    u32(36 + bytes);
    wav += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * block);
    u16(block);
    u16(16);
    wav += "data";
    u32(bytes);
    for (int i = 0; i < frames; ++i) {
        const auto value = static_cast<std::uint16_t>(sample(i));
        for (int c = 0; c < channels; ++c) u16(value);
    }
    return wav;
}

// A mono 16-bit PCM WAV at `rate` Hz of `frames` samples, sample i being `sample(i)`.
inline std::string MonoWav16(int frames, int rate, const std::function<std::int16_t(int)>& sample) {
    return Wav16(frames, rate, 1, sample);
}

// A quiet square wave at 8 kHz, 20 samples a half period: heard, and easy on any decoder.
inline std::string SquareWav(int frames, std::int16_t amplitude) {
    return MonoWav16(frames, 8000, [amplitude](int i) {
        return static_cast<std::int16_t>((i / 20) % 2 == 0 ? amplitude : -amplitude);
    });
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace test_support
