#pragma once
// engine/scene3d/LineRenderer.h — ribbons through points: fixed lines and trails behind objects.
//
// Both draw a camera-facing strip whose width follows a curve over the strip's length (0 at the
// first point, 1 at the last) times a multiplier, and whose colour follows a gradient the same way.
// LineRenderer draws the points it is given, in world space or in its object's space.
// TrailRenderer records its object's world position while emitting, at most one point per
// minVertexDistance of movement, and drops points older than Time(); it records in the Render slot
// just before the cameras render (Scene3D::Install), using scaled time. BakeMesh builds the strip
// for a camera (the backend draws that). Main thread only.

#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene3d/Renderer.h"

namespace engine {

class Camera;

// Width and colour along a strip, shared by lines and trails.
struct StripStyle {
    AnimationCurve widthCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float widthMultiplier = 1.0f;
    Gradient colorGradient;
    // The width at a fraction 0..1 of the length.
    float WidthAt(float t) const { return widthCurve.Evaluate(t) * widthMultiplier; }
};

class LineRenderer : public Renderer {
    ENGINE_COMPONENT(LineRenderer)
public:
    // ---- Points ----
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with copies of the last point (or zeros), or drops points from the end.
    void SetPositionCount(int count);
    // Out of range: (0, 0, 0) / ignored (logged).
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    const std::vector<Vector3>& Positions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    // Points are world positions (true) or in the object's space (false).
    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    // Joins the last point back to the first.
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // ---- Look ----
    StripStyle& Style() { return style_; }
    const StripStyle& Style() const { return style_; }
    AnimationCurve WidthCurve() const { return style_.widthCurve; }
    void SetWidthCurve(AnimationCurve c) { style_.widthCurve = std::move(c); }
    float WidthMultiplier() const { return style_.widthMultiplier; }
    void SetWidthMultiplier(float m) { style_.widthMultiplier = m; }
    Gradient ColorGradient() const { return style_.colorGradient; }
    void SetColorGradient(Gradient g) { style_.colorGradient = std::move(g); }
    // Shorthands: a straight width curve from start to end, and a two-key gradient.
    void SetWidth(float startWidth, float endWidth);
    float StartWidth() const { return style_.WidthAt(0.0f); }
    float EndWidth() const { return style_.WidthAt(1.0f); }
    void SetColors(const Color& startColor, const Color& endColor);
    Color StartColor() const { return style_.colorGradient.Evaluate(0.0f); }
    Color EndColor() const { return style_.colorGradient.Evaluate(1.0f); }

    // The points in world space.
    std::vector<Vector3> WorldPositions() const;
    // The camera-facing strip in world space (two vertices a point, uv x along the length).
    void BakeMesh(Mesh& out, const Camera& camera) const;

    Bounds GetBounds() const override;
    bool HasGeometry() const override { return positions_.size() >= 2; }

    static void DeclareFields(FieldList<LineRenderer>& f);

private:
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    StripStyle style_;
};

class TrailRenderer : public Renderer {
    ENGINE_COMPONENT(TrailRenderer)
public:
    // Seconds a point lives.
    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    // Movement (world units) before a new point is recorded.
    float MinVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
    // While false no point is recorded; existing points still age out.
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool on) { emitting_ = on; }
    // Forgets every point.
    void Clear() { points_.clear(); }

    int PositionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first; out of range gives (0, 0, 0).
    Vector3 GetPosition(int index) const;
    std::vector<Vector3> Positions() const;
    // Adds a point now (as if recorded).
    void AddPosition(const Vector3& position);

    StripStyle& Style() { return style_; }
    const StripStyle& Style() const { return style_; }
    AnimationCurve WidthCurve() const { return style_.widthCurve; }
    void SetWidthCurve(AnimationCurve c) { style_.widthCurve = std::move(c); }
    float WidthMultiplier() const { return style_.widthMultiplier; }
    void SetWidthMultiplier(float m) { style_.widthMultiplier = m; }
    Gradient ColorGradient() const { return style_.colorGradient; }
    void SetColorGradient(Gradient g) { style_.colorGradient = std::move(g); }
    void SetWidth(float startWidth, float endWidth);
    void SetColors(const Color& startColor, const Color& endColor);
    Color StartColor() const { return style_.colorGradient.Evaluate(0.0f); }
    Color EndColor() const { return style_.colorGradient.Evaluate(1.0f); }

    // Ages and records points of every active, enabled trail (the Render slot calls it).
    static void UpdateAll();
    // One trail's step at scaled time `now`.
    void Step(double now);

    void BakeMesh(Mesh& out, const Camera& camera) const;
    Bounds GetBounds() const override;
    bool HasGeometry() const override { return points_.size() >= 2; }

    TrailRenderer();
    ~TrailRenderer() override;

    static void DeclareFields(FieldList<TrailRenderer>& f);

private:
    struct Point {
        Vector3 position;
        double time;
    };
    std::vector<Point> points_;
    float time_ = 5.0f;
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
    StripStyle style_;
};

}  // namespace engine
