/*
 * Draws a fading ribbon behind three moving transforms. Each Update samples their world positions,
 * appends a point when one of them has moved far enough, rebuilds the whole mesh from the stored
 * points and then ages them. A point first blends from startColor to endColor over duration, then
 * shrinks and fades over fadeOut before it is dropped. Points are kept oldest first, and both the
 * mesh building and the removal rely on that order. Start has to run first, as it creates the
 * mesh.
 */
#include "src/gameplay/TrailEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(TrailEmitter, engine::Component)

void TrailEmitter::DeclareFields(engine::FieldList<TrailEmitter>& f) {
    f.Add("trans1", &TrailEmitter::trans1);
    f.Add("trans2", &TrailEmitter::trans2);
    f.Add("trans3", &TrailEmitter::trans3);
    f.Add("duration", &TrailEmitter::duration);
    f.Add("fadeOut", &TrailEmitter::fadeOut);
    f.Add("startColor", &TrailEmitter::startColor);
    f.Add("endColor", &TrailEmitter::endColor);
    f.Add("mat", &TrailEmitter::mat);
    f.Add("emit", &TrailEmitter::emit);
    f.Add("emitDistance", &TrailEmitter::emitDistance);
}

namespace {

// An unset transform counts as standing at the world origin.
engine::Vector3 PositionOf(const engine::Ref<engine::Transform>& t) { return t ? t->Position() : engine::Vector3(0.0f); }

// A fraction limited to 0..1; 0 for a zero divisor or a negative quotient.
float Fraction(float value, float over) {
    if (over == 0.0f) return 0.0f;
    const float f = value / over;
    return f < 0.0f || std::isnan(f) ? 0.0f : std::min(f, 1.0f);
}

// NaN fails every ordered comparison, so it needs its own test to end up as 0.
float Clamp01(float v) { return v < 0.0f || std::isnan(v) ? 0.0f : std::min(v, 1.0f); }

}  // namespace

void TrailEmitter::Start() {
    points.clear();
    mesh = engine::Mesh::Create("Trail");
    meshRenderer = GetComponent<engine::MeshRenderer>();
    if (!meshRenderer) meshRenderer = GetGameObject().AddComponent<engine::MeshRenderer>();
    meshFilter = GetComponent<engine::MeshFilter>();
    if (!meshFilter) meshFilter = GetGameObject().AddComponent<engine::MeshFilter>();
    if (meshFilter) meshFilter->SetSharedMesh(mesh);
    if (meshRenderer) meshRenderer->SetSharedMaterial(mat);
    mesh->MarkDynamic();
    // Starting from the current positions keeps the first Update from measuring a jump from the
    // origin.
    lastPos1 = PositionOf(trans1);
    lastPos2 = PositionOf(trans2);
    lastPos3 = PositionOf(trans3);
    started_ = true;
}

