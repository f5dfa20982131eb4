// The own-song import from the song list, as a player sees it: a WAV or an MP3 picked from the
// device becomes a level; each failure tells the player, closes the loading window and enters
// nothing; a newer import supersedes an older one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>
#include <sndfile.h>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequests.h"
#include "src/data/SongData.h"
#include "engine/platform/Platform.h"
#include "src/app/GameHelper.h"
#include "src/core/PermissionHelper.h"
#include "src/app/LoadingWnd.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/NoteAssetLoader.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/diy/DiySongPrefsRecord.h"
#include "src/diy/DiyStrings.h"
#include "src/diy/NoteWriter.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/screens/songs/SongStrings.h"
#include "src/ui/ToastWnd.h"
#include "src/services/CloudServiceStarter.h"
#include "src/ui/UIRoot.h"
#include "tests/src/services/EventsFile.h"
#include "tests/src/diy/DiyAudio.h"
#include "tests/support/Wav.h"

namespace screens {
namespace {

namespace fs = std::filesystem;

// A 16-bit stereo WAV of the given mono samples.
std::string Wav(const std::vector<float>& mono, int rate = 44100) {
    return test_support::Wav16(static_cast<int>(mono.size()), rate, 2, [&mono](int i) {
        // Clamping first keeps the cast within 16 bits: a sample of 1.5 is cut to 1.0 and stored
        // as 32000, below the limit of 32767, while 0.5 becomes 16000.
        return static_cast<std::int16_t>(std::clamp(mono[static_cast<std::size_t>(i)], -1.0f, 1.0f) * 32000.0f);
    });
}

// A mono 44.1 kHz MP3 of the samples, written by libsndfile; false with the reason when this
// libsndfile was built without an MP3 encoder.
bool WriteMp3(const fs::path& path, const std::vector<float>& mono, std::string& reason) {
    // sf_open does not create directories, so the folder has to be there before the file is opened
    // for writing.
    fs::create_directories(path.parent_path());
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 1;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    // When writing, libsndfile takes the rate, channel count and format from info, so these are
    // filled in beforehand. A null handle is how a build without the MP3 encoder shows itself.
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        // There is no handle to ask after a failed open, and a null argument makes sf_strerror
        // report the error of that open.
        reason = sf_strerror(nullptr);
        return false;
    }
    const auto frames = static_cast<sf_count_t>(mono.size());
    // The writef form counts frames rather than single values. With one channel the two are equal,
    // so mono.size() serves as both the request and the expected result.
    const sf_count_t written = sf_writef_float(file, mono.data(), frames);
    // Closing comes before the count is compared, so the handle is released on the short-write
    // path as well.
    sf_close(file);
    if (written != frames) {
        reason = "short write";
        return false;
    }
    return true;
}

// Each test gets its own world, with stub loading and toast prefabs and a cut-down song list
// window already open. A test writes audio with Picked, hands the path to StartDIY and waits in
// Run, which steps the world until enough result events have been written.
class StartDiyTest : public ::testing::Test {
protected:
    StartDiyTest() {
        world.WriteResource("Prefabs/UI/LoadingWnd.json", R"({"name": "Loading", "components": [{"type": "LoadingWndMono"}]})");
        world.WriteResource("Prefabs/UI/ToastWnd.json", R"({"name": "Toast"})");
        // Polling is registered as a frame system, so web requests are served by the same world
        // steps that drive the import.
        world.Engine().AddSystem(engine::FrameSlot::WebPolling, "web requests", [] { engine::WebRequests::Poll(); });
        // The window with the shipped analysis child (the rest of the window needs
        // content this world does not ship).
        std::ifstream shipped(std::string(GAME_SOURCE_DIR) + "/resources/Prefabs/UI/SongListWnd.json");
        // The parser throws on a missing or broken prefab, so a test fails here, in the fixture,
        // rather than later in the window.
        const auto window = nlohmann::json::parse(shipped);
        nlohmann::json list = {{"name", "SongList"}, {"children", nlohmann::json::array()}};
        for (const auto& child : window["children"]) {
            // Children are copied by name from the shipped prefab, so the analysis part under test
            // is the real one and follows later edits to that file.
            if (child["name"] == std::string(str::kSongListAnalysis)) list["children"].push_back(child);
        }
        world.WriteResource("Prefabs/UI/SongListWnd.json", list.dump());
        // Results reads the event analytics lines, so the status is set to READY before an import
        // can report.
        services::CloudServiceStarter::Obtain().cloudStatus = services::CloudServiceStatus::READY;
        ui::UIRoot::Instance();
        app::GameHelper::OpenWnd<SongListWnd>();
        diy::NoteWriter::isWriting = true;
        data::GameState::PlaySong = nullptr;
    }
    // The destructor body runs before the members are destroyed, so the windows are closed while
    // the world still exists. Exist is asked first, so Instance is not called for a window that is
    // already gone.
    ~StartDiyTest() override {
        if (ui::ToastWnd::Exist()) ui::ToastWnd::Instance().Close();
        if (app::LoadingWnd::Exist()) app::LoadingWnd::Instance().Close();
        data::GameState::PlaySong = nullptr;
    }
    // The contents are WAV whatever extension the name has. The temporary stream is closed at the
    // end of its statement, so the file is complete before its path is returned.
    fs::path Picked(const std::string& file, const std::vector<float>& mono) {
        const fs::path path = world.Root() / "Music" / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << Wav(mono);
        return path;
    }
    // Results of the import's result event, in order.
    static std::vector<int> Results() {
        // The events are read afresh on each call and cover the whole test, so the list grows from
        // one import to the next; back() is the latest result, 1 for success and 0 for failure.
        std::vector<int> results;
        for (const auto& line : services::testing::EventLines("event-analytics")) {
            if (line["name"] == diy::str::kDiyStartEvent) {
                results.push_back(line["params"][std::string(diy::str::kDiyResultKey)].get<int>());
            }
        }
        return results;
    }
    // The toasts offered while the import ran (a toast leaves the queue once it shows).
    void Note() {
        if (!ui::ToastWnd::Exist()) return;
        for (const std::string& t : ui::ToastWnd::Instance().Waiting()) {
            // Comparing with the last entry keeps one toast that waits for ten frames from being
            // recorded ten times.
            if (toasts.empty() || toasts.back() != t) toasts.push_back(t);
        }
    }
    // The argument is the total number of results since the test began, not the number still to
    // come: the third import needs Run(3), as Run(1) would be satisfied at once by the first
    // result.
    bool Run(std::size_t results) {
        return diy::testing::StepUntil(world, [&] {
            Note();
            return Results().size() >= results;
        }, 90.0);
    }

