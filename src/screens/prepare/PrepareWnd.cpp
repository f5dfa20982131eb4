#include "src/screens/prepare/PrepareWnd.h"

#include "src/app/StartUpWndMono.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/NormalVCamMgr.h"
#include "src/ui/UIRoot.h"

namespace screens {

void PrepareWnd::OnMainPanelOpen() {
    auto* gamer = gameplay::Gamer::Instance();
    if (gamer != nullptr && gamer->normalVCamMgr) gamer->normalVCamMgr->SetRotationX(10.5f, false);
}

void PrepareWnd::OnStartClick() {
    data::GameState::IsStartGame = true;
    auto* gamer = gameplay::Gamer::Instance();
    if (gamer == nullptr) return;
    gamer->StartTask(StartRoutine());
}

engine::Task PrepareWnd::StartRoutine() {
    auto* gamer = gameplay::Gamer::Instance();
    if (gamer != nullptr && gamer->normalVCamMgr && !gamer->normalVCamMgr->EndShowRings()) {
        co_await engine::WaitForSeconds(0.65f);
    }
    gamer = gameplay::Gamer::Instance();
    if (gamer != nullptr && gamer->normalVCamMgr) gamer->normalVCamMgr->SetRotationX(0.0f, true);
    if (Exist()) Instance().Close();
    core::MessageDispatcher::SendMessage(core::EventNames::StartGame);
}

void PrepareWnd::CloseTransitionSoon() {
    if (!app::TransitionWnd::Exist()) return;
    if (ui::UIRoot* root = ui::UIRoot::Instance()) root->StartTask(CloseTransitionRoutine());
}

engine::Task PrepareWnd::CloseTransitionRoutine() {
    co_await engine::WaitForSeconds(0.3f);
    if (app::TransitionWnd::Exist()) app::TransitionWnd::Instance().Close();
}

void PrepareWnd::SetNormalNoteDataList() {
    data::GameState::UseExpert = false;
    if (auto* gamer = gameplay::Gamer::Instance()) gamer->SetNormalNoteDataList();
}

void PrepareWnd::SetExpertNoteDataList() {
    data::GameState::UseExpert = true;
    if (auto* gamer = gameplay::Gamer::Instance()) gamer->SetExpertNoteDataList();
}

}  // namespace screens
