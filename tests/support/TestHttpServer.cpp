/*
 * Answers GET requests on a local port from a table of routes, then from a folder, and acts out
 * faults by how it feeds the body to cpp-httplib. The Add methods each fill one Route and store it
 * under a mutex; Handle, on a library thread, logs the request, takes its route under the same
 * mutex and answers after releasing it. Faulty bodies come from content providers, which the
 * library calls once Handle has returned, so they hold their own reference to the route. Stop()
 * raises a flag that the waiting loops poll, then joins the listening thread, so nothing still
 * uses Impl when it is destroyed.
 */
#include "tests/support/TestHttpServer.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace test_support {
namespace {

// Upper limit for a single wait, whatever a test asks for: AddHang with 120 seconds holds for 30.
// For a trickle it limits each pause, not the whole answer.
constexpr double kMaxStallSeconds = 30.0;

// One prepared answer. `kind` decides which fields count: `status` for Status and Redirect,
// `sentBytes` for Drop and StallAfter, `seconds` for the kinds that wait; the others keep their
// defaults unread.
struct Route {
    enum class Kind { File, Status, Redirect, Drop, Stall, StallAfter, Trickle, IgnoreRange, Hang };
    Kind kind = Kind::File;
    std::string body;
    std::string contentType = "application/octet-stream";
    int status = 200;
    std::string target;
    std::size_t sentBytes = 0;
    double seconds = 0.0;
    std::size_t announcedLength = 0;
    std::size_t chunkBytes = 0;
};

// Binary mode keeps the bytes as they are on disk, so range offsets match the file. An empty file
// sets a fail bit on `buffer` only: `out` becomes empty and the result is still true.
bool ReadFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

}  // namespace

struct TestHttpServer::Impl {
    httplib::Server server;
    std::thread thread;
    // Set once by Stop() and never cleared; read without the mutex by the waiting loops.
    std::atomic<bool> stopping{false};
    bool started = false;

    // Guards `routes`, `folder` and `log`, which test threads and server threads share.
    mutable std::mutex mutex;
    std::map<std::string, std::shared_ptr<const Route>, std::less<>> routes;
    std::filesystem::path folder;
    std::vector<RequestRecord> log;

