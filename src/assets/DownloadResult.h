#pragma once
// src/assets/DownloadResult.h — what a finished request of the resource loader hands its callers.
//
// A caller learns whether the request succeeded and, only then, gets its content: an error
// page, the bytes of a broken transfer or a download that failed its check never reach a load
// handler as content. For a file download, success means the file was received whole, matched
// the size and SHA-1 its group file gave, and was moved into place; its bytes are read from the
// final file only when asked for.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class WebRequest;
}

namespace assets {

class FileDownloadHandler;

class DownloadResult {
public:
    // A request that finished (or was aborted); `handler` is its file handler, if a download.
    DownloadResult(std::shared_ptr<engine::WebRequest> request, std::shared_ptr<FileDownloadHandler> handler);
    // A request that never ran or was dropped before it finished.
    static DownloadResult Failure(std::string url, std::string error);

    bool Succeeded() const { return succeeded_; }
    // Why it failed; empty on success.
    const std::string& Error() const { return error_; }
    const std::string& Url() const { return url_; }
    // HTTP status of the answer; 0 for file:// reads and requests that got no answer.
    long ResponseCode() const { return responseCode_; }
    // 0..1 as the request reported it.
    float Progress() const { return progress_; }
    bool IsDownload() const { return handler_ != nullptr; }

    // The content on success; empty otherwise. For a download, the final file's bytes.
    const std::vector<std::uint8_t>& Bytes() const;
    std::string Text() const;
    // Downloads only: the verified file's length and Base64 SHA-1 (0 and empty otherwise).
    std::uint64_t FileSize() const { return fileSize_; }
    const std::string& FileHash() const { return fileHash_; }

    // The engine request itself; null for Failure results.
    const std::shared_ptr<engine::WebRequest>& Request() const { return request_; }

private:
    DownloadResult() = default;

    std::shared_ptr<engine::WebRequest> request_;
    std::shared_ptr<FileDownloadHandler> handler_;
    bool succeeded_ = false;
    std::string error_;
    std::string url_;
    long responseCode_ = 0;
    float progress_ = 0.0f;
    std::uint64_t fileSize_ = 0;
    std::string fileHash_;
};

// What a download must turn out to be; unknown (size 0) when no group file gave it.
struct ExpectedContent {
    std::uint64_t size = 0;
    std::string hash;
    bool Known() const { return size > 0 && !hash.empty(); }
};

// What an in-memory request may take: its body is cut off past `maxBodyBytes` and the whole
// request past `deadlineSeconds` of real time (0: none), each a failure with a clear error.
// Stored downloads go to disk and are bounded by their expected size instead.
struct RequestLimits {
    std::uint64_t maxBodyBytes = 256ull * 1024 * 1024;
    double deadlineSeconds = 0.0;
    // Version lists, group files and the catalogue: a few MiB, and 20 s in all, so that a server
    // that trickles cannot hold a request slot for ever.
    static RequestLimits List() { return {4ull * 1024 * 1024, 20.0}; }
};

using RequestCallback = std::function<void(const DownloadResult& result, const std::string& tag)>;
using ProgressCallback = std::function<void(float progress)>;

}  // namespace assets
