#pragma once
// engine/ui/ScrollRect.h — a scroll view: content moved inside a viewport by drags, the wheel,
// inertia and code.
//
// Positions: the content's anchored position moves; the normalised position is 0..1 along each
// axis where the content is longer than the viewport (vertical 1 = top, 0 = bottom; horizontal 0 =
// left, 1 = right) and goes outside 0..1 while the content is pulled past an end. When the
// content is no longer than the viewport along an axis the value is exactly 0 or 1: 1 when the
// viewport's lower (left) edge lies beyond the content's, else 0. A velocity (layout units per
// second) that is positive moves the content up / right. Movement types: Elastic (pulled past an
// end, it springs back over `elasticity` seconds), Clamped (never past an end), Unrestricted.
// With inertia the velocity a drag leaves decays by decelerationRate per second. The motion runs
// in LateUpdate (unscaled time); onValueChanged fires with the normalised position whenever the
// content moved.
//
// The drag handlers are public: game code may forward a pointer event to them (one list handing
// its drag on to another). Subclasses (the recycling list) override them and OnPositionChanged.
//
// Main thread only.

#include "engine/content/PersistentEvent.h"
#include "engine/core/Event.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ENGINE_COMPONENT(ScrollRect)
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The visible area; its own RectTransform when unset.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType = MovementType::Elastic;
    // Seconds the content takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the velocity kept after one second.
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    Scrollbar* HorizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* s);
    Scrollbar* VerticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* s);

    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    // Stops inertia and springing.
    void StopMovement() { velocity_ = Vector2(0.0f); }
    bool Dragging() const { return dragging_; }

    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    PersistentEvent<Vector2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    static void DeclareFields(FieldList<ScrollRect>& f);

    // Content and viewport bounds in the viewport's space (the content at least as large as the
    // viewport, placed by its pivot), brought up to date now.
    void UpdateBounds() const;
    Rect ViewBounds() const { return viewBounds_; }
    Rect ContentBounds() const { return contentBounds_; }

protected:
    // Moves the content (axes that do not scroll keep their value).
    void SetContentAnchoredPosition(Vector2 p);
    // After the content moved (once per change, from LateUpdate, drags and code).
    virtual void OnPositionChanged() {}
    // Sets one axis's normalised position (0: x, 1: y).
    void SetNormalizedPosition(float value, int axis);
    // How far the content must move back to sit inside the viewport after moving by `delta`.
    Vector2 CalculateOffset(Vector2 delta) const;
    // Fires the change when something moved since the last check.
    void NotifyIfMoved(Vector2 offset);
    // Moves the content by `delta` as if it had always been there (a drag in progress, inertia and
    // the change check keep their reference): looping lists wrap their content with it.
    void ShiftContent(Vector2 delta);

private:
    void UpdateScrollbars(Vector2 offset);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    bool horizontal_ = true;
    bool vertical_ = true;
    Vector2 velocity_{0.0f};
    bool dragging_ = false;
    Vector2 pointerStartLocal_{0.0f};
    Vector2 contentStartPosition_{0.0f};
    mutable Rect viewBounds_;
    mutable Rect contentBounds_;
    Rect prevViewBounds_;
    Rect prevContentBounds_;
    Vector2 prevPosition_{0.0f};
    // The content's position at the end of the last LateUpdate (drag velocity).
    Vector2 framePosition_{0.0f};
    bool updatingScrollbars_ = false;
};

}  // namespace engine::ui