    // Not cleared between the cases of a test, so the checks look at back().
    std::vector<std::string> toasts;
    core::testing::TestWorld world;
};

TEST_F(StartDiyTest, APickedWavOrMp3BecomesTheSongToPlay) {
    diy::testing::GridSpec g;
    // 40 seconds clears the 30 s minimum that the 20 s file of the failure test falls under.
    g.seconds = 40;
    g.accentEvery = 4;
    const std::vector<float> samples = diy::testing::GridSamples(g);
    // The player has let the game read their files: own songs are listed.
    engine::Platform::Permissions().Request(core::PermissionHelper::Permissions());
    // The permission answer is given these frames to arrive, and the assertion stops the test if
    // it has not.
    world.Step(40);
    ASSERT_TRUE(core::PermissionHelper::Instance()->CheckPermission());
    struct Case {
        const char* name;
        const char* file;
        const char* inAddress;
    };
    // Counts the imports really started. The MP3 case may be skipped by the continue below, and
    // then the count must not move, or Run would wait for a result that cannot come.
    std::size_t runs = 0;
    for (const Case c : {Case{"My Tune", "My Tune.wav", "My%20Tune.wav"}, Case{"Mp3 Tune", "Mp3 Tune.mp3", "Mp3%20Tune.mp3"}}) {
        SCOPED_TRACE(c.file);
        fs::path picked = world.Root() / "Music" / c.file;
        if (fs::path(c.file).extension() == ".mp3") {
            std::string reason;
            if (!WriteMp3(picked, samples, reason)) {
                std::cout << "libsndfile cannot write MP3 here, MP3 import not run: " << reason << "\n";
                continue;
            }
        } else {
            picked = Picked(c.file, samples);
        }
        // Both values are set to the opposite of what success leaves, so the checks below cannot
        // pass on what an earlier case left behind.
        data::GameState::PlaySong = nullptr;
        data::GameState::SetDIYADIsAlreadyPlay(1);
        SongListWnd::Instance().StartDIY(picked.string());
        ASSERT_TRUE(Run(++runs));
        EXPECT_EQ(Results().back(), 1);

        // An ASSERT, because the lines after it dereference the song.
        ASSERT_TRUE(data::GameState::PlaySong);
        EXPECT_EQ(data::GameState::PlaySong->Name, c.name);
        EXPECT_LE(data::GameState::PlaySong->SongId, 0);
        EXPECT_EQ(data::GameState::DIYADIsAlreadyPlay(), 0);
        EXPECT_TRUE(diy::NoteWriter::isWriting);
        EXPECT_GT(diy::NoteWriter::noteNum, 20);
        EXPECT_TRUE(fs::exists(assets::NoteAssetLoader::DIYNoteFolder() / (std::string(c.name) + ".txt")));
        const auto record = diy::DiySongPrefsRecord::GetFromPresis(c.name);
        EXPECT_EQ(record.noteName, c.name);
        EXPECT_EQ(record.speed, 20);
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(record.audioPath.rfind(assets::str::kFileUrlPrefix, 0), 0u);
        // The saved address is a URL, so the space in "My Tune.wav" has to appear as %20.
        EXPECT_NE(record.audioPath.find(c.inAddress), std::string::npos);
        // The window that started the import lists the song among the player's own.
        const auto& own = SongListWnd::Instance().OwnSongList();
        EXPECT_TRUE(std::any_of(own.begin(), own.end(), [&](const auto& s) { return s && s->Name == c.name; }));
    }
}

TEST_F(StartDiyTest, EachFailureTellsThePlayerAndEntersNothing) {
    diy::testing::GridSpec g;
    g.seconds = 20;
    const fs::path shortSong = Picked("short.wav", diy::testing::GridSamples(g));
    // 44100 * 35 zero samples last 35 seconds, past the length check, so the import fails for want
    // of an onset and not for being short.
    const fs::path silent = Picked("silent.wav", std::vector<float>(44100 * 35, 0.0f));
    struct Case {
        const char* what;
        std::string path;
        std::string_view toast;
    };
    const Case cases[] = {
        {"a file that cannot be read", (world.Root() / "Music/missing.mp3").string(), assets::str::kKeyDIYAudioFailed},
        {"a song under 30 s", shortSong.string(), diy::str::kKeyDiySongTooShort},
        {"a song with no onset", silent.string(), diy::str::kKeyDiyNoRings},
    };
    std::size_t runs = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        // The loading window is opened up front; otherwise its absence at the end would not show
        // that the failing import closed it.
        app::GameHelper::ShowLoading(true);
        SongListWnd::Instance().StartDIY(c.path);
        ASSERT_TRUE(Run(++runs));
        EXPECT_EQ(Results().back(), 0);
        // One more look at the queue before the next step, which may show the toast and so take it
        // out of the queue.
        Note();
        ASSERT_FALSE(toasts.empty());
        EXPECT_EQ(toasts.back(), data::TextLookup::Name(c.toast));
        world.Step();
        EXPECT_FALSE(app::LoadingWnd::Exist());
        EXPECT_FALSE(data::GameState::PlaySong);
        // The import's warnings and errors name the song by its id, never by the player's file.
        const std::string file = fs::path(c.path).stem().string();
        for (const auto& line : log.Lines()) {
            // Skips plain output and lines of other parts of the game, so only tagged lines on the
            // remaining channels are searched for the file's stem, such as "silent".
            if (line.channel == engine::LogChannel::Plain || line.text.find("[diy]") == std::string::npos) continue;
            EXPECT_EQ(line.text.find(file), std::string::npos) << line.text;
        }
    }
}

TEST_F(StartDiyTest, ANewerImportSupersedesTheOlderOne) {
    diy::testing::GridSpec g;
    g.seconds = 40;
    const fs::path first = Picked("first.wav", diy::testing::GridSamples(g));
    g.seed = 9;
    const fs::path second = Picked("second.wav", diy::testing::GridSamples(g));
    SongListWnd::Instance().StartDIY(first.string());
    // Two frames let the first import get under way, so the second call meets one in progress.
    world.Step(2);
    SongListWnd::Instance().StartDIY(second.string());
    ASSERT_TRUE(Run(1));
    // The extra frames give the older import time to report late; if it did, Results would hold
    // two entries instead of the single 1.
    world.Step(30);
    EXPECT_EQ(Results(), std::vector<int>{1});
    ASSERT_TRUE(data::GameState::PlaySong);
    EXPECT_EQ(data::GameState::PlaySong->Name, "second");
    EXPECT_TRUE(diy::DiySongPrefsRecord::GetFromPresis("first").noteName.empty());
}

}  // namespace
}  // namespace screens
