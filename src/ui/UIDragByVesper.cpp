/*
 * Keeps an element under the dragging pointer: the begin event fixes an offset, and that and later
 * events add it to the pointer's world point.
 */
#include "src/ui/UIDragByVesper.h"

#include "engine/core/TypeImpl.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(UIDragByVesper, engine::Component)

void UIDragByVesper::DeclareFields(engine::FieldList<UIDragByVesper>& f) {
    f.Add("m_isPrecision", &UIDragByVesper::m_isPrecision);
}

engine::ui::RectTransform* UIDragByVesper::Rect() {
    if (rect_ == nullptr) rect_ = dynamic_cast<engine::ui::RectTransform*>(&GetTransform());
    return rect_;
}

void UIDragByVesper::OnBeginDrag(engine::ui::PointerEventData& e) {
    // Cleared at each grab, so the offset of an earlier drag cannot shift one that sets none.
    offset_ = engine::Vector3(0.0f);
    engine::Vector3 point{0.0f};
    if (m_isPrecision && Rect() != nullptr &&
        engine::ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(*Rect(), e.position, e.PressEventCamera(),
                                                                            point)) {
        // With the pivot at x 10 and the grab at x 7 the offset is 3; a pointer at x 20 puts the
        // pivot at 23.
        offset_ = Rect()->Position() - point;
    }
    Move(e);
}

void UIDragByVesper::Move(engine::ui::PointerEventData& e) {
    engine::Vector3 point{0.0f};
    if (Rect() == nullptr ||
        !engine::ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(*Rect(), e.position, e.PressEventCamera(),
                                                                             point)) {
        return;
    }
    Rect()->SetPosition(point + offset_);
}

}  // namespace ui
