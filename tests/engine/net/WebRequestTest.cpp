// Web requests against a server on 127.0.0.1 started by each test, and against local files.

#include "engine/net/WebRequest.h"
#include "engine/net/WebRequests.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "tests/support/TestHttpServer.h"

namespace engine {
// Readable result kinds in failure messages.
void PrintTo(WebRequestResult result, std::ostream* out) { *out << ToString(result); }
}  // namespace engine

namespace {

using engine::DownloadHandler;
using engine::LogChannel;
using engine::WebRequest;
using engine::WebRequestResult;
using engine::WebRequests;
using test_support::TestHttpServer;
using Clock = std::chrono::steady_clock;

// Drives the module the way the engine does, once per "frame"; `seconds` only guards against a
// hang (generous for slow machines), it is never what a test checks.
bool PollUntilDone(const std::shared_ptr<WebRequest>& request, double seconds = 20.0) {
    // Two limits guard the loop, the clock and a frame count. With at least 1 ms of sleep per
    // unfinished frame, 20000 frames take 20 s or more, so the default deadline normally comes
    // first.
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    for (int frame = 0; frame < 20000 && !request->IsDone() && Clock::now() < deadline; ++frame) {
        WebRequests::Poll();
        // Checking again after the poll avoids a needless sleep once the request has just
        // finished.
        if (!request->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks the request itself, so a request that finished in the last poll counts as done even if
    // the deadline has passed meanwhile.
    return request->IsDone();
}

// Fills the string with letters that depend only on their index: 0, 1, 2, 3, 4 give a, h, o, v, c.
// A shorter pattern is therefore a prefix of a longer one, so a body cut after 400 bytes can be
// compared with Pattern(400).
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (i * 7) % 26);
    return bytes;
}

// Records what the request hands to its handler, and can refuse, throw or abort on the first chunk.
struct RecordingHandler : DownloadHandler {
    enum class OnFirstChunk { Accept, Refuse, Throw, AbortRequest };

    // Not owned, and it must be set before Send because the callbacks read the request through it.
    // The test has to keep the request alive while the transfer runs.
    WebRequest* request = nullptr;
    OnFirstChunk onFirstChunk = OnFirstChunk::Accept;
    std::vector<std::string> calls;
    std::uint64_t announced = 0;
    // Starts at -1 because 0 is a real answer: requests for local files report 0 as their response
    // code.
    long codeAtLength = -1;
    std::string typeAtLength;
    std::vector<std::uint8_t> bytes;
    std::vector<float> progressAtChunk;

    // Copies the code and type at the moment of the call, so a test can tell that they were
    // already known here and not just at the end.
    void OnContentLength(std::uint64_t length) override {
        calls.push_back("length");
        announced = length;
        codeAtLength = request->ResponseCode();
        typeAtLength = request->GetResponseHeader("content-type");
    }
    bool OnData(const std::uint8_t* data, std::size_t size) override {
        // Chunks in a row are recorded as one "data" entry, so the expected call list does not
        // depend on how the network split the body.
        if (calls.empty() || calls.back() != "data") calls.push_back("data");
        // The chunk is stored before the mode is looked at, so bytes also holds the chunk that was
        // refused, thrown on or aborted.
        bytes.insert(bytes.end(), data, data + size);
        progressAtChunk.push_back(request->DownloadProgress());
        // The mode is applied on every call; the modes other than Accept act on the first chunk
        // only because the transfer is expected to end there.
        switch (onFirstChunk) {
            case OnFirstChunk::Accept: return true;
            case OnFirstChunk::Refuse: return false;
            case OnFirstChunk::Throw: throw std::runtime_error("disk full");
            case OnFirstChunk::AbortRequest: request->Abort(); return true;
        }
        // Every enumerator returns or throws above; this line covers the path that compilers still
        // see behind the switch.
        return true;
    }
    void OnComplete() override { calls.push_back("complete"); }
    const std::vector<std::uint8_t>& Bytes() const override { return bytes; }
};

// Gives each test its own server, log capture and folder. Tests that need no special setup go
// through Fetch, while those that set options or act in mid-transfer create the request themselves
// and poll it.
class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Many tests provoke errors on purpose, so the normal log output is muted; the capture
        // still records the lines for the checks.
        engine::Log::SetDefaultSinkMuted(true);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // server that did not start.
        ASSERT_TRUE(server.Start());
        // A space in the folder name: shipped and player-chosen paths have them.
        static std::atomic<int> counter{0};
        // The process id keeps test processes running side by side apart, and the counter
        // separates the tests within one process.
        folder = std::filesystem::temp_directory_path() /
                 ("net test " + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(folder);
    }

