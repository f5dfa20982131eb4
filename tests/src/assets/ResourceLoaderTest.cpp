// The resource loader's queue against a local server: the limit of requests in flight, shared
// addresses, dropped requests, and standing still while a level is played.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/assets/DownloadResult.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "tests/src/assets/AssetsFixture.h"

namespace assets_test {
namespace {

using assets::DownloadResult;
using assets::ExpectedContent;

class ResourceLoaderTest : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        Loader().SetRemoteurl(RemotePattern());
    }
    // Tag -> how often it was called back, and whether the last call succeeded.
    assets::RequestCallback Record() {
        return [this](const DownloadResult& r, const std::string& tag) {
            calls[tag] += 1;
            succeeded[tag] = r.Succeeded();
        };
    }
    std::map<std::string, int> calls;
    std::map<std::string, bool> succeeded;
};

TEST_F(ResourceLoaderTest, AtMostFiveRequestsAreInFlight) {
    for (int i = 0; i < 12; ++i) {
        const std::string name = "f" + std::to_string(i) + ".txt";
        server.AddFile("/" + name, Pattern(64, i));
        Loader().RequestRemote(name, name, Record(), nullptr, false);
    }
    // Update is called without an engine step, so the check comes before web requests are polled
    // again: 12 queued less the 5 started leaves 7 waiting.
    Loader().Update();
    EXPECT_EQ(Loader().runnerCount(), 5);
    EXPECT_EQ(Loader().taskCount(), 7);
    // Sampled every frame, since a refill that passed the limit for a moment would not show in the
    // end state.
    int most = 0;
    ASSERT_TRUE(StepUntil([&] {
        most = std::max(most, Loader().runnerCount());
        return calls.size() == 12;
    }));
    EXPECT_EQ(most, 5);
    for (const auto& [tag, count] : calls) {
        EXPECT_EQ(count, 1) << tag;
        EXPECT_TRUE(succeeded[tag]) << tag;
    }
    EXPECT_EQ(Loader().taskState().ToString(), "12/12");
}

TEST_F(ResourceLoaderTest, TwoCallersOfOneAddressShareOneRequestAndKeepTheirTags) {
    server.AddFile("/shared.txt", "hello");
    std::vector<std::string> seen;
    auto keep = [&](const DownloadResult& r, const std::string& tag) { seen.push_back(tag + "=" + r.Text()); };
    Loader().RequestRemote("shared.txt", "first", keep, nullptr, false);
    Loader().RequestRemote("shared.txt", "second", keep, nullptr, false);
    ASSERT_TRUE(StepUntil([&] { return seen.size() == 2; }));
    // One transfer answers both callers with the same body, in the order they asked, each with its
    // own tag.
    EXPECT_EQ(seen, (std::vector<std::string>{"first=hello", "second=hello"}));
    EXPECT_EQ(server.RequestCount("/shared.txt"), 1);
}

// Dropped downloads are called back once, with a failure; the version list keeps running.
TEST_F(ResourceLoaderTest, ClearTaskCallsEveryDroppedCallerBackOnce) {
    server.AddHang("/version.txt", 0.3);
    // This request is not stored, unlike the six downloads after it. It holds one of the five
    // slots, so four downloads run and two wait when the queue is cleared.
    Loader().RequestRemote("version.txt", "list", Record(), nullptr, false);
    for (int i = 0; i < 6; ++i) {
        const std::string name = "d" + std::to_string(i) + ".bin";
        server.AddHang("/main/" + name, 30.0);
        Loader().RequestRemote("main/" + name, name, Record(), nullptr, true, ExpectedContent{4, Hash("abcd")});
    }
    Loader().Update();
    ASSERT_EQ(Loader().runnerCount(), 5);
    Loader().ClearTask();
    // No frame lies between ClearTask and this check, so the callbacks ran inside it, for running
    // and waiting downloads alike: 4 + 2 = 6.
    EXPECT_EQ(calls.size(), 6u);
    for (const auto& [tag, count] : calls) {
        EXPECT_EQ(count, 1) << tag;
        EXPECT_FALSE(succeeded[tag]) << tag;
    }
    EXPECT_EQ(Loader().runnerCount(), 1);
    ASSERT_TRUE(StepUntil([&] { return calls.contains("list"); }));
    EXPECT_EQ(calls["list"], 1);
    EXPECT_EQ(calls.size(), 7u);
}

