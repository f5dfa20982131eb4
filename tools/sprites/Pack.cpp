// Drawing each sprite at a scale, shelf packing, and the files: PNG through cairo, JSON through
// nlohmann's ordered form so every run writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "tools/sprites/Tool.h"

namespace fs = std::filesystem;

namespace sprites {
namespace {

// Added once to each sprite's width and height, half on either side: neighbours on a shelf sit 2
// pixels apart and 1 pixel from the sheet's edge.
constexpr int kPad = 2;

// factor and ppu must change together so a sprite keeps its size in units: 200 pixels at 100 and
// 100 pixels at 50 both give 2.
struct Scale {
    const char* prefix;  // below Sprites/
    double factor;
    int ppu;
};
constexpr Scale kScales[] = {{"", 1.0, 100}, {"Half/", 0.5, 50}};

// def.draw works in full-size coordinates at every scale; cairo_scale does the shrinking. Sizes
// round half up, so a width of 25 at 0.5 becomes 13. The caller owns the returned surface.
cairo_surface_t* Draw(const SpriteDef& def, double factor) {
    const int w = static_cast<int>(std::lround(def.width * factor));
    const int h = static_cast<int>(std::lround(def.height * factor));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, factor, factor);
    def.draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

void WritePng(cairo_surface_t* surface, const fs::path& file) {
    fs::create_directories(file.parent_path());
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "sprite_tool: cannot write %s\n", file.c_str());
    }
}

void WriteJson(const nlohmann::ordered_json& j, const fs::path& file) {
    fs::create_directories(file.parent_path());
    // Binary mode prevents newline translation, which would make the bytes differ between
    // platforms.
    std::ofstream out(file, std::ios::binary);
    out << j.dump(1) << "\n";
}

struct Placed {
    int x = 0, y = 0, w = 0, h = 0;
};

// Shelves, tallest first; the width is the smallest power of two that keeps the sheet no more
// than twice as tall as wide.
std::vector<Placed> Pack(const std::vector<std::pair<int, int>>& sizes, int& width, int& height) {
    // Sorts indices, not sizes, so that placed[i] still belongs to sizes[i]; WriteAll relies on
    // that to match rects with sprites.
    std::vector<std::size_t> order(sizes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Equal heights go widest first, and the stable sort keeps full ties in input order, so the
    // layout is repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sizes[a].second != sizes[b].second ? sizes[a].second > sizes[b].second : sizes[a].first > sizes[b].first;
    });
    int widest = 0;
    long area = 0;
    for (const auto& [w, h] : sizes) {
        widest = std::max(widest, w + kPad);
        area += static_cast<long>(w + kPad) * (h + kPad);
    }
    // Three 60 by 60 sprites pad to 62 each, area 11532, so width goes 32, 64, 128. Two fit on the
    // first shelf (124), the third opens one at y = 62, and the used height of 124 rounds up to
    // 128. An empty list gives a 32 by 32 sheet.
    width = 32;
    while (width < widest || static_cast<long>(width) * width < area) width *= 2;
    for (;;) {
        std::vector<Placed> placed(sizes.size());
        int x = 0, y = 0, shelf = 0;
        for (std::size_t i : order) {
            const auto [w, h] = sizes[i];
            // width is at least the widest padded sprite, so a sprite always fits on a fresh
            // shelf.
            if (x + w + kPad > width) {
                x = 0;
                y += shelf;
                shelf = 0;
            }
            placed[i] = {x + kPad / 2, y + kPad / 2, w, h};
            x += w + kPad;
            shelf = std::max(shelf, h + kPad);
        }
        const int used = y + shelf;
        height = 32;
        while (height < used) height *= 2;
        if (height <= width * 2) return placed;
        width *= 2;
    }
}

std::string Join(const std::string& a, const std::string& b) { return a + b; }

}  // namespace

