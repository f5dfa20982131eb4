// Every sprite of the game's interface, by atlas. Shapes only: covers and icons take their hues
// from a hash of their name, so each looks its own and the drawing never changes between runs.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "tools/sprites/Tool.h"

namespace sprites {
namespace {

// FNV-1a over the bytes, folded to a fraction from 0 up to but not including 1: the largest
// remainder is 10006, giving 10006 / 10007. The multiplication relies on 32-bit unsigned
// wrap-around, so a wider or signed type would shift the hues. Different names can land on the
// same value; that costs only a shared hue.
double HashUnit(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return static_cast<double>(h % 10007u) / 10007.0;
}

const Rgba kWhite{1, 1, 1, 1};
// White with no alpha, not black: mixing towards it pales a colour while it fades, where a clear
// black would muddy it.
const Rgba kClear{1, 1, 1, 0};

// A key the palette lacks gives white instead of an error, so a misspelt key shows up as a white
// shape. The colour comes back by value, which lets a drawing function keep its own copy.
Rgba P(const Inputs& in, const std::string& key) {
    auto it = in.palette.find(key);
    return it == in.palette.end() ? kWhite : it->second;
}

// The colour mixed in carries c's own alpha, so darkening or lightening a see-through colour
// leaves its transparency as it was.
Rgba Darker(Rgba c, double t) { return Mix(c, {0, 0, 0, c.a}, t); }
Rgba Lighter(Rgba c, double t) { return Mix(c, {1, 1, 1, c.a}, t); }

// Stores the drawing function without running it. Whatever a lambda captures must therefore live
// as long as the SpriteDef: locals go in by copy, and `in` by reference to the caller's Inputs.
// One `border` value fills the four sides; sprites with uneven sides overwrite them afterwards.
SpriteDef Def(std::string name, int w, int h, std::function<void(cairo_t*)> draw, int border = 0) {
    SpriteDef d{std::move(name), w, h, {border, border, border, border}, std::move(draw)};
    return d;
}

// A glossy rounded block: the body in `c`, a lighter top half and a darker foot.
void Block(cairo_t* cr, double w, double h, double r, Rgba c) {
    // The foot reaches down to h - 2 and the body drawn over it stops at h - 10, so an 8 pixel
    // dark lip stays visible below. The order matters: foot, body, then gloss.
    RoundRect(cr, 2, 6, w - 4, h - 8, r);
    Fill(cr, Darker(c, 0.35));
    // The fill helpers leave the outline in place, which is what lets a Stroke follow on the same
    // shape. It has to be dropped before the next shape, or the next fill would paint this one
    // again.
    cairo_new_path(cr);
    RoundRect(cr, 2, 2, w - 4, h - 12, r);
    VerticalGradient(cr, 2, h - 10, Lighter(c, 0.25), c);
    cairo_new_path(cr);
    // The gloss starts 8 pixels down and covers 0.4 of the body's height: for h = 128 that is 46.4
    // pixels, ending at y 54.4. Its radius shrinks with it so the corners stay roughly parallel to
    // the body's.
    RoundRect(cr, 10, 8, w - 20, (h - 12) * 0.4, r * 0.7);
    Fill(cr, {1, 1, 1, 0.22});
    cairo_new_path(cr);
}

// A corner takes 43 pixels, 3 of inset and 40 of radius, so a sprite using this shape needs a
// border of at least that; the panels pass 48.
void PanelShape(cairo_t* cr, const Inputs& in, double w, double h, Rgba top, Rgba bottom) {
    RoundRect(cr, 3, 3, w - 6, h - 6, 40);
    VerticalGradient(cr, 0, h, top, bottom);
    Stroke(cr, Mix(P(in, "PanelEdge"), kClear, 0.3), 4);
    cairo_new_path(cr);
}

// `s` is the full width, centred on cx. The height runs from cy - 0.42 s to cy + 0.48 s, so with s
// = 84 at 48, 48 the stone spans x 6 to 90 and y 12.7 to 88.3.
void Diamond(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - s * 0.5, cy - s * 0.15);
    cairo_line_to(cr, cx - s * 0.25, cy - s * 0.42);
    cairo_line_to(cr, cx + s * 0.25, cy - s * 0.42);
    cairo_line_to(cr, cx + s * 0.5, cy - s * 0.15);
    cairo_line_to(cr, cx, cy + s * 0.48);
    cairo_close_path(cr);
    VerticalGradient(cr, cy - s * 0.42, cy + s * 0.48, {0.65, 0.95, 1, 1}, {0.1, 0.55, 1, 1});
    Stroke(cr, {1, 1, 1, 0.9}, s * 0.04);
    cairo_new_path(cr);
    // The facets: one line across the widest part and two from it down to the tip. They are a
    // separate path so their thinner, fainter stroke does not run over the outline again.
    cairo_move_to(cr, cx - s * 0.5, cy - s * 0.15);
    cairo_line_to(cr, cx + s * 0.5, cy - s * 0.15);
    cairo_move_to(cr, cx - s * 0.12, cy - s * 0.15);
    cairo_line_to(cr, cx, cy + s * 0.48);
    cairo_line_to(cr, cx + s * 0.12, cy - s * 0.15);
    Stroke(cr, {1, 1, 1, 0.55}, s * 0.025);
    cairo_new_path(cr);
}

// The rim stroke is centred on the edge, so the coin reaches 1.05 r from its centre. A radius of
// 42 in a 96 pixel sprite gives 44.1, inside the 48 available.
void Coin(cairo_t* cr, double cx, double cy, double r, Rgba c) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    VerticalGradient(cr, cy - r, cy + r, Lighter(c, 0.3), Darker(c, 0.2));
    Stroke(cr, Darker(c, 0.45), r * 0.1);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.68, 0, 2 * M_PI);
    Stroke(cr, Lighter(c, 0.5), r * 0.07);
    cairo_new_path(cr);
}

