#pragma once
// src/gameplay/IPlayer.h — the character on the root of every actor model.
//
// It owns what every actor shares: its colour, the struck-ring effects handed in by the level,
// the skate tail and trails, the floating health-loss text, the shield flag, the starting health
// and the value-change callbacks through which worn skins change the level's numbers. The
// character manager creates it once per actor model and keeps it across scene loads; the level
// only keeps references to it. Main thread only.
//
// Sections:
//   [Records]   PlayerMoveStep, ChangeValueDelegate
//   [Player]    IPlayer and Player

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/Renderer.h"
#include "src/gameplay/PlayerBinding.h"

namespace gameplay {

namespace skins {
class ISword;
class ISkate;
class ModifyColorrrrr;
class SkinBuff;
}  // namespace skins

// ---- [Records] ------------------------------------------------------------------------------

struct PlayerMoveStep {
    int colorIndex = 1;
    int moveDir = 0;  // 0 none, 1 left, 2 right
    std::string hitEffectSound;
    bool isSprint = false;
};

// A multicast callback over an int by reference: each subscriber sees the value the one before left.
// Handlers added during an Invoke are called from the next one on; a handler removed during an
// Invoke is not called from then on. Invoke allocates nothing (a score gain runs it per hit).
class ChangeValueDelegate {
public:
    using Handler = std::function<void(int&)>;
    // Returns an id for Remove.
    int Add(Handler handler) {
        (depth_ > 0 ? pending_ : handlers_).push_back({++nextId_, std::move(handler)});
        return nextId_;
    }
    void Remove(int id) {
        std::erase_if(pending_, [id](const auto& h) { return h.first == id; });
        if (depth_ == 0) {
            std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
            return;
        }
        for (auto& h : handlers_) {
            if (h.first == id) h.second = nullptr;
        }
    }
    void Clear() {
        pending_.clear();
        if (depth_ == 0) handlers_.clear();
        else for (auto& h : handlers_) h.second = nullptr;
    }
    bool HasSubscribers() const {
        for (const auto& h : handlers_) {
            if (h.second) return true;
        }
        return !pending_.empty();
    }
    explicit operator bool() const { return HasSubscribers(); }
    void Invoke(int& value) {
        ++depth_;
        // The list does not grow or shrink while handlers run: additions wait in pending_.
        for (std::size_t i = 0; i < handlers_.size(); ++i) {
            if (handlers_[i].second) handlers_[i].second(value);
        }
        if (--depth_ == 0) Settle();
    }

private:
    void Settle() {
        std::erase_if(handlers_, [](const auto& h) { return !h.second; });
        for (auto& h : pending_) handlers_.push_back(std::move(h));
        pending_.clear();
    }

