#pragma once
// tools/models/Shapes.h — flat-shaded low-poly pieces appended to a mesh: boxes, tapered prisms
// between two points, discs and rounded lumps, each in one colour, skinned to one joint.

#include "tools/models/Glb.h"

namespace models {

class Shapes {
public:
    explicit Shapes(MeshData& mesh) : m_(mesh) {}

    // Every piece added next: its colour, UV (one point: palette cells) and joint (-1: rigid).
    Shapes& Color(Vec4 c) { color_ = c; return *this; }
    Shapes& Uv(Vec2 uv) { uv_ = uv; return *this; }
    Shapes& Joint(int j) { joint_ = j; return *this; }
    // Pieces with UVs spread over the piece (u around, v along) instead of one point.
    Shapes& SpreadUv(bool on) { spread_ = on; return *this; }

    // An axis-aligned box at `center` with half extents, turned by `rotation` about its centre.
    void Box(Vec3 center, Vec3 half, Quat rotation = Quat(1, 0, 0, 0));
    // An n-sided prism from a to b, radius ra at a and rb at b (a cone when one is 0).
    void Prism(Vec3 a, Vec3 b, float ra, float rb, int sides, float squash = 1.0f);
    // A low sphere (two-ring) at `center` with radii.
    void Lump(Vec3 center, Vec3 radii, int sides = 6);

private:
    void Tri(Vec3 a, Vec3 b, Vec3 c, Vec2 ua, Vec2 ub, Vec2 uc);
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 ua, Vec2 ub, Vec2 uc, Vec2 ud);

    MeshData& m_;
    Vec4 color_{1.0f};
    Vec2 uv_{0.5f};
    int joint_ = -1;
    bool spread_ = false;
};

}  // namespace models
