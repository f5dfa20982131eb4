#include "src/core/SetActorIdlePos.h"

#include "engine/core/GameObject.h"
#include "src/gameplay/PlayerHuman.h"

namespace core {

ENGINE_DEFINE_COMPONENT(SetActorIdlePos, engine::Component)

void SetActorIdlePos::SetPos() {
    engine::Transform* parent = GetTransform().Parent();
    engine::Transform* grandParent = parent ? parent->Parent() : nullptr;
    if (grandParent == nullptr) return;
    auto* human = grandParent->GetGameObject().GetComponent<gameplay::PlayerHuman>();
    if (human == nullptr || !human->WeaponParent) return;
    engine::Transform* holder = human->WeaponParent->Parent();
    if (holder == nullptr) return;
    holder->SetLocalPosition(oriPosition);
    holder->SetLocalEulerAngles(oriRotition);
}

void SetActorIdlePos::InitializedPos() {
    if (!handTransform) return;
    oriPosition = handTransform->LocalPosition();
    oriRotition = handTransform->LocalEulerAngles();
}

}  // namespace core
