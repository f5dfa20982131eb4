/*
 * Builds a task with its first caller already in the list and tells whether progress needs
 * reporting.
 */
#include "src/assets/DownloadTask.h"

#include "src/assets/AssetStrings.h"
#include "src/core/GameLog.h"

namespace assets {

DownloadTask::DownloadTask(std::string url_, std::string path_, std::string tag, bool download_,
                           RequestCallback onload, ProgressCallback onProgress, ExpectedContent expected_,
                           RequestLimits limits_)
    : url(std::move(url_)), path(std::move(path_)), download(download_), expected(std::move(expected_)), limits(limits_) {
    core::GameLog::Debug(str::kLogTaskMade, url, path, tag);
    // Moves `tag`, so it must follow the debug line that still reads it.
    callers.push_back({std::move(tag), std::move(onload), std::move(onProgress)});
}

// One caller with a progress callback is enough.
bool DownloadTask::HasProgress() const {
    for (const DownloadCaller& caller : callers) {
        if (caller.onProgress) return true;
    }
    return false;
}

}  // namespace assets
