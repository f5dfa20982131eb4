// The style pass: a template cannot include another, so each window and item template carries
// its own copy of the look, and this pass writes it.
//
// Every template under Prefabs/UI names a style class on its root with a `StyleClass` component
// ({"type": "StyleClass", "fields": {"name": "Window"}}). A template whose root names none gets
// one by the naming rule of the style file ("templates": names ending in "Wnd" or "Window" are
// windows, the rest items), so a template added later is dressed on the next run. Inside it:
// - an object that names a class of its own gets that class's component fields and minimum
//   height;
// - every other object of a dressing class ("dress": true) gets the general rules: text sizes
//   move to the nearest size of the set (bold from "boldFrom" up), colours to the nearest colour
//   of the palette (their alpha kept), buttons and toggles up to the minimum height;
// - every rect's size and position lands on the grid.
// The pass is stable: a second run over its own output changes nothing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include <sstream>

#include "tools/sprites/Tool.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace sprites {
namespace {

Json* FindComponent(Json& object, const std::string& type) {
    if (!object.contains("components") || !object["components"].is_array()) return nullptr;
    for (Json& c : object["components"]) {
        if (c.is_object() && c.value("type", "") == type) return &c;
    }
    return nullptr;
}

Json& Fields(Json& component) {
    if (!component.contains("fields") || !component["fields"].is_object()) component["fields"] = Json::object();
    return component["fields"];
}

double Snap(double v, int grid) { return std::round(v / grid) * grid; }

void SnapVector(Json& v, int grid) {
    if (!v.is_array()) return;
    for (Json& x : v) {
        if (!x.is_number()) continue;
        x = static_cast<long>(Snap(x.get<double>(), grid));
    }
}

// ---- Colours ----------------------------------------------------------------------------------

struct Rgba8 {
    int r = 255, g = 255, b = 255, a = 255;
};

bool ParseColor(const Json& value, Rgba8& out) {
    auto byte = [](double v) { return std::clamp(static_cast<int>(std::lround(v * 255.0)), 0, 255); };
    if (value.is_string()) {
        const std::string s = value.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        auto hex = [&s](std::size_t at) { return static_cast<int>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)); };
        out = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 255};
        return true;
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        for (const Json& x : value) {
            if (!x.is_number()) return false;
        }
        out = {byte(value[0].get<double>()), byte(value[1].get<double>()), byte(value[2].get<double>()),
               value.size() == 4 ? byte(value[3].get<double>()) : 255};
        return true;
    }
    return false;
}

std::string FormatColor(const Rgba8& c) {
    char text[16];
    if (c.a == 255) {
        std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    } else {
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    }
    return text;
}

// The palette colour nearest to `c` (its alpha kept); ties go to the first in the file.
Rgba8 NearestInPalette(const Rgba8& c, const std::vector<Rgba8>& palette) {
    Rgba8 best = c;
    long bestDistance = -1;
    for (const Rgba8& p : palette) {
        const long dr = c.r - p.r, dg = c.g - p.g, db = c.b - p.b;
        const long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = {p.r, p.g, p.b, c.a};
        }
    }
    return best;
}

// ---- The pass ---------------------------------------------------------------------------------

struct Style {
    Json doc;
    std::vector<Rgba8> palette;
    std::vector<int> textSizes;
    int grid = 8;
    double minButtonHeight = 120;
    int boldFrom = 40;
    std::string bold;
    std::string regular;
    std::vector<std::string> buttonTypes;
    std::vector<std::string> colouredTypes;
    std::vector<std::string> fonts;
};

