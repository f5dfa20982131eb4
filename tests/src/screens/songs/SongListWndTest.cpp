// The song list window over its shipped template: each tab fills the list from its source a frame
// later, with the tap sound and (only when the player changed the tab) a native advert request;
// the refresh message and a new window object select the current tab again; the seasonal art and
// marks follow the date; a fill whose window has gone does nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene3d/Screen.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameShaders.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/screens/songs/HumanPanels.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/screens/songs/SongStrings.h"
#include "src/services/ServiceStrings.h"
#include "tests/src/gameplay/skins/ColorRegistry.h"
#include "tests/src/screens/songs/SongsWorld.h"

namespace screens {
namespace {

using data::GameState;

// 1 easy, unlocked, hot, CAT; 2 normal, advert; 3 hard, diamonds; 4 easy, advert, CAT;
// 5 normal, unlocked, hot; 6 a placeholder.
const std::vector<std::string> kSongs = {"1\t1\t0\t\t0\t1\t1\t0", "2\t2\t1\t\t1\t0\t0\t5", "3\t3\t2\t30\t2\t0\t0\t0",
                                         "4\t4\t1\t\t0\t0\t1\t0", "5\t5\t0\t\t1\t1\t0\t0", "6\t6\t99\t\t3\t0\t0\t0"};

class SongListWndTest : public ::testing::Test {
protected:
    SongListWndTest() : songs(kSongs) {}

    SongListWnd& Open() {
        app::GameHelper::OpenWnd<SongListWnd>();
        return SongListWnd::Instance();
    }
    // The song ids the list holds.
    static std::vector<int> Listed() {
        std::vector<int> ids;
        ui::ScrollViewMultiplePrefabs* list = SongListWnd::Instance().SongList();
        if (list == nullptr || list->Data() == nullptr) return ids;
        for (const auto& model : list->Data()->Items()) ids.push_back(model->SongData ? model->SongData->SongId : 0);
        return ids;
    }
    // Native advert requests of the song list (answered by the pacing, which logs each).
    int NativeRequests() const {
        int n = 0;
        for (const auto& line : log.Lines()) {
            if (line.text.starts_with("[ads] native advert") &&
                line.text.find(str::kNativePlacementSongList) != std::string::npos) {
                ++n;
            }
        }
        return n;
    }