    void TearDown() override {
        // Ends requests still in flight before the folder is removed and before the server member
        // is destroyed, so that none carries over into the next test.
        WebRequests::Shutdown();
        engine::Log::SetDefaultSinkMuted(false);
        // The output was muted during the test, so the captured lines are printed now, when they
        // help to explain a failure.
        if (HasFailure()) {
            for (const auto& line : log.Lines()) std::printf("log: %s\n", line.text.c_str());
        }
        // With an error code remove_all reports trouble without throwing, so a failed cleanup does
        // not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Runs a request to its end, whatever the result, and leaves the judgement to the caller. The
    // handler gets its request pointer before Send because its callbacks use it.
    std::shared_ptr<WebRequest> Fetch(const std::string& url, std::shared_ptr<RecordingHandler> handler = nullptr) {
        auto request = WebRequest::Get(url);
        if (handler) {
            handler->request = request.get();
            request->SetDownloadHandler(handler);
        }
        request->Send();
        // EXPECT is used because the fatal ASSERT macros cannot appear in a function that returns
        // a value.
        EXPECT_TRUE(PollUntilDone(request)) << url;
        return request;
    }

    // Polls until the server has seen a request for `path` (guarded against a hang as above).
    bool PollUntilServerSaw(const std::string& path) {
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (server.RequestCount(path) == 0 && Clock::now() < deadline) {
            WebRequests::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return server.RequestCount(path) > 0;
    }

    std::filesystem::path WriteFile(const std::string& name, const std::string& bytes) {
        std::filesystem::path path = folder / name;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Spaces are left as they are, so the tests also cover addresses that are not percent-escaped.
    static std::string FileUrl(const std::filesystem::path& path) { return "file://" + path.string(); }

    TestHttpServer server;
    engine::LogCapture log;
    std::filesystem::path folder;
};

TEST_F(WebRequestTest, GetsTextFromAServer) {
    server.AddFile("/hello.txt", "Hello, web", "text/plain");

    auto request = WebRequest::Get(server.Url("/hello.txt"));
    // Counts the calls, since a callback that ran twice would otherwise go unnoticed.
    int completions = 0;
    request->Send()->OnCompleted([&](engine::AsyncOperation& op) {
        ++completions;
        EXPECT_TRUE(op.Succeeded());
    });
    ASSERT_TRUE(PollUntilDone(request));

    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), "Hello, web");
    EXPECT_EQ(request->ErrorText(), "");
    EXPECT_EQ(request->DownloadProgress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log.Count(LogChannel::Error), 0);
}

TEST_F(WebRequestTest, StatusAndHeadersAreKnownBeforeTheFirstChunkInAnyCase) {
    server.AddFile("/page.html", "<p>hi</p>", "text/html");
    auto handler = std::make_shared<RecordingHandler>();

    auto request = Fetch(server.Url("/page.html"), handler);

    ASSERT_EQ(request->Result(), WebRequestResult::Success);
    // The order is the point: the length comes before any data, and the code and type saved at
    // that moment must already be the final ones.
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"length", "data", "complete"}));
    EXPECT_EQ(handler->announced, 9u);
    EXPECT_EQ(handler->codeAtLength, 200);
    EXPECT_EQ(handler->typeAtLength, "text/html");
    EXPECT_EQ(request->GetResponseHeader("CONTENT-LENGTH"), "9");
    EXPECT_EQ(request->GetResponseHeader("Content-Type"), "text/html");
    EXPECT_EQ(request->GetResponseHeader("X-Not-Sent"), "");
    const auto& headers = request->ResponseHeaders();
    // Lookups ignore case, but the list keeps the name as the server wrote it, so this compares
    // exactly.
    EXPECT_TRUE(std::any_of(headers.begin(), headers.end(), [](const WebRequest::Header& h) {
        return h.first == "Content-Type" && h.second == "text/html";
    }));

    // An empty body still announces itself, and no empty chunk reaches the handler.
    server.AddFile("/empty.txt", "", "text/plain");
    auto emptyHandler = std::make_shared<RecordingHandler>();
    auto empty = Fetch(server.Url("/empty.txt"), emptyHandler);
    EXPECT_EQ(empty->Result(), WebRequestResult::Success);
    EXPECT_EQ(emptyHandler->calls, (std::vector<std::string>{"length", "complete"}));
    EXPECT_EQ(emptyHandler->codeAtLength, 200);
}

