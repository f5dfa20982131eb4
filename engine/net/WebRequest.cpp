// engine/net/WebRequest.cpp — one request: its libcurl easy handle, its callbacks, its result.
//
// Index
//   [SECTION] Helpers
//   [SECTION] Making and setting up
//   [SECTION] Transfers (libcurl)
//   [SECTION] Audio clips (worker thread)
//   [SECTION] Completion

#include "engine/net/WebRequest.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/net/WebRequests.h"

namespace engine {

// ---- [SECTION] Helpers -----------------------------------------------------------------------

namespace {

constexpr long kMaxRedirects = 10;

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, so bytes above 127
               // must pass through unsigned char first.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // The back also loses CR and LF because libcurl hands over header lines with their line ending
    // attached.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Game paths (the shipped folder, own songs picked by the player) often hold spaces, which
// libcurl's URL parser rejects; nothing else is escaped, so an already escaped URL stays as it is.
std::string EscapeSpaces(std::string_view url) {
    std::string out;
    out.reserve(url.size());
    for (char c : url) {
        if (c == ' ') {
            out += "%20";
        } else {
            out += c;
        }
    }
    return out;
}

// Decodes each valid %XX and copies everything else unchanged: "%20" gives 2 * 16 + 0 = 32, a
// space, while "%zz" or a cut-off "%4" at the end stays as written. A plus sign is not turned into
// a space.
std::string PercentDecode(std::string_view text) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The absolute path of a file:// address ("file:///a/b" or "file://localhost/a/b").
std::optional<std::string> LocalPathOf(std::string_view url) {
    constexpr std::string_view kScheme = "file://";
    if (!StartsWithIgnoreCase(url, kScheme)) return std::nullopt;
    std::string_view rest = url.substr(kScheme.size());
    if (StartsWithIgnoreCase(rest, "localhost/")) rest.remove_prefix(std::string_view("localhost").size());
    if (rest.empty() || rest.front() != '/') return std::nullopt;
    return std::string(rest);
}

// A player's paths stay out of log lines and error texts: a local file is named by its last
// element alone.
std::string FileNameOf(std::string_view path) {
    std::string name = std::filesystem::path(std::string(path)).filename().string();
    // A path ending in a slash has an empty last element, so a placeholder is returned and
    // messages still name something.
    return name.empty() ? std::string("(a local file)") : name;
}

// `text` with every spelling of the local path (escaped, as typed) replaced by its file name.
std::string WithoutPath(std::string text, const std::string& path) {
    const std::string name = FileNameOf(PercentDecode(path));
    for (const std::string& spelling : {path, PercentDecode(path), EscapeSpaces(path)}) {
        if (spelling.empty()) continue;
        // The search resumes behind the inserted name, so text that was just put in is not scanned
        // again for the same spelling.
        for (std::size_t at = text.find(spelling); at != std::string::npos; at = text.find(spelling, at + name.size())) {
            text.replace(at, spelling.size(), name);
        }
    }
    return text;
}

}  // namespace

const char* ToString(WebRequestResult result) {
    switch (result) {
        case WebRequestResult::InProgress: return "InProgress";
        case WebRequestResult::Success: return "Success";
        case WebRequestResult::ConnectionError: return "ConnectionError";
        case WebRequestResult::ProtocolError: return "ProtocolError";
        case WebRequestResult::DataProcessingError: return "DataProcessingError";
        case WebRequestResult::Aborted: return "Aborted";
    }
    // Reached only for a value outside the enumerators. The switch has no default, which lets a
    // compiler warn when a new enumerator lacks its case.
    return "?";
}

// ---- [SECTION] Making and setting up ---------------------------------------------------------

WebRequest::WebRequest(PrivateTag, bool audio, std::string url)
    : audio_(audio), url_(std::move(url)), handler_(std::make_shared<BufferDownloadHandler>()) {}

// libcurl holds raw pointers to this object (callback data, error buffer), so a transfer still
// attached must be detached before the members go away.
WebRequest::~WebRequest() { ReleaseTransfer(); }

std::string WebRequest::LoggedUrl() const {
    if (std::optional<std::string> path = LocalPathOf(url_)) return "file://.../" + FileNameOf(PercentDecode(*path));
    return url_;
}

std::string WebRequest::Private(std::string text) const {
    // Needed for texts that come from libcurl, whose messages about local files can quote the full
    // path.
    if (std::optional<std::string> path = LocalPathOf(url_)) return WithoutPath(std::move(text), *path);
    return text;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(PrivateTag{}, false, std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::GetAudioClip(std::string url) {
    return std::make_shared<WebRequest>(PrivateTag{}, true, std::move(url));
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    // The headers are read when the transfer begins, in a later Poll(), but the setters close as
    // soon as Send() has run. That way a change either applies for certain or is reported.
    if (sent_) {
        Log::Error("[net] request header ignored after Send: " + LoggedUrl() + " (" + std::string(name) + ")");
        return;
    }
    // A line break would let a value smuggle in headers of its own.
    if (Trim(name).empty() || name.find(':') != std::string_view::npos || HasLineBreak(name) || HasLineBreak(value)) {
        Log::Error("[net] bad request header ignored: " + LoggedUrl() + " (" + std::string(name) + ")");
        return;
    }
    for (Header& header : requestHeaders_) {
        // A match keeps its position and the spelling of its first use; only the value changes.
        // Setting "Range" and then "range" leaves one header, named "Range".
        if (EqualsIgnoreCase(header.first, Trim(name))) {
            header.second = std::string(value);
            return;
        }
    }
    requestHeaders_.emplace_back(std::string(Trim(name)), std::string(value));
}

void WebRequest::SetTimeout(double seconds) {
    if (sent_) {
        Log::Error("[net] timeout ignored after Send: " + LoggedUrl());
        return;
    }
    // Written as a negated comparison so that NaN, for which every ordered comparison is false, is
    // rejected too; isfinite then rejects positive infinity.
    if (!(seconds >= 0.0) || !std::isfinite(seconds)) {
        Log::Error("[net] bad timeout ignored: " + LoggedUrl() + " (" + std::to_string(seconds) + " s)");
        return;
    }
    timeout_ = seconds;
}

void WebRequest::SetDownloadHandler(std::shared_ptr<DownloadHandler> handler) {
    if (sent_) {
        Log::Error("[net] download handler ignored after Send: " + LoggedUrl());
        return;
    }
    if (!handler) {
        Log::Error("[net] null download handler ignored: " + LoggedUrl());
        return;
    }
    handler_ = std::move(handler);
}

std::shared_ptr<WebRequest> WebRequest::Send() {
    // shared_from_this requires that a shared_ptr already owns the object, which Get and
    // GetAudioClip ensure by using make_shared.
    auto self = std::static_pointer_cast<WebRequest>(shared_from_this());
    if (sent_) {
        Log::Error("[net] request sent twice (ignored): " + LoggedUrl());
        return self;
    }
    // Set before Submit, so from here on the setters refuse changes and a second Send() takes the
    // branch above.
    sent_ = true;
    WebRequests::Submit(self);
    return self;
}

// Only sets flags and leaves the libcurl handle alone. A handler may call this from inside a
// libcurl callback, where removing or cleaning up the running handle is not allowed; Complete()
// does the release later. ReceiveChunk sees the flag and stops the transfer.
void WebRequest::Abort() {
    if (IsDone() || abortRequested_) return;
    abortRequested_ = true;
    result_ = WebRequestResult::Aborted;
    errorText_ = "aborted";
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
    // Returns the first match, so when a header was sent several times the later values are
    // reachable only through ResponseHeaders().
    for (const Header& header : responseHeaders_) {
        if (EqualsIgnoreCase(header.first, name)) return header.second;
    }
    return {};
}

float WebRequest::DownloadProgress() const {
    if (result_ == WebRequestResult::Success) return 1.0f;
    // Covers both the unknown length (-1) and an announced length of 0, which would otherwise be a
    // division by zero. With 50 of 200 bytes received the result is 0.25.
    if (contentLength_ <= 0) return 0.0f;
    return static_cast<float>(std::min(1.0, static_cast<double>(downloaded_) / static_cast<double>(contentLength_)));
}

void WebRequest::Begin(void* multi) {
    // A request aborted before its start creates no handle and no job; ReadyToComplete() is
    // already true for it because of the same flag.
    if (abortRequested_) return;
    if (audio_) {
        BeginAudio();
    } else {
        BeginTransfer(multi);
    }
}

// ---- [SECTION] Transfers (libcurl) -----------------------------------------------------------

namespace {

constexpr const char* kRefusedOutside = "refused: not 127.0.0.1 (GAME_NET_LOCAL_ONLY)";
// Counts both places that refuse: the host check in BeginTransfer and the socket check in
// OpenLocalSocket.
int g_refusedOutside = 0;

// The host of an address as curl reads it; empty when curl cannot read one.
std::string HostOf(const std::string& url) {
    std::string host;
    CURLU* parsed = curl_url();
    if (parsed == nullptr) return host;
    char* part = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK && part != nullptr) {
        host = part;
    }
    // libcurl allocated the string, so it has to be released with curl_free, which accepts null
    // when no host was read.
    curl_free(part);
    curl_url_cleanup(parsed);
    return host;
}

bool IsFileUrl(const std::string& url) {
    // The length test must come first, since begin() + 7 would run past the end of a shorter
    // address. Only the address side is lowered because the literal is lower case already.
    return url.size() >= 7 && std::equal(url.begin(), url.begin() + 7, "file://",
                                         [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// Every socket a local-only transfer opens (redirects and proxies included) goes to 127.0.0.1.
curl_socket_t OpenLocalSocket(void* /*clientp*/, curlsocktype /*purpose*/, curl_sockaddr* address) {
    const bool local = address->family == AF_INET &&
                       ntohl(reinterpret_cast<const sockaddr_in*>(&address->addr)->sin_addr.s_addr) == INADDR_LOOPBACK;
    if (!local) {
        ++g_refusedOutside;
        Log::Error(std::string("[net] connection ") + kRefusedOutside);
        // This value tells libcurl that no socket could be made, so it cannot connect to that
        // address.
        return CURL_SOCKET_BAD;
    }
    return ::socket(address->family, address->socktype, address->protocol);
}

}  // namespace

bool WebRequest::LocalOnly() {
    // The static is initialised on the first call, so changing the variable later in the process
    // has no effect. Values such as "1" or "false" switch the mode on; "0" does not.
    static const bool localOnly = [] {
        const char* value = std::getenv("GAME_NET_LOCAL_ONLY");
        return value != nullptr && *value != '\0' && std::string_view(value) != "0";
    }();
    return localOnly;
}

int WebRequest::RefusedOutsideCount() { return g_refusedOutside; }

void WebRequest::BeginTransfer(void* multi) {
    // Records a failed start as if the transfer had already ended. ReadyToComplete() then returns
    // true and Complete() reports a ConnectionError with this text, so callbacks run by the same
    // route as for a transfer that failed midway.
    auto fail = [this](CURLcode code, std::string detail) {
        transferDone_ = true;
        transferCode_ = code;
        curlError_ = std::move(detail);
    };
    if (multi == nullptr) return fail(CURLE_FAILED_INIT, "network layer unavailable");
    CURL* easy = curl_easy_init();
    if (easy == nullptr) return fail(CURLE_FAILED_INIT, "cannot create a transfer");

    // libcurl writes its message straight into this string's storage, so the string must have
    // CURL_ERROR_SIZE bytes and must not be resized or reassigned while the handle lives. The zero
    // fill makes it read as empty when libcurl writes nothing.
    curlError_.assign(CURL_ERROR_SIZE, '\0');
    const std::string url = EscapeSpaces(url_);
    if (LocalOnly() && !IsFileUrl(url)) {
        // An address without a host that curl can read fails in curl as it would anyway.
        const std::string host = HostOf(url);
        // Compares the text of the host, so "localhost" is refused here although it usually
        // resolves to the loopback address. This check covers just the first address; redirects
        // and proxies are caught by the socket callback installed below.
        if (!host.empty() && host != "127.0.0.1") {
            curl_easy_cleanup(easy);
            ++g_refusedOutside;
            return fail(CURLE_COULDNT_RESOLVE_HOST, kRefusedOutside);
        }
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &OpenLocalSocket);
    }
    // libcurl copies string options, so the local `url` may go out of scope when this function
    // returns.
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Stores the request in the handle, so that code which only has the easy handle, as in a
    // message from the multi handle, can find its way back to the request.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError_.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::WriteCallback);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::HeaderCallback);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    // Timeouts without signals: the game has threads of its own.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A web server must not be able to point us at a local file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    if (timeout_ > 0.0) {
        // libcurl takes 0 as "no limit", so a tiny positive timeout must not round down to it:
        // 0.0004 s rounds to 0 ms and is raised to 1, while 2.5 s becomes 2500.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(timeout_ * 1000.0)));
    }
    curl_slist* list = nullptr;
    for (const Header& header : requestHeaders_) {
        // curl drops "Name:" with an empty value; "Name;" is its way to send it empty.
        std::string line = header.second.empty() ? header.first + ";" : header.first + ": " + header.second;
        // On failure curl_slist_append returns null and leaves the old list intact; assigning its
        // result directly would lose the entries gathered so far.
        if (curl_slist* grown = curl_slist_append(list, line.c_str())) list = grown;
    }
    // Unlike strings, the header list is not copied by libcurl. It is stored here so that it
    // outlives the handle, and so that ReleaseTransfer() frees it even when adding the handle
    // fails below.
    headerList_ = list;
    if (list != nullptr) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);

    CURLMcode added = curl_multi_add_handle(static_cast<CURLM*>(multi), easy);
    if (added != CURLM_OK) {
        // Not yet stored in easy_, so ReleaseTransfer() would not find this handle and it has to
        // be cleaned up here.
        curl_easy_cleanup(easy);
        return fail(CURLE_FAILED_INIT, curl_multi_strerror(added));
    }
    // From here the request owns the handle. A non-null easy_ means that it was added to the multi
    // handle in multi_.
    easy_ = easy;
    multi_ = multi;
}

// Tears down in the order libcurl needs: out of the multi handle, then the easy handle, then the
// header list it was still pointing to. The pointers are cleared, so the second call from the
// destructor does nothing. The multi handle must still exist while a transfer is attached.
void WebRequest::ReleaseTransfer() {
    if (easy_ != nullptr) {
        if (multi_ != nullptr) curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy_));
        curl_easy_cleanup(static_cast<CURL*>(easy_));
        easy_ = nullptr;
        multi_ = nullptr;
    }
    if (headerList_ != nullptr) {
        curl_slist_free_all(static_cast<curl_slist*>(headerList_));
        headerList_ = nullptr;
    }
}