    testing::SongsWorld songs;
    engine::LogCapture log;
};

TEST_F(SongListWndTest, TheFirstOpeningSelectsTabZeroThroughItsToggle) {
    SongListWnd& window = Open();
    const int sounds = songs.player->NextEffectSource();
    EXPECT_TRUE(window.TabToggle(SongListWnd::All)->IsOn());
    EXPECT_TRUE(Listed().empty()) << "the list fills a frame later";
    songs.world.Step();
    EXPECT_EQ(Listed(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(songs.SoundsSince(sounds), 0) << "the sound was played inside the opening";
    EXPECT_EQ(NativeRequests(), 0) << "a restored tab asks for no native advert";
    EXPECT_EQ(GameState::DaySongListWndOpenTimes(), 1);
    ASSERT_NE(window.View(), nullptr);
    ASSERT_NE(window.View()->UnlockPanel(), nullptr);
    ASSERT_NE(window.View()->TabPanel(), nullptr);
    for (const char* file : {"SongListWnd.json", "Items/SongItem.json", "Items/Human"}) {
        EXPECT_FALSE(log.Contains(engine::LogChannel::Error, file)) << file << " loads cleanly";
    }
}

TEST_F(SongListWndTest, EachTabChosenByThePlayerFillsItsSourceAFrameLater) {
    SongListWnd& window = Open();
    songs.world.Step();
    // The own-song tab holds the import's start entry (id 0) and no own song yet.
    struct Case {
        int tab;
        std::vector<int> ids;
    } cases[] = {{SongListWnd::Easy, {1, 4}},     {SongListWnd::Normal, {2, 5}},   {SongListWnd::Hard, {3}},
                 {SongListWnd::Cat, {1, 4}},      {SongListWnd::OwnSongs, {0}},    {SongListWnd::Unlocked, {1, 5}},
                 {SongListWnd::Hot, {1, 5}},      {SongListWnd::All, {1, 2, 3, 4, 5, 6}}};
    int previous = SongListWnd::All;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        const int sounds = songs.player->NextEffectSource();
        const int native = NativeRequests();
        const std::vector<int> before = Listed();
        window.TabToggle(c.tab)->SetIsOn(true);
        EXPECT_EQ(Listed(), before);
        EXPECT_EQ(GameState::lastSonglistTabIndex, c.tab);
        EXPECT_FALSE(window.TabToggle(previous)->IsOn());
        songs.world.Step();
        EXPECT_EQ(Listed(), c.ids);
        EXPECT_EQ(songs.SoundsSince(sounds), 1);
        EXPECT_EQ(NativeRequests(), native + 1);
        EXPECT_FLOAT_EQ(window.TabLabel(c.tab)->GetColor().a, 1.0f);
        EXPECT_FLOAT_EQ(window.TabLabel(previous)->GetColor().a, previous == SongListWnd::Cat ? 0.5f : 0.3f);
        previous = c.tab;
    }
}

TEST_F(SongListWndTest, TheRefreshMessageRestoresTheTabWithoutAdvertAndTabZeroSilently) {
    SongListWnd& window = Open();
    songs.world.Step();
    struct Case {
        int tab;
        int sounds;
    } cases[] = {{SongListWnd::All, 0}, {SongListWnd::Hard, 1}, {SongListWnd::OwnSongs, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        window.TabToggle(c.tab)->SetIsOn(true);
        songs.world.Step();
        const int sounds = songs.player->NextEffectSource();
        const int native = NativeRequests();
        core::MessageDispatcher::SendMessage(core::EventNames::RefreshSongList);
        songs.world.Step();
        EXPECT_EQ(songs.SoundsSince(sounds), c.sounds);
        EXPECT_EQ(NativeRequests(), native);
        EXPECT_EQ(GameState::lastSonglistTabIndex, c.tab);
    }
    // The tab lives on in the run: a new window object selects it again.
    window.TabToggle(SongListWnd::Hot)->SetIsOn(true);
    window.Close();
    songs.world.Step();
    SongListWnd& again = Open();
    EXPECT_TRUE(again.TabToggle(SongListWnd::Hot)->IsOn());
    songs.world.Step();
    EXPECT_EQ(Listed(), (std::vector<int>{1, 5}));
}

TEST_F(SongListWndTest, ASavedTabOutOfRangeSelectsNothing) {
    GameState::lastSonglistTabIndex = 9;
    SongListWnd& window = Open();
    songs.world.Step(2);
    for (int tab = 0; tab < SongListWnd::kTabCount; ++tab) EXPECT_FALSE(window.TabToggle(tab)->IsOn()) << tab;
    EXPECT_TRUE(Listed().empty());
}

TEST_F(SongListWndTest, OfTwoFillsInOneFrameTheLastWins) {
    SongListWnd& window = Open();
    window.OnHardTab(true);
    window.OnEasyTab(true);
    songs.world.Step();
    EXPECT_EQ(Listed(), (std::vector<int>{1, 4}));
}

TEST_F(SongListWndTest, AWindowClosedBeforeItsFillRunsLeavesNothingBehind) {
    SongListWnd& window = Open();
    window.OnHotTab(true);
    window.Close();
    log.Clear();
    songs.world.Step(2);
    EXPECT_FALSE(SongListWnd::Exist());
    EXPECT_EQ(log.Count(engine::LogChannel::Error), 0);
}

TEST_F(SongListWndTest, TheListPushedOverTheTopPanelHidesTheCharacterAndItsStage) {
    SongListWnd& wnd = Open();
    songs.world.Step(2);
    ASSERT_NE(wnd.SongList(), nullptr);
    ASSERT_TRUE(wnd.SongList()->DragChangePosAction);
    engine::ui::RectTransform* area = wnd.CharacterArea();
    engine::GameObject* stage = wnd.View() != nullptr ? wnd.View()->m_stageInHallSceneGo.Get() : nullptr;
    ASSERT_TRUE(area != nullptr && stage != nullptr);
    // The list view reports each crossing of its limit; a report that changes nothing is dropped.
    struct Step {
        bool active;
        bool shown;
    };
    for (const Step& s : {Step{true, true}, Step{false, false}, Step{false, false}, Step{true, true}}) {
        wnd.SongList()->DragChangePosAction(s.active);
        EXPECT_EQ(area->GetGameObject().ActiveSelf(), s.shown);
        EXPECT_EQ(stage->ActiveSelf(), s.shown);
    }
}

TEST(SongListStageLayout, TheHallPictureReachesBeyondItsAnchorsByItsAspect) {
    struct Case {
        float width, height;
        bool pad;
        float reach;  // offsetMax.x, and -offsetMin.x
    } cases[] = {
        {1000, 1780, false, 420}, {1000, 2000, false, 519}, {1000, 1780, true, 420}, {1000, 2000, true, 376},
        {1440, 1920, true, 509.333f}, {0, 1920, false, 420},  // a picture with no width keeps the plain reach
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << (c.pad ? " tablet" : " phone"));
        const SongListWndMono::PictureOffsets o = SongListWndMono::StagePictureOffsets(c.width, c.height, c.pad);
        EXPECT_NEAR(o.offsetMax.x, c.reach, 0.01f);
        EXPECT_NEAR(o.offsetMin.x, -c.reach, 0.01f);
        EXPECT_FLOAT_EQ(o.offsetMax.y, 0.0f);
        EXPECT_FLOAT_EQ(o.offsetMin.y, 0.0f);
    }
}

TEST_F(SongListWndTest, TheViewStartsWithTheHallAndTheChristmasStripOfItsScreen) {
    struct Case {
        int width, height;
        bool pad;
        float reach;  // how far a picture twice as high as wide reaches beyond its anchors
    } cases[] = {{1080, 2160, false, 519.0f}, {1440, 1920, true, 376.0f}};
    // The rider the view shows is dressed with the game's shaders and colours.
    core::GameShaders::Register();
    gameplay::skins::testing::MakeColorRegistry();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        engine::Screen::SetResolution(c.width, c.height);
        songs.world.Step();  // the interface's scaler follows the screen
        SongListWnd& wnd = Open();
        songs.world.Step(2);
        SongListWndMono* view = wnd.View();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->m_hallSceneGo && view->m_xmasLightRts && view->m_xmasLightMaxRts && view->m_RenderTextureRts);
        EXPECT_TRUE(view->m_hallSceneGo->ActiveSelf());
        engine::ui::RectTransform* shown = c.pad ? view->m_xmasLightMaxRts.Get() : view->m_xmasLightRts.Get();
        engine::ui::RectTransform* hidden = c.pad ? view->m_xmasLightRts.Get() : view->m_xmasLightMaxRts.Get();
        EXPECT_TRUE(shown->GetGameObject().ActiveSelf());
        EXPECT_FALSE(hidden->GetGameObject().ActiveSelf());
        // A tablet's strip is as wide as the screen in pixels, a phone's 1080; both keep their aspect.
        EXPECT_FLOAT_EQ(shown->GetRect().width, c.pad ? static_cast<float>(c.width) : 1080.0f);
        EXPECT_NEAR(shown->GetRect().height / shown->GetRect().width, 96.0f / 1080.0f, 1e-4f);  // the template's
        auto* picture = dynamic_cast<engine::ui::RectTransform*>(&view->m_RenderTextureRts->GetTransform());
        ASSERT_NE(picture, nullptr);
        // Headless, the window has no size: the picture is given one and laid out again.
        picture->SetAnchorMin({0.5f, 0.5f});
        picture->SetAnchorMax({0.5f, 0.5f});
        picture->SetSizeDelta({1000.0f, 2000.0f});
        view->LayoutStage();
        EXPECT_NEAR(picture->OffsetMax().x, c.reach, 0.05f);
        EXPECT_NEAR(picture->OffsetMin().x, -c.reach, 0.05f);
        wnd.Close();
        songs.world.Step();
    }
    engine::Screen::Reset();
    for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;
}

TEST_F(SongListWndTest, SeasonalArtAndMarksFollowTheDate) {
    // Before 3 November 2025: the Halloween art, the current tab's mark.
    SongListWnd& window = Open();
    songs.world.Step();
    EXPECT_TRUE(window.TabArt(SongListWnd::All, true)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window.TabArt(SongListWnd::All, false)->GetGameObject().ActiveSelf());
    EXPECT_EQ(window.TabToggle(SongListWnd::All)->GraphicOn(), window.TabArt(SongListWnd::All, true));
    EXPECT_TRUE(window.TabMark(SongListWnd::All)->ActiveSelf());
    window.TabToggle(SongListWnd::Hard)->SetIsOn(true);
    EXPECT_FALSE(window.TabMark(SongListWnd::All)->ActiveSelf());
    EXPECT_TRUE(window.TabMark(SongListWnd::Hard)->ActiveSelf());
    // The CAT and own-songs tabs leave the mark where it was.
    window.TabToggle(SongListWnd::Cat)->SetIsOn(true);
    EXPECT_TRUE(window.TabMark(SongListWnd::Hard)->ActiveSelf());
    window.Close();
    songs.world.Step();

    testing::SongsWorld::SetNow(engine::DateTime(2025, 11, 3, 0, 0, 1));
    SongListWnd& later = Open();
    songs.world.Step();
    EXPECT_TRUE(later.TabArt(SongListWnd::Hot, false)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(later.TabArt(SongListWnd::Hot, true)->GetGameObject().ActiveSelf());
    EXPECT_EQ(later.TabToggle(SongListWnd::Easy)->GraphicOn(), later.TabArt(SongListWnd::Easy, false));
    later.TabToggle(SongListWnd::Easy)->SetIsOn(true);
    for (int tab : {0, 1, 2, 3, 6, 7}) EXPECT_FALSE(later.TabMark(tab)->ActiveSelf()) << tab;
}

}  // namespace
}  // namespace screens