    std::vector<std::pair<int, Handler>> handlers_;
    std::vector<std::pair<int, Handler>> pending_;
    int nextId_ = 0;
    int depth_ = 0;
};

// ---- [Player] -------------------------------------------------------------------------------

class IPlayer : public engine::Component {
    ENGINE_COMPONENT(IPlayer)
public:
    engine::Ref<engine::Transform> ModelTs;  // the visible model
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> ClothBodyObjs;
    PlayerMoveStep playerInfo;
    engine::Ref<engine::ParticleSystem> ChangeSwordEffect;
    engine::Ref<engine::ParticleSystem> ChangeSkateEffect;
    engine::Vector3 hpTextHome{0.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> explodeObj;
    engine::Ref<engine::ParticleSystem> tail;
    engine::Ref<engine::TrailRenderer> trail1;
    engine::Ref<engine::TrailRenderer> trail2;
    engine::Ref<engine::ParticleSystem> explodeEffect, explodeBackEffect, explodeBigEffect, explodeBackBigEffect;
    engine::Ref<engine::Transform> explodeBigTs, explodeBackBigTs;
    engine::Ref<engine::ParticleSystem> flashEffect, flashBackEffect;
    engine::Ref<engine::ParticleSystem> explodeWSTextEffect;
    engine::Ref<engine::ParticleSystem> diamondExplodeEffect;
    engine::Ref<engine::ParticleSystem> flashFeverEffect, flashFeverBackEffect;
    engine::Ref<engine::GameObject> m_antlerParentGo;
    engine::Ref<gameplay::PlayerBinding> m_playerBinding;
    ChangeValueDelegate ChangeHpEvent, ChangeScoreEvent, ChangeDiamondsEvent, ChangeCardNumEvent;
    std::string SkinSkill;  // the skill text of the worn sword
    int Id = 0;             // the actor id, written by the character manager
    // The live buff of each worn item kind (data::SkinType as int), or none for an item that
    // grants none; a newly worn item of a kind replaces that kind's buff.
    std::map<int, std::unique_ptr<skins::SkinBuff>> SkinBuffDic;

    IPlayer();
    ~IPlayer() override;

    // ---- colour ----
    // Tints the character and the scene with colour `index` (callers store playerInfo.colorIndex).
    void SetColor(int index);
    void SetOriginalColor();
    void SetOriginalData() { SetOriginalColor(); }
    // Gives the held sword and skate their level colour; only with both held.
    void ChangeOriColor();
    std::vector<engine::Ref<skins::ModifyColorrrrr>> modifyColorrrrrs;  // the character's own tints
    // Tint targets inside the effect objects; empty until LoadExploadeEffect.
    std::vector<engine::Ref<skins::ModifyColorrrrr>> explodeTints, flashTints, flashFeverTints, flashFeverBackTints;
    skins::ISword* Sword() const;
    void SetSword(skins::ISword* sword);
    skins::ISkate* Skate() const;
    void SetSkate(skins::ISkate* skate);

    // ---- health and shield ----
    // Starting health of a level: 4 on the first song of the table, else 1, through the health buff.
    // Not clamped: a buff may leave any value.
    int GetHp();
    // Shows the floating "-n" text for about a second.
    void OnReduceHp(int reduceNum);
    bool HasShield() const { return hasShield; }
    void SetHasShield(bool value);
    PlayerShieldType* PlayerShield() const;
    PlayerSurfaceEffectType* PlayerSurfaceEffect() const;

    // ---- effects ----
    void LoadExploadeEffect(engine::GameObject* obj, engine::GameObject* explodBackObj, engine::GameObject* objBig,
                            engine::GameObject* explodBackBigObj, engine::GameObject* explodWSTxtObj,
                            engine::GameObject* flashObj, engine::GameObject* flashBackObj,
                            engine::GameObject* flashFeverObj, engine::GameObject* flashFeverBackObj);
    void LoadDiamondExploadEffect(engine::GameObject* obj);
    void PlayExplodeEffect();
    void PlayExplodeBackEffect();
    void PlayExplodeBigEffect();
    void PlayExplodeBackBigEffect();
    void PlaySwordFlashEffect();
    void PlaySwordFlashBackEffect();
    void PlayDiamondExplodeEffect();
    void PlayHitSoundEffect();
    void PlayChangeSwordEffect();
    void PlayChangeSkateEffect();
    void PlayChangeClothEffect();
    void PlayTail(bool play);
    void StartGame();
    void EndGame();
    // Hands the explode object to the layer changer, which changes nothing yet.
    void ExplodeResetLayer();

    // ---- placement ----
    void ShowPlayerInGame();
    void ResetPosition();
    void SetParent(engine::Transform* parent);
    void SetAntlerParentActive(bool active);

    engine::GameObject* AntlerParentGo() const { return m_antlerParentGo.Get(); }
    gameplay::PlayerBinding* PlayerBinding() const { return m_playerBinding.Get(); }

    void Awake() override;
    void Start() override;
    static void DeclareFields(engine::FieldList<IPlayer>& f);

protected:
    engine::Ref<skins::ISword> sword_;
    engine::Ref<skins::ISkate> skate_;
    bool hasShield = false;
    engine::TaskHandle trailRoutine;

private:
    engine::Task PlayerTrailRoutine();
    engine::Task PlayerHpTextRoutine(engine::Ref<engine::Transform> hpTxtTs);
};

// The plain actor: the base behaviour unchanged.
class Player : public IPlayer {
    ENGINE_COMPONENT(Player)
};

}  // namespace gameplay
