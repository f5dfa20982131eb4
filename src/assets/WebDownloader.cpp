/*
 * Runs one task as a series of attempts: WebRequest builds a fresh request for each, and
 * CheckStall decides every frame whether to wait, resend or give up. Stall retries and
 * refused-range restarts draw on the same retryLeft, while elapsed time runs on across attempts.
 * Abort drops the active handler but leaves the request and lastHandler, from which Result,
 * CleanTemp and Progress still answer.
 */
#include "src/assets/WebDownloader.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/net/WebRequest.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/CachePath.h"
#include "src/core/GameLog.h"

namespace assets {

WebDownloader::WebDownloader(std::shared_ptr<DownloadTask> task_, std::filesystem::path cacheFolder_)
    : task(std::move(task_)), cacheFolder(std::move(cacheFolder_)) {
    if (task->download && task->expected.size > 0) {
        double rate = 0.0;
        const std::string text = engine::Platform::Setting(std::string(str::kSettingDownloadFloorRate));
        // The negated comparison also rejects NaN; an infinite rate would leave no time beyond the
        // allowance.
        if (!engine::TryParseDouble(text, rate) || !(rate >= 1.0) || !std::isfinite(rate)) {
            if (!text.empty()) core::GameLog::Warn(str::kLogBadFloorRate, text);
            rate = kDefaultFloorRate;
        }
        // At the default 8192 bytes a second, a listed size of 819200 bytes gives 30 + 100 = 130
        // seconds.
        deadline = kDeadlineAllowance + static_cast<double>(task->expected.size) / rate;
    }
    WebRequest();
}

WebDownloader::~WebDownloader() {
    if (handler) handler->Dispose();
}

void WebDownloader::WebRequest() {
    www = engine::WebRequest::Get(task->url);
    handler.reset();
    // The new request counts its bytes from zero; with the old total kept, its first bytes would
    // not pass for progress.
    lastBytes = 0;
    if (task->download) {
        engine::Log::Info(std::string(str::kLogDownloadStart) + www->Url());
        // The loader checked the path when it queued the task; a second look costs nothing.
        auto savePath = CachePath::Join(cacheFolder, task->path);
        if (!savePath) {
            // An earlier attempt's handler must go too: Result recognises the refused path by a
            // download without lastHandler.
            lastHandler.reset();
            www->Abort();
            return;
        }
        handler = std::make_shared<FileDownloadHandler>(*savePath, www, task->expected);
        www->SetDownloadHandler(handler);
        lastHandler = handler;
    } else {
        www->SetDownloadHandler(std::make_shared<engine::BufferDownloadHandler>(task->limits.maxBodyBytes));
        if (task->limits.deadlineSeconds > 0.0) www->SetTimeout(task->limits.deadlineSeconds);
    }
    core::GameLog::Debug(str::kLogRequestSent, www->Url());
    www->Send();
}

int WebDownloader::CheckStall(float deltaTime) {
    if (!www) return 0;
    elapsed += static_cast<double>(deltaTime);
    // The error text doubles as the flag that lets the deadline fire only once.
    if (deadline > 0.0 && elapsed > deadline && deadlineError.empty()) {
        deadlineError = engine::Format(str::kErrDownloadDeadline, task->path, deadline, task->expected.size);
        core::GameLog::Error(deadlineError);
        Abort();
        return 1;
    }
    // Bytes that arrived just before a pause reach the disk within a second, too.
    if (handler) handler->FlushIfDue();
    const std::uint64_t bytes = www->DownloadedBytes();
    if (bytes > lastBytes) {
        // Data is flowing: only a silence of a whole retry time counts as a stall.
        lastBytes = bytes;
        retryTimer = retryTime;
        return 0;
    }
    retryTimer -= deltaTime;
    if (retryTimer >= 0.0f) return 0;
    retryTimer = retryTime;
    // Starting from 3, the first two stalls leave 2 and 1 and send again; the third leaves 0 and
    // gives up.
    retryLeft -= 1;
    core::GameLog::Debug(str::kLogStalled, task->url, retryLeft);
    // Closes the temporary file before WebRequest makes another handler for the same path.
    Abort();
    if (retryLeft < 1) return 1;
    WebRequest();
    return 0;
}

void WebDownloader::Abort() {
    if (www) www->Abort();
    if (handler) {
        handler->Dispose();
        handler.reset();
    }
}

void WebDownloader::CleanTemp() {
    if (handler) {
        handler->CleanTemp();
    } else if (lastHandler) {
        lastHandler->CleanTemp();
    }
}

bool WebDownloader::RestartAfterRefusedRange() {
    if (!lastHandler || !lastHandler->RestartFromZero() || !IsDone()) return false;
    // The last attempt is not spent here: from 3, at most two restarts are possible, fewer after
    // stalls.
    if (retryLeft <= 1) return false;
    retryLeft -= 1;
    lastHandler->CleanTemp();
    core::GameLog::Debug(str::kLogRangeRestart, task->url);
    WebRequest();
    return true;
}

bool WebDownloader::IsDone() const {
    return www && www->Result() != engine::WebRequestResult::InProgress;
}

DownloadResult WebDownloader::Result() const {
    if (!www) return DownloadResult::Failure(task->url, std::string(str::kErrNoRequest));
    // Checked before the request, which the deadline has aborted, so the caller sees the reason
    // and not a plain abort.
    if (!deadlineError.empty()) return DownloadResult::Failure(task->url, deadlineError);
    if (task->download && !lastHandler) {
        return DownloadResult::Failure(task->url, engine::Format(str::kErrUnsafeDownload, task->path));
    }
    return DownloadResult(www, task->download ? lastHandler : nullptr);
}

float WebDownloader::Progress() const {
    if (lastHandler && task->download) return lastHandler->GetProgress();
    return www ? www->DownloadProgress() : 0.0f;
}

}  // namespace assets