void TrailEmitter::Update() {
    if (!started_) return;
    // A negative distance would add a point every frame even at rest, since 0 > -1 holds.
    if (emitDistance < 0.0f) emitDistance = 0.0f;
    const engine::Vector3 p1 = PositionOf(trans1);
    const engine::Vector3 p2 = PositionOf(trans2);
    const engine::Vector3 p3 = PositionOf(trans3);
    if (emit) {
        const float l1 = glm::length(p1 - lastPos1);
        const float l2 = glm::length(p2 - lastPos2);
        const float l3 = glm::length(p3 - lastPos3);
        // One transform moving far enough is enough, but the three last positions are reset
        // together so that a point's positions belong to the same moment.
        if (l1 > emitDistance || l2 > emitDistance || l3 > emitDistance) {
            TrailPoint point;
            point.pos1 = p1;
            point.pos2 = p2;
            point.pos3 = p3;
            // Distortion is the distance moved in units of emitDistance: moving 0.3 with a
            // distance of 0.1 gives 3. The zero case avoids a division by zero.
            const float inv = emitDistance == 0.0f ? 0.0f : 1.0f / emitDistance;
            point.distortion1 = l1 * inv;
            point.distortion2 = l2 * inv;
            point.distortion3 = l3 * inv;
            points.push_back(point);
            lastPos1 = p1;
            lastPos2 = p2;
            lastPos3 = p3;
        }
    }
    const std::size_t n = points.size();
    if (n >= 2) {
        // The newest point follows the transforms between samples, so the ribbon's end does not
        // lag behind by up to emitDistance. This goes on while emit is off.
        points.back().pos1 = p1;
        points.back().pos2 = p2;
        points.back().pos3 = p3;
    }
    if (n == 0) return;
    vertices.assign(3 * n, engine::Vector3(0.0f));
    // Each point has room for four triangles joining it to the next one. The last point has no
    // next, so its twelve indices stay 0 and form triangles without area.
    triangles.assign(12 * n, 0u);
    colors.assign(3 * n, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // Points are stored in world space and the mesh is in local space. Converting them anew each
    // frame keeps old points in place while this object moves.
    const engine::Matrix4x4 toLocal = GetTransform().WorldToLocalMatrix();
    const auto local = [&toLocal](const engine::Vector3& v) { return engine::Vector3(toLocal * engine::Vector4(v, 1.0f)); };
    for (std::size_t i = 0; i < n; ++i) {
        const TrailPoint& pt = points[i];
        const float life = Fraction(pt.elapsedTime, duration);
        const float fade = Fraction(pt.fadeTime, fadeOut);
        // A fading point's three positions slide towards the middle line of the next point, which
        // narrows the tail: at fade 0.5 they are halfway there. The last point uses the current
        // p2.
        const engine::Vector3 target = i + 1 < n ? points[i + 1].pos2 : p2;
        vertices[3 * i] = local(pt.pos1 + (target - pt.pos1) * fade);
        vertices[3 * i + 1] = local(pt.pos2 + (target - pt.pos2) * fade);
        vertices[3 * i + 2] = local(pt.pos3 + (target - pt.pos3) * fade);
        if (i + 1 < n) {
            const auto a = static_cast<std::uint32_t>(3 * i);
            // For i = 0 this gives 0-1-4 and 0-4-3 between the first and second line, then 1-2-5
            // and 1-5-4 between the second and third.
            const std::uint32_t quad[12] = {a, a + 1, a + 4, a, a + 4, a + 3, a + 1, a + 2, a + 5, a + 1, a + 5, a + 4};
            std::copy(std::begin(quad), std::end(quad), triangles.begin() + static_cast<std::ptrdiff_t>(12 * i));
        }
        const float r = startColor.r + (endColor.r - startColor.r) * life;
        const float g = startColor.g + (endColor.g - startColor.g) * life;
        const float b = startColor.b + (endColor.b - startColor.b) * life;
        const float alpha = startColor.a + (endColor.a - startColor.a) * life;
        // Clamping comes after the product, so a distortion of 3 stays opaque until fade passes
        // 2/3.
        const float c1 = Clamp01((1.0f - fade) * pt.distortion1);
        const float c2 = Clamp01((1.0f - fade) * pt.distortion2);
        const float c3 = Clamp01((1.0f - fade) * pt.distortion3);
        // The factors multiply from line to line: with fade 0 and distortions of 0.5, the alphas
        // are 0.5, 0.25 and 0.125 of the blended alpha.
        colors[3 * i] = {r, g, b, alpha * c1};
        colors[3 * i + 1] = {r, g, b, alpha * c1 * c2};
        colors[3 * i + 2] = {r, g, b, alpha * c1 * c2 * c3};
    }
    mesh->Clear();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->SetColors(colors);
    // Ageing follows the drawing, so a new point is drawn once with life 0. With duration 1 and
    // fadeOut 0.5, a point aged 1.2 has fadeTime 0.2 and goes at 1.5.
    std::size_t gone = 0;
    const float dt = engine::Time::DeltaTime();
    for (std::size_t i = 0; i < n; ++i) {
        TrailPoint& pt = points[i];
        pt.elapsedTime += dt;
        if (pt.elapsedTime >= duration) {
            pt.fadeTime = pt.elapsedTime - duration;
            if (pt.fadeTime >= fadeOut) ++gone;
        }
    }
    // Every point ages by the same step and new ones join at the back, so the expired ones are the
    // first in the list and a count is enough to remove them.
    points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(gone));
}

}  // namespace gameplay
