#pragma once
// src/gameplay/rings/ArcRing.h — the plain arc (Type 1), the empty ring (Type 0), and the flat
// band that several kinds share.
//
// A flat band lies between two radii in the plane across the tunnel: segmentCount segments from
// StartAngle, two vertices a step (inner, outer), v across it picking the ring's colour band of the
// four-band atlas. The arc adds a highlight profile along it (u).

#include <cstdint>
#include <vector>

#include "src/gameplay/rings/RingObstacle.h"

namespace gameplay::rings {

// Fills the ring's vertices and texture coordinates (u = 0) with the band between `inner` and
// `outer`, and the cosine and sine of every step angle. With `keepLonger`, arrays longer than the
// band keep their tail (no triangle refers to it).
void BuildFlatBand(RingObstacle& ring, float inner, float outer, std::vector<float>& stepCos, std::vector<float>& stepSin,
                   bool keepLonger = false);
// The arc's highlight profile: u of both vertices of every step.
void ApplyArcHighlight(RingObstacle& ring);
// Two triangles a segment between consecutive step pairs: 6 × segments indices.
void BuildBandTriangles(int segments, std::vector<std::uint32_t>& out);

class ArcRing : public RingObstacle {
    ENGINE_COMPONENT(ArcRing)
public:
    std::vector<float> stepCos;  // cosine of each step angle of the last build
    std::vector<float> stepSin;

    void GenerateVertices() override;
    void GenerateTrangles() override;
};

// Builds nothing and is never judged.
class EmptyRing : public RingObstacle {
    ENGINE_COMPONENT(EmptyRing)
public:
    void GenerateVertices() override {}
    void GenerateTrangles() override {}
    CollisionResult GetCollisionResult(float /*angle*/, float /*radius*/) override { return CollisionResult::None; }
};

}  // namespace gameplay::rings
