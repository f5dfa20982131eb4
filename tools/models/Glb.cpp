/*
 * Collects nodes, meshes, materials, images and skins in a Document and turns them into the bytes
 * of one .glb file. The Add methods store an item and return its index, which the caller puts into
 * later items: an image's into a material, a material's into a mesh, a mesh's and a skin's into a
 * node. Write then goes through the stored lists with a fresh Writer, which appends raw data to
 * one binary block while the JSON describing it grows alongside. Float data passes through
 * Quantise on the way. The free helpers give callers rotations and PNG bytes for the same output.
 */
#include "tools/models/Glb.h"

#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>
#include <stb/stb_image_write.h>

namespace models {
namespace {

using nlohmann::json;

// Codes that glTF shares with OpenGL: the first three are accessor component types, the last two
// buffer view targets.
constexpr int kFloat = 5126;
constexpr int kUnsignedShort = 5123;
constexpr int kUnsignedInt = 5125;
constexpr int kArrayBuffer = 34962;
constexpr int kElementArrayBuffer = 34963;

// Gathers the binary block and the two JSON lists that index it. Each accessor gets a view of its
// own, so no accessor needs a byte offset, and the returned indices are what the document's JSON
// refers to.
struct Writer {
    std::string bin;
    json bufferViews = json::array();
    json accessors = json::array();

    // Starts the view on a multiple of 4, so that floats and 32-bit indices are aligned: with 10
    // bytes in bin, two zeros go in and the view begins at 12. byteLength leaves the padding out.
    // A target of 0 is for data that is neither vertices nor indices, and the field is omitted.
    int View(const void* data, std::size_t size, int target) {
        while (bin.size() % 4 != 0) bin.push_back('\0');
        json view = {{"buffer", 0}, {"byteOffset", bin.size()}, {"byteLength", size}};
        if (target != 0) view["target"] = target;
        bin.append(static_cast<const char*>(data), size);
        bufferViews.push_back(view);
        return static_cast<int>(bufferViews.size()) - 1;
    }

    template <int N>
    int Floats(const std::vector<glm::vec<N, float>>& values, const char* type, bool bounds, float steps, int target) {
        std::vector<float> flat;
        flat.reserve(values.size() * N);
        for (const auto& v : values)
            for (int k = 0; k < N; ++k) flat.push_back(Quantise(v[k], steps));
        json a = {{"bufferView", View(flat.data(), flat.size() * sizeof(float), target)},
                  {"componentType", kFloat},
                  {"count", values.size()},
                  {"type", type}};
        // The bounds come from the quantised values, so they match the stored floats exactly; glTF
        // requires them on POSITION. An empty list has no first element to start from and gets
        // none.
        if (bounds && !values.empty()) {
            json lo = json::array(), hi = json::array();
            for (int k = 0; k < N; ++k) {
                float mn = flat[static_cast<std::size_t>(k)], mx = mn;
                for (std::size_t i = static_cast<std::size_t>(k); i < flat.size(); i += N) {
                    mn = std::min(mn, flat[i]);
                    mx = std::max(mx, flat[i]);
                }
                lo.push_back(mn);
                hi.push_back(mx);
            }
            a["min"] = lo;
            a["max"] = hi;
        }
        accessors.push_back(a);
        return static_cast<int>(accessors.size()) - 1;
    }

    // glTF stores matrices column by column and glm indexes the column first, so the outer loop
    // runs over columns.
    int Matrices(const std::vector<Mat4>& values) {
        std::vector<float> flat;
        for (const Mat4& m : values)
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 4; ++r) flat.push_back(Quantise(m[c][r]));
        accessors.push_back({{"bufferView", View(flat.data(), flat.size() * sizeof(float), 0)},
                             {"componentType", kFloat},
                             {"count", values.size()},
                             {"type", "MAT4"}});
        return static_cast<int>(accessors.size()) - 1;
    }

    int Joints(const std::vector<std::array<std::uint16_t, 4>>& values) {
        accessors.push_back({{"bufferView", View(values.data(), values.size() * 8, kArrayBuffer)},
                             {"componentType", kUnsignedShort},
                             {"count", values.size()},
                             {"type", "VEC4"}});
        return static_cast<int>(accessors.size()) - 1;
    }

