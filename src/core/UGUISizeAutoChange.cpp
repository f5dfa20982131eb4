/*
 * Start subscribes to the target's vertex changes, each change resizes this element, and OnDestroy
 * ends the subscription.
 */
#include "src/core/UGUISizeAutoChange.h"

#include "engine/ui/RectTransform.h"

namespace core {

ENGINE_DEFINE_COMPONENT(UGUISizeAutoChange, engine::Component)

void UGUISizeAutoChange::Start() {
    if (!target) return;
    // Kept apart from the public `target`, so OnDestroy removes the callback from the graphic that
    // holds it even after `target` is reassigned.
    registered_ = target;
    token_ = target->DirtyVertices.Add([this] { OnTargetChanged(); }, this);
}

void UGUISizeAutoChange::OnDestroy() {
    if (registered_) registered_->DirtyVertices.Remove(token_);
}

void UGUISizeAutoChange::OnTargetChanged() {
    auto* own = dynamic_cast<engine::ui::RectTransform*>(&GetTransform());
    if (own == nullptr || !target) return;
    const auto* from = dynamic_cast<const engine::ui::RectTransform*>(&target->GetTransform());
    if (from == nullptr) return;
    const engine::Rect rect = from->GetRect();
    // A width of 100 with left 8 and right 12 gives 120.
    own->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Horizontal, rect.width + left + right);
    own->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, rect.height + bottom + top);
}

}  // namespace core
