#pragma once
// tools/models/Glb.h — a small glTF 2.0 binary writer: nodes, meshes with flat-shaded triangles,
// vertex colours, skins, materials with base colours and embedded PNG textures.
//
// Everything written is quantised (positions and matrices to 1/65536, colours and weights to
// 1/4096) so that the same inputs give the same bytes on every compiler and build type.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace models {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Rounds to the grid the files are written on.
float Quantise(float v, float steps = 65536.0f);

// Sine and cosine through the double functions, which round the same in every build (the float
// ones may differ by a unit in the last place between a folded constant and a library call).
float Sin(float radians);
float Cos(float radians);
// The rotation of Euler angles in radians (glm's order: about X, then Y, then Z), with Sin/Cos.
Quat EulerQuat(Vec3 radians);
Quat AxisAngle(float radians, Vec3 axis);

struct MeshData {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Vec4> colors;
    // Skinned meshes: one joint (an index into the skin's joints) and weight per vertex slot.
    std::vector<std::array<std::uint16_t, 4>> joints;
    std::vector<Vec4> weights;
    std::vector<std::uint32_t> indices;
    int material = -1;

    bool Skinned() const { return !joints.empty(); }
};

struct MaterialData {
    std::string name;
    Vec4 color{1.0f};
    int texture = -1;  // index into Document::images
    bool doubleSided = false;
    bool blend = false;
};

struct ImageData {
    std::string name;
    std::string png;  // the encoded file
    bool nearest = true;
};

struct NodeData {
    std::string name;
    Vec3 translation{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};
    std::vector<int> children;
    int mesh = -1;
    int skin = -1;
};

struct SkinData {
    std::vector<int> joints;  // node indices
    std::vector<Mat4> inverseBind;
};

class Document {
public:
    int AddNode(NodeData node, int parent = -1);
    int AddMesh(MeshData mesh);
    int AddMaterial(MaterialData material);
    int AddImage(ImageData image);
    int AddSkin(SkinData skin);

    NodeData& Node(int i) { return nodes_[static_cast<std::size_t>(i)]; }
    const std::vector<NodeData>& Nodes() const { return nodes_; }
    // The node's transform from the scene root.
    Mat4 GlobalMatrix(int node) const;

    // The .glb bytes; the scene holds the parentless nodes in the order they were added.
    std::string Write(const std::string& generator) const;

private:
    std::vector<NodeData> nodes_;
    std::vector<int> parents_;
    std::vector<MeshData> meshes_;
    std::vector<MaterialData> materials_;
    std::vector<ImageData> images_;
    std::vector<SkinData> skins_;
};

// RGBA pixels, row 0 at the top, as a PNG file.
std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace models