TEST_F(WebRequestTest, ByteRangesFromMemoryAndFromAFolder) {
    server.AddFile("/digits.bin", "0123456789");
    // Written into a subfolder, so that only "served" is offered by the server and not the whole
    // test folder.
    WriteFile("served/data.bin", "abcdefghij");
    server.ServeFolder(folder / "served");

    struct Case {
        std::string path;
        std::string range;  // empty: no Range header
        long code;
        std::string body;
        std::string contentRange;
    };
    const std::vector<Case> cases = {
        {"/digits.bin", "bytes=4-", 206, "456789", "bytes 4-9/10"},
        {"/data.bin", "bytes=2-4", 206, "cde", "bytes 2-4/10"},
        {"/data.bin", "", 200, "abcdefghij", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + c.range);
        auto handler = std::make_shared<RecordingHandler>();
        auto request = WebRequest::Get(server.Url(c.path));
        handler->request = request.get();
        request->SetDownloadHandler(handler);
        if (!c.range.empty()) {
            // The second call must replace the first, whatever the case of the name.
            request->SetRequestHeader("Range", "bytes=0-0");
            // Had the first range survived, the server would have seen bytes=0-0 and sent a single
            // byte; LastRange below checks what really arrived.
            request->SetRequestHeader("range", c.range);
        }
        request->Send();
        ASSERT_TRUE(PollUntilDone(request));

        EXPECT_EQ(request->Result(), WebRequestResult::Success);
        EXPECT_EQ(request->ResponseCode(), c.code);
        EXPECT_EQ(request->Text(), c.body);
        EXPECT_EQ(request->GetResponseHeader("content-range"), c.contentRange);
        EXPECT_EQ(request->DownloadedBytes(), c.body.size());
        // The announced length is that of the part sent, not of the whole file: bytes=4- of 10
        // bytes announces 6.
        EXPECT_EQ(handler->announced, c.body.size());
        EXPECT_EQ(server.LastRange(c.path), c.range);
    }
}

