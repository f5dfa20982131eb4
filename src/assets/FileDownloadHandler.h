#pragma once
// src/assets/FileDownloadHandler.h — the receive handler that stores a download in the cache.
//
// The body goes to a temporary file next to the final one (the final path plus a fixed suffix),
// chunk by chunk through a 200 KiB buffer, and is hashed as it arrives. A temporary file left by
// an earlier attempt is continued: the request asks for the rest with a byte range, and its
// bytes already on disk seed the hash. What the server answers decides what happens:
//   206   must start at the offset asked for, else the attempt fails and the temporary file goes;
//   200   (or a file:// read) is the whole file: the temporary file starts again from byte 0;
//   416   fails and asks the downloader to start again from byte 0 (RestartFromZero);
//   other status of 400 or more: nothing is written.
// What has arrived is flushed to the temporary file at least every kFlushBytes and once a second
// of real time, so a process killed mid-download leaves all but the last moments on disk for the
// next start to resume from. A body that grows past the expected size is stopped. On completion the file is accepted only
// when its length and Base64 SHA-1 equal the expected ones; then the temporary file becomes the
// final file by one rename. A rejected file is deleted and the old final file stays.
//
// Main thread only: the engine calls the handler inside WebRequests::Poll().

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/net/DownloadHandler.h"
#include "src/assets/DownloadResult.h"
#include "src/assets/Sha1Hasher.h"

namespace engine {
class WebRequest;
}

namespace assets {

class FileDownloadHandler final : public engine::DownloadHandler {
public:
    static constexpr std::size_t kReceiveBufferSize = 204800;
    static constexpr std::size_t kFlushBytes = 256 * 1024;
    static constexpr double kFlushSeconds = 1.0;

    // Opens (or continues) the temporary file of `savePath` and asks `request` (not yet sent) for
    // the bytes from the temporary file's length on.
    FileDownloadHandler(std::filesystem::path savePath, const std::shared_ptr<engine::WebRequest>& request,
                        ExpectedContent expected);
    ~FileDownloadHandler() override;
    FileDownloadHandler(const FileDownloadHandler&) = delete;
    FileDownloadHandler& operator=(const FileDownloadHandler&) = delete;

    // ---- Called by the engine ----
    void OnContentLength(std::uint64_t contentLength) override;
    bool OnData(const std::uint8_t* data, std::size_t size) override;
    void OnComplete() override;
    // The final file's bytes once accepted (read on first call); empty before or on failure.
    const std::vector<std::uint8_t>& Bytes() const override;
    // Downloads are read as bytes, never as text.
    std::string Text() const override { return {}; }

    // ---- Progress ----
    // Bytes on disk / expected whole size; 0 while the size is unknown.
    float GetProgress() const;
    float DownloadProgress() const { return GetProgress(); }
    // KiB per second, truncated to two decimals.
    float Speed() const;
    // Whole expected size: 0 until the answer's length is known.
    std::uint64_t FileSize() const { return fileSize_; }
    std::uint64_t ResumeOffset() const { return resumeOffset_; }
    std::uint64_t DownloadedSize() const { return downloadedSize_; }
    // Raised when the answer's length is known.
    engine::Event<> StartDownloadEvent;

    // ---- Outcome ----
    // The file was received whole, matched and is in place.
    bool Accepted() const { return accepted_; }
    // Why the attempt failed (the transfer may still look fine to the engine); empty otherwise.
    const std::string& Failure() const { return failure_; }
    // The server refused the range: start again from byte 0.
    bool RestartFromZero() const { return restartFromZero_; }
    // The accepted file's Base64 SHA-1.
    const std::string& FileHash() const { return fileHash_; }

    // Flushes what arrived when kFlushBytes are waiting or kFlushSeconds passed since the last
    // flush; called for every chunk and once a frame by the downloader.
    void FlushIfDue();
    // Stops writing: speed 0, the temporary file closed (kept for a later resume).
    void Dispose();
    // Closes and deletes the temporary file.
    void CleanTemp();

    const std::filesystem::path& SavePath() const { return savePath_; }
    const std::filesystem::path& TempPath() const { return tempPath_; }

private:
    void Fail(std::string why, bool dropTemp);
    bool OpenTemp(const char* mode);
    void CloseTemp();
    // Feeds the bytes already in the temporary file to the hasher.
    bool HashExisting();

    std::filesystem::path savePath_;
    std::filesystem::path tempPath_;
    std::weak_ptr<engine::WebRequest> request_;
    ExpectedContent expected_;
    // Declared before the stream it serves, so that it outlives it.
    std::unique_ptr<char[]> buffer_;
    std::FILE* fileStream_ = nullptr;
    Sha1Hasher hasher_;

    std::uint64_t resumeOffset_ = 0;
    std::uint64_t fileSize_ = 0;
    std::uint64_t downloadedSize_ = 0;
    double lastSampleTime_ = 0.0;
    double lastSampleSize_ = 0.0;
    float speed_ = 0.0f;
    long responseCode_ = 0;
    std::size_t unflushedBytes_ = 0;
    std::chrono::steady_clock::time_point lastFlush_ = std::chrono::steady_clock::now();

    bool accepted_ = false;
    bool restartFromZero_ = false;
    std::string failure_;
    std::string fileHash_;
    mutable bool dataRead_ = false;
    mutable std::vector<std::uint8_t> data_;
};

}  // namespace assets
