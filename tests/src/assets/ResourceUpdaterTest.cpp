// Whole start-ups against a local resource server: compare, download, verify, save, hand over.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/app/MainScript.h"
#include "src/assets/ResourceFileInfo.h"
#include "src/assets/ResourceUpdater.h"
#include "tests/src/assets/AssetsFixture.h"

namespace assets_test {
namespace {

using assets::ResState;

class ResourceUpdaterTest : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        // The updater component runs the loader's step, as in the game.
        driveLoader = false;
        WriteResourceFolder(Shipped(), 1,
                            {{"main", {{"data/news.txt", "news v1"}, {"data/keep.txt", "keep"}}},
                             {"extra", {{"notes/demo.txt", "notes v1"}}}});
    }

    // The server's copy, one version on: one changed and one new file in each group.
    void ServeVersion2(const std::string& mainGroupFile = {}) {
        WriteResourceFolder(Remote(), 2,
                            {{"main", {{"data/news.txt", "news v2"}, {"data/keep.txt", "keep"}, {"data/events.txt", "events"}}},
                             {"extra", {{"notes/demo.txt", "notes v2"}, {"audio/new.bin", "new audio"}}}});
        if (!mainGroupFile.empty()) WriteFile(Remote() / "main.txt", mainGroupFile);
    }

    // Starts an update as the start-up does; frame time until it handed over (the start-up
    // component's initialisation has loaded the tables), or -1.
    float RunUpdate(float dt = 0.005f, int maxFrames = 4000, int sleepMs = 1, bool checkUpdate = true) {
        app::MainScript::isTableInited = false;
        assets::ResourceUpdater::Instance()->BeginUpdate(RemotePattern(), {"main", "extra"}, 5, checkUpdate);
        float frameTime = 0.0f;
        const bool done = StepUntil(
            [&] {
                if (app::MainScript::isTableInited) return true;
                frameTime += dt;
                return false;
            },
            dt, maxFrames, 10.0, sleepMs);
        return done ? frameTime : -1.0f;
    }
    // The next start of the game, the server's log emptied.
    void RestartLoader() {
        server.ClearRequests();
        Restart();
    }
    // A new run on the same folders.
    void Restart() {
        assets::ResourceLoader::Reset();
        Loader().SetLocalurl(Shipped().string());
        Loader().SetCacheUrl(Cache().string());
    }
    // Lets background downloads finish.
    void Settle() { StepUntil([] { return Loader().taskFinished(); }); }

    const assets::ResourceFileInfo& File(const std::string& group, const std::string& name) {
        return *Loader().GetResInfo(group, name);
    }
    std::vector<std::string> FileRequests() const {
        std::vector<std::string> paths;
        for (const auto& r : server.Requests()) {
            if (r.path.find('/', 1) != std::string::npos) paths.push_back(r.path);
        }
        // Requests run side by side: their order of arrival is the network's.
        std::sort(paths.begin(), paths.end());
        return paths;
    }
};