    int Indices(const std::vector<std::uint32_t>& values) {
        accessors.push_back({{"bufferView", View(values.data(), values.size() * 4, kElementArrayBuffer)},
                             {"componentType", kUnsignedInt},
                             {"count", values.size()},
                             {"type", "SCALAR"}});
        return static_cast<int>(accessors.size()) - 1;
    }
};

json Numbers(const float* v, int n, float steps = 65536.0f) {
    json a = json::array();
    for (int i = 0; i < n; ++i) a.push_back(Quantise(v[i], steps));
    return a;
}

// Writes the low byte first whatever the host's order, as the .glb format requires: 12 becomes 0C
// 00 00 00.
void PushU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// The callback stb hands its encoded bytes to; context is the string whose address EncodePng
// passed in.
void AppendPng(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

float Sin(float radians) { return static_cast<float>(std::sin(static_cast<double>(radians))); }
float Cos(float radians) { return static_cast<float>(std::cos(static_cast<double>(radians))); }

// Works on half angles and gives the product Z * Y * X, so the X turn applies first. The Quat
// constructor takes w first: a quarter turn about X gives w = x = 0.7071 and y = z = 0.
Quat EulerQuat(Vec3 e) {
    const Vec3 c(Cos(e.x * 0.5f), Cos(e.y * 0.5f), Cos(e.z * 0.5f));
    const Vec3 s(Sin(e.x * 0.5f), Sin(e.y * 0.5f), Sin(e.z * 0.5f));
    return Quat(c.x * c.y * c.z + s.x * s.y * s.z, s.x * c.y * c.z - c.x * s.y * s.z, c.x * s.y * c.z + s.x * c.y * s.z,
                c.x * c.y * s.z - s.x * s.y * c.z);
}

// The axis may have any length except zero, which cannot be normalised.
Quat AxisAngle(float radians, Vec3 axis) {
    const Vec3 a = glm::normalize(axis) * Sin(radians * 0.5f);
    return Quat(Cos(radians * 0.5f), a.x, a.y, a.z);
}

// With steps = 4096, 0.1 scales to 409.6, rounds to 410 and comes back as 0.10009765625. The step
// counts used are powers of two, which keeps the division exact.
float Quantise(float v, float steps) {
    const float q = std::round(v * steps) / steps;
    return q == 0.0f ? 0.0f : q;  // no negative zero
}

// The parent must already be in the document, because its child list is updated here. nodes_ and
// parents_ grow together and share indices. A reference obtained from Node() may dangle after this
// call, since the vector can move its elements.
int Document::AddNode(NodeData node, int parent) {
    nodes_.push_back(std::move(node));
    parents_.push_back(parent);
    const int index = static_cast<int>(nodes_.size()) - 1;
    if (parent >= 0) nodes_[static_cast<std::size_t>(parent)].children.push_back(index);
    return index;
}
int Document::AddMesh(MeshData mesh) {
    meshes_.push_back(std::move(mesh));
    return static_cast<int>(meshes_.size()) - 1;
}
int Document::AddMaterial(MaterialData material) {
    materials_.push_back(std::move(material));
    return static_cast<int>(materials_.size()) - 1;
}
int Document::AddImage(ImageData image) {
    images_.push_back(std::move(image));
    return static_cast<int>(images_.size()) - 1;
}
int Document::AddSkin(SkinData skin) {
    skins_.push_back(std::move(skin));
    return static_cast<int>(skins_.size()) - 1;
}

Mat4 Document::GlobalMatrix(int node) const {
    Mat4 m(1.0f);
    // Climbs from the node to its root and puts each parent's matrix on the left, so the root's
    // transform applies last. A node of -1 gives the identity.
    for (int i = node; i >= 0; i = parents_[static_cast<std::size_t>(i)]) {
        const NodeData& n = nodes_[static_cast<std::size_t>(i)];
        const Mat4 local = glm::translate(Mat4(1.0f), n.translation) * glm::mat4_cast(n.rotation) *
                           glm::scale(Mat4(1.0f), n.scale);
        m = local * m;
    }
    return m;
}

std::string Document::Write(const std::string& generator) const {
    Writer w;
    json doc;
    doc["asset"] = {{"version", "2.0"}, {"generator", generator}};
    json roots = json::array();
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (parents_[i] < 0) roots.push_back(i);
    doc["scene"] = 0;
    doc["scenes"] = json::array({{{"nodes", roots}}});

    json nodes = json::array();
    for (const NodeData& n : nodes_) {
        json j = {{"name", n.name}};
        if (n.translation != Vec3(0.0f)) j["translation"] = Numbers(&n.translation.x, 3);
        if (n.rotation != Quat(1.0f, 0.0f, 0.0f, 0.0f)) {
            // glTF orders a quaternion x, y, z, w, while the Quat constructor starts with w.
            const float q[4] = {n.rotation.x, n.rotation.y, n.rotation.z, n.rotation.w};
            j["rotation"] = Numbers(q, 4);
        }
        if (n.scale != Vec3(1.0f)) j["scale"] = Numbers(&n.scale.x, 3);
        if (!n.children.empty()) j["children"] = n.children;
        if (n.mesh >= 0) j["mesh"] = n.mesh;
        if (n.skin >= 0) j["skin"] = n.skin;
        nodes.push_back(j);
    }
    doc["nodes"] = nodes;

    if (!meshes_.empty()) {
        json meshes = json::array();
        for (const MeshData& m : meshes_) {
            json attributes = {{"POSITION", w.Floats<3>(m.positions, "VEC3", true, 65536.0f, kArrayBuffer)}};
            if (!m.normals.empty()) attributes["NORMAL"] = w.Floats<3>(m.normals, "VEC3", false, 4096.0f, kArrayBuffer);
            if (!m.uvs.empty()) attributes["TEXCOORD_0"] = w.Floats<2>(m.uvs, "VEC2", false, 65536.0f, kArrayBuffer);
            if (!m.colors.empty()) attributes["COLOR_0"] = w.Floats<4>(m.colors, "VEC4", false, 4096.0f, kArrayBuffer);
            if (m.Skinned()) {
                attributes["JOINTS_0"] = w.Joints(m.joints);
                attributes["WEIGHTS_0"] = w.Floats<4>(m.weights, "VEC4", false, 4096.0f, kArrayBuffer);
            }
            json primitive = {{"attributes", attributes}, {"indices", w.Indices(m.indices)}};
            if (m.material >= 0) primitive["material"] = m.material;
            meshes.push_back({{"name", m.name}, {"primitives", json::array({primitive})}});
        }
        doc["meshes"] = meshes;
    }
    if (!skins_.empty()) {
        json skins = json::array();
        for (const SkinData& s : skins_) skins.push_back({{"joints", s.joints}, {"inverseBindMatrices", w.Matrices(s.inverseBind)}});
        doc["skins"] = skins;
    }
    if (!materials_.empty()) {
        json materials = json::array();
        for (const MaterialData& m : materials_) {
            // glTF's default metallicFactor is 1, so the 0 has to be written out.
            json pbr = {{"baseColorFactor", Numbers(&m.color.x, 4, 4096.0f)}, {"metallicFactor", 0}, {"roughnessFactor", 1}};
            if (m.texture >= 0) pbr["baseColorTexture"] = {{"index", m.texture}};
            json j = {{"name", m.name}, {"pbrMetallicRoughness", pbr}};
            if (m.doubleSided) j["doubleSided"] = true;
            if (m.blend) j["alphaMode"] = "BLEND";
            materials.push_back(j);
        }
        doc["materials"] = materials;
    }
    if (!images_.empty()) {
        json images = json::array(), textures = json::array(), samplers = json::array();
        // Image i gets sampler i and texture i, which is why a material's image index can be
        // written as its texture index.
        for (std::size_t i = 0; i < images_.size(); ++i) {
            const ImageData& im = images_[i];
            images.push_back({{"name", im.name},
                              {"mimeType", "image/png"},
                              {"bufferView", w.View(im.png.data(), im.png.size(), 0)}});
            const int filter = im.nearest ? 9728 : 9729;
            samplers.push_back({{"magFilter", filter}, {"minFilter", filter}});
            textures.push_back({{"source", i}, {"sampler", i}});
        }
        doc["images"] = images;
        doc["samplers"] = samplers;
        doc["textures"] = textures;
    }
    while (w.bin.size() % 4 != 0) w.bin.push_back('\0');
    // Has to follow the last View call, when bin has its final size. A buffer without a uri means
    // the binary chunk of the same file.
    doc["buffers"] = json::array({{{"byteLength", w.bin.size()}}});
    doc["bufferViews"] = w.bufferViews;
    doc["accessors"] = w.accessors;

    // This json type sorts its keys, so the text does not depend on insertion order. Chunks must
    // end on a multiple of 4, and the JSON one is padded with spaces because they stay valid JSON.
    std::string text = doc.dump();
    while (text.size() % 4 != 0) text.push_back(' ');
    std::string out = "glTF";
    PushU32(out, 2);
    // The whole file's length: a 12-byte header, then each chunk with 8 bytes of length and type.
    // Text of 1004 and a bin of 200 give 1232.
    PushU32(out, static_cast<std::uint32_t>(12 + 8 + text.size() + 8 + w.bin.size()));
    PushU32(out, static_cast<std::uint32_t>(text.size()));
    PushU32(out, 0x4E4F534A);  // JSON
    out += text;
    PushU32(out, static_cast<std::uint32_t>(w.bin.size()));
    PushU32(out, 0x004E4942);  // BIN
    out += w.bin;
    return out;
}

// rgba must hold width * height * 4 bytes, with rows packed at width * 4.
std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::string out;
    stbi_write_png_to_func(AppendPng, &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

}  // namespace models
