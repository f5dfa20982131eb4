#pragma once
// src/ui/DragAreaHandle.h — interface components driven by pointer events and frames:
//
// - DragAreaHandle: a finger drags the element (its pivot under the finger); when the drag ends
//   the element, a selfSize-sized rectangle centred on its anchored position, is pushed back into
//   the area MaxSizeTransform spans left and down from the anchor (-W..0, -H..0).
// - ImageFilledGradation: a filled image whose fill glides to a new value over m_stepCount frames.
// - GraphicMeshRefresher: rebuilds one graphic's mesh, modifiers included, every frame.

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ui {

class DragAreaHandle : public engine::Component,
                       public engine::ui::IBeginDragHandler,
                       public engine::ui::IDragHandler,
                       public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT(DragAreaHandle)
public:
    static void DeclareFields(engine::FieldList<DragAreaHandle>& f);
    void Start() override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    // Puts the element's pivot at the finger on the element's plane; a miss leaves it.
    void OnDrag(engine::ui::PointerEventData& e) override;
    // Ends the drag and pushes the element back inside the area (nothing without one).
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    engine::Ref<engine::GameObject> MaxSizeTransform;
    engine::Ref<engine::GameObject> selfSize;
    bool isDraging = false;

private:
    engine::ui::RectTransform* m_rectTransform = nullptr;
};

class ImageFilledGradation : public engine::ui::Image {
    ENGINE_COMPONENT(ImageFilledGradation)
public:
    static void DeclareFields(engine::FieldList<ImageFilledGradation>& f);
    void Start() override;
    void Update() override;
    // Glides from the current fill to min(target, 1) in m_stepCount frames (a glide under way is
    // replaced).
    void ModifyFillAmountValue(float target);
    // Back to the fill the image started with; a glide under way goes on from there.
    void ResetAmount() { SetFillAmount(m_initialFill); }

    int m_stepCount = 5;
    bool m_isMoving = false;
    float m_step = 0.0f;
    int m_stepsLeft = 0;
    float m_initialFill = 0.0f;
};

class GraphicMeshRefresher : public engine::Component {
    ENGINE_COMPONENT(GraphicMeshRefresher)
public:
    static void DeclareFields(engine::FieldList<GraphicMeshRefresher>& f);
    // Takes the graphic on the component's own object.
    void Reset();
    void Awake() override;
    void Update() override;

    engine::Ref<engine::ui::Graphic> m_graphic;
};

}  // namespace ui
