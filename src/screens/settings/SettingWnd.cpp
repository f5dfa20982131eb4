/*
 * Binds the template's named controls to handlers that save a setting, open another window or
 * start the sensitivity trial. OnCreate binds first and then shows the saved vibration flag,
 * because the switch is found during binding. State lives in data::GameState and core::GameConst,
 * so the handlers write there and refresh the switch from what they read back. What closing does
 * depends on the window beneath: OnClickClose deals with the main menu's tabs, while OnClose deals
 * with the level speed, the preparation window and the banner.
 */
#include "src/screens/settings/SettingWnd.h"

#include <string>

#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Privacy.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "src/app/GameHelper.h"
#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/data/SongManager.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/prepare/PrepareWndMono.h"
#include "src/screens/progress/RateUsWnd.h"
#include "src/screens/settings/MusicAdjustmentWnd.h"
#include "src/screens/shop/AboutUsWnd.h"
#include "src/screens/settings/SettingsStrings.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/services/AdsManager.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/LanguageSelectWnd.h"
#include "src/ui/UIMainMenu.h"
#include "src/ui/UIRoot.h"

namespace screens {

namespace {

// Shared by the click handlers; silent when there is no music player.
void PlayTap() {
    if (gameplay::MusicPlayer* player = gameplay::MusicPlayer::Instance()) {
        player->PlaySound(core::GameConst::Tap_MainMenu_Sound);
    }
}

}  // namespace

void SettingWnd::OnCreate() {
    WinStyle() = WinStyle() + ui::WindowOptions::HideResources;
    BindControls();
    // Must follow BindControls, which fills vibrateSwitcher; before that the call would find no
    // switch and change nothing.
    DisplayVibrate();
    if (PrepareWnd::Exist()) services::AdsManager::Instance().ShowBanner();
}

void SettingWnd::BindControls() {
    // Finds a control by name and routes its click to a member function. A missing control is
    // skipped and comes back as null, so callers that use the result must test it.
    auto click = [this](std::string_view name, void (SettingWnd::*handler)(engine::ui::PointerEventData&)) {
        engine::GameObject* control = Control(std::string(name));
        if (control != nullptr) {
            ui::EventTriggerListener::Get(control)->onPointerClick = [this, handler](engine::ui::PointerEventData& e) {
                (this->*handler)(e);
            };
        }
        return control;
    };
    if (engine::GameObject* close = Control(std::string(str::kSettingClose))) {
        if (auto* button = close->GetComponent<engine::ui::Button>()) {
            button->onClick.AddListener([this] { OnClickClose(); }, this);
        }
    }
    click(str::kSettingAdjustment, &SettingWnd::OnClickAdjustment);
    vibrateGo = click(str::kSettingVibration, &SettingWnd::OnVibrateToggle);
    if (vibrateGo) vibrateSwitcher = vibrateGo->GetComponentInChildren<ui::Switcher>(true);
    click(str::kSettingLanguage, &SettingWnd::OnClickLanguage);
    click(str::kSettingRateUs, &SettingWnd::OnClickRateUs);
    aboutGo = click(str::kSettingAbout, &SettingWnd::OnClickAboutUs);
    // The same control a second time: its click handler is replaced by the same handler.
    rateUsGo2 = click(str::kSettingRateUs, &SettingWnd::OnClickRateUs);
    if (engine::GameObject* ump = Control(std::string(str::kSettingUmp))) {
        // The consent form is offered only where the platform reports the GDPR region; elsewhere
        // the button is hidden instead of bound.
        if (engine::Platform::Ads().Configuration().consentGeography == engine::ConsentGeography::Gdpr) {
            if (auto* button = ump->GetComponent<engine::ui::Button>()) {
                button->onClick.AddListener([this] { OnUmpBtn(); }, this);
            }
        } else {
            ump->SetActive(false);
        }
    }
    click(str::kSettingSensitive, &SettingWnd::OnClickSensitive);
}

// Reads the saved flag afresh, so it serves both the first display and the refresh after a toggle.
// Values above 0 count as on.
void SettingWnd::DisplayVibrate() {
    if (ui::Switcher* s = vibrateSwitcher.Get()) s->SetIsOn(data::GameState::IsVibrate() > 0);
}

void SettingWnd::OnClickClose() {
    // Without the song list, as during a level, the menu's tabs are left alone and the window just
    // closes.
    if (SongListWnd::Exist()) {
        ui::UIMainMenu& menu = ui::UIRoot::Instance()->MainMenu();
        bool rerun = false;
        // The order matters if more than one tab is on: main is taken before challenge, and
        // challenge before shop. A missing toggle is passed over.
        for (engine::ui::Toggle* toggle : {menu.MainToggle(), menu.ChallengeToggle(), menu.ShopToggle()}) {
            if (toggle == nullptr || !toggle->IsOn()) continue;
            // Off and on again, so the tab's handlers run again.
            toggle->SetIsOn(false);
            toggle->SetIsOn(true);
            rerun = true;
            // Only one tab is run again; going on could let a second tab's handlers replace the
            // screen just brought back.
            break;
        }
        // The song list opened at start-up has no tab on: its own tab brings it back, else the
        // settings would close onto an empty screen.
        if (!rerun && menu.MainToggle() != nullptr) menu.MainToggle()->SetIsOn(true);
    }
    Close();
}

void SettingWnd::OnClickAdjustment(engine::ui::PointerEventData&) {
    PlayTap();
    app::GameHelper::OpenWnd<MusicAdjustmentWnd>();
}

void SettingWnd::OnVibrateToggle(engine::ui::PointerEventData&) {
    PlayTap();
    // The flag is a number, not a bool: 0 becomes 1, and 1 becomes 0. DisplayVibrate then reads
    // the saved value, so the switch cannot differ from it.
    data::GameState::SetIsVibrate(data::GameState::IsVibrate() < 1 ? 1 : 0);
    DisplayVibrate();
}

void SettingWnd::OnClickLanguage(engine::ui::PointerEventData&) {
    PlayTap();
    app::GameHelper::OpenWnd<ui::LanguageSelectWnd>();
}

void SettingWnd::OnClickRateUs(engine::ui::PointerEventData&) {
    PlayTap();
    app::GameHelper::OpenWnd<RateUsWnd>();
}

void SettingWnd::OnClickAboutUs(engine::ui::PointerEventData&) {
    PlayTap();
    app::GameHelper::OpenWnd<AboutUsWnd>();
}

// The form's result text is ignored, so an error leaves the window as it was.
void SettingWnd::OnUmpBtn() {
    engine::Platform::Consent().ShowPrivacyOptionsForm([](const std::string&) {});
}

void SettingWnd::OnSoundToggle(engine::ui::PointerEventData&) {
    PlayTap();
    data::GameState::SetIsSoundOn(data::GameState::IsSoundOn() < 1 ? 1 : 0);
    // The switch is set from the value read back after saving, and skipped when soundSwitcher is
    // empty.
    if (ui::Switcher* s = soundSwitcher.Get()) s->SetIsOn(data::GameState::IsSoundOn() > 0);
}

// Only plays the tap sound; no setting changes. The visual effect handler below does the same.
void SettingWnd::OnCameraShakeToggle(engine::ui::PointerEventData&) { PlayTap(); }

void SettingWnd::OnVisualEffectToggle(engine::ui::PointerEventData&) { PlayTap(); }

void SettingWnd::OnTutorialResetToggle(engine::ui::PointerEventData&) {
    // Saved before the home scene is loaded, so code that runs during the load already reads the
    // new flag.
    data::GameState::SetNeedTutorial(data::GameState::IsNeedTutorial() ? 0 : 1);
    app::GameHelper::LoadScene(core::str::kHomeSceneName);
    ui::UIRoot::Instance()->ResourceBar().Hide();
}

void SettingWnd::OnClickSensitive(engine::ui::PointerEventData&) {
    auto song = data::SongManager::Instance().GetItem(core::GameConst::firstSongId());
    if (!song) return;
    // The song and the trial flag are set before EnterGame, so they are in place when the level is
    // entered. The early return above leaves both untouched when the table has no such song.
    data::GameState::PlaySong = song;
    core::GameConst::isSettingScene = true;
    core::GameUtils::EnterGame({}, song);
}

void SettingWnd::OnClose() {
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    // A Gamer may exist while the song list is open, so both conditions are tested: the speed is
    // reset only when no list lies beneath.
    if (gamer != nullptr && !SongListWnd::Exist()) gamer->ResetSpeed(true);
    if (PrepareWnd::Exist()) {
        PrepareWnd& prepare = PrepareWnd::Instance();
        // The language may have changed: the preparation window's best-score row is localised anew.
        if (PrepareWndMono* view = prepare.m_prepareWndMono.Get()) view->ResizeFontSize();
        // Undoes the ShowBanner call in OnCreate when the preparation window is showing its list;
        // otherwise the banner stays as it is.
        if (prepare.IsShowList) services::AdsManager::Instance().HideBanner();
    }
}

}  // namespace screens
