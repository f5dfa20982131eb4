#pragma once
// tests/src/assets/BundleMaker.h — bundles and WAV clips made in memory for the tests.

#include <zip.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/Wav.h"

namespace assets_test {

struct BundleEntry {
    std::string name;
    std::string kind;
    std::string file;
    std::string bytes;
};

// A bundle's bytes: the entries and a manifest listing them (pass `manifest` to replace it).
inline std::string MakeBundle(const std::vector<BundleEntry>& entries, const std::string& manifest = {}) {
    nlohmann::json list = {{"assets", nlohmann::json::array()}};
    for (const auto& e : entries) list["assets"].push_back({{"name", e.name}, {"kind", e.kind}, {"file", e.file}});
    const std::string manifestText = manifest.empty() ? list.dump() : manifest;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    zip_source_keep(out);
    auto add = [&](const std::string& name, const std::string& bytes) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
    };
    for (const auto& e : entries) add(e.file, e.bytes);
    add("manifest.json", manifestText);
    zip_close(archive);
    std::string bytes;
    zip_stat_t stat;
    if (zip_source_stat(out, &stat) == 0 && zip_source_open(out) == 0) {
        bytes.resize(static_cast<std::size_t>(stat.size));
        zip_source_read(out, bytes.data(), stat.size);
        zip_source_close(out);
    }
    zip_source_free(out);
    zip_error_fini(&error);
    return bytes;
}

// A mono 16-bit WAV of `frames` samples of a quiet square wave at 8 kHz.
inline std::string MakeWav(int frames) { return test_support::SquareWav(frames, 2000); }

}  // namespace assets_test
