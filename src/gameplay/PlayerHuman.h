#pragma once
// src/gameplay/PlayerHuman.h — the human character: an IPlayer with an animation state machine.
//
// One entry point per animation, each setting one parameter of the state machine; only the
// player commands call them. The anchors name where the skate, sword and cloth go on the model.

#include <functional>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Renderer.h"
#include "src/gameplay/IPlayer.h"

namespace gameplay {

// The state machine's parameter names.
struct PlayerAnimParams {
    static constexpr std::string_view ATTACK = "attack";
    static constexpr std::string_view LEFT = "left";
    static constexpr std::string_view RIGHT = "right";
    static constexpr std::string_view RUN = "run";
    static constexpr std::string_view ATTACKUP = "attackup";
    static constexpr std::string_view Win = "win";
    static constexpr std::string_view Die = "die";
    static constexpr std::string_view AttackNormal = "attacknormal";
    static constexpr std::string_view AttackUpNormal = "attackupnormal";
    static constexpr std::string_view Sprint = "sprint";
    static constexpr std::string_view Fail = "fail";
    static constexpr std::string_view IdleFail = "idlefail";
    static constexpr std::string_view IdleWin = "idlewin";
    static constexpr std::string_view IdleNormal = "idlenormal";
    static constexpr std::string_view ATTACKRoll = "attackRoll";
    static constexpr std::string_view surfaceStart = "surfaceStart";
    static constexpr std::string_view surfaceEnd = "surfaceEnd";
    static constexpr std::string_view atkRollSpeed = "atkRollSpeed";
};

class PlayerHuman : public IPlayer {
    ENGINE_COMPONENT(PlayerHuman)
public:
    engine::Ref<engine::Renderer> BodyRenderer;   // the body, for cloths that change its material
    engine::Ref<engine::Transform> WeaponParent;  // the sword model goes under it; may be missing
    engine::Ref<engine::Transform> SkateParent;   // the skate model goes under it
    engine::Ref<engine::Transform> ClothParent;   // a cloth model goes under it
    engine::Ref<engine::Animator> animator;
    std::function<void()> PlayHitAction, PlayHitUpAction, PlayAttackNormalAction, PlayAttackUpNormalAction;

    // A skate or sword model handed to this player by its skin changer.
    void OnChangeSkate(skins::ISkate* skate);
    void OnChangeSword(skins::ISword* sword);

    void PlayHitAnim();
    void PlayHitUpAnim();
    void PlayAttackNormal();
    void PlayAttackUpNormal();
    void PlayAttackRollAnim();
    void PlayRunAnim();
    void PlayMoveLeftAnim();
    void PlayMoveRightAnim();
    void PlaySprintAnim(bool bo);
    void PlaySurfaceStartAnim();
    void PlaySurfaceEndAnim();
    void PlayDieAnim();
    void PlayReviveAnim();
    void PlayFailAnim();
    void PlayWinAnim();
    void PlayIdleNormal();
    void PlayIdleFail();
    void PlayIdleWin();

    // A float parameter of the state machine (the controller's attack and roll speeds); 0 without one.
    void SetAnimFloat(std::string_view name, float value);
    float GetAnimFloat(std::string_view name) const;
    // Trigger and bool parameters last set, for players without a state machine and for checks.
    int TriggerCount(std::string_view name) const;
    bool BoolParam(std::string_view name) const;

    void Awake() override;
    static void DeclareFields(engine::FieldList<PlayerHuman>& f);

private:
    void Trigger(std::string_view name);
    void PlayMove(std::string_view trigger);
    void SetBool(std::string_view name, bool value);
    engine::Task PlayerMoveResetRoutine();

    engine::WaitForSeconds moveResetWait{0.1f};
    std::vector<std::pair<std::string, int>> triggers_;
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, bool>> bools_;
};

// Shows one emote of a set, chosen at random, for two seconds.
class PlayerEmo : public engine::Component {
    ENGINE_COMPONENT(PlayerEmo)
public:
    std::vector<engine::Ref<engine::GameObject>> m_emoGos;
    int shownIndex = 0;
    bool isShowing = false;

    void ShowEmo();
    void OnDestroy() override;
    static void DeclareFields(engine::FieldList<PlayerEmo>& f) { f.Add("m_emoGos", &PlayerEmo::m_emoGos); }

private:
    engine::Task PlayerEmoHideRoutine();
    engine::WaitForSeconds emoWait{2.0f};
    engine::TaskHandle emoRoutine;
};

}  // namespace gameplay