TEST_F(ResourceUpdaterTest, ANewerServerUpdatesTheMainGroupAndMarksTheSecond) {
    ServeVersion2();
    ASSERT_GE(RunUpdate(), 0.0f);
    Settle();

    EXPECT_EQ(ReadFile(Cache() / "main/data/news.txt"), "news v2");
    EXPECT_EQ(ReadFile(Cache() / "main/data/events.txt"), "events");
    EXPECT_FALSE(fs::exists(Cache() / "main/data/keep.txt"));
    EXPECT_FALSE(fs::exists(Cache() / "extra"));

    struct Expect {
        const char* group;
        const char* name;
        ResState state;
        bool needupdate;
    };
    for (const Expect& e : {Expect{"main", "data/news.txt", ResState::ResState_UseDownloaded, false},
                            Expect{"main", "data/events.txt", ResState::ResState_UseDownloaded, false},
                            Expect{"main", "data/keep.txt", ResState::ResState_UseLocal, false},
                            Expect{"extra", "notes/demo.txt", ResState::ResState_UseLocal, true},
                            Expect{"extra", "audio/new.bin", ResState::ResState_UseRemote, true}}) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(File(e.group, e.name).state, e.state);
        EXPECT_EQ(File(e.group, e.name).needupdate, e.needupdate);
    }
    EXPECT_EQ(File("main", "data/news.txt").hash, Hash("news v2"));

    // What the next start reads: the server's version, and each record's code.
    const std::string list = ReadFile(Cache() / std::string(assets::str::kSavedListFileName));
    EXPECT_EQ(list.rfind("#VER2\n", 0), 0u) << list;
    const std::string main = ReadFile(Cache() / "main.txt");
    EXPECT_NE(main.find("data/news.txt|" + Hash("news v2") + "|7|2\n"), std::string::npos) << main;
    EXPECT_NE(main.find("data/keep.txt|" + Hash("keep") + "|4|1\n"), std::string::npos) << main;
    const std::string extra = ReadFile(Cache() / "extra.txt");
    EXPECT_NE(extra.find("notes/demo.txt|" + Hash("notes v1") + "|8|17|" + Hash("notes v2") + "|8\n"), std::string::npos)
        << extra;
    EXPECT_NE(extra.find("audio/new.bin|" + Hash("new audio") + "|9|19\n"), std::string::npos) << extra;

    EXPECT_EQ(FileRequests(), (std::vector<std::string>{"/main/data/events.txt", "/main/data/news.txt"}));

    // The same start again finds everything current, and says so.
    server.ClearRequests();
    Restart();
    engine::LogCapture log;
    ASSERT_GE(RunUpdate(), 0.0f);
    Settle();
    EXPECT_FALSE(log.Contains(engine::LogChannel::Plain, "not compared"));
    EXPECT_TRUE(FileRequests().empty());
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].path, "/" + core::AppConst::FILE_VERSION());
    EXPECT_EQ(File("main", "data/news.txt").state, ResState::ResState_UseDownloaded);
}

TEST_F(ResourceUpdaterTest, WithoutAServerTheStartPlaysFromTheShippedCopies) {
    server.Stop();
    const float handOver = RunUpdate(0.1f);
    ASSERT_GE(handOver, 0.0f);
    EXPECT_LE(handOver, 5.0f);
    std::string text;
    Loader().LoadTextAsset("main", "data/news.txt", "news", [&](const std::string& t, const std::string&) { text = t; });
    ASSERT_TRUE(StepUntil([&] { return !text.empty(); }));
    EXPECT_EQ(text, "news v1");
}

