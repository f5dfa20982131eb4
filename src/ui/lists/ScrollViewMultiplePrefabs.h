#pragma once
// src/ui/lists/ScrollViewMultiplePrefabs.h — the song list's recycling scroll view (first version):
// a vertical scroll view whose drag handlers, stop and normalised position its neighbours drive.

#include "engine/core/TypeImpl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace ui {

class ScrollViewMultiplePrefabs : public engine::ui::ScrollRect {
    ENGINE_COMPONENT(ScrollViewMultiplePrefabs)
public:
    // The vertical normalised scroll position, 0 (bottom) to 1 (top).
    double NormalizedPosition() const { return VerticalNormalizedPosition(); }
    void SetNormalizedPosition(double value) { SetVerticalNormalizedPosition(static_cast<float>(value)); }
};

}  // namespace ui
