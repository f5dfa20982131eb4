// A level against its song, headless: the song starts whichever way the level starts, and the
// level clock keeps to the song's play position through stalls. The mixer moves with the frame
// clock here, as in every headless run; a stall is the device playing on while the engine's
// frame stays capped.
#include <gtest/gtest.h>

#include <cmath>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "LevelFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/net/WebRequests.h"
#include "src/assets/AssetCatalog.h"
#include "src/assets/AudioAssetLoader.h"
#include "src/assets/AssetHooks.h"
#include "src/assets/ResourceLoader.h"
#include "src/core/GameConst.h"
#include "src/gameplay/MusicPlayer.h"
#include "tests/src/assets/AssetsFixture.h"
#include "tests/src/assets/BundleMaker.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/Wav.h"

namespace gameplay {
namespace {

// A quiet 48 kHz mono tone as a 16-bit WAV file.
std::string ToneWav(double seconds) {
    return test_support::MonoWav16(static_cast<int>(seconds * 48000.0), 48000, [](int i) {
        return static_cast<std::int16_t>(3000.0 * std::sin(i * 0.05));
    });
}

class LevelSongTest : public testing::LevelFixture {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        LevelFixture::SetUp();
        world->WriteResource("Audio/Music/song_level.wav", ToneWav(12.0));
        song->File = "song_level";
        engine::AudioMixer::Instance().SetOutputMode(engine::AudioOutputMode::Headless);
        // The device plays on through a stall: `stall` more seconds than the frame is given. A
        // stopped device takes no audio at all.
        audio = world->Engine().AddSystem(engine::FrameSlot::Time, "audio", [this] {
            if (!stopped) engine::AudioMixer::Instance().Advance(engine::Time::UnscaledDeltaTime() + stall);
            stall = 0.0;
        });
    }
    void TearDown() override {
        world->Engine().RemoveSystem(audio);
        if (MusicPlayer* music = MusicPlayer::Instance()) music->StopMusic();
        assets::AudioAssetLoader::Instance().UnloadAll();
        data::GameState::SetMusicDelayTime(0);
        LevelFixture::TearDown();
    }

    engine::AudioSource& Source() { return *MusicPlayer::Instance()->SongSource(); }
    bool SongPlays() {
        const auto clip = Source().Clip();
        return Source().IsPlaying() && clip != nullptr && clip->Name().find("song_level") != std::string::npos;
    }
    // The level clock less the song position and the start's lead.
    double Gap() { return gamer->PassedTime - (Source().Time() + gamer->SongLead()); }

    // Rows every half second from 1 s to 9 s.
    static std::string Rows() {
        std::vector<testing::Row> rows;
        for (int ms = 1000; ms <= 9000; ms += 500) rows.push_back({1, ms});
        return testing::Table(rows);
    }