TEST_F(WebRequestTest, FailuresAreReportedWithTheirKindAndLogged) {
    server.AddStatus("/missing.txt", 404, "no such file");
    server.AddStatus("/broken", 500, "boom");
    // The server promises 1000 bytes and closes after 400, which is where the expected "600 bytes
    // remaining" comes from.
    server.AddDropAfter("/dropped.bin", Pattern(1000), 400);
    // This address redirects to itself, so the request can only end by giving up on the number of
    // redirects.
    server.AddRedirect("/loop", "/loop");
    server.AddRedirect("/to-local-file", "file:///etc/hostname");
    // Starting and then stopping a server gives an address that was valid a moment ago but where
    // nobody listens, so the connection itself fails and the response code stays 0.
    TestHttpServer stopped;
    ASSERT_TRUE(stopped.Start());
    stopped.Stop();

    struct Case {
        std::string url;
        WebRequestResult result;
        long code;
        std::string errorFragment;
        std::string body;
    };
    const std::vector<Case> cases = {
        {server.Url("/missing.txt"), WebRequestResult::ProtocolError, 404, "HTTP 404", "no such file"},
        {server.Url("/broken"), WebRequestResult::ProtocolError, 500, "HTTP 500", "boom"},
        {server.Url("/never-registered"), WebRequestResult::ProtocolError, 404, "HTTP 404", "not found"},
        {server.Url("/dropped.bin"), WebRequestResult::ConnectionError, 200, "600 bytes remaining", Pattern(400)},
        {server.Url("/loop"), WebRequestResult::ConnectionError, 302, "redirects", ""},
        // A web server must never make us read a local file.
        {server.Url("/to-local-file"), WebRequestResult::ConnectionError, 302, "file", ""},
        {stopped.Url("/x"), WebRequestResult::ConnectionError, 0, "onnect", ""},
        {"http://", WebRequestResult::ConnectionError, 0, "URL", ""},
        {"gopher://127.0.0.1/x", WebRequestResult::ConnectionError, 0, "gopher", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Cleared for every case, so that the log line checked at the end cannot come from an
        // earlier one.
        log.Clear();
        auto request = Fetch(c.url);

        EXPECT_EQ(request->Result(), c.result);
        EXPECT_TRUE(request->Failed());
        EXPECT_EQ(request->ResponseCode(), c.code);
        // Only a fragment is compared, as the rest of the wording may vary. "onnect" leaves out
        // the first letter to match both "Connect" and "connect".
        EXPECT_NE(request->ErrorText().find(c.errorFragment), std::string::npos) << request->ErrorText();
        EXPECT_EQ(request->Error(), request->ErrorText());
        // A failed request keeps the body it received: the text of the error page, or the first
        // 400 bytes of the dropped file.
        EXPECT_EQ(request->Text(), c.body);
        EXPECT_TRUE(log.Contains(LogChannel::Error, "[net] request failed: " + c.url + " (")) << c.url;
    }
}

// How long Poll takes and how soon the request gives up are measured in bench/engine/net.
TEST_F(WebRequestTest, StalledAnswerEndsAtTheTimeout) {
    server.AddStall("/stall", 5.0);

    auto request = WebRequest::Get(server.Url("/stall"));
    request->SetTimeout(0.3);
    request->Send();
    // The server would stall for 5 s: a request still running then ignored its timeout.
    ASSERT_TRUE(PollUntilDone(request));

    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_NE(request->ErrorText().find("timed out"), std::string::npos) << request->ErrorText();
    // The code is 200 although the request failed: the status had arrived before the server
    // stalled, and the timeout does not wipe it.
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[net] request failed: " + server.Url("/stall")));
}

TEST_F(WebRequestTest, HandlerThatStopsEndsTheTransfer) {
    // 4 MiB arrive in many chunks, so a transfer stopped at the first one ends well short of the
    // full size.
    const std::string big = Pattern(4 * 1024 * 1024);
    server.AddFile("/big.bin", big);
    server.AddStatus("/missing.bin", 404, "no such file");

    struct Case {
        std::string path;
        RecordingHandler::OnFirstChunk mode;
        WebRequestResult result;
        std::string errorFragment;
    };
    const std::vector<Case> cases = {
        {"/big.bin", RecordingHandler::OnFirstChunk::Refuse, WebRequestResult::DataProcessingError, "refused"},
        {"/big.bin", RecordingHandler::OnFirstChunk::Throw, WebRequestResult::DataProcessingError, "disk full"},
        // An error answer stays a protocol error when the handler declines its body.
        {"/missing.bin", RecordingHandler::OnFirstChunk::Refuse, WebRequestResult::ProtocolError, "HTTP 404"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorFragment);
        auto handler = std::make_shared<RecordingHandler>();
        handler->onFirstChunk = c.mode;
        auto request = Fetch(server.Url(c.path), handler);

        EXPECT_EQ(request->Result(), c.result);
        EXPECT_NE(request->ErrorText().find(c.errorFragment), std::string::npos) << request->ErrorText();
        // OnComplete is reserved for a body that arrived whole; a handler that refused or threw
        // must not be told that it is complete.
        EXPECT_EQ(std::count(handler->calls.begin(), handler->calls.end(), "complete"), 0);
        // Proves that the transfer really stopped, and that the rest was not just read and thrown
        // away.
        EXPECT_LT(handler->bytes.size(), big.size());
        EXPECT_TRUE(log.Contains(LogChannel::Error, "[net] request failed: " + server.Url(c.path)));
    }
}

// An in-memory body stops at its limit, also when the server never stops sending.
TEST_F(WebRequestTest, AnInMemoryBodyPastItsLimitFailsTheRequest) {
    // The same 1000 bytes are asked for with limits of 1000 and 999, which shows that a body
    // exactly at the limit passes and one byte more fails.
    server.AddFile("/exact.bin", Pattern(1000));
    // The 8 MiB body is 32 times the 256 KiB limit, so the request has to fail while data is still
    // coming in.
    server.AddTrickle("/endless.bin", Pattern(8 * 1024 * 1024), 64 * 1024, 0.001);
    struct Case {
        const char* path;
        std::uint64_t limit;
        bool succeeds;
    };
    for (const Case& c : {Case{"/exact.bin", 1000, true}, Case{"/exact.bin", 999, false},
                          Case{"/endless.bin", 256 * 1024, false}}) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.limit));
        auto request = WebRequest::Get(server.Url(c.path));
        request->SetDownloadHandler(std::make_shared<engine::BufferDownloadHandler>(c.limit));
        request->Send();
        ASSERT_TRUE(PollUntilDone(request));
        if (c.succeeds) {
            EXPECT_EQ(request->Result(), WebRequestResult::Success) << request->ErrorText();
            EXPECT_EQ(request->Bytes().size(), 1000u);
        } else {
            EXPECT_EQ(request->Result(), WebRequestResult::DataProcessingError);
            EXPECT_EQ(request->ErrorText(), "body larger than " + std::to_string(c.limit) + " bytes");
            // The buffer may keep what came before the failure, but must not grow past the limit
            // even for a moment's last chunk.
            EXPECT_LE(request->Bytes().size(), c.limit);
        }
    }
}

