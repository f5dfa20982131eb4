#pragma once
// engine/ui/RectTransform.h — the placement of an interface element: a rectangle laid out
// against its parent's rectangle.
//
// What it is for: every interface object has a RectTransform as its Transform. Its rectangle
// follows from the parent's rectangle, two anchors (fractions of the parent's rectangle), a pivot
// (a fraction of its own rectangle), the anchored position (the pivot's offset from the anchor
// reference point) and the size delta (its size minus the distance between the anchors).
// The anchored position, anchors, pivot and size delta are the truth; the Transform's local
// position is derived from them whenever the parent's rectangle changes. Setting the local or
// world position directly (Transform::SetPosition, tweens of positions) re-derives the anchored
// position, so both views stay consistent.
//
// Ownership: a component of its object (GameObject::Create(name, parent,
// RectTransform::StaticType()) makes an object with one). Main thread only.
//
// When work happens: the rectangle is brought up to date lazily on every read and eagerly for the
// whole tree in the frame's Layout slot (engine/ui/UI.h); the DimensionsChanged event fires then,
// or inside the setter that changed the size.
//
// Sections: RectTransform · RectTransformUtility

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {
class Component;
}

namespace engine::ui {

class Graphic;
class Canvas;
class CanvasGroup;
class RectMask2D;
class Mask;
class ILayoutElement;
class ILayoutController;
class ILayoutIgnorer;

namespace internal {
// The interface components of one object, found once and found again whenever the object's
// component count changes (the canvas walk reads them for every element every frame).
struct NodeLinks {
    std::size_t componentCount = static_cast<std::size_t>(-1);
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectMask2D* rectMask = nullptr;
    Mask* mask = nullptr;
    // Layout components (a handful at most per object).
    static constexpr int kMaxLayout = 6;
    ILayoutElement* layoutElements[kMaxLayout] = {};
    Component* layoutElementOwners[kMaxLayout] = {};
    int layoutElementCount = 0;
    ILayoutController* layoutControllers[kMaxLayout] = {};
    Component* layoutControllerOwners[kMaxLayout] = {};
    bool layoutControllerIsSelf[kMaxLayout] = {};
    bool layoutControllerIsGroup[kMaxLayout] = {};
    int layoutControllerCount = 0;
    ILayoutIgnorer* ignorer = nullptr;
    Component* ignorerOwner = nullptr;
};
}  // namespace internal

// ---- RectTransform ------------------------------------------------------------------------

class RectTransform : public Transform {
    ENGINE_COMPONENT(RectTransform)
public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };

    RectTransform() = default;

    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    // Sets both anchors in one step (one size change instead of two).
    void SetAnchors(Vector2 min, Vector2 max);
    // The pivot's offset from the anchor reference point, in the parent's units.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    // The anchored position with the local z.
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    // Own size minus the distance between the anchors.
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // Fraction of the own rectangle that stays put when it is resized or rotated.
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    // Offset of the lower left corner from the lower left anchor.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    // Offset of the upper right corner from the upper right anchor.
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (the pivot at the origin).
    Rect GetRect() const;
    // Corners in local space: bottom left, top left, top right, bottom right.
    void GetLocalCorners(Vector3 corners[4]) const;
    // The same corners in world space.
    void GetWorldCorners(Vector3 corners[4]) const;

    // Sets the size along one axis, keeping the anchors (the size delta absorbs the change).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one edge of its parent at an inset, with a size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Moves to the end of the parent's children: drawn above its siblings. (Transform's own
    // version counts this object's children instead of its siblings; this one is used through a
    // RectTransform until the core's is fixed.)
    void SetAsLastSibling();

    // Fired after the rectangle's size or pivot changed.
    Event<> DimensionsChanged;

    // Brings the rectangle and the derived local position up to date; returns the version,
    // which moves on each time the size or pivot changes.
    std::uint32_t Validate() const;

    // The interface components on this object (module use).
    const internal::NodeLinks& Links() const;

    void CopyPlacementFrom(const Transform& other) override;
    void OnTransformParentChanged() override;

    static void DeclareFields(FieldList<RectTransform>& f);

protected:
    void OnPlacementChanged() override;

private:
    const RectTransform* ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    // Called when a driving value changed: recomputes now and tells the layout system.
    void Changed(bool sizeMayChange);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0.0f, 0.0f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};

    mutable Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
    mutable std::uint32_t version_ = 1;
    mutable const RectTransform* seenParent_ = nullptr;
    mutable const Transform* seenTransformParent_ = nullptr;
    mutable std::uint32_t seenParentVersion_ = 0;
    mutable std::uint64_t validatedEpoch_ = 0;  // internal::UIState::layoutEpoch of the last Validate
    mutable Vector3 appliedLocal_{0.0f};
    mutable internal::NodeLinks links_;
    mutable bool valid_ = false;
    mutable bool applying_ = false;
    mutable bool notifying_ = false;
};

// The transform as a RectTransform, or null (cheaper than a dynamic_cast in hot walks).
inline RectTransform* AsRect(Transform* t) {
    return t != nullptr && t->GetType().IsA(RectTransform::StaticType()) ? static_cast<RectTransform*>(t) : nullptr;
}
inline const RectTransform* AsRect(const Transform* t) { return AsRect(const_cast<Transform*>(t)); }

// ---- RectTransformUtility -----------------------------------------------------------------
// Screen points are in pixels from the bottom left of the screen. `camera` is the camera of the
// canvas (null for screen-space overlay canvases, where world units are screen pixels).

namespace RectTransformUtility {
// The point on the rectangle's plane under a screen point, in its local space; false when the
// ray misses the plane.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Component* camera,
                                        Vector2& localPoint);
// The same point in world space.
bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Component* camera,
                                        Vector3& worldPoint);
// True when the screen point falls inside the rectangle.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Component* camera);
// A world point as a screen point (overlay: the point's x and y).
Vector2 WorldToScreenPoint(const Component* camera, const Vector3& worldPoint);
}  // namespace RectTransformUtility

}  // namespace engine::ui
