/*
 * Turns boxes, prisms and lumps into separate flat triangles. Each shape works out its corner
 * points and hands them to Quad or Tri; Tri alone writes to the mesh, applying the current colour,
 * UV mode and joint. Those settings stay in force until changed, so they are set before the piece
 * they are meant for. Corners run counter-clockwise seen from outside, because Tri takes the
 * normal from their order.
 */
#include "tools/models/Shapes.h"

#include <cmath>

namespace models {
namespace {

constexpr float kPi = 3.14159265358979f;

// Two unit vectors perpendicular to `axis` and to each other.
void Basis(Vec3 axis, Vec3& u, Vec3& v) {
    // A reference nearly parallel to the axis would make the cross product vanish, so a
    // near-vertical axis is crossed with X instead. The axis must have unit length, or v would
    // not.
    const Vec3 ref = std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    u = glm::normalize(glm::cross(ref, axis));
    v = glm::cross(axis, u);
}

}  // namespace

void Shapes::Tri(Vec3 a, Vec3 b, Vec3 c, Vec2 ua, Vec2 ub, Vec2 uc) {
    const Vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    // The cross product's length is twice the area. A collapsed triangle is dropped before
    // anything is appended, which also keeps the division by len away from zero.
    if (len < 1e-9f) return;
    const auto base = static_cast<std::uint32_t>(m_.positions.size());
    const Vec3 p[3] = {a, b, c};
    const Vec2 uv[3] = {ua, ub, uc};
    for (int i = 0; i < 3; ++i) {
        m_.positions.push_back(p[i]);
        m_.normals.push_back(n / len);
        m_.uvs.push_back(spread_ ? uv[i] : uv_);
        m_.colors.push_back(color_);
        // Rigid pieces write no joints or weights, so a mesh should be all rigid or all skinned;
        // otherwise these arrays fall out of step with the positions.
        if (joint_ >= 0) {
            m_.joints.push_back({static_cast<std::uint16_t>(joint_), 0, 0, 0});
            m_.weights.push_back(Vec4(1, 0, 0, 0));
        }
    }
    m_.indices.insert(m_.indices.end(), {base, base + 1, base + 2});
}

void Shapes::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 ua, Vec2 ub, Vec2 uc, Vec2 ud) {
    Tri(a, b, c, ua, ub, uc);
    Tri(a, c, d, ua, uc, ud);
}

void Shapes::Box(Vec3 center, Vec3 half, Quat rotation) {
    auto corner = [&](float x, float y, float z) { return center + rotation * (Vec3(x, y, z) * half); };
    // Faces wind counter-clockwise seen from outside (glTF front faces).
    const int faces[6][4][3] = {
        {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}},     {{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}},
        {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}},     {{-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}},
        {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},     {{1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}}};
    for (const auto& f : faces) {
        Vec3 p[4];
        for (int i = 0; i < 4; ++i) p[i] = corner(static_cast<float>(f[i][0]), static_cast<float>(f[i][1]), static_cast<float>(f[i][2]));
        Quad(p[0], p[1], p[2], p[3], {0, 0}, {1, 0}, {1, 1}, {0, 1});
    }
}

void Shapes::Prism(Vec3 a, Vec3 b, float ra, float rb, int sides, float squash) {
    // The two ends must differ, since a zero vector has no direction. Squash below 1 flattens the
    // section along v only.
    const Vec3 axis = glm::normalize(b - a);
    Vec3 u, v;
    Basis(axis, u, v);
    auto ring = [&](Vec3 c, float r, int i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        return c + (u * Cos(t) + v * (Sin(t) * squash)) * r;
    };
    for (int i = 0; i < sides; ++i) {
        const float u0 = static_cast<float>(i) / static_cast<float>(sides), u1 = static_cast<float>(i + 1) / static_cast<float>(sides);
        const Vec3 a0 = ring(a, ra, i), a1 = ring(a, ra, i + 1), b0 = ring(b, rb, i), b1 = ring(b, rb, i + 1);
        // A zero radius folds its ring into a point, so the side needs one triangle instead of two
        // and that end gets no cap.
        if (ra > 0.0f && rb > 0.0f) {
            Quad(a0, a1, b1, b0, {u0, 0}, {u1, 0}, {u1, 1}, {u0, 1});
        } else if (rb > 0.0f) {
            Tri(a, b1, b0, {u0, 0}, {u1, 1}, {u0, 1});
        } else {
            Tri(a0, a1, b, {u0, 0}, {u1, 0}, {u0, 1});
        }
        if (ra > 0.0f) Tri(a, a1, a0, {0.5f, 0}, {u1, 0}, {u0, 0});
        if (rb > 0.0f) Tri(b, b0, b1, {0.5f, 1}, {u0, 1}, {u1, 1});
    }
}

void Shapes::Lump(Vec3 center, Vec3 radii, int sides) {
    const int rings = 3;
    auto point = [&](int ring, int i) {
        const float phi = kPi * static_cast<float>(ring) / static_cast<float>(rings);
        const float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(sides);
        return center + Vec3(Sin(phi) * Cos(t), Cos(phi), Sin(phi) * Sin(t)) * radii;
    };
    for (int r = 0; r < rings; ++r) {
        for (int i = 0; i < sides; ++i) {
            const Vec2 uv{static_cast<float>(i) / static_cast<float>(sides), static_cast<float>(r) / static_cast<float>(rings)};
            const Vec3 a = point(r, i), b = point(r, i + 1), c = point(r + 1, i + 1), d = point(r + 1, i);
            // The rings lie at 0, 60, 120 and 180 degrees from the top. At a pole two of the four
            // corners coincide, so the first and last rows use one triangle per side: 6 sides give
            // 6 + 12 + 6 = 24 triangles.
            if (r == 0) {
                Tri(a, c, d, uv, uv, uv);
            } else if (r == rings - 1) {
                Tri(a, b, d, uv, uv, uv);
            } else {
                Quad(a, b, c, d, uv, uv, uv, uv);
            }
        }
    }
}

}  // namespace models
