// Downloads into the cache folder against a local server: resume, verification, stalls and the
// answers that must never become a file.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/DownloadResult.h"
#include "tests/src/assets/AssetsFixture.h"

namespace assets_test {
namespace {

using assets::DownloadResult;
using assets::ExpectedContent;

class DownloadTest : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        Loader().SetRemoteurl(RemotePattern());
    }

    // Queues a stored download of main/a.bin expected to be `expected`.
    void Download(const std::string& expected) {
        // Clearing the last answer matters in tests that download twice: Finish waits for a value,
        // and a stale one would end the wait before the new download has run.
        result.reset();
        progress = 0.0f;
        Loader().RequestRemote(
            "main/a.bin", "a", [this](const DownloadResult& r, const std::string&) { result = r; },
            [this](float p) { progress = p; }, true, ExpectedContent{expected.size(), Hash(expected)});
    }
    bool Finish(float dt = 0.005f, int maxFrames = 4000) {
        return StepUntil([this] { return result.has_value(); }, dt, maxFrames);
    }
    fs::path Final() const { return Cache() / "main" / "a.bin"; }
    fs::path Temp() const { return Cache() / ("main/a.bin" + std::string(assets::str::kTempSuffix)); }

    std::optional<DownloadResult> result;
    float progress = 0.0f;
    const std::string bytes = Pattern(1000);
};

TEST_F(DownloadTest, AFileIsStoredOnlyAfterItArrivedWholeAndMatched) {
    server.AddFile("/main/a.bin", bytes);
    Download(bytes);
    ASSERT_TRUE(Finish());
    ASSERT_TRUE(result->Succeeded()) << result->Error();
    EXPECT_EQ(result->FileSize(), 1000u);
    EXPECT_EQ(result->FileHash(), Hash(bytes));
    EXPECT_EQ(result->Text(), bytes);
    EXPECT_EQ(ReadFile(Final()), bytes);
    EXPECT_FALSE(fs::exists(Temp()));
    EXPECT_EQ(server.LastRange("/main/a.bin"), "bytes=0-");
}

TEST_F(DownloadTest, ABrokenTransferResumesWithARangeOnTheNextTry) {
    // The connection ends after 400 of the 1000 bytes. Those 400 stay in the temporary file, and
    // its length becomes the start of the next request, bytes=400-.
    server.AddDropAfter("/main/a.bin", bytes, 400);
    Download(bytes);
    ASSERT_TRUE(Finish());
    EXPECT_FALSE(result->Succeeded());
    EXPECT_FALSE(fs::exists(Final()));
    EXPECT_EQ(fs::file_size(Temp()), 400u);

    server.AddFile("/main/a.bin", bytes);
    Download(bytes);
    ASSERT_TRUE(Finish());
    ASSERT_TRUE(result->Succeeded()) << result->Error();
    EXPECT_EQ(server.LastRange("/main/a.bin"), "bytes=400-");
    EXPECT_EQ(ReadFile(Final()), bytes);
    EXPECT_FALSE(fs::exists(Temp()));
}

// Each answer fails the download; the old file stays, and the temporary file goes unless a later
// resume could still use it.
TEST_F(DownloadTest, AnswersThatMustNotBecomeTheFile) {
    struct Case {
        const char* what;
        std::function<void(test_support::TestHttpServer&, const std::string&)> route;
        bool keepsTemp;
        const char* errorFragment;
    };
    // Reversing the bytes keeps the length at 1000, so only the hash can tell the two apart; the
    // longer body is 1004 bytes. Of these rows only the 500 keeps its temporary file, as a server
    // error says nothing against bytes already held.
    const std::vector<Case> cases = {
        {"wrong bytes of the right length",
         [](auto& s, const std::string& b) { s.AddFile("/main/a.bin", std::string(b.rbegin(), b.rend())); }, false,
         "rejected"},
        {"a longer body", [](auto& s, const std::string& b) { s.AddFile("/main/a.bin", b + "more"); }, false, "longer"},
        {"404", [](auto& s, const std::string&) { s.AddStatus("/main/a.bin", 404, "no such file"); }, false, "HTTP 404"},
        {"400", [](auto& s, const std::string&) { s.AddStatus("/main/a.bin", 400, "bad request"); }, false, "HTTP 400"},
        {"500", [](auto& s, const std::string&) { s.AddStatus("/main/a.bin", 500, "try later"); }, true, "HTTP 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(Final(), "the old copy");
        fs::remove(Temp());
        c.route(server, bytes);
        engine::LogCapture log;
        Download(bytes);
        ASSERT_TRUE(Finish());
        EXPECT_FALSE(result->Succeeded());
        EXPECT_NE(result->Error().find(c.errorFragment), std::string::npos) << result->Error();
        EXPECT_TRUE(result->Bytes().empty());
        EXPECT_EQ(ReadFile(Final()), "the old copy");
        EXPECT_EQ(fs::exists(Temp()), c.keepsTemp);
    }
}

TEST_F(DownloadTest, AMismatchLogsWhatWasExpectedAndWhatCame) {
    const std::string wrong(bytes.rbegin(), bytes.rend());
    server.AddFile("/main/a.bin", wrong);
    engine::LogCapture log;
    Download(bytes);
    ASSERT_TRUE(Finish());
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, Hash(bytes)));
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, Hash(wrong)));
}

