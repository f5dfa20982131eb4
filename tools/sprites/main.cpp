// sprite_tool: draws the interface sprites, or applies the style to the window templates.
//   sprite_tool draw  --source <repository> --out <resources folder>
//   sprite_tool style --style <style.json> --resources <resources folder> [--check]
// `style --check` writes nothing and exits 1 when a template would change.
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include <sstream>
#include <string>

#include "tools/sprites/Tool.h"

namespace {

// Scans from index 2, past the program name and the verb. The bound `i + 1 < argc` keeps `argv[i +
// 1]` a real argument, so an option given last with no value yields the fallback; the first match
// wins.
std::string Arg(int argc, char** argv, const std::string& name, const std::string& fallback = "") {
    for (int i = 2; i + 1 < argc; ++i) {
        if (argv[i] == name) return argv[i + 1];
    }
    return fallback;
}

// Unlike Arg, this looks at the last argument too, since a flag has no value after it.
bool Flag(int argc, char** argv, const std::string& name) {
    for (int i = 2; i < argc; ++i) {
        if (argv[i] == name) return true;
    }
    return false;
}

// Returns 2 so that callers can tell a bad command line from the 1 used for a failed or stale run.
int Usage() {
    std::fprintf(stderr,
                 "usage: sprite_tool draw --source <repository> --out <resources>\n"
                 "       sprite_tool style --style <style.json> --resources <resources> [--check]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string verb = argv[1];
    if (verb == "draw") {
        const std::string source = Arg(argc, argv, "--source");
        const std::string out = Arg(argc, argv, "--out");
        if (source.empty() || out.empty()) return Usage();
        sprites::Inputs in;
        in.source = source;
        std::ifstream file(in.source / "tools" / "sprites" / "style.json");
        std::stringstream ss;
        ss << file.rdbuf();
        // A parse without a result becomes a null JSON value, which `is_object` rejects below, so
        // it ends in the same message as a missing palette.
        const auto style = engine::ParseJson(ss.str()).value_or(nlohmann::json());
        if (!style.is_object() || !style.contains("palette")) {
            std::fprintf(stderr, "sprite_tool: cannot read tools/sprites/style.json under %s\n", source.c_str());
            return 1;
        }
        // `style` is const, so `operator[]` needs the key to exist; the `contains` test above
        // ensures it. Palette values must be JSON strings, or `get` throws.
        for (const auto& [key, value] : style["palette"].items()) in.palette[key] = sprites::Hex(value.get<std::string>());
        const auto written = sprites::WriteAll(in, out);
        // Must follow WriteAll, which runs the drawings that use the fonts.
        sprites::ReleaseFonts();
        std::printf("sprite_tool: %zu files\n", written.size());
        return 0;
    }
    if (verb == "style") {
        const std::string style = Arg(argc, argv, "--style");
        const std::string resources = Arg(argc, argv, "--resources");
        if (style.empty() || resources.empty()) return Usage();
        const bool check = Flag(argc, argv, "--check");
        const auto changed = sprites::ApplyStyle(style, resources, check);
        for (const auto& f : changed) std::printf("%s %s\n", check ? "stale:" : "styled:", f.c_str());
        // Two listed templates give exit code 1 with `--check` but 0 without it.
        return check && !changed.empty() ? 1 : 0;
    }
    return Usage();
}
