/*
 * Supplies what sprites are drawn with: colour arithmetic, a reader for tab-separated tables,
 * cairo path builders, paint calls and fitted text. The path builders append to the current path
 * and the paint calls keep it, so one outline can be filled, shaded and stroked in turn. Text
 * takes its fonts from a process-wide cache that is filled on first use. ReleaseFonts empties that
 * cache and resets cairo's static data, so it belongs after the last cairo object is destroyed.
 */
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/sprites/Tool.h"

namespace sprites {

// The '#' is optional. A length other than 6 or 8 digits returns a default Rgba. With 6 digits
// v[3] keeps its 255, so "#FF8000" gives 1, 0.502, 0 and alpha 1.
Rgba Hex(const std::string& hex) {
    unsigned v[4] = {255, 255, 255, 255};
    const std::string s = hex.starts_with('#') ? hex.substr(1) : hex;
    if (s.size() != 6 && s.size() != 8) return {};
    for (std::size_t i = 0; i < s.size() / 2; ++i) v[i] = static_cast<unsigned>(std::stoul(s.substr(i * 2, 2), nullptr, 16));
    return {v[0] / 255.0, v[1] / 255.0, v[2] / 255.0, v[3] / 255.0};
}

// t is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate.
Rgba Mix(Rgba a, Rgba b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Hue(double h, double s, double v) {
    // Wraps any hue into one turn, so -0.25 becomes 0.75.
    h = h - std::floor(h);
    const double i = std::floor(h * 6);
    const double f = h * 6 - i;
    // With h = 0.5, s = 1, v = 1: i = 3, f = 0, p = 0 and q = 1, so case 3 returns 0, 1, 1, which
    // is cyan.
    const double p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
    switch (static_cast<int>(i) % 6) {
        case 0: return {v, t, p, 1};
        case 1: return {q, v, p, 1};
        case 2: return {p, v, t, 1};
        case 3: return {p, q, v, 1};
        case 4: return {t, p, v, 1};
        default: return {v, p, q, 1};
    }
}

// The first line is skipped, the second names the columns, and later lines become rows unless
// their first cell is empty. A file that cannot be opened gives an empty table.
std::vector<std::map<std::string, std::string>> Inputs::Table(const std::string& name) const {
    std::ifstream file(source / "resources" / "Tables" / (name + ".txt"));
    std::vector<std::map<std::string, std::string>> rows;
    std::string line;
    std::vector<std::string> columns;
    auto split = [](const std::string& l) {
        std::vector<std::string> cells;
        std::stringstream ss(l);
        std::string cell;
        while (std::getline(ss, cell, '\t')) {
            // A CRLF file can leave '\r' on the last cell; kept there, it would become part of the
            // last column's name and lookups by that name would miss.
            if (!cell.empty() && cell.back() == '\r') cell.pop_back();
            cells.push_back(cell);
        }
        return cells;
    };
    for (int n = 0; std::getline(file, line); ++n) {
        if (n == 0) continue;
        if (n == 1) {
            columns = split(line);
            continue;
        }
        const auto cells = split(line);
        if (cells.empty() || cells[0].empty()) continue;
        std::map<std::string, std::string> row;
        // A short line leaves its missing columns out of the map instead of storing them empty;
        // cells beyond the last column are dropped.
        for (std::size_t i = 0; i < columns.size() && i < cells.size(); ++i) row[columns[i]] = cells[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Keeps opposite corners from overlapping: a 40 by 20 box with r = 16 gets r = 10, which makes
    // its short ends half circles.
    r = std::min(r, std::min(w, h) / 2);
    // Without a new sub-path the first arc would be joined by a line to whatever point was
    // current. The straight edges come from that same joining between the four arcs.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the top and alternates outer and inner vertices; 5 points give 10 vertices, 36
        // degrees apart.
        const double a = -M_PI / 2 + i * M_PI / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// The path outlives the call, so an unrelated shape needs cairo_new_path first, or both are
// painted together.
void Fill(cairo_t* cr, Rgba c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_fill_preserve(cr);
}

void Stroke(cairo_t* cr, Rgba c, double width) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
}

void VerticalGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this drops only ours.
    cairo_pattern_destroy(p);
}

namespace {

// The FT_Face is kept beside the cairo face because cairo does not take ownership of it, and it
// must outlive the cairo face built on it.
struct Faces {
    FT_Library library = nullptr;
    std::map<std::string, std::pair<FT_Face, cairo_font_face_t*>> faces;
};

Faces& FaceCache() {
    static Faces f;
    return f;
}

cairo_font_face_t* Face(const Inputs& in, const std::string& font) {
    Faces& f = FaceCache();
    if (auto it = f.faces.find(font); it != f.faces.end()) return it->second.second;
    if (f.library == nullptr) FT_Init_FreeType(&f.library);
    const std::string file = (in.source / "resources" / "Fonts" / (font + ".ttf")).string();
    FT_Face face = nullptr;
    // A failed load is not cached, so each later request for that font tries again and prints
    // again.
    if (FT_New_Face(f.library, file.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "sprite_tool: cannot read font %s\n", file.c_str());
        return nullptr;
    }
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
    f.faces[font] = {face, cf};
    return cf;
}

// Greedy word wrap into lines no wider than maxWidth at the current font size.
std::vector<std::string> Wrap(cairo_t* cr, const std::string& text, double maxWidth) {
    std::vector<std::string> lines;
    std::stringstream ss(text);
    std::string word, line;
    while (ss >> word) {
        const std::string candidate = line.empty() ? word : line + " " + word;
        cairo_text_extents_t e;
        cairo_text_extents(cr, candidate.c_str(), &e);
        // A word wider than maxWidth is never split: it gets a line of its own, and Text then
        // shrinks the size to fit it.
        if (!line.empty() && e.x_advance > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

void Text(cairo_t* cr, const Inputs& in, const std::string& font, const std::string& text, double cx, double cy,
          double size, double maxWidth, Rgba color, bool wrap) {
    cairo_font_face_t* face = Face(in, font);
    if (face == nullptr) return;
    cairo_save(cr);
    cairo_set_font_face(cr, face);
    // No hinting: the glyph outlines scale exactly, so the 0.5x pass is the 1x drawing halved.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_set_font_size(cr, size);
    std::vector<std::string> lines = wrap ? Wrap(cr, text, maxWidth) : std::vector<std::string>{text};
    double widest = 0;
    for (const auto& l : lines) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, l.c_str(), &e);
        widest = std::max(widest, e.x_advance);
    }
    // Lines are broken at the requested size and not wrapped again after shrinking. A widest line
    // of 300 against a maxWidth of 200 takes size 30 down to 20 for the whole block.
    if (widest > maxWidth && widest > 0) {
        size *= maxWidth / widest;
        cairo_set_font_size(cr, size);
    }
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    const double lineHeight = size * 1.15;
    const double top = cy - lineHeight * static_cast<double>(lines.size()) / 2;
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        cairo_text_extents_t e;
        cairo_text_extents(cr, lines[i].c_str(), &e);
        // Centres ascent plus descent within the line. At size 20 the line is 23 high; with ascent
        // 16 and descent 4 the baseline sits 17.5 down, leaving 1.5 above and below.
        const double baseline = top + lineHeight * static_cast<double>(i) + (lineHeight + fe.ascent - fe.descent) / 2;
        cairo_move_to(cr, cx - e.x_advance / 2, baseline);
        cairo_show_text(cr, lines[i].c_str());
    }
    // Font, size and colour return to the caller's values, but the path is not part of cairo's
    // saved state, so the current point stays after the last line.
    cairo_restore(cr);
}

void ReleaseFonts() {
    Faces& f = FaceCache();
    // Cairo's font caches hold the faces: empty them before FreeType lets go.
    for (auto& [name, pair] : f.faces) cairo_font_face_destroy(pair.second);
    cairo_debug_reset_static_data();
    for (auto& [name, pair] : f.faces) FT_Done_Face(pair.first);
    f.faces.clear();
    if (f.library != nullptr) FT_Done_FreeType(f.library);
    // A null library makes the next Face call initialise FreeType again.
    f.library = nullptr;
}

}  // namespace sprites
