/*
 * Runs a level as a trial behind the steering-rate window. InitUI opens that window, marks the
 * score manager as being in a trial and starts the game once the loading window is gone. The two
 * build overrides adjust the scene and the rows before handing over to Gamer. GameOver cleans up
 * after the trial and then either destroys this controller or asks for a restart, depending on the
 * message's number.
 */
#include "src/gameplay/SettingGamer.h"

#include "engine/core/GameObject.h"
#include "src/app/GameHelper.h"
#include "src/app/LoadingWnd.h"
#include "src/core/EventNames.h"
#include "src/gameplay/GameplayStrings.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/Mover.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/NormalVCamMgr.h"
#include "src/gameplay/RingPoint.h"
#include "src/gameplay/SceneObjectSpawner.h"
#include "src/gameplay/ScoreManager.h"
#include "src/gameplay/rings/CameraMotion.h"
#include "src/gameplay/rings/MeshCutter.h"
#include "src/screens/settings/RotateRateWnd.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(SettingGamer, Gamer)

void SettingGamer::InitUI() {
    app::GameHelper::OpenWnd<screens::RotateRateWnd>();
    // While this is set, ScoreManager::ReduceHp returns early, so misses are counted but cost no
    // health. GameOver clears it again.
    ScoreManager::Instance().IsSetting = true;
    if (GetGameObject().ActiveInHierarchy()) StartTask(TrialStartRoutine());
}

// If the loading window is already hidden, StartGame goes out without waiting a frame.
engine::Task SettingGamer::TrialStartRoutine() {
    while (app::LoadingWnd::IsVisible()) co_await engine::NextFrame();
    core::MessageDispatcher::SendMessage(core::EventNames::StartGame);
}

void SettingGamer::BuildLevel() {
    if (normalVCamMgr) normalVCamMgr->SetAllSonActive(false);
    // Looked up by name only while the reference is empty, then kept for later builds and for
    // RotateTunnel, which switches the same object.
    if (!LightObjs) LightObjs = engine::GameObject::Find(std::string(str::kLightObjectsName));
    if (LightObjs) LightObjs->SetActive(true);
    Gamer::BuildLevel();
}

void SettingGamer::CompletePointGroup(std::vector<std::shared_ptr<RingData>>& rows, float timeNext, float timeLast,
                                      int gameMode, float speedOrDistance, int& colour) {
    // Only the first row is changed, and before the base method completes the group. The check
    // matters because front() on an empty vector is undefined.
    if (!rows.empty()) rows.front()->SupplyNum = 0.0f;
    Gamer::CompletePointGroup(rows, timeNext, timeLast, gameMode, speedOrDistance, colour);
}

void SettingGamer::GameOver(core::Message& message) {
    if (player) {
        if (auto* binding = player->PlayerBinding(); binding != nullptr && binding->HpText() != nullptr) {
            engine::Color c = binding->HpText()->GetColor();
            // Only the alpha changes, so the health text turns invisible but keeps its colour.
            c.a = 0.0f;
            binding->HpText()->SetColor(c);
        }
        player->SetHasShield(false);
    }
    isPlaying = false;
    SetPlayerMoving(false);
    MusicPlayer::Instance()->StopMusic();
    ClearPoints();
    app::GameHelper::SendMessage(std::any(this), core::MessageRecipient(), core::EventNames::InputIsEnable, std::any(true));
    app::GameHelper::SendMessage(std::any(this), core::MessageRecipient(), core::EventNames::CamMotion,
                                 std::any(rings::CameraMotion::Normal));
    if (player) player->EndGame();
    rings::MeshCutter::Instance().ResetParent();
    // Cleared ahead of the branch, so a normal level entered next takes health again.
    ScoreManager::Instance().IsSetting = false;
    if (DatumToInt(message.DataF, 1) == -1) {
        Gamer::GameOver(message);
        if (MainCamera) MainCamera->SetEnabled(false);
        engine::Destroy(&GetGameObject());
        // The restart below must not run for a controller that is being destroyed.
        return;
    }
    // The level entered again is a normal one: the scene builds the trial only while the
    // settings flag is set, and it cleared the flag for this trial.
    core::MessageDispatcher::SendMessage(std::any(this), core::EventNames::RestartGame, 0.0f, core::MessageDelay::IMMEDIATE);
    if (ringsParent) {
        const engine::Vector3 p = ringsParent->LocalPosition();
        // The height is kept and the other axes return to zero: (3, 1.5, 200) becomes (0, 1.5, 0).
        ringsParent->SetLocalPosition({0.0f, p.y, 0.0f});
    }
    // The spawner lives for the whole run, so an offset left on it would carry over into the next
    // level.
    SceneObjectSpawner::Instance()->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

}  // namespace gameplay