bool Has(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

int NearestSize(int size, const std::vector<int>& sizes) {
    int best = sizes.empty() ? size : sizes.front();
    for (int s : sizes) {
        const int d = std::abs(s - size), bd = std::abs(best - size);
        if (d < bd || (d == bd && s > best)) best = s;
    }
    return best;
}

bool VerticallyStretched(const Json& rect) {
    if (!rect.contains("anchorMin") || !rect.contains("anchorMax")) return false;
    const Json& lo = rect["anchorMin"];
    const Json& hi = rect["anchorMax"];
    return lo.is_array() && hi.is_array() && lo.size() == 2 && hi.size() == 2 && lo[1] != hi[1];
}

// Raises a button's rect to the minimum height; a square one stays square. A rect stretched by
// its anchors takes its height from its parent and is left to it.
void RaiseButton(Json& rect, double minHeight, int grid) {
    if (VerticallyStretched(rect)) return;
    if (!rect.contains("sizeDelta") || !rect["sizeDelta"].is_array() || rect["sizeDelta"].size() != 2) {
        rect["sizeDelta"] = {0, 0};
    }
    Json& size = rect["sizeDelta"];
    const double h = size[1].get<double>();
    if (h >= minHeight) return;
    const long raised = static_cast<long>(std::ceil(minHeight / grid) * grid);
    if (size[0].get<double>() == h) size[0] = raised;
    size[1] = raised;
}

void DressObject(Json& object, const Style& style) {
    if (!object.contains("components") || !object["components"].is_array()) return;
    for (Json& c : object["components"]) {
        if (!c.is_object()) continue;
        const std::string type = c.value("type", "");
        if (type == "Text") {
            Json& f = Fields(c);
            // Read as a double and bounded: a huge or fractional size in a template cannot overflow.
            const double raw = f.contains("fontSize") && f["fontSize"].is_number() ? f["fontSize"].get<double>() : 32.0;
            const int size = std::isfinite(raw) ? static_cast<int>(std::clamp(raw, 0.0, 4096.0)) : 32;
            const int snapped = NearestSize(size, style.textSizes);
            f["fontSize"] = snapped;
            const std::string font = f.value("font", "");
            if (!Has(style.fonts, font)) f["font"] = snapped >= style.boldFrom ? style.bold : style.regular;
            if (!f.contains("color")) f["color"] = "#FFFFFF";
        }
        if (Has(style.colouredTypes, type) && c.contains("fields") && c["fields"].contains("color")) {
            Rgba8 colour;
            Json& value = c["fields"]["color"];
            if (ParseColor(value, colour)) value = FormatColor(NearestInPalette(colour, style.palette));
        }
    }
    for (const std::string& type : style.buttonTypes) {
        if (FindComponent(object, type) != nullptr && object.contains("transform")) {
            RaiseButton(Fields(object["transform"]), style.minButtonHeight, style.grid);
            break;
        }
    }
}

void ApplyClass(Json& object, const Json& cls, const Style& style) {
    for (const auto& [key, value] : cls.items()) {
        if (!value.is_object()) continue;
        Json* component = FindComponent(object, key);
        if (component == nullptr) {
            if (!object.contains("components") || !object["components"].is_array()) object["components"] = Json::array();
            object["components"].push_back(Json{{"type", key}});
            component = &object["components"].back();
        }
        for (const auto& [field, v] : value.items()) Fields(*component)[field] = v;
    }
    // A template's class (one that dresses) leaves the root's transform as the template has it.
    if (cls.contains("dress")) return;
    Json& transform = object["transform"];
    transform["type"] = "RectTransform";
    Json& rect = Fields(transform);
    if (!rect.contains("sizeDelta")) rect["sizeDelta"] = {0, 0};
    if (cls.contains("minHeight")) RaiseButton(rect, cls["minHeight"].get<double>(), style.grid);
}

std::string ClassOf(Json& object) {
    Json* marker = FindComponent(object, "StyleClass");
    if (marker == nullptr || !marker->contains("fields")) return "";
    return (*marker)["fields"].value("name", "");
}

// Styles one object and its children. `dress`: the nearest enclosing class dresses by the rules.
void StyleTree(Json& object, const Style& style, const std::string& file, bool dress, int& problems) {
    const std::string name = ClassOf(object);
    const Json& classes = style.doc["classes"];
    if (!name.empty()) {
        if (!classes.contains(name)) {
            std::fprintf(stderr, "sprite_tool: %s %s: unknown style class '%s'\n", file.c_str(),
                         object.value("name", "?").c_str(), name.c_str());
            ++problems;
        } else {
            const Json& cls = classes[name];
            if (cls.contains("dress")) dress = cls["dress"].get<bool>();
            if (dress) DressObject(object, style);
            ApplyClass(object, cls, style);
        }
    } else if (dress) {
        DressObject(object, style);
    }
    if (object.contains("transform") && object["transform"].is_object()) {
        Json& transform = object["transform"];
        if (transform.value("type", "") == "RectTransform" && transform.contains("fields")) {
            Json& fields = transform["fields"];
            if (fields.contains("sizeDelta")) SnapVector(fields["sizeDelta"], style.grid);
            if (fields.contains("anchoredPosition")) SnapVector(fields["anchoredPosition"], style.grid);
        }
    }
    if (object.contains("children") && object["children"].is_array()) {
        for (Json& child : object["children"]) StyleTree(child, style, file, dress, problems);
    }
}

// The class a template's root takes by the naming rule when it names none.
std::string ClassByName(const Json& rules, const std::string& stem) {
    for (const Json& rule : rules.value("bySuffix", Json::array())) {
        const std::string suffix = rule.value("suffix", "");
        if (stem.size() >= suffix.size() && stem.compare(stem.size() - suffix.size(), suffix.size(), suffix) == 0) {
            return rule.value("class", "");
        }
    }
    return rules.value("default", "");
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool ReadStyle(const fs::path& file, Style& style) {
    style.doc = engine::ParseOrderedJson(ReadAll(file)).value_or(Json());
    if (!style.doc.is_object() || !style.doc.contains("classes") || !style.doc.contains("palette")) return false;
    for (const auto& [key, value] : style.doc["palette"].items()) {
        Rgba8 c;
        if (ParseColor(value, c)) style.palette.push_back(c);
    }
    // The style file is ours but hand-edited: a number that is no whole int refuses the file.
    const auto whole = [](const Json& in, const char* key, int fallback) -> std::optional<int> {
        return in.contains(key) ? engine::JsonInteger<int>(in.at(key)) : std::optional<int>(fallback);
    };
    style.textSizes = {64, 48, 40, 32, 24};
    if (const auto sizes = style.doc.find("textSizes"); sizes != style.doc.end()) {
        if (!sizes->is_array()) return false;
        style.textSizes.clear();
        for (const Json& size : *sizes) {
            const auto number = engine::JsonInteger<int>(size);
            if (!number) return false;
            style.textSizes.push_back(*number);
        }
    }
    const auto grid = whole(style.doc, "grid", 8);
    if (!grid) return false;
    style.grid = *grid;
    style.minButtonHeight = style.doc.value("minButtonHeight", 120.0);
    const Json fonts = style.doc.value("fonts", Json::object());
    style.bold = fonts.value("Bold", "");
    style.regular = fonts.value("Regular", "");
    for (const auto& [key, value] : fonts.items()) style.fonts.push_back(value.get<std::string>());
    const Json dress = style.doc.value("dress", Json::object());
    const auto boldFrom = whole(dress, "boldFrom", 40);
    if (!boldFrom) return false;
    style.boldFrom = *boldFrom;
    style.buttonTypes = dress.value("buttons", std::vector<std::string>{"Button", "Toggle"});
    style.colouredTypes = dress.value("coloured", std::vector<std::string>{"Image", "RawImage", "Text"});
    return true;
}

}  // namespace

std::vector<std::string> ApplyStyle(const fs::path& styleFile, const fs::path& resources, bool check) {
    std::vector<std::string> changed;
    Style style;
    if (!ReadStyle(styleFile, style)) {
        std::fprintf(stderr, "sprite_tool: cannot read the style file %s\n", styleFile.c_str());
        return {styleFile.string()};
    }
    const fs::path root = resources / "Prefabs" / "UI";
    std::vector<fs::path> files;
    if (fs::is_directory(root)) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    const Json rules = style.doc.value("templates", Json::object());
    for (const fs::path& file : files) {
        const std::string before = ReadAll(file);
        const std::string relative = fs::relative(file, resources).generic_string();
        Json doc = engine::ParseOrderedJson(before).value_or(Json());
        if (!doc.is_object()) {
            std::fprintf(stderr, "sprite_tool: %s is not a JSON object\n", relative.c_str());
            changed.push_back(relative);
            continue;
        }
        if (ClassOf(doc).empty()) {
            const std::string cls = ClassByName(rules, file.stem().string());
            if (!doc.contains("components") || !doc["components"].is_array()) doc["components"] = Json::array();
            doc["components"].push_back(Json{{"type", "StyleClass"}, {"fields", {{"name", cls}}}});
            if (check) std::fprintf(stderr, "sprite_tool: %s: its root names no style class\n", relative.c_str());
        }
        int problems = 0;
        StyleTree(doc, style, relative, false, problems);
        const std::string after = doc.dump(1) + "\n";
        if (after == before && problems == 0) continue;
        changed.push_back(relative);
        if (!check && after != before) std::ofstream(file, std::ios::binary) << after;
    }
    return changed;
}

}  // namespace sprites
