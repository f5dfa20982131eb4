#pragma once
// src/ui/UIDragByVesper.h — lets a finger move an interface element; with m_isPrecision the point
// grabbed stays under the finger, otherwise the element's pivot goes to it. A pointer that misses
// the element's plane leaves it where it is.

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace ui {

class UIDragByVesper : public engine::Component,
                       public engine::ui::IBeginDragHandler,
                       public engine::ui::IDragHandler,
                       public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT(UIDragByVesper)
public:
    static void DeclareFields(engine::FieldList<UIDragByVesper>& f);

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override { Move(e); }
    void OnEndDrag(engine::ui::PointerEventData& e) override { Move(e); }

    bool m_isPrecision = false;

private:
    engine::ui::RectTransform* Rect();
    void Move(engine::ui::PointerEventData& e);

    engine::Vector3 offset_{0.0f};
    engine::ui::RectTransform* rect_ = nullptr;
};

}  // namespace ui
