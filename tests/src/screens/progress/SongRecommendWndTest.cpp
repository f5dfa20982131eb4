// The free-song recommendation: which songs may be picked, the language layout, and every way the
// window closes at each stage of its preview.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/ui/RectTransform.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/screens/progress/SongRecommendWnd.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/screens/progress/ProgressWorld.h"
#include "tests/support/Wav.h"

namespace screens {
namespace {

struct Spec {
    int id, unlockType, hard;
    bool unlocked = false;
};

std::vector<std::shared_ptr<data::SongData>> Songs(const std::vector<Spec>& specs) {
    std::vector<std::shared_ptr<data::SongData>> songs;
    for (const Spec& s : specs) {
        auto song = std::make_shared<data::SongData>();
        song->SongId = s.id;
        song->UnlockType = s.unlockType;
        song->Hard = s.hard;
        song->SetIsUnLock(s.unlocked ? 1 : 0);
        songs.push_back(song);
    }
    return songs;
}

// Keeps the order of the songs, so comparing the ids also checks the order in which candidates
// come back.
std::vector<int> Ids(const std::vector<std::shared_ptr<data::SongData>>& songs) {
    std::vector<int> ids;
    for (const auto& s : songs) ids.push_back(s->SongId);
    return ids;
}

TEST(SongRecommendCandidatesTest, ExclusionsFallbackAndDifficultyOrder) {
    core::testing::TestWorld world;
    struct Case {
        const char* what;
        std::vector<Spec> songs;
        bool oldUser;
        std::vector<int> ids;
    };
    // In the first row 8251 and 8252 drop out by id, 5 and 6 by unlock types 0 and 3, and 7
    // because it is already unlocked, which leaves 9. The id rows show that 10000 counts just when
    // no lower song is left. A first-day user gets the lowest difficulty present; a later one gets
    // Hard 0 and 1 together in list order, hence 2 before 3, and Hard 2 when neither exists.
    const Case cases[] = {
        {"exclusions", {{8251, 1, 0}, {8252, 1, 0}, {5, 0, 0}, {6, 3, 0}, {7, 1, 0, true}, {9, 2, 0}}, false, {9}},
        {"ids up to 9999 first", {{9999, 1, 0}, {10000, 1, 0}}, false, {9999}},
        {"then from 10000", {{9999, 1, 0, true}, {10000, 1, 0}}, false, {10000}},
        {"first day: Hard 0", {{1, 1, 2}, {2, 1, 1}, {3, 1, 0}}, false, {3}},
        {"first day: else Hard 1", {{1, 1, 2}, {2, 1, 1}}, false, {2}},
        {"first day: else Hard 2", {{1, 1, 2}}, false, {1}},
        {"later: Hard 0 or 1", {{1, 1, 2}, {2, 1, 1}, {3, 1, 0}}, true, {2, 3}},
        {"later: else Hard 2", {{1, 1, 2}}, true, {1}},
        {"no candidate", {{1, 0, 0}, {2, 1, 0, true}}, true, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ids(SongRecommendWnd::Candidates(Songs(c.songs), c.oldUser)), c.ids) << c.what;
    }
}

class SongRecommendWndTest : public ::testing::Test {
protected:
    // Songs 1 (free), 2 and 3 (locked, Hard 0 and 1), all previewing file "a".
    SongRecommendWndTest() : w({"1\t1\t0\t0\t0\t0\t0\t0", "2\t2\t1\t0\t0\t0\t0\t0", "3\t3\t1\t0\t1\t0\t0\t0"}) {
        w.world.WriteResource("Audio/Music/a.wav", test_support::SquareWav(3 * 8000, 1000));
        data::GameState::SetIsOldUserNextDay(true);
        // A fixed seed makes the random pick repeat from run to run, though the tests accept
        // either candidate.
        engine::Random::InitState(7);
        Language("English");
    }
    // Listeners are process-wide; dropping them here keeps one test's window from being called, or
    // counted, in the next.
    ~SongRecommendWndTest() override { core::MessageDispatcher::ClearListeners(); }
    // The cast holds as long as the platform's device is the desktop one. The window picks its
    // layout while opening, so the language must be set before Open().
    static void Language(const std::string& name) {
        static_cast<engine::DesktopDeviceInfo&>(engine::Platform::Device()).Values().systemLanguage = name;
    }
    // Null means that the window closed itself while opening, which it does when no song
    // qualifies.
    SongRecommendWnd* Open() {
        app::GameHelper::OpenWnd<SongRecommendWnd>();
        return SongRecommendWnd::Exist() ? &SongRecommendWnd::Instance() : nullptr;
    }
    // Zero stands for no preview, which works because the song ids here start at 1.
    int Previewed() const { return w.player->TrySongData() ? w.player->TrySongData()->SongId : 0; }
    bool Playing() const { return w.player->SongSource() != nullptr && w.player->SongSource()->IsPlaying(); }
    testing::ProgressWorld w;
};

TEST_F(SongRecommendWndTest, APickedSongIsUnlockedShownAndPreviewed) {
    // A baseline, since other parts may listen to the same event; the checks compare against it
    // rather than against a fixed number.
    const int listeners = core::MessageDispatcher::ListenerCount(core::EventNames::StartTryMusic);
    SongRecommendWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    ASSERT_TRUE(wnd->Song());
    const int id = wnd->Song()->SongId;
    EXPECT_TRUE(id == 2 || id == 3) << id;
    EXPECT_EQ(w.Song(id)->IsUnLock(), 1) << "unlocked at once";
    EXPECT_EQ(wnd->Control(std::string(str::kRecommendName))->GetComponent<engine::ui::Text>()->GetText(), "song");
    engine::Transform& marks = wnd->Control(std::string(str::kRecommendHard))->GetTransform();
    ASSERT_EQ(marks.ChildCount(), 3);
    // The three marks stand for Hard 0, 1 and 2, and the one at the song's Hard is the single
    // active one.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(marks.GetChild(i)->GetGameObject().ActiveSelf(), i == w.Song(id)->Hard) << i;
    EXPECT_EQ(core::MessageDispatcher::ListenerCount(core::EventNames::StartTryMusic), listeners + 1);
    EXPECT_EQ(testing::ProgressWorld::Count(testing::ProgressWorld::Tracked(), std::string(str::kTrackRecommendShow)), 1);
    EXPECT_EQ(Previewed(), 0) << "the preview waits 0.1 s";
    w.Seconds(1.0f);
    EXPECT_EQ(Previewed(), id);
    EXPECT_TRUE(Playing());
}

TEST_F(SongRecommendWndTest, TheCloseButtonSitsByTheLanguageLayout) {
    struct Case {
        const char* language;
        bool a, b;
        float y;
    };
    for (const Case& c : {Case{"English", false, true, 583.0f}, Case{"French", true, false, 714.0f}}) {
        Language(c.language);
        // The previous opening may have unlocked song 2; locking it again makes sure that a
        // candidate is left and the window stays open.
        w.Song(2)->SetIsUnLock(0);
        SongRecommendWnd* wnd = Open();
        ASSERT_NE(wnd, nullptr) << c.language;
        EXPECT_EQ(wnd->Control(std::string(str::kRecommendA))->ActiveSelf(), c.a) << c.language;
        EXPECT_EQ(wnd->Control(std::string(str::kRecommendB))->ActiveSelf(), c.b) << c.language;
        auto* close = dynamic_cast<engine::ui::RectTransform*>(&wnd->Control(std::string(str::kRecommendClose))->GetTransform());
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->AnchoredPosition(), engine::Vector2(443.0f, c.y)) << c.language;
        wnd->Close();
        w.world.Step(1);
    }
}

TEST_F(SongRecommendWndTest, EveryCloseEndsThePreviewAtEveryStage) {
    const int listeners = core::MessageDispatcher::ListenerCount(core::EventNames::StartTryMusic);
    // Seconds before the close: 0 before the preview starts, 0.12 while it loads, 1 while it plays.
    for (const char* route : {"close button", "registry", "play then scene change"}) {
        for (float after : {0.0f, 0.12f, 1.0f}) {
            const std::string what = std::string(route) + " at " + std::to_string(after);
            // Each opening unlocks its pick, so both songs are locked again; otherwise the nine
            // runs would use up the candidates after two.
            w.Song(2)->SetIsUnLock(0);
            w.Song(3)->SetIsUnLock(0);
            SongRecommendWnd* wnd = Open();
            ASSERT_NE(wnd, nullptr) << what;
            // Held by a shared pointer of its own, because wnd must not be used once the window
            // has closed.
            const std::shared_ptr<data::SongData> song = wnd->Song();
            w.Seconds(after);
            if (std::string(route) == "close button") testing::ProgressWorld::Tap(wnd->Control(std::string(str::kRecommendClose)));
            if (std::string(route) == "registry") ui::WindowRegistry::CloseAll();
            if (std::string(route) == "play then scene change") {
                wnd->OnClickPlay();
                EXPECT_EQ(data::GameState::PlaySong, song) << what;
                ui::WindowRegistry::CloseAll();
            }
            EXPECT_FALSE(SongRecommendWnd::Exist()) << what;
            // Waits well past the 0.1 s delay and the load, so a preview start left pending by the
            // close would show up in the checks below.
            w.Seconds(1.0f);
            EXPECT_EQ(Previewed(), 0) << what;
            EXPECT_FALSE(Playing()) << what;
            EXPECT_EQ(core::MessageDispatcher::ListenerCount(core::EventNames::StartTryMusic), listeners) << what;
            EXPECT_EQ(song->IsUnLock(), 1) << what;
            // Cleared so that the next play run has to set it again itself.
            data::GameState::PlaySong.reset();
        }
    }
}

TEST_F(SongRecommendWndTest, WithoutACandidateTheWindowClosesHavingDoneNothing) {
    // Song 1 is free by its unlock type, so with 2 and 3 owned nothing qualifies.
    w.Song(2)->SetIsUnLock(1);
    w.Song(3)->SetIsUnLock(1);
    const int listeners = core::MessageDispatcher::ListenerCount(core::EventNames::StartTryMusic);
    Open();
    EXPECT_FALSE(SongRecommendWnd::Exist());
    w.Seconds(1.0f);
    EXPECT_EQ(Previewed(), 0);
    EXPECT_EQ(core::MessageDispatcher::ListenerCount(core::EventNames::StartTryMusic), listeners);
    EXPECT_EQ(testing::ProgressWorld::Count(testing::ProgressWorld::Tracked(), std::string(str::kTrackRecommendShow)), 0);
}

}  // namespace
}  // namespace screens