// A server that sends the whole file to a range request, or refuses the range, must not leave
// the old part glued in front: the download starts again from byte 0.
TEST_F(DownloadTest, ARangeIgnoredOrRefusedStartsAgainFromZero) {
    struct Case {
        const char* what;
        std::string leftover;
        bool ignoreRange;
    };
    // The 400 leftover bytes use seed 3 and start with 'd' where the real file starts with 'a', so
    // a glued result could not match. The second leftover is already the full 1000 bytes: a range
    // from byte 1000 lies past the end, which is what draws the 416.
    for (const Case& c : {Case{"200 to a range", Pattern(400, 3), true}, Case{"416", bytes, false}}) {
        SCOPED_TRACE(c.what);
        fs::remove(Final());
        WriteFile(Temp(), c.leftover);
        // Drops the requests of the previous round, so the count of 2 below covers this case
        // alone: the refused range, then the request from byte 0.
        server.ClearRequests();
        if (c.ignoreRange) {
            server.AddIgnoreRange("/main/a.bin", bytes);
        } else {
            server.AddFile("/main/a.bin", bytes);
        }
        Download(bytes);
        ASSERT_TRUE(Finish());
        ASSERT_TRUE(result->Succeeded()) << result->Error();
        EXPECT_EQ(ReadFile(Final()), bytes);
        if (!c.ignoreRange) {
            EXPECT_EQ(server.RequestCount("/main/a.bin"), 2);
            EXPECT_EQ(server.LastRange("/main/a.bin"), "bytes=0-");
        }
    }
}

// The stall timer follows frame time: one second a frame while the server holds.
TEST_F(DownloadTest, ASilentServerIsAskedThreeTimesThenGivenUp) {
    server.AddStall("/main/a.bin", 30.0, 1000);
    Download(bytes);
    float frameTime = 0.0f;
    // Forty frames of 1 s leave room for the whole give-up, while the 10 ms real sleep in each
    // frame gives a new request time to reach the server before many more seconds are charged.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (result) return true;
            frameTime += 1.0f;
            return false;
        },
        1.0f, 40, 10.0, 10));
    EXPECT_FALSE(result->Succeeded());
    EXPECT_EQ(server.RequestCount("/main/a.bin"), 3);
    // Three tries within 15 to 19 s put the stall limit near 5 s a try, with up to 4 s left for
    // the frames that restart a request.
    EXPECT_GE(frameTime, 15.0f);
    EXPECT_LE(frameTime, 19.0f);
}

TEST_F(DownloadTest, AStallAfterTheFirstBytesResumesWhereItStopped) {
    server.AddStallAfter("/main/a.bin", bytes, 400, 30.0);
    Download(bytes);
    // Small frames run until 400 of 1000 bytes (0.4) have arrived, so the stall does not fire
    // early. The route is replaced only then, which lets the second request get the rest once the
    // 1 s frames below have run the timer out.
    ASSERT_TRUE(StepUntil([&] { return progress >= 0.4f; }));
    server.AddFile("/main/a.bin", bytes);
    ASSERT_TRUE(StepUntil([this] { return result.has_value(); }, 1.0f, 20, 10.0, 10));
    ASSERT_TRUE(result->Succeeded()) << result->Error();
    EXPECT_EQ(server.RequestCount("/main/a.bin"), 2);
    EXPECT_EQ(server.LastRange("/main/a.bin"), "bytes=400-");
}

TEST_F(DownloadTest, ATrickleThatKeepsComingIsNeverCutOff) {
    // Ten pieces of 100 bytes, 0.05 s apart, take about half a second of real time, while each
    // frame charges 0.05 s after a sleep of only 1 ms. A single gap can then add up to about 2.5 s
    // of frame time, but the whole transfer passes 5 s, about one stall limit.
    server.AddTrickle("/main/a.bin", bytes, 100, 0.05);
    Download(bytes);
    float frameTime = 0.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
            frameTime += 0.05f;
            return result.has_value();
        },
        0.05f));
    ASSERT_TRUE(result->Succeeded()) << result->Error();
    EXPECT_GT(frameTime, 5.0f);
    EXPECT_EQ(server.RequestCount("/main/a.bin"), 1);
}