    void Add(const std::string& path, Route route) {
        std::lock_guard lock(mutex);
        // Replaces the pointer, not the Route behind it, so an answer already under way finishes
        // with the old route while the next request gets the new one.
        routes[path] = std::make_shared<const Route>(std::move(route));
    }

    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::shared_ptr<const Route> route;
        std::filesystem::path root;
        {
            // Held only to log and to copy what the answer needs. Waiting or reading files under
            // the lock would block other requests and the test's own calls for up to 30 seconds.
            // Logging comes first, so a request that hangs is already counted.
            std::lock_guard lock(mutex);
            log.push_back({request.path, request.has_header("Range") ? request.get_header_value("Range") : ""});
            if (auto it = routes.find(request.path); it != routes.end()) route = it->second;
            root = folder;
        }
        // Has to wait here, inside the handler: the library sends the headers only after the
        // handler returns, so the client sees nothing until then.
        if (route && route->kind == Route::Kind::Hang) {
            Hold(route->seconds);
            response.status = 503;
            response.set_content("busy", "text/plain");
            return;
        }
        if (route && route->kind == Route::Kind::IgnoreRange) {
            // The library slices any body by the request's Range after the handler; forgetting
            // the Range (the request object is the library's own, not const) makes it a plain 200.
            const_cast<httplib::Request&>(request).ranges.clear();
        }
        if (route) return Answer(*route, route, response);
        std::string bytes;
        if (!root.empty() && ReadFromFolder(root, request.path, bytes)) {
            // The library slices plain content by the request's Range and answers 206 itself.
            response.set_content(std::move(bytes), "application/octet-stream");
            return;
        }
        response.status = 404;
        response.set_content("not found", "text/plain");
    }

    void Answer(const Route& route, const std::shared_ptr<const Route>& keep, httplib::Response& response) {
        switch (route.kind) {
            case Route::Kind::File:
                response.set_content(route.body, route.contentType);
                break;
            case Route::Kind::Status:
                response.status = route.status;
                response.set_content(route.body, "text/plain");
                break;
            case Route::Kind::Redirect:
                response.set_redirect(route.target, route.status);
                break;
            case Route::Kind::Drop:
                response.set_content_provider(
                    route.body.size(), route.contentType,
                    [keep](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                        // The library passes the start of the requested range as `offset`. With a
                        // body of 100 bytes, `sentBytes` 10 and a Range of bytes=40-, it announces
                        // 60 bytes and this sends bytes 40 to 49.
                        std::size_t n = std::min(length, keep->sentBytes);
                        if (n > 0) sink.write(keep->body.data() + offset, n);
                        // Refusing to go on makes the library close the connection mid-body.
                        return false;
                    });
                break;
            case Route::Kind::Stall:
                // The headers are already out when the provider is first called, so the client
                // waits for a body of which no byte comes.
                response.set_content_provider(
                    route.announcedLength, route.contentType,
                    [this, keep](std::size_t, std::size_t, httplib::DataSink&) {
                        auto until = std::chrono::steady_clock::now() +
                                     std::chrono::duration<double>(std::min(keep->seconds, kMaxStallSeconds));
                        while (!stopping && std::chrono::steady_clock::now() < until) {
                            std::this_thread::sleep_for(std::chrono::milliseconds(5));
                        }
                        return false;
                    });
                break;
            case Route::Kind::StallAfter:
                response.set_content_provider(
                    route.body.size(), route.contentType,
                    [this, keep](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                        std::size_t n = std::min(length, keep->sentBytes);
                        if (n > 0) sink.write(keep->body.data() + offset, n);
                        Hold(keep->seconds);
                        return false;
                    });
                break;
            case Route::Kind::Trickle:
                response.set_content_provider(
                    route.body.size(), route.contentType,
                    [this, keep](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                        // The library calls again with `offset` moved on by what was written,
                        // until the length is reached: 10 bytes in chunks of 4 go out as 4, 4 and
                        // 2. The pause follows the last chunk too.
                        std::size_t n = std::min({length, keep->chunkBytes, keep->body.size() - offset});
                        // A failed write means that the client has gone, so the remaining pauses
                        // are skipped.
                        if (n > 0 && !sink.write(keep->body.data() + offset, n)) return false;
                        Hold(keep->seconds);
                        return !stopping.load();
                    });
                break;
            case Route::Kind::IgnoreRange:
                response.status = 200;
                response.set_content(route.body, route.contentType);
                break;
            // Handle answers this kind before it gets to Answer; the case only completes the
            // switch.
            case Route::Kind::Hang:
                break;
        }
    }

    // Sleeps up to `seconds` (capped), ending early when the server stops.
    void Hold(double seconds) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::min(seconds, kMaxStallSeconds));
        // Sleeps in steps of 5 ms rather than once for the whole time, so that Stop() is noticed
        // within about one step.
        while (!stopping && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // Maps a URL path to a regular file below `root`. The error_code overloads turn file system
    // errors into false, hence a 404, instead of an exception in the handler.
    static bool ReadFromFolder(const std::filesystem::path& root, const std::string& urlPath, std::string& out) {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::weakly_canonical(root, ec);
        if (ec) return false;
        // Drops the leading slash; joining `base` with an absolute path would discard `base`.
        std::filesystem::path relative = std::filesystem::path(urlPath).relative_path();
        std::filesystem::path full = std::filesystem::weakly_canonical(base / relative, ec);
        if (ec) return false;
        // Refuse "..": the answer must come from inside the folder.
        auto [baseEnd, fullIt] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
        // The paths are compared component by component after links and ".." are resolved. With
        // base /srv/www, "/../x" becomes /srv/x, which differs at "www" and is refused; so is
        // /srv/www2, and a link that leads outside.
        if (baseEnd != base.end()) return false;
        if (!std::filesystem::is_regular_file(full, ec)) return false;
        return ReadFile(full, out);
    }
};

TestHttpServer::TestHttpServer() : impl_(std::make_unique<Impl>()) {
    // One request per connection: clients never hold an idle connection open, so Stop() does
    // not have to wait out a keep-alive period.
    impl_->server.set_keep_alive_max_count(1);
    // The pattern matches any path, so unknown ones reach Handle too and are logged before their
    // 404.
    impl_->server.Get(".*", [impl = impl_.get()](const httplib::Request& request, httplib::Response& response) {
        impl->Handle(request, response);
    });
}

// Defined here because destroying `impl_` needs the complete Impl, which the header only declares.
TestHttpServer::~TestHttpServer() { Stop(); }

