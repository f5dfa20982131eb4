#include "src/assets/ResourceFileInfo.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/assets/AssetBundle.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/ResourceLoader.h"
#include "src/assets/ResourceVersionList.h"
#include "src/core/GameLog.h"

namespace assets {

std::int32_t SavedCode(ResState state, bool needupdate) {
    return static_cast<std::int32_t>(state) + (needupdate ? static_cast<std::int32_t>(ResState::ResState_NeedUpdate) : 0);
}

void ReadSavedCode(std::int32_t code, ResState& state, bool& needupdate) {
    state = static_cast<ResState>(code % 16);
    needupdate = code > 15;
}

ResourceFileInfo::ResourceFileInfo(std::string group_, std::string name_, std::string hash_, std::int32_t size_)
    : group(std::move(group_)), name(std::move(name_)), size(size_), hash(std::move(hash_)) {}

std::string_view ResourceFileInfo::FileName() const {
    const std::size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? std::string_view(name) : std::string_view(name).substr(slash + 1);
}

std::vector<std::string> ResourceFileInfo::GetPathList(std::string_view pathname) {
    std::vector<std::string> parts;
    parts.reserve(static_cast<std::size_t>(std::count_if(pathname.begin(), pathname.end(),
                                                         [](char c) { return c == '/' || c == '\\'; })) +
                  1);
    std::size_t start = 0;
    for (std::size_t i = 0; i <= pathname.size(); ++i) {
        if (i < pathname.size() && pathname[i] != '/' && pathname[i] != '\\') continue;
        parts.emplace_back(pathname.substr(start, i - start));
        start = i + 1;
    }
    return parts;
}

std::string ResourceFileInfo::ToString() const {
    const std::string sep(str::kFieldSeparator);
    std::string line = name + sep + hash + sep + std::to_string(size) + sep + std::to_string(SavedCode(state, needupdate));
    if (needupdate && expectedSet_) line += sep + expectedHash_ + sep + std::to_string(expectedSize_);
    return line;
}

std::string ResourceFileInfo::ResourcePath() const { return group + std::string(str::kPathSeparator) + name; }

// ---- Fetching --------------------------------------------------------------------------------

ExpectedContent ResourceFileInfo::Expected() const {
    if (expectedSet_) return {static_cast<std::uint64_t>(std::max<std::int32_t>(expectedSize_, 0)), expectedHash_};
    // Without a mark the record's own values describe the file the server should have; a
    // record listed only by the server was made from the server's entry.
    if (!needupdate || state == ResState::ResState_UseRemote) {
        return {static_cast<std::uint64_t>(std::max<std::int32_t>(size, 0)), hash};
    }
    return {};
}

void ResourceFileInfo::SetExpected(std::string remoteHash, std::int32_t remoteSize) {
    expectedSet_ = true;
    expectedHash_ = std::move(remoteHash);
    expectedSize_ = remoteSize;
}

void ResourceFileInfo::Download(DownloadDone onDown, ProgressCallback onProgress, bool updateVerInfo) {
    core::GameLog::Debug(str::kLogFileDownload, name);
    const ExpectedContent expected = Expected();
    // Set before the request: a record saved while it runs is fetched again at the next start,
    // and checked against the same expectation.
    needupdate = true;
    if (expected.Known() && !expectedSet_) SetExpected(expected.hash, static_cast<std::int32_t>(expected.size));
    auto self = shared_from_this();
    if (!expected.Known()) {
        const std::string error = engine::Format(str::kErrNoExpectation, ResourcePath());
        core::GameLog::Warn(error);
        if (onDown) onDown(self, error);
        return;
    }
    auto complete = [self, onDown = std::move(onDown), updateVerInfo](const DownloadResult& result, const std::string&) {
        std::string error;
        if (result.Succeeded()) {
            self->size = static_cast<std::int32_t>(result.FileSize());
            self->hash = result.FileHash();
            self->state = ResState::ResState_UseDownloaded;
            self->needupdate = false;
            self->expectedSet_ = false;
        } else {
            error = engine::Format(str::kErrDownloadFailed, result.Url(), result.Error());
        }
        if (updateVerInfo && error.empty()) {
            ResourceVersionList& list = ResourceLoader::Instance().verLocal();
            list.SaveGroup(self->group);
            list.Save();
        }
        if (onDown) onDown(self, error);
    };
    ResourceLoader::Instance().RequestRemote(ResourcePath(), std::string(str::kPlaceholder), std::move(complete),
                                             std::move(onProgress), true, expected);
}

// ---- Loading ---------------------------------------------------------------------------------

ResourceFileInfo::Source ResourceFileInfo::SourceOfState() const {
    const auto bits = static_cast<std::int32_t>(state);
    if (bits & 1) return Source::Shipped;
    if (bits & 2) return Source::Cached;
    return Source::None;
}

bool ResourceFileInfo::RequestCopy(const std::string& tag, RequestCallback handler) {
    ResourceLoader& loader = ResourceLoader::Instance();
    switch (SourceOfState()) {
        case Source::Shipped:
            loader.RequestShipped(ResourcePath(), tag, std::move(handler));
            return true;
        case Source::Cached:
            loader.RequestCached(ResourcePath(), tag, std::move(handler));
            return true;
        case Source::None:
            break;
    }
    engine::Log::Error(engine::Format(str::kErrNoCopy, ResourcePath()));
    return false;
}

void ResourceFileInfo::BeginLoadAssetBundle(const std::string& tag, BundleLoaded onLoad) {
    const std::string useTag = tag.empty() ? ResourcePath() : tag;
    core::GameLog::Debug(SourceOfState() == Source::Shipped ? str::kLogLoadShipped : str::kLogLoadCached, name);
    auto self = shared_from_this();
    auto handler = [self, onLoad](const DownloadResult& result, const std::string& tag) {
        auto bundle = AssetBundle::LoadFromMemory(result.Bytes(), tag);
        if (!bundle) {
            engine::Log::Error(engine::Format(str::kErrBundleLoad, tag));
            self->state = ResState::ResState_UseRemote;
        } else {
            engine::Log::Info(engine::Format(str::kLogBundleLoaded, tag));
        }
        if (onLoad) onLoad(bundle, tag);
    };
    if (!RequestCopy(useTag, std::move(handler)) && onLoad) onLoad(nullptr, useTag);
}

void ResourceFileInfo::BeginLoadAssetData(const std::string& tag, BytesLoaded onLoad) {
    const std::string useTag = tag.empty() ? ResourcePath() : tag;
    core::GameLog::Debug(SourceOfState() == Source::Shipped ? str::kLogLoadShipped : str::kLogLoadCached, name);
    auto handler = [onLoad](const DownloadResult& result, const std::string& tag) {
        const auto& bytes = result.Bytes();
        if (bytes.empty()) engine::Log::Error(engine::Format(str::kErrBundleLoad, tag));
        if (onLoad) onLoad(bytes, tag);
    };
    if (!RequestCopy(useTag, std::move(handler)) && onLoad) onLoad({}, useTag);
}

void ResourceFileInfo::BeginLoadTextAsset(const std::string& tag, TextLoaded onLoad) {
    const std::string useTag = tag.empty() ? ResourcePath() : tag;
    auto self = shared_from_this();
    auto handler = [self, onLoad](const DownloadResult& result, const std::string& tag) {
        const std::string text = result.Text();
        // An unreadable copy sends the next on-demand load to the server.
        if (text.empty()) self->state = ResState::ResState_UseRemote;
        if (onLoad) onLoad(text, tag);
    };
    if (!RequestCopy(useTag, std::move(handler)) && onLoad) onLoad({}, useTag);
}

void ResourceFileInfo::BeginLoadString(const std::string& tag, TextLoaded onLoad) {
    const std::string useTag = tag.empty() ? ResourcePath() : tag;
    auto handler = [onLoad](const DownloadResult& result, const std::string& tag) {
        const std::string text = result.Text();
        if (!text.empty() && onLoad) onLoad(text, tag);
    };
    RequestCopy(useTag, std::move(handler));
}

}  // namespace assets