TEST_F(WebRequestTest, AbortIsReportedAsAbortedAndCompletesInPoll) {
    server.AddStall("/stall", 5.0);
    server.AddFile("/big.bin", Pattern(4 * 1024 * 1024));

    // From outside, while the transfer is waiting on the server.
    auto stalled = WebRequest::Get(server.Url("/stall"));
    std::vector<engine::AsyncStatus> seen;
    stalled->Send()->OnCompleted([&](engine::AsyncOperation& op) { seen.push_back(op.Status()); });
    // Waits until the server holds the request, so the abort hits a running transfer and not one
    // that has yet to start.
    ASSERT_TRUE(PollUntilServerSaw("/stall"));
    // The result changes at once, but the callback waits for the next Poll, so that calling code
    // is not re-entered from within Abort.
    stalled->Abort();
    EXPECT_EQ(stalled->Result(), WebRequestResult::Aborted);
    EXPECT_TRUE(seen.empty()) << "callbacks run only inside Poll";
    WebRequests::Poll();
    EXPECT_EQ(seen, (std::vector<engine::AsyncStatus>{engine::AsyncStatus::Cancelled}));
    // A second abort changes nothing: the request is already finished and its callback has run.
    stalled->Abort();
    EXPECT_EQ(seen.size(), 1u);

    // From the handler, mid-body.
    auto handler = std::make_shared<RecordingHandler>();
    handler->onFirstChunk = RecordingHandler::OnFirstChunk::AbortRequest;
    // Here the abort comes from inside OnData, which returns true afterwards; the result must
    // still be Aborted and not Success.
    auto fromHandler = Fetch(server.Url("/big.bin"), handler);
    EXPECT_EQ(fromHandler->Result(), WebRequestResult::Aborted);
    EXPECT_TRUE(fromHandler->Cancelled());

    // Through the operation interface, before it ever started: nothing is asked of the server.
    auto early = WebRequest::Get(server.Url("/big.bin"));
    std::shared_ptr<engine::AsyncOperation> op = early->Send();
    // No Poll runs between Send and Cancel, so the transfer has not begun.
    op->Cancel();
    ASSERT_TRUE(PollUntilDone(early));
    EXPECT_EQ(early->Result(), WebRequestResult::Aborted);
    // The one request counted is that of the handler case above; the cancelled one added none.
    EXPECT_EQ(server.RequestCount("/big.bin"), 1);

    // Ending a request on purpose is not a failure, so none of the three aborts may log an error.
    EXPECT_EQ(log.Count(LogChannel::Error), 0);
}