// Two mirrored curves: from the bottom tip up the left side to the notch at cy - 0.2 s, then down
// the right side back to the tip. Changing one control point means changing its mirror about cx as
// well.
void Heart(cairo_t* cr, double cx, double cy, double s, Rgba c) {
    cairo_move_to(cr, cx, cy + s * 0.4);
    cairo_curve_to(cr, cx - s * 0.6, cy - s * 0.05, cx - s * 0.35, cy - s * 0.55, cx, cy - s * 0.2);
    cairo_curve_to(cr, cx + s * 0.35, cy - s * 0.55, cx + s * 0.6, cy - s * 0.05, cx, cy + s * 0.4);
    cairo_close_path(cr);
    Fill(cr, c);
    cairo_new_path(cr);
}

void Key(cairo_t* cr, double s, Rgba c) {
    cairo_arc(cr, s * 0.32, s * 0.5, s * 0.2, 0, 2 * M_PI);
    // Without a new sub-path cairo would join the end of the outer circle to the start of the
    // inner one with a line, and the stroke would show it.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, s * 0.32, s * 0.5, s * 0.09, 2 * M_PI, 0);
    cairo_rectangle(cr, s * 0.48, s * 0.44, s * 0.42, s * 0.12);
    cairo_rectangle(cr, s * 0.72, s * 0.56, s * 0.08, s * 0.14);
    cairo_rectangle(cr, s * 0.84, s * 0.56, s * 0.07, s * 0.1);
    // Under even-odd an area covered twice is left out, which opens the hole in the key's bow. The
    // teeth start at 0.56 s, exactly where the shaft ends (0.44 + 0.12), so they touch it without
    // overlapping.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    VerticalGradient(cr, s * 0.3, s * 0.7, Lighter(c, 0.3), Darker(c, 0.15));
    // The fill rule belongs to the cairo context and would carry over to later fills, so it goes
    // back to cairo's default here.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Stroke(cr, Darker(c, 0.5), s * 0.03);
    cairo_new_path(cr);
}

// Points are shares of `s`, so the bolt scales with a square sprite. The gradient runs over the
// full height, not just the bolt's 0.06 to 0.94.
void Bolt(cairo_t* cr, double s, Rgba c) {
    cairo_move_to(cr, s * 0.58, s * 0.06);
    cairo_line_to(cr, s * 0.22, s * 0.56);
    cairo_line_to(cr, s * 0.48, s * 0.56);
    cairo_line_to(cr, s * 0.38, s * 0.94);
    cairo_line_to(cr, s * 0.78, s * 0.4);
    cairo_line_to(cr, s * 0.52, s * 0.4);
    cairo_close_path(cr);
    VerticalGradient(cr, 0, s, Lighter(c, 0.4), c);
    Stroke(cr, Darker(c, 0.45), s * 0.035);
    cairo_new_path(cr);
}

void Shield(cairo_t* cr, double s, Rgba c) {
    cairo_move_to(cr, s * 0.5, s * 0.08);
    cairo_curve_to(cr, s * 0.7, s * 0.16, s * 0.82, s * 0.16, s * 0.86, s * 0.18);
    cairo_curve_to(cr, s * 0.86, s * 0.6, s * 0.7, s * 0.8, s * 0.5, s * 0.92);
    cairo_curve_to(cr, s * 0.3, s * 0.8, s * 0.14, s * 0.6, s * 0.14, s * 0.18);
    cairo_curve_to(cr, s * 0.18, s * 0.16, s * 0.3, s * 0.16, s * 0.5, s * 0.08);
    cairo_close_path(cr);
    VerticalGradient(cr, 0, s, Lighter(c, 0.35), Darker(c, 0.1));
    Stroke(cr, {1, 1, 1, 0.9}, s * 0.04);
    cairo_new_path(cr);
}

// ---- Covers and icons ------------------------------------------------------------------------

// The dark tile behind cloth, skate and sword icons.
void ItemBackdrop(cairo_t* cr) {
    // Sized for a 192 pixel sprite with a 4 pixel margin. It ends with an empty path, which
    // ClothIcon counts on for its first point.
    RoundRect(cr, 4, 4, 184, 184, 32);
    Fill(cr, {0.16, 0.06, 0.32, 1});
    cairo_new_path(cr);
}

// `id` names the sprite and sets its hue and motif, while `title` is only printed, so renaming a
// song keeps its look. Both strings are copied into the lambda because the arguments may be
// temporaries; `in` is held by reference. An empty title selects the default cover.
SpriteDef Cover(const Inputs& in, const std::string& id, const std::string& title) {
    return Def(id, 256, 256, [&in, id, title](cairo_t* cr) {
        const double h = HashUnit(id);
        RoundRect(cr, 0, 0, 256, 256, 24);
        // h + 0.18 can pass 1, as can the hue offsets in ActorIcon and SceneIcon, so Hue has to go
        // on accepting values above 1.
        VerticalGradient(cr, 0, 256, Hue(h, 0.65, 0.95), Hue(h + 0.18, 0.8, 0.45));
        // Keeps the motif and the title band inside the rounded corners. cairo_clip also empties
        // the path, so the motif starts afresh.
        cairo_clip(cr);
        // A motif: rings or stripes, by the hash.
        const int rings = 3 + static_cast<int>(h * 5);
        // h is below 1, so the count runs from 3 to 7. For h = 0.42 it is 3 + 2 = 5.
        for (int i = 0; i < rings; ++i) {
            const double r = 30 + i * 22;
            // The parity depends on h alone, so one cover never mixes the two motifs: 0.42 gives
            // 42, even, and draws rings round x 118.8; 0.37 gives 37, odd, and draws stripes.
            if (static_cast<int>(h * 100) % 2 == 0) {
                cairo_arc(cr, 60 + h * 140, 90, r, 0, 2 * M_PI);
            } else {
                cairo_move_to(cr, -40 + i * 50, 0);
                cairo_line_to(cr, 60 + i * 50, 256);
            }
            Stroke(cr, {1, 1, 1, 0.16}, 6);
            cairo_new_path(cr);
        }
        if (title.empty()) {
            // The default cover: a note on the plain gradient.
            cairo_arc(cr, 108, 168, 30, 0, 2 * M_PI);
            // Head, stem and flag go into one path and one fill. Filled apart, the 0.9 alpha would
            // show denser patches where they overlap.
            cairo_rectangle(cr, 130, 64, 12, 104);
            cairo_rectangle(cr, 130, 64, 50, 14);
            Fill(cr, {1, 1, 1, 0.9});
            cairo_new_path(cr);
            return;
        }
        // The dark band keeps a white title readable on a bright hue. It runs from y 164 to 256,
        // and the title's y of 210 is its middle, so move the two together.
        cairo_rectangle(cr, 0, 164, 256, 92);
        Fill(cr, {0.06, 0.02, 0.14, 0.55});
        cairo_new_path(cr);
        Text(cr, in, "NotoSans-Bold", title, 128, 210, 36, 224, kWhite, true);
    });
}

