#include "src/gameplay/NormalVCamMgr.h"

#include "engine/core/GameObject.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(NormalVCamMgr, engine::Component)

void NormalVCamMgr::SetRotationX(float x, bool instant) {
    rotationX = x;
    EndShowRings = instant || x == 0.0f ? true : EndShowRings;
    GetTransform().SetLocalEulerAngles({x, 0.0f, 0.0f});
}

void NormalVCamMgr::AddSon(engine::GameObject* son) {
    if (son == nullptr) return;
    son->GetTransform().SetParent(&GetTransform(), true);
    sons_.emplace_back(son);
}

void NormalVCamMgr::DestroyAllSons() {
    for (auto& son : sons_) {
        if (son) engine::Destroy(son.Get());
    }
    sons_.clear();
}

}  // namespace gameplay
