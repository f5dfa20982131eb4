/*
 * Turns pointer positions into a slider or scroll bar value and shows that value by moving the
 * anchors of the handle and fill rectangles. The pointer handlers filter the event, UpdateDrag
 * converts the position to a fraction, and Set stores it, redraws and then notifies. offset_ links
 * the events of one gesture: it is measured when the handle is grabbed and subtracted during the
 * drag, so it must be set before the first OnDrag. Slider clamps a value as it stores it, while
 * Scrollbar stores the raw value and clamps and snaps it on reading.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeImpl.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

ENGINE_DEFINE_COMPONENT(Slider, Selectable)
ENGINE_DEFINE_COMPONENT(Scrollbar, Selectable)

namespace {
// Null for a null rectangle, and also when the parent's transform is not a RectTransform, so
// callers need only one check.
RectTransform* ParentRectOf(RectTransform* r) {
    return r != nullptr ? dynamic_cast<RectTransform*>(r->Parent()) : nullptr;
}

// The pointer in `rect`'s space as a fraction of its rectangle along `axis`, minus `offset`.
bool PointerFraction(const PointerEventData& e, const RectTransform& rect, int axis, Vector2 offset, float& out) {
    Vector2 local;
    // Fails when the pointer cannot be projected onto the rectangle's plane; `out` is then left
    // untouched.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, e.position, e.PressEventCamera(), local)) {
        return false;
    }
    const Rect r = rect.GetRect();
    const float size = axis == 0 ? r.width : r.height;
    // A collapsed rectangle has no usable fraction, and this also avoids dividing by zero.
    if (size <= 0.0f) return false;
    // Measured from the minimum corner, not the pivot. With a width of 200 starting at -100, a
    // local x of 20 and an offset of 10 give 110 / 200 = 0.55.
    const Vector2 p = local - r.Min() - offset;
    out = std::clamp(p[axis] / size, 0.0f, 1.0f);
    return true;
}
}  // namespace

// ---- Slider -------------------------------------------------------------------------------

void Slider::DeclareFields(FieldList<Slider>& f) {
    f.Add("fillRect", &Slider::fillRect_);
    f.Add("handleRect", &Slider::handleRect_);
    f.Add("direction", &Slider::direction_);
    f.Add("minValue", &Slider::minValue_);
    f.Add("maxValue", &Slider::maxValue_);
    f.Add("wholeNumbers", &Slider::wholeNumbers_);
    f.Add("value", &Slider::value_);
    f.Add("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}
void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Slider::SetMinValue(float v) {
    minValue_ = v;
    // Clamps the current value to the new limit and notifies if that moved it.
    Set(value_, true);
    // Needed even when the value stays, because its fraction of the range has changed: 5 in 0..10
    // sits at 0.5, but at 0.25 once the maximum is 20. Set returns early in that case without
    // redrawing.
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // The limits may be given in either order; std::clamp requires the lower one first.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float c = std::clamp(v, lo, hi);
    if (wholeNumbers_) c = std::round(c);
    return c;
}

float Slider::Value() const { return wholeNumbers_ ? std::round(value_) : value_; }

float Slider::NormalizedValue() const {
    // An empty range would divide by zero, so it counts as the start.
    if (minValue_ == maxValue_) return 0.0f;
    // Also holds for a descending range, where both differences are negative: 7.5 in 10..0 gives
    // -2.5 / -10 = 0.25.
    return std::clamp((Value() - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

// The fraction is not clamped here; Set limits the resulting value.
void Slider::SetNormalizedValue(float v) { SetValue(minValue_ + (maxValue_ - minValue_) * v); }

void Slider::Set(float v, bool notify) {
    const float c = ClampValue(v);
    // Compares after clamping, so pushing further past a limit neither redraws nor notifies.
    if (c == value_) return;
    value_ = c;
    // Redrawn before the listeners run, so they find the rectangles already at the new value.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(c);
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = NormalizedValue();
    // The fill spans from the start edge to the value. At 0.3 its anchors are 0 and 0.3, or 0.7
    // and 1 when reversed. The anchors of the other axis are kept as they were.
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 min = fill->AnchorMin(), max = fill->AnchorMax();
        if (Reversed()) {
            min[axis] = 1.0f - n;
            max[axis] = 1.0f;
        } else {
            min[axis] = 0.0f;
            max[axis] = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 min = handle->AnchorMin(), max = handle->AnchorMax();
        // Both anchors meet at one point, so the handle keeps its own length along the axis and
        // only moves.
        min[axis] = max[axis] = Reversed() ? 1.0f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The handle's parent comes first because the handle's anchors are fractions of that same
    // rectangle; the fill's parent serves a slider without a handle.
    RectTransform* area = ParentRectOf(handleRect_.Get());
    if (area == nullptr) area = ParentRectOf(fillRect_.Get());
    if (area == nullptr) return;
    float f = 0.0f;
    if (!PointerFraction(e, *area, Axis(), offset_, f)) return;
    // PointerFraction counts from the left or bottom edge, so a reversed direction mirrors it,
    // matching UpdateVisuals.
    SetNormalizedValue(Reversed() ? 1.0f - f : f);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !IsInteractable() || e.button != InputButton::Left) return;
    Selectable::OnPointerDown(e);
    // Clears the grab point of an earlier gesture, which would otherwise shift a press beside the
    // handle.
    offset_ = Vector2(0.0f);
    RectTransform* handle = handleRect_.Get();
    if (handle != nullptr && RectTransformUtility::RectangleContainsScreenPoint(*handle, e.position, e.EnterEventCamera())) {
        // Grabbing the handle keeps the grab point under the finger.
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, e.position, e.PressEventCamera(), local)) {
            offset_ = local - handle->GetRect().Center();
        }
    } else {
        // A press outside the handle jumps to the pointer at once; a press on the handle leaves
        // the value alone until a drag.
        UpdateDrag(e);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !IsInteractable() || e.button != InputButton::Left) return;
    UpdateDrag(e);
}

// Lets small movements count as a drag, so the handle follows the pointer without first lagging by
// the threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The declared value is bound to the member directly and does not pass through Set, so it is
    // brought into range here, without notifying.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

// ---- Scrollbar ----------------------------------------------------------------------------

void Scrollbar::DeclareFields(FieldList<Scrollbar>& f) {
    f.Add("handleRect", &Scrollbar::handleRect_);
    f.Add("direction", &Scrollbar::direction_);
    f.Add("value", &Scrollbar::value_);
    f.Add("size", &Scrollbar::size_);
    f.Add("numberOfSteps", &Scrollbar::numberOfSteps_);
    f.Add("onValueChanged", &Scrollbar::onValueChanged);
}

void Scrollbar::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}
void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Scrollbar::SetSize(float s) {
    size_ = std::clamp(s, 0.0f, 1.0f);
    UpdateVisuals();
}
void Scrollbar::SetNumberOfSteps(int n) {
    // Negative counts become 0. Both 0 and 1 leave the value continuous, since Value() snaps only
    // from two steps up.
    numberOfSteps_ = std::max(0, n);
    Set(value_, true);
    UpdateVisuals();
}

float Scrollbar::Value() const {
    float v = std::clamp(value_, 0.0f, 1.0f);
    // n steps give n - 1 intervals, so both ends are reachable. With 5 steps, 0.6 becomes
    // round(2.4) / 4 = 0.5.
    if (numberOfSteps_ > 1) v = std::round(v * static_cast<float>(numberOfSteps_ - 1)) / static_cast<float>(numberOfSteps_ - 1);
    return v;
}

void Scrollbar::Set(float v, bool notify) {
    // Change is judged on the clamped and snapped value, while the raw one is stored. With 5
    // steps, going from 0.5 to 0.6 still reads 0.5 and stays silent.
    const float before = Value();
    value_ = v;
    const float after = Value();
    if (after == before) return;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(after);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.Get();
    if (handle == nullptr) return;
    const int axis = Axis();
    // The handle's near edge can travel only the part of the bar it does not cover. With size 0.2
    // and value 0.5 it moves 0.4, giving anchors 0.4 and 0.6.
    const float movement = Value() * (1.0f - size_);
    Vector2 min = handle->AnchorMin(), max = handle->AnchorMax();
    if (Reversed()) {
        min[axis] = 1.0f - movement - size_;
        max[axis] = 1.0f - movement;
    } else {
        min[axis] = movement;
        max[axis] = movement + size_;
    }
    handle->SetAnchors(min, max);
}

void Scrollbar::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = ParentRectOf(handleRect_.Get());
    if (area == nullptr) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position, e.PressEventCamera(), local)) return;
    const Rect r = area->GetRect();
    const int axis = Axis();
    const float length = (axis == 0 ? r.width : r.height) * (1.0f - size_);
    // A handle that fills the bar has no travel, so a drag changes nothing and the division below
    // is avoided.
    if (length <= 0.0f) return;
    // Finds the handle's minimum corner from the pointer. Size minus SizeDelta is the length that
    // comes from the anchors, and half of it leads from centre to corner. On a 200 wide bar with
    // size 0.2 and no SizeDelta, a pointer 100 from the left gives 100 - 20 = 80, and 80 / 160 =
    // 0.5. handleRect_ is set here, since its parent was found above.
    const Vector2 handleCorner = local - offset_ - r.Min() - (handleRect_->GetRect().Size() - handleRect_->SizeDelta()) * 0.5f;
    const float f = std::clamp(handleCorner[axis] / length, 0.0f, 1.0f);
    SetValue(Reversed() ? 1.0f - f : f);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !IsInteractable() || e.button != InputButton::Left) return;
    Selectable::OnPointerDown(e);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !IsInteractable() || e.button != InputButton::Left) return;
    // Zero centres the handle on the pointer when the press began outside it.
    offset_ = Vector2(0.0f);
    RectTransform* handle = handleRect_.Get();
    // Uses the press position, because the pointer may have moved off the grabbed point before the
    // drag began.
    if (handle != nullptr && RectTransformUtility::RectangleContainsScreenPoint(*handle, e.pressPosition, e.EnterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, e.pressPosition, e.PressEventCamera(), local)) {
            offset_ = local - handle->GetRect().Center();
        }
    }
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (!IsActiveAndEnabled() || !IsInteractable() || e.button != InputButton::Left) return;
    UpdateDrag(e);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine::ui