// The name is captured as well as the colour because the hair's hue is worked out from it at
// drawing time.
SpriteDef ActorIcon(const std::string& name, Rgba c) {
    return Def(name, 192, 192, [name, c](cairo_t* cr) {
        RoundRect(cr, 4, 4, 184, 184, 32);
        VerticalGradient(cr, 0, 192, Lighter(c, 0.2), Darker(c, 0.35));
        cairo_new_path(cr);
        cairo_arc(cr, 96, 70, 34, 0, 2 * M_PI);
        Fill(cr, {1, 0.9, 0.82, 1});
        cairo_new_path(cr);
        cairo_move_to(cr, 40, 188);
        cairo_curve_to(cr, 40, 120, 152, 120, 152, 188);
        cairo_close_path(cr);
        Fill(cr, Darker(c, 0.55));
        cairo_new_path(cr);
        // With y pointing down, the arc from pi to 2 pi is the upper half; the fill closes it with
        // a straight line. At radius 36, centred 8 pixels above the face's centre, it overlaps the
        // top of the 34 pixel face as hair.
        cairo_arc(cr, 96, 62, 36, M_PI, 2 * M_PI);
        // Half a turn round the colour wheel from the name's hash. Atlases takes the icon's colour
        // from the same hash, so the hair contrasts with the background.
        Fill(cr, Darker(Hue(HashUnit(name) + 0.5), 0.4));
        cairo_new_path(cr);
    });
}

SpriteDef ClothIcon(const std::string& name, Rgba c) {
    return Def(name, 192, 192, [c](cairo_t* cr) {
        ItemBackdrop(cr);
        const double pts[][2] = {{64, 36}, {84, 48}, {108, 48}, {128, 36}, {168, 64}, {150, 92},
                                 {136, 84}, {136, 160}, {56, 160}, {56, 84}, {42, 92}, {24, 64}};
        // There is no move_to: on an empty path cairo treats the first line_to as one. A path left
        // over from the backdrop would be joined to the shirt.
        for (const auto& p : pts) cairo_line_to(cr, p[0], p[1]);
        cairo_close_path(cr);
        VerticalGradient(cr, 36, 160, Lighter(c, 0.25), Darker(c, 0.2));
        Stroke(cr, {1, 1, 1, 0.8}, 4);
        cairo_new_path(cr);
    });
}

SpriteDef SkateIcon(const std::string& name, Rgba c) {
    return Def(name, 192, 192, [c](cairo_t* cr) {
        ItemBackdrop(cr);
        // The board is drawn level round the origin and then placed by the transform: centre at
        // 96, 90, turned about 20 degrees with the right end up. The restore below puts the
        // coordinates back.
        cairo_save(cr);
        cairo_translate(cr, 96, 90);
        cairo_rotate(cr, -0.35);
        RoundRect(cr, -76, -18, 152, 36, 18);
        VerticalGradient(cr, -18, 18, Lighter(c, 0.3), Darker(c, 0.25));
        Stroke(cr, {1, 1, 1, 0.8}, 4);
        cairo_new_path(cr);
        for (double x : {-46.0, 46.0}) {
            // A wheel's top is at y 19 and the deck's outline reaches y 20 (18 plus half the 4
            // pixel stroke), so the wheels touch the board.
            cairo_arc(cr, x, 32, 13, 0, 2 * M_PI);
            Fill(cr, {0.95, 0.95, 1, 1});
            cairo_new_path(cr);
        }
        cairo_restore(cr);
    });
}

SpriteDef SwordIcon(const std::string& name, Rgba c) {
    return Def(name, 192, 192, [c](cairo_t* cr) {
        ItemBackdrop(cr);
        cairo_save(cr);
        cairo_translate(cr, 96, 96);
        // An upright sword turned 45 degrees clockwise, so its tip at 0, -80 lands near 152.6,
        // 39.4 in the upper right. Guard and grip below start at y 30 and 42, exactly where the
        // part before them ends, so a longer blade means moving both.
        cairo_rotate(cr, M_PI / 4);
        cairo_move_to(cr, 0, -80);
        cairo_line_to(cr, 12, -62);
        cairo_line_to(cr, 12, 30);
        cairo_line_to(cr, -12, 30);
        cairo_line_to(cr, -12, -62);
        cairo_close_path(cr);
        VerticalGradient(cr, -80, 30, Lighter(c, 0.6), c);
        Stroke(cr, {1, 1, 1, 0.9}, 3);
        cairo_new_path(cr);
        RoundRect(cr, -32, 30, 64, 12, 6);
        Fill(cr, Darker(c, 0.4));
        cairo_new_path(cr);
        RoundRect(cr, -7, 42, 14, 36, 5);
        Fill(cr, {0.35, 0.2, 0.1, 1});
        cairo_new_path(cr);
        cairo_restore(cr);
    });
}