// Only records the outcome. The easy handle stays open because Complete() still reads the response
// code, and perhaps the length, from it.
void WebRequest::NoteTransferDone(int curlCode) {
    transferDone_ = true;
    transferCode_ = curlCode;
}

std::size_t WebRequest::WriteCallback(char* data, std::size_t size, std::size_t count, void* self) {
    // The count from ReceiveChunk goes to libcurl unchanged, so a return value other than size *
    // count ends the transfer with a write error.
    return static_cast<WebRequest*>(self)->ReceiveChunk(data, size * count);
}

std::size_t WebRequest::HeaderCallback(char* data, std::size_t size, std::size_t count, void* self) {
    static_cast<WebRequest*>(self)->ReceiveHeaderLine(std::string_view(data, size * count));
    // Reports the whole line as consumed whatever it held, since a shorter count would make
    // libcurl break off the transfer.
    return size * count;
}

void WebRequest::ReceiveHeaderLine(std::string_view line) {
    line = Trim(line);
    if (StartsWithIgnoreCase(line, "HTTP/")) {
        // Each answer of a redirect chain starts with its status line; only the last one counts.
        responseHeaders_.clear();
        statusText_.clear();
        // For "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, which leaves "Not Found".
        // "HTTP/2 200" has no second space and leaves the text empty. The number itself is not
        // parsed here; it comes from libcurl in HeadersReady() and Complete().
        std::size_t codeStart = line.find(' ');
        if (codeStart != std::string_view::npos) {
            std::size_t reasonStart = line.find(' ', codeStart + 1);
            if (reasonStart != std::string_view::npos) statusText_ = std::string(Trim(line.substr(reasonStart + 1)));
        }
        return;
    }
    std::size_t colon = line.find(':');
    // Drops the blank line that ends the headers and lines without a name. The split is at the
    // first colon, so a value with colons, such as a time or an address, stays whole.
    if (line.empty() || colon == std::string_view::npos || colon == 0) return;
    responseHeaders_.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
}

