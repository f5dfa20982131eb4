// The game facade's way back to the main window and its reward windows.

#include <utility>

#include "src/app/FacadeStrings.h"
#include "src/app/GameHelper.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/SongConfigTable.h"
#include "src/screens/progress/ChallengeWnd.h"
#include "src/screens/shop/RewardPopWnd.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/screens/songs/SongSearchWnd.h"
#include "src/screens/songs/SongTypeWnd.h"
#include "src/ui/ToastWnd.h"
#include "src/ui/UIRoot.h"

namespace app {

namespace {

// Off, then on: the tab's change handlers run even when it was on.
void RunTab(engine::ui::Toggle* (ui::UIMainMenu::*toggle)() const) {
    // Without a root there is no menu to switch, and the call does nothing.
    ui::UIRoot* root = ui::UIRoot::Instance();
    if (root == nullptr) return;
    // The member pointer lets one helper serve the main and challenge tabs; a null toggle is
    // skipped.
    if (engine::ui::Toggle* tab = (root->MainMenu().*toggle)()) {
        tab->SetIsOn(false);
        tab->SetIsOn(true);
    }
}

// The fade, the song list and the caller's action run in that order inside the open callback,
// where T::Instance() is used as the opened window.
template <typename T>
void OpenFadingIn(std::function<void()> then) {
    GameHelper::OpenWnd<T>([then = std::move(then)] {
        T::Instance().FadeShow();
        // Decided at compile time: a window type without ShowSongDatas still builds and just skips
        // the step.
        if constexpr (requires(T& w) { w.ShowSongDatas(); }) T::Instance().ShowSongDatas();
        if (then) then();
    });
}

}  // namespace

void GameHelper::BackToMainWnd(bool isChallenge, std::function<void()> openAction) {
    // The search flag outranks isChallenge: with both set, a search window opens and no tab is
    // switched. The config copy then decides between the two search windows.
    if (data::GameState::IsShowSearchWnd) {
        if (data::SongConfigTable::Instance().IsReadConfigCopy()) OpenFadingIn<screens::SongSearchWnd>(std::move(openAction));
        else OpenFadingIn<screens::SongTypeWnd>(std::move(openAction));
    } else if (isChallenge) {
        OpenWnd<screens::ChallengeWnd>();
        // The tab is run after its window has been requested, as in the main branch below.
        RunTab(&ui::UIMainMenu::ChallengeToggle);
    } else {
        OpenFadingIn<screens::SongListWnd>(std::move(openAction));
        RunTab(&ui::UIMainMenu::MainToggle);
    }
}

void GameHelper::OpenRewardPopWnd(std::vector<int> rewardTypeArr, std::vector<int> rewardNumArr,
                                  std::vector<std::shared_ptr<data::ShopItemData>> shopItemDatas,
                                  std::function<void()> onClose) {
    OpenWnd<screens::RewardPopWnd>([&] {
        screens::RewardPopWnd& window = screens::RewardPopWnd::Instance();
        window.SetData(std::move(shopItemDatas), std::move(rewardTypeArr), std::move(rewardNumArr));
        window.closeEvent = std::move(onClose);
    });
}

void GameHelper::OpenRewardPopWndHumanHead() {
    // Uses the same window as OpenRewardPopWnd, but fills it through SetHuman and leaves
    // closeEvent alone.
    OpenWnd<screens::RewardPopWnd>([] { screens::RewardPopWnd::Instance().SetHuman(); });
}

void GameHelper::OpenNotEnoughWnd(int /*costType*/, int /*needNum*/, std::function<void()> /*onOpen*/) {
    // The arguments have no effect: the player gets the same toast for every cost type and amount.
    ui::ToastWnd::Show(data::TextLookup::Name(str::kKeyNotEnough), false);
}

}  // namespace app
