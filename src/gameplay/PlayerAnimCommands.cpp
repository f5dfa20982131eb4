/*
 * Turns actions into calls on a PlayerHuman, with one command object for each. PlayerAnimCommands
 * builds the whole set for one player and owns it. HitRollCommand spans several frames: Excute
 * starts the animation and a routine on the player, which hides the tail, moves the model out and
 * back and then shows the tail again.
 */
#include "src/gameplay/PlayerAnimCommands.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/core/GameConst.h"
#include "src/data/SkateTable.h"

namespace gameplay {

void MoveCommand::Excute() {
    PlayerHuman* p = Human();
    if (p == nullptr) return;
    // A moveDir other than 1 or 2 plays nothing.
    if (p->playerInfo.moveDir == 1) p->PlayMoveLeftAnim();
    else if (p->playerInfo.moveDir == 2) p->PlayMoveRightAnim();
}

void HitRollCommand::Excute() {
    rollPlayer = Human();
    if (!rollPlayer) return;
    rollPlayer->PlayAttackRollAnim();
    // A second roll during the first replaces its routine, so two of them don't move the model and
    // switch the tail together.
    if (rollRoutine) rollPlayer->StopTask(rollRoutine);
    rollRoutine = {};
    if (rollPlayer->GetGameObject().ActiveInHierarchy()) rollRoutine = rollPlayer->StartTask(HitRollRoutine());
}

engine::Task HitRollCommand::HitRollRoutine() {
    PlayerHuman* p = rollPlayer.Get();
    if (p == nullptr) co_return;
    if (p->tail) p->tail->GetGameObject().SetActive(false);
    const engine::Vector3 home(1.387f, 0.02f, 3.965f);
    // A target frame rate of 0 or less counts as 60, which also keeps 0 out of the division below.
    const int fps = engine::Time::TargetFrameRate() > 0 ? engine::Time::TargetFrameRate() : 60;
    // c is the time in seconds that the roll's phases share: at 60 fps and speed 1 it is 30 / 60 =
    // 0.5, at speed 2 it is 0.25, both before the cap below.
    float c = (30.0f / static_cast<float>(fps)) * (1.0f / p->GetAnimFloat(PlayerAnimParams::atkRollSpeed));
    // A roll speed of 0 gives an infinite c: the cap holds it to the lead.
    if (!(c <= core::GameConst::WaitAttackAnimTime_HitRoll)) c = core::GameConst::WaitAttackAnimTime_HitRoll;
    // The roll splits into 0.3 out, 0.5 held and 0.2 back; with c at 0.5 that is 0.15, 0.25 and
    // 0.1 seconds.
    const float backDuration = 0.2f * c;
    if (outTween) outTween->Kill(false);
    outTween.reset();
    if (p->ModelTs) {
        outTween = engine::Tweens::LocalMove(*p->ModelTs, {0.55f, 0.02f, 3.965f}, 0.3f * c);
        outTween->SetEase(engine::Ease::OutCubic);
    }
    co_await engine::WaitForSeconds(0.3f * c + 0.5f * c);
    if (outTween) outTween->Kill(false);
    outTween.reset();
    if (backTween) backTween->Kill(false);
    backTween.reset();
    // The player can be gone after the wait, so the Ref is asked again and the old pointer p isn't
    // used.
    if (rollPlayer && rollPlayer->ModelTs) {
        backTween = engine::Tweens::LocalMove(*rollPlayer->ModelTs, home, backDuration);
        backTween->SetEase(engine::Ease::InQuad);
        backTween->OnComplete([this] { backTween.reset(); });
    }
    // This wait is fixed, not scaled by c: the tail comes back 0.35 seconds after the way back
    // began.
    co_await engine::WaitForSeconds(0.35f);
    p = rollPlayer.Get();
    if (p == nullptr) co_return;
    if (p->tail) {
        p->tail->GetGameObject().SetActive(true);
        // With a higher id the tail is shown again but Play isn't called.
        if (data::SkateTable::Instance().SkateId() <= 5106) p->tail->Play();
    }
}

PlayerAnimCommands::PlayerAnimCommands(PlayerHuman* player) {
    hitCmd = std::make_unique<HitCommand>(player);
    forwardCmd = std::make_unique<ForwardCommand>(player);
    moveCmd = std::make_unique<MoveCommand>(player);
    explodeCmd = std::make_unique<ExplodeCommand>(player);
    explodeBackCmd = std::make_unique<ExplodeBackCommand>(player);
    explodeBigCmd = std::make_unique<ExplodeBigCommand>(player);
    explodeBackBigCmd = std::make_unique<ExplodeBackBigCommand>(player);
    swordFlashCmd = std::make_unique<SwordFlashCommand>(player);
    swordFlashBackCmd = std::make_unique<SwordFlashBackCommand>(player);
    diamondExplodeCmd = std::make_unique<DiamondExplodeCommand>(player);
    hitSoundEffectCmd = std::make_unique<HitSoundEffectCommand>(player);
    hitUpCmd = std::make_unique<HitUpCommand>(player);
    dieCmd = std::make_unique<DieCommand>(player);
    reviveCmd = std::make_unique<ReviveCommand>(player);
    winCmd = std::make_unique<WinCommand>(player);
    hitNormalCmd = std::make_unique<HitNormalCommand>(player);
    hitupNormalCmd = std::make_unique<HitUpNormalCommand>(player);
    sprintCmd = std::make_unique<SprintCommand>(player);
    failCmd = std::make_unique<FailCommand>(player);
    runCmd = std::make_unique<RunCommand>(player);
    idleFailCmd = std::make_unique<IdleFailCommand>(player);
    idleWinCmd = std::make_unique<IdleWinCommand>(player);
    idleNormalCmd = std::make_unique<IdleNormalCommand>(player);
    hitRollCmd = std::make_unique<HitRollCommand>(player);
    surfaceEndCmd = std::make_unique<SurfaceEndCommand>(player);
    surfaceStartCmd = std::make_unique<SurfaceStartCommand>(player);
}

}  // namespace gameplay