    int audio = 0;
    double stall = 0.0;
    bool stopped = false;
};

TEST_F(LevelSongTest, TheSongPlaysAndKeepsToTheClockFromEachWayIn) {
    enum class Way { Start, Continue, Revive };
    struct Case {
        const char* what;
        int delayMs;
        Way way;
        double lead;  // the clock ahead of the song
    };
    const Case cases[] = {
        {"start, the clock first", 100, Way::Start, 0.1},
        {"start, together", 0, Way::Start, 0.0},
        {"start, the music first", -100, Way::Start, -0.1},
        {"continue after a pause", -100, Way::Continue, 0.0},
        {"revive", 100, Way::Revive, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        data::GameState::SetMusicDelayTime(c.delayMs);
        Build(Rows());
        Start();
        world->Step(60);
        if (c.way == Way::Continue) {
            gamer->GamePause();
            world->Step(20);
            EXPECT_FALSE(Source().IsPlaying());
            core::MessageDispatcher::SendMessage(core::EventNames::GameContinue);
        } else if (c.way == Way::Revive) {
            world->Step(90);  // 2.5 s: the rows up to 2 s are judged
            // Left without a window, then revived: play resumes 1.5 s before the last judged row.
            core::MessageDispatcher::SendMessage(std::any(), core::EventNames::GameOver, -1.0f, 0.0f);
            EXPECT_FALSE(Source().IsPlaying());
            // A revive acts only on a level that waits in a revive window.
            gamer->waitingRevive = true;
            core::MessageDispatcher::SendMessage(core::EventNames::Revive);
            EXPECT_NEAR(gamer->PassedTime, 0.5, 1e-6);
        }
        for (int i = 0; i < 60; ++i) {
            world->Step(1);
            ASSERT_TRUE(SongPlays()) << i;
            ASSERT_NEAR(gamer->SongLead(), c.lead, 1e-6);
            ASSERT_LE(std::abs(Gap()), kFrame) << i;
        }
    }
}

TEST_F(LevelSongTest, AStartThatAPauseOrAGameOverOvertakesNeverPlays) {
    for (const bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "pause" : "game over");
        TearDown();
        SetUp();
        data::GameState::SetMusicDelayTime(200);  // the song is due 0.2 s after the clock starts
        Build(Rows());
        Start();
        world->Step(3);
        EXPECT_FALSE(Source().IsPlaying());
        if (pause) gamer->GamePause();
        else core::MessageDispatcher::SendMessage(std::any(), core::EventNames::GameOver, -1.0f, 0.0f);
        world->Step(60);
        EXPECT_FALSE(Source().IsPlaying());
    }
}

TEST_F(LevelSongTest, AfterAStallTheClockRejoinsTheSongAndLaterRowsAreJudgedOnTheMusic) {
    for (const double length : {0.25, 0.7}) {
        SCOPED_TRACE(length);
        TearDown();
        SetUp();
        Build(Rows());
        Start();
        world->Step(120);
        ASSERT_TRUE(SongPlays());
        // The frame that stalled: capped at 0.1 s while the device played `length`.
        stall = length - 0.1;
        world->Step(1, 0.1f);
        const double stallEnd = Source().Time();
        double last = gamer->PassedTime;
        for (int i = 0; i < 30; ++i) {
            world->Step(1);
            ASSERT_GE(gamer->PassedTime, last) << i;  // never backwards
            last = gamer->PassedTime;
        }
        EXPECT_LT(std::abs(Gap()), 0.002);
        // Every row due once the clock has rejoined is judged on the frame where the music
        // passes its time.
        std::size_t judged = gamer->judgements.size();
        int checked = 0;
        while (gamer->isPlaying && Source().Time() < 8.0) {
            world->Step(1);
            for (; judged < gamer->judgements.size(); ++judged) {
                const double due = gamer->points[static_cast<std::size_t>(gamer->judgements[judged].point)]->correctRingData->Time;
                if (due < stallEnd + 0.5) continue;
                EXPECT_GE(Source().Time(), due - 1e-4) << due;
                EXPECT_LE(Source().Time(), due + kFrame + 1e-4) << due;
                ++checked;
            }
        }
        EXPECT_GE(checked, 8);
    }
}

TEST_F(LevelSongTest, ASongThatStopsMovingWhilePlayingHoldsTheClockOnlyBriefly) {
    Build(Rows());
    Start();
    world->Step(120);
    ASSERT_TRUE(SongPlays());
    stopped = true;
    const double before = gamer->PassedTime;
    world->Step(30);  // half a second: the clock waits for its music
    EXPECT_LT(gamer->PassedTime - before, 0.1);
    EXPECT_TRUE(SongPlays());
    const double held = gamer->PassedTime;
    world->Step(60);  // the song still has not moved: the frame clock takes over
    EXPECT_GT(gamer->PassedTime - held, 0.8);
    // The device takes audio again: the clock waits for the song to catch up, never going back.
    stopped = false;
    double last = gamer->PassedTime;
    for (int i = 0; i < 120; ++i) {
        world->Step(1);
        ASSERT_GE(gamer->PassedTime, last) << i;
        last = gamer->PassedTime;
    }
    EXPECT_LT(std::abs(Gap()), 0.05);
}

// A song that is not on the device when its level starts: the level asks for it, the loader
// downloads its package from a local server, and the clip arrives frames after the clock has
// started. From then on the song plays the level's clip at the clock's place.
class LateSongTest : public LevelSongTest {
protected:
    void SetUp() override {
        LevelSongTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path shipped = world->Root() / "shipped";
        const fs::path remote = world->Root() / "remote";
        const std::string bundle = assets_test::MakeBundle({{"song_level", "AudioClip", "song_level.wav", ToneWav(12.0)}});
        // The server's second version lists the song's package, which the device lacks.
        assets_test::WriteResourceFolder(shipped, 1, {{"main", {}}, {"extra", {}}});
        assets_test::WriteResourceFolder(remote, 2, {{"main", {}}, {"extra", {{"audio/song_level", bundle}}}});
        world->RemoveResource("Audio/Music/song_level.wav");
        // A server starts once: each case gets its own.
        server = std::make_unique<test_support::TestHttpServer>();
        server->ServeFolder(remote);
        ASSERT_TRUE(server->Start());
        assets::ResourceLoader::Reset();
        assets::AssetCatalog::Reset();
        Loader().SetLocalurl(shipped.string());
        Loader().SetCacheUrl((world->Root() / "persistent/cache").string());
        Loader().SetRemoteurl(server->Url("/{0}"));
        web = world->Engine().AddSystem(engine::FrameSlot::WebPolling, "web and loader", [this] {
            engine::WebRequests::Poll();
            if (loaderRuns) Loader().Update();
        });
        bool ready = false;
        Loader().BeginInit(server->Url("/{0}"), [&ready](const std::string&) { ready = true; }, {"main", "extra"}, 5, true);
        ASSERT_TRUE(StepUntil([&] { return ready; }));
    }
    void TearDown() override {
        world->Engine().RemoveSystem(web);
        engine::WebRequests::Shutdown();
        assets::ResourceLoader::Reset();
        assets::AssetCatalog::Reset();
        server.reset();
        LevelSongTest::TearDown();
    }

