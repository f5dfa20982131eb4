/*
 * Keeps one local pose and writes it to the weapon holder: InitializedPos replaces the stored pose
 * with the hand's, and SetPos applies whatever is stored at that moment.
 */
#include "src/core/SetActorIdlePos.h"

#include "engine/core/GameObject.h"
#include "src/core/CoreHooks.h"

namespace core {

ENGINE_DEFINE_COMPONENT(SetActorIdlePos, engine::Component)

void SetActorIdlePos::SetPos() {
    engine::Transform* parent = GetTransform().Parent();
    engine::Transform* grandParent = parent ? parent->Parent() : nullptr;
    if (grandParent == nullptr) return;
    engine::Transform* weaponParent = hooks::CharacterWeaponParent(grandParent->GetGameObject());
    if (weaponParent == nullptr) return;
    engine::Transform* holder = weaponParent->Parent();
    if (holder == nullptr) return;
    holder->SetLocalPosition(oriPosition);
    holder->SetLocalEulerAngles(oriRotition);
}

void SetActorIdlePos::InitializedPos() {
    // Without a hand the stored pose stays, so SetPos goes on applying the earlier values.
    if (!handTransform) return;
    oriPosition = handTransform->LocalPosition();
    oriRotition = handTransform->LocalEulerAngles();
}

}  // namespace core
