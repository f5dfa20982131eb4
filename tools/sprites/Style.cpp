// The style pass: a template cannot include another, so each window and item template carries
// its own copy of the look. An object opts in with a `StyleClass` component whose `name` is a
// class of the style file; the pass overwrites that object's styled fields (the class's component
// fields, the minimum height) and keeps its rect on the grid. Files without a styled object are
// never opened for writing, so templates made without the style stay byte for byte as they are.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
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

double Snap(double v, int grid) { return std::round(v / grid) * grid; }

void SnapVector(Json& v, int grid) {
    if (!v.is_array()) return;
    for (Json& x : v) {
        if (!x.is_number()) continue;
        const double snapped = Snap(x.get<double>(), grid);
        x = static_cast<long>(snapped);
    }
}

// Styles one object and its children; counts the objects styled.
int StyleTree(Json& object, const Json& style, const std::string& file) {
    int styled = 0;
    if (Json* marker = FindComponent(object, "StyleClass")) {
        const std::string name = (*marker).contains("fields") ? (*marker)["fields"].value("name", "") : "";
        const Json& classes = style["classes"];
        if (!classes.contains(name)) {
            std::fprintf(stderr, "sprite_tool: %s %s: unknown style class '%s'\n", file.c_str(),
                         object.value("name", "?").c_str(), name.c_str());
        } else {
            ++styled;
            const Json& cls = classes[name];
            const int grid = style.value("grid", 8);
            for (const auto& [key, value] : cls.items()) {
                if (!value.is_object()) continue;
                Json* component = FindComponent(object, key);
                if (component == nullptr) {
                    object["components"].push_back(Json{{"type", key}});
                    component = &object["components"].back();
                }
                for (const auto& [field, v] : value.items()) (*component)["fields"][field] = v;
            }
            Json& transform = object["transform"];
            transform["type"] = "RectTransform";
            Json& fields = transform["fields"];
            if (!fields.contains("sizeDelta")) fields["sizeDelta"] = {0, 0};
            if (cls.contains("minHeight") && fields["sizeDelta"].size() == 2 && fields["sizeDelta"][1].is_number() &&
                fields["sizeDelta"][1].get<double>() < cls["minHeight"].get<double>()) {
                fields["sizeDelta"][1] = cls["minHeight"];
            }
            SnapVector(fields["sizeDelta"], grid);
            if (fields.contains("anchoredPosition")) SnapVector(fields["anchoredPosition"], grid);
            // A height pushed up to the minimum may have left the grid: round it up, not down.
            if (cls.contains("minHeight") && fields["sizeDelta"][1].get<double>() < cls["minHeight"].get<double>()) {
                fields["sizeDelta"][1] = static_cast<long>(std::ceil(cls["minHeight"].get<double>() / grid) * grid);
            }
        }
    }
    if (object.contains("children") && object["children"].is_array()) {
        for (Json& child : object["children"]) styled += StyleTree(child, style, file);
    }
    return styled;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

std::vector<std::string> ApplyStyle(const fs::path& styleFile, const fs::path& resources, bool check) {
    std::vector<std::string> changed;
    const Json style = Json::parse(ReadAll(styleFile), nullptr, false);
    if (style.is_discarded() || !style.contains("classes")) {
        std::fprintf(stderr, "sprite_tool: cannot read the style file %s\n", styleFile.c_str());
        return changed;
    }
    const fs::path root = resources / "Prefabs" / "UI";
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string before = ReadAll(file);
        Json doc = Json::parse(before, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) continue;
        const std::string relative = fs::relative(file, resources).generic_string();
        if (StyleTree(doc, style, relative) == 0) continue;
        const std::string after = doc.dump(1) + "\n";
        if (after == before) continue;
        changed.push_back(relative);
        if (!check) std::ofstream(file, std::ios::binary) << after;
    }
    return changed;
}

}  // namespace sprites