TEST_F(WebRequestTest, RedirectsAreFollowedToTheFinalAnswer) {
    server.AddFile("/new/place.txt", "moved here", "text/plain");
    // The chain covers both forms of target, first a bare path and then a full address.
    server.AddRedirect("/old.txt", "/older.txt", 301);
    server.AddRedirect("/older.txt", server.Url("/new/place.txt"), 302);

    auto request = Fetch(server.Url("/old.txt"));

    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), "moved here");
    // Both redirects carried a Location header, so an empty value shows that headers of earlier
    // answers are not mixed into the last one.
    EXPECT_EQ(request->GetResponseHeader("Location"), "") << "headers are the final answer's";
    std::vector<std::string> paths;
    for (const auto& record : server.Requests()) paths.push_back(record.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/old.txt", "/older.txt", "/new/place.txt"}));
}

TEST_F(WebRequestTest, FileAddressesReadLocalFiles) {
    // The text starts with the three-byte UTF-8 byte order mark, which a text reader might strip;
    // the request must hand it over.
    const std::filesystem::path path = WriteFile("shipped files/table.txt", "\xEF\xBB\xBFid|name\n1|one\n");

    auto handler = std::make_shared<RecordingHandler>();
    auto request = Fetch(FileUrl(path), handler);
    EXPECT_EQ(request->Result(), WebRequestResult::Success) << request->ErrorText();
    // A local file has no HTTP status, so success is reported with code 0, and callers must not
    // test for 200 to detect it.
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_EQ(request->DownloadProgress(), 1.0f);
    EXPECT_EQ(handler->announced, std::filesystem::file_size(path));
    EXPECT_EQ(handler->calls.back(), "complete");

    auto plain = Fetch(FileUrl(path));
    EXPECT_EQ(plain->Text(), "\xEF\xBB\xBFid|name\n1|one\n") << "bytes are handed over unchanged";

    const std::filesystem::path missing = folder / "shipped files" / "absent.txt";
    auto failed = Fetch(FileUrl(missing));
    EXPECT_EQ(failed->Result(), WebRequestResult::ConnectionError);
    EXPECT_NE(failed->ErrorText().find("absent.txt"), std::string::npos) << failed->ErrorText();
    EXPECT_EQ(failed->ErrorText().find(folder.string()), std::string::npos) << failed->ErrorText();
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[net] request failed: file://.../absent.txt"));
    EXPECT_FALSE(log.Contains(folder.string()));
}

TEST_F(WebRequestTest, ProgressRisesWithTheBodyAndEndsAtOne) {
    const std::string body = Pattern(2 * 1024 * 1024);
    server.AddFile("/big.bin", body);
    auto handler = std::make_shared<RecordingHandler>();

    auto request = Fetch(server.Url("/big.bin"), handler);

    ASSERT_EQ(request->Result(), WebRequestResult::Success);
    // With a single chunk the check for rising values would hold without proving anything.
    ASSERT_GT(handler->progressAtChunk.size(), 1u);
    EXPECT_GT(handler->progressAtChunk.front(), 0.0f);
    EXPECT_TRUE(std::is_sorted(handler->progressAtChunk.begin(), handler->progressAtChunk.end()));
    // Progress is read inside OnData, so 1.0 at the last chunk means that a chunk is counted
    // before the handler sees it.
    EXPECT_FLOAT_EQ(handler->progressAtChunk.back(), 1.0f);
    EXPECT_EQ(request->DownloadedBytes(), body.size());
    EXPECT_EQ(request->Bytes().size(), body.size());
    EXPECT_EQ(request->Progress(), 1.0f);
}

