/*
 * Runs delayed work for skins as tasks on UIRoot, so that it does not depend on the object being
 * hidden. Start launches a task there, and Stop and Restart manage one held in the caller's
 * handle. PlayChangeEffect ties them to a skin change by hiding the parent, requesting the effect
 * and scheduling the parent's return.
 */
#include "src/gameplay/skins/SkinTasks.h"

#include "src/data/SkinHelper.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/skins/ModifyColorManager.h"
#include "src/gameplay/skins/SkinUtils.h"
#include "src/ui/UIRoot.h"

namespace gameplay::skins {

namespace {
engine::Task ShowAgainTask(engine::Ref<engine::GameObject> obj, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (obj) obj->SetActive(true);
}
}  // namespace

engine::TaskHandle SkinTasks::Start(engine::Task task) {
    ui::UIRoot* host = ui::UIRoot::Instance();
    return host != nullptr ? host->StartTask(std::move(task)) : engine::TaskHandle{};
}

// Clears the handle too, so stopping twice is harmless.
void SkinTasks::Stop(engine::TaskHandle& handle) {
    if (handle) handle.Stop();
    handle = {};
}

void SkinTasks::Restart(engine::TaskHandle& handle, engine::Task task) {
    Stop(handle);
    handle = Start(std::move(task));
}

void SkinTasks::ShowAgain(engine::GameObject* obj, float seconds) { Start(ShowAgainTask(obj, seconds)); }

void SkinTasks::PlayChangeEffect(engine::Transform* parent, bool playSound, void (IPlayer::*menuEffect)()) {
    Gamer* gamer = Gamer::Instance();
    if (gamer == nullptr || parent == nullptr) return;
    parent->GetGameObject().SetActive(false);
    // Read now and captured by value, so the choice of effect keeps the state at the time of the
    // change; the player is tested when the callback runs.
    const bool playing = gamer->isPlaying;
    data::SkinHelper::PlayChangeSkinEffect(
        [player = engine::Ref<IPlayer>(CurrentPlayer()), playing, menuEffect] {
            if (!player) return;
            if (playing) player->PlayChangeClothEffect();
            else (player.Get()->*menuEffect)();
        },
        playSound);
    ShowAgain(&parent->GetGameObject(), 0.2f);
}

// Tries at once, then once a frame until registration succeeds or the object is gone.
engine::Task SkinTasks::WaitRegistered(engine::Ref<ModifyColorObj> obj) {
    while (obj && !obj->AddToModifyColor()) co_await engine::NextFrame();
}

}  // namespace gameplay::skins