// Runs on the first chunk or, for a successful empty body, from Complete(). Waiting until then
// means the redirects are over and the values describe the final answer.
void WebRequest::HeadersReady() {
    // Set before the handler is called, so OnContentLength is not repeated even if it throws.
    headersReady_ = true;
    CURL* easy = static_cast<CURL*>(easy_);
    long code = 0;
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    responseCode_ = code;
    contentLength_ = static_cast<std::int64_t>(length);
    try {
        // libcurl reports an unknown length as -1. The handler gets 0 for it, while contentLength_
        // keeps the -1.
        handler_->OnContentLength(length > 0 ? static_cast<std::uint64_t>(length) : 0);
    } catch (const std::exception& e) {
        // An exception must not travel through libcurl's C code, so it is turned into a flag and a
        // text. ReceiveChunk stops on the flag and Complete() reports the text.
        handlerRefused_ = true;
        handlerError_ = std::string("download handler failed: ") + e.what();
    } catch (...) {
        handlerRefused_ = true;
        handlerError_ = "download handler failed";
    }
}

std::size_t WebRequest::ReceiveChunk(const char* data, std::size_t size) {
    // Any value other than `size` makes libcurl stop the transfer.
    constexpr std::size_t kStop = 0;
    // Tested first, so a handler that refused or an aborted request is not given further data.
    if (abortRequested_ || handlerRefused_) return kStop;
    if (!headersReady_) {
        HeadersReady();
        if (handlerRefused_) return kStop;
    }
    // libcurl may report an empty body as one empty chunk; handlers never see those.
    if (size == 0) return 0;
    // Counted before the handler runs, so a handler that asks for the progress sees its current
    // chunk included. A chunk that is then refused has been counted as well.
    downloaded_ += size;
    SetProgress(DownloadProgress());
    try {
        if (!handler_->OnData(reinterpret_cast<const std::uint8_t*>(data), size)) {
            handlerRefused_ = true;
            handlerError_ = handler_->RefusalReason();
            if (handlerError_.empty()) handlerError_ = "download handler refused the data";
            return kStop;
        }
    } catch (const std::exception& e) {
        handlerRefused_ = true;
        handlerError_ = std::string("download handler failed: ") + e.what();
        return kStop;
    } catch (...) {
        handlerRefused_ = true;
        handlerError_ = "download handler failed";
        return kStop;
    }
    // The handler may have aborted its own request.
    return abortRequested_ ? kStop : size;
}

