/*
 * Checks two music-delay panels: one sets the delay by a slider, with a block that is hit when the
 * play head reaches its marker, and one works it out from the player's taps. The first tests open
 * the slider panel in its window and look at rounding, saving, the moment of the hit and the
 * return of the menu music. The later ones instantiate the tap panel from its template and let a
 * scripted player tap against it. The panels hold the delay in seconds, but it is saved in whole
 * milliseconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "SettingsWorld.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/scene3d/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "src/app/GameHelper.h"
#include "src/data/DataStrings.h"
#include "src/data/GameState.h"
#include "src/ui/internal/FindChild.h"
#include "tests/support/Wav.h"
#include "src/screens/settings/MusicAdjustmentWnd.h"
#include "src/screens/settings/SettingWnd.h"
#include "src/screens/songs/SongListWnd.h"

namespace screens {
namespace {

using data::GameState;
using testing::SettingsWorld;

constexpr float kDt = 1.0f / 60.0f;

SliderMusicAdjustmentPanel* OpenPanel(SettingsWorld& w) {
    app::GameHelper::OpenWnd<MusicAdjustmentWnd>();
    w.world.Step(1);
    return MusicAdjustmentWnd::Exist() ? MusicAdjustmentWnd::Instance().Panel() : nullptr;
}

engine::GameObject* Control(const char* name) { return SettingsWorld::Child(MusicAdjustmentWnd::Instance(), name); }

TEST(MusicAdjustmentTest, ApplyDelayCutsToHundredthsAfterTheNudgeWithinTheLimits) {
    struct Case {
        float value;
        float delay;
        const char* text;
    };
    // A small nudge away from zero comes before the cut, so 0.2995 reaches 0.30 and -0.2995
    // reaches -0.30, while 0.285 is cut to 0.28. -0.0004 ends as zero with a plus sign. Values
    // outside -0.4 to 0.6 stop at the nearer limit.
    const Case cases[] = {
        {0.285f, 0.28f, "+0.28s"},   {0.2995f, 0.30f, "+0.30s"}, {-0.2995f, -0.30f, "-0.30s"},
        {-0.0004f, 0.0f, "+0.00s"},  {0.05f, 0.05f, "+0.05s"},   {0.0f, 0.0f, "+0.00s"},
        {0.9f, 0.6f, "+0.60s"},      {-1.0f, -0.4f, "-0.40s"},   {0.6f, 0.6f, "+0.60s"},
    };
    SettingsWorld w;
    SliderMusicAdjustmentPanel* panel = OpenPanel(w);
    ASSERT_NE(panel, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        panel->ApplyDelay(c.value);
        EXPECT_NEAR(panel->WorkingDelay(), c.delay, 1e-6f);
        EXPECT_NEAR(panel->CurrentDelay(), c.delay, 1e-6f);
        EXPECT_EQ(panel->delayText->GetText(), c.text);
    }
    // The template text supplies the padding: a shorter one still gets every digit.
    EXPECT_EQ(MusicAdjustmentPanelBase::DelayText(0.3f, "0.0"), "+0.3s");
    EXPECT_EQ(MusicAdjustmentPanelBase::DelayText(-0.05f, "0.00"), "-0.05s");
}

TEST(MusicAdjustmentTest, TheSliderMovesTheDelayAndTheMarkerAndEachEndingSavesOrNot) {
    struct Case {
        bool pad;
        const char* ending;
        float slider;  // moved to, or -1 to leave it
        int saved;     // MusicDelayTime afterwards; -999: nothing saved
        const char* shown;
        float start;   // the slider at opening
    };
    // The slider stands at the delay plus 0.4, so 0.4 is no delay and 0.9 saves 500 ms. A tablet
    // with nothing saved starts from 30 ms, which puts the slider at 0.43.
    const Case cases[] = {
        {false, "save", 0.9f, 500, "+0.00s", 0.4f},
        {false, "cancel", 0.9f, -999, "+0.00s", 0.4f},
        {false, "default", 0.9f, 0, "+0.00s", 0.4f},
        {true, "save", -1.0f, 30, "+0.03s", 0.43f},
        // Default stores 0 on a tablet too, where nothing saved reads as 30.
        {true, "default", -1.0f, 0, "+0.03s", 0.43f},
        {true, "close", 0.2f, -999, "+0.03s", 0.43f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ending) + (c.pad ? " tablet" : " phone"));
        SettingsWorld w;
        // Set before the panel opens, because the starting delay depends on the shape of the
        // screen.
        if (c.pad) engine::Screen::SetResolution(1536, 2048);
        SliderMusicAdjustmentPanel* panel = OpenPanel(w);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->delayText->GetText(), c.shown);
        EXPECT_NEAR(panel->delaySlider->Value(), c.start, 1e-5f);
        if (c.slider >= 0.0f) {
            panel->delaySlider->SetValue(c.slider);
            const float d = c.slider - SliderMusicAdjustmentPanel::kSliderOffset;
            EXPECT_NEAR(panel->WorkingDelay(), d, 1e-5f);
            // The marker's clip time as a share of the clip length, scaled to the viewport and
            // negative because later times lie lower. A larger delay makes the time smaller and so
            // lifts the marker.
            const float expectedY = -((panel->defaultTime - d + SliderMusicAdjustmentPanel::kMarkerLead) / panel->ClipLength()) *
                                    panel->viewport->GetRect().height;
            EXPECT_NEAR(panel->content->AnchoredPosition().y, expectedY, 1e-3f);
        }
        const std::string ending = c.ending;
        if (ending == "close") panel->Close();
        else SettingsWorld::PressButton(Control(ending == "save" ? "SaveBtn" : ending == "cancel" ? "CancelBtn" : "DefaultBtn"));
        w.world.Step(1);
        EXPECT_FALSE(MusicAdjustmentWnd::Exist());
        // The key is tested rather than the value, since an unsaved delay still reads as a number,
        // 30 on a tablet.
        EXPECT_EQ(engine::Prefs::HasKey(std::string(data::str::kGsMusicDelayTime)), c.saved != -999);
        if (c.saved != -999) {
            EXPECT_EQ(GameState::MusicDelayTime(), c.saved);
        }
        // The resolution is static, so it would otherwise carry the tablet shape into the next
        // case.
        engine::Screen::Reset();
    }
}

// The frame in which the block is hit, as play time, for a delay.
float HitPlayTime(SettingsWorld& w, SliderMusicAdjustmentPanel* panel, int& hits, bool& reshown) {
    MusicAdjustmentBlock* block = panel->m_MusicAdjustmentBlock.Get();
    float hitAt = -1.0f;
    bool wasHit = false;
    hits = 0;
    reshown = false;
    // Two playbacks: 1 s wait, an arming frame, 1 s wait, the clip, 1 s wait, the clip again.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        w.world.Step(1);
        // IsHit can stay true for many frames after a hit, so just the change from false to true
        // is counted; hitAt keeps the first one.
        if (block->IsHit() && !wasHit) {
            ++hits;
            if (hitAt < 0.0f) hitAt = panel->PlayTime();
        }
        // The change back comes with the next playback, when the block's image must be active
        // again.
        if (wasHit && !block->IsHit()) reshown = block->m_img->GetGameObject().ActiveSelf();
        wasHit = block->IsHit();
    }
    return hitAt;
}

TEST(MusicAdjustmentTest, TheBlockIsHitOncePerPlaybackInTheFrameThePlayHeadReachesTheMarker) {
    for (const float delay : {0.0f, 0.6f, -0.4f}) {
        SCOPED_TRACE(delay);
        SettingsWorld w;
        // Saved before the panel opens, which starts from it. Rounding keeps a product that falls
        // just under a whole number from losing a millisecond.
        GameState::SetMusicDelayTime(static_cast<int>(std::lround(delay * 1000.0f)));
        SliderMusicAdjustmentPanel* panel = OpenPanel(w);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->m_MusicAdjustmentBlock.Get(), nullptr);
        EXPECT_FALSE(panel->m_MusicAdjustmentBlock->m_img->GetGameObject().ActiveSelf()) << "hidden until the first playback";
        int hits = 0;
        bool reshown = false;
        const float at = HitPlayTime(w, panel, hits, reshown);
        // The marker stands defaultTime - delay + 1.333 s into the clip: the first frame at or past it.
        const float marker = panel->defaultTime - delay + SliderMusicAdjustmentPanel::kMarkerLead;
        // With the next check this pins the hit to one frame: not before the marker's time, and
        // less than a sixtieth of a second after it. The small slack is for float error.
        EXPECT_GE(at, marker - 1e-4f);
        EXPECT_LT(at, marker + kDt);
        EXPECT_EQ(hits, 2);
        EXPECT_TRUE(reshown);
        EXPECT_EQ(panel->Source()->Player().Clip(), panel->clip);
    }
}

TEST(MusicAdjustmentTest, TheMenuMusicComesBackOnlyWhenTheCalibrationClosesOverTheSongList) {
    for (const bool songList : {true, false}) {
        SCOPED_TRACE(songList);
        SettingsWorld w;
        w.world.WriteResource("Audio/Music/a.wav", test_support::SquareWav(3 * 8000, 1000));
        if (songList) app::GameHelper::OpenWnd<SongListWnd>();
        else app::GameHelper::OpenWnd<SettingWnd>();
        app::GameHelper::PlayBackMusic();
        w.world.Step(1);
        const bool before = w.player->GetIsPlaying();
        SliderMusicAdjustmentPanel* panel = OpenPanel(w);
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(w.player->GetIsPlaying());
        panel->OnCancel();
        w.world.Step(1);
        // Over the settings window the music stays off; over the song list it returns, provided it
        // was playing before.
        EXPECT_EQ(w.player->GetIsPlaying(), songList && before);
        if (songList) {
            EXPECT_TRUE(before) << "the song list's music plays in this world";
        }
    }
}

// ---- The tap panel ----

class TapWorld : public SettingsWorld {
public:
    TapWorld() {
        // An event system whose selection only the test sets: the touches reach the panel alone.
        events = engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
        // With no pointer samples a touch cannot select a control by itself, so the panel sees a
        // selection just when a test sets one.
        events->pointerSource = [](std::vector<engine::ui::PointerSample>&) {};
        auto prefab = engine::Resources::Load<engine::Template>("Prefabs/UI/TapAdjustmentWnd");
        EXPECT_NE(prefab, nullptr);
        // ASSERT macros cannot be used in a constructor, so panel stays null here and each test
        // asserts on it.
        if (!prefab) return;
        engine::Transform* layer = root->SafeLayer(ui::CanvasLayer::Common);
        engine::GameObject* made = prefab->Instantiate(layer != nullptr ? layer : &root->GetTransform(), false);
        panel = made->GetComponentInChildren<NewMusicAdjustmentPanel>(true);
        panel->closeEvent = [this] { ++closed; };
    }
    // Steps until the panel's play time is as near `t` as a frame gets, then touches the screen.
    void TapAt(float t, engine::Vector2 at = {4.0f, 4.0f}) {
        while (panel->PlayTime() + kDt * 0.5f < t) world.Step(1);
        engine::Input::InjectTouch(0, engine::TouchAction::Down, at);
        world.Step(1);
        engine::Input::InjectTouch(0, engine::TouchAction::Up, at);
        world.Step(1);
    }
    engine::GameObject* Button(const char* name) const {
        return ui::internal::FindChild(panel->GetTransform(), name, true);
    }
    float TapY() const { return panel->preLine->AnchoredPosition().y; }
    float TargetY() const { return panel->content->AnchoredPosition().y; }
    // Waits for the next loop's start (play time back at -1).
    void NextLoop() {
        // Play time grows until the loop restarts, so a drop of more than half a second marks the
        // restart: from 3.0 it falls to -1, which is below 2.5.
        const float now = panel->PlayTime();
        while (panel->PlayTime() >= now - 0.5f) world.Step(1);
    }

    NewMusicAdjustmentPanel* panel = nullptr;
    engine::ui::EventSystem* events = nullptr;
    int closed = 0;
};

TEST(MusicAdjustmentTest, CalibratingByTapsUndoesTheTapOffsetWithTheLevelsSign) {
    // Late taps (+) must give a negative delay, early ones a positive one (the level's rule).
    for (const float offset : {0.08f, -0.12f, 0.0f}) {
        SCOPED_TRACE(offset);
        TapWorld w;
        ASSERT_NE(w.panel, nullptr);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> jitter(-0.02f, 0.02f);
        float sum = 0.0f;
        const int loops = 5;
        w.world.Step(2);
        for (int i = 0; i < loops; ++i) {
            const float beat = w.panel->defaultTime;  // a beat of the clip
            w.TapAt(beat + offset + jitter(rng));
            sum += w.TapY();
            w.NextLoop();
        }
        const float meanY = sum / loops;
        // The scripted player: presses the delay buttons until the target meets the taps' mean.
        const float unit = w.panel->viewport->GetRect().height / w.panel->ClipLength() * 0.01f;
        // Stops once the target is within half a step of the mean; the guard of 200 presses ends
        // the loop if it never gets there.
        for (int guard = 0; guard < 200 && std::fabs(w.TargetY() - meanY) > unit * 0.5f; ++guard) {
            // Late taps lie lower on the track, so the target is above their mean and EarlierBtn
            // is pressed, which lowers the delay. Early taps lead to LaterBtn and a positive
            // delay.
            SettingsWorld::PressButton(w.Button(w.TargetY() < meanY ? "LaterBtn" : "EarlierBtn"));
        }
        EXPECT_EQ(GameState::MusicDelayTime(), 0) << "nothing saved while the panel runs";
        w.panel->Close();
        EXPECT_EQ(w.closed, 1);
        EXPECT_FALSE(w.panel->GetGameObject().ActiveSelf());
        // Taps 80 ms late must save about -80, and taps 120 ms early about 120. The 30 ms
        // allowance covers the scatter, taps landing on whole frames and the 10 ms step.
        EXPECT_NEAR(GameState::MusicDelayTime(), -offset * 1000.0f, 30.0f);
    }
}

TEST(MusicAdjustmentTest, TapsBeforeTheAudioSitAboveTheTrackAndATapOnASelectedControlIsNotMarked) {
    TapWorld w;
    ASSERT_NE(w.panel, nullptr);
    w.world.Step(2);
    ASSERT_LT(w.panel->PlayTime(), 0.0f);
    w.TapAt(-0.5f);
    EXPECT_GT(w.TapY(), 0.0f);
    // While a control is selected a touch is the control's: the marker stays.
    const float before = w.TapY();
    w.events->SetSelectedGameObject(w.Button("LaterBtn"));
    w.TapAt(1.0f);
    EXPECT_FLOAT_EQ(w.TapY(), before);
    w.events->SetSelectedGameObject(nullptr);
    // Now with nothing selected, the marker moves again; as the play time is past zero, it lies
    // below the start of the track.
    w.TapAt(1.5f);
    EXPECT_LT(w.TapY(), 0.0f);
}

}  // namespace
}  // namespace screens
