/*
 * Builds meshes from code and from JSON text, and tells the resource system how to load meshes,
 * materials and models. Basic shapes go through a builder that collects vertices and indices,
 * turns each triangle to match its normals and hands the lists to a new mesh. JSON goes through
 * readers that check lengths and index ranges first and pass a reason back as text, which is
 * logged once at the end. Registration ties both routes to file endings and built-in paths, and
 * runs one time per process.
 */
#include "engine/scene3d/MeshResources.h"

#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Model.h"

namespace engine {
namespace {

// ---- Primitives ----------------------------------------------------------------------------

struct PrimitiveBuilder {
    // Vertex() is the one place that grows these three lists, so they stay equally long and one
    // index fits all of them. Build() relies on that, because the mesh refuses a channel whose
    // length differs from its vertex count.
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<std::uint32_t> indices;

    std::uint32_t Vertex(const Vector3& p, const Vector3& n, const Vector2& uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }
    // Front faces wind clockwise seen from outside: cross(b - a, c - a) points along the normal,
    // so each triangle is turned to agree with its corners' normals.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // The corners must already be added with their normals. Summing all three normals gives a
        // usable direction on curved surfaces too. A triangle without area, as at a sphere's pole,
        // gives a dot product of about 0 and does no harm in either order.
        const Vector3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        if (glm::dot(face, normals[a] + normals[b] + normals[c]) < 0.0f) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    // The corners must go around the edge, in either direction, because the split runs along the
    // diagonal from a to c.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // A (columns + 1) x (rows + 1) grid of vertices from `at(u, v)` with u, v in 0..1.
    template <typename At>
    void Grid(int columns, int rows, At at) {
        // Grids are appended to whatever the builder already holds, so indices start from here and
        // not from 0. Both counts must be at least 1, since the coordinates divide by them.
        const auto first = static_cast<std::uint32_t>(positions.size());
        for (int r = 0; r <= rows; ++r) {
            // Running up to and including `columns` gives a round shape a second set of vertices
            // where it closes: same place, but u is 1 instead of 0, so the texture does not run
            // backwards across the last strip.
            for (int c = 0; c <= columns; ++c) {
                const Vector2 uv(static_cast<float>(c) / static_cast<float>(columns),
                                 static_cast<float>(r) / static_cast<float>(rows));
                const auto [p, n] = at(uv.x, uv.y);
                Vertex(p, n, uv);
            }
        }
        const auto stride = static_cast<std::uint32_t>(columns + 1);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                // With 10 columns the stride is 11, so the cell at row 1, column 2 starts at first
                // + 13 and uses 13, 24, 25 and 14, counted from first.
                const std::uint32_t i = first + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
                Quad(i, i + stride, i + stride + 1, i + 1);
            }
        }
    }
    // A flat disc of `segments` at height y facing `up` (+1 or -1).
    void Cap(int segments, float y, float radius, float up) {
        const Vector3 n(0.0f, up, 0.0f);
        // The disc gets its own centre and rim vertices even where a side wall already has some at
        // the same place: the normals differ there, and sharing them would shade the edge as if it
        // were rounded.
        const std::uint32_t centre = Vertex({0.0f, y, 0.0f}, n, {0.5f, 0.5f});
        const auto first = static_cast<std::uint32_t>(positions.size());
        for (int s = 0; s <= segments; ++s) {
            const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(segments);
            Vertex({radius * std::cos(a), y, radius * std::sin(a)}, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        for (int s = 0; s < segments; ++s) {
            Triangle(centre, first + static_cast<std::uint32_t>(s), first + static_cast<std::uint32_t>(s) + 1);
        }
    }
    // Moves the lists out, so the builder is empty afterwards and serves for one mesh. Vertices go
    // first because the other setters check their lengths or indices against them.
    std::shared_ptr<Mesh> Build(const std::string& name) {
        auto mesh = Mesh::Create(name);
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUv(std::move(uvs));
        mesh->SetTriangles(std::move(indices));
        return mesh;
    }
};

using PointNormal = std::pair<Vector3, Vector3>;
// A full turn in 24 steps is 15 degrees per side; 16 rings from pole to pole are 11.25 degrees
// each.
constexpr int kRoundSegments = 24;
constexpr int kSphereRings = 16;

struct PrimitiveName {
    PrimitiveType type;
    const char* name;
};
// Gives each shape its mesh name and path, and is also the list that registration walks: a type
// without an entry here gets no built-in path.
constexpr PrimitiveName kPrimitives[] = {{PrimitiveType::Quad, "Quad"},
                                         {PrimitiveType::Plane, "Plane"},
                                         {PrimitiveType::Cube, "Cube"},
                                         {PrimitiveType::Sphere, "Sphere"},
                                         {PrimitiveType::Cylinder, "Cylinder"}};

const char* NameOf(PrimitiveType type) {
    for (const auto& p : kPrimitives) {
        if (p.type == type) return p.name;
    }
    return "Mesh";
}

// ---- JSON form -----------------------------------------------------------------------------

// Vectors and colours read as template fields read them; nothing here refers to other assets.
class PlainValues final : public FieldReader {
public:
    // Both overrides refuse with a message, so mesh data stays plain numbers.
    Object* ResolveReference(const nlohmann::json&, std::string& error) override {
        error = "references are not allowed here";
        return nullptr;
    }
    std::shared_ptr<Asset> LoadAsset(const std::string&, const std::string&, std::string& error) override {
        error = "assets are not allowed here";
        return nullptr;
    }
};

// A missing key counts as success and leaves `out` as it was, which makes every list optional
// here. After a failure `out` may be partly filled, so the caller should drop it. Errors name the
// entry, as in "uv[3]: ...".
template <typename T>
bool ReadList(const nlohmann::json& doc, const char* key, std::vector<T>& out, std::string& error) {
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_array()) {
        error = std::string(key) + " is not a list";
        return false;
    }
    PlainValues plain;
    out.resize(it->size());
    for (std::size_t i = 0; i < it->size(); ++i) {
        std::string why;
        if (!FieldTraits<T>::Read(out[i], (*it)[i], plain, why)) {
            error = std::string(key) + "[" + std::to_string(i) + "]: " + why;
            return false;
        }
    }
    return true;
}

// Appends to `out` without clearing it, so callers pass a fresh list. An empty list is accepted.
// With 4 vertices, index 3 passes and 4 is refused.
bool ReadIndices(const nlohmann::json& list, const std::string& what, std::size_t vertices,
                 std::vector<std::uint32_t>& out, std::string& error) {
    // The array test has to come first: a JSON null has size 0 and would pass the division test.
    if (!list.is_array() || list.size() % 3 != 0) {
        error = what + " needs a list of whole numbers, three per triangle";
        return false;
    }
    for (const auto& i : list) {
        const auto index = JsonInteger<std::uint32_t>(i);
        if (!index || *index >= vertices) {
            error = what + " holds " + JsonExcerpt(i) + ", not a vertex index below " + std::to_string(vertices);
            return false;
        }
        out.push_back(*index);
    }
    return true;
}

std::shared_ptr<Mesh> ReadMesh(const nlohmann::json& doc, const std::string& name, std::string& error) {
    if (!doc.is_object() || !doc.contains("vertices")) {
        error = "expected {\"vertices\": [...], ...}";
        return nullptr;
    }
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv, uv2;
    std::vector<Color> colors;
    if (!ReadList(doc, "vertices", vertices, error) || !ReadList(doc, "normals", normals, error) ||
        !ReadList(doc, "uv", uv, error) || !ReadList(doc, "uv2", uv2, error) || !ReadList(doc, "colors", colors, error)) {
        return nullptr;
    }
    const std::size_t n = vertices.size();
    for (const auto& [key, size] : {std::pair<const char*, std::size_t>{"normals", normals.size()},
                                    {"uv", uv.size()}, {"uv2", uv2.size()}, {"colors", colors.size()}}) {
        // Size 0 means the channel was left out. The mesh itself would only log a wrong length and
        // carry on without the channel; here the whole load fails, with the counts in the message.
        if (size != 0 && size != n) {
            error = std::string(key) + " has " + std::to_string(size) + " entries for " + std::to_string(n) + " vertices";
            return nullptr;
        }
    }
    std::vector<std::vector<std::uint32_t>> submeshes;
    // When "submeshes" is present, "triangles" is not looked at, even if the sub-mesh list is
    // empty.
    if (auto it = doc.find("submeshes"); it != doc.end()) {
        if (!it->is_array()) {
            error = "submeshes is not a list of index lists";
            return nullptr;
        }
        for (std::size_t s = 0; s < it->size(); ++s) {
            if (!ReadIndices((*it)[s], "submeshes[" + std::to_string(s) + "]", n, submeshes.emplace_back(), error)) {
                return nullptr;
            }
        }
    } else if (auto tri = doc.find("triangles"); tri != doc.end()) {
        if (!ReadIndices(*tri, "triangles", n, submeshes.emplace_back(), error)) return nullptr;
    }
    auto mesh = Mesh::Create(name);
    // Positions come first, as the later setters compare against the vertex count.
    mesh->SetVertices(std::move(vertices));
    if (!uv.empty()) mesh->SetUv(std::move(uv));
    if (!uv2.empty()) mesh->SetUv2(std::move(uv2));
    if (!colors.empty()) mesh->SetColors(std::move(colors));
    if (submeshes.size() == 1) {
        mesh->SetTriangles(std::move(submeshes.front()));
    } else if (submeshes.size() > 1) {
        // The sub-meshes must exist before they are filled, because setting one that is out of
        // range is refused.
        mesh->SetSubMeshCount(static_cast<int>(submeshes.size()));
        for (std::size_t s = 0; s < submeshes.size(); ++s) mesh->SetTriangles(submeshes[s], static_cast<int>(s));
    }
    // Comes after the indices on purpose: computed normals are derived from the triangles and
    // would all be zero without them.
    if (!normals.empty()) {
        mesh->SetNormals(std::move(normals));
    } else {
        mesh->RecalculateNormals();
    }
    return mesh;
}

// A view, not a copy: it is valid only as long as the bytes are.
std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Returns the ending without its dot, "glb" for "ship.glb", or nothing when there is no dot.
std::string Extension(const std::string& file) {
    const auto dot = file.rfind('.');
    return dot == std::string::npos ? std::string() : file.substr(dot + 1);
}

}  // namespace