TEST_F(ResourceLoaderTest, NothingMovesWhileALevelIsPlayed) {
    server.AddFile("/a.txt", "a");
    server.AddStall("/silent.txt", 30.0, 10);
    Loader().RequestRemote("a.txt", "a", Record(), nullptr, false);
    Loader().RequestRemote("silent.txt", "silent", Record(), nullptr, false);
    auto* players = gameplay::skins::PlayerManager::Instance();
    players->isPlayGame = true;
    // Thirty frames of 1 s charge 30 s, more than the 15 to 19 s after which the download tests
    // see a silent server given up, so a timer that ran during play would show up here as a failed
    // call.
    for (int frame = 0; frame < 30; ++frame) Step(1.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(server.Requests().empty());

    players->isPlayGame = false;
    ASSERT_TRUE(StepUntil([&] { return calls.contains("a"); }));
    EXPECT_TRUE(succeeded["a"]);
    EXPECT_EQ(calls.count("silent"), 0u);
}

TEST_F(ResourceLoaderTest, WaitForTaskFinishRunsAtTheEndOfTheNextIdleStep) {
    int finished = 0;
    // Even with nothing queued the callback is not run inside this call. The next Update runs it
    // and drops it, so the second Update leaves the count at 1.
    Loader().WaitForTaskFinish([&] { ++finished; });
    EXPECT_EQ(finished, 0);
    Loader().Update();
    EXPECT_EQ(finished, 1);
    Loader().Update();
    EXPECT_EQ(finished, 1);
}

TEST_F(ResourceLoaderTest, RemoteAddressesArePercentEncodedAndLowerCasedWithoutAnExtension) {
    // "My Song" has no extension, so its whole path is lower-cased, while "Songs #1.txt" keeps its
    // capital. A path that would leave the folder gives an empty address.
    EXPECT_EQ(Loader().RemoteUrl("extra/Audio/My Song"), server.Url("/extra/audio/my%20song"));
    EXPECT_EQ(Loader().RemoteUrl("main/data/Songs #1.txt"), server.Url("/main/data/Songs%20%231.txt"));
    EXPECT_EQ(Loader().RemoteUrl("../escape.txt"), "");
}

}  // namespace
}  // namespace assets_test

namespace assets_test {
namespace {

// An answer that does not end, by size or by time, fails its request with what was passed; the
// request's slot is free again.
TEST_F(ResourceLoaderTest, AnInMemoryAnswerPastItsLimitsFails) {
    // 6 MiB in pieces of 256 KiB is 24 pieces, and the list limit of 4,194,304 bytes equals 16 of
    // them, so the 17th passes it. The slow body is 256 pieces of 16 bytes, 0.05 s apart, about
    // 12.8 s against a limit of 0.5; its bytes keep coming, so a stall is not what ends it.
    server.AddTrickle("/huge.txt", Pattern(6 * 1024 * 1024), 256 * 1024, 0.001);
    server.AddTrickle("/slow.txt", Pattern(4096), 16, 0.05);
    struct Case {
        const char* path;
        assets::RequestLimits limits;
        const char* error;
    };
    for (const Case& c : {Case{"huge.txt", assets::RequestLimits::List(), "body larger than 4194304 bytes"},
                          Case{"slow.txt", assets::RequestLimits{1024 * 1024, 0.5}, "timed out"}}) {
        SCOPED_TRACE(c.path);
        std::optional<DownloadResult> result;
        Loader().RequestRemote(
            c.path, c.path, [&](const DownloadResult& r, const std::string&) { result = r; }, nullptr, false, {},
            c.limits);
        ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
        EXPECT_FALSE(result->Succeeded());
        EXPECT_NE(result->Error().find(c.error), std::string::npos) << result->Error();
        EXPECT_TRUE(result->Bytes().empty());
        // A failed request must give its slot back, or five of them would block the queue for
        // good.
        EXPECT_EQ(Loader().runnerCount(), 0);
    }
}

// The start-up's own list requests carry the list limits: an endless version list ends the
// comparison with an error, and the local lists stand.
TEST_F(ResourceLoaderTest, AnEndlessVersionListEndsTheComparison) {
    WriteResourceFolder(Shipped(), 1, {{"main", {{"a.txt", "a"}}}});
    // The text opens with a newer version line in the usual form and only then runs on, so the
    // size limit has to stop it: 8 MiB is twice what a list may hold.
    server.AddTrickle("/" + core::AppConst::FILE_VERSION(), "#VER2\n" + Pattern(8 * 1024 * 1024), 256 * 1024, 0.001);
    std::vector<std::string> errors;
    Loader().BeginInit(RemotePattern(), [&](const std::string& e) { errors.push_back(e); }, {"main"}, 5, true);
    ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
    EXPECT_NE(errors[0].find("body larger than 4194304 bytes"), std::string::npos) << errors[0];
    EXPECT_EQ(Loader().GetResInfo("main", "a.txt")->state, assets::ResState::ResState_UseLocal);
}

}  // namespace
}  // namespace assets_test