// ---- [SECTION] Audio clips (worker thread) ---------------------------------------------------

struct WebRequest::AudioJob {
    // The job is shared by the main thread and one worker, each through its own shared_ptr. An
    // aborted request can therefore drop its pointer while the worker goes on and writes into a
    // job that is still alive.
    std::mutex mutex;
    // Tells the main thread that the fields below are final; read and written under the mutex once
    // a worker has the job.
    bool done = false;
    WebRequestResult result = WebRequestResult::InProgress;
    std::string error;
    std::shared_ptr<engine::AudioClip> clip;
};

void WebRequest::BeginAudio() {
    auto job = std::make_shared<AudioJob>();
    audioJob_ = job;
    std::optional<std::string> path = LocalPathOf(url_);
    if (!path) {
        // No lock is needed because no worker knows this job yet. Completion still waits for
        // ReadyToComplete(), as it does for a decoded clip.
        job->done = true;
        job->result = WebRequestResult::ConnectionError;
        job->error = "audio clips load from file:// addresses only";
        return;
    }
    // Captures the job and a copy of the path but not the request, which may be finished or
    // destroyed before the decoding ends.
    Workers::Run(Workers::kAudioDecode, [job, raw = std::move(*path)] {
        WebRequestResult result = WebRequestResult::Success;
        std::string error;
        std::shared_ptr<engine::AudioClip> clip;
        try {
            // Paths come both escaped ("%20") and as typed; the file that exists decides.
            std::error_code ec;
            // "/songs/a%20b.ogg" is used as it stands if a file has exactly that name; otherwise
            // "/songs/a b.ogg" is tried. The error_code overload makes a missing file a plain
            // false instead of an exception.
            std::string path = std::filesystem::is_regular_file(raw, ec) ? raw : PercentDecode(raw);
            if (!std::filesystem::is_regular_file(path, ec)) {
                result = WebRequestResult::ConnectionError;
                error = "cannot open file " + FileNameOf(path);
            } else if (!(clip = engine::AudioClip::LoadFromFile(path))) {
                result = WebRequestResult::DataProcessingError;
                error = "cannot decode audio file " + FileNameOf(path);
            }
        } catch (const std::exception& e) {
            // Keeps an exception inside the job, so it reaches the caller as a failed request
            // instead of leaving the worker task.
            result = WebRequestResult::DataProcessingError;
            error = std::string("audio decoding failed: ") + e.what();
        }
        {
            // The lock is taken only to publish, so the main thread's check in ReadyToComplete()
            // does not wait for the decoding. All fields change under it together, and a reader
            // that sees done also sees the matching result and clip.
            std::lock_guard lock(job->mutex);
            job->result = result;
            job->error = std::move(error);
            job->clip = std::move(clip);
            job->done = true;
        }
    });
}

