#pragma once
// tests/support/TestHttpServer.h — a small HTTP server on 127.0.0.1 for tests.
//
// What it is for
//   Tests of web requests, downloads and resource updates talk only to a server they start
//   themselves. This one serves in-memory files and/or a folder (byte ranges answered with 206 and
//   Content-Range), and routes that misbehave on purpose: an error status, a redirect, a body that
//   breaks off half-way, an answer that stalls after its headers. It logs what was asked for.
//
//       test_support::TestHttpServer server;
//       server.AddFile("/hello.txt", "Hello");
//       ASSERT_TRUE(server.Start());
//       auto request = engine::WebRequest::Get(server.Url("/hello.txt"));
//
// Threads and lifetime
//   The server answers on threads of its own from Start() until Stop() or destruction (which
//   stops it and waits for its threads; stalled answers end early then). Every method may be
//   called from any thread, before or after Start(); routes added while running apply at once.
//   Each connection carries one request (the server closes it after answering), so a stopped
//   server leaves no client connection waiting on it.
//
// Paths
//   Route paths are absolute URL paths ("/dir/file.bin"), matched exactly against the decoded
//   request path without its query. A registered route wins over the folder; a path that matches
//   neither is answered 404.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

class TestHttpServer {
public:
    // One request as the server saw it.
    struct RequestRecord {
        std::string path;   // decoded path, without query
        std::string range;  // the Range header as sent; empty when there was none
    };

    TestHttpServer();
    // Stops the server and waits for its threads.
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // ---- Running ----------------------------------------------------------------------------

    // Listens on 127.0.0.1 at a free port and starts answering; false on failure. A server
    // starts once: after Stop() it stays stopped (its URLs then refuse connections).
    bool Start();
    // Stops answering and waits for the server's threads; a no-op when not running.
    void Stop();
    // The port listened on; 0 before Start().
    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path` (which should start with '/').
    std::string Url(std::string_view path) const;

    // ---- Content ----------------------------------------------------------------------------

    // Serves `bytes` at `path` (replacing what was there), with byte ranges.
    void AddFile(const std::string& path, std::string bytes, std::string contentType = "application/octet-stream");
    // Serves the files below `folder` at paths relative to it, with byte ranges; read at each
    // request, so files written later are served too. Paths leading outside the folder get 404.
    void ServeFolder(const std::filesystem::path& folder);

    // ---- Faults -----------------------------------------------------------------------------

    // Answers `status` (404, 500, ...) with `body` as text.
    void AddStatus(const std::string& path, int status, std::string body = {});
    // Answers `status` (a 3xx) with Location: `target` (a path of this server or a full URL).
    void AddRedirect(const std::string& path, const std::string& target, int status = 302);
    // Announces the whole of `bytes` as Content-Length, sends only the first `sentBytes` and closes
    // the connection. Honours a Range the same way (announces the range, sends part of it).
    void AddDropAfter(const std::string& path, std::string bytes, std::size_t sentBytes);
    // Sends status 200 and headers announcing `announcedLength` bytes, then nothing for `seconds`
    // (at most 30; less when the server stops), then closes the connection.
    void AddStall(const std::string& path, double seconds, std::size_t announcedLength = 1024);
    // Announces all of `bytes` (or the range asked for), sends the first `sentBytes` of it, then
    // nothing for `seconds` (at most 30; less when the server stops), then closes the connection.
    void AddStallAfter(const std::string& path, std::string bytes, std::size_t sentBytes, double seconds);
    // Sends `bytes` (honouring a Range) `chunkBytes` at a time with `intervalSeconds` between chunks.
    void AddTrickle(const std::string& path, std::string bytes, std::size_t chunkBytes, double intervalSeconds);
    // Answers 200 with the whole of `bytes` even when a Range was asked for.
    void AddIgnoreRange(const std::string& path, std::string bytes);
    // Accepts the request and sends nothing at all, not even headers, for `seconds` (at most 30;
    // less when the server stops); then answers 503.
    void AddHang(const std::string& path, double seconds);

    // ---- What was asked ---------------------------------------------------------------------

    // Every request so far, in arrival order.
    std::vector<RequestRecord> Requests() const;
    // How many requests asked for `path`.
    int RequestCount(std::string_view path) const;
    // The Range header of the last request for `path`; empty when none or never asked.
    std::string LastRange(std::string_view path) const;
    // Forgets the requests logged so far.
    void ClearRequests();

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
};

}  // namespace test_support
