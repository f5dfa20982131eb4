#pragma once
// src/assets/LoadTask.h — small steps the resource loader runs once a frame to turn a cached file
// into bytes or an asset bundle.
//
// Update returns 0 while the task is busy (the loader goes on with the next task), 1 to end the
// loader's visit for this frame, 2 when finished (the loader removes and counts it). A cached
// file that cannot be read is logged and handed over as nothing. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "src/assets/ResourceFileInfo.h"

namespace assets {

class AssetBundleCreateRequest;

class LoadTask {
public:
    LoadTask(std::string path, std::string tag) : path(std::move(path)), tag(std::move(tag)) {}
    virtual ~LoadTask() = default;
    virtual std::int32_t Update() = 0;

    // A path in the cache folder.
    std::string path;
    std::string tag;
};

class BundleLoadTask final : public LoadTask {
public:
    BundleLoadTask(std::string path, std::string tag, ResourceFileInfo::BundleLoaded onload);
    // First call: reads the file and starts making the bundle across frames (1); then 0 until it
    // is made, and 2 once `onload` has it.
    std::int32_t Update() override;

private:
    ResourceFileInfo::BundleLoaded onload;
    std::shared_ptr<AssetBundleCreateRequest> creating_;
    bool started_ = false;
};

class BytesLoadTask final : public LoadTask {
public:
    BytesLoadTask(std::string path, std::string tag, ResourceFileInfo::BytesLoaded onload);
    // Reads the file, hands its bytes to `onload`, 2.
    std::int32_t Update() override;

private:
    ResourceFileInfo::BytesLoaded onload;
};

}  // namespace assets
