/*
 * Drives the settings window through its real template and checks what reaches the saved state,
 * the banner, the consent form, the song list tabs and a running level. A test builds a
 * SettingsWorld, sets up what lies beneath, opens the window and steps the world before it touches
 * any control. Input goes in through the listeners, buttons and sliders, and results are read from
 * GameConst, GameState, the services or the existence of other windows. Tables of cases build a
 * new world for each case, so that one case does not inherit the windows of the one before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SettingsWorld.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/platform/Ads.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Privacy.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "src/app/GameHelper.h"
#include "src/core/Developer.h"
#include "src/core/GameConst.h"
#include "src/data/GameState.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/progress/RateUsWnd.h"
#include "src/screens/settings/DeveloperConsoleWnd.h"
#include "src/screens/settings/MusicAdjustmentWnd.h"
#include "src/screens/settings/RotateRateWnd.h"
#include "src/screens/settings/SettingWnd.h"
#include "src/screens/settings/SettingWndMono.h"
#include "src/screens/settings/SettingsStrings.h"
#include "src/screens/shop/AboutUsWnd.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/services/AdsManager.h"
#include "src/ui/LanguageSelectWnd.h"
#include "src/ui/UIMainMenu.h"
#include "tests/support/LogLines.h"

namespace screens {
namespace {

using data::GameState;
using testing::SettingsWorld;
using Status = services::AdProviderBase::BannerStatus;

// Exist is asked before Instance, so a closed window gives null here. The view belongs to the
// window object, so it is fetched again where needed and must not be kept past a close.
SettingWndMono* View() {
    return SettingWnd::Exist() ? SettingWnd::Instance().WndObject()->GetComponent<SettingWndMono>() : nullptr;
}

// Goes straight to Instance, so the window must be open. Inactive controls are found too, which
// the consent test relies on: a hidden control must come back as an object that is not active, not
// as null.
engine::GameObject* Child(std::string_view name) { return SettingsWorld::Child(SettingWnd::Instance(), std::string(name)); }

TEST(SettingWndTest, EveryTemplateOfTheFolderOpensWithoutAComplaint) {
    // The last entry has no window class to open, so its template is loaded and instantiated
    // directly; it gets the same check for errors as the others.
    const std::vector<std::function<void()>> opens = {
        [] { app::GameHelper::OpenWnd<SettingWnd>(); },          [] { app::GameHelper::OpenWnd<MusicAdjustmentWnd>(); },
        [] { app::GameHelper::OpenWnd<RotateRateWnd>(); },       [] { app::GameHelper::OpenWnd<DeveloperConsoleWnd>(); },
        [] { engine::Resources::Load<engine::Template>("Prefabs/UI/TapAdjustmentWnd")->Instantiate(); },
    };
    for (std::size_t i = 0; i < opens.size(); ++i) {
        SCOPED_TRACE(i);
        SettingsWorld w;
        // A shipped build refuses the setting: its console then opens hidden, also without an error.
        if (core::kDeveloperBuild) core::SetDeveloperMode(true);
        // Capture starts after the world is built, so the check covers the opening of the template
        // and the three steps after it, not the setup.
        engine::LogCapture log;
        opens[i]();
        w.world.Step(3);
        EXPECT_EQ(test_support::LogLines(log, {engine::LogChannel::Error}), "");
        // Developer mode is switched off again in each round, so it does not carry over into the
        // next template or the next test.
        core::SetDeveloperMode(false);
    }
}

TEST(SettingWndTest, TheTemplateBindsItsControlsAndTheSlidersStartAtTheSavedValues) {
    SettingsWorld w;
    app::GameHelper::OpenWnd<SettingWnd>();
    w.world.Step(2);
    ASSERT_TRUE(SettingWnd::Exist());
    SettingWnd& wnd = SettingWnd::Instance();
    EXPECT_EQ(wnd.CanvasLayer(), ui::CanvasLayer::Popup);
    EXPECT_TRUE(wnd.WinStyle().Contains(ui::WindowOptions::HideResources));
    ASSERT_NE(wnd.vibrateSwitcher.Get(), nullptr);
    EXPECT_TRUE(wnd.aboutGo);
    // Compares the bound field with a lookup by name: both must give the same object, so a binding
    // to some other control of the template would fail here.
    EXPECT_EQ(wnd.rateUsGo2.Get(), Child(str::kSettingRateUs));
    SettingWndMono* view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->m_sensitiveSlider.Get(), nullptr);
    ASSERT_NE(view->m_gameSpeedSlider.Get(), nullptr);
    EXPECT_EQ(view->m_layoutGroup->Padding().top, SettingWndMono::kTopMargin);
    // Nothing saved on a phone: 1.5 and 25.
    EXPECT_FLOAT_EQ(view->m_sensitiveSlider->m_slider->Value(), 1.5f);
    EXPECT_FLOAT_EQ(view->m_gameSpeedSlider->m_slider->Value(), 25.0f);
    // The sensitivity slider's range starts at the floor.
    EXPECT_FLOAT_EQ(view->m_sensitiveSlider->m_slider->MinValue(), core::GameConst::kMinRoateRate);
}

// One value lies outside its slider's range and one inside. The speed of 90 must come back as the
// slider's own maximum, read from the template and not repeated here, while the rate of 2.0 must
// stay as it was. Opening the window is enough to write the limited value; no slider is moved.
TEST(SettingWndTest, ASavedValueOutsideTheSliderRangeIsWrittenBackLimited) {
    SettingsWorld w;
    core::GameConst::SetGameSpeed(90.0f);
    core::GameConst::SetRoateRate(2.0f);
    app::GameHelper::OpenWnd<SettingWnd>();
    w.world.Step(2);
    ASSERT_NE(View(), nullptr);
    const float max = View()->m_gameSpeedSlider->m_slider->MaxValue();
    EXPECT_FLOAT_EQ(core::GameConst::GameSpeed(), max);
    EXPECT_FLOAT_EQ(core::GameConst::RoateRate(), 2.0f);
}

TEST(SettingWndTest, ADraggedSliderStoresEveryValueAtOnceAndKeepsItAfterClose) {
    SettingsWorld w;
    app::GameHelper::OpenWnd<SettingWnd>();
    w.world.Step(2);
    ASSERT_NE(View(), nullptr);
    engine::ui::Slider* sens = View()->m_sensitiveSlider->m_slider.Get();
    engine::ui::Slider* speed = View()->m_gameSpeedSlider->m_slider.Get();
    // No step of the world runs between SetValue and the checks, so the value has to be stored and
    // shown within the change itself. Saving on close or on the next frame would fail here.
    for (const float v : {1.6f, 2.2f, 3.7f}) {
        sens->SetValue(v);
        EXPECT_FLOAT_EQ(core::GameConst::RoateRate(), v);
        EXPECT_EQ(View()->m_sensitiveSlider->m_currentValueTxt->GetText(), engine::FormatRoundTrip(v));
    }
    for (const float v : {26.0f, 31.5f}) {
        speed->SetValue(v);
        EXPECT_FLOAT_EQ(core::GameConst::GameSpeed(), v);
    }
    SettingWnd::Instance().OnClickClose();
    w.world.Step(2);
    EXPECT_FALSE(SettingWnd::Exist());
    // The last value set on each slider must survive the close: 3.7 and 31.5, not the values the
    // window opened with.
    EXPECT_FLOAT_EQ(core::GameConst::RoateRate(), 3.7f);
    EXPECT_FLOAT_EQ(core::GameConst::GameSpeed(), 31.5f);
}

TEST(SettingWndTest, TheBubbleShowsOnThePressAndHidesTwoSecondsAfterThePressOrTheLastChange) {
    SettingsWorld w;
    app::GameHelper::OpenWnd<SettingWnd>();
    w.world.Step(2);
    ASSERT_NE(View(), nullptr);
    SettingSlider* s = View()->m_sensitiveSlider.Get();
    EXPECT_FALSE(s->BubbleShown());
    SettingsWorld::PointerDown(s->m_handleGo.Get());
    EXPECT_TRUE(s->BubbleShown());
    // Held, no change: hidden 2 s after the press.
    w.world.Step(119);
    EXPECT_TRUE(s->BubbleShown());
    w.world.Step(2);
    EXPECT_FALSE(s->BubbleShown());
    // Pressed again, changed after a second: 2 s from the change; a new press restarts the time.
    SettingsWorld::PointerDown(s->m_handleGo.Get());
    w.world.Step(60);
    s->m_slider->SetValue(2.0f);
    // 170 steps have passed since the press but 110 since the change. The bubble is still shown,
    // so the change must have restarted the time.
    w.world.Step(110);
    EXPECT_TRUE(s->BubbleShown());
    SettingsWorld::PointerDown(s->m_handleGo.Get());
    // By now 220 steps have passed since the change, so the second press alone keeps the bubble
    // up; 12 more make 122 since that press and it hides.
    w.world.Step(110);
    EXPECT_TRUE(s->BubbleShown());
    w.world.Step(12);
    EXPECT_FALSE(s->BubbleShown());
}

TEST(SettingWndTest, TheVibrationControlFlipsTheSavedFlagAndItsSwitch) {
    SettingsWorld w;
    app::GameHelper::OpenWnd<SettingWnd>();
    w.world.Step(1);
    SettingWnd& wnd = SettingWnd::Instance();
    // The flag is on at the start, so the first click gives 0. Three clicks cover both directions,
    // and the saved flag and the switch are compared after each one.
    for (const int expected : {0, 1, 0}) {
        SettingsWorld::Click(Child(str::kSettingVibration));
        EXPECT_EQ(GameState::IsVibrate(), expected);
        EXPECT_EQ(wnd.vibrateSwitcher->IsOn(), expected == 1);
    }
}

TEST(SettingWndTest, TheConsentControlShowsOnlyInTheConsentRegionAndOpensTheForm) {
    struct Case {
        engine::ConsentGeography region;
        bool shown;
    };
    for (const Case c : {Case{engine::ConsentGeography::Gdpr, true}, Case{engine::ConsentGeography::Other, false},
                         Case{engine::ConsentGeography::Unknown, false}}) {
        SCOPED_TRACE(static_cast<int>(c.region));
        SettingsWorld w;
        // The region has to be set before the window opens, because the control's visibility is
        // checked right after opening with nothing done to refresh it.
        static_cast<engine::DesktopAdMediation&>(engine::Platform::Ads()).SetConsentGeography(c.region);
        app::GameHelper::OpenWnd<SettingWnd>();
        w.world.Step(1);
        engine::GameObject* ump = Child(str::kSettingUmp);
        ASSERT_NE(ump, nullptr);
        EXPECT_EQ(ump->ActiveSelf(), c.shown);
        auto& consent = static_cast<engine::DesktopConsent&>(engine::Platform::Consent());
        // Forms are counted from here, so any shown earlier do not matter. A hidden control is not
        // pressed, and its count must stay the same.
        const int before = consent.FormsShown();
        if (c.shown) SettingsWorld::PressButton(ump);
        EXPECT_EQ(consent.FormsShown(), before + (c.shown ? 1 : 0));
    }
}

// Closing has to make the tab that is on report a change again, although it is on already. The
// toggle can do that by going off and on, hence the expected pair false, true.
TEST(SettingWndTest, CloseOverTheSongListRunsTheTabThatIsOnAgain) {
    struct Case {
        const char* tab;  // "" for none
    };
    for (const Case c : {Case{"main"}, Case{"challenge"}, Case{""}}) {
        SCOPED_TRACE(c.tab);
        SettingsWorld w;
        app::GameHelper::OpenWnd<SongListWnd>();
        w.world.Step(2);
        ui::UIMainMenu& menu = w.root->MainMenu();
        engine::ui::Toggle* on = std::string(c.tab) == "main" ? menu.MainToggle()
                               : std::string(c.tab) == "challenge" ? menu.ChallengeToggle() : nullptr;
        for (engine::ui::Toggle* t : {menu.MainToggle(), menu.ChallengeToggle(), menu.ShopToggle()}) {
            ASSERT_NE(t, nullptr);
            // Sets the starting tab without notifying, so that no tab handler runs during the
            // setup. With no tab chosen, on is null and all three toggles go off.
            t->SetIsOnWithoutNotify(t == on);
        }
        std::vector<bool> changes;
        // One list collects the changes of all three toggles in order. It records values, not
        // which toggle sent them, so a stray change on another tab shows up as an extra entry.
        for (engine::ui::Toggle* t : {menu.MainToggle(), menu.ChallengeToggle(), menu.ShopToggle()}) {
            t->onValueChanged.AddListener([&changes](bool v) { changes.push_back(v); }, &changes);
        }
        app::GameHelper::OpenWnd<SettingWnd>();
        w.world.Step(1);
        SettingsWorld::PressButton(Child(str::kSettingClose));
        w.world.Step(1);
        EXPECT_FALSE(SettingWnd::Exist());
        // With no tab on (the song list of a cold start) the songs tab goes on, bringing the list back.
        const std::vector<bool> expected = on != nullptr ? std::vector<bool>{false, true} : std::vector<bool>{true};
        EXPECT_EQ(changes, expected);
        // The listeners hold a reference to changes, which dies before the world does. They are
        // removed by the same key they were added with, so no later toggle change can write to a
        // dead vector.
        for (engine::ui::Toggle* t : {menu.MainToggle(), menu.ChallengeToggle(), menu.ShopToggle()}) {
            t->onValueChanged.RemoveListeners(&changes);
        }
    }
}

TEST(SettingWndTest, TheBannerFollowsWhatLiesBeneath) {
    struct Case {
        const char* beneath;
        Status open;   // after opening
        Status close;  // after closing
    };
    // Opening shows the banner over the preparation window and hides it over the song list.
    // Closing leaves it shown over the plain preparation window, but hides it when the skin list
    // is up.
    const Case cases[] = {
        {"preparation", Status::SHOWED, Status::SHOWED},
        {"preparation showing its skin list", Status::SHOWED, Status::HIDE},
        {"song list", Status::HIDE, Status::HIDE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beneath);
        SettingsWorld w;
        services::AdsManager& ads = services::AdsManager::Instance();
        w.world.Step(30);
        if (std::string(c.beneath) == "song list") {
            app::GameHelper::OpenWnd<SongListWnd>();
            // Each branch first puts the banner in the state opposite to the one expected after
            // opening: shown here, hidden below. The check after opening then cannot pass merely
            // because nothing happened.
            ads.ShowBanner();
        } else {
            w.Build();
            ASSERT_TRUE(PrepareWnd::Exist());
            PrepareWnd::Instance().IsShowList = std::string(c.beneath) != "preparation";
            ads.HideBanner();
        }
        w.world.Step(2);
        app::GameHelper::OpenWnd<SettingWnd>();
        w.world.Step(2);
        EXPECT_EQ(ads.GetBannerStatus(), c.open);
        SettingWnd::Instance().OnClickClose();
        w.world.Step(2);
        EXPECT_EQ(ads.GetBannerStatus(), c.close);
    }
}

TEST(SettingWndTest, ClosingDuringALevelReappliesTheGameSpeed) {
    SettingsWorld w;
    gameplay::Gamer* gamer = w.Build();
    ASSERT_NE(gamer, nullptr);
    // Building the level opens the preparation window. It is closed first so that the settings lie
    // directly over the level when they close.
    PrepareWnd::Instance().Close();
    w.world.Step(1);
    app::GameHelper::OpenWnd<SettingWnd>();
    w.world.Step(1);
    View()->m_gameSpeedSlider->m_slider->SetValue(33.0f);
    SettingWnd::Instance().OnClickClose();
    w.world.Step(1);
    // The slider saved 33 while the level already existed, so the running gamer has to be given
    // the new speed on close; the saved value alone would not show that.
    EXPECT_FLOAT_EQ(gamer->speedOrDis, 33.0f);
}

TEST(SettingWndTest, TheSensitivityControlStartsTheTrialOnTheFirstSong) {
    SettingsWorld w;
    app::GameHelper::OpenWnd<SettingWnd>();
    w.world.Step(1);
    SettingsWorld::Click(Child(str::kSettingSensitive));
    // The flag is global and outlives the window. The destructor of SettingsWorld clears it, so
    // the tests that follow do not start in the trial.
    EXPECT_TRUE(core::GameConst::isSettingScene);
    ASSERT_NE(GameState::PlaySong, nullptr);
    EXPECT_EQ(GameState::PlaySong->SongId, core::GameConst::firstSongId());
}

TEST(SettingWndTest, TheLinkControlsOpenTheirWindowsAboveTheSettings) {
    struct Case {
        std::string_view control;
        std::function<bool()> open;
    };
    const Case cases[] = {
        {str::kSettingAdjustment, [] { return MusicAdjustmentWnd::Exist(); }},
        {str::kSettingLanguage, [] { return ui::LanguageSelectWnd::Exist(); }},
        {str::kSettingRateUs, [] { return RateUsWnd::Exist(); }},
        {str::kSettingAbout, [] { return AboutUsWnd::Exist(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        SettingsWorld w;
        app::GameHelper::OpenWnd<SettingWnd>();
        w.world.Step(1);
        // Taken before the click, so that exactly one sound is counted from it: none would mean a
        // silent control, two a tap handled twice.
        const int sounds = w.player->NextEffectSource();
        SettingsWorld::Click(Child(c.control));
        EXPECT_TRUE(c.open());
        EXPECT_TRUE(SettingWnd::IsVisible());
        EXPECT_EQ(w.SoundsSince(sounds), 1) << "the tap sound";
    }
}

}  // namespace
}  // namespace screens