std::shared_ptr<Mesh> MeshResources::CreatePrimitive(PrimitiveType type) {
    PrimitiveBuilder b;
    const float pi = std::numbers::pi_v<float>;
    switch (type) {
        case PrimitiveType::Quad: {
            const Vector3 n(0.0f, 0.0f, -1.0f);
            // The order in which these four calls run is not fixed by the language. Each returns
            // its own index, so the corners still join correctly, whatever their numbering.
            b.Quad(b.Vertex({-0.5f, -0.5f, 0.0f}, n, {0, 0}), b.Vertex({-0.5f, 0.5f, 0.0f}, n, {0, 1}),
                   b.Vertex({0.5f, 0.5f, 0.0f}, n, {1, 1}), b.Vertex({0.5f, -0.5f, 0.0f}, n, {1, 0}));
            break;
        }
        case PrimitiveType::Plane:
            b.Grid(10, 10, [](float u, float v) {
                // Maps 0..1 to -5..5, a 10 by 10 floor with cells one unit wide.
                return PointNormal{{u * 10.0f - 5.0f, 0.0f, v * 10.0f - 5.0f}, {0.0f, 1.0f, 0.0f}};
            });
            break;
        case PrimitiveType::Cube:
            // Every face is its own grid of four vertices, 24 in all, because corners shared
            // between faces could not hold three different normals. For axis 0 and side 1, u = 1
            // and v = 0 give (0.5, 0.5, -0.5).
            for (int axis = 0; axis < 3; ++axis) {
                for (float side : {-1.0f, 1.0f}) {
                    Vector3 n(0.0f), t(0.0f), s(0.0f);
                    n[axis] = side;
                    t[(axis + 1) % 3] = 1.0f;
                    s[(axis + 2) % 3] = 1.0f;
                    b.Grid(1, 1, [&](float u, float v) {
                        return PointNormal{n * 0.5f + t * (u - 0.5f) + s * (v - 0.5f), n};
                    });
                }
            }
            break;
        case PrimitiveType::Sphere:
            b.Grid(kRoundSegments, kSphereRings, [pi](float u, float v) {
                // v = 0 is the bottom pole and v = 1 the top, so v rises with height. The normal
                // has length 1, and half of it is the position on a sphere of radius 0.5.
                const float polar = pi * (1.0f - v);
                const float around = 2.0f * pi * u;
                const Vector3 n(std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around));
                return PointNormal{n * 0.5f, n};
            });
            break;
        case PrimitiveType::Cylinder:
            // Wall of radius 0.5 from y = -1 to y = 1; the caps below must use the same radius and
            // heights to close it.
            b.Grid(kRoundSegments, 1, [pi](float u, float v) {
                const float around = 2.0f * pi * u;
                const Vector3 n(std::cos(around), 0.0f, std::sin(around));
                return PointNormal{Vector3(n.x * 0.5f, v * 2.0f - 1.0f, n.z * 0.5f), n};
            });
            b.Cap(kRoundSegments, 1.0f, 0.5f, 1.0f);
            b.Cap(kRoundSegments, -1.0f, 0.5f, -1.0f);
            break;
    }
    return b.Build(NameOf(type));
}

