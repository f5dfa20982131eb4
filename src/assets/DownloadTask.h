#pragma once
// src/assets/DownloadTask.h — one queued request of the resource loader.
//
// A task is one address. Every caller that asked for that address while it was queued or in
// flight is kept with its own tag and callbacks, and each is called back once when the request
// ends (or is dropped).

#include <string>
#include <vector>

#include "src/assets/DownloadResult.h"

namespace assets {

struct DownloadCaller {
    std::string tag;
    RequestCallback onload;
    ProgressCallback onProgress;
};

class DownloadTask {
public:
    // Writes a debug line with the address, path and tag.
    DownloadTask(std::string url, std::string path, std::string tag, bool download, RequestCallback onload,
                 ProgressCallback onProgress, ExpectedContent expected, RequestLimits limits = {});

    // The full address of the request.
    std::string url;
    // The file's path relative to the cache folder (group, separator, name for a resource file).
    std::string path;
    // The response is stored as a file through FileDownloadHandler.
    bool download = false;
    // For a download: the size and hash the stored file must have.
    ExpectedContent expected;
    // For an in-memory request: how much it may take.
    RequestLimits limits;
    // In the order they asked.
    std::vector<DownloadCaller> callers;

    bool HasProgress() const;
};

}  // namespace assets
