#pragma once
// engine/ui/Slider.h — value sliders and scroll bars.
//
// Slider: a value between minValue and maxValue (whole numbers optional) shown by a fill
// rectangle (anchored from the start to the value) and a handle (anchored at the value) along a
// direction. Pressing or dragging in the handle's parent rectangle moves the value.
// onValueChanged fires only on a real change; SetValueWithoutNotify changes it silently.
//
// Scrollbar: a value 0..1 and a handle size 0..1 (the visible fraction); optional steps.
// ScrollRect drives and listens to its scroll bars.
//
// Main thread only. Sections: Slider · Scrollbar

#include "engine/content/PersistentEvent.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

// ---- Slider -------------------------------------------------------------------------------

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    ENGINE_COMPONENT(Slider)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* r);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d);
    float MinValue() const { return minValue_; }
    void SetMinValue(float v);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);

    float Value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as a fraction of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float v);

    PersistentEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnEnable() override;
    static void DeclareFields(FieldList<Slider>& f);

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    int Axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Vector2 offset_{0.0f};
};

// ---- Scrollbar ----------------------------------------------------------------------------

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
    ENGINE_COMPONENT(Scrollbar)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* r);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d);
    // 0..1 (snapped to steps when numberOfSteps > 1).
    float Value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The handle's length as a fraction of the bar, 0..1.
    float Size() const { return size_; }
    void SetSize(float s);
    int NumberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int n);

    PersistentEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnEnable() override;
    static void DeclareFields(FieldList<Scrollbar>& f);

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    int Axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool Reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float value_ = 0.0f;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Vector2 offset_{0.0f};
};

}  // namespace engine::ui
