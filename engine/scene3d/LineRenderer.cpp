/*
 * Turns lists of points into camera-facing ribbon meshes, for lines whose points are given and for
 * trails that sample their object's position. BakeMesh of both classes gathers world-space points
 * and hands them to BuildStrip with the camera position, while GetBounds sends the same points to
 * PointBounds, padded by the widest curve key. Trails also have a recording side: the constructor
 * enters the trail in a shared list, and UpdateAll walks that list with one time stamp, letting
 * Step drop old points before it may append a new one. The list holds raw pointers, so the
 * destructor has to take the trail out again.
 */
#include "engine/scene3d/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Camera.h"

namespace engine {

namespace {

// Two vertices a point, spread sideways across the view direction.
void BuildStrip(const std::vector<Vector3>& points, const StripStyle& style, const Vector3& eye, Mesh& out) {
    // Cleared before the size check, so a strip that shrank below two points leaves an empty mesh
    // instead of its old one.
    out.Clear();
    const std::size_t n = points.size();
    if (n < 2) return;
    std::vector<float> along(n, 0.0f);
    // Running distance to each point, so width and colour follow length, not point index: points
    // at x = 0, 3 and 4 get t = 0, 0.75 and 1.
    for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
    // When all points coincide the length is 0; dividing by 1 instead gives every point t = 0 and
    // avoids 0/0.
    const float total = along.back() > 0.0f ? along.back() : 1.0f;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<std::uint32_t> indices;
    vertices.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        // Direction from the previous to the next point, which smooths corners. The clamped
        // indices make the first and last point use their single neighbour.
        const Vector3 tangent = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
        Vector3 side = glm::cross(tangent, eye - points[i]);
        const float len = glm::length(side);
        // The cross product vanishes where neighbouring points coincide or the strip runs straight
        // at the eye; a fixed up vector then avoids a division by zero.
        side = len > 1e-9f ? side / len : Vector3(0, 1, 0);
        const float t = along[i] / total;
        const Vector3 half = side * (style.WidthAt(t) * 0.5f);
        vertices.push_back(points[i] - half);
        vertices.push_back(points[i] + half);
        uv.emplace_back(t, 0.0f);
        uv.emplace_back(t, 1.0f);
        const Color c = style.colorGradient.Evaluate(t);
        colors.push_back(c);
        colors.push_back(c);
        if (i + 1 < n) {
            // Point i owns vertices 2i and 2i + 1, and each point but the last starts a quad. For
            // i = 1 the triangles are (2, 3, 4) and (3, 5, 4), both wound the same way.
            const auto a = static_cast<std::uint32_t>(i * 2);
            indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
        }
    }
    out.SetVertices(std::move(vertices));
    out.SetUv(std::move(uv));
    out.SetColors(std::move(colors));
    out.SetTriangles(std::move(indices));
}

Bounds PointBounds(const std::vector<Vector3>& points, float maxWidth) {
    if (points.empty()) return {};
    // Starts as a zero-sized box on the first point, so the world origin is not drawn into the
    // bounds.
    Bounds b(points.front(), Vector3(0.0f));
    for (const Vector3& p : points) b.Encapsulate(p);
    b.Expand(maxWidth);
    return b;
}

float MaxWidth(const StripStyle& style) {
    float w = 0.0f;
    // Absolute values, because a negative width only swaps the two edges. Keys 0.2 and -0.5 with a
    // multiplier of -2 give 1.
    for (const Keyframe& k : style.widthCurve.Keys()) w = std::max(w, std::abs(k.value));
    return w * std::abs(style.widthMultiplier);
}

void SetTwoColors(StripStyle& style, const Color& a, const Color& b) {
    style.colorGradient.SetKeys({{a, 0.0f}, {b, 1.0f}}, {{a.a, 0.0f}, {b.a, 1.0f}});
}

}  // namespace

// ---- LineRenderer --------------------------------------------------------------------------

ENGINE_DEFINE_COMPONENT(LineRenderer, Renderer)

