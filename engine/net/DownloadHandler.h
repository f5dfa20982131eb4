#pragma once
// engine/net/DownloadHandler.h — where the body of a web request goes as it arrives.
//
// What it is for
//   A WebRequest hands every chunk of the response body to its DownloadHandler. The default,
//   BufferDownloadHandler, keeps the whole body in memory; a game module that stores a download
//   on disk (resume, temporary files) derives its own handler and installs it with
//   WebRequest::SetDownloadHandler.
//
// Ownership and lifetime
//   The request holds its handler by std::shared_ptr; whoever else keeps one may read it after
//   the request is gone. A handler serves one request.
//
// Threads and frame
//   Every call below runs on the main thread, inside engine::WebRequests::Poll(), in this order:
//   OnContentLength once, OnData for each chunk, OnComplete once when the request succeeded.
//   When OnContentLength runs, the request's ResponseCode() and response headers are already set,
//   so a handler may look at them (it holds its own pointer to the request when it needs to).
//   A handler must not throw; if it does, the transfer stops as a data-processing error.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// ---- [SECTION] Handler interface -------------------------------------------------------------

class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    // Once, before the first OnData (or before OnComplete for an empty body): the body length in
    // bytes the response announced; 0 when it announced none. For a byte-range answer this is
    // the length of the range, not of the whole file.
    virtual void OnContentLength(std::uint64_t length) { (void)length; }
    // One chunk of the body (never empty); `data` is valid only during the call. Return false to stop the
    // transfer: the request ends as DataProcessingError (ProtocolError for an HTTP error answer),
    // with RefusalReason() as its error text when the handler gives one.
    virtual bool OnData(const std::uint8_t* data, std::size_t size) = 0;
    // Why OnData returned false; empty for the generic text.
    virtual std::string RefusalReason() const { return {}; }
    // Once, after the last chunk, only when the request succeeded; never after a failure or abort.
    virtual void OnComplete() {}

    // The body this handler kept; empty for handlers that keep nothing in memory.
    virtual const std::vector<std::uint8_t>& Bytes() const;
    // Bytes() as text, unchanged (UTF-8 expected; a leading byte-order mark is kept).
    virtual std::string Text() const;
};

// ---- [SECTION] In-memory handler -------------------------------------------------------------

// Keeps the whole body; what every request uses unless it is given another handler. A body that
// would grow past `maxBytes` stops the transfer: the request fails with "body larger than
// <maxBytes> bytes", so an endless answer cannot take the memory.
class BufferDownloadHandler final : public DownloadHandler {
public:
    // Without a limit of its own a body may take this much.
    static constexpr std::uint64_t kDefaultMaxBytes = 256ull * 1024 * 1024;

    explicit BufferDownloadHandler(std::uint64_t maxBytes = kDefaultMaxBytes) : maxBytes_(maxBytes) {}

    // Reserves room for the announced length (up to a sane cap, a server may lie).
    void OnContentLength(std::uint64_t length) override;
    // Appends the chunk; false once the body would pass the limit.
    bool OnData(const std::uint8_t* data, std::size_t size) override;
    std::string RefusalReason() const override;
    // Everything received so far; the whole body once the request succeeded.
    const std::vector<std::uint8_t>& Bytes() const override { return bytes_; }
    std::uint64_t MaxBytes() const { return maxBytes_; }

private:
    std::uint64_t maxBytes_;
    bool overLimit_ = false;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
