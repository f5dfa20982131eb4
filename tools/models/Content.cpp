/*
 * Builds game content from four tables and constants in the code: models as GLB, textures as PNG,
 * materials, clips and templates as JSON. MakeAll reads the tables, stops if one is unusable, and
 * then collects the path and bytes of each output in memory; it writes nothing itself. Meshes are
 * assembled with Shapes and hung on nodes of a Document, while characters first get a skeleton
 * whose bone positions place their parts. Many colours are hashed from item ids, so the same
 * tables give the same looks, and colours that must match across files need the same id and salt.
 */
#include "tools/models/Content.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/models/Clips.h"
#include "tools/models/Glb.h"
#include "tools/models/Level.h"
#include "tools/models/Rig.h"
#include "tools/models/Shapes.h"
#include "tools/models/Templates.h"

namespace models {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kGenerator = "tools/models";

// ---- Tables ---------------------------------------------------------------------------------

using Row = std::map<std::string, std::string>;

// A text table: line 1 a comment, line 2 the field names, then one row a line.
std::vector<Row> ReadTable(const fs::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return {};
    }
    std::vector<std::vector<std::string>> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::stringstream s(line);
        for (std::string cell; std::getline(s, cell, '\t');) cells.push_back(cell);
        // getline yields nothing after a final tab, so the empty last cell is added by hand: a
        // line of one value and a tab has two cells, not one.
        if (!line.empty() && line.back() == '\t') cells.emplace_back();
        lines.push_back(std::move(cells));
    }
    std::vector<Row> rows;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        // Rows are keyed by the names in the second line. Lines with an empty first cell are
        // skipped, and a row shorter than the header gets empty strings for the missing fields, so
        // every row has every field. With fewer than three lines the loop does not run, so
        // lines[1] is not touched.
        if (lines[i].empty() || lines[i][0].empty()) continue;
        Row row;
        for (std::size_t c = 0; c < lines[1].size(); ++c) row[lines[1][c]] = c < lines[i].size() ? lines[i][c] : "";
        rows.push_back(std::move(row));
    }
    if (rows.empty()) error = "no rows in " + file.string();
    return rows;
}

// Zero stands alike for a missing field, an empty cell and text that does not start with a number,
// so a misspelt field name gives 0 and no error.
int Int(const Row& row, const char* field) {
    auto it = row.find(field);
    return it == row.end() || it->second.empty() ? 0 : std::atoi(it->second.c_str());
}
std::string Text(const Row& row, const char* field) {
    auto it = row.find(field);
    return it == row.end() ? std::string() : it->second;
}

// ---- Colours --------------------------------------------------------------------------------

Vec4 Hex(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

// A small deterministic hash, so looks vary by id without a random generator.
std::uint32_t Mix(std::uint32_t x) {
    // Each step can be undone (shifts folded in by xor, odd multipliers), so two different inputs
    // never give the same 32-bit value; only the remainders taken from it repeat. Changing a
    // constant here changes every hashed look at once.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

Vec4 HueColor(float hue, float sat, float val) {
    // Hue runs from 0 to 1 around the wheel and is split into six sectors; c is the spread between
    // the strongest and weakest channel and m lifts all three so that the strongest reaches `val`.
    // Hue 0.5 with 0.65 and 0.85 gives h = 3, c = x = 0.5525, m = 0.2975 and so (0.2975, 0.85,
    // 0.85) before rounding.
    const float h = std::fmod(hue, 1.0f) * 6.0f;
    const float c = val * sat, x = c * (1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f)), m = val - c;
    Vec3 rgb;
    if (h < 1) rgb = {c, x, 0};
    else if (h < 2) rgb = {x, c, 0};
    else if (h < 3) rgb = {0, c, x};
    else if (h < 4) rgb = {0, x, c};
    else if (h < 5) rgb = {x, 0, c};
    else rgb = {c, 0, x};
    return {Quantise(rgb.x + m, 4096), Quantise(rgb.y + m, 4096), Quantise(rgb.z + m, 4096), 1.0f};
}

Vec4 HashColor(int id, int salt, float sat = 0.65f, float val = 0.85f) {
    // `salt` separates the colours drawn for one id (11 to 13 for a cloth, 31 to 34 for a sword).
    // The hue falls on whole degrees; saturation and value come from the caller, so hashed colours
    // of one kind stay equally strong.
    const std::uint32_t h = Mix(static_cast<std::uint32_t>(id) * 31u + static_cast<std::uint32_t>(salt));
    return HueColor(static_cast<float>(h % 360u) / 360.0f, sat, val);
}

// Clamped first, because the cast would wrap a value above 255 to a dark one: 1.2 would give 306
// and then 50.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Palette keys 0..3 of the colour registry: the rings' four colours (the bands of the ring atlas
// from v = 0 up), which the swords' colour textures 1..4 and the palette strip follow.
const Vec4 kPalette[4] = {Hex(0xE83A58), Hex(0x2AB8EE), Hex(0xF5C72A), Hex(0x3FD65A)};

// A strip of four cells: a part's main, second, accent and trim colours.
std::string PaletteStrip(const Vec4 (&cells)[4]) {
    // Eight by two pixels, two columns a cell. Cell(k) aims at the middle of a cell, the border
    // between its two equal columns, so linear filtering mixes equal pixels and no neighbour's
    // colour bleeds in: Cell(1) is u = 0.375, pixel position 3, between columns 2 and 3.
    std::vector<std::uint8_t> px;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 8; ++x) {
            const Vec4& c = cells[x / 2];
            px.insert(px.end(), {Byte(c.r), Byte(c.g), Byte(c.b), 255});
        }
    return EncodePng(8, 2, px);
}
Vec2 Cell(int k) { return {(static_cast<float>(k) + 0.5f) / 4.0f, 0.5f}; }