bool TestHttpServer::Start() {
    if (impl_->started) return false;
    // Binding before the thread starts makes the port known at once. A failed bind leaves
    // `started` false, so Start() may be tried again.
    int port = impl_->server.bind_to_any_port("127.0.0.1");
    if (port <= 0) return false;
    impl_->started = true;
    port_ = port;
    impl_->thread = std::thread([impl = impl_.get()] { impl->server.listen_after_bind(); });
    // Waits up to 2 seconds (400 times 5 ms) for the listening thread to come up, so that a test
    // can send requests as soon as Start() returns true.
    for (int i = 0; i < 400 && !impl_->server.is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return impl_->server.is_running();
}

void TestHttpServer::Stop() {
    // Must come before the join: otherwise a held answer would keep the join waiting until its
    // time ran out.
    impl_->stopping = true;
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

std::string TestHttpServer::Url(std::string_view path) const {
    // The port is 0 until Start() has bound one, so build URLs after it. `path` is appended
    // without escaping.
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void TestHttpServer::AddFile(const std::string& path, std::string bytes, std::string contentType) {
    Route route;
    route.kind = Route::Kind::File;
    route.body = std::move(bytes);
    route.contentType = std::move(contentType);
    impl_->Add(path, std::move(route));
}

void TestHttpServer::ServeFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(impl_->mutex);
    // There is one folder at a time: a second call replaces the first, and an empty path turns
    // folder serving off.
    impl_->folder = folder;
}

void TestHttpServer::AddStatus(const std::string& path, int status, std::string body) {
    Route route;
    route.kind = Route::Kind::Status;
    route.status = status;
    route.body = std::move(body);
    impl_->Add(path, std::move(route));
}

void TestHttpServer::AddRedirect(const std::string& path, const std::string& target, int status) {
    Route route;
    route.kind = Route::Kind::Redirect;
    route.target = target;
    route.status = status;
    impl_->Add(path, std::move(route));
}

void TestHttpServer::AddDropAfter(const std::string& path, std::string bytes, std::size_t sentBytes) {
    Route route;
    route.kind = Route::Kind::Drop;
    // Taken before `bytes` is moved from in the next line. The limit keeps the provider from
    // reading past the body.
    route.sentBytes = std::min(sentBytes, bytes.size());
    route.body = std::move(bytes);
    impl_->Add(path, std::move(route));
}

void TestHttpServer::AddStall(const std::string& path, double seconds, std::size_t announcedLength) {
    Route route;
    route.kind = Route::Kind::Stall;
    route.seconds = seconds;
    route.announcedLength = announcedLength;
    impl_->Add(path, std::move(route));
}

void TestHttpServer::AddStallAfter(const std::string& path, std::string bytes, std::size_t sentBytes, double seconds) {
    Route route;
    route.kind = Route::Kind::StallAfter;
    route.sentBytes = std::min(sentBytes, bytes.size());
    route.body = std::move(bytes);
    route.seconds = seconds;
    impl_->Add(path, std::move(route));
}

void TestHttpServer::AddTrickle(const std::string& path, std::string bytes, std::size_t chunkBytes, double intervalSeconds) {
    Route route;
    route.kind = Route::Kind::Trickle;
    route.body = std::move(bytes);
    // A chunk size of 0 would send nothing and never move the offset on, so the answer would not
    // end.
    route.chunkBytes = std::max<std::size_t>(1, chunkBytes);
    route.seconds = intervalSeconds;
    impl_->Add(path, std::move(route));
}

void TestHttpServer::AddIgnoreRange(const std::string& path, std::string bytes) {
    Route route;
    route.kind = Route::Kind::IgnoreRange;
    route.body = std::move(bytes);
    impl_->Add(path, std::move(route));
}

void TestHttpServer::AddHang(const std::string& path, double seconds) {
    Route route;
    route.kind = Route::Kind::Hang;
    route.seconds = seconds;
    impl_->Add(path, std::move(route));
}

std::vector<TestHttpServer::RequestRecord> TestHttpServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    // Returns a copy made under the lock, so the caller can go through it while new requests come
    // in.
    return impl_->log;
}

int TestHttpServer::RequestCount(std::string_view path) const {
    std::lock_guard lock(impl_->mutex);
    return static_cast<int>(std::count_if(impl_->log.begin(), impl_->log.end(),
                                          [path](const RequestRecord& record) { return record.path == path; }));
}

std::string TestHttpServer::LastRange(std::string_view path) const {
    std::lock_guard lock(impl_->mutex);
    // Searches from the newest record back and stops at the first match. If the latest request had
    // no Range, the result is empty even when an earlier one had.
    for (auto it = impl_->log.rbegin(); it != impl_->log.rend(); ++it) {
        if (it->path == path) return it->range;
    }
    return {};
}

void TestHttpServer::ClearRequests() {
    std::lock_guard lock(impl_->mutex);
    impl_->log.clear();
}

}  // namespace test_support