// ---- [SECTION] Completion --------------------------------------------------------------------

bool WebRequest::ReadyToComplete() const {
    // An abort counts as ready at once, even while a worker is still decoding; its result is then
    // discarded.
    if (abortRequested_ || transferDone_) return true;
    // The job is null for ordinary transfers and for audio requests that have not begun.
    if (!audioJob_) return false;
    std::lock_guard lock(audioJob_->mutex);
    return audioJob_->done;
}

void WebRequest::Complete() {
    if (abortRequested_) {
        // First the abort case, because a transfer or job may also have finished by itself in the
        // meantime and the abort takes precedence over that outcome.
        ReleaseTransfer();
        audioJob_.reset();
        FinishWith(WebRequestResult::Aborted, "aborted");
        return;
    }
    if (audio_) {
        WebRequestResult result = WebRequestResult::ConnectionError;
        std::string error = "audio request never started";
        if (audioJob_) {
            std::lock_guard lock(audioJob_->mutex);
            result = audioJob_->result;
            error = audioJob_->error;
            // Copied out under the lock, before the job is dropped and FinishWith runs callbacks
            // that may ask for the clip.
            clip_ = audioJob_->clip;
        }
        audioJob_.reset();
        FinishWith(result, std::move(error));
        return;
    }

    const auto code = static_cast<CURLcode>(transferCode_);
    // Null when BeginTransfer failed before the handle was attached; the response code then stays
    // 0 and transferCode_ alone tells what happened.
    if (easy_ != nullptr) {
        long responseCode = 0;
        curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &responseCode);
        responseCode_ = responseCode;
        // An empty body still has headers and a length (0) for the handler.
        if (code == CURLE_OK && !headersReady_) HeadersReady();
    }
    // Everything needed from the handle has been read by now. It is released before OnComplete and
    // the completion callbacks, so these run with the transfer already detached.
    ReleaseTransfer();

    std::string httpError = "HTTP " + std::to_string(responseCode_) + (statusText_.empty() ? "" : " " + statusText_);
    // Must come before the test of the curl code: stopping in the write callback makes libcurl
    // report a write error, which would otherwise appear as a ConnectionError. An HTTP error
    // status outranks the refusal, so a 404 whose body was refused is still a ProtocolError.
    if (handlerRefused_) {
        if (responseCode_ >= 400) return FinishWith(WebRequestResult::ProtocolError, httpError);
        return FinishWith(WebRequestResult::DataProcessingError, handlerError_);
    }
    if (code != CURLE_OK) {
        // Read through c_str() to stop at the first zero, since the string is a fixed-size buffer
        // padded with zeros. If libcurl left no message, its general text for the code is used.
        std::string detail = curlError_.c_str();
        if (detail.empty()) detail = curl_easy_strerror(code);
        return FinishWith(WebRequestResult::ConnectionError, Private(std::move(detail)));
    }
    if (responseCode_ >= 400) return FinishWith(WebRequestResult::ProtocolError, httpError);
    try {
        // Reached only with a clean curl code, no refusal and a status below 400. An exception
        // here still turns the request into a failure, because no result has been set yet.
        handler_->OnComplete();
    } catch (const std::exception& e) {
        return FinishWith(WebRequestResult::DataProcessingError, std::string("download handler failed: ") + e.what());
    } catch (...) {
        return FinishWith(WebRequestResult::DataProcessingError, "download handler failed");
    }
    FinishWith(WebRequestResult::Success, {});
}

void WebRequest::FinishWith(WebRequestResult result, std::string errorText) {
    // The result and text are stored before Succeed, Finish or Fail, since those run the callbacks
    // and a callback reads Result() and ErrorText().
    result_ = result;
    errorText_ = errorText;
    switch (result) {
        case WebRequestResult::Success:
            SetProgress(1.0f);
            Succeed();
            break;
        case WebRequestResult::Aborted:
            Finish(AsyncStatus::Cancelled, std::move(errorText));
            break;
        default:
            Log::Error("[net] request failed: " + LoggedUrl() + " (" + errorText_ + ")");
            Fail(std::move(errorText));
            break;
    }
}

}  // namespace engine
