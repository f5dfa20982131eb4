#pragma once
// src/gameplay/PlayerAnimCommands.h — the commands through which everything drives the character.
//
// Callers hold no reference to the player's animation entry points or effects: they take a
// command of the shown player's set and execute it. A set is built for one PlayerHuman and drops
// with it; each command references its player weakly and does nothing once it is gone.

#include <memory>

#include "engine/anim/Tween.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "src/gameplay/PlayerHuman.h"

namespace gameplay {

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Excute() = 0;
};

class PlayerCommand : public ICommand {
public:
    explicit PlayerCommand(IPlayer* player) : player_(player) {}

protected:
    PlayerHuman* Human() const { return dynamic_cast<PlayerHuman*>(player_.Get()); }
    engine::Ref<IPlayer> player_;
};

#define GAMEPLAY_HUMAN_COMMAND(Name, Call)                      \
    class Name final : public PlayerCommand {                   \
    public:                                                     \
        using PlayerCommand::PlayerCommand;                     \
        void Excute() override {                                \
            if (PlayerHuman* p = Human()) p->Call;              \
        }                                                       \
    };
#define GAMEPLAY_PLAYER_COMMAND(Name, Call)                     \
    class Name final : public PlayerCommand {                   \
    public:                                                     \
        using PlayerCommand::PlayerCommand;                     \
        void Excute() override {                                \
            if (IPlayer* p = player_.Get()) p->Call;            \
        }                                                       \
    };

GAMEPLAY_HUMAN_COMMAND(HitCommand, PlayHitAnim())
GAMEPLAY_HUMAN_COMMAND(HitUpCommand, PlayHitUpAnim())
GAMEPLAY_HUMAN_COMMAND(ForwardCommand, PlayRunAnim())
GAMEPLAY_PLAYER_COMMAND(ExplodeCommand, PlayExplodeEffect())
GAMEPLAY_PLAYER_COMMAND(ExplodeBackCommand, PlayExplodeBackEffect())
GAMEPLAY_PLAYER_COMMAND(ExplodeBigCommand, PlayExplodeBigEffect())
GAMEPLAY_PLAYER_COMMAND(ExplodeBackBigCommand, PlayExplodeBackBigEffect())
GAMEPLAY_PLAYER_COMMAND(SwordFlashCommand, PlaySwordFlashEffect())
GAMEPLAY_PLAYER_COMMAND(SwordFlashBackCommand, PlaySwordFlashBackEffect())
GAMEPLAY_PLAYER_COMMAND(DiamondExplodeCommand, PlayDiamondExplodeEffect())
GAMEPLAY_PLAYER_COMMAND(HitSoundEffectCommand, PlayHitSoundEffect())
GAMEPLAY_HUMAN_COMMAND(DieCommand, PlayDieAnim())
GAMEPLAY_HUMAN_COMMAND(ReviveCommand, PlayReviveAnim())
GAMEPLAY_HUMAN_COMMAND(WinCommand, PlayWinAnim())
GAMEPLAY_HUMAN_COMMAND(HitNormalCommand, PlayAttackNormal())
GAMEPLAY_HUMAN_COMMAND(HitUpNormalCommand, PlayAttackUpNormal())
GAMEPLAY_HUMAN_COMMAND(SprintCommand, PlaySprintAnim(p->playerInfo.isSprint))
GAMEPLAY_HUMAN_COMMAND(FailCommand, PlayFailAnim())
GAMEPLAY_HUMAN_COMMAND(RunCommand, PlayRunAnim())
GAMEPLAY_HUMAN_COMMAND(IdleFailCommand, PlayIdleFail())
GAMEPLAY_HUMAN_COMMAND(IdleWinCommand, PlayIdleWin())
GAMEPLAY_HUMAN_COMMAND(IdleNormalCommand, PlayIdleNormal())
GAMEPLAY_HUMAN_COMMAND(SurfaceEndCommand, PlaySurfaceEndAnim())
GAMEPLAY_HUMAN_COMMAND(SurfaceStartCommand, PlaySurfaceStartAnim())

#undef GAMEPLAY_HUMAN_COMMAND
#undef GAMEPLAY_PLAYER_COMMAND

// Left or right lean by the player's last steering direction; other directions do nothing.
class MoveCommand final : public PlayerCommand {
public:
    using PlayerCommand::PlayerCommand;
    void Excute() override;
};

// The roll strike: the model swings out along the tunnel and back while the tail hides.
class HitRollCommand final : public PlayerCommand {
public:
    using PlayerCommand::PlayerCommand;
    void Excute() override;

private:
    engine::Task HitRollRoutine();

    engine::Ref<PlayerHuman> rollPlayer;
    engine::TaskHandle rollRoutine;
    engine::TweenPtr outTween;
    engine::TweenPtr backTween;
};

class PlayerAnimCommands {
public:
    explicit PlayerAnimCommands(PlayerHuman* player);

    std::unique_ptr<ICommand> hitCmd, hitUpCmd, forwardCmd, moveCmd, explodeCmd, explodeBackCmd, explodeBigCmd,
        explodeBackBigCmd, swordFlashCmd, swordFlashBackCmd, diamondExplodeCmd, hitSoundEffectCmd, dieCmd, reviveCmd,
        winCmd, hitNormalCmd, hitupNormalCmd, sprintCmd, failCmd, runCmd, idleFailCmd, idleWinCmd, idleNormalCmd,
        hitRollCmd, surfaceEndCmd, surfaceStartCmd;
};

}  // namespace gameplay
