#pragma once
// tools/sprites/Tool.h — the interface art: every sprite drawn with cairo from shapes and our own
// fonts, packed into atlases at two scales, and the style pass over the window templates.
//
// Outputs (under the resources folder given to the tool), written byte for byte the same on
// every run so a test can compare them with the committed copies:
//   Sprites/<atlas>.atlas.json + .png          1x: drawn for the 1080 x 1920 reference, 100 px/unit
//   Sprites/Half/<atlas>.atlas.json + .png     0.5x: the same names, half the pixels, 50 px/unit
//   Sprites/Particles/<name>.png (and Half/)   particle textures, white on clear
//   Prefabs/Sprites/<name>.json                one template per named sprite (its SpriteRenderer
//                                              names "Sprites/<atlas>#<name>")

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sprites {

struct Rgba {
    double r = 1, g = 1, b = 1, a = 1;
};
// "#RRGGBB" or "#RRGGBBAA"; white for anything else.
Rgba Hex(const std::string& hex);
Rgba Mix(Rgba a, Rgba b, double t);
// A colour of the hue circle (0..1) at fixed saturation and value.
Rgba Hue(double h, double s = 0.7, double v = 0.95);

// One sprite to draw: its size at 1x in pixels, its 9-slice border (left, bottom, right, top) at
// 1x, and the drawing, which works in 1x units (the 0.5x pass scales the context).
struct SpriteDef {
    std::string name;
    int width = 0;
    int height = 0;
    int border[4] = {0, 0, 0, 0};
    std::function<void(cairo_t*)> draw;
};

struct AtlasDef {
    std::string path;  // "Covers/Songs": below Sprites/ (and Sprites/Half/)
    std::vector<SpriteDef> sprites;
    bool named = false;  // each sprite also gets a Prefabs/Sprites template
};

// What the tool reads: the tables, the fonts and the style file of the source tree.
struct Inputs {
    std::filesystem::path source;
    std::map<std::string, Rgba> palette;
    // Rows of a table by column name; the first line of the file is skipped, the second names
    // the columns.
    std::vector<std::map<std::string, std::string>> Table(const std::string& name) const;
};

// ---- Drawing helpers (Draw.cpp) --------------------------------------------------------------
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
void Fill(cairo_t* cr, Rgba c);
void Stroke(cairo_t* cr, Rgba c, double width);
void VerticalGradient(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom);
// Text in one of our fonts ("NotoSans-Bold"), centred on (cx, baseline-centre cy), shrunk to fit
// `maxWidth`; lines wrap at spaces when `wrap` holds.
void Text(cairo_t* cr, const Inputs& in, const std::string& font, const std::string& text, double cx, double cy,
          double size, double maxWidth, Rgba color, bool wrap = false);
void ReleaseFonts();

// ---- The catalogue (Catalogue.cpp) -----------------------------------------------------------
std::vector<AtlasDef> Atlases(const Inputs& in);
// Particle textures: drawn at 1x like sprites, written as loose PNGs.
std::vector<SpriteDef> Particles();

// ---- Output (Pack.cpp) -----------------------------------------------------------------------
// Draws, packs and writes everything; returns the files written (relative to `out`).
std::vector<std::string> WriteAll(const Inputs& in, const std::filesystem::path& out);

// ---- Style (Style.cpp) -----------------------------------------------------------------------
// Dresses every template under <resources>/Prefabs/UI by the classes it names (a root naming none
// gets one by the file's name); with `check` only reports the files that would change, and why on
// stderr. Returns the changed files, and those with an unknown class or unreadable JSON.
std::vector<std::string> ApplyStyle(const std::filesystem::path& styleFile, const std::filesystem::path& resources,
                                    bool check);

}  // namespace sprites
