#pragma once
// Shared set-up of the content tests: an Engine, a fresh resources folder per test, and writers
// for the fixture files the tests need (text, PNG, WAV).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <stb/stb_image_write.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/store/Paths.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/Wav.h"

namespace engine::testing {

using test_support::ExpectedErrors;

class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "content-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        Paths::SetResourcesPath(root_);
    }
    void TearDown() override {
        Paths::SetResourcesPath({});
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    // Writes a file under the resources folder ("Prefabs/Ring.json").
    void Write(const std::string& file, std::string_view content) {
        const auto path = root_ / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }

    // A PNG of one colour.
    void WritePng(const std::string& file, int width, int height, Color32 fill = {200, 100, 50, 255}) {
        std::vector<Color32> pixels(static_cast<std::size_t>(width * height), fill);
        std::vector<std::uint8_t> png;
        stbi_write_png_to_func(
            [](void* context, void* data, int size) {
                auto* out = static_cast<std::vector<std::uint8_t>*>(context);
                out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
            },
            &png, width, height, 4, pixels.data(), width * 4);
        Write(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    }

    // A mono 16-bit PCM WAV of silence.
    void WriteWav(const std::string& file, int frames, int rate = 8000) {
        Write(file, test_support::MonoWav16(frames, rate, [](int) { return std::int16_t{0}; }));
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60.0f);
    }
    // Steps until `done` holds; false when it does not within `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 10) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    Engine engine;
    std::filesystem::path root_;
};

}  // namespace engine::testing
