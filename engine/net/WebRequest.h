#pragma once
// engine/net/WebRequest.h — one asynchronous GET: an HTTP(S) address, a local file:// address,
// or a local audio file decoded into a clip.
//
// What it is for
//   Every web access of the game: the resource server's lists and files (with byte ranges and a
//   custom receive handler that writes to disk), texts from web services, shipped and cached
//   files read through file:// addresses, and own songs loaded as audio clips.
//
//       auto request = engine::WebRequest::Get(url);
//       request->SetTimeout(10.0);
//       request->Send()->OnCompleted([request](engine::AsyncOperation&) {
//           if (request->Result() == engine::WebRequestResult::Success) Use(request->Text());
//       });
//
//   A task may also `co_await request->Send();` and read the request afterwards.
//
// Ownership and lifetime
//   Requests are held by std::shared_ptr (make them with Get or GetAudioClip). Once sent, the
//   module keeps the request alive until it completes, so a caller may drop its pointer and still
//   get its callback. The download handler is owned by the request (shared, see DownloadHandler).
//
// Threads and frame
//   Main thread only. Nothing here blocks: Send() only queues the request; the transfer starts
//   and advances in engine::WebRequests::Poll(), which the engine calls once a frame. Handler
//   calls, completion and every OnCompleted callback run inside Poll(). Audio clips are decoded on
//   the engine's workers (Workers::kAudioDecode; Workers::WaitIdle waits for them); their
//   completion is reported in Poll() like any other.
//
// Results
//   Redirects are followed, up to 10, to HTTP and HTTPS addresses only. An answer with a status of
//   400 or more is a ProtocolError; its body still goes to the handler. A transfer that cannot
//   connect, breaks off, runs past its timeout or has an unusable address is a ConnectionError.
//   Every failure logs "[net] request failed: <url> (<detail>)" and completes the operation as
//   AsyncStatus::Failed; an aborted request completes as AsyncStatus::Cancelled, without a log line.
//
// Local-only runs
//   With the environment variable GAME_NET_LOCAL_ONLY set (to anything but "0"), a transfer to
//   any host but 127.0.0.1 fails before it resolves or connects, as a ConnectionError whose text
//   says so, and so does a connection a redirect or a proxy would open elsewhere. The suite, CI
//   and scripts/run set it, so nothing they start leaves the machine; the game's exit status
//   reports such a refusal (RefusedOutsideCount).
//
// file:// addresses
//   Read through the same path (a space in the path is allowed). A local read has no HTTP status:
//   ResponseCode() stays 0 on success, so test Result(), not the code. A missing or unreadable
//   file is a ConnectionError whose ErrorText() names the file. The path is the player's: log
//   lines and error texts show a file:// address as "file://.../<file name>", never the folders.
//
// Index
//   [SECTION] Result kinds
//   [SECTION] Making and setting up a request
//   [SECTION] Running
//   [SECTION] Response

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/net/DownloadHandler.h"

namespace engine {

class AudioClip;

// ---- [SECTION] Result kinds ------------------------------------------------------------------

enum class WebRequestResult : std::uint8_t {
    InProgress,           // not sent, or not finished yet
    Success,              // the whole body arrived (status below 400, or a local file was read)
    ConnectionError,      // no answer, broken transfer, timeout, bad address, missing local file
    ProtocolError,        // the server answered with status 400 or more
    DataProcessingError,  // the download handler refused the data, or an audio file did not decode
    Aborted,              // Abort(), Cancel() or WebRequests::Shutdown()
};

// The enumerator's name ("Success", ...), for log lines and test output.
const char* ToString(WebRequestResult result);

class WebRequest final : public AsyncOperation {
    struct PrivateTag {};

public:
    using Header = std::pair<std::string, std::string>;

    // ---- [SECTION] Making and setting up a request -------------------------------------------

    // A GET of `url` (http://, https:// or file://) whose body goes to a BufferDownloadHandler.
    static std::shared_ptr<WebRequest> Get(std::string url);
    // Decodes the local audio file at a file:// `url` (MP3, OGG, WAV, FLAC) into AudioClip().
    // Headers, timeout and handler do not apply. Any other scheme fails as ConnectionError.
    static std::shared_ptr<WebRequest> GetAudioClip(std::string url);

    // Adds a request header, replacing one of the same name (names compare case-insensitively).
    // Before Send() only; afterwards it is logged and ignored.
    void SetRequestHeader(std::string_view name, std::string_view value);
    // Longest time the whole transfer may take, in real seconds; 0 (the default) for no limit.
    // Before Send() only. Running past it ends the request as a ConnectionError.
    void SetTimeout(double seconds);
    double Timeout() const { return timeout_; }
    // Replaces the receive handler (kept by the request). Before Send() only; null is ignored.
    void SetDownloadHandler(std::shared_ptr<DownloadHandler> handler);
    // The receive handler; never null.
    const std::shared_ptr<DownloadHandler>& Handler() const { return handler_; }