    static assets::ResourceLoader& Loader() { return assets::ResourceLoader::Instance(); }
    // Steps frames (with a little real time for the local transfer) until `done`; bounded.
    bool StepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 600; ++frame) {
            if (done()) return true;
            world->Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    std::unique_ptr<test_support::TestHttpServer> server;
    int web = 0;
    bool loaderRuns = true;
};

TEST_F(LateSongTest, ASongThatArrivesAfterTheStartPlaysAtTheClocksPlace) {
    const struct {
        const char* what;
        int delayMs;
        double lead;
        bool missedBefore;  // a preview asked for the song before it was on the device
        bool paused;        // the player pauses while it downloads, then continues
    } cases[] = {
        {"the clock first", 100, 0.1, false, false},
        {"together", 0, 0.0, false, false},
        {"the music first", -100, -0.1, false, false},
        {"after a preview that missed it", 0, 0.0, true, false},
        {"paused meanwhile, then continued", 0, 0.0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        data::GameState::SetMusicDelayTime(c.delayMs);
        if (c.missedBefore) MusicPlayer::Instance()->PlayMusic("song_level", 0.0f, true);
        Build(Rows());
        // The download is held for half a second: the clock starts without its song.
        loaderRuns = false;
        Start();
        world->Step(30);
        EXPECT_TRUE(gamer->isPlaying);
        EXPECT_FALSE(Source().IsPlaying());
        EXPECT_GT(gamer->PassedTime, 0.3);
        // The level waits for its song, so the loader works on during play.
        EXPECT_TRUE(gamer->AwaitsSong());
        EXPECT_FALSE(assets::hooks::LoaderStandsStill());
        loaderRuns = true;
        if (c.paused) {
            gamer->GamePause();
            EXPECT_TRUE(assets::hooks::LoaderStandsStill());
            world->Step(30);
            EXPECT_FALSE(Source().IsPlaying());
            core::MessageDispatcher::SendMessage(core::EventNames::GameContinue);
        }
        ASSERT_TRUE(StepUntil([&] { return SongPlays(); })) << "the song never played after its download";
        EXPECT_EQ(server->RequestCount("/extra/audio/song_level"), 1);
        // Once it plays, the loader stands still again for the rest of the level.
        EXPECT_TRUE(assets::hooks::LoaderStandsStill());
        for (int i = 0; i < 30; ++i) {
            world->Step(1);
            ASSERT_TRUE(SongPlays()) << i;
            ASSERT_NEAR(gamer->SongLead(), c.lead, 1e-6);
            ASSERT_LE(std::abs(Gap()), kFrame) << i;
        }
    }
}

// The longest shipped table, played twice: every row is judged on the first frame whose clock has
// passed its time (a surface ride's start and end rows 0.09 s ahead). A clock summed in single
// precision is a frame early on the rows after about 76 s.
class LongestTableTest : public testing::LevelFixture {};

TEST_F(LongestTableTest, EveryRowIsJudgedOnItsFrameTheSameOnTwoRuns) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/resources/Notes/notes_8015.txt");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    const float dt = 1.0f / 60.0f;
    std::vector<Gamer::Judgement> first;
    for (int run = 0; run < 2; ++run) {
        TearDown();
        SetUp();
        Build(text.str());
        ASSERT_GT(gamer->points.size(), 150u);
        Start();
        // The frame at whose end the clock starts (from 0): the true time of frame f is
        // (f - started) frames.
        int frames = 0;
        int started = -1;
        do {
            world->Step(1, dt);
            ++frames;
            if (started < 0 && gamer->isPlaying) started = frames;
        } while (gamer && gamer->isPlaying && frames < 60 * 60 * 3);
        ASSERT_GE(started, 0);
        const std::vector<Gamer::Judgement>& judged = gamer->judgements;
        ASSERT_EQ(judged.size(), gamer->points.size());
        int late = 0;
        for (const Gamer::Judgement& j : judged) {
            const RingData& row = *gamer->points[static_cast<std::size_t>(j.point)]->correctRingData;
            if (row.Type == 4) continue;  // a screw's moment moves with the character's angle
            const bool ride = row.Type == 11 || row.Type == 12;
            const auto due = [&](int frame) {
                const double clock = (frame - started) * static_cast<double>(dt);
                return ride ? clock >= row.Time - core::GameConst::WaitAttackAnimTimeType11
                            : static_cast<float>(clock) > row.Time;
            };
            int frame = 1;
            while (!due(frame)) ++frame;
            if (j.frame != frame) ++late;
            EXPECT_EQ(j.frame, frame) << "row at " << row.Time << " type " << row.Type;
        }
        EXPECT_EQ(late, 0);
        if (run == 0) first = judged;
        else {
            ASSERT_EQ(first.size(), judged.size());
            for (std::size_t i = 0; i < judged.size(); ++i) {
                EXPECT_EQ(first[i].frame, judged[i].frame);
                EXPECT_EQ(first[i].result, judged[i].result);
            }
        }
    }
}

}  // namespace
}  // namespace gameplay
