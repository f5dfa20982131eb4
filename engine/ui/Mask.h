#pragma once
// engine/ui/Mask.h — clipping of children.
//
// RectMask2D clips everything below it to its rectangle (axis-aligned in canvas space): the draw
// list carries the rectangle as a clip rect, elements entirely outside are not drawn, and ray
// casts outside it miss. Mask clips to the graphic on its object through the stencil (see
// DrawList.h) and, for hits and culling, to that graphic's rectangle; showMaskGraphic false
// hides the mask's own graphic while it still masks.

#include "engine/core/Component.h"

namespace engine::ui {

class RectMask2D : public Component {
    ENGINE_COMPONENT(RectMask2D)
public:
    void OnEnable() override;
    void OnDisable() override;
};

class Mask : public Component {
    ENGINE_COMPONENT(Mask)
public:
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool show);
    void OnEnable() override;
    void OnDisable() override;
    static void DeclareFields(FieldList<Mask>& f);

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine::ui
