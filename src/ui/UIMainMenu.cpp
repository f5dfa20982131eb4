/*
 * Turns each tab toggle's change into a switch of screens: the handler redraws the tab's look and,
 * when the tab goes on, opens its window and hides or closes those of the other tabs. Initialize
 * finds the controls by name, connects the handlers, picks the decoration and starts the seasonal
 * listeners, which run until OnClose or the destructor. Controls that are not found leave empty
 * references, so the code tests them before use.
 */
#include "src/ui/UIMainMenu.h"

#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/data/ChallengeSongTable.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/SongConfigTable.h"
#include "src/diy/SearchWnd.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/progress/ChallengeWnd.h"
#include "src/screens/settings/SettingWnd.h"
#include "src/screens/shop/IAPWnd.h"
#include "src/screens/shop/ShopWnd.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/screens/songs/SongSearchWnd.h"
#include "src/screens/songs/SongTypeWnd.h"
#include "src/ui/IWindow.h"
#include "src/ui/UIRoot.h"

namespace ui {

namespace {

// The five seasonal messages; the first switches the decoration, the others change nothing.
constexpr std::string_view kDecorationSwitch = core::EventNames::HalloweenTimeOut;
constexpr std::string_view kSeasonMessages[] = {core::EventNames::HalloweenActive, core::EventNames::HalloweenDisActive,
                                                core::EventNames::HalloweenGet, core::EventNames::XmasTimeOut};

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

using gameplay::PlayTap;

// The tab's selected look while it is on, its unselected look while off.
void UpdateLook(engine::ui::Toggle* toggle) {
    // Both looks are searched for below this toggle's own object, so the same two names serve
    // every tab.
    if (toggle == nullptr) return;
    engine::GameObject& go = toggle->GetGameObject();
    const bool on = toggle->IsOn();
    if (engine::GameObject* look = UIElementBase::Control(str::kMenuSelectedLook, &go)) look->SetActive(on);
    if (engine::GameObject* look = UIElementBase::Control(str::kMenuUnselectedLook, &go)) look->SetActive(!on);
}

// The song list's refill once its window is open; a song list without that step opens as it is.
template <typename W>
void ShowSongsOf(W& window) {
    // The test depends on W, so for a window type without ShowSongDatas the call is dropped at
    // compile time instead of failing to build.
    if constexpr (requires { window.ShowSongDatas(); }) window.ShowSongDatas();
}

template <typename W>
void HideIfExists() {
    if (W::Exist()) W::Instance().Hide();
}
template <typename W>
void CloseIfExists() {
    if (W::Exist()) W::Instance().Close();
}

// The search window when there is one, else the categories window.
void CloseSongSearchWindows() {
    if (screens::SongSearchWnd::Exist()) screens::SongSearchWnd::Instance().Close();
    else CloseIfExists<screens::SongTypeWnd>();
}

// Ends the music first, then clears the song being tried; the player can be absent, in which case
// only the first step happens.
void StopPreview() {
    app::GameHelper::TryMusicEnd();
    if (auto* music = gameplay::MusicPlayer::Instance()) music->SetTrySongData(nullptr);
}

}  // namespace

// Covers a menu destroyed without OnClose. After OnClose this call finds listening_ already false
// and does nothing.
UIMainMenu::~UIMainMenu() { ListenSeason(false); }

bool UIMainMenu::Initialize() {
    mInitialized = true;
    // Without an object this still reports success, but no toggle is connected and no seasonal
    // listener is added.
    if (!mSelfObject) return true;
    mToggleGroup = mSelfObject->GetComponent<engine::ui::ToggleGroup>();
    // Tabs are switched off and on again by other code, so the group lets them go off.
    if (mToggleGroup) mToggleGroup->SetAllowSwitchOff(true);

    // Each toggle handler keeps this weak token beside the bare this pointer. A toggle that
    // changes after the menu is gone sees the token expired and returns before touching the menu.
    std::weak_ptr<void> alive = LifeToken();
    const auto toggle = [&](std::string_view name, void (UIMainMenu::*handler)(bool)) -> engine::ui::Toggle* {
        engine::GameObject* go = Control(name);
        auto* t = go != nullptr ? go->GetComponent<engine::ui::Toggle>() : nullptr;
        if (t != nullptr) {
            t->onValueChanged.AddListener([this, alive, handler](bool on) {
                if (!alive.expired()) (this->*handler)(on);
            });
        }
        return t;
    };
    mMainToggle = toggle(str::kMenuMainToggle, &UIMainMenu::OnMainToggle);
    mChallengeToggle = toggle(str::kMenuChallengeToggle, &UIMainMenu::OnChallengeToggle);
    mShopToggle = toggle(str::kMenuShopToggle, &UIMainMenu::OnShopToggle);
    mItemShopToggle = toggle(str::kMenuItemShopToggle, &UIMainMenu::OnItemShopToggle);

    // Searches below one tab only. The item shop and challenge tabs both use the name
    // kMenuRedPoint, so the toggle passed in decides whose mark is found.
    const auto under = [](const engine::Ref<engine::ui::Toggle>& t, std::string_view name) -> engine::GameObject* {
        return t ? Control(name, &t->GetGameObject()) : nullptr;
    };
    mItemShopRedPoint = under(mItemShopToggle, str::kMenuRedPoint);
    mChallengeNewMark = under(mChallengeToggle, str::kMenuRedPoint);
    mChallengeRedPoint = under(mChallengeToggle, str::kMenuChallengeRedPoint);
    mShopRedPoint = under(mShopToggle, str::kMenuShopRedPoint);
    if (engine::GameObject* point = under(mShopToggle, str::kMenuShopCardPoint)) {
        mShopCardPoint = point->GetComponent<screens::ShopRedPoint>();
    }

    mNormalDecoration = Control(str::kMenuNormalDecoration);
    mHalloweenDecoration = Control(str::kMenuHalloweenDecoration);
    // Exactly one of the two decorations becomes mDecoration and is shown, the other is hidden.
    // Later code goes through mDecoration and need not know which season it is.
    const bool ended = data::GameState::HalloweenIsEnd();
    mDecoration = ended ? mNormalDecoration : mHalloweenDecoration;
    SetShown(ended ? mHalloweenDecoration : mNormalDecoration, false);
    SetShown(mDecoration, true);
    mHalloweenExtra = Control(str::kMenuHalloweenExtra);
    SetShown(mHalloweenExtra, !ended);

    RefreshRedPoints();
    ListenSeason(true);
    // Forgets a window stored earlier, so SetActivityWindow has to be called after Initialize to
    // have an effect.
    mActivityWindow = nullptr;
    if (data::SongConfigTable::Instance().IsReadConfigCopy() && mChallengeToggle) {
        mChallengeToggle->GetGameObject().SetActive(false);
    }
    return true;
}

void UIMainMenu::ListenSeason(bool on) {
    // Makes repeated calls harmless: handlers are added once per registration and removed once,
    // even when both OnClose and the destructor ask for removal.
    if (listening_ == on) return;
    listening_ = on;
    // These handlers are built anew on every call, so removal relies on the same object and method
    // pair identifying the ones that were added.
    const core::MessageHandler decoration(this, &UIMainMenu::OnDecorationSwitch);
    const core::MessageHandler season(this, &UIMainMenu::OnSeasonMessage);
    // Registered and removed at once, so a menu dropped before the next pump leaves no handler.
    if (on) {
        core::MessageDispatcher::AddListener(kDecorationSwitch, decoration, true);
        for (std::string_view name : kSeasonMessages) core::MessageDispatcher::AddListener(name, season, true);
    } else {
        core::MessageDispatcher::RemoveListener(kDecorationSwitch, decoration, true);
        for (std::string_view name : kSeasonMessages) core::MessageDispatcher::RemoveListener(name, season, true);
    }
}

// ---- Red points -------------------------------------------------------------------------------------

bool UIMainMenu::ChallengeRedPointShown() const {
    // One recorded opening of the challenge window is enough to keep the point off. Otherwise
    // enough stars show it, unless IsOldUserNextDay holds: with a first unlock at 10 stars, 12
    // stars show it, while 4 stars leave the decision to the pop count, which must be at least 2.
    // No account counts as 0 stars.
    if (data::GameState::RecordChallengeWndCount() > 0) return false;
    const int stars = data::GameState::mAccount ? data::GameState::mAccount->TotalStar() : 0;
    if (!data::GameState::IsOldUserNextDay() && stars >= data::ChallengeSongTable::Instance().FirstSongUnlockStarNum()) {
        return true;
    }
    return data::GameState::RecordChallengePopCount() > 1;
}

void UIMainMenu::RefreshRedPoints() {
    SetShown(mItemShopRedPoint, data::GameState::DayOpenGameTimes() == 0);
    SetShown(mShopRedPoint, data::GameState::ShopWndOpenTimes() < 1);
    SetShown(mChallengeRedPoint, ChallengeRedPointShown());
    // Must come after the challenge red point is set, because the mark's visibility is worked out
    // from that point's active state.
    RefreshNewMark();
}

void UIMainMenu::RefreshNewMark() {
    // The red point takes precedence: while it is active the new-song mark stays hidden, so the
    // challenge tab never gets both from here.
    const bool redPoint = mChallengeRedPoint && mChallengeRedPoint->ActiveSelf();
    SetShown(mChallengeNewMark, data::ChallengeSongTable::Instance().UnlockNewChallengeSong() && !redPoint);
}

// ---- Tabs -------------------------------------------------------------------------------------------

void UIMainMenu::ActivateDecoration() { SetShown(mDecoration, true); }

void UIMainMenu::CloseActivityWindow() {
    if (mActivityWindow != nullptr) mActivityWindow->Close();
}

void UIMainMenu::OnMainToggle(bool on) {
    // Runs for both directions, so the tab being left also gets its unselected look; everything
    // after the next line is for switching on only.
    UpdateLook(mMainToggle.Get());
    if (!on) return;
    mCurTab = MainMenuTab::MAIN;
    ActivateDecoration();
    PlayTap();
    data::GameState::IsShowSearchWnd = false;
    UIRoot::Instance()->ResourceBar().ResetToCurrentAnchorPos();
    CloseActivityWindow();
    HideIfExists<screens::SettingWnd>();
    HideIfExists<screens::ShopWnd>();
    if (screens::ChallengeWnd::Exist()) {
        // The preview is stopped only when there is a challenge window to leave, and before that
        // window closes.
        StopPreview();
        screens::ChallengeWnd::Instance().Close();
    }
    CloseIfExists<screens::IAPWnd>();
    CloseSongSearchWindows();
    // The refill is passed as the after-open action, so the song list is asked for its songs once
    // it is open rather than here.
    app::GameHelper::OpenWnd<screens::SongListWnd>([] { ShowSongsOf(screens::SongListWnd::Instance()); });
}

void UIMainMenu::OnChallengeToggle(bool on) {
    // Hidden on either change, on or off, and before the early return.
    SetShown(mChallengeRedPoint, false);
    UpdateLook(mChallengeToggle.Get());
    if (!on) return;
    mCurTab = MainMenuTab::CHALLENGE;
    ActivateDecoration();
    HideIfExists<screens::SongListWnd>();
    PlayTap();
    HideIfExists<screens::SettingWnd>();
    HideIfExists<screens::ShopWnd>();
    CloseIfExists<screens::IAPWnd>();
    CloseSongSearchWindows();
    SetShown(mChallengeNewMark, false);
    // Clears the flag that RefreshNewMark reads. Hiding the mark alone would let the next OnShow
    // bring it back.
    data::ChallengeSongTable::Instance().SetUnlockNewChallengeSong(false);
    app::GameHelper::OpenWnd<screens::ChallengeWnd>();
}

void UIMainMenu::OnShopToggle(bool on) {
    if (!on) {
        UpdateLook(mShopToggle.Get());
        return;
    }
    if (mCurTab == MainMenuTab::SHOP) return;
    UpdateLook(mShopToggle.Get());
    mCurTab = MainMenuTab::SHOP;
    data::GameState::SetDayShopRedPointShowClick(true);
    StopPreview();
    ActivateDecoration();
    OpenShopWnd([] {});
}

// Can be called without the tab: it neither touches the toggle's look nor sets mCurTab, which
// OnShopToggle does before coming here with an empty callback.
void UIMainMenu::OpenShopWnd(std::function<void()> callback) {
    SetShown(mShopRedPoint, false);
    PlayTap();
    data::GameState::IsShowSearchWnd = false;
    UIRoot::Instance()->ResourceBar().ResetToOriAnchorPos();
    app::GameHelper::OpenWnd<screens::ShopWnd>(std::move(callback));
    HideIfExists<screens::SongListWnd>();
    HideIfExists<screens::SettingWnd>();
    CloseIfExists<screens::IAPWnd>();
    CloseIfExists<screens::ChallengeWnd>();
    CloseSongSearchWindows();
}

void UIMainMenu::OnItemShopToggle(bool on) {
    UpdateLook(mItemShopToggle.Get());
    if (!on) return;
    ActivateDecoration();
    PlayTap();
    data::GameState::IsShowSearchWnd = false;
    UIRoot::Instance()->ResourceBar().ResetToOriAnchorPos();
    std::weak_ptr<void> alive = LifeToken();
    // The action runs after opening, possibly when the menu no longer exists, hence the token test
    // before any member is used.
    app::GameHelper::OpenWnd<screens::IAPWnd>([this, alive] {
        if (alive.expired()) return;
        if (std::function<void()> action = std::move(mOpenItemShopAction)) {
            // A moved-from function has an unspecified value, so the member is emptied explicitly.
            // Doing it before the call means an action that stores a new one through
            // AddOpenIAPWndAction does not have it wiped, and each stored action runs once.
            mOpenItemShopAction = nullptr;
            action();
        }
        if (mItemShopRedPoint && mItemShopRedPoint->ActiveInHierarchy()) mItemShopRedPoint->SetActive(false);
    });
    HideIfExists<screens::SongListWnd>();
    HideIfExists<screens::SettingWnd>();
    HideIfExists<screens::ShopWnd>();
    CloseIfExists<screens::ChallengeWnd>();
    CloseSongSearchWindows();
}

void UIMainMenu::GotoIAPWnd() {
    if (!mItemShopToggle) return;
    // Setting a toggle on when it is on already is no change and would not run the handler. The
    // off step works because Initialize lets the group have no toggle on.
    mItemShopToggle->SetIsOn(false);
    mItemShopToggle->SetIsOn(true);
}

void UIMainMenu::GotoShop() {
    if (diy::SearchWnd::IsVisible()) return;
    // There is no off step here, unlike in GotoIAPWnd, so a shop tab that is already on is not run
    // again.
    if (mShopToggle) mShopToggle->SetIsOn(true);
}

void UIMainMenu::SetAllToggleOff() {
    if (mToggleGroup) mToggleGroup->SetAllTogglesOff(true);
}

void UIMainMenu::UpdateSongModel() { CloseActivityWindow(); }
void UIMainMenu::UpdateSettingModel() { CloseActivityWindow(); }

// ---- Decoration, show, fade, close ------------------------------------------------------------------

void UIMainMenu::OnDecorationSwitch(core::Message&) {
    // The message alone is not enough: the decoration stays until the game state also says the
    // season has ended.
    if (!data::GameState::HalloweenIsEnd()) return;
    // Read before mDecoration is replaced, so the normal decoration takes over the old one's
    // visibility: a hidden decoration stays hidden after the switch.
    const bool shown = mDecoration && mDecoration->ActiveSelf();
    SetShown(mHalloweenDecoration, false);
    mDecoration = mNormalDecoration;
    SetShown(mDecoration, shown);
    SetShown(mHalloweenExtra, false);
}

bool UIMainMenu::OnShow() {
    if (!mShopToggle || !mShopToggle->IsOn()) ActivateDecoration();
    RefreshNewMark();
    CheckShopRedPoint();
    return true;
}

void UIMainMenu::CheckShopRedPoint() {
    if (screens::ShopRedPoint* point = mShopCardPoint.Get()) point->CheckCardNum();
}

void UIMainMenu::Fade(std::function<void()> callback) {
    // Without an object nothing fades and the callback is not called.
    if (!mSelfObject) return;
    ActivateDecoration();
    UIElementBase::Fade(std::move(callback));
}

bool UIMainMenu::OnClose() {
    // Only Initialize adds the listeners again; OnShow does not, so a closed menu that is merely
    // shown stays deaf to the seasonal messages.
    ListenSeason(false);
    return true;
}

}  // namespace ui
