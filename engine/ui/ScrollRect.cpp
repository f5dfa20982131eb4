/*
 * Scrolls a content rectangle behind a viewport by changing its anchored position. UpdateBounds
 * measures both rectangles in viewport space, CalculateOffset reads those cached bounds to find
 * how far the content is past an end, and the drag, wheel, inertia and normalised-position paths
 * build on the two. Each path ends in NotifyIfMoved, which compares with the last reported state
 * before it updates scrollbars and fires events. Bounds must therefore be fresh before an offset
 * is computed. Drags only move the content; LateUpdate derives the velocity from that movement and
 * applies inertia or the spring after release.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine::ui {

ENGINE_DEFINE_COMPONENT(ScrollRect, Component)

namespace {

// Critically damped spring towards `target` (velocity in units per second).
float SpringTo(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when elasticity is zero. Example: from 0 to 10 at rest, with
    // smoothTime 0.1 and dt 0.02, omega is 20 and decay about 0.67, so the result is about 0.62
    // and the velocity about 53.6.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never pass the target.
    if ((target - current > 0.0f) == (out > target)) {
        // An overshoot ends exactly on the target with zero velocity, so the spring does not swing
        // to the other side.
        out = target;
        velocity = dt > 0.0f ? (out - target) / dt : 0.0f;
    }
    return out;
}

// How far a drag past an end actually moves: less and less the farther it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    // An empty viewport would divide by zero below. The result approaches viewSize but does not
    // reach it: a pull of 100 in a viewport of 200 gives (1 - 1/1.275) * 200, about 43.
    if (viewSize <= 0.0f) return 0.0f;
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    return (1.0f - 1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f)) * viewSize * sign;
}

// Without an engine the step is zero, and LateUpdate then skips all motion but still checks for
// changes.
float UnscaledDelta() { return Engine::Instance() != nullptr ? Time::UnscaledDeltaTime() : 0.0f; }

}  // namespace

// The scrollbar references are registered as plain members, not through their setters, so a
// scrollbar filled in this way gets its listener only when OnEnable runs.
void ScrollRect::DeclareFields(FieldList<ScrollRect>& f) {
    f.Add("content", &ScrollRect::content_);
    f.Add("viewport", &ScrollRect::viewport_);
    f.Add("horizontal", &ScrollRect::horizontal_);
    f.Add("vertical", &ScrollRect::vertical_);
    f.Add("movementType", &ScrollRect::movementType);
    f.Add("elasticity", &ScrollRect::elasticity);
    f.Add("inertia", &ScrollRect::inertia);
    f.Add("decelerationRate", &ScrollRect::decelerationRate);
    f.Add("scrollSensitivity", &ScrollRect::scrollSensitivity);
    f.Add("horizontalScrollbar", &ScrollRect::horizontalScrollbar_);
    f.Add("verticalScrollbar", &ScrollRect::verticalScrollbar_);
    f.Add("onValueChanged", &ScrollRect::onValueChanged);
}

// Null when no viewport is set and the object's own transform is not a RectTransform; UpdateBounds
// then leaves the old bounds in place.
RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return dynamic_cast<RectTransform*>(&GetTransform());
}

Scrollbar* ScrollRect::HorizontalScrollbar() const { return horizontalScrollbar_.Get(); }
Scrollbar* ScrollRect::VerticalScrollbar() const { return verticalScrollbar_.Get(); }

// Listeners are tagged with this, so removing the old ones first means that setting the same
// scrollbar again does not leave two. OnEnable relies on that. The flag check ignores value
// changes that UpdateScrollbars itself causes.
void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
    if (Scrollbar* old = horizontalScrollbar_.Get()) old->onValueChanged.RemoveListeners(this);
    horizontalScrollbar_ = s;
    if (s != nullptr) {
        s->onValueChanged.AddListener([this](float v) { if (!updatingScrollbars_) SetNormalizedPosition(v, 0); }, this);
    }
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
    if (Scrollbar* old = verticalScrollbar_.Get()) old->onValueChanged.RemoveListeners(this);
    verticalScrollbar_ = s;
    if (s != nullptr) {
        s->onValueChanged.AddListener([this](float v) { if (!updatingScrollbars_) SetNormalizedPosition(v, 1); }, this);
    }
}

void ScrollRect::UpdateBounds() const {
    const RectTransform* view = Viewport();
    const RectTransform* content = content_.Get();
    if (view == nullptr) return;
    viewBounds_ = view->GetRect();
    if (content == nullptr) {
        contentBounds_ = Rect{};
        return;
    }
    Vector3 corners[4];
    content->GetLocalCorners(corners);
    // Takes content-local corners through world space into viewport space. The box around all four
    // corners is used, so rotated or scaled content is still measured by its full extent.
    const Matrix4x4 toView = view->WorldToLocalMatrix() * content->LocalToWorldMatrix();
    Vector2 lo(1e30f), hi(-1e30f);
    for (const Vector3& c : corners) {
        const Vector2 p = Vector2(toView * Vector4(c, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Content smaller than the viewport counts as viewport-sized, placed by its pivot.
    Vector2 size = hi - lo;
    Vector2 centre = (lo + hi) * 0.5f;
    const Vector2 pivot = content->Pivot();
    for (int a = 0; a < 2; ++a) {
        const float excess = viewBounds_.Size()[a] - size[a];
        if (excess > 0.0f) {
            // Padding grows away from the pivot. With a viewport of 0..100 and content at 40..100
            // with pivot y 1, the excess is 40 and the centre goes from 70 to 50, so the box
            // becomes 0..100 and the top edge stays put.
            centre[a] -= excess * (pivot[a] - 0.5f);
            size[a] = viewBounds_.Size()[a];
        }
    }
    contentBounds_ = Rect(centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y);
}

// Works on the cached bounds, so UpdateBounds must have run since the last move. The content box
// is padded to at least the viewport's size, so normally only one side of an axis can show a gap.
// Example: viewport 0..100, content -20..130 and delta 30 put the left edge at 10, giving an
// offset of -10. Axes that do not scroll report zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    const Vector2 min = contentBounds_.Min() + delta;
    const Vector2 max = contentBounds_.Max() + delta;
    const Vector2 vmin = viewBounds_.Min(), vmax = viewBounds_.Max();
    if (horizontal_) {
        if (min.x > vmin.x) {
            offset.x = vmin.x - min.x;
        } else if (max.x < vmax.x) {
            offset.x = vmax.x - max.x;
        }
    }
    if (vertical_) {
        if (max.y < vmax.y) {
            offset.y = vmax.y - max.y;
        } else if (min.y > vmin.y) {
            offset.y = vmin.y - min.y;
        }
    }
    return offset;
}

// Refreshes the bounds after a real change but sends no notification; callers follow up with
// NotifyIfMoved.
void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    const Vector2 current = content->AnchoredPosition();
    if (!horizontal_) p.x = current.x;
    if (!vertical_) p.y = current.y;
    if (p != current) {
        content->SetAnchoredPosition(p);
        UpdateBounds();
    }
}

float ScrollRect::HorizontalNormalizedPosition() const {
    UpdateBounds();
    const float hidden = contentBounds_.width - viewBounds_.width;
    if (hidden <= 0.0001f) return viewBounds_.x > contentBounds_.x + 0.0001f ? 1.0f : 0.0f;
    // With a viewport of 0..100 and content at -50..250, 200 units are hidden and the value is 50
    // / 200 = 0.25.
    return (viewBounds_.x - contentBounds_.x) / hidden;
}

float ScrollRect::VerticalNormalizedPosition() const {
    UpdateBounds();
    const float hidden = contentBounds_.height - viewBounds_.height;
    if (hidden <= 0.0001f) return viewBounds_.y > contentBounds_.y + 0.0001f ? 1.0f : 0.0f;
    return (viewBounds_.y - contentBounds_.y) / hidden;
}

// Each axis notifies separately, so listeners can be called twice, the first time with only x
// updated.
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

// Inverse of the getters: for 0.25 with 200 units hidden and the viewport starting at 0, the
// content's lower edge is wanted at -50. The position is written directly, not through
// SetContentAnchoredPosition, so code can also move an axis that is switched off for scrolling.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    UpdateBounds();
    const float hidden = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
    const float wantedMin = viewBounds_.Min()[axis] - value * hidden;
    const float move = wantedMin - contentBounds_.Min()[axis];
    Vector2 p = content->AnchoredPosition();
    if (std::fabs(move) > 0.001f) {
        p[axis] += move;
        content->SetAnchoredPosition(p);
        UpdateBounds();
    }
    // Otherwise leftover inertia would carry the content away from the position just set.
    velocity_[axis] = 0.0f;
    NotifyIfMoved(CalculateOffset(Vector2(0.0f)));
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    // Moving a handle can raise its onValueChanged. Without this flag the listener would call
    // SetNormalizedPosition, which clears the velocity and would stop inertia.
    updatingScrollbars_ = true;
    if (Scrollbar* h = horizontalScrollbar_.Get()) {
        // The handle shrinks while content is pulled past an end: viewport 100, content 400 and an
        // offset of 20 give 0.2 instead of 0.25.
        h->SetSize(contentBounds_.width > 0.0f
                       ? std::clamp((viewBounds_.width - std::fabs(offset.x)) / contentBounds_.width, 0.0f, 1.0f)
                       : 1.0f);
        h->SetValue(HorizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar_.Get()) {
        v->SetSize(contentBounds_.height > 0.0f
                       ? std::clamp((viewBounds_.height - std::fabs(offset.y)) / contentBounds_.height, 0.0f, 1.0f)
                       : 1.0f);
        v->SetValue(VerticalNormalizedPosition());
    }
    updatingScrollbars_ = false;
}

void ScrollRect::NotifyIfMoved(Vector2 offset) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    const Vector2 pos = content->AnchoredPosition();
    if (viewBounds_ == prevViewBounds_ && contentBounds_ == prevContentBounds_ && pos == prevPosition_) return;
    // The new state is stored before any callback runs, so a handler that calls back in here
    // without moving anything further returns at the check above instead of recursing.
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = pos;
    UpdateScrollbars(offset);
    OnPositionChanged();
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::ShiftContent(Vector2 delta) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + delta);
    // Every stored reference moves by the same delta. If the content is 10 units ahead of
    // framePosition_, it still is afterwards, so a wrap does not look like a sudden burst of speed
    // or make a running drag jump.
    contentStartPosition_ += delta;
    prevPosition_ += delta;
    framePosition_ += delta;
    UpdateBounds();
    prevContentBounds_ = contentBounds_;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // Stops coasting content before a drag starts. OnBeginDrag does not clear the velocity, so
    // code that forwards only that event keeps the old one.
    velocity_ = Vector2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsActiveAndEnabled() || content_.Get() == nullptr) return;
    UpdateBounds();
    pointerStartLocal_ = Vector2(0.0f);
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*Viewport(), e.position, e.PressEventCamera(),
                                                             pointerStartLocal_);
    contentStartPosition_ = content_->AnchoredPosition();
    // Content may have moved since the last LateUpdate; resetting this keeps that movement out of
    // the drag velocity.
    framePosition_ = contentStartPosition_;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != InputButton::Left || !IsActiveAndEnabled() || content_.Get() == nullptr) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*Viewport(), e.position, e.PressEventCamera(), local)) {
        return;
    }
    UpdateBounds();
    // Computed from the drag's starting point rather than from the last event, so resistance does
    // not build up and moving the pointer back retraces the same path.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    const Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
    // Brings the content back to the end; Elastic then lets part of the pull through. Pulled 100
    // too far right in a 200 wide viewport, the offset is -100 and the content ends about 43 past
    // the end.
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
    NotifyIfMoved(CalculateOffset(Vector2(0.0f)));
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // The velocity is kept, and LateUpdate turns it into inertia from the next frame.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActiveAndEnabled() || content_.Get() == nullptr) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    // Wheel up moves the content down (towards the start of a vertical list).
    delta.y *= -1.0f;
    if (vertical_ && !horizontal_) {
        // A list that scrolls along one axis follows the stronger wheel direction: (3, -1) on a
        // vertical list becomes (0, 3).
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = content_->AnchoredPosition() + delta * scrollSensitivity;
    // Only Clamped stops at the end here. Elastic content may go past it and is sprung back by
    // LateUpdate.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content_->AnchoredPosition());
    SetContentAnchoredPosition(position);
    NotifyIfMoved(CalculateOffset(Vector2(0.0f)));
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    UpdateBounds();
    const float dt = UnscaledDelta();
    Vector2 offset = CalculateOffset(Vector2(0.0f));
    if (dt > 0.0f) {
        // While a drag is running the pointer alone decides the position, so neither spring nor
        // inertia acts.
        if (!dragging_ && (offset != Vector2(0.0f) || velocity_ != Vector2(0.0f))) {
            Vector2 position = content->AnchoredPosition();
            for (int a = 0; a < 2; ++a) {
                // A spring that has all but arrived snaps, so inertia is not held back by it.
                if (std::fabs(offset[a]) < 0.1f) {
                    position[a] += offset[a];
                    offset[a] = 0.0f;
                }
                if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                    float speed = velocity_[a];
                    position[a] = SpringTo(position[a], position[a] + offset[a], speed, elasticity, dt);
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    velocity_[a] = speed;
                } else if (inertia) {
                    // Raising to the power dt makes the decay independent of frame rate: at 0.135,
                    // a velocity of 1000 falls to about 367 after half a second and 135 after one,
                    // in however many steps.
                    velocity_[a] *= std::pow(decelerationRate, dt);
                    if (std::fabs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
                    position[a] += velocity_[a] * dt;
                } else {
                    velocity_[a] = 0.0f;
                }
            }
            if (movementType == MovementType::Clamped) {
                offset = CalculateOffset(position - content->AnchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            const Vector2 newVelocity = (content->AnchoredPosition() - framePosition_) / dt;
            // Blends towards the newest speed to smooth out jitter. With dt 0.02 the weight is
            // 0.2, so a 10 unit move from rest measures 500 and gives 100. Holding the pointer
            // still lets the velocity fade before release.
            velocity_ = velocity_ + (newVelocity - velocity_) * std::min(1.0f, dt * 10.0f);
        }
    }
    framePosition_ = content->AnchoredPosition();
    NotifyIfMoved(CalculateOffset(Vector2(0.0f)));
}

void ScrollRect::OnEnable() {
    // Passing the current scrollbar to its own setter attaches the listener, and does so without
    // duplicates on later enables.
    if (Scrollbar* h = horizontalScrollbar_.Get()) SetHorizontalScrollbar(h);
    if (Scrollbar* v = verticalScrollbar_.Get()) SetVerticalScrollbar(v);
}

void ScrollRect::OnDisable() {
    // Later OnDrag calls are ignored until a new OnBeginDrag, and the content does not coast on
    // when enabled again.
    dragging_ = false;
    velocity_ = Vector2(0.0f);
}

}  // namespace engine::ui