// With updates off nothing waits for the network: the hand-over follows the reading of the local
// lists at once.
TEST_F(ResourceUpdaterTest, WithUpdatesOffTheHandOverFollowsTheLocalLists) {
    engine::LogCapture log;
    app::MainScript::isTableInited = false;
    assets::ResourceUpdater::Instance()->BeginUpdate(RemotePattern(), {"main", "extra"}, 5, false);
    int listsRead = -1;
    int handOver = -1;
    for (int frame = 0; frame < 200 && handOver < 0; ++frame) {
        if (listsRead < 0 && log.Contains(std::string(assets::str::kLogLocalListReady))) listsRead = frame;
        if (app::MainScript::isTableInited) handOver = frame;
        Step(0.005f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GE(listsRead, 0);
    ASSERT_GE(handOver, 0);
    // The tables count as in two frames after the hand-over (the start-up's data initialisation).
    EXPECT_LE(handOver - listsRead, 3) << "local lists read at frame " << listsRead << ", hand-over at " << handOver;
    EXPECT_TRUE(server.Requests().empty());
}

// The hand-over waits for the server's answer and the main group's downloads, but never longer
// than five seconds of frame time.
TEST_F(ResourceUpdaterTest, HandOverWaitsForTheAnswerUpToFiveSeconds) {
    struct Case {
        const char* what;
        float dt;
        int maxFrames;
        float earliest;  // frame time
        float latest;
        bool downloaded;  // the main group's new files are there at the hand-over
    };
    const Case cases[] = {
        // About 0.2 s of real time for the version list, in frames of 1 ms; what it brought is there.
        {"slow answer", 0.001f, 20000, 0.0f, 4.99f, true},
        // Five seconds of frame time, noticed in the frame after; the tables count as in two
        // frames after the hand-over, at the end of the start-up's data initialisation.
        {"no answer", 1.0f, 20, 5.0f, 8.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Cache());
        RestartLoader();
        ServeVersion2();
        const std::string list = "/" + core::AppConst::FILE_VERSION();
        if (c.downloaded) {
            server.AddTrickle(list, ReadFile(Remote() / core::AppConst::FILE_VERSION()), 16, 0.05);
        } else {
            server.AddHang(list, 30.0);
        }

        const float handOver = RunUpdate(c.dt, c.maxFrames, c.downloaded ? 1 : 5);

        ASSERT_GE(handOver, 0.0f) << "no hand-over";
        EXPECT_GE(handOver, c.earliest);
        EXPECT_LE(handOver, c.latest);
        EXPECT_EQ(ReadFile(Cache() / "main/data/news.txt"), c.downloaded ? "news v2" : "");
        EXPECT_EQ(File("main", "data/news.txt").state,
                  c.downloaded ? ResState::ResState_UseDownloaded : ResState::ResState_UseLocal);
        // Transfers still running belong to this case only.
        engine::WebRequests::Shutdown();
    }
}

TEST_F(ResourceUpdaterTest, GroupFileEntriesThatLeaveTheCacheAreSkipped) {
    ServeVersion2("#VER2:4\n../../../evil.txt|" + Hash("evil") + "|4\n/tmp/abs.txt|" + Hash("evil") +
                  "|4\ndata/news.txt|" + Hash("news v2") + "|7\ndata/keep.txt|" + Hash("keep") + "|4\n");
    // The list must name the group file's real hash for the group to count at all.
    std::string list = ReadFile(Remote() / core::AppConst::FILE_VERSION());
    const std::string oldHash = list.substr(list.find("main|") + 5, 28);
    list.replace(list.find(oldHash), oldHash.size(), Hash(ReadFile(Remote() / "main.txt")));
    WriteFile(Remote() / core::AppConst::FILE_VERSION(), list);

    engine::LogCapture log;
    ASSERT_GE(RunUpdate(), 0.0f);
    Settle();
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "evil.txt"));
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "/tmp/abs.txt"));
    EXPECT_EQ(ReadFile(Cache() / "main/data/news.txt"), "news v2");
    EXPECT_FALSE(Loader().IsListed("main", "../../../evil.txt"));
    EXPECT_FALSE(fs::exists(root / "evil.txt"));
    EXPECT_FALSE(fs::exists(Cache().parent_path().parent_path() / "evil.txt"));
    EXPECT_EQ(FileRequests(), std::vector<std::string>{"/main/data/news.txt"});
}

// A group file that failed, did not parse or does not match the list's hash leaves its group
// where it was, so the next start asks for it again.
TEST_F(ResourceUpdaterTest, AGroupFileThatDoesNotCountIsNotTakenAndAskedAgain) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    const std::vector<Case> cases = {
        {"hash differs",
         [this] { WriteFile(Remote() / "main.txt", ReadFile(Remote() / "main.txt") + "data/more.txt|x|1\n"); }},
        {"404", [this] { server.AddStatus("/main.txt", 404, "gone"); }},
        {"malformed",
         [this] {
             const std::string bad = "#VER2:1\ndata/news.txt|" + Hash("news v2") + "|seven\n";
             WriteFile(Remote() / "main.txt", bad);
             std::string list = ReadFile(Remote() / core::AppConst::FILE_VERSION());
             const std::size_t at = list.find("main|") + 5;
             list.replace(at, 28, Hash(bad));
             WriteFile(Remote() / core::AppConst::FILE_VERSION(), list);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Cache());
        fs::remove_all(Remote());
        ServeVersion2();
        server.AddFile("/main.txt", ReadFile(Remote() / "main.txt"));
        c.spoil();
        if (std::string(c.what) != "404") server.AddFile("/main.txt", ReadFile(Remote() / "main.txt"));
        server.ClearRequests();
        assets::ResourceLoader::Reset();
        Loader().SetLocalurl(Shipped().string());
        Loader().SetCacheUrl(Cache().string());
        ASSERT_GE(RunUpdate(), 0.0f);
        Settle();
        EXPECT_EQ(Loader().verLocal().FindGroup("main")->listverid, 1);
        EXPECT_EQ(ReadFile(Cache() / std::string(assets::str::kSavedListFileName)).rfind("#VER1\n", 0), 0u);
        EXPECT_FALSE(File("main", "data/news.txt").needupdate);
        EXPECT_FALSE(fs::exists(Cache() / "main/data/news.txt"));
        EXPECT_EQ(Loader().verLocal().FindGroup("extra")->listverid, 2);

        server.ClearRequests();
        assets::ResourceLoader::Reset();
        Loader().SetLocalurl(Shipped().string());
        Loader().SetCacheUrl(Cache().string());
        ASSERT_GE(RunUpdate(), 0.0f);
        EXPECT_EQ(server.RequestCount("/main.txt"), 1);
        EXPECT_EQ(server.RequestCount("/extra.txt"), 0);
    }
}

