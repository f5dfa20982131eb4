#include "src/assets/ResourceLoader.h"

#include <algorithm>
#include <limits>

#include "engine/content/Template.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/store/Paths.h"
#include "src/assets/AssetCatalog.h"
#include "src/assets/AssetHooks.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/CachePath.h"
#include "src/assets/CatalogUpdate.h"
#include "src/assets/DownloadTask.h"
#include "src/assets/LoadTask.h"
#include "src/assets/RemoteVersionList.h"
#include "src/assets/ResourceVersionList.h"
#include "src/assets/WebDownloader.h"
#include "src/core/AppConst.h"
#include "src/core/FileUtil.h"
#include "src/core/GameLog.h"

namespace assets {

namespace {

// How long the start-up waits for the server's version list before going on with the local one.
constexpr float kRemoteWaitSeconds = 3.0f;

std::unique_ptr<ResourceLoader>& Slot() {
    static std::unique_ptr<ResourceLoader> loader;
    return loader;
}

// Clears a flag however the scope is left (a callback may throw through the step).
struct FlagScope {
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
    bool& flag_;
};

bool HasExtension(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return last.find('.') != std::string_view::npos;
}

// While a level plays the loader stands still (no request starts, ends or counts stall time),
// except while that level waits for its song.
bool StandsStill() {
    return hooks::LoaderStandsStill();
}

void FailAtOnce(const std::string& url, const std::string& tag, const RequestCallback& onLoad, std::string error) {
    core::GameLog::Warn(error);
    if (onLoad) onLoad(DownloadResult::Failure(url, std::move(error)), tag);
}

}  // namespace

ResourceLoader& ResourceLoader::Instance() {
    auto& loader = Slot();
    if (!loader) loader.reset(new ResourceLoader());
    return *loader;
}

void ResourceLoader::Reset() { Slot().reset(); }

ResourceLoader::ResourceLoader()
    : localurl_(engine::Paths::StreamingAssetsPath().string()),
      cacheurl_((engine::Paths::PersistentDataPath() / std::string(str::kCacheFolderName)).string()),
      verLocal_(std::make_shared<ResourceVersionList>()),
      alive_(std::make_shared<bool>(true)) {}

ResourceLoader::~ResourceLoader() = default;

// ---- Requests --------------------------------------------------------------------------------

std::string ResourceLoader::PendingKey(const std::string& url, bool download) {
    // A stored download and an in-memory read of one address are different work.
    return (download ? std::string(str::kPendingDownloadKey) : std::string(str::kPendingReadKey)) + url;
}

void ResourceLoader::EnqueueRequest(const std::string& url, const std::string& path, const std::string& tag,
                                    RequestCallback onLoad, ProgressCallback onProgress, bool download,
                                    ExpectedContent expected, RequestLimits limits) {
    if (url.empty()) return FailAtOnce(url, tag, onLoad, engine::Format(str::kErrNoAddress, path));
    if (download && !CachedFilePath(path)) {
        return FailAtOnce(url, tag, onLoad, engine::Format(str::kErrUnsafeDownload, path));
    }
    if (download && !expected.Known()) return FailAtOnce(url, tag, onLoad, engine::Format(str::kErrNoExpectation, path));
    const std::string key = PendingKey(url, download);
    if (auto it = pendingRequests_.find(key); it != pendingRequests_.end()) {
        it->second->callers.push_back({tag, std::move(onLoad), std::move(onProgress)});
        core::GameLog::Debug(str::kLogRequestJoined, url, tag);
        return;
    }
    auto task = std::make_shared<DownloadTask>(url, path, tag, download, std::move(onLoad), std::move(onProgress),
                                               std::move(expected), limits);
    pendingRequests_[key] = task;
    requestQueue_.push_back(std::move(task));
    taskState_.taskcount += 1;
    core::GameLog::Debug(str::kLogRequestQueued, url, static_cast<int>(requestQueue_.size()));
}

void ResourceLoader::RequestShipped(const std::string& path, const std::string& tag, RequestCallback onLoad) {
    EnqueueRequest(ShippedUrl(path), path, tag, std::move(onLoad), nullptr, false);
}

void ResourceLoader::RequestCached(const std::string& path, const std::string& tag, RequestCallback onLoad) {
    EnqueueRequest(CacheUrl(path), path, tag, std::move(onLoad), nullptr, false);
}

void ResourceLoader::RequestRemote(const std::string& path, const std::string& tag, RequestCallback onLoad,
                                   ProgressCallback onProgress, bool download, ExpectedContent expected,
                                   RequestLimits limits) {
    const std::string url = RemoteUrl(path);
    core::GameLog::Debug(str::kLogRemoteRequest, url);
    EnqueueRequest(url, path, tag, std::move(onLoad), std::move(onProgress), download, std::move(expected), limits);
}

std::string ResourceLoader::FolderUrl(const std::string& folder, std::string_view path) {
    auto joined = CachePath::Join(folder, path);
    return joined ? CachePath::FileUrl(*joined) : std::string();
}

std::string ResourceLoader::ShippedUrl(std::string_view path) const { return FolderUrl(localurl_, path); }

std::string ResourceLoader::CacheUrl(std::string_view path) const { return FolderUrl(cacheurl_, path); }

std::string ResourceLoader::RemoteUrl(std::string_view path) const {
    if (remoteurl_.empty() || !CachePath::IsSafe(path)) return {};
    std::string remote = HasExtension(path) ? std::string(path) : engine::ToLowerAscii(path);
    std::replace(remote.begin(), remote.end(), '\\', '/');
    remote = engine::Replace(remote, str::kPathSeparator, str::kRemoteSeparator);
    return engine::Format(remoteurl_, CachePath::EncodeUrlPath(remote));
}

std::optional<std::filesystem::path> ResourceLoader::CachedFilePath(std::string_view path) const {
    return CachePath::Join(cacheurl_, path);
}

// ---- Set-up ----------------------------------------------------------------------------------

void ResourceLoader::BeginInit(const std::string& remoteURL, InitDone onInit, std::vector<std::string> groups,
                               int taskMaxCount, bool checkRemote) {
    core::GameLog::Info(str::kLogBeginInit, remoteURL, taskMaxCount, checkRemote);
    remoteurl_ = remoteURL;
    taskMaxCount_ = taskMaxCount;
    checkRemote_ = checkRemote;
    verLocal_ = std::make_shared<ResourceVersionList>();
    verRemote_.reset();
    waitRemote_ = false;
    onInit_ = std::move(onInit);
    groups_ = groups;
    const int generation = ++initGeneration_;
    std::weak_ptr<bool> alive = alive_;
    verLocal_->BeginInit(
        [this, alive, generation] {
            if (!alive.expired() && generation == initGeneration_) OnLocalListReady();
        },
        std::move(groups));
}

void ResourceLoader::OnLocalListReady() {
    core::GameLog::Info(str::kLogLocalListReady);
    if (!checkRemote_) {
        if (onInit_) onInit_({});
        return;
    }
    core::GameLog::Info(str::kLogCheckRemote);
    waitRemote_ = true;
    verRemote_ = std::make_shared<RemoteVersionList>();
    const int generation = initGeneration_;
    std::weak_ptr<bool> alive = alive_;
    verRemote_->BeginInit(
        [this, alive, generation](const std::string& error) {
            if (!alive.expired() && generation == initGeneration_) OnRemoteListReady(error);
        },
        groups_);
    hooks::After(kRemoteWaitSeconds, [this, alive, generation] {
        if (!alive.expired() && generation == initGeneration_) OnRemoteWaitTimeout();
    });
}

void ResourceLoader::OnRemoteWaitTimeout() {
    // The flag stays set: an answer that comes later is still compared and calls onInit again.
    if (waitRemote_ && onInit_) onInit_({});
}

void ResourceLoader::OnRemoteListReady(const std::string& error) {
    if (!error.empty()) {
        if (onInit_) onInit_(error);
        return;
    }
    for (const auto& [name, group] : verRemote_->groups) {
        core::GameLog::Debug(str::kLogRemoteGroupState, name, group->filecount, group->hash, verRemote_->ver());
    }
    for (const auto& [name, group] : verLocal_->groups) {
        core::GameLog::Debug(str::kLogLocalGroupState, name, group->groupfilecount, group->grouphash, verLocal_->ver());
    }
    waitRemote_ = false;
    // The saved list names the server's version only once every group it asked for was taken:
    // a group file that did not count leaves its group, and the list, where they were.
    bool allTaken = true;
    for (const std::string& name : groups_) {
        const RemoteGroupInfo* remote = verRemote_->FindGroup(name);
        if (remote != nullptr && remote->Fetched() && !remote->Loaded()) allTaken = false;
    }
    if (allTaken) verLocal_->SetVer(verRemote_->ver());
    int added = 0;
    int changed = 0;
    for (const std::string& name : groups_) {
        ResourceGroupInfo* local = verLocal_->FindGroup(name);
        RemoteGroupInfo* remote = verRemote_->FindGroup(name);
        if (remote == nullptr) {
            if (local == nullptr) core::GameLog::Warn(str::kWarnGroupNowhere, name);
            continue;
        }
        // Only a group file that arrived, matched its hash and parsed may move the group on;
        // any other leaves the group's version where it was, so the next start asks again.
        if (!remote->Fetched()) continue;
        if (!remote->Loaded()) {
            core::GameLog::Info(str::kLogGroupNotMerged, name);
            continue;
        }
        if (local == nullptr) {
            auto made = std::make_shared<ResourceGroupInfo>(name, std::string(str::kPlaceholder), 0);
            local = made.get();
            verLocal_->groups.Assign(name, std::move(made));
        }
        core::GameLog::Info(str::kLogMergeGroup, name, local->listverid, verRemote_->ver(), remote->filecount);
        if (verRemote_->ver() < local->listverid) {
            core::GameLog::Info(str::kLogLocalNewer, name);
            continue;
        }
        local->MergeRemote(*remote, verRemote_->ver(), added, changed);
    }
    core::GameLog::Info(str::kLogCompared, added, changed);
    verLocal_->Save(groups_);
    if (onInit_) onInit_({});
}

// ---- Per-frame step --------------------------------------------------------------------------

void ResourceLoader::StartRunners() {
    while (static_cast<int>(runners_.size()) < taskMaxCount_ && !requestQueue_.empty()) {
        auto task = std::move(requestQueue_.front());
        requestQueue_.pop_front();
        runners_.push_back(std::make_unique<WebDownloader>(std::move(task), cacheurl_));
    }
}

void ResourceLoader::CallBack(const DownloadTask& task, const DownloadResult& result, float progress) {
    for (const DownloadCaller& caller : task.callers) {
        if (caller.onProgress) caller.onProgress(progress);
        if (caller.onload) caller.onload(result, caller.tag);
    }
}

void ResourceLoader::CompleteRunner(std::size_t index) {
    std::unique_ptr<WebDownloader> runner = std::move(runners_[index]);
    runners_.erase(runners_.begin() + static_cast<std::ptrdiff_t>(index));
    const std::shared_ptr<DownloadTask> task = runner->Task();
    pendingRequests_.erase(PendingKey(task->url, task->download));
    taskState_.downloadcount += 1;
    const DownloadResult result = runner->Result();
    if (task->download) core::GameLog::Debug(str::kLogDownloadDone, task->path, result.Succeeded());
    CallBack(*task, result, runner->Progress());
}

void ResourceLoader::Update() {
    if (updating_) return;
    if (StandsStill()) return;
    FlagScope scope(updating_);
    taskFinished_ = false;
    StartRunners();
    const float deltaTime = engine::Time::DeltaTime();
    for (std::size_t i = 0; i < runners_.size();) {
        WebDownloader& runner = *runners_[i];
        if (runner.IsDone()) {
            if (runner.RestartAfterRefusedRange()) {
                ++i;
                continue;
            }
            const DownloadResult result = runner.Result();
            if (!result.Succeeded()) {
                if (result.Error().find(str::kErrorFragment) != std::string::npos) runner.CleanTemp();
                runner.Abort();
            }
            CompleteRunner(i);
            break;
        }
        if (runner.Task()->HasProgress()) {
            const float progress = runner.Progress();
            for (const DownloadCaller& caller : runner.Task()->callers) {
                if (caller.onProgress) caller.onProgress(progress);
            }
            if (runner.Task()->download) core::GameLog::Debug(str::kLogDownloadProgress, runner.Task()->path, progress);
        }
        if (runner.CheckStall(deltaTime) == 1) {
            CompleteRunner(i);
            continue;
        }
        ++i;
    }
    for (std::size_t i = 0; i < loadTasks_.size();) {
        const int state = loadTasks_[i]->Update();
        if (state == 1) break;
        if (state == 2) {
            loadTasks_.erase(loadTasks_.begin() + static_cast<std::ptrdiff_t>(i));
            taskState_.downloadcount += 1;
            break;
        }
        ++i;
    }
    if (requestQueue_.empty() && runners_.empty()) {
        taskFinished_ = true;
        if (onAllFinished_) {
            auto finish = std::move(onAllFinished_);
            onAllFinished_ = nullptr;
            finish();
        }
    }
}

void ResourceLoader::WaitForTaskFinish(std::function<void()> finish) {
    if (!finish) return;
    if (!onAllFinished_) {
        onAllFinished_ = std::move(finish);
        return;
    }
    onAllFinished_ = [first = std::move(onAllFinished_), second = std::move(finish)] {
        first();
        second();
    };
}

void ResourceLoader::ClearTask() {
    std::vector<std::shared_ptr<DownloadTask>> dropped;
    for (auto& task : requestQueue_) {
        pendingRequests_.erase(PendingKey(task->url, task->download));
        dropped.push_back(task);
    }
    requestQueue_.clear();
    for (std::size_t i = 0; i < runners_.size();) {
        const auto& task = runners_[i]->Task();
        if (!task->download) {
            ++i;
            continue;
        }
        pendingRequests_.erase(PendingKey(task->url, task->download));
        runners_[i]->Abort();
        dropped.push_back(task);
        runners_.erase(runners_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Every dropped caller hears of it once, after the loader's lists are settled.
    for (const auto& task : dropped) {
        CallBack(*task, DownloadResult::Failure(task->url, std::string(str::kErrCleared)), 0.0f);
    }
}

std::string ResourceLoader::ToString() const {
    return engine::Format(str::kLoaderToStringFormat, runnerCount(), taskCount() + runnerCount());
}

// ---- Questions about files -------------------------------------------------------------------

std::shared_ptr<ResourceFileInfo> ResourceLoader::GetResInfo(const std::string& group, const std::string& path) const {
    const ResourceGroupInfo* info = verLocal_->FindGroup(group);
    if (info == nullptr) return nullptr;
    const auto* file = info->listfiles.Find(path);
    return file ? *file : nullptr;
}

bool ResourceLoader::CheckFileExist(const std::string& group, const std::string& path) const {
    auto file = GetResInfo(group, path);
    return file && file->state != ResState::ResState_UseRemote;
}

bool ResourceLoader::CheckFileExistCache(const std::string& group, const std::string& path) const {
    auto file = CachedFilePath(group + std::string(str::kPathSeparator) + path);
    std::error_code ec;
    return file && std::filesystem::is_regular_file(*file, ec);
}

bool ResourceLoader::HasGroup(const std::string& group) const { return verLocal_->FindGroup(group) != nullptr; }

bool ResourceLoader::IsListed(const std::string& group, const std::string& path) const {
    return GetResInfo(group, path) != nullptr;
}

std::vector<std::shared_ptr<ResourceFileInfo>> ResourceLoader::GetNeedDownloadRes(
    const std::vector<std::string>& groups) const {
    std::vector<std::shared_ptr<ResourceFileInfo>> files;
    for (const std::string& group : groups) {
        const ResourceGroupInfo* info = verLocal_->FindGroup(group);
        if (info == nullptr) continue;
        for (const auto& [name, file] : info->listfiles) {
            const std::string_view fileName = file->FileName();
            if (fileName == str::kNeverDownloadA || fileName == str::kNeverDownloadB) continue;
            if (file->needupdate) files.push_back(file);
        }
    }
    return files;
}

// ---- Loading a file of a group ---------------------------------------------------------------

void ResourceLoader::LoadTextAsset(const std::string& group, const std::string& path, const std::string& tag,
                                   ResourceFileInfo::TextLoaded onLoad) {
    if (CheckFileExist(group, path)) return GetResInfo(group, path)->BeginLoadTextAsset(tag, std::move(onLoad));
    if (onLoad) onLoad(std::string(str::kPlaceholder), tag);
}

void ResourceLoader::LoadAssetData(const std::string& group, const std::string& path, const std::string& tag,
                                   ResourceFileInfo::BytesLoaded onLoad) {
    if (CheckFileExist(group, path)) return GetResInfo(group, path)->BeginLoadAssetData(tag, std::move(onLoad));
    if (onLoad) onLoad({}, tag);
}

void ResourceLoader::LoadAssetBundle(const std::string& group, const std::string& path, const std::string& tag,
                                     ResourceFileInfo::BundleLoaded onLoad) {
    if (CheckFileExist(group, path)) return GetResInfo(group, path)->BeginLoadAssetBundle(tag, std::move(onLoad));
    if (onLoad) onLoad(nullptr, tag);
}

void ResourceLoader::LoadAssetTextAsync(const std::string& group, const std::string& path, const std::string& tag,
                                        ResourceFileInfo::TextLoaded onLoad, ProgressCallback onProgress) {
    if (!HasGroup(group)) {
        if (onLoad) onLoad({}, tag);
        return;
    }
    if (CheckFileExist(group, path)) return GetResInfo(group, path)->BeginLoadTextAsset(tag, std::move(onLoad));
    DownloadResource(
        group, path,
        [group, path, tag, onLoad](const std::shared_ptr<ResourceFileInfo>&, const std::string& error) {
            auto file = error.empty() ? ResourceLoader::Instance().GetResInfo(group, path) : nullptr;
            if (file) {
                file->BeginLoadTextAsset(tag, onLoad);
            } else if (onLoad) {
                onLoad({}, tag);
            }
        },
        std::move(onProgress));
}

void ResourceLoader::LoadAssetDataAsync(const std::string& group, const std::string& path, const std::string& tag,
                                        ResourceFileInfo::BytesLoaded onLoad, ProgressCallback onProgress) {
    if (!HasGroup(group)) {
        if (onLoad) onLoad({}, tag);
        return;
    }
    if (CheckFileExist(group, path)) return GetResInfo(group, path)->BeginLoadAssetData(tag, std::move(onLoad));
    DownloadResource(
        group, path,
        [group, path, tag, onLoad](const std::shared_ptr<ResourceFileInfo>&, const std::string& error) {
            auto file = error.empty() ? ResourceLoader::Instance().GetResInfo(group, path) : nullptr;
            if (file) {
                file->BeginLoadAssetData(tag, onLoad);
            } else if (onLoad) {
                onLoad({}, tag);
            }
        },
        std::move(onProgress));
}

void ResourceLoader::LoadAssetBundleAsync(const std::string& group, const std::string& path, const std::string& tag,
                                          ResourceFileInfo::BundleLoaded onLoad, ProgressCallback onProgress) {
    if (!HasGroup(group)) {
        if (onLoad) onLoad(nullptr, tag);
        return;
    }
    if (CheckFileExist(group, path)) return GetResInfo(group, path)->BeginLoadAssetBundle(tag, std::move(onLoad));
    const std::string mainGroup(core::AppConst::RES_GROUP);
    if (CheckFileExist(mainGroup, path)) return GetResInfo(mainGroup, path)->BeginLoadAssetBundle(tag, std::move(onLoad));
    DownloadResource(
        group, path,
        [group, path, tag, onLoad](const std::shared_ptr<ResourceFileInfo>&, const std::string& error) {
            auto file = error.empty() ? ResourceLoader::Instance().GetResInfo(group, path) : nullptr;
            if (file) {
                file->BeginLoadAssetBundle(tag, onLoad);
            } else if (onLoad) {
                onLoad(nullptr, tag);
            }
        },
        std::move(onProgress));
}

void ResourceLoader::DownloadResource(const std::string& group, const std::string& path,
                                      ResourceFileInfo::DownloadDone onDown, ProgressCallback onProgress) {
    core::GameLog::Debug(str::kLogDownloadResource, group, path);
    ResourceGroupInfo* info = verLocal_->FindGroup(group);
    const auto* listed = info ? info->listfiles.Find(path) : nullptr;
    // A file the server's group file never named has nothing to be checked against.
    if (listed == nullptr) {
        const std::string error = engine::Format(str::kErrNotListed, group, path);
        core::GameLog::Warn(error);
        if (onDown) onDown(nullptr, error);
        return;
    }
    (*listed)->Download(std::move(onDown), std::move(onProgress), true);
}

// ---- Cached bytes and load tasks -------------------------------------------------------------

std::optional<std::vector<std::uint8_t>> ResourceLoader::ReadCachedBytes(const std::string& path) const {
    auto file = CachedFilePath(path);
    if (!file) {
        engine::Log::Error(engine::Format(str::kErrUnsafePath, path));
        return std::nullopt;
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(*file, ec);
    if (ec || size > static_cast<std::uintmax_t>(std::numeric_limits<std::int32_t>::max())) {
        engine::Log::Error(engine::Format(str::kErrCachedRead, file->string()));
        return std::nullopt;
    }
    auto bytes = core::FileUtil::SafeReadAllBytes(file->string());
    if (!bytes) engine::Log::Error(engine::Format(str::kErrCachedRead, file->string()));
    return bytes;
}

bool ResourceLoader::WriteCachedBytes(const std::string& path, const std::vector<std::uint8_t>& data) const {
    auto file = CachedFilePath(path);
    if (!file) {
        engine::Log::Error(engine::Format(str::kErrUnsafePath, path));
        return false;
    }
    return core::FileUtil::SafeWriteAllBytes(file->string(), data);
}

void ResourceLoader::QueueBundleLoad(const std::string& path, const std::string& tag,
                                     ResourceFileInfo::BundleLoaded onLoad) {
    loadTasks_.push_back(std::make_unique<BundleLoadTask>(path, tag, std::move(onLoad)));
    taskState_.taskcount += 1;
}

void ResourceLoader::QueueBytesLoad(const std::string& path, const std::string& tag, ResourceFileInfo::BytesLoaded onLoad) {
    loadTasks_.push_back(std::make_unique<BytesLoadTask>(path, tag, std::move(onLoad)));
    taskState_.taskcount += 1;
}

// ---- Objects by address ----------------------------------------------------------------------

void ResourceLoader::PreLoadObject(const std::string& path, LoadObjectCallback callback) {
    preloadRequested_ += 1;
    if (auto it = preloadedObjects_.find(path); it != preloadedObjects_.end()) {
        preloadDone_ += 1;
        if (callback) callback(it->second);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    auto load = AssetCatalog::Instance().LoadAssetAsync(path);
    load->OnCompleted([this, alive, path, callback, load](engine::AsyncOperation&) {
        if (alive.expired()) return;
        preloadedObjects_[path] = load->Value();
        if (callback) callback(load->Value());
        preloadDone_ += 1;
    });
}

float ResourceLoader::GetProgress() const {
    if (preloadRequested_ == 0) return 1.0f;
    return static_cast<float>(preloadDone_) / static_cast<float>(preloadRequested_);
}

engine::GameObject* ResourceLoader::InstantiateObject(const std::string& path) const {
    auto it = preloadedObjects_.find(path);
    if (it == preloadedObjects_.end()) return nullptr;
    auto prefab = std::dynamic_pointer_cast<engine::Template>(it->second);
    return prefab ? prefab->Instantiate() : nullptr;
}

engine::Task ResourceLoader::RefreshCatalogues() {
    auto update = std::make_shared<CatalogUpdate>();
    co_await UpdateCatalogues(update);
    if (!update->updated) co_return;
    AssetCatalog& catalog = AssetCatalog::Instance();
    for (const ResourceLocator& locator : update->locators) {
        auto size = catalog.GetDownloadSizeAsync(locator.keys);
        co_await size;
        if (!size->Succeeded()) co_return;
        core::GameLog::Debug(str::kLogCatalogSize, locator.id, size->Value());
        if (size->Value() <= 0) continue;
        auto download = catalog.DownloadDependenciesAsync(locator.keys);
        while (!download->IsDone()) {
            core::GameLog::Debug(str::kLogCatalogPercent, locator.id, download->Progress() * 100.0f);
            co_await engine::NextFrame();
        }
        if (!download->Succeeded()) co_return;
        core::GameLog::Debug(str::kLogCatalogDownloaded, locator.id);
    }
}

}  // namespace assets