// Returns the paths relative to out, in the order they were written.
std::vector<std::string> WriteAll(const Inputs& in, const fs::path& out) {
    std::vector<std::string> written;
    // Everything the tool owns is made afresh, so a sprite dropped from the catalogue leaves no file.
    for (const char* owned : {"Sprites/Covers", "Sprites/Icons", "Sprites/UI", "Sprites/Particles", "Sprites/Half",
                              "Prefabs/Sprites"}) {
        // A folder that does not exist yet is no error here. Output under any other folder needs
        // its own entry in the list to be cleared the same way.
        fs::remove_all(out / owned);
    }
    const std::vector<AtlasDef> atlases = Atlases(in);
    for (const Scale& scale : kScales) {
        for (const AtlasDef& atlas : atlases) {
            std::vector<cairo_surface_t*> drawn;
            std::vector<std::pair<int, int>> sizes;
            for (const SpriteDef& def : atlas.sprites) {
                drawn.push_back(Draw(def, scale.factor));
                // Read back from the surface, so packing uses the rounded pixel size and not the
                // size in the definition.
                sizes.emplace_back(cairo_image_surface_get_width(drawn.back()),
                                   cairo_image_surface_get_height(drawn.back()));
            }
            int width = 0, height = 0;
            const std::vector<Placed> placed = Pack(sizes, width, height);
            cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
            cairo_t* cr = cairo_create(sheet);
            // Copies pixels with their alpha as they are instead of blending them onto the sheet.
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            const std::string resource = Join("Sprites/", Join(scale.prefix, atlas.path));
            for (std::size_t i = 0; i < atlas.sprites.size(); ++i) {
                const Placed& p = placed[i];
                // The offset puts the drawing's corner on the rect's corner; both are whole
                // numbers, so pixels copy one to one.
                cairo_set_source_surface(cr, drawn[i], p.x, p.y);
                cairo_rectangle(cr, p.x, p.y, p.w, p.h);
                cairo_fill(cr);
                // The context keeps its own reference to the current source, so the drawing can be
                // let go before the next one is set.
                cairo_surface_destroy(drawn[i]);
                const SpriteDef& def = atlas.sprites[i];
                nlohmann::ordered_json item;
                item["name"] = def.name;
                // Atlas rects count from the bottom of the sheet.
                item["rect"] = {p.x, height - p.y - p.h, p.w, p.h};
                if (def.border[0] + def.border[1] + def.border[2] + def.border[3] > 0) {
                    nlohmann::ordered_json border = nlohmann::ordered_json::array();
                    // Borders shrink with the pixels and round half away from zero: 5 at 0.5
                    // becomes 3.
                    for (int b : def.border) border.push_back(static_cast<int>(std::lround(b * scale.factor)));
                    item["border"] = border;
                }
                item["ppu"] = scale.ppu;
                list.push_back(item);
            }
            cairo_destroy(cr);
            WritePng(sheet, out / (resource + ".png"));
            cairo_surface_destroy(sheet);
            nlohmann::ordered_json doc;
            doc["texture"] = resource;
            doc["sprites"] = list;
            WriteJson(doc, out / (resource + ".atlas.json"));
            written.push_back(resource + ".png");
            written.push_back(resource + ".atlas.json");
        }
        // Particles skip the packing: each is a PNG of its own at both scales, with no atlas JSON.
        for (const SpriteDef& def : Particles()) {
            cairo_surface_t* surface = Draw(def, scale.factor);
            const std::string file = Join("Sprites/", Join(scale.prefix, "Particles/" + def.name + ".png"));
            WritePng(surface, out / file);
            cairo_surface_destroy(surface);
            written.push_back(file);
        }
    }
    // Runs once, outside the scale loop: a prefab refers to the full-size atlas path, without the
    // Half/ prefix.
    for (const AtlasDef& atlas : atlases) {
        if (!atlas.named) continue;
        for (const SpriteDef& def : atlas.sprites) {
            nlohmann::ordered_json component;
            component["type"] = "SpriteRenderer";
            // The inner pair starts with a string, so nlohmann builds an object here and not an
            // array.
            component["fields"] = {{"sprite", "Sprites/" + atlas.path + "#" + def.name}};
            nlohmann::ordered_json doc;
            doc["name"] = def.name;
            // array() is spelled out because braces around a single JSON value can be taken as a
            // copy of that value.
            doc["components"] = nlohmann::ordered_json::array({component});
            // The file name comes from the sprite name alone, so names must be unique across all
            // named atlases or a later prefab replaces an earlier one.
            const std::string file = "Prefabs/Sprites/" + def.name + ".json";
            WriteJson(doc, out / file);
            written.push_back(file);
        }
    }
    return written;
}

}  // namespace sprites
