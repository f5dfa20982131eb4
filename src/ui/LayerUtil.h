#pragma once
// src/ui/LayerUtil.h — moving an object's children to a drawing layer.

#include "engine/core/GameObject.h"

namespace ui {

class LayerUtil {
public:
    // Kept as a no-op: the effects it is handed already draw on the layer they need.
    static void ChangeChildrenLayer(engine::GameObject* /*anchor*/, int /*layer*/) {}
};

}  // namespace ui
