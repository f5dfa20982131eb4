/*
 * Builds the geometry of a flat arc ring as a strip of inner/outer vertex pairs. GenerateVertices
 * has BuildFlatBand lay out positions and the v coordinate, then ApplyArcHighlight writes u over
 * the same pairs, so the band must come first. GenerateTrangles only needs segmentCount and
 * indexes the pairs in that order.
 */
#include "src/gameplay/rings/ArcRing.h"

#include <cmath>
#include <numbers>

#include "engine/core/TypeImpl.h"
#include "src/core/GameConst.h"

namespace gameplay::rings {

ENGINE_DEFINE_COMPONENT(ArcRing, RingObstacle)
ENGINE_DEFINE_COMPONENT(EmptyRing, RingObstacle)

void BuildFlatBand(RingObstacle& ring, float inner, float outer, std::vector<float>& stepCos, std::vector<float>& stepSin,
                   bool keepLonger) {
    // n segments need n + 1 steps, because a full circle repeats its first step at the end.
    // segmentStep is added to an angle already in radians, so it must be in radians too, unlike
    // StartAngle.
    const int n = ring.segmentCount;
    const auto steps = static_cast<std::size_t>(n + 1);
    const float start = ring.StartAngle * (std::numbers::pi_v<float> / 180.0f);
    const float vInner = core::GameConst::UVRatio * static_cast<float>(ring.colorIndex);
    const float vOuter = core::GameConst::colorHeightOne / core::GameConst::colorHeight + vInner;
    if (!ring.uvs) ring.uvs.emplace();
    if (!keepLonger || ring.vertices.size() < 2 * steps) {
        ring.vertices.resize(2 * steps);
        ring.uvs->resize(2 * steps);
    }
    // Channels of one length: the mesh takes texture coordinates only when they match the vertices.
    ring.uvs->resize(ring.vertices.size());
    stepCos.resize(steps);
    stepSin.resize(steps);
    for (std::size_t i = 0; i < steps; ++i) {
        const float theta = start + static_cast<float>(i) * ring.segmentStep;
        stepCos[i] = std::cos(theta);
        stepSin[i] = std::sin(theta);
        ring.vertices[2 * i] = {stepCos[i] * inner, stepSin[i] * inner, 0.0f};
        ring.vertices[2 * i + 1] = {stepCos[i] * outer, stepSin[i] * outer, 0.0f};
        (*ring.uvs)[2 * i] = {0.0f, vInner};
        (*ring.uvs)[2 * i + 1] = {0.0f, vOuter};
    }
}

// Both ends ramp up from u = 0 and the middle stays at 0.5. An arc of 90 degrees has s = 0.875, so
// with 20 segments step 5 gets 0.875 * 0.25 * 0.78, about 0.17, and step 10 gets 0.5. From 180
// degrees the ramps shrink to a fifth of the steps at each end, and a full ring has none.
void ApplyArcHighlight(RingObstacle& ring) {
    const int n = ring.segmentCount;
    const float w = ring.angleArea;
    const float s = w / 360.0f * 3.5f;
    const float fn = static_cast<float>(n);
    for (int i = 0; i <= n; ++i) {
        const float fi = static_cast<float>(i);
        float u = 0.5f;
        if (w >= 360.0f) {
            u = 0.5f;
        } else if (w >= 180.0f) {
            if (i < n / 5) u = s * fi / fn;
            else if (i > n - n / 5) u = s * (fn - fi) / fn;
        } else {
            if (i < n / 2) u = s * (fi / fn) * 0.78f;
            else if (i > n - n / 2) u = s * ((fn - fi) / fn) * 0.78f;
        }
        (*ring.uvs)[2 * static_cast<std::size_t>(i)].x = u;
        (*ring.uvs)[2 * static_cast<std::size_t>(i) + 1].x = u;
    }
}

// Segment 0 gives 0, 3, 1 and 0, 2, 3; segment 1 gives the same plus 2. A negative count yields an
// empty list.
void BuildBandTriangles(int segments, std::vector<std::uint32_t>& out) {
    const int n = segments > 0 ? segments : 0;
    out.resize(static_cast<std::size_t>(n) * 6);
    for (int i = 0; i < n; ++i) {
        const auto a = static_cast<std::uint32_t>(2 * i);
        std::uint32_t* t = out.data() + static_cast<std::size_t>(6 * i);
        t[0] = a;
        t[1] = a + 3;
        t[2] = a + 1;
        t[3] = a;
        t[4] = a + 2;
        t[5] = a + 3;
    }
}

void ArcRing::GenerateVertices() {
    BuildFlatBand(*this, innerRadius, outerRadius, stepCos, stepSin);
    ApplyArcHighlight(*this);
}

void ArcRing::GenerateTrangles() {
    if (!triangles) triangles.emplace();
    BuildBandTriangles(segmentCount, *triangles);
}

}  // namespace gameplay::rings