// `plain` makes the neutral head used as the default: a grey face with no hair or eyes.
SpriteDef Head(const std::string& name, Rgba c, bool plain) {
    return Def(name, 128, 128, [c, plain](cairo_t* cr) {
        cairo_arc(cr, 64, 64, 60, 0, 2 * M_PI);
        VerticalGradient(cr, 4, 124, Lighter(c, 0.2), Darker(c, 0.3));
        Stroke(cr, kWhite, 5);
        cairo_new_path(cr);
        cairo_arc(cr, 64, 62, 30, 0, 2 * M_PI);
        Fill(cr, plain ? Rgba{0.85, 0.85, 0.9, 1} : Rgba{1, 0.88, 0.78, 1});
        cairo_new_path(cr);
        if (!plain) {
            // Slightly less than a half circle, so the straight lower edge of the hair sits at
            // about y 51, clear of the eyes, whose tops are at 62.
            cairo_arc(cr, 64, 56, 32, M_PI * 1.05, M_PI * 1.95);
            Fill(cr, Darker(c, 0.6));
            cairo_new_path(cr);
            for (double x : {53.0, 75.0}) {
                cairo_arc(cr, x, 66, 4, 0, 2 * M_PI);
                Fill(cr, {0.15, 0.08, 0.2, 1});
                cairo_new_path(cr);
            }
        }
    });
}

SpriteDef SceneIcon(const std::string& name, double hue, bool reward) {
    return Def(name, 192, 192, [hue, reward](cairo_t* cr) {
        RoundRect(cr, 4, 4, 184, 184, 32);
        VerticalGradient(cr, 0, 192, Hue(hue, 0.7, 0.35), Hue(hue + 0.1, 0.8, 0.9));
        cairo_new_path(cr);
        // Radii 18, 38, 58 and 78 with alpha rising from 0.25 to 0.7, so the rings grow stronger
        // outwards.
        for (int i = 0; i < 4; ++i) {
            cairo_arc(cr, 96, 96, 18 + i * 20, 0, 2 * M_PI);
            Stroke(cr, {1, 1, 1, 0.25 + 0.15 * i}, 5);
            cairo_new_path(cr);
        }
        // The special version differs from the plain one by this star alone. It reaches at most
        // 180 in x and y, inside the tile's edge at 188.
        if (reward) {
            Star(cr, 150, 150, 30, 13, 5);
            Fill(cr, {1, 0.82, 0, 1});
            Stroke(cr, kWhite, 3);
            cairo_new_path(cr);
        }
    });
}

// ---- The interface set -----------------------------------------------------------------------

