/*
 * Turns a cached file into bytes or a bundle and hands it to a callback together with the task's
 * tag. The bundle task keeps state between calls, while the bytes task finishes in one.
 */
#include "src/assets/LoadTask.h"

#include "engine/core/Log.h"
#include "src/assets/AssetBundle.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/ResourceLoader.h"

namespace assets {

BundleLoadTask::BundleLoadTask(std::string path_, std::string tag_, ResourceFileInfo::BundleLoaded onload_)
    : LoadTask(std::move(path_), std::move(tag_)), onload(std::move(onload_)) {}

std::int32_t BundleLoadTask::Update() {
    if (!started_) {
        started_ = true;
        auto bytes = ResourceLoader::Instance().ReadCachedBytes(path);
        if (!bytes) {
            // An unreadable file still ends the task: the callback gets null.
            if (onload) onload(nullptr, tag);
            return 2;
        }
        creating_ = AssetBundle::LoadFromMemoryAsync(std::move(*bytes), path);
        return 1;
    }
    // The path that leaves creating_ null has already returned 2, so Update must not run again
    // after a 2.
    if (!creating_->IsDone()) return 0;
    if (onload) onload(creating_->Bundle(), tag);
    return 2;
}

BytesLoadTask::BytesLoadTask(std::string path_, std::string tag_, ResourceFileInfo::BytesLoaded onload_)
    : LoadTask(std::move(path_), std::move(tag_)), onload(std::move(onload_)) {}

std::int32_t BytesLoadTask::Update() {
    engine::Log::Info(std::string(str::kLogBytesLoad) + path);
    auto bytes = ResourceLoader::Instance().ReadCachedBytes(path);
    if (onload) onload(bytes ? *bytes : std::vector<std::uint8_t>{}, tag);
    return 2;
}

}  // namespace assets