std::string MeshResources::PrimitivePath(PrimitiveType type) { return std::string("Primitives/") + NameOf(type); }

std::shared_ptr<Mesh> MeshResources::FromJson(std::string_view json, const std::string& where) {
    std::string error;
    std::shared_ptr<Mesh> mesh;
    // Without a slash rfind returns npos, and adding 1 wraps to 0, so the whole string is kept.
    // "props/rock.mesh.json" becomes "rock"; the ending is 10 characters long.
    std::string name = where.substr(where.rfind('/') + 1);
    if (name.ends_with(".mesh.json")) name.resize(name.size() - 10);
    if (const std::optional<nlohmann::json> doc = ParseJson(json, &error)) {
        // JSON library exceptions raised while reading become an ordinary error text, so a
        // malformed file ends in a log line and a null result.
        try {
            mesh = ReadMesh(*doc, name, error);
        } catch (const nlohmann::json::exception& e) {
            error = e.what();
        }
    }
    if (!mesh) Log::Error("[scene3d] cannot load mesh: " + where + " (" + error + ")");
    return mesh;
}

void MeshResources::RegisterLoaders() {
    static bool done = false;
    if (done) return;
    // Set before registering, so later calls return at once and nothing is registered twice.
    done = true;
    Resources::RegisterLoader(Mesh::StaticKind(), {".mesh.json"},
                              [](const std::string& file, std::span<const std::uint8_t> bytes) {
                                  return std::shared_ptr<Asset>(FromJson(AsText(bytes), file));
                              });
    Resources::RegisterLoader(Material::StaticKind(), {".mat.json"},
                              [](const std::string& file, std::span<const std::uint8_t> bytes) {
                                  return std::shared_ptr<Asset>(Material::FromJson(AsText(bytes), file));
                              });
    Resources::RegisterLoader(Model::StaticKind(), {".glb", ".gltf"},
                              [](const std::string& file, std::span<const std::uint8_t> bytes) {
                                  // The bytes carry no file name, so the ending is passed along
                                  // with them, beside the full path.
                                  return std::shared_ptr<Asset>(
                                      Model::LoadFromMemory(bytes.data(), bytes.size(), Extension(file), file));
                              });
    // Lets a single mesh be asked for by name out of a loaded model.
    Resources::RegisterPartLoader(Mesh::StaticKind(), Model::StaticKind(),
                                  [](const Asset& container, const std::string& name, std::string& error) {
                                      const auto* model = dynamic_cast<const Model*>(&container);
                                      std::shared_ptr<Mesh> mesh = model ? model->FindMesh(name) : nullptr;
                                      if (!mesh && model) {
                                          error = "no mesh named '" + name + "' in " + container.Path();
                                      }
                                      return std::shared_ptr<Asset>(mesh);
                                  });
    for (const auto& p : kPrimitives) {
        // Copied so that the lambda holds its own value; the shape is built when the lambda is
        // called, not here.
        const PrimitiveType type = p.type;
        Resources::RegisterBuiltin(Mesh::StaticKind(), PrimitivePath(type),
                                   [type] { return std::shared_ptr<Asset>(CreatePrimitive(type)); });
    }
}

}  // namespace engine
