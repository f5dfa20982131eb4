/*
 * Covers a paused level until the player resumes or quits. OnCreate hides the in-game window and
 * asks for the banner. Resuming shows that window again, while quitting leaves it hidden and
 * reports the end of the game; both finish in the overridden Close, which removes the banner.
 */
#include "src/screens/progress/IngameBackPopWnd.h"

#include <any>

#include "src/core/EventNames.h"
#include "src/core/GameUtils.h"
#include "src/core/MessageDispatcher.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/screens/progress/ProgressWidgets.h"
#include "src/services/AdsManager.h"

namespace screens {

void IngameBackPopWnd::OnCreate() {
    if (IngameWnd::Exist()) IngameWnd::Instance().Hide();
    engine::GameObject* resume = Control(std::string(str::kPauseResume), true);
    OnTap(resume, [this] { OnClickResume(); });
    if (engine::ui::RectTransform* rect = RectOf(resume); rect != nullptr && core::GameUtils::IsPad()) {
        engine::Vector2 at = rect->AnchoredPosition();
        // On a pad the resume control sits 30 units higher: a y of -100 becomes -70.
        at.y += 30.0f;
        rect->SetAnchoredPosition(at);
    }
    OnTap(Control(std::string(str::kPauseBack), true), [this] { Back(); });
    services::AdsManager::Instance().ShowBannerNotFirst();
    WindowBase::OnCreate();
}

void IngameBackPopWnd::OnClickResume() {
    // The in-game window is back before listeners hear that the game continues.
    if (IngameWnd::Exist()) IngameWnd::Instance().Show();
    core::MessageDispatcher::SendMessage(core::EventNames::GameContinue);
    Close();
}

void IngameBackPopWnd::Back() {
    if (auto* manager = gameplay::skins::PlayerManager::Instance()) manager->SetSkateParent(false, false);
    // The message carries a pointer to this window, so it goes out before Close.
    core::MessageDispatcher::SendMessage(std::any(this), core::EventNames::GameOver, 2.0f, core::MessageDelay::IMMEDIATE);
    Close();
}

void IngameBackPopWnd::Close() {
    services::AdsManager::Instance().HideBanner();
    WindowBase::Close();
}

}  // namespace screens
