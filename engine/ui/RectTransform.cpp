/*
 * Computes rectangles from anchors, pivot and parent size, and keeps them in step with the
 * Transform's local position. A setter validates the old state, stores its value and calls
 * Changed, which recomputes and notifies. Validate works from the root down and skips unchanged
 * work by a shared layout epoch and a per-rectangle version. Moves made through the Transform
 * arrive in OnPlacementChanged, where applying_ tells this class's own writes from outside ones.
 * The RectTransformUtility functions build on the result: they cast a ray at the rectangle's plane
 * and compare in its local space.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/internal/UIState.h"

namespace engine::ui {

ENGINE_DEFINE_COMPONENT(RectTransform, Transform)

void RectTransform::DeclareFields(FieldList<RectTransform>& f) {
    // Registered with getters and setters instead of bare members, so a value written this way
    // passes through the same recomputation and notification as a call from code.
    f.AddProperty("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    f.AddProperty("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    f.AddProperty("pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    f.AddProperty("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    f.AddProperty("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

const RectTransform* RectTransform::ParentRect() const { return AsRect(Parent()); }

// Gives the point from which the anchored position is measured, in the parent's local space: the
// pivot fraction of the way between the anchors. With a parent from x -100, 200 wide, anchors 0
// and 1 and pivot 0.25, it is -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    const Vector2 a = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentRect.Min() + parentRect.Size() * a;
}

std::uint32_t RectTransform::Validate() const {
    // Nothing a rectangle depends on changed since this one was validated: no walk to the root,
    // so validating a tree top-down costs one step a node, and an unchanged tree next to nothing.
    const Transform* transformParent = Parent();
    std::uint64_t epoch = internal::State().layoutEpoch;
    if (valid_ && validatedEpoch_ == epoch) {
        if (transformParent == seenTransformParent_) return version_;
        // Given a parent without the parent-changed hook (a copy being made): the rectangles
        // below may depend on this one, so they are looked at again too.
        internal::MarkLayoutChanged();
        // Read again because the mark just moved the epoch; storing the old value below would make
        // the next call repeat this work.
        epoch = internal::State().layoutEpoch;
    }
    // A parent that is a plain Transform has no rectangle: it counts as a zero rectangle.
    const RectTransform* parent = transformParent == seenTransformParent_ ? seenParent_ : ParentRect();
    // Recurses up to the topmost rectangle, so the parent's rect_ is current when it is read
    // below. A missing parent gives 0, which differs from the 1 at which a real rectangle's
    // version starts.
    const std::uint32_t parentVersion = parent != nullptr ? parent->Validate() : 0;
    // Something changed elsewhere, but not this parent's size or pivot. Recording the new epoch
    // lets the next call return at the first test.
    if (valid_ && transformParent == seenTransformParent_ && parentVersion == seenParentVersion_) {
        validatedEpoch_ = epoch;
        return version_;
    }
    const Rect parentRect = parent != nullptr ? parent->rect_ : Rect{};
    // The anchors' share of the parent plus the size delta: a parent 400 wide with anchors 0.25
    // and 0.75 and a delta of -20 gives 400 * 0.5 - 20 = 180. With pivot 0.5 the rectangle then
    // starts at x -90, which puts the pivot at the origin.
    const Vector2 size = parentRect.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
    // Compares the position as well as the size, so a pivot change that shifts the corners counts
    // as a resize, moves the version on and makes the children recompute.
    const bool resized = !(rect == rect_);
    if (resized) {
        rect_ = rect;
        ++version_;
    }
    const Vector2 wanted = AnchorReference(parentRect) + anchoredPosition_;
    const Vector3 local = LocalPosition();
    if (local.x != wanted.x || local.y != wanted.y) {
        // Without the flag, OnPlacementChanged would take this write for an outside move and
        // derive the anchored position from it, in the middle of the validation.
        applying_ = true;
        const_cast<RectTransform*>(this)->SetLocalPosition(Vector3(wanted, local.z));
        applying_ = false;
    }
    // The bookkeeping is finished before the event below fires, so a listener that reads this
    // rectangle finds it valid and does not start the computation again.
    appliedLocal_ = LocalPosition();
    seenParent_ = parent;
    seenTransformParent_ = transformParent;
    seenParentVersion_ = parentVersion;
    valid_ = true;
    // The epoch from before this validation: a listener below that changes anything moves the
    // epoch on, and this rectangle is looked at again.
    validatedEpoch_ = epoch;
    // A listener may resize this rectangle again. The nested call then updates it and its version
    // but fires no second event, which stops endless recursion.
    if (resized && !notifying_ && !IsDestroyed()) {
        notifying_ = true;
        const_cast<RectTransform*>(this)->DimensionsChanged.Invoke();
        notifying_ = false;
    }
    return version_;
}

void RectTransform::Changed(bool sizeMayChange) {
    // Comparing versions tells whether the rectangle really changed, so new anchors that give the
    // same rectangle don't mark the layout. This works because the setters validate first: an
    // older pending change is then already counted in this number.
    const std::uint32_t before = version_;
    valid_ = false;
    internal::MarkLayoutChanged();
    Validate();
    if (sizeMayChange && version_ != before) LayoutRebuilder::MarkLayoutForRebuild(this);
    internal::MarkUIChanged();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Validate();
    anchorMin_ = v;
    Changed(true);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    Validate();
    anchorMax_ = v;
    Changed(true);
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Validate();
    anchorMin_ = min;
    anchorMax_ = max;
    Changed(true);
}
Vector2 RectTransform::AnchoredPosition() const {
    Validate();
    return anchoredPosition_;
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    Validate();
    // Writing the same position again ends here, without moving the layout epoch or marking the
    // interface.
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    Changed(false);
}
Vector3 RectTransform::AnchoredPosition3D() const {
    Validate();
    return Vector3(anchoredPosition_, LocalPosition().z);
}
void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    Validate();
    if (v.z != LocalPosition().z) {
        // The z is not derived from the anchors, so it goes straight to the Transform. The flag
        // keeps OnPlacementChanged from handling this as an outside move.
        applying_ = true;
        SetLocalPosition(Vector3(LocalPosition().x, LocalPosition().y, v.z));
        applying_ = false;
        appliedLocal_ = LocalPosition();
    }
    SetAnchoredPosition(Vector2(v));
}
void RectTransform::SetSizeDelta(Vector2 v) {
    Validate();
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Changed(true);
}
void RectTransform::SetPivot(Vector2 v) {
    Validate();
    if (v == pivot_) return;
    pivot_ = v;
    Changed(true);
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
// Moves the lower left corner and leaves the upper right one in place. With position 10, delta 100
// and pivot 0.5 the offsets are -40 and 60; setting -60 gives an offset of -20, delta 120 and
// position 0, so the upper offset is still 60.
void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - (AnchoredPosition() - sizeDelta_ * pivot_);
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (Vector2(1.0f) - pivot_);
    Changed(true);
}
Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta_ * (Vector2(1.0f) - pivot_); }
// The mirror case: the size grows by the offset and the position moves by the pivot's share of it,
// which keeps the lower left corner in place.
void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - (AnchoredPosition() + sizeDelta_ * (Vector2(1.0f) - pivot_));
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    Changed(true);
}

Rect RectTransform::GetRect() const {
    Validate();
    return rect_;
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    const Rect r = GetRect();
    corners[0] = Vector3(r.x, r.y, 0.0f);
    corners[1] = Vector3(r.x, r.YMax(), 0.0f);
    corners[2] = Vector3(r.XMax(), r.YMax(), 0.0f);
    corners[3] = Vector3(r.XMax(), r.y, 0.0f);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    const Matrix4x4 m = LocalToWorldMatrix();
    // The fourth component of 1 makes the matrix apply its translation as well as rotation and
    // scale.
    for (int i = 0; i < 4; ++i) corners[i] = Vector3(m * Vector4(corners[i], 1.0f));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent != nullptr ? parent->GetRect().Size() : Vector2(0.0f);
    const int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 delta = SizeDelta();
    // Takes off what the anchors already contribute: for a size of 150 in a parent 400 wide with
    // anchors 0.25 and 0.75, the delta is 150 - 200 = -50. Without a parent rectangle the delta is
    // the size itself.
    delta[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    Validate();
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    // Both anchors move onto the edge, so their distance is 0 and the size delta equals the size.
    // The fields are written directly and Changed runs once, instead of once per value.
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    // The position refers to the pivot, not the edge. For the right edge with inset 10, size 50
    // and pivot 0.5 it is -10 - 25 = -35, which puts the right side at -10.
    anchoredPosition_[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    Changed(true);
}

void RectTransform::SetAsLastSibling() {
    // The child count is one past the last index, so both branches rely on SetSiblingIndex
    // accepting an index beyond the end.
    const int count = Parent() != nullptr ? Parent()->ChildCount() : GetSiblingIndex() + 1000000;
    SetSiblingIndex(count);
}

void RectTransform::OnPlacementChanged() {
    if (applying_) return;
    const Vector3 local = LocalPosition();
    // Compares with the position last applied, so a change of rotation, scale or z alone leaves
    // the anchored position as it is.
    if (local.x != appliedLocal_.x || local.y != appliedLocal_.y) {
        // Moved through the Transform: the anchored position follows the new local position.
        const RectTransform* parent = ParentRect();
        const Rect parentRect = parent != nullptr ? parent->GetRect() : Rect{};
        anchoredPosition_ = Vector2(local) - AnchorReference(parentRect);
        appliedLocal_ = local;
    } else {
        appliedLocal_.z = local.z;
    }
    if (Parent() != seenTransformParent_) valid_ = false;
    internal::MarkLayoutChanged();
    Validate();
    internal::MarkUIChanged();
}

void RectTransform::OnTransformParentChanged() {
    valid_ = false;
    internal::MarkLayoutChanged();
    Validate();
    // Marked whether or not the size changed, unlike in Changed: a layout around the new parent
    // has to place this child either way.
    LayoutRebuilder::MarkLayoutForRebuild(this);
    internal::MarkUIChanged();
}

void RectTransform::CopyPlacementFrom(const Transform& other) {
    Transform::CopyPlacementFrom(other);
    if (const auto* r = dynamic_cast<const RectTransform*>(&other)) {
        anchorMin_ = r->anchorMin_;
        anchorMax_ = r->anchorMax_;
        anchoredPosition_ = r->anchoredPosition_;
        sizeDelta_ = r->sizeDelta_;
        pivot_ = r->pivot_;
    } else {
        // A plain Transform has no anchors to copy. Its local x and y become the anchored
        // position, and this object keeps its own anchors, pivot and size delta.
        anchoredPosition_ = Vector2(LocalPosition());
    }
    appliedLocal_ = LocalPosition();
    // The copy is just marked here; the rectangle is computed on the next Validate.
    valid_ = false;
    internal::MarkLayoutChanged();
}

const internal::NodeLinks& RectTransform::Links() const {
    const GameObject& go = GetGameObject();
    // The stored count starts at the largest size_t, so the first call fills the links.
    if (go.ComponentCount() != links_.componentCount) {
        links_.componentCount = go.ComponentCount();
        links_.graphic = go.GetComponent<Graphic>();
        links_.canvas = go.GetComponent<Canvas>();
        links_.group = go.GetComponent<CanvasGroup>();
        links_.rectMask = go.GetComponent<RectMask2D>();
        links_.mask = go.GetComponent<Mask>();
        links_.layoutElementCount = links_.layoutControllerCount = 0;
        links_.ignorer = nullptr;
        links_.ignorerOwner = nullptr;
        for (Component* c : go.Components()) {
            if (c == nullptr || c->IsDestroyed()) continue;
            // The list holds kMaxLayout entries, and further elements are left out. A layout group
            // lands both here and in the controller list below, since it implements both
            // interfaces. The owner is stored because the interface itself does not lead back to
            // the Component.
            if (auto* e = dynamic_cast<ILayoutElement*>(c); e != nullptr && links_.layoutElementCount < internal::NodeLinks::kMaxLayout) {
                links_.layoutElementOwners[links_.layoutElementCount] = c;
                links_.layoutElements[links_.layoutElementCount++] = e;
            }
            if (auto* l = dynamic_cast<ILayoutController*>(c); l != nullptr && links_.layoutControllerCount < internal::NodeLinks::kMaxLayout) {
                const int k = links_.layoutControllerCount++;
                links_.layoutControllers[k] = l;
                links_.layoutControllerOwners[k] = c;
                links_.layoutControllerIsSelf[k] = dynamic_cast<ILayoutSelfController*>(c) != nullptr;
                links_.layoutControllerIsGroup[k] = dynamic_cast<ILayoutGroup*>(c) != nullptr;
            }
            if (auto* ig = dynamic_cast<ILayoutIgnorer*>(c); ig != nullptr && links_.ignorer == nullptr) {
                links_.ignorer = ig;
                links_.ignorerOwner = c;
            }
        }
    }
    return links_;
}

namespace internal {
bool ScreenRay(const Component* camera, Vector2 screenPoint, Vector3& origin, Vector3& direction) {
    const auto& bridge = State().cameraBridge;
    // A camera without an installed bridge function falls through to the overlay case below.
    if (camera != nullptr && bridge.screenPointToRay) return bridge.screenPointToRay(camera, screenPoint, origin, direction);
    // Overlay canvases: world units are screen pixels and the view looks along +z.
    origin = Vector3(screenPoint, -100000.0f);
    direction = Vector3(0.0f, 0.0f, 1.0f);
    return true;
}
}  // namespace internal

// ---- RectTransformUtility -----------------------------------------------------------------

namespace RectTransformUtility {

using internal::ScreenRay;

bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Component* camera,
                                        Vector3& worldPoint) {
    Vector3 origin, direction;
    if (!ScreenRay(camera, screenPoint, origin, direction)) return false;
    // The sign of the normal does not matter, as it cancels in the division. For an unrotated
    // overlay rectangle at z 0, denom is -1 and t is 100000, so the hit keeps the screen point's x
    // and y.
    const Vector3 normal = rect.Rotation() * Vector3(0.0f, 0.0f, -1.0f);
    const float denom = glm::dot(normal, direction);
    // The ray runs along the plane and has no single hit point. Here, and when the plane lies
    // behind the origin, worldPoint is left unwritten.
    if (std::fabs(denom) < 1e-8f) return false;
    const float t = glm::dot(rect.Position() - origin, normal) / denom;
    if (t < 0.0f) return false;
    worldPoint = origin + direction * t;
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Component* camera,
                                        Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = Vector2(rect.InverseTransformPoint(world));
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Component* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect.GetRect();
    // The edges count as inside on all four sides, so a point on the border shared by two
    // rectangles is in both.
    return local.x >= r.x && local.x <= r.XMax() && local.y >= r.y && local.y <= r.YMax();
}

Vector2 WorldToScreenPoint(const Component* camera, const Vector3& worldPoint) {
    const auto& bridge = internal::State().cameraBridge;
    if (camera != nullptr && bridge.worldToScreenPoint) return bridge.worldToScreenPoint(camera, worldPoint);
    return Vector2(worldPoint);
}

}  // namespace RectTransformUtility

}  // namespace engine::ui