TEST_F(DownloadTest, ATrickleTooSlowForTheListedSizeFailsAtItsDeadlineAndResumesLater) {
    // 1,000 bytes at a floor of 100 a second: 10 s, plus the start-up allowance.
    engine::Platform::SetSetting(std::string(assets::str::kSettingDownloadFloorRate), "100");
    // One byte every 0.01 s keeps the stall timer quiet, so it is the overall deadline that has to
    // end this download.
    server.AddTrickle("/main/a.bin", bytes, 1, 0.01);
    Download(bytes);
    engine::LogCapture log;
    float frameTime = 0.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
            frameTime += 0.5f;
            return result.has_value();
        },
        0.5f, 400, 20.0, 5));
    EXPECT_FALSE(result->Succeeded());
    EXPECT_NE(result->Error().find("download too slow"), std::string::npos) << result->Error();
    // 1000 bytes at 100 a second give 10 s, and the allowance adds 30 s. At 0.5 s a frame, 40 s is
    // about 80 frames, well inside the limit of 400 and far too few for all the bytes to arrive.
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "main/a.bin (not done within 40 s for 1000 bytes)"));
    EXPECT_NEAR(frameTime, 40.0f, 1.5f);
    ASSERT_TRUE(fs::exists(Temp())) << "kept for the next try";

    server.AddFile("/main/a.bin", bytes);
    Download(bytes);
    ASSERT_TRUE(Finish());
    ASSERT_TRUE(result->Succeeded()) << result->Error();
    EXPECT_EQ(ReadFile(Final()), bytes);
    EXPECT_NE(server.LastRange("/main/a.bin"), "") << "the second try went on from the kept bytes";
    engine::Platform::SetSetting(std::string(assets::str::kSettingDownloadFloorRate), "");
}

// A process killed mid-download (no chance to close its file) leaves what it flushed; the next
// process asks for the rest with a range and ends with the whole file.
TEST_F(DownloadTest, ADownloadKilledMidwayResumesFromWhatReachedTheDisk) {
    // 200 KB at 8 KB a tenth of a second: longer than a flush interval, shorter than a buffer.
    const std::string big = Pattern(200 * 1000, 5);
    server.AddTrickle("/main/a.bin", big, 8000, 0.1);
    // The child puts its cache folder under this one, so its temporary file is the very path
    // Temp() names here.
    const fs::path childFolder = root / "persistent";
    // The arguments are built before the fork because the server answers from outside this thread:
    // between fork and exec, the child of a threaded process may only make async-signal-safe
    // calls, and building strings can allocate.
    const std::string size = std::to_string(big.size());
    const std::string hash = Hash(big);
    const std::string pattern = RemotePattern();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::execl(DOWNLOAD_CHILD, DOWNLOAD_CHILD, childFolder.c_str(), pattern.c_str(), "main/a.bin", size.c_str(),
                hash.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::error_code ec;
    // An existing but empty file is not enough: there must be flushed bytes to resume from. At
    // 8000 bytes per 0.1 s the 200,000 take about 2.5 s, which leaves time to kill the child
    // midway.
    while (std::chrono::steady_clock::now() < deadline && (!fs::exists(Temp(), ec) || fs::file_size(Temp(), ec) == 0)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that finished, or that could not be started and left with 127, exited instead of
    // being signalled, and the checks below would then prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";
    ASSERT_TRUE(fs::exists(Temp()));
    const std::uintmax_t kept = fs::file_size(Temp());
    ASSERT_GT(kept, 0u) << "nothing of the download reached the disk";
    ASSERT_LT(kept, big.size());
    // What was flushed must be an exact prefix, since the next download goes on after it and the
    // hash covers the whole file.
    EXPECT_EQ(ReadFile(Temp()), big.substr(0, kept));

    server.AddFile("/main/a.bin", big);
    Download(big);
    ASSERT_TRUE(Finish());
    ASSERT_TRUE(result->Succeeded()) << result->Error();
    EXPECT_EQ(server.LastRange("/main/a.bin"), "bytes=" + std::to_string(kept) + "-");
    EXPECT_EQ(ReadFile(Final()), big);
}

TEST_F(DownloadTest, ADownloadWithoutAnExpectationOrWithAnUnsafePathIsRefusedAtOnce) {
    std::vector<std::string> errors;
    // No frame is stepped in this test, so both answers must come from inside RequestRemote
    // itself, and in call order, which errors[0] and errors[1] rely on.
    auto keep = [&](const DownloadResult& r, const std::string&) { errors.push_back(r.Error()); };
    Loader().RequestRemote("main/a.bin", "a", keep, nullptr, true, ExpectedContent{});
    Loader().RequestRemote("main/../../escape.bin", "b", keep, nullptr, true, ExpectedContent{4, Hash("abcd")});
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("no size and SHA-1"), std::string::npos);
    EXPECT_NE(errors[1].find("escape.bin"), std::string::npos);
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace assets_test