TEST_F(WebRequestTest, CallbacksMayStartRequestsAndMisuseIsHarmless) {
    server.AddFile("/first.txt", "first");
    server.AddFile("/second.txt", "second");

    auto first = WebRequest::Get(server.Url("/first.txt"));
    std::shared_ptr<WebRequest> second;
    first->Send()->OnCompleted([&](engine::AsyncOperation&) {
        // This runs inside a callback, and so already inside Poll. The nested call must return
        // with a logged error and do no work.
        WebRequests::Poll();  // refused: already inside Poll
        // Sending from a callback only adds a request; later polls carry it to its end.
        second = WebRequest::Get(server.Url("/second.txt"))->Send();
    });
    first->Send();  // twice: ignored
    // Once sent, the headers are fixed, so this one is logged and dropped while the request goes
    // on unharmed.
    first->SetRequestHeader("X-Late", "1");
    ASSERT_TRUE(PollUntilDone(first));
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(PollUntilDone(second));

    EXPECT_EQ(first->Text(), "first");
    EXPECT_EQ(second->Text(), "second");
    // A count of 1 shows that the second Send did not reach the server.
    EXPECT_EQ(server.RequestCount("/first.txt"), 1);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "sent twice"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "header ignored after Send"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "Poll called from inside"));

    auto injected = WebRequest::Get(server.Url("/first.txt"));
    // The line break in the value would end this header and begin another. The name and value are
    // checked when they are set, so the error appears without the request being sent.
    injected->SetRequestHeader("X-Evil", "1\r\nX-Other: 2");
    EXPECT_TRUE(log.Contains(LogChannel::Error, "bad request header"));
}

TEST_F(WebRequestTest, ShutdownAbortsEverythingAndLaterRequestsStillWork) {
    server.AddStall("/stall", 5.0);
    server.AddFile("/after.txt", "after");

    auto running = WebRequest::Get(server.Url("/stall"))->Send();
    ASSERT_TRUE(PollUntilServerSaw("/stall"));
    // No Poll follows this Send, so at shutdown one request is in mid-transfer and the other is
    // still waiting to start.
    auto queued = WebRequest::Get(server.Url("/stall"))->Send();
    int completions = 0;
    running->OnCompleted([&](engine::AsyncOperation&) { ++completions; });
    queued->OnCompleted([&](engine::AsyncOperation&) { ++completions; });

    // Shutdown has to run the completion callbacks itself, since nothing polls between it and the
    // checks below.
    WebRequests::Shutdown();

    EXPECT_EQ(completions, 2);
    EXPECT_EQ(running->Result(), WebRequestResult::Aborted);
    EXPECT_EQ(queued->Result(), WebRequestResult::Aborted);
    // Shutdown is not final: the next Send and Poll bring the module back into use.
    auto after = Fetch(server.Url("/after.txt"));
    EXPECT_EQ(after->Result(), WebRequestResult::Success);
    EXPECT_EQ(after->Text(), "after");
}

// ---- Audio clips ------------------------------------------------------------------------------

// A short sine tone through libsndfile's MPEG layer III writer; false with the reason when this
// libsndfile was built without it.
bool WriteMp3(const std::filesystem::path& path, double seconds, std::string& reason) {
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 1;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        // No handle exists after a failed open, and with a null handle libsndfile gives the reason
        // for that last failure.
        reason = sf_strerror(nullptr);
        return false;
    }
    // At 44100 samples per second, 0.5 seconds gives 22050 samples.
    std::vector<float> samples(static_cast<std::size_t>(seconds * info.samplerate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / info.samplerate;
        // A 440 Hz tone at half of full scale, which leaves room for the overshoot that lossy
        // coding can add.
        samples[i] = 0.5f * static_cast<float>(std::sin(2.0 * 3.14159265358979 * 440.0 * t));
    }
    // The call counts frames, not samples; with one channel the two are the same.
    const sf_count_t written = sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    // Closed before the count is checked, so the handle is released on the failing path too and
    // the encoder has written its last frames.
    sf_close(file);
    if (written != static_cast<sf_count_t>(samples.size())) {
        reason = "short write";
        return false;
    }
    return true;
}

