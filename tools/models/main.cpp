// model_tool: writes every model, texture, material, clip and controller the item tables need
// (tools/models/Content.h says where). Deterministic: the same tables give the same bytes.
//
//   model_tool --source DIR            write the files into the checkout at DIR
//   model_tool --source DIR --check    write nothing; fail when a written file would differ
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/models/Content.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    fs::path source;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--source" && i + 1 < argc) source = argv[++i];
        else if (arg == "--check") check = true;
    }
    if (source.empty()) {
        std::fprintf(stderr, "[models] usage: model_tool --source DIR [--check]\n");
        return 1;
    }
    const auto begin = std::chrono::steady_clock::now();
    std::string error;
    const auto files = models::MakeAll(source, error);
    if (!error.empty()) {
        std::fprintf(stderr, "[models] %s\n", error.c_str());
        return 1;
    }
    std::size_t bytes = 0, stale = 0;
    for (const auto& f : files) {
        bytes += f.bytes.size();
        const fs::path path = source / f.path;
        if (fs::exists(path) && ReadAll(path) == f.bytes) continue;
        ++stale;
        if (check) {
            std::fprintf(stderr, "[models] stale: %s\n", f.path.c_str());
            continue;
        }
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << f.bytes;
        if (!out) {
            std::fprintf(stderr, "[models] cannot write %s\n", path.string().c_str());
            return 1;
        }
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    std::printf("[models] %zu files, %zu bytes, %zu %s, %.1f ms\n", files.size(), bytes, stale,
                check ? "stale" : "written", ms);
    return check && stale > 0 ? 1 : 0;
}
