// The own-song import from the song list, as a player sees it: a WAV picked from the device
// becomes a level; each failure tells the player, closes the loading window and enters nothing;
// a newer import supersedes an older one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequests.h"
#include "src/data/SongData.h"
#include "src/app/GameHelper.h"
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
        return static_cast<std::int16_t>(std::clamp(mono[static_cast<std::size_t>(i)], -1.0f, 1.0f) * 32000.0f);
    });
}

class StartDiyTest : public ::testing::Test {
protected:
    StartDiyTest() {
        world.WriteResource("Prefabs/UI/LoadingWnd.json", R"({"name": "Loading", "components": [{"type": "LoadingWndMono"}]})");
        world.WriteResource("Prefabs/UI/ToastWnd.json", R"({"name": "Toast"})");
        world.Engine().AddSystem(engine::FrameSlot::WebPolling, "web requests", [] { engine::WebRequests::Poll(); });
        // The window with the shipped analysis child (the rest of the window needs
        // content this world does not ship).
        std::ifstream shipped(std::string(GAME_SOURCE_DIR) + "/resources/Prefabs/UI/SongListWnd.json");
        const auto window = nlohmann::json::parse(shipped);
        nlohmann::json list = {{"name", "SongList"}, {"children", nlohmann::json::array()}};
        for (const auto& child : window["children"]) {
            if (child["name"] == std::string(str::kSongListAnalysis)) list["children"].push_back(child);
        }
        world.WriteResource("Prefabs/UI/SongListWnd.json", list.dump());
        services::CloudServiceStarter::Obtain().cloudStatus = services::CloudServiceStatus::READY;
        ui::UIRoot::Instance();
        app::GameHelper::OpenWnd<SongListWnd>();
        diy::NoteWriter::isWriting = true;
        data::GameState::PlaySong = nullptr;
    }
    ~StartDiyTest() override {
        if (ui::ToastWnd::Exist()) ui::ToastWnd::Instance().Close();
        if (app::LoadingWnd::Exist()) app::LoadingWnd::Instance().Close();
        data::GameState::PlaySong = nullptr;
    }
    fs::path Picked(const std::string& file, const std::vector<float>& mono) {
        const fs::path path = world.Root() / "Music" / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << Wav(mono);
        return path;
    }
    // Results of the import's result event, in order.
    static std::vector<int> Results() {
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
            if (toasts.empty() || toasts.back() != t) toasts.push_back(t);
        }
    }
    bool Run(std::size_t results) {
        return diy::testing::StepUntil(world, [&] {
            Note();
            return Results().size() >= results;
        }, 90.0);
    }

    std::vector<std::string> toasts;
    core::testing::TestWorld world;
};

TEST_F(StartDiyTest, APickedWavBecomesTheSongToPlay) {
    diy::testing::GridSpec g;
    g.seconds = 40;
    g.accentEvery = 4;
    const fs::path picked = Picked("My Tune.wav", diy::testing::GridSamples(g));
    data::GameState::SetDIYADIsAlreadyPlay(1);
    SongListWnd::Instance().StartDIY(picked.string());
    ASSERT_TRUE(Run(1));
    EXPECT_EQ(Results(), std::vector<int>{1});

    ASSERT_TRUE(data::GameState::PlaySong);
    EXPECT_EQ(data::GameState::PlaySong->Name, "My Tune");
    EXPECT_LE(data::GameState::PlaySong->SongId, 0);
    EXPECT_EQ(data::GameState::DIYADIsAlreadyPlay(), 0);
    EXPECT_TRUE(diy::NoteWriter::isWriting);
    EXPECT_GT(diy::NoteWriter::noteNum, 20);
    EXPECT_TRUE(fs::exists(assets::NoteAssetLoader::DIYNoteFolder() / "My Tune.txt"));
    const auto record = diy::DiySongPrefsRecord::GetFromPresis("My Tune");
    EXPECT_EQ(record.noteName, "My Tune");
    EXPECT_EQ(record.speed, 20);
    EXPECT_EQ(record.audioPath.rfind(assets::str::kFileUrlPrefix, 0), 0u);
    EXPECT_NE(record.audioPath.find("My%20Tune.wav"), std::string::npos);
}

TEST_F(StartDiyTest, EachFailureTellsThePlayerAndEntersNothing) {
    diy::testing::GridSpec g;
    g.seconds = 20;
    const fs::path shortSong = Picked("short.wav", diy::testing::GridSamples(g));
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
        app::GameHelper::ShowLoading(true);
        SongListWnd::Instance().StartDIY(c.path);
        ASSERT_TRUE(Run(++runs));
        EXPECT_EQ(Results().back(), 0);
        Note();
        ASSERT_FALSE(toasts.empty());
        EXPECT_EQ(toasts.back(), data::TextLookup::Name(c.toast));
        world.Step();
        EXPECT_FALSE(app::LoadingWnd::Exist());
        EXPECT_FALSE(data::GameState::PlaySong);
        // The import's warnings and errors name the song by its id, never by the player's file.
        const std::string file = fs::path(c.path).stem().string();
        for (const auto& line : log.Lines()) {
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
    world.Step(2);
    SongListWnd::Instance().StartDIY(second.string());
    ASSERT_TRUE(Run(1));
    world.Step(30);
    EXPECT_EQ(Results(), std::vector<int>{1});
    ASSERT_TRUE(data::GameState::PlaySong);
    EXPECT_EQ(data::GameState::PlaySong->Name, "second");
    EXPECT_TRUE(diy::DiySongPrefsRecord::GetFromPresis("first").noteName.empty());
}

}  // namespace
}  // namespace screens
