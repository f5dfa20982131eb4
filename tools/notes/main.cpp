// note_tool: writes every note table the song tables name, from the committed beat grids, and
// reports each table's hardness. Deterministic: the same inputs give the same bytes.
//
//   note_tool --source DIR --out DIR
// DIR is the checkout (tables from DIR/resources/Tables, grids from DIR/tools/music/grids); the
// tables go to --out as <name>.txt. It fails, writing nothing, when the hardness order breaks.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tools/notes/NoteGen.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::map<std::string, std::string> o;
    for (int i = 1; i + 1 < argc; i += 2) o[argv[i]] = argv[i + 1];
    if (!o.count("--source") || !o.count("--out")) {
        std::fprintf(stderr, "[notes] usage: note_tool --source DIR --out DIR\n");
        return 1;
    }
    const auto begin = std::chrono::steady_clock::now();
    std::string error;
    auto tables = notes::MakeAll(o["--source"], error);
    if (!error.empty()) {
        std::fprintf(stderr, "[notes] %s\n", error.c_str());
        return 1;
    }
    for (const auto& t : tables) {
        const auto& h = t.hardness;
        std::printf("%-16s target %6.2f hardness %6.2f  (%.0f points/min, area %.0f, perfect %.0f, turn %.0f deg/s, special %.2f)\n",
                    t.plan.name.c_str(), t.plan.target, h.index, h.pointsPerMinute, h.meanAngleArea, h.meanPerfectArea,
                    h.turnSpeed, h.specialShare);
    }
    if (std::string broken = notes::CheckOrder(tables); !broken.empty()) {
        std::fprintf(stderr, "[notes] hardness order broken: %s\n", broken.c_str());
        return 1;
    }
    const fs::path outDir = o["--out"];
    fs::create_directories(outDir);
    for (const auto& t : tables) {
        std::ofstream out(outDir / (t.plan.name + ".txt"), std::ios::binary);
        out << t.text;
        if (!out) {
            std::fprintf(stderr, "[notes] cannot write %s\n", t.plan.name.c_str());
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::printf("[notes] %zu tables in %.2f s\n", tables.size(), seconds);
    return 0;
}
