#include "src/gameplay/skins/PlayerManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeImpl.h"
#include "src/assets/CharacterAssetLoader.h"
#include "src/data/ShopItemData.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/rings/CharacterCombine.h"

namespace gameplay::skins {

ENGINE_DEFINE_COMPONENT(PlayerManager, engine::Component)

namespace {
// The preview's last frame is left to finish before the models move.
constexpr float kRestoreDelay = 0.05f;
}  // namespace

void PlayerManager::LoadPlayer(const std::string& modelName, const data::ShopItemData& actor, bool /*show*/,
                               bool /*inLevel*/) {
    engine::GameObject* model = nullptr;
    for (auto& m : m_actorModels) {
        if (m && m->Name() == modelName) model = m.Get();
    }
    if (model == nullptr) {
        auto templ = assets::CharacterAssetLoader::Instance().Load(modelName);
        model = templ ? templ->Instantiate(playerParent.Get(), false) : nullptr;
        if (model == nullptr) return;
        model->SetName(modelName);
        if (!playerParent) engine::DontDestroyOnLoad(model);
        m_actorModels.emplace_back(model);
    }
    for (auto& m : m_actorModels) {
        if (m) m->SetActive(m.Get() == model);
    }
    IPlayer* next = model->GetComponent<IPlayer>();
    if (next == nullptr) return;
    next->Id = actor.Id;
    const bool changed = player.Get() != next;
    player = next;
    CharacterCombine = model->GetComponentInChildren<rings::CharacterCombine>(true);
    if (auto* human = dynamic_cast<PlayerHuman*>(next); human != nullptr && changed) {
        playerHandle = std::make_shared<PlayerAnimCommands>(human);
    }
    if (changed) {
        if (Gamer* gamer = Gamer::Instance()) {
            gamer->InitPlayerData();
            gamer->ReloadEffect();
        }
    }
}

void PlayerManager::ChangeBuff(const data::ShopItemData& actor) {
    if (!player) return;
    const int kind = static_cast<int>(data::SkinType::Actor);
    if (auto it = SkinBuffDic.find(kind); it != SkinBuffDic.end() && it->second) it->second->RemoveEvent();
    SkinBuffDic[kind] = std::make_unique<SkinBuff>(*player.Get(), actor.AddType, actor.AddNum);
}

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