std::vector<SpriteDef> Common(const Inputs& in) {
    std::vector<SpriteDef> s;
    // Read once and captured by copy below, since these locals are gone by the time the drawing
    // functions run. `in` may be captured by reference because it refers to the caller's object,
    // not to a local.
    const Rgba deep = P(in, "PanelDeep"), mid = P(in, "PanelMid");
    s.push_back(Def("panel", 128, 128, [&in, deep, mid](cairo_t* cr) { PanelShape(cr, in, 128, 128, mid, deep); }, 48));
    s.push_back(Def(
        "panel_dark", 128, 128, [&in, deep](cairo_t* cr) { PanelShape(cr, in, 128, 128, deep, Darker(deep, 0.4)); },
        48));
    // The first pair spells out its type and the braced ones after it are converted to that type,
    // so the first entry must keep `std::pair`.
    for (const auto& [name, key] : {std::pair{"btn_yellow", "YellowBtn"}, {"btn_purple", "PurpleBtn"},
                                    {"btn_blue", "BlueBtn"}, {"btn_grey", "Grey"}}) {
        const Rgba c = P(in, key);
        SpriteDef d = Def(name, 192, 128, [c](cairo_t* cr) { Block(cr, 192, 128, 44, c); });
        // A corner of the block takes 46 pixels (2 of inset, 44 of radius), so 56 covers it and
        // leaves a middle of 80 by 16 in the 192 by 128 sprite.
        d.border[0] = d.border[2] = 56;
        d.border[1] = d.border[3] = 56;
        s.push_back(std::move(d));
    }
    s.push_back(Def("bar_bg", 96, 40, [deep](cairo_t* cr) {
        RoundRect(cr, 1, 1, 94, 38, 19);
        Fill(cr, Darker(deep, 0.5));
        Stroke(cr, {1, 1, 1, 0.35}, 2);
    }, 19));
    // Same size and border as bar_bg but inset by 4 instead of 1, so a fill laid exactly over the
    // background leaves a rim of it showing.
    s.push_back(Def("bar_fill", 96, 40, [](cairo_t* cr) {
        RoundRect(cr, 4, 4, 88, 32, 16);
        VerticalGradient(cr, 4, 36, kWhite, {0.82, 0.82, 0.82, 1});
    }, 19));
    s.push_back(Def("star_on", 96, 96, [](cairo_t* cr) {
        Star(cr, 48, 50, 44, 19, 5);
        VerticalGradient(cr, 4, 94, {1, 0.95, 0.45, 1}, {1, 0.7, 0, 1});
        Stroke(cr, {0.7, 0.35, 0, 1}, 4);
    }));
    // The same star geometry as star_on, so swapping one for the other does not shift or resize
    // the star.
    s.push_back(Def("star_off", 96, 96, [](cairo_t* cr) {
        Star(cr, 48, 50, 44, 19, 5);
        Fill(cr, {0.2, 0.12, 0.35, 1});
        Stroke(cr, {0.5, 0.42, 0.7, 1}, 4);
    }));
    s.push_back(Def("diamond", 96, 96, [](cairo_t* cr) { Diamond(cr, 48, 48, 84); }));
    // The holiday string of lights over the hall: a sagging wire with bulbs in turning colours.
    s.push_back(Def("xmas_lights", 540, 48, [](cairo_t* cr) {
        const Rgba bulbs[] = {{1, 0.23, 0.23, 1}, {1, 0.82, 0, 1}, {0.42, 0.83, 0.42, 1}, {0.16, 0.85, 1, 1}};
        cairo_move_to(cr, 0, 8);
        // Six swags of 90 pixels fill the 540 width, and each starts where the last one ended.
        // With the control points at even thirds, x moves steadily and the wire's height is
        // exactly 8 + 54 t (1 - t), deepest at 21.5 in the middle.
        for (int i = 0; i < 6; ++i) cairo_curve_to(cr, i * 90 + 30, 26, i * 90 + 60, 26, i * 90 + 90, 8);
        Stroke(cr, {0.1, 0.35, 0.15, 1}, 3);
        cairo_new_path(cr);
        for (int i = 0; i < 12; ++i) {
            const double x = 22.5 + i * 45.0;
            // How far along its swag the bulb hangs, from 0 to 1. For i = 3, x is 157.5, one whole
            // swag is taken off, and 67.5 / 90 gives 0.75.
            const double phase = (x - 90.0 * static_cast<int>(x / 90.0)) / 90.0;
            // 13.5 x 4 is the 54 of the wire's curve, so the bulb follows the wire and hangs 10
            // below it. At phase 0.25 or 0.75 that is 8 + 10.125 + 10 = 28.125. Changing the sag
            // of the wire means changing 13.5 too, which is three quarters of the control points'
            // drop from 8 to 26.
            const double y = 8 + 13.5 * 4 * phase * (1 - phase) + 10;
            cairo_arc(cr, x, y, 8, 0, 2 * M_PI);
            Fill(cr, bulbs[i % 4]);
            cairo_new_path(cr);
            cairo_arc(cr, x - 2.5, y - 2.5, 2.5, 0, 2 * M_PI);
            Fill(cr, {1, 1, 1, 0.7});
            cairo_new_path(cr);
        }
    }));
    s.push_back(Def("revive_coin", 96, 96, [](cairo_t* cr) {
        Coin(cr, 48, 48, 42, {1, 0.35, 0.45, 1});
        Heart(cr, 48, 50, 42, kWhite);
    }));
    s.push_back(Def("ad_ticket", 96, 96, [&in](cairo_t* cr) {
        RoundRect(cr, 6, 22, 84, 52, 10);
        VerticalGradient(cr, 22, 74, {0.55, 1, 0.5, 1}, {0.15, 0.7, 0.3, 1});
        Stroke(cr, kWhite, 3);
        cairo_new_path(cr);
        cairo_move_to(cr, 40, 36);
        cairo_line_to(cr, 62, 48);
        cairo_line_to(cr, 40, 60);
        cairo_close_path(cr);
        Fill(cr, kWhite);
        cairo_new_path(cr);
        (void)in;
    }));
    s.push_back(Def("chest_key", 96, 96, [](cairo_t* cr) { Key(cr, 96, {1, 0.78, 0.15, 1}); }));
    // The advert mark (a screen with a play triangle) and the chest, for pay buttons and chests.
    s.push_back(Def("icon_ad", 96, 96, [&in](cairo_t* cr) {
        RoundRect(cr, 8, 16, 80, 60, 12);
        VerticalGradient(cr, 16, 76, Lighter(P(in, "BlueBtn"), 0.25), Darker(P(in, "BlueBtn"), 0.25));
        Stroke(cr, kWhite, 4);
        cairo_new_path(cr);
        RoundRect(cr, 34, 78, 28, 8, 4);
        Fill(cr, kWhite);
        cairo_new_path(cr);
        cairo_move_to(cr, 40, 32);
        cairo_line_to(cr, 62, 46);
        cairo_line_to(cr, 40, 60);
        cairo_close_path(cr);
        Fill(cr, kWhite);
        cairo_new_path(cr);
    }));
    s.push_back(Def("icon_chest", 96, 96, [](cairo_t* cr) {
        const Rgba wood{0.72, 0.38, 0.16, 1};
        const Rgba gold{1, 0.8, 0.2, 1};
        RoundRect(cr, 8, 40, 80, 46, 8);  // body
        VerticalGradient(cr, 40, 86, Lighter(wood, 0.15), Darker(wood, 0.3));
        Stroke(cr, Darker(wood, 0.5), 3);
        cairo_new_path(cr);
        // Painted back to front: body, lid, bands, lock. The lid comes down to y 44 while the body
        // starts at 40, so the overlap hides the seam between them.
        cairo_move_to(cr, 8, 44);  // lid: a low arch
        cairo_curve_to(cr, 8, 12, 88, 12, 88, 44);
        cairo_close_path(cr);
        VerticalGradient(cr, 18, 44, Lighter(wood, 0.3), wood);
        Stroke(cr, Darker(wood, 0.5), 3);
        cairo_new_path(cr);
        for (double x : {22.0, 66.0}) {  // the gold bands
            cairo_rectangle(cr, x, 22, 8, 64);
            Fill(cr, gold);
            cairo_new_path(cr);
        }
        RoundRect(cr, 38, 38, 20, 24, 5);  // the lock
        Fill(cr, gold);
        Stroke(cr, Darker(gold, 0.45), 2);
        cairo_new_path(cr);
        cairo_arc(cr, 48, 48, 3.5, 0, 2 * M_PI);
        Fill(cr, Darker(gold, 0.6));
        cairo_new_path(cr);
    }));
    s.push_back(Def("flash", 96, 96, [&in](cairo_t* cr) { Bolt(cr, 96, P(in, "YellowBtn")); }));
    s.push_back(Def("shield", 96, 96, [&in](cairo_t* cr) { Shield(cr, 96, P(in, "BlueBtn")); }));
    s.push_back(Def("card", 96, 96, [&in](cairo_t* cr) {
        RoundRect(cr, 18, 6, 60, 84, 10);
        VerticalGradient(cr, 6, 90, Lighter(P(in, "PurpleBtn"), 0.3), Darker(P(in, "PurpleBtn"), 0.2));
        Stroke(cr, kWhite, 4);
        cairo_new_path(cr);
        Star(cr, 48, 48, 20, 9, 5);
        Fill(cr, kWhite);
    }));
    // Tiered piles: one, three and five pieces.
    for (int tier = 1; tier <= 3; ++tier) {
        const int count = tier * 2 - 1;
        s.push_back(Def("diamond_tier_" + std::to_string(tier), 128, 128, [count](cairo_t* cr) {
            // Counts down so that piece 0, the largest and central one, is painted last and lies
            // on top of the others.
            for (int i = count - 1; i >= 0; --i) {
                // Alternates sides and steps outwards: i = 0 to 4 gives x 64, 42, 86, 20, 108. The
                // integer division in (i + 1) / 2 is what pairs 1 with 2 and 3 with 4 at the same
                // distance.
                const double x = 64 + (i % 2 == 0 ? 1 : -1) * ((i + 1) / 2) * 22;
                Diamond(cr, x, 70 - (count - i) * 3, 70 - i * 6);
            }
        }));
        s.push_back(Def("revive_tier_" + std::to_string(tier), 128, 128, [count](cairo_t* cr) {
            // Coin and heart are drawn together per piece, so a nearer coin also covers the heart
            // of the one behind it. Two separate loops would put every heart on top.
            for (int i = count - 1; i >= 0; --i) {
                const double x = 64 + (i % 2 == 0 ? 1 : -1) * ((i + 1) / 2) * 20;
                Coin(cr, x, 70 - (count - i) * 4, 34 - i * 2, {1, 0.35, 0.45, 1});
                Heart(cr, x, 72 - (count - i) * 4, 34 - i * 2, kWhite);
            }
        }));
    }
    SpriteDef tabOn = Def("tab_on", 160, 96, [&in](cairo_t* cr) {
        // The shape is 120 high on a 96 pixel canvas on purpose of its outline: the lower corners
        // fall off the edge, leaving a tab with round shoulders and a square foot.
        RoundRect(cr, 2, 2, 156, 120, 32);
        VerticalGradient(cr, 0, 96, Lighter(P(in, "PanelEdge"), 0.1), P(in, "PanelMid"));
    });
    SpriteDef tabOff = Def("tab_off", 160, 96, [deep](cairo_t* cr) {
        RoundRect(cr, 2, 2, 156, 120, 32);
        Fill(cr, Darker(deep, 0.3));
        Stroke(cr, {1, 1, 1, 0.2}, 3);
    });
    // Pointers, because an initializer list of the sprites themselves would hold const copies that
    // could not be changed or moved from. Three sides get 40, enough for the 34 pixel corners; the
    // fourth needs just 8 as the foot has no curve. Both locals are spent after this loop.
    for (SpriteDef* t : {&tabOn, &tabOff}) {
        t->border[0] = t->border[2] = 40;
        t->border[1] = 8;
        t->border[3] = 40;
        s.push_back(std::move(*t));
    }
    for (const auto& [grade, key] : {std::pair{"S", "YellowBtn"}, {"A", "PurpleBtn"}, {"B", "BlueBtn"}}) {
        const Rgba c = P(in, key);
        // The lambda captures this copy and not the loop's structured binding, which C++17 does
        // not allow to be captured.
        const std::string letter = grade;
        s.push_back(Def(std::string("grade_") + grade, 96, 96, [&in, c, letter](cairo_t* cr) {
            cairo_arc(cr, 48, 48, 42, 0, 2 * M_PI);
            VerticalGradient(cr, 6, 90, Lighter(c, 0.3), Darker(c, 0.3));
            Stroke(cr, kWhite, 4);
            cairo_new_path(cr);
            Text(cr, in, "NotoSans-Bold", letter, 48, 48, 56, 70, kWhite);
        }));
    }
    // One white pill tinted per difficulty by the style, and one ready-coloured badge each.
    s.push_back(Def("badge", 128, 64, [](cairo_t* cr) {
        // The radius is half the pill's height of 60, so its ends are true half circles. A change
        // of height needs the radius changed with it.
        RoundRect(cr, 2, 2, 124, 60, 30);
        Fill(cr, kWhite);
    }, 30));
    // A pill's outline round a dark middle, for a label tinted the same colour as its frame.
    s.push_back(Def("badge_frame", 128, 64, [&in](cairo_t* cr) {
        RoundRect(cr, 3, 3, 122, 58, 29);
        Fill(cr, Darker(P(in, "Ink"), 0.3));
        Stroke(cr, kWhite, 5);
    }, 30));
    for (const auto& [name, key] : {std::pair{"badge_easy", "EasyColor"}, {"badge_hard", "HardColor"},
                                    {"badge_expert", "ExpertColor"}, {"badge_challenge", "ChallengeColor"}}) {
        const Rgba c = P(in, key);
        s.push_back(Def(name, 128, 64, [c](cairo_t* cr) {
            RoundRect(cr, 2, 2, 124, 60, 30);
            VerticalGradient(cr, 2, 62, Lighter(c, 0.25), Darker(c, 0.15));
            Stroke(cr, kWhite, 3);
        }, 30));
    }
    // The song list: the current tab's art (plain and the Halloween look, whose bat is the mark's
    // place), the daily free card's panel, the controls over the list and the preview's wave.
    s.push_back(Def("tab_art", 128, 24, [&in](cairo_t* cr) {
        // The border of 10 passed below is exactly the 4 pixel inset plus the 6 pixel radius, so
        // the round ends fit inside it with nothing to spare.
        RoundRect(cr, 4, 6, 120, 12, 6);
        Fill(cr, Lighter(P(in, "BlueBtn"), 0.2));
    }, 10));
    s.push_back(Def("tab_art_halloween", 128, 24, [&in](cairo_t* cr) {
        RoundRect(cr, 4, 6, 120, 12, 6);
        Fill(cr, P(in, "Orange"));
        for (double x : {24.0, 64.0, 104.0}) {
            cairo_arc(cr, x, 12, 4, 0, 6.2832);
            Fill(cr, P(in, "Ink"));
        }
    }, 10));
    s.push_back(Def("tab_mark", 32, 32, [&in](cairo_t* cr) {
        // A triangle pointing down, its tip at the bottom centre of the sprite.
        cairo_move_to(cr, 16, 30);
        cairo_line_to(cr, 2, 6);
        cairo_line_to(cr, 30, 6);
        cairo_close_path(cr);
        Fill(cr, P(in, "YellowBtn"));
    }));
    s.push_back(Def("song_daily_bg", 128, 128, [&in](cairo_t* cr) {
        RoundRect(cr, 4, 4, 120, 120, 40);
        VerticalGradient(cr, 4, 124, Mix(P(in, "Orange"), P(in, "PanelMid"), 0.35), Mix(P(in, "YellowBtn"), P(in, "PanelDeep"), 0.55));
        RoundRect(cr, 4, 4, 120, 120, 40);
        Stroke(cr, P(in, "YellowBtn"), 4);
    }, 48));
    s.push_back(Def("icon_settings", 96, 96, [](cairo_t* cr) {
        // Eight teeth an eighth of a turn apart (0.7854 is pi / 4). Save and restore cover the
        // transform but not the path, so the turned rectangles pile up in one path and are filled
        // together with the disc.
        for (int i = 0; i < 8; ++i) {
            const double a = i * 0.7854;
            cairo_save(cr);
            cairo_translate(cr, 48, 48);
            cairo_rotate(cr, a);
            cairo_rectangle(cr, -8, -42, 16, 20);
            cairo_restore(cr);
        }
        cairo_new_sub_path(cr);
        // The teeth run from radius 22 to 42, so this disc of 28 covers their inner ends and 14
        // pixels of each stick out.
        cairo_arc(cr, 48, 48, 28, 0, 6.2832);
        Fill(cr, kWhite);
        cairo_arc(cr, 48, 48, 12, 0, 6.2832);
        Fill(cr, {0.24, 0.1, 0.47, 1});
    }));
    // The shop: a bag with two handles.
    s.push_back(Def("icon_shop", 96, 96, [&in](cairo_t* cr) {
        RoundRect(cr, 14, 34, 68, 54, 10);
        VerticalGradient(cr, 34, 88, Lighter(P(in, "Orange"), 0.2), Darker(P(in, "Orange"), 0.2));
        Stroke(cr, kWhite, 4);
        cairo_new_path(cr);
        for (double x : {36.0, 60.0}) {
            // Upper half circles centred on y 34, the bag's top edge, so both ends of a handle
            // meet the bag. They stand 12 pixels either side of its middle at 48.
            cairo_arc(cr, x, 34, 10, M_PI, 2 * M_PI);
            Stroke(cr, kWhite, 5);
            cairo_new_path(cr);
        }
    }));
    s.push_back(Def("icon_search", 96, 96, [](cairo_t* cr) {
        cairo_arc(cr, 40, 40, 24, 0, 6.2832);
        Stroke(cr, kWhite, 10);
        // The handle starts at about the middle of the ring's stroke (40 + 24 x 0.707 is close to
        // 57), so no gap shows between them.
        cairo_move_to(cr, 58, 58);
        cairo_line_to(cr, 84, 84);
        Stroke(cr, kWhite, 14);
    }));
    s.push_back(Def("music_wave", 96, 64, [&in](cairo_t* cr) {
        const double heights[] = {24, 48, 32, 56, 20};
        for (int i = 0; i < 5; ++i) {
            // Bars are centred on y 32, half the sprite's height. Twelve wide and 17 apart, the
            // five span x 8 to 88, leaving 8 pixels on both sides; a sixth would not fit.
            RoundRect(cr, 8 + i * 17, 32 - heights[i] / 2, 12, heights[i], 6);
            Fill(cr, P(in, "YellowBtn"));
        }
    }));
    s.push_back(Def("icon_play", 96, 96, [](cairo_t* cr) {
        cairo_move_to(cr, 30, 18);
        cairo_line_to(cr, 80, 48);
        cairo_line_to(cr, 30, 78);
        cairo_close_path(cr);
        Fill(cr, kWhite);
    }));
    s.push_back(Def("Fallback", 64, 64, [](cairo_t* cr) {
        RoundRect(cr, 2, 2, 60, 60, 10);
        Fill(cr, {0.55, 0.5, 0.65, 1});
        Stroke(cr, kWhite, 3);
    }));
    s.push_back(Def("white", 8, 8, [](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 8, 8);
        Fill(cr, kWhite);
    }, 3));
    // The challenges: a cup on a foot.
    s.push_back(Def("icon_challenge", 96, 96, [](cairo_t* cr) {
        cairo_move_to(cr, 24, 14);
        cairo_line_to(cr, 72, 14);
        cairo_curve_to(cr, 72, 46, 62, 58, 48, 58);
        cairo_curve_to(cr, 34, 58, 24, 46, 24, 14);
        cairo_close_path(cr);
        Fill(cr, kWhite);
        for (double side : {-1.0, 1.0}) {
            cairo_arc(cr, 48 + side * 26, 28, 10, 0, 2 * M_PI);
            Stroke(cr, kWhite, 5);
            cairo_new_path(cr);
        }
        // The stem starts at y 56, two pixels above the cup's lowest point, and ends at 72 where
        // the foot begins, so the parts join without a gap.
        cairo_rectangle(cr, 43, 56, 10, 16);
        RoundRect(cr, 28, 72, 40, 12, 5);
        Fill(cr, kWhite);
    }));
    // A white disc for round gauges tinted by their image (the revive count-down).
    s.push_back(Def("circle", 128, 128, [](cairo_t* cr) {
        cairo_arc(cr, 64, 64, 62, 0, 2 * M_PI);
        Fill(cr, kWhite);
    }));
    return s;
}