    // ---- [SECTION] Running -------------------------------------------------------------------

    // Queues the request; it starts at the next WebRequests::Poll(). Returns this request, for
    // OnCompleted or co_await. Sending twice is logged and ignored.
    std::shared_ptr<WebRequest> Send();
    // Stops the request: Result() reads Aborted at once; the completion (Status() Cancelled, the
    // OnCompleted callbacks) follows in the next Poll(). No effect once the request is done.
    void Abort();
    // The AsyncOperation way to say Abort().
    void Cancel() override { Abort(); }

    // ---- [SECTION] Response ------------------------------------------------------------------

    const std::string& Url() const { return url_; }
    // InProgress until the request completes (Aborted as soon as Abort() is called).
    WebRequestResult Result() const { return result_; }
    // Empty on success; otherwise why it failed (the same text as AsyncOperation::Error()).
    const std::string& ErrorText() const { return errorText_; }
    // HTTP status of the final answer after redirects; 0 before the answer and for file:// reads.
    long ResponseCode() const { return responseCode_; }
    // Value of the final answer's first header called `name` (any case); empty when there is none.
    // Set before the handler's first call.
    std::string GetResponseHeader(std::string_view name) const;
    // Every header of the final answer, in the order received (names as the server wrote them).
    const std::vector<Header>& ResponseHeaders() const { return responseHeaders_; }
    // Body bytes received / announced length, 0..1; 0 while the length is unknown; 1 on success.
    float DownloadProgress() const;
    // Body bytes received so far (of this answer: a byte-range answer counts from its first byte).
    std::uint64_t DownloadedBytes() const { return downloaded_; }
    // The handler's bytes and text (empty for handlers that keep nothing in memory).
    const std::vector<std::uint8_t>& Bytes() const { return handler_->Bytes(); }
    std::string Text() const { return handler_->Text(); }
    // The decoded clip of a GetAudioClip request after success; null otherwise.
    const std::shared_ptr<engine::AudioClip>& AudioClip() const { return clip_; }

    // Whether GAME_NET_LOCAL_ONLY asks for local-only transfers (read once).
    static bool LocalOnly();
    // Transfers and connections local-only mode has refused in this process.
    static int RefusedOutsideCount();

    WebRequest(PrivateTag, bool audio, std::string url);
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

private:
    friend class WebRequests;
    struct AudioJob;

    // Driven by WebRequests::Poll() (and Shutdown) on the main thread.
    void Begin(void* multi);
    void NoteTransferDone(int curlCode);
    bool ReadyToComplete() const;
    void Complete();
    // The address for log lines: a file:// address shows only its file name.
    std::string LoggedUrl() const;
    // `text` with this request's local path (if any) replaced by its file name.
    std::string Private(std::string text) const;

    static std::size_t WriteCallback(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t HeaderCallback(char* data, std::size_t size, std::size_t count, void* self);
    std::size_t ReceiveChunk(const char* data, std::size_t size);
    void ReceiveHeaderLine(std::string_view line);
    void HeadersReady();
    void BeginTransfer(void* multi);
    void BeginAudio();
    void ReleaseTransfer();
    // Sets the result, logs a failure, and completes the operation (runs the callbacks).
    void FinishWith(WebRequestResult result, std::string errorText);

    bool audio_ = false;
    std::string url_;
    std::vector<Header> requestHeaders_;
    double timeout_ = 0.0;
    std::shared_ptr<DownloadHandler> handler_;

    bool sent_ = false;
    bool abortRequested_ = false;
    WebRequestResult result_ = WebRequestResult::InProgress;
    std::string errorText_;

    long responseCode_ = 0;
    std::string statusText_;
    std::vector<Header> responseHeaders_;
    std::int64_t contentLength_ = -1;
    std::uint64_t downloaded_ = 0;
    bool headersReady_ = false;
    bool handlerRefused_ = false;
    std::string handlerError_;

    // libcurl state, opaque here so that users of this header need no curl include.
    void* easy_ = nullptr;
    void* multi_ = nullptr;
    void* headerList_ = nullptr;
    bool transferDone_ = false;
    int transferCode_ = 0;
    std::string curlError_;

    std::shared_ptr<AudioJob> audioJob_;
    std::shared_ptr<engine::AudioClip> clip_;
};

}  // namespace engine