TEST_F(WebRequestTest, LocalMp3DecodesIntoAClip) {
    const std::filesystem::path path = folder / "own songs" / "My Tone.mp3";
    // libsndfile creates the file but not its folders, so they have to exist first.
    std::filesystem::create_directories(path.parent_path());
    std::string reason;
    // MP3 support depends on how libsndfile was built, so its absence skips the test and does not
    // fail it.
    if (!WriteMp3(path, 0.5, reason)) GTEST_SKIP() << "libsndfile cannot write MP3 here: " << reason;

    // As typed, and percent-escaped: both name the same file.
    std::string escaped = FileUrl(path);
    // Escapes only the first space after "own", giving "own%20songs/My Tone.mp3". The other spaces
    // stay plain, so this address mixes both forms.
    escaped.replace(escaped.find(' ', escaped.find("own")), 1, "%20");
    for (const std::string& url : {FileUrl(path), escaped}) {
        SCOPED_TRACE(url);
        auto request = WebRequest::GetAudioClip(url);
        request->Send();
        // A headless run waits for the decode instead of polling against the wall clock: the
        // first Poll starts it, and once the workers are idle the next one completes it.
        WebRequests::Poll();
        engine::Workers::WaitIdle(engine::Workers::kAudioDecode);
        WebRequests::Poll();
        // Exactly two polls must be enough; a third one needed here would mean that completion
        // depends on more than the decode being finished.
        ASSERT_TRUE(request->IsDone());

        ASSERT_EQ(request->Result(), WebRequestResult::Success) << request->ErrorText();
        ASSERT_NE(request->AudioClip(), nullptr);
        EXPECT_EQ(request->AudioClip()->Channels(), 1);
        EXPECT_EQ(request->AudioClip()->Frequency(), 44100);
        // MP3 frames add some padding around the 0.5 s written.
        EXPECT_NEAR(request->AudioClip()->Length(), 0.5, 0.1);
    }
}

TEST_F(WebRequestTest, AudioRequestsThatCannotLoadFail) {
    // This file exists and can be read but holds no audio, so it fails in the decoder with
    // DataProcessingError, while the absent file fails earlier with ConnectionError.
    const std::filesystem::path garbage = WriteFile("not audio.mp3", Pattern(5000));

    struct Case {
        std::string url;
        WebRequestResult result;
        std::string errorFragment;
    };
    const std::vector<Case> cases = {
        {FileUrl(folder / "absent.mp3"), WebRequestResult::ConnectionError, "absent.mp3"},
        {FileUrl(garbage), WebRequestResult::DataProcessingError, "not audio.mp3"},
        {server.Url("/song.mp3"), WebRequestResult::ConnectionError, "file://"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = WebRequest::GetAudioClip(c.url);
        request->Send();
        ASSERT_TRUE(PollUntilDone(request));

        EXPECT_EQ(request->Result(), c.result);
        EXPECT_EQ(request->AudioClip(), nullptr);
        EXPECT_NE(request->ErrorText().find(c.errorFragment), std::string::npos) << request->ErrorText();
        EXPECT_TRUE(log.Contains(LogChannel::Error, "[net] request failed: "));
    }
    // The folders are the player's: neither the log nor the error texts show them.
    EXPECT_FALSE(log.Contains(folder.string()));
    // The folder's own name is checked as well, since a partly shortened path could drop its
    // parents and still show it.
    EXPECT_FALSE(log.Contains(folder.filename().string()));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[net] request failed: file://.../not audio.mp3"));
}

}  // namespace