std::vector<SpriteDef> Digits(const Inputs& in) {
    std::vector<SpriteDef> s;
    for (int d = 0; d <= 9; ++d) {
        const std::string text = std::to_string(d);
        s.push_back(Def("digit_" + text, 64, 96, [&in, text](cairo_t* cr) {
            // The ink copy goes first and 6 pixels lower, so it shows beneath the white digit as a
            // shadow. Swapping the two lines would cover the white one.
            Text(cr, in, "NotoSans-Bold", text, 32, 52, 88, 60, P(in, "Ink"));
            Text(cr, in, "NotoSans-Bold", text, 32, 46, 88, 60, kWhite);
        }));
    }
    return s;
}

}  // namespace

// Builds definitions and draws nothing yet. Many of the drawing functions hold `in` by reference,
// so the caller's Inputs must outlive the returned list. Repeated names are not merged: two rows
// with the same cover give two sprites of that name.
std::vector<AtlasDef> Atlases(const Inputs& in) {
    std::vector<AtlasDef> out;
    AtlasDef songs{"Covers/Songs", {}, false};
    for (const auto& row : in.Table("Songs")) songs.sprites.push_back(Cover(in, row.at("Cover"), row.at("Name")));
    // The empty title takes the branch in Cover that draws the note instead of a title band.
    songs.sprites.push_back(Cover(in, "20000", ""));
    out.push_back(std::move(songs));
    AtlasDef challenges{"Covers/Challenges", {}, false};
    for (const auto& row : in.Table("ChallengeSongs")) {
        challenges.sprites.push_back(Cover(in, row.at("Cover"), row.at("Name")));
    }
    out.push_back(std::move(challenges));

    // Pairs a table with its atlas and the function drawing its icons. It suits makers that need
    // just a name and a colour; heads and scenes take further arguments, so they have their own
    // loops below.
    struct Kind {
        const char* table;
        const char* atlas;
        SpriteDef (*make)(const std::string&, Rgba);
    };
    for (const Kind& k : {Kind{"Actors", "Icons/Actors", ActorIcon}, Kind{"Cloths", "Icons/Cloths", ClothIcon},
                          Kind{"Skates", "Icons/Skates", SkateIcon}, Kind{"Swords", "Icons/Swords", SwordIcon}}) {
        AtlasDef a{k.atlas, {}, false};
        for (const auto& row : in.Table(k.table)) {
            const std::string& icon = row.at("IconImage");
            // A row with an empty icon name gets no sprite. The hue comes from the icon's name and
            // not the row's id, so it stays the same when ids change.
            if (!icon.empty()) a.sprites.push_back(k.make(icon, Hue(HashUnit(icon))));
        }
        out.push_back(std::move(a));
    }
    AtlasDef heads{"Icons/ResourceBarHeads", {}, false};
    for (const auto& row : in.Table("Actors")) {
        // Named by the actor's icon, the name the resource bar asks the head atlas for.
        heads.sprites.push_back(Head(row.at("IconImage"), Hue(HashUnit(row.at("Id"))), false));
    }
    heads.sprites.push_back(Head("head_default", {0.5, 0.45, 0.65, 1}, true));
    out.push_back(std::move(heads));

    AtlasDef scenes{"Icons/Scenes", {}, true};
    for (const auto& row : in.Table("Scenes")) {
        // One hue for both versions, so the plain and special icons of a scene are recognisably a
        // pair.
        const double hue = HashUnit(row.at("Name"));
        scenes.sprites.push_back(SceneIcon(row.at("IconName"), hue, false));
        scenes.sprites.push_back(SceneIcon(row.at("IconNameSpecial"), hue, true));
    }
    out.push_back(std::move(scenes));
    out.push_back(AtlasDef{"UI/Common", Common(in), true});
    out.push_back(AtlasDef{"UI/Digits", Digits(in), false});
    return out;
}