// A vertical gradient from `bottom` to `top` with a bright edge line: blades and tunnel strips.
std::string Gradient(int w, int h, Vec4 bottom, Vec4 top, Vec4 line, int lineEvery) {
    // `h` must be at least 2, since the rows are spread over h - 1. `lineEvery` is a column
    // spacing and 0 leaves the lines out: 16 columns with 8 get lines at x = 0 and 8.
    std::vector<std::uint8_t> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float t = 1.0f - static_cast<float>(y) / static_cast<float>(h - 1);  // row 0 is the top
            Vec4 c = glm::mix(bottom, top, t);
            if (lineEvery > 0 && (x % lineEvery == 0)) c = line;
            px.insert(px.end(), {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
        }
    return EncodePng(w, h, px);
}

std::string MatJson(const json& j) { return j.dump(2) + "\n"; }
json Rgba(Vec4 c) { return json::array({Quantise(c.r, 4096), Quantise(c.g, 4096), Quantise(c.b, 4096), Quantise(c.a, 4096)}); }

// ---- Actors and cloths -------------------------------------------------------------------

enum class Hair { Long, Tail, Short, Crop };

struct Look {
    bool woman = true;
    Proportions body;
    Vec4 skin, hair, eyes;
    Hair hairStyle = Hair::Long;
};

// Each array holds one part's strip in the order main, second, accent, trim, which the mesh
// builders pick with Cell(0) to Cell(3).
struct Outfit {
    Vec4 top[4], bottom[4], shoes[4];
    bool skirt = false;
    bool scarf = false;   // winter cloths
    bool hood = false;    // seasonal hoods and lantern caps
};

Look ActorLook(int id) {
    Look l;
    switch (id) {
        case 3001: l = {true, {0.97f, 0.9f, 1.06f}, Hex(0xF6D2B8), Hex(0x2B2A33), Hex(0x1B1B22), Hair::Tail}; break;
        case 3005: l = {false, {1.05f, 1.14f, 0.96f}, Hex(0xC68A62), Hex(0x3A2618), Hex(0x140E0A), Hair::Short}; break;
        case 3020: l = {true, {0.99f, 0.92f, 1.04f}, Hex(0xEBC4A4), Hex(0xE8E4F0), Hex(0x3050A0), Hair::Long}; break;
        case 3025: l = {false, {1.02f, 1.1f, 0.95f}, Hex(0xF0C8A8), Hex(0xC04A22), Hex(0x22301A), Hair::Crop}; break;
        case 3031: l = {false, {1.07f, 1.16f, 0.97f}, Hex(0x8A5A3C), Hex(0x101014), Hex(0x0A0A0A), Hair::Short}; break;
        case 3033: l = {true, {0.95f, 0.88f, 1.08f}, Hex(0xFADCC4), Hex(0x6A3A1E), Hex(0x2A1A10), Hair::Long}; break;
        default: {
            // Ids without a look of their own take the low bit of their hash for the build and a
            // hashed hair colour, so a new row in the table works without new code.
            const bool woman = (Mix(static_cast<std::uint32_t>(id)) & 1u) == 0u;
            l = {woman, woman ? Proportions{0.97f, 0.9f, 1.06f} : Proportions{1.04f, 1.12f, 0.96f},
                 Hex(0xE8BE9C), HashColor(id, 1, 0.5f, 0.35f), Hex(0x1A1A1A), woman ? Hair::Long : Hair::Short};
        }
    }
    return l;
}

// The actor's file and the cloth's own file both come through here. With the same cloth id and the
// same actor's look they get the same colours and the same skirt, so the default cloth looks alike
// in both.
Outfit ClothOutfit(int clothId, const Look& look) {
    Outfit o;
    const Vec4 a = HashColor(clothId, 11), b = HashColor(clothId, 12, 0.5f, 0.45f), c = HashColor(clothId, 13, 0.8f, 0.95f);
    const Vec4 white = Hex(0xF4F4F4), dark = Hex(0x22222A);
    const Vec4 top[4] = {a, glm::mix(a, white, 0.35f), c, dark};
    const Vec4 bottom[4] = {b, glm::mix(b, dark, 0.4f), c, white};
    const Vec4 shoes[4] = {white, c, dark, b};
    std::copy(std::begin(top), std::end(top), o.top);
    std::copy(std::begin(bottom), std::end(bottom), o.bottom);
    std::copy(std::begin(shoes), std::end(shoes), o.shoes);
    // Two of the three remainders give a skirt, and only where look.woman is set.
    o.skirt = look.woman && (Mix(static_cast<std::uint32_t>(clothId) + 7u) % 3u != 0u);
    // The seasonal cloths (winter, pumpkin, lantern) read as such.
    const int series = clothId % 100;
    // The last two digits of the id pick the series. The overrides run after the copies above,
    // since they replace single cells; scarf and hood are drawn with Cell(2), so top[2] is their
    // colour.
    if (series == 10) {
        o.scarf = true;
        o.top[2] = Hex(0xD8262E);
        o.top[0] = Hex(0xE9EEF5);
    } else if (series == 11) {
        o.hood = true;
        o.top[0] = Hex(0xF07A1A);
        o.top[2] = Hex(0x2A1A0A);
    }
    return o;
}

// The state the part builders share. It has to be filled in order: the top node, then the bones
// under it, then the skin made from the bones; only then can the parts be added. -1 marks an index
// not set yet.
struct Figure {
    Document doc;
    int top = -1;
    std::vector<int> bones;
    int skin = -1;
    Proportions body;

    // The bone's position in model space: the translation column of its global matrix. Parts
    // placed by it follow the actor's proportions. `bones` must be filled first.
    Vec3 At(Bone b) const { return Vec3(doc.GlobalMatrix(bones[static_cast<std::size_t>(b)])[3]); }
    static int J(Bone b) { return static_cast<int>(b); }
};

// Readers drop the bones no vertex leans on, which would number each part's bones its own way.
// A few vertices that no triangle uses lean on every bone, so every part lists the whole rig in
// rig order and a cloth part's mesh fits any body part's renderer.
void LeanOnEveryBone(MeshData& mesh) {
    // One vertex covers four bones. With six bones the second vertex lists 4, 5, 5, 5 with weights
    // 1, 1, 0, 0, which become 0.5, 0.5, 0, 0: the index is clamped to a real bone and the weight
    // dropped.
    const auto bones = static_cast<std::uint16_t>(Bones().size());
    for (std::uint16_t b = 0; b < bones; b += 4) {
        std::array<std::uint16_t, 4> joints{};
        Vec4 weights(0.0f);
        for (std::uint16_t k = 0; k < 4; ++k) {
            joints[k] = static_cast<std::uint16_t>(std::min<int>(b + k, bones - 1));
            weights[k] = b + k < bones ? 1.0f : 0.0f;
        }
        weights /= weights.x + weights.y + weights.z + weights.w;
        // Every vertex array grows by one entry, since they run in parallel, and `indices` stays
        // as it is, so nothing is drawn. The uv repeats one the part already uses.
        mesh.positions.push_back(Vec3(0.0f));
        mesh.normals.push_back(Vec3(0, 1, 0));
        mesh.uvs.push_back(mesh.uvs.empty() ? Vec2(0.5f) : mesh.uvs.front());
        mesh.colors.push_back(Vec4(1.0f));
        mesh.joints.push_back(joints);
        mesh.weights.push_back(weights);
    }
}

// A skinned part: a node under `parent` with its mesh, on the rig's skin.
int AddPart(Figure& f, int parent, MeshData mesh, MaterialData material) {
    // The extra vertices have to be in before the mesh goes to the document, and the name is read
    // before the mesh is moved from. `f.skin` must be set by now.
    LeanOnEveryBone(mesh);
    mesh.material = f.doc.AddMaterial(std::move(material));
    NodeData n;
    n.name = mesh.name;
    n.mesh = f.doc.AddMesh(std::move(mesh));
    n.skin = f.skin;
    return f.doc.AddNode(n, parent);
}

// Only head, neck, forearms and hands are modelled; torso, upper arms, legs and feet exist only as
// cloth, so a figure without its cloth parts has gaps. Shapes keeps the last colour and joint it
// was given, so the order of these calls matters: the second eye takes the first one's colour and
// joint.
MeshData BodyMesh(const Figure& f, const Look& look) {
    MeshData m;
    m.name = "Body";
    Shapes s(m);
    const Vec3 head = f.At(Bone::Head), neck = f.At(Bone::Neck);
    s.Color(look.skin).Joint(Figure::J(Bone::Head)).Lump(head + Vec3(0, 0.1f, 0.01f), Vec3(0.1f, 0.12f, 0.11f), 8);
    s.Color(look.skin).Joint(Figure::J(Bone::Neck)).Prism(neck, head + Vec3(0, 0.01f, 0), 0.045f, 0.04f, 6);
    // Eyes and a mouth on the face (+Z is the front).
    s.Color(look.eyes).Joint(Figure::J(Bone::Head));
    s.Box(head + Vec3(0.035f, 0.11f, 0.1f), Vec3(0.014f, 0.02f, 0.012f));
    s.Box(head + Vec3(-0.035f, 0.11f, 0.1f), Vec3(0.014f, 0.02f, 0.012f));
    s.Color(glm::mix(look.skin, Hex(0xB03040), 0.6f)).Box(head + Vec3(0, 0.045f, 0.1f), Vec3(0.025f, 0.007f, 0.01f));
    for (Bone lower : {Bone::LowerArmL, Bone::LowerArmR}) {
        const Bone hand = lower == Bone::LowerArmL ? Bone::HandL : Bone::HandR;
        s.Color(look.skin).Joint(Figure::J(lower)).Prism(f.At(lower), f.At(hand), 0.035f, 0.03f, 6);
        s.Joint(Figure::J(hand)).Box(f.At(hand) + Vec3(0, -0.05f, 0), Vec3(0.03f, 0.05f, 0.02f));
    }
    return m;
}

// Everything hangs on the head joint, so hair moves rigidly with the head. A Prism whose second
// radius is 0 makes a cone, as in Crop.
MeshData HairMesh(const Figure& f, const Look& look) {
    MeshData m;
    m.name = "Hair";
    Shapes s(m);
    const Vec3 head = f.At(Bone::Head);
    s.Color(look.hair).Joint(Figure::J(Bone::Head));
    // A cap over the skull, then the style.
    s.Lump(head + Vec3(0, 0.15f, -0.01f), Vec3(0.112f, 0.09f, 0.12f), 8);
    switch (look.hairStyle) {
        case Hair::Long:
            s.Box(head + Vec3(0, 0.04f, -0.08f), Vec3(0.1f, 0.14f, 0.04f));
            s.Box(head + Vec3(0.095f, 0.06f, 0), Vec3(0.02f, 0.1f, 0.07f));
            s.Box(head + Vec3(-0.095f, 0.06f, 0), Vec3(0.02f, 0.1f, 0.07f));
            break;
        case Hair::Tail:
            s.Prism(head + Vec3(0, 0.16f, -0.11f), head + Vec3(0, -0.12f, -0.2f), 0.04f, 0.015f, 5);
            s.Box(head + Vec3(0, 0.22f, 0.07f), Vec3(0.09f, 0.025f, 0.03f));
            break;
        case Hair::Short:
            s.Box(head + Vec3(0, 0.23f, 0.02f), Vec3(0.1f, 0.03f, 0.09f));
            break;
        case Hair::Crop:
            s.Prism(head + Vec3(0, 0.2f, 0), head + Vec3(0, 0.32f, 0.02f), 0.08f, 0.0f, 5);
            break;
    }
    return m;
}

MeshData TopMesh(const Figure& f, const Outfit& o, const Look& look) {
    MeshData m;
    m.name = "Top";
    Shapes s(m);
    const Vec3 hips = f.At(Bone::Hips), spine = f.At(Bone::Spine), chest = f.At(Bone::Chest), neck = f.At(Bone::Neck);
    const float sw = look.body.shoulders, hw = look.body.hips;
    s.Uv(Cell(0)).Joint(Figure::J(Bone::Spine)).Prism(hips + Vec3(0, 0.04f, 0), spine + Vec3(0, 0.08f, 0), 0.13f * hw, 0.12f, 8, 0.7f);
    // The torso is two pieces that meet 0.08 above the spine bone, the lower on Spine and the
    // upper on Chest, so a chest twist turns the upper one against the lower.
    s.Joint(Figure::J(Bone::Chest)).Prism(spine + Vec3(0, 0.08f, 0), neck, 0.13f, 0.15f * sw, 8, 0.65f);
    s.Uv(Cell(2)).Box(chest + Vec3(0, 0.08f, 0.085f), Vec3(0.05f, 0.03f, 0.01f));  // the badge
    for (Bone upper : {Bone::UpperArmL, Bone::UpperArmR}) {
        const Bone lower = upper == Bone::UpperArmL ? Bone::LowerArmL : Bone::LowerArmR;
        const Bone shoulder = upper == Bone::UpperArmL ? Bone::ShoulderL : Bone::ShoulderR;
        s.Uv(Cell(1)).Joint(Figure::J(shoulder)).Lump(f.At(upper), Vec3(0.06f), 6);
        s.Joint(Figure::J(upper)).Prism(f.At(upper), f.At(lower) + Vec3(0, 0.03f, 0), 0.05f, 0.042f, 6);
        // The cuff stays on the upper arm's joint and is wider than the sleeve's end (0.046
        // against 0.042), so it shows around it.
        s.Uv(Cell(3)).Prism(f.At(lower) + Vec3(0, 0.05f, 0), f.At(lower) + Vec3(0, 0.0f, 0), 0.046f, 0.046f, 6);
    }
    if (o.scarf) s.Uv(Cell(2)).Joint(Figure::J(Bone::Neck)).Prism(neck + Vec3(0, -0.02f, 0), neck + Vec3(0, 0.05f, 0), 0.075f, 0.07f, 8);
    if (o.hood) s.Uv(Cell(2)).Joint(Figure::J(Bone::Chest)).Box(neck + Vec3(0, 0.02f, -0.1f), Vec3(0.1f, 0.06f, 0.04f));
    return m;
}

MeshData BottomMesh(const Figure& f, const Outfit& o) {
    MeshData m;
    m.name = "Bottom";
    Shapes s(m);
    const Vec3 hips = f.At(Bone::Hips);
    s.Uv(Cell(0)).Joint(Figure::J(Bone::Hips)).Box(hips + Vec3(0, 0.0f, 0), Vec3(0.14f * f.body.hips, 0.07f, 0.09f));
    // The belt is slightly larger than the hip box in x and z, which keeps their sides from lying
    // in the same plane.
    s.Uv(Cell(3)).Box(hips + Vec3(0, 0.065f, 0), Vec3(0.142f * f.body.hips, 0.012f, 0.092f));  // the belt
    for (Bone upper : {Bone::UpperLegL, Bone::UpperLegR}) {
        const Bone lower = upper == Bone::UpperLegL ? Bone::LowerLegL : Bone::LowerLegR;
        const Bone foot = upper == Bone::UpperLegL ? Bone::FootL : Bone::FootR;
        s.Uv(Cell(o.skirt ? 1 : 0)).Joint(Figure::J(upper)).Prism(f.At(upper), f.At(lower), 0.075f, 0.055f, 6);
        s.Uv(Cell(1)).Joint(Figure::J(lower)).Prism(f.At(lower), f.At(foot) + Vec3(0, 0.06f, 0), 0.055f, 0.04f, 6);
    }
    // The skirt hangs on the hip joint alone and widens to 0.22, so the thighs swing inside it and
    // do not bend it.
    if (o.skirt)
        s.Uv(Cell(0)).Joint(Figure::J(Bone::Hips)).Prism(hips + Vec3(0, 0.05f, 0), hips + Vec3(0, -0.25f, 0), 0.15f * f.body.hips, 0.22f, 10, 0.8f);
    return m;
}

MeshData ShoesMesh(const Figure& f) {
    MeshData m;
    m.name = "Shoes";
    Shapes s(m);
    for (Bone foot : {Bone::FootL, Bone::FootR}) {
        s.Uv(Cell(0)).Joint(Figure::J(foot)).Box(f.At(foot) + Vec3(0, -0.0f, 0.04f), Vec3(0.045f, 0.04f, 0.1f));
        s.Uv(Cell(2)).Box(f.At(foot) + Vec3(0, -0.035f, 0.04f), Vec3(0.047f, 0.008f, 0.102f));  // the sole
    }
    return m;
}

MaterialData PartMaterial(Document& doc, const std::string& name, const Vec4 (&cells)[4]) {
    MaterialData mat;
    mat.name = name;
    mat.texture = doc.AddImage({name, PaletteStrip(cells), true});
    return mat;
}

// The three cloth parts of an outfit under `parent`, in the order of the actor's cloth renderers.
std::vector<int> AddOutfit(Figure& f, int parent, const Outfit& o, const Look& look, const std::string& prefix) {
    std::vector<int> parts;
    parts.push_back(AddPart(f, parent, TopMesh(f, o, look), PartMaterial(f.doc, prefix + "Top", o.top)));
    parts.push_back(AddPart(f, parent, BottomMesh(f, o), PartMaterial(f.doc, prefix + "Bottom", o.bottom)));
    parts.push_back(AddPart(f, parent, ShoesMesh(f), PartMaterial(f.doc, prefix + "Shoes", o.shoes)));
    return parts;
}

NodeData Named(const std::string& name, Vec3 at = Vec3(0.0f)) {
    NodeData n;
    n.name = name;
    n.translation = at;
    return n;
}

// ---- Skate mount ----------------------------------------------------------------------------
// The board's attachment point (SkatePoint) hangs under a mount node whose pose makes the
// character manager's riding pose of that point put our board flat under the feet at its built
// size. The manager poses the point for rigs of other axes and units: for most actors a scale of
// 0.3, a lean of 5.5 degrees about z and the skate changer's offset (0, 0.009, 0.111); for 3001
// and 3033 poses of their own. The mount is the board's place under the feet composed with the
// inverse of the actor's riding pose; the standing poses follow through the same mount.

struct Pose {
    // A translation, a rotation and one scale for all axes. The single scale keeps Compose and
    // Inverse exact within this form; unequal scales under a rotation would shear.
    Vec3 t{0.0f};
    Quat r{1.0f, 0.0f, 0.0f, 0.0f};
    float s = 1.0f;
};

// b is applied first, then a: a point x goes to a.t + a.r * a.s * (b.t + b.r * b.s * x).
Pose Compose(const Pose& a, const Pose& b) { return {a.t + a.r * (a.s * b.t), a.r * b.r, a.s * b.s}; }

Pose Inverse(const Pose& p) {
    // The conjugate is the inverse only for a unit quaternion, and the scale must not be 0.
    // Without rotation, offset (0, 0.009, 0.111) and scale 0.3 invert to (0, -0.03, -0.37) and
    // 3.33.
    const Quat r = glm::conjugate(p.r);
    return {-(r * p.t) / p.s, r, 1.0f / p.s};
}

// Euler degrees as the engine applies them: z, then x, then y.
Quat EngineEuler(float x, float y, float z) {
    return glm::angleAxis(glm::radians(y), Vec3(0, 1, 0)) * glm::angleAxis(glm::radians(x), Vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(z), Vec3(0, 0, 1));
}

// The riding pose of the attachment point (skates below 5107, whose offset most actors share).
Pose RidingPose(int actorId) {
    // Ids 3033 and 3001 have entries of their own; any other actor gets the last pose. These
    // numbers have to agree with the pose the game sets, or the board leaves the feet.
    if (actorId == 3033) return {{-0.398f, 0.011f, 0.0f}, EngineEuler(-92.0f, 19.0f, -117.5f), 0.201f};
    if (actorId == 3001) return {{-0.2f, -0.05f, 0.01f}, EngineEuler(-6.594f, -0.583f, -85.67f), 1.0f};
    return {{0.0f, 0.009f, 0.111f}, EngineEuler(0.0f, 0.0f, 5.5f), 0.3f};
}

NodeData SkateMount(int actorId) {
    // The board as built, leaning with the riders' 5.5 degrees, its deck's top at the soles.
    const Pose board{{0.0f, -0.07f, 0.0f}, EngineEuler(0.0f, 0.0f, 5.5f), 1.0f};
    // Mount times riding pose equals `board`, whatever the riding pose is. For most actors both
    // lean 5.5 degrees, so the rotations cancel and the mount is an unrotated (0, -0.10, -0.37) at
    // scale 3.33, which the riding scale of 0.3 brings back to 1.
    const Pose mount = Compose(board, Inverse(RidingPose(actorId)));
    // The pose is in the engine's axes; the file's are those mirrored in x (as the loader reads them).
    const Quat r = glm::normalize(mount.r);
    NodeData n;
    n.name = "SkateMount";
    // Mirroring in x negates the x of the offset and the y and z of the quaternion, as ClipJson
    // does for its keys.
    n.translation = Vec3(-mount.t.x, mount.t.y, mount.t.z);
    n.rotation = Quat(r.w, r.x, -r.y, -r.z);
    n.scale = Vec3(mount.s);
    return n;
}

// An actor: the rig under "Rig", its body, hair and default cloth as skinned parts, and the
// anchors the templates hang the board, the sword and the effects on.
std::string ActorFile(int id, const Outfit& outfit) {
    // Each step needs the one before it: the look gives the proportions, the bones give the
    // positions for the meshes, and the skin binds the parts. The cloth is built in, so the actor
    // is dressed without a cloth file.
    const Look look = ActorLook(id);
    Figure f;
    f.body = look.body;
    f.top = f.doc.AddNode(Named(kRigTop));
    f.bones = AddSkeleton(f.doc, f.top, look.body);
    f.skin = AddRigSkin(f.doc, f.bones);
    MaterialData plain;
    plain.name = "Skin";
    AddPart(f, f.top, BodyMesh(f, look), plain);
    plain.name = "Hair";
    AddPart(f, f.top, HairMesh(f, look), plain);
    AddOutfit(f, f.top, outfit, look, "Cloth");
    f.doc.AddNode(Named("WeaponPoint", {0, -0.08f, 0.02f}), f.bones[static_cast<std::size_t>(Bone::HandR)]);
    f.doc.AddNode(Named("HeadTop", {0, 0.26f, 0}), f.bones[static_cast<std::size_t>(Bone::Head)]);
    // The inner AddNode makes the mount and its index becomes the parent. SkatePoint itself stays
    // at identity, as the game sets its pose; the correction has to sit in the node above.
    f.doc.AddNode(Named("SkatePoint"), f.doc.AddNode(SkateMount(id), f.top));
    f.doc.AddNode(Named("ClothPoint"), f.top);
    f.doc.AddNode(Named("ExplodePoint", {0, 1.1f, 0.6f}), f.top);
    return f.doc.Write(kGenerator);
}

// A cloth: its parts, each skinned on a copy of the owner's rig (nested under the first part, so
// the cloth's top node has exactly one child per part).
std::string ClothFile(int clothId, int actorId) {
    // The owner's proportions are used, so that the bones, and with them the cloth, coincide with
    // those of the actor that wears it.
    const Look look = ActorLook(actorId);
    const Outfit outfit = ClothOutfit(clothId, look);
    Figure f;
    f.body = look.body;
    f.top = f.doc.AddNode(Named("cloth_" + std::to_string(clothId)));
    // The parts are added after the skeleton's nodes but must come first under the top node.
    const int first = f.doc.AddNode(Named(kClothParts[0]), f.top);
    f.bones = AddSkeleton(f.doc, first, look.body);
    f.skin = AddRigSkin(f.doc, f.bones);
    // The first part cannot go through AddPart: its node had to exist before the bones under it,
    // and its mesh needs those bones' positions. So the steps of AddPart are repeated here by
    // hand, the extra vertices included.
    MeshData top = TopMesh(f, outfit, look);
    LeanOnEveryBone(top);
    top.material = f.doc.AddMaterial(PartMaterial(f.doc, "Top", outfit.top));
    f.doc.Node(first).mesh = f.doc.AddMesh(std::move(top));
    f.doc.Node(first).skin = f.skin;
    AddPart(f, f.top, BottomMesh(f, outfit), PartMaterial(f.doc, "Bottom", outfit.bottom));
    AddPart(f, f.top, ShoesMesh(f), PartMaterial(f.doc, "Shoes", outfit.shoes));
    return f.doc.Write(kGenerator);
}

// ---- Skates -----------------------------------------------------------------------------

enum class SkateKind { Normal, Rocket, Shark, Duck, Cloud, Fish, Board, Sleigh, Pumpkin, Biscuit };

SkateKind KindOfSkate(int id) {
    switch (id) {
        case 5107: return SkateKind::Rocket;
        case 5108: return SkateKind::Shark;
        case 5109: return SkateKind::Duck;
        case 5110: return SkateKind::Cloud;
        case 5111: return SkateKind::Fish;
        case 5112: return SkateKind::Board;
        case 5113: return SkateKind::Sleigh;
        case 5114: return SkateKind::Pumpkin;
        case 5115: return SkateKind::Biscuit;
        default: return SkateKind::Normal;
    }
}

// Shared by the model's deck and by SkateColorMaterial, so a recoloured board starts from the
// colour it was built with.
Vec4 SkateBase(int id) {
    switch (id) {
        case 5101: return Hex(0xC8964E);
        case 5112: return Hex(0xF2C230);
        case 5113: return Hex(0xB02028);
        case 5114: return Hex(0xF07A1A);
        case 5115: return Hex(0xD9A25E);
        default: return HashColor(id, 21);
    }
}

// An unskinned part with its own material. The tint multiplies the vertex colours, so a part is
// either white vertices under a tint, like the deck, or coloured vertices under the default white.
int RigidPart(Document& doc, int parent, MeshData mesh, const std::string& node, Vec4 tint = Vec4(1.0f)) {
    MaterialData mat;
    mat.name = node;
    mat.color = tint;
    mesh.material = doc.AddMaterial(mat);
    NodeData n = Named(node);
    n.mesh = doc.AddMesh(std::move(mesh));
    return doc.AddNode(n, parent);
}

std::string SkateFile(int id, const std::string& model) {
    Document doc;
    const int top = doc.AddNode(Named(model));
    // The parts go under Board, while Trail and ShopEffect hang on the top node beside it, so
    // moving Board leaves them in place.
    const int board = doc.AddNode(Named("Board"), top);
    const SkateKind kind = KindOfSkate(id);
    const Vec4 base = SkateBase(id), dark = Hex(0x25252B), light = Hex(0xF0F0F0);
    MeshData deck;
    deck.name = "Deck";
    Shapes d(deck);
    d.Color(Vec4(1.0f));
    switch (kind) {
        case SkateKind::Cloud:
            // Five overlapping lumps from z = -0.36 to 0.36 in steps of 0.18; each reaches 0.14
            // along z to either side, so neighbours merge.
            for (int i = 0; i < 5; ++i)
                d.Lump({0.0f, 0.06f, -0.36f + 0.18f * static_cast<float>(i)}, Vec3(0.2f, 0.07f, 0.14f), 7);
            break;
        case SkateKind::Biscuit:
            d.Prism({0, 0.03f, 0}, {0, 0.09f, 0}, 0.36f, 0.36f, 12, 1.3f);
            break;
        case SkateKind::Pumpkin:
            d.Lump({0, 0.09f, 0}, Vec3(0.26f, 0.09f, 0.42f), 10);
            break;
        default:
            d.Box({0, 0.06f, 0}, {0.16f, 0.02f, 0.42f});
            // Nose and tail are tilted by 0.4 radians, about 23 degrees, with opposite signs so
            // that the board is the same at both ends.
            d.Box({0, 0.075f, 0.44f}, {0.14f, 0.02f, 0.04f}, AxisAngle(0.4f, Vec3(1, 0, 0)));
            d.Box({0, 0.075f, -0.44f}, {0.14f, 0.02f, 0.04f}, AxisAngle(-0.4f, Vec3(1, 0, 0)));
    }
    RigidPart(doc, board, std::move(deck), "Deck", base);

    MeshData parts;
    parts.name = "Parts";
    Shapes p(parts);
    // A sleigh stands on two runners; every other kind gets two axles with two wheels each. The
    // wheels are prisms 0.05 long across the board with radius 0.03.
    if (kind == SkateKind::Sleigh) {
        p.Color(Hex(0xE8C060));
        for (float x : {-0.14f, 0.14f}) {
            p.Box({x, 0.0f, 0}, {0.015f, 0.012f, 0.46f});
            p.Prism({x, 0.0f, 0.46f}, {x, 0.08f, 0.56f}, 0.015f, 0.015f, 4);
        }
    } else {
        for (float z : {-0.28f, 0.28f}) {
            p.Color(dark).Box({0, 0.025f, z}, {0.12f, 0.012f, 0.02f});
            for (float x : {-0.13f, 0.13f}) p.Color(light).Prism({x - 0.025f, 0.0f, z}, {x + 0.025f, 0.0f, z}, 0.03f, 0.03f, 8);
        }
    }
    // Kinds that fall to default get nothing beyond the deck and its wheels or runners. Rocket is
    // listed empty because its parts need renderers of their own, made below.
    switch (kind) {
        case SkateKind::Rocket: break;
        case SkateKind::Shark:
            p.Color(Hex(0x5B7390)).Prism({0, 0.08f, -0.05f}, {0, 0.3f, -0.15f}, 0.07f, 0.0f, 3, 0.3f);
            break;
        case SkateKind::Duck:
            p.Color(Hex(0xFFD23A)).Lump({0, 0.2f, 0.36f}, Vec3(0.09f), 6);
            p.Color(Hex(0xF08A1A)).Prism({0, 0.2f, 0.43f}, {0, 0.19f, 0.52f}, 0.04f, 0.0f, 4, 0.5f);
            break;
        case SkateKind::Fish:
            p.Color(base).Prism({0, 0.07f, -0.42f}, {0, 0.07f, -0.62f}, 0.0f, 0.12f, 3, 0.2f);
            p.Color(dark).Box({0.1f, 0.1f, 0.33f}, Vec3(0.02f));
            p.Box({-0.1f, 0.1f, 0.33f}, Vec3(0.02f));
            break;
        case SkateKind::Board:
            p.Color(Hex(0xFFF2A0)).Box({0, 0.082f, 0}, {0.165f, 0.004f, 0.3f});
            break;
        case SkateKind::Pumpkin:
            p.Color(Hex(0x2F6A20)).Prism({0, 0.17f, 0}, {0, 0.26f, 0.02f}, 0.025f, 0.015f, 5);
            p.Color(Hex(0x201008)).Box({0.08f, 0.17f, 0.2f}, Vec3(0.03f, 0.01f, 0.03f));
            p.Box({-0.08f, 0.17f, 0.2f}, Vec3(0.03f, 0.01f, 0.03f));
            break;
        case SkateKind::Biscuit:
            p.Color(Hex(0x5A3218));
            for (int i = 0; i < 6; ++i) {
                // 1.047 radians is a sixth of a turn, so the six dots form an even ring; it is 1.3
                // times longer along z (0.26 against 0.2), the same ratio the deck is given.
                const float a = static_cast<float>(i) * 1.047f;
                p.Box({0.2f * Cos(a), 0.095f, 0.26f * Sin(a)}, Vec3(0.025f, 0.01f, 0.025f));
            }
            break;
        default: break;
    }
    RigidPart(doc, board, std::move(parts), "Parts");
    if (kind == SkateKind::Rocket) {
        // Two renderers: the rocket's body and its flame.
        MeshData body;
        body.name = "Rocket";
        Shapes(body).Color(Vec4(1.0f)).Prism({0, 0.16f, -0.35f}, {0, 0.16f, 0.4f}, 0.09f, 0.09f, 8);
        Shapes(body).Color(Vec4(1.0f)).Prism({0, 0.16f, 0.4f}, {0, 0.16f, 0.58f}, 0.09f, 0.0f, 8);
        RigidPart(doc, board, std::move(body), "Rocket", Hex(0xE0E4EC));
        MeshData flame;
        flame.name = "Flame";
        Shapes(flame).Color(Hex(0xFF8A20)).Prism({0, 0.16f, -0.35f}, {0, 0.16f, -0.62f}, 0.07f, 0.0f, 8);
        RigidPart(doc, board, std::move(flame), "Flame");
    }
    doc.AddNode(Named("Trail", {0, 0.05f, -0.45f}), top);
    doc.AddNode(Named("ShopEffect", {0, 0.3f, 0}), top);
    return doc.Write(kGenerator);
}

// The colour materials of a board: index i for palette key i, on the board's base colour.
std::string SkateColorMaterial(int id, int index) {
    // Key 1 is taken as the board's own colour; the others mix 70 percent of the palette colour
    // into it, so the board's tint still shows. The index goes straight into kPalette, unlike the
    // swords' keys, which count from 1.
    const Vec4 c = index == 1 ? SkateBase(id) : glm::mix(SkateBase(id), kPalette[index], 0.7f);
    return MatJson({{"shader", "Game/Toon"}, {"colors", {{"_Color", Rgba(c)}, {"_ShadeColor", Rgba(c * 0.55f)}}}});
}

// ---- Swords -----------------------------------------------------------------------------

// Which extra renderers a variant's component reads (nodes under "Blade"), by variant number.
std::vector<std::string> SwordExtras(int k) {
    // SwordFile reads these names: the start picks the shape and the last character, a digit from
    // 1, its position. A new name has to follow that pattern; anything that starts with neither
    // Effect nor Weapon is built as a blade.
    switch (k) {
        case 0: return {"Blade2", "Effect1"};
        case 3: return {"Effect1", "Effect2"};
        case 6:
        case 20: return {"Effect1"};
        case 12: case 13: case 15: case 16: case 19: case 21: case 22: case 24: case 25: case 26: case 27: case 28:
            return {"Blade2"};
        case 17: return {"Blade2", "Blade3", "Blade4"};
        case 18: return {"Effect1", "Effect2", "Effect3", "Effect4"};
        case 23: return {"Blade2", "Blade3"};
        case 30: case 31: case 32: case 33: return {"Blade2", "Weapon1"};
        case 34: return {"Blade2", "Weapon1", "Weapon2"};
        default: return {};
    }
}


// The built-in texture folder a sword's colour textures sit in: 4124..4126 share 4123's, 4133
// and 4135 share 4132's.
int SwordTextureId(int id) {
    if (id >= 4123 && id <= 4126) return 4123;
    if (id == 4132 || id == 4133 || id == 4135) return 4132;
    return id;
}

std::string SwordFile(int id, const std::string& model) {
    const int k = id - 4101;
    const std::uint32_t h = Mix(static_cast<std::uint32_t>(id));
    // Different shifts of one hash pick the sizes, so one id fixes them all: length 0.55 to 0.87
    // in steps of 0.08, width 0.035 to 0.071, three to five sides. A remainder of 2 from h % 5
    // gives a length of 0.71.
    const float length = 0.55f + static_cast<float>(h % 5u) * 0.08f;
    const float width = 0.035f + static_cast<float>((h >> 4) % 4u) * 0.012f;
    const int sides = 3 + static_cast<int>((h >> 8) % 3u);
    Document doc;
    const int top = doc.AddNode(Named(model));
    const int blade = doc.AddNode(Named("Blade"), top);
    // The blade's colour comes from its texture (v runs along the blade).
    MeshData edge;
    edge.name = "Edge";
    Shapes e(edge);
    e.SpreadUv(true).Color(Vec4(1.0f));
    // The blade narrows to three quarters of its width and the tip starts from exactly that size,
    // so no step shows between them; the tip adds 0.08 to the length.
    e.Prism({0, 0.12f, 0}, {0, 0.12f + length, 0}, width, width * 0.75f, sides, 0.35f);
    e.Prism({0, 0.12f + length, 0}, {0, 0.2f + length, 0}, width * 0.75f, 0.0f, sides, 0.35f);
    MaterialData edgeMat;
    edgeMat.name = "Edge";
    edgeMat.texture = doc.AddImage({"Edge", Gradient(8, 32, HashColor(id, 31, 0.3f, 0.5f), Hex(0xFFFFFF), Hex(0xFFFFFF), 0), false});
    edge.material = doc.AddMaterial(edgeMat);
    NodeData edgeNode = Named("Edge");
    edgeNode.mesh = doc.AddMesh(std::move(edge));
    doc.AddNode(edgeNode, blade);

    MeshData hilt;
    hilt.name = "Hilt";
    Shapes hs(hilt);
    const Vec4 grip = HashColor(id, 32, 0.5f, 0.4f), guard = HashColor(id, 33, 0.7f, 0.9f);
    hs.Color(grip).Prism({0, -0.1f, 0}, {0, 0.1f, 0}, 0.022f, 0.022f, 6);
    hs.Color(guard).Box({0, 0.11f, 0}, {0.05f + static_cast<float>((h >> 12) % 3u) * 0.02f, 0.015f, 0.025f});
    hs.Lump({0, -0.12f, 0}, Vec3(0.03f), 5);
    RigidPart(doc, blade, std::move(hilt), "Hilt");

    for (const std::string& name : SwordExtras(k)) {
        MeshData m;
        m.name = name;
        Shapes x(m);
        if (name.starts_with("Effect")) {
            // The digit sets height and colour: Effect1 sits at 0.2 of the blade's length with
            // palette colour 0, Effect4 at 0.65 with colour 3.
            const float at = 0.2f + 0.15f * static_cast<float>(name.back() - '1');
            x.Color(Vec4(kPalette[(name.back() - '1') % 4].x, kPalette[(name.back() - '1') % 4].y, kPalette[(name.back() - '1') % 4].z, 0.6f));
            x.Lump({0, 0.12f + at * length, 0}, Vec3(width * 1.8f), 6);
        } else if (name.starts_with("Weapon")) {
            const float side = name == "Weapon1" ? 1.0f : -1.0f;
            x.Color(guard).Prism({side * 0.05f, 0.11f, 0}, {side * 0.16f, 0.22f, 0}, 0.02f, 0.0f, 4);
        } else {
            const int n = name.back() - '1';
            x.Color(Vec4(1.0f)).Prism({0, 0.15f + 0.1f * static_cast<float>(n), 0}, {0, 0.05f + length * 0.7f, 0}, width * 0.3f,
                                      width * 0.1f, 4, 1.6f);
        }
        RigidPart(doc, blade, std::move(m), name);
    }
    // The node marks where the blade ends and the tip begins. Only the variants listed in
    // SwordHasEffectTs get it.
    if (SwordHasEffectTs(k)) doc.AddNode(Named("EffectTs", {0, 0.12f + length, 0}), top);
    return doc.Write(kGenerator);
}

std::string SwordColorTexture(int id, int key) {
    // Key 0 is the default look and keys 1 to 4 are palette colours 0 to 3.
    const Vec4 c = key == 0 ? HashColor(id, 34, 0.25f, 0.9f) : kPalette[key - 1];
    // Scaling by 0.45 also scales alpha, so 0.55 is added back to it and the lower end stays
    // opaque.
    return Gradient(8, 32, c * 0.45f + Vec4(0, 0, 0, 0.55f), glm::mix(c, Vec4(1.0f), 0.6f), c, 0);
}

// ---- Scenery ----------------------------------------------------------------------------

// The rings' atlas: four bands of 128 rows, colour index k at v in [k/4, (k+1)/4] (k = 0 at the
// bottom); v runs across the band from the inner edge to a bright outer rim, u along the arc
// with a dark seam at u = 0.
std::string RingAtlas() {
    constexpr int w = 128, h = 512, band = 128;
    constexpr float kPi = 3.14159265f;
    std::vector<std::uint8_t> px;
    for (int row = 0; row < h; ++row) {
        // Image rows run from the top while v runs from the bottom, so the row is flipped first:
        // row 0 is y = 511 and belongs to colour 3, the last row is y = 0 and colour 0.
        const int y = h - 1 - row;  // from the bottom
        const int k = y / band;
        const float across = (static_cast<float>(y % band) + 0.5f) / band;
        for (int x = 0; x < w; ++x) {
            const float along = (static_cast<float>(x) + 0.5f) / w;
            // Brightness peaks at 1 in the middle of the band and of the arc and does not pass it,
            // so the palette colour is only darkened here.
            float light = (0.55f + 0.45f * Sin(kPi * across)) * (0.8f + 0.2f * Sin(kPi * along));
            Vec4 c = kPalette[k] * light;
            // The last 9 of a band's 128 rows, from 119 on, form the rim. The seam is set after it
            // and cuts through it.
            if (across > 0.93f) c = glm::mix(kPalette[k], Vec4(1.0f), 0.55f);
            if (x < 3) c = kPalette[k] * 0.3f;
            px.insert(px.end(), {Byte(c.r), Byte(c.g), Byte(c.b), 255});
        }
    }
    return EncodePng(w, h, px);
}

// A tube seen from inside: 12 sides, 40 long on +Z, UVs around (u) and along (v, 4 repeats).
std::string TunnelFile() {
    Document doc;
    const int top = doc.AddNode(Named("Tunnel"));
    MeshData m;
    m.name = "Tunnel";
    const int sides = 12;
    const float radius = 6.0f, length = 40.0f;
    for (int i = 0; i < sides; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / sides, a1 = 6.2831853f * static_cast<float>(i + 1) / sides;
        const Vec3 p0{radius * Cos(a0), radius * Sin(a0), 0}, p1{radius * Cos(a1), radius * Sin(a1), 0};
        const Vec3 z{0, 0, length};
        // Each side has four vertices of its own, so its normal is flat and u runs from 0 to 1 on
        // every side; the texture therefore repeats twelve times around and, with v up to 4, once
        // per 10 units of length.
        const auto base = static_cast<std::uint32_t>(m.positions.size());
        // Facing inwards: wind so the normal points at the axis.
        const Vec3 quad[4] = {p0, p0 + z, p1 + z, p1};
        const Vec2 uv[4] = {{0, 0}, {0, 4}, {1, 4}, {1, 0}};
        const Vec3 n = -glm::normalize(Vec3((p0.x + p1.x) * 0.5f, (p0.y + p1.y) * 0.5f, 0));
        for (int c = 0; c < 4; ++c) {
            m.positions.push_back(quad[c]);
            m.normals.push_back(n);
            m.uvs.push_back(uv[c]);
            m.colors.push_back(Vec4(1.0f));
        }
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    MaterialData mat;
    mat.name = "Tunnel";
    m.material = doc.AddMaterial(mat);
    NodeData n = Named("Shell");
    n.mesh = doc.AddMesh(std::move(m));
    doc.AddNode(n, top);
    doc.AddNode(Named("CoreEnd", {0, 0, length}), top);
    return doc.Write(kGenerator);
}

// One rigid mesh under a top node of the same name, white material (colours in the vertices).
std::string Piece(const std::string& name, const std::function<void(Shapes&)>& build, bool doubleSided = false) {
    Document doc;
    const int top = doc.AddNode(Named(name));
    MeshData m;
    m.name = name;
    Shapes s(m);
    build(s);
    MaterialData mat;
    mat.name = name;
    mat.doubleSided = doubleSided;
    m.material = doc.AddMaterial(mat);
    NodeData n = Named("Mesh");
    n.mesh = doc.AddMesh(std::move(m));
    doc.AddNode(n, top);
    return doc.Write(kGenerator);
}

// The background, the lights, the scenery kinds and the level's small parts.
std::vector<std::pair<std::string, std::string>> SceneryPieces() {
    std::vector<std::pair<std::string, std::string>> out;
    out.emplace_back("Universe", Piece("Universe", [](Shapes& s) {
        // A far dome of night with scattered stars, seen from inside.
        // White in the vertices: the environment's scenery material shades it from its bottom
        // colour up to its top colour (v runs up the dome).
        s.SpreadUv(true).Color(Hex(0xFFFFFF)).Lump({0, 0, 0}, Vec3(-90.0f), 12);
        // Stars take a fixed v of 1, the upper end of that shading, so their colour does not
        // change with their height.
        s.SpreadUv(false).Uv({0.5f, 1.0f});
        for (int i = 0; i < 120; ++i) {
            const std::uint32_t h = Mix(static_cast<std::uint32_t>(i) + 99u);
            // Yaw covers the full turn in thousandths of a radian; pitch runs from -0.2 to just
            // under 1.2, so stars reach only a little below the horizon. At distance 80 they lie
            // inside the dome's 90 and are not hidden by it.
            const float yaw = static_cast<float>(h % 6283u) / 1000.0f, pitch = static_cast<float>((h >> 13) % 1400u) / 1000.0f - 0.2f;
            const Vec3 at = Vec3(Cos(pitch) * Cos(yaw), Sin(pitch), Cos(pitch) * Sin(yaw)) * 80.0f;
            s.Color(glm::mix(Hex(0xFFFFFF), kPalette[h % 4u], 0.3f)).Box(at, Vec3(0.25f + static_cast<float>((h >> 5) % 3u) * 0.15f));
        }
    }));
    out.emplace_back("LightBar", Piece("LightBar", [](Shapes& s) {
        s.Color(Hex(0xFFFFFF)).Box({0, 0, 0}, {0.08f, 0.08f, 4.0f});
        s.Color(Hex(0x9AA0B0)).Box({0, -0.1f, 0}, {0.12f, 0.03f, 4.05f});
    }));
    out.emplace_back("Pillar", Piece("Pillar", [](Shapes& s) {
        s.Color(Hex(0xD0D4E0)).Prism({0, 0, 0}, {0, 6, 0}, 0.45f, 0.35f, 6);
        s.Color(Hex(0x8088A0)).Box({0, 0.15f, 0}, {0.6f, 0.15f, 0.6f});
        s.Box({0, 6.1f, 0}, {0.55f, 0.12f, 0.55f});
    }));
    out.emplace_back("Arch", Piece("Arch", [](Shapes& s) {
        s.Color(Hex(0xC0C8D8));
        for (int i = 0; i < 9; ++i) {
            const float a0 = 3.14159265f * static_cast<float>(i) / 9.0f, a1 = 3.14159265f * static_cast<float>(i + 1) / 9.0f;
            s.Prism({7.0f * Cos(a0), 7.0f * Sin(a0), 0}, {7.0f * Cos(a1), 7.0f * Sin(a1), 0}, 0.4f, 0.4f, 5);
        }
    }));
    out.emplace_back("HalloweenBg", Piece("HalloweenBg", [](Shapes& s) {
        // A row of pumpkins and grave stones on a dark hill.
        s.Color(Hex(0x1A0E14)).Box({0, -0.5f, 0}, {14.0f, 0.5f, 1.0f});
        for (int i = 0; i < 7; ++i) {
            const float x = -12.0f + 4.0f * static_cast<float>(i);
            if (i % 2 == 0) {
                s.Color(Hex(0xF07A1A)).Lump({x, 0.55f, 0}, Vec3(0.8f, 0.55f, 0.7f), 8);
                s.Color(Hex(0x2F6A20)).Prism({x, 1.0f, 0}, {x + 0.1f, 1.4f, 0}, 0.1f, 0.06f, 5);
            } else {
                s.Color(Hex(0x55506A)).Box({x, 0.8f, 0}, {0.45f, 0.8f, 0.15f});
            }
        }
    }, true));
    out.emplace_back("Star", Piece("Star", [](Shapes& s) {
        s.Color(Hex(0xFFD84A));
        for (int i = 0; i < 5; ++i) {
            const float a = 1.5707963f + 6.2831853f * static_cast<float>(i) / 5.0f;
            s.Prism({0, 0, 0}, {0.3f * Cos(a), 0.3f * Sin(a), 0}, 0.09f, 0.0f, 4, 0.5f);
        }
    }));
    out.emplace_back("GuideArrow", Piece("GuideArrow", [](Shapes& s) {
        s.Color(Hex(0xFFFFFF)).Box({0, -0.15f, 0}, {0.07f, 0.2f, 0.02f});
        s.Prism({0, 0.05f, 0}, {0, 0.35f, 0}, 0.18f, 0.0f, 3, 0.15f);
    }));
    out.emplace_back("ColorSwitch", Piece("ColorSwitch", [](Shapes& s) {
        for (int k = 0; k < 4; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / 4.0f;
            s.Color(kPalette[k]).Lump({0.22f * Cos(a), 0.22f * Sin(a), 0}, Vec3(0.11f), 6);
        }
    }));
    return out;
}

// Colours are 0xRRGGBB. `line` is used twice, for the strip's lines and as the upper colour of the
// scenery, and `name` is part of the strip's and the folder's path.
struct Environment {
    const char* name;
    std::uint32_t bottom, top, line;
};
// Three regular looks, Halloween, the old Halloween and green.
const Environment kEnvironments[] = {
    {"Neon", 0x0B0F2A, 0x3A2A8A, 0x38D9F5},     {"Dusk", 0x1A0A20, 0x8A2A4A, 0xFFB040},
    {"Ice", 0x0A1A2A, 0x5AA0D0, 0xF0F8FF},      {"Halloween", 0x120808, 0x5A200A, 0xF07A1A},
    {"HalloweenOld", 0x100A18, 0x402060, 0x9AF040}, {"Green", 0x04140A, 0x1E6A3A, 0xB0F060},
};

}  // namespace

// Swords 4101..4135 carry the variants Sower0, Sword1..Sword34 in order.
bool SwordHasEffectTs(int k) { return k == 12 || k == 13 || k == 15 || k == 16 || k == 17 || k == 20 || k == 24; }

std::string SwordVariant(int id) {
    const int k = id - 4101;
    return k == 0 ? "Sower0" : "Sword" + std::to_string(k);
}

// On failure the list is empty and `error` says why. `error` has to be empty on entry, because the
// check after the tables tests only that; when several tables fail, the last message is the one
// kept.
std::vector<Output> MakeAll(const fs::path& source, std::string& error) {
    const fs::path tables = source / "resources" / "Tables";
    const auto actors = ReadTable(tables / "Actors.txt", error);
    const auto cloths = ReadTable(tables / "Cloths.txt", error);
    const auto skates = ReadTable(tables / "Skates.txt", error);
    const auto swords = ReadTable(tables / "Swords.txt", error);
    if (!error.empty()) return {};
    std::vector<Output> out;
    // Load mode 1 puts an item under the remote root, any other value under the shipped one; the
    // path passed in is relative to either.
    auto put = [&](int loadMode, const std::string& path, std::string bytes) {
        out.push_back({std::string(loadMode == 1 ? kRemoteRoot : kShippedRoot) + path, std::move(bytes)});
    };

    std::map<int, int> actorDefaultCloth;
    for (const Row& a : actors) actorDefaultCloth[Int(a, "Id")] = Int(a, "DefaultClothId");
    std::map<int, int> clothOwner;
    for (const Row& c : cloths) clothOwner[Int(c, "Id")] = Int(c, "PlayerId");
    for (const Row& a : actors) {
        const int id = Int(a, "Id");
        const int cloth = Int(a, "DefaultClothId");
        put(Int(a, "LoadMode"), kActorFolder + Text(a, "Model") + ".glb", ActorFile(id, ClothOutfit(cloth, ActorLook(id))));
    }
    for (const Row& c : cloths) {
        const int id = Int(c, "Id"), owner = Int(c, "PlayerId");
        // A cloth without an actor row ends the whole run, and the outputs collected so far are
        // dropped.
        if (!actorDefaultCloth.count(owner)) {
            error = "cloth " + std::to_string(id) + " belongs to no actor row";
            return {};
        }
        const std::string model = Text(c, "Model");
        put(Int(c, "LoadMode"), "Models/Cloths/Model/" + model + ".glb", ClothFile(id, owner));
        // The model-changing actor's cloths: a template per cloth (Templates.h) whose parts carry
        // these materials, one per part with the part's strip.
        if (owner == 3020) {
            const Outfit o = ClothOutfit(id, ActorLook(owner));
            // Same order as kClothParts, whose index picks the entry below; a part's name and its
            // colours would come apart if one order changed alone.
            const Vec4 (*cells[])[4] = {&o.top, &o.bottom, &o.shoes};
            for (std::size_t p = 0; p < std::size(kClothParts); ++p) {
                const std::string part = model + "_" + kClothParts[p];
                put(Int(c, "LoadMode"), "Textures/Cloths/" + part + ".png", PaletteStrip(*cells[p]));
                put(Int(c, "LoadMode"), "Materials/Cloths/Parts/" + part + ".mat.json",
                    MatJson({{"shader", "Game/Toon"},
                             {"colors", {{"_Color", Rgba(Vec4(1.0f))}, {"_ShadeColor", Rgba(Vec4(0.6f, 0.6f, 0.7f, 1.0f))}}},
                             {"textures", {{"_MainTex", "Textures/Cloths/" + part}}}}));
            }
        }
        // The material-changing actor wears a cloth as one material with the cloth's look.
        if (owner == 3001) {
            const Outfit o = ClothOutfit(id, ActorLook(owner));
            const std::string tex = "Textures/Cloths/" + model;
            // One material has one strip, so the whole cloth takes the colours of its top.
            put(Int(c, "LoadMode"), tex + ".png", PaletteStrip(o.top));
            put(Int(c, "LoadMode"), "Materials/Cloths/" + model + ".mat.json",
                MatJson({{"shader", "Game/Toon"},
                         {"colors", {{"_Color", Rgba(Vec4(1.0f))}, {"_ShadeColor", Rgba(Vec4(0.6f, 0.6f, 0.7f, 1.0f))}}},
                         {"textures", {{"_MainTex", tex}}}}));
        }
    }
    for (const Row& s : skates) {
        const int id = Int(s, "Id"), mode = Int(s, "LoadMode");
        const std::string model = Text(s, "Model");
        put(mode, "Models/Skates/" + model + ".glb", SkateFile(id, model));
        for (int i = 0; i < 4; ++i) put(mode, "Models/Skates/Colors/" + model + "_" + std::to_string(i) + ".mat.json", SkateColorMaterial(id, i));
    }
    for (const Row& s : swords) {
        const int id = Int(s, "Id"), mode = Int(s, "LoadMode"), color = Int(s, "Color");
        const std::string model = Text(s, "Model");
        put(mode, "Models/Swords/" + model + ".glb", SwordFile(id, model));
        // The Color column decides what follows: 1 writes no colour files, 3 writes tint materials
        // in a folder of the sword's own id, and other values write textures in a folder that some
        // swords share.
        if (color == 1) continue;
        // Where the sword changer looks: Textures/Swords/<texture id>/1..4 and /default.
        const std::string folder = "Textures/Swords/" + std::to_string(color == 3 ? id : SwordTextureId(id)) + "/";
        if (color == 3) {
            for (int i = 1; i <= 4; ++i) {
                put(mode, folder + std::to_string(i) + ".mat.json",
                    MatJson({{"shader", "Game/SwordTint"}, {"colors", {{"_Color", Rgba(kPalette[i - 1])}, {"_EmissionColor", Rgba(kPalette[i - 1] * 0.25f)}}}}));
            }
            put(mode, folder + "default.mat.json", MatJson({{"shader", "Game/SwordTint"}, {"colors", {{"_Color", Rgba(HashColor(id, 34, 0.25f, 0.9f))}}}}));
            continue;
        }
        // 4124 maps to 4123 and stops here, since the row of 4123 writes that folder; without this
        // the same paths would come out more than once. The shared textures thus follow the load
        // mode of 4123.
        if (SwordTextureId(id) != id) continue;  // shares another sword's textures
        for (int i = 1; i <= 4; ++i) put(mode, folder + std::to_string(i) + ".png", SwordColorTexture(id, i));
        put(mode, folder + "default.png", SwordColorTexture(id, 0));
    }
    put(0, "Models/Scenery/Tunnel.glb", TunnelFile());
    put(0, "Sprites/Rings/RingAtlas.png", RingAtlas());
    for (auto& [name, bytes] : SceneryPieces()) put(0, "Models/Scenery/" + name + ".glb", std::move(bytes));
    for (const Environment& env : kEnvironments) {
        // Named once, since the tunnel and the floor material both point at it. Materials refer to
        // textures without the file ending, which is added only for the file itself.
        const std::string strip = std::string("Models/Scenery/Textures/Strip") + env.name;
        // Sixteen columns with a line every 8 put two lines on each side of the tunnel, whose u
        // covers the strip once per side.
        put(0, strip + ".png", Gradient(16, 64, Hex(env.bottom), Hex(env.top), Hex(env.line), 8));
        const std::string folder = std::string("Materials/Environments/") + env.name + "/";
        put(0, folder + "Tunnel.mat.json",
            MatJson({{"shader", "Game/UvMover"}, {"renderQueue", kTunnelWallQueue}, {"colors", {{"_Color", Rgba(Vec4(1.0f))}}},
                     {"vectors", {{"_Speed", json::array({0, -0.25, 0, 0})}}}, {"textures", {{"_MainTex", strip}}}}));
        put(0, folder + "Scenery.mat.json",
            MatJson({{"shader", "Game/Scenery"}, {"colors", {{"_BottomColor", Rgba(Hex(env.bottom))}, {"_TopColor", Rgba(Hex(env.line))}}},
                     {"floats", {{"_Height", 1.5}}}}));
        put(0, folder + "Floor.mat.json",
            MatJson({{"shader", "Game/Reflection"}, {"colors", {{"_Color", Rgba(Hex(env.top))}}},
                     {"floats", {{"_Reflectivity", 0.35}}}, {"textures", {{"_ReflectionTex", strip}}}}));
    }
    // The looks shared by every environment and character.
    std::vector<std::uint8_t> palette;
    // One pixel per palette key, in key order, so a palette index picks a column.
    for (const Vec4& c : kPalette) palette.insert(palette.end(), {Byte(c.r), Byte(c.g), Byte(c.b), 255});
    put(0, "Models/Scenery/Textures/Palette.png", EncodePng(4, 1, palette));
    put(0, "Materials/ModifyColor.mat.json",
        MatJson({{"shader", "Game/ModifyColor"}, {"floats", {{"_PaletteIndex", 1}}},
                 {"textures", {{"_PaletteTex", "Models/Scenery/Textures/Palette"}}}}));
    put(0, "Materials/Characters/Head.mat.json",
        MatJson({{"shader", "Game/Head"},
                 {"colors", {{"_Color", Rgba(Vec4(1.0f))}, {"_RimColor", Rgba(Hex(0xFFE8D0))}}},
                 {"floats", {{"_RimPower", 3}, {"_RimStrength", 0.3}, {"_Brightness", 1.05}, {"_Saturation", 1.1},
                             {"_Blush", 0.4}, {"_ShadeStrength", 0.3}, {"_LightTilt", 0}}}}));
    put(0, "Materials/Characters/Toon.mat.json",
        MatJson({{"shader", "Game/Toon"}, {"colors", {{"_Color", Rgba(Vec4(1.0f))}, {"_ShadeColor", Rgba(Vec4(0.62f, 0.6f, 0.72f, 1.0f))}}}}));
    put(0, "Materials/Effects/SwordGlow.mat.json",
        MatJson({{"shader", "Game/SwordGlow"}, {"colors", {{"_TintColor", Rgba(kPalette[3])}}}}));
    put(0, "Materials/Effects/Fader.mat.json",
        MatJson({{"shader", "Game/PaletteTint"}, {"colors", {{"_FromColor", Rgba(kPalette[1])}, {"_ToColor", Rgba(kPalette[2])}}},
                 {"floats", {{"_Blend", 0}}}}));
    put(0, "Materials/Effects/Bloom.mat.json",
        MatJson({{"shader", "Hidden/Bloom"}, {"colors", {{"_BloomColor", Rgba(Vec4(1.0f))}}},
                 {"floats", {{"_BlurAmount", 2}, {"_BloomAmount", 0.8}, {"_BloomThreshold", 0.35}}}}));
    // The clips come with bare names and get their folder here, whereas the templates and level
    // outputs below are taken as they are and must already carry the full path, root included.
    for (Output& clip : PlayerClips()) put(0, kClipFolder + clip.path, std::move(clip.bytes));
    // The templates wrapping the shipped items' models, and the level's effects.
    auto refs = [](const std::vector<Row>& rows) {
        std::vector<ItemRef> list;
        for (const Row& r : rows) list.push_back({Int(r, "Id"), Text(r, "Model"), Int(r, "LoadMode")});
        return list;
    };
    for (Output& t : ItemTemplates(refs(actors), refs(skates), refs(swords))) out.push_back(std::move(t));
    std::vector<ItemRef> modelCloths;
    // The same owner as the one whose cloth parts got materials above; the two conditions have to
    // change together.
    for (const Row& c : cloths)
        if (Int(c, "PlayerId") == 3020) modelCloths.push_back({Int(c, "Id"), Text(c, "Model"), Int(c, "LoadMode")});
    for (Output& t : ClothTemplates(modelCloths)) out.push_back(std::move(t));
    for (Output& t : EffectTemplates()) out.push_back(std::move(t));
    for (Output& t : LevelContent()) out.push_back(std::move(t));
    return out;
}

}  // namespace models
