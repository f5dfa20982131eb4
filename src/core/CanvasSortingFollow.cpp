/*
 * Does its whole work in Start, finding both canvases before it writes, so a missing one leaves
 * the sorting untouched.
 */
#include "src/core/CanvasSortingFollow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace core {

ENGINE_DEFINE_COMPONENT(CanvasSortingFollow, engine::Component)

void CanvasSortingFollow::Start() {
    engine::Transform* parent = GetTransform().Parent();
    if (parent == nullptr) return;
    // The search begins at the parent; begun here, it could find the object's own canvas.
    const auto* above = parent->GetGameObject().GetComponentInParent<engine::ui::Canvas>();
    auto* own = GetGameObject().GetComponent<engine::ui::Canvas>();
    if (above == nullptr || own == nullptr) return;
    own->SetSortingLayerName(above->SortingLayerName());
    own->SetSortingOrder(above->SortingOrder() + (NeedAdd ? 1 : 0));
}

}  // namespace core