// A download that failed leaves its mark, saved with the size and SHA-1 the server's group file
// gave; a later start fetches and checks the file without that group file: with the versions
// agreeing, and with updates off.
TEST_F(ResourceUpdaterTest, AFailedDownloadIsFetchedAndVerifiedAtALaterStart) {
    for (const bool checkUpdate : {true, false}) {
        SCOPED_TRACE(checkUpdate ? "versions agree" : "updates off");
        fs::remove_all(Cache());
        ServeVersion2();
        server.AddStatus("/main/data/news.txt", 500, "busy");
        ASSERT_GE(RunUpdate(), 0.0f);
        Settle();
        EXPECT_TRUE(File("main", "data/news.txt").needupdate);
        const std::string mark = "data/news.txt|" + Hash("news v1") + "|7|17|" + Hash("news v2") + "|7\n";
        EXPECT_NE(ReadFile(Cache() / "main.txt").find(mark), std::string::npos) << ReadFile(Cache() / "main.txt");

        server.AddFile("/main/data/news.txt", "news v2");
        server.ClearRequests();
        Restart();
        ASSERT_GE(RunUpdate(0.005f, 4000, 1, checkUpdate), 0.0f);
        Settle();
        EXPECT_EQ(server.RequestCount("/main.txt"), 0);
        EXPECT_EQ(server.RequestCount("/" + core::AppConst::FILE_VERSION()), checkUpdate ? 1 : 0);
        EXPECT_EQ(server.RequestCount("/main/data/news.txt"), 1);
        EXPECT_EQ(File("main", "data/news.txt").state, ResState::ResState_UseDownloaded);
        EXPECT_FALSE(File("main", "data/news.txt").needupdate);
        EXPECT_EQ(ReadFile(Cache() / "main/data/news.txt"), "news v2");
        Restart();
    }
}

// A changed file of the second group is marked at one start and fetched on demand at a later one,
// checked against what the server's group file said of it then.
TEST_F(ResourceUpdaterTest, AMarkedFileOfTheSecondGroupIsFetchedOnDemandLater) {
    ServeVersion2();
    ASSERT_GE(RunUpdate(), 0.0f);
    Settle();
    server.ClearRequests();
    Restart();
    ASSERT_GE(RunUpdate(0.005f, 4000, 1, false), 0.0f);
    ASSERT_TRUE(File("extra", "notes/demo.txt").needupdate);
    std::optional<std::string> error;
    Loader().DownloadResource("extra", "notes/demo.txt", [&](const auto&, const std::string& e) { error = e; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return error.has_value(); }));
    EXPECT_EQ(*error, "");
    EXPECT_EQ(ReadFile(Cache() / "extra/notes/demo.txt"), "notes v2");
    EXPECT_EQ(server.RequestCount("/extra.txt"), 0);
}

// The game's own sample: the shipped groups in resources/ and what scripts/serve-resources serves.
TEST_F(ResourceUpdaterTest, TheGamesSampleServerUpdatesTheShippedGroups) {
    const fs::path source = GAME_SOURCE_DIR;
    Loader().SetLocalurl((source / "resources").string());
    server.ServeFolder(source / "resources_remote/site");
    ASSERT_GE(RunUpdate(), 0.0f);
    Settle();
    EXPECT_EQ(File("main", "data/ResourceNews.txt").state, ResState::ResState_UseDownloaded);
    EXPECT_EQ(File("main", "data/ResourceEvents.txt").state, ResState::ResState_UseDownloaded);
    EXPECT_EQ(ReadFile(Cache() / "main/data/ResourceNews.txt"),
              ReadFile(source / "resources_remote/site/main/data/ResourceNews.txt"));
    EXPECT_TRUE(File("extra", "notes/remote_demo.txt").needupdate);
    EXPECT_EQ(File("extra", "audio/remote_demo").state, ResState::ResState_UseRemote);
}

}  // namespace
}  // namespace assets_test