void LineRenderer::SetPositionCount(int count) {
    // A negative count would turn into a huge size in the cast below.
    count = std::max(0, count);
    const Vector3 fill = positions_.empty() ? Vector3(0.0f) : positions_.back();
    positions_.resize(static_cast<std::size_t>(count), fill);
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return Vector3(0.0f);
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("[scene3d] line point out of range: " + GetGameObject().Name() + " (" + std::to_string(index) +
                   " of " + std::to_string(PositionCount()) + ")");
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetWidth(float startWidth, float endWidth) {
    // Reset so that the two arguments are the real widths; an earlier multiplier would otherwise
    // still scale them.
    style_.widthMultiplier = 1.0f;
    style_.widthCurve = AnimationCurve::Linear(0.0f, startWidth, 1.0f, endWidth);
}

void LineRenderer::SetColors(const Color& startColor, const Color& endColor) {
    SetTwoColors(style_, startColor, endColor);
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    std::vector<Vector3> out = positions_;
    if (!useWorldSpace_) {
        const Matrix4x4 m = GetTransform().LocalToWorldMatrix();
        for (Vector3& p : out) p = Vector3(m * Vector4(p, 1.0f));
    }
    // Closed after the transform, so the added point is already in world space, and only in the
    // returned copy. A triangle yields four points, the last with t = 1; two points stay open,
    // since the strip would only fold back on itself.
    if (loop_ && out.size() > 2) out.push_back(out.front());
    return out;
}

void LineRenderer::BakeMesh(Mesh& out, const Camera& camera) const {
    BuildStrip(WorldPositions(), style_, camera.GetTransform().Position(), out);
}

Bounds LineRenderer::GetBounds() const { return PointBounds(WorldPositions(), MaxWidth(style_)); }

void LineRenderer::DeclareFields(FieldList<LineRenderer>& f) {
    f.Add("positions", &LineRenderer::positions_);
    f.Add("useWorldSpace", &LineRenderer::useWorldSpace_);
    f.Add("loop", &LineRenderer::loop_);
    // These three values live inside style_, so they are declared through getter and setter pairs
    // instead of member pointers.
    f.AddProperty("widthCurve", &LineRenderer::WidthCurve, &LineRenderer::SetWidthCurve);
    f.AddProperty("widthMultiplier", &LineRenderer::WidthMultiplier, &LineRenderer::SetWidthMultiplier);
    f.AddProperty("colorGradient", &LineRenderer::ColorGradient, &LineRenderer::SetColorGradient);
}

// ---- TrailRenderer -------------------------------------------------------------------------

namespace {
std::vector<TrailRenderer*>& TrailList() {
    static std::vector<TrailRenderer*> list;
    return list;
}
}  // namespace

ENGINE_DEFINE_COMPONENT(TrailRenderer, Renderer)

TrailRenderer::TrailRenderer() { TrailList().push_back(this); }
TrailRenderer::~TrailRenderer() { std::erase(TrailList(), this); }

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return Vector3(0.0f);
    return points_[static_cast<std::size_t>(index)].position;
}

std::vector<Vector3> TrailRenderer::Positions() const {
    std::vector<Vector3> out;
    out.reserve(points_.size());
    for (const Point& p : points_) out.push_back(p.position);
    return out;
}

// Stamps with the clock UpdateAll uses, which keeps points_ in the time order Step relies on.
// Neither emitting_ nor the minimum distance is checked here.
void TrailRenderer::AddPosition(const Vector3& position) { points_.push_back({position, engine::Time::TimeSinceStartAsDouble()}); }

void TrailRenderer::SetWidth(float startWidth, float endWidth) {
    style_.widthMultiplier = 1.0f;
    style_.widthCurve = AnimationCurve::Linear(0.0f, startWidth, 1.0f, endWidth);
}

void TrailRenderer::SetColors(const Color& startColor, const Color& endColor) {
    SetTwoColors(style_, startColor, endColor);
}

void TrailRenderer::Step(double now) {
    // Points are recorded in time order, so the old ones are at the front.
    const double limit = static_cast<double>(time_);
    // With a lifetime of 5, a point stamped 10.0 goes at exactly 15.0. If no point is young
    // enough, the search returns the end and all are erased.
    auto firstLive = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.time < limit; });
    points_.erase(points_.begin(), firstLive);
    if (!emitting_) return;
    const Vector3 here = GetTransform().Position();
    // Distance is measured from the newest recorded point, not the last step, so slow movement
    // adds up until it reaches the minimum. The empty test must come first because back() needs an
    // element.
    if (points_.empty() || glm::length(here - points_.back().position) >= minVertexDistance_) {
        points_.push_back({here, now});
    }
}

void TrailRenderer::UpdateAll() {
    const double now = engine::Time::TimeSinceStartAsDouble();
    // Loops over a copy, so a trail that joins the list meanwhile cannot invalidate the iteration.
    const auto trails = TrailList();
    for (TrailRenderer* t : trails) {
        // A disabled trail is skipped and keeps its points, but their stamps still age: its first
        // step after being enabled drops whatever has expired.
        if (!t->IsDestroyed() && t->IsActiveAndEnabled()) t->Step(now);
    }
}

void TrailRenderer::BakeMesh(Mesh& out, const Camera& camera) const {
    // The strip runs from the object (t = 0) back to the oldest point (t = 1).
    std::vector<Vector3> points = Positions();
    std::reverse(points.begin(), points.end());
    BuildStrip(points, style_, camera.GetTransform().Position(), out);
}

// The order of points does not affect a box, so the reversal done in BakeMesh is not needed here.
Bounds TrailRenderer::GetBounds() const { return PointBounds(Positions(), MaxWidth(style_)); }

void TrailRenderer::DeclareFields(FieldList<TrailRenderer>& f) {
    f.Add("time", &TrailRenderer::time_);
    f.Add("minVertexDistance", &TrailRenderer::minVertexDistance_);
    f.Add("emitting", &TrailRenderer::emitting_);
    f.AddProperty("widthCurve", &TrailRenderer::WidthCurve, &TrailRenderer::SetWidthCurve);
    f.AddProperty("widthMultiplier", &TrailRenderer::WidthMultiplier, &TrailRenderer::SetWidthMultiplier);
    f.AddProperty("colorGradient", &TrailRenderer::ColorGradient, &TrailRenderer::SetColorGradient);
}

}  // namespace engine
