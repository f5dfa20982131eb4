#pragma once
// src/assets/WebDownloader.h — one running request of the resource loader: send, watch, retry.
//
// A downloader sends its task's GET at once. Once a frame the loader asks it about stalls: a
// request that receives no new byte for `retryTime` seconds of frame time is aborted and sent
// again (a download then continues from its temporary file), `kRetryCount` attempts in all; after
// the last one it gives up. A download whose range the server refused (416) starts again from
// byte 0 on the next attempt. A download of a listed size also has an overall deadline, counted
// in the same frame time over all its attempts: the time the listed bytes take at the floor rate
// (the setting download_floor_rate, bytes a second) plus a start-up allowance; past it the
// download fails with a clear error and keeps its temporary file, so a later update resumes it.
// Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "src/assets/DownloadTask.h"
#include "src/assets/FileDownloadHandler.h"

namespace engine {
class WebRequest;
}

namespace assets {

class WebDownloader {
public:
    static constexpr float kRetryTime = 5.0f;
    static constexpr int kRetryCount = 3;
    // The floor rate when the setting is missing or unreadable, and the allowance for connecting
    // and the first bytes, in seconds.
    static constexpr double kDefaultFloorRate = 8.0 * 1024.0;
    static constexpr double kDeadlineAllowance = 30.0;

    // Takes the task and sends its request; `cacheFolder` is where downloads are stored.
    WebDownloader(std::shared_ptr<DownloadTask> task, std::filesystem::path cacheFolder);
    ~WebDownloader();
    WebDownloader(const WebDownloader&) = delete;
    WebDownloader& operator=(const WebDownloader&) = delete;

    // Starts (or restarts) the request.
    void WebRequest();
    // The stall rule, once a frame with the frame time: 1 to give up, 0 to go on.
    int CheckStall(float deltaTime);
    // Aborts the request and closes the handler's file (kept for a resume).
    void Abort();
    // Deletes the handler's temporary file, if this is a download.
    void CleanTemp();
    // When the server refused the range and an attempt is left: deletes the temporary file,
    // sends again from byte 0 and answers true.
    bool RestartAfterRefusedRange();

    // The request has an outcome (finished, failed or aborted).
    bool IsDone() const;
    // What the callers get.
    DownloadResult Result() const;
    // The request's progress (the handler's, counting resumed bytes, for a download).
    float Progress() const;

    const std::shared_ptr<DownloadTask>& Task() const { return task; }
    const std::shared_ptr<engine::WebRequest>& Www() const { return www; }
    const std::shared_ptr<FileDownloadHandler>& Handler() const { return handler; }
    int RetryLeft() const { return retryLeft; }
    int RetryCount() const { return retryCount; }
    float RetryTimer() const { return retryTimer; }
    // Seconds the whole download may take (0: no deadline, its size is not listed).
    double DeadlineSeconds() const { return deadline; }

private:
    std::shared_ptr<engine::WebRequest> www;
    std::shared_ptr<DownloadTask> task;
    std::shared_ptr<FileDownloadHandler> handler;
    // The handler of the attempt that ended, kept for the result after Abort drops `handler`.
    std::shared_ptr<FileDownloadHandler> lastHandler;
    std::filesystem::path cacheFolder;
    float retryTimer = kRetryTime;
    int retryLeft = kRetryCount;
    float retryTime = kRetryTime;
    [[maybe_unused]] int retryCount = kRetryCount;  // the attempts in all (retryLeft counts them down)
    // Body bytes seen at the last stall check; new bytes set the stall timer back.
    std::uint64_t lastBytes = 0;
    double deadline = 0.0;
    double elapsed = 0.0;
    // Set when the deadline passed: the result's error.
    std::string deadlineError;
};

}  // namespace assets
