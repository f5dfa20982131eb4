#pragma once
// src/core/UGUISizeAutoChange.h — keeps an interface element the size of a graphic plus padding.
//
// From its first run on, every time the target graphic's vertices change (a text changes, an
// image gets another sprite) the element's rectangle becomes the target's rectangle size plus
// left + right across and bottom + top up. The fields are set on the template object.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Graphic.h"

namespace core {

class UGUISizeAutoChange : public engine::Component {
    ENGINE_COMPONENT(UGUISizeAutoChange)
public:
    engine::Ref<engine::ui::Graphic> target;
    float top = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    float right = 0.0f;

    static void DeclareFields(engine::FieldList<UGUISizeAutoChange>& f) {
        f.Add("target", &UGUISizeAutoChange::target);
        f.Add("top", &UGUISizeAutoChange::top);
        f.Add("bottom", &UGUISizeAutoChange::bottom);
        f.Add("left", &UGUISizeAutoChange::left);
        f.Add("right", &UGUISizeAutoChange::right);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnTargetChanged();

    engine::Ref<engine::ui::Graphic> registered_;
    int token_ = 0;
};

}  // namespace core
