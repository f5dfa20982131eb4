/*
 * Moves a dragged element with the pointer and pushes it back on release, steps an image's fill
 * toward a goal, and marks a graphic's vertices dirty on each update. Dragging relies on the
 * RectTransform found in Start; without it, drag events only switch isDraging.
 * ModifyFillAmountValue prepares a glide and Update carries it out through m_step, m_stepsLeft and
 * m_isMoving. The three components share no state with one another.
 */
#include "src/ui/DragAreaHandle.h"

#include "engine/core/TypeImpl.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(DragAreaHandle, engine::Component)
ENGINE_DEFINE_COMPONENT(ImageFilledGradation, engine::ui::Image)
ENGINE_DEFINE_COMPONENT(GraphicMeshRefresher, engine::Component)

namespace {
engine::ui::RectTransform* RectOf(const engine::Ref<engine::GameObject>& object) {
    return object ? dynamic_cast<engine::ui::RectTransform*>(&object->GetTransform()) : nullptr;
}
}  // namespace

// ---- DragAreaHandle -----------------------------------------------------------------------------

void DragAreaHandle::DeclareFields(engine::FieldList<DragAreaHandle>& f) {
    f.Add("MaxSizeTransform", &DragAreaHandle::MaxSizeTransform);
    f.Add("selfSize", &DragAreaHandle::selfSize);
}

void DragAreaHandle::Start() { m_rectTransform = dynamic_cast<engine::ui::RectTransform*>(&GetTransform()); }

void DragAreaHandle::OnBeginDrag(engine::ui::PointerEventData&) { isDraging = true; }

void DragAreaHandle::OnDrag(engine::ui::PointerEventData& e) {
    if (m_rectTransform == nullptr) return;
    engine::Vector3 point{0.0f};
    if (engine::ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(*m_rectTransform, e.position,
                                                                            e.PressEventCamera(), point)) {
        m_rectTransform->SetPosition(point);
    }
}

void DragAreaHandle::OnEndDrag(engine::ui::PointerEventData&) {
    isDraging = false;
    engine::ui::RectTransform* area = RectOf(MaxSizeTransform);
    if (area == nullptr || m_rectTransform == nullptr) return;
    engine::ui::RectTransform* size = RectOf(selfSize);
    // Without selfSize the half sizes are 0, so only the anchored point itself is kept inside the
    // area.
    const float hw = size != nullptr ? size->GetRect().width * 0.5f : 0.0f;
    const float hh = size != nullptr ? size->GetRect().height * 0.5f : 0.0f;
    const float W = area->GetRect().width;
    const float H = area->GetRect().height;
    // One coordinate a check, each reading the position afresh: the last two win for an element
    // larger than the area.
    auto fix = [&](int axis, float value) {
        engine::Vector2 p = m_rectTransform->AnchoredPosition();
        p[axis] = value;
        m_rectTransform->SetAnchoredPosition(p);
    };
    // With W = 500 and hw = 50, x may lie from -450 to -50. An x of -20 reaches 30, past the right
    // edge, and is set to -50; an x of -480 reaches -530 and is set to 50 - 500 = -450.
    if (m_rectTransform->AnchoredPosition().x + hw > 0.0f) fix(0, -hw);
    if (m_rectTransform->AnchoredPosition().y + hh > 0.0f) fix(1, -hh);
    if (m_rectTransform->AnchoredPosition().x - hw < -W) fix(0, hw - W);
    if (m_rectTransform->AnchoredPosition().y - hh < -H) fix(1, hh - H);
}

// ---- ImageFilledGradation -----------------------------------------------------------------------

void ImageFilledGradation::DeclareFields(engine::FieldList<ImageFilledGradation>& f) {
    f.Add("m_stepCount", &ImageFilledGradation::m_stepCount);
}

void ImageFilledGradation::Start() {
    m_isMoving = false;
    m_initialFill = FillAmount();
}

void ImageFilledGradation::ModifyFillAmountValue(float target) {
    const float goal = target < 1.0f ? target : 1.0f;
    // From a fill of 0.2 to a target of 0.7 in 5 steps, each frame adds 0.1; a target below the
    // current fill gives a negative step.
    m_step = (goal - FillAmount()) / static_cast<float>(m_stepCount);
    m_stepsLeft = m_stepCount;
    m_isMoving = true;
}

void ImageFilledGradation::Update() {
    if (!m_isMoving) return;
    SetFillAmount(FillAmount() + m_step);
    // The glide ends by counting frames, not by comparing fills, so rounding in the additions
    // cannot keep it running.
    if (--m_stepsLeft <= 0) m_isMoving = false;
}

// ---- GraphicMeshRefresher -----------------------------------------------------------------------

void GraphicMeshRefresher::DeclareFields(engine::FieldList<GraphicMeshRefresher>& f) {
    f.Add("m_graphic", &GraphicMeshRefresher::m_graphic);
}

void GraphicMeshRefresher::Reset() { m_graphic = GetGameObject().GetComponent<engine::ui::Graphic>(); }

// A template that names no graphic refreshes the one on its own object.
void GraphicMeshRefresher::Awake() {
    // A graphic set beforehand wins; if the object has none either, m_graphic stays empty and
    // Update does nothing.
    if (!m_graphic) Reset();
}

void GraphicMeshRefresher::Update() {
    if (m_graphic) m_graphic->SetVerticesDirty();
}

}  // namespace ui