namespace {

// White light falling off from (c, c) between radii r0 and r1; stops are (offset, alpha).
void RadialGlow(cairo_t* cr, double c, double r0, double r1, std::initializer_list<std::pair<double, double>> stops) {
    // Cairo carries a gradient's end colours on past its circles, and the paint below covers the
    // whole sprite. The last stop must therefore have alpha 0, or the corners would fill with
    // light; the first stop likewise sets what is seen inside r0.
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, r0, c, c, r1);
    for (const auto& [offset, alpha] : stops) cairo_pattern_add_color_stop_rgba(p, offset, 1, 1, 1, alpha);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // Drops this function's own reference; the context keeps another one for as long as the
    // pattern is its source.
    cairo_pattern_destroy(p);
}

}  // namespace

std::vector<SpriteDef> Particles() {
    std::vector<SpriteDef> s;
    s.push_back(Def("soft_dot", 64, 64, [](cairo_t* cr) { RadialGlow(cr, 32, 0, 32, {{0, 1}, {0.4, 0.6}, {1, 0}}); }));
    s.push_back(Def("spark", 64, 64, [](cairo_t* cr) {
        // A four-pointed star with a long reach of 31 and a waist of 4 gives thin rays; the glow
        // painted over it softens the centre.
        Star(cr, 32, 32, 31, 4, 4);
        Fill(cr, kWhite);
        cairo_new_path(cr);
        RadialGlow(cr, 32, 0, 16, {{0, 0.9}, {1, 0}});
    }));
    // The first stop's alpha of 0 keeps the middle empty. Light peaks at radius 40 + 0.55 x 23,
    // about 52.7, and is gone at 63, one pixel inside the edge.
    s.push_back(Def("ring", 128, 128, [](cairo_t* cr) { RadialGlow(cr, 64, 40, 63, {{0, 0}, {0.55, 1}, {1, 0}}); }));
    s.push_back(Def("streak", 128, 32, [](cairo_t* cr) {
        cairo_save(cr);
        cairo_translate(cr, 64, 16);
        // Turns the unit circle into an ellipse 128 wide and 24 high. The restore comes before the
        // gradient is set, so its stops are measured in pixels, while the path keeps its stretched
        // shape.
        cairo_scale(cr, 64, 12);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 128, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
        // Brightest at 0.7 of the width, about x 90, with a long fade to nothing on the left and a
        // short one to 0.2 on the right, which gives the streak a head and a tail.
        cairo_pattern_add_color_stop_rgba(p, 0.7, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.2);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }));
    s.push_back(Def("star", 64, 64, [](cairo_t* cr) {
        Star(cr, 32, 34, 30, 13, 5);
        Fill(cr, kWhite);
    }));
    return s;
}

}  // namespace sprites
