#include "src/gameplay/skins/PlayerManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeImpl.h"

namespace gameplay::skins {

ENGINE_DEFINE_COMPONENT(PlayerManager, engine::Component)

namespace {
// The preview's last frame is left to finish before the models move.
constexpr float kRestoreDelay = 0.05f;
}  // namespace

void PlayerManager::UnViewPlayer() {
    if (!player) return;
    StartTask(RestorePlayer());
}

engine::Task PlayerManager::RestorePlayer() {
    co_await engine::WaitForSeconds(kRestoreDelay);
    PutPlayerBack();
}

void PlayerManager::PutPlayerBack() {
    for (auto& model : m_actorModels) {
        if (model && playerParent) model->GetTransform().SetParent(playerParent.Get(), true);
    }
    if (m_rotateTask) m_rotateTask.Stop();
    m_rotateTask = {};
    if (ModelTs) ModelTs->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
}

}  // namespace gameplay::skins
