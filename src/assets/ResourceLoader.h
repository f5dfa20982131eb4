#pragma once
// src/assets/ResourceLoader.h — the one manager of the downloadable resource groups.
//
// What it is for
//   A resource group (AppConst::RES_GROUP, the main group, and RES_GROUP1) is a named set of
//   files, each living in the shipped folder, in the cache folder (downloaded earlier, under the
//   persistent data folder) or on the resource server. The loader holds the local version list
//   (a ResourceFileInfo per file) and the server's list, runs every web request of the assets
//   layer through one queue with a limit on requests in flight, answers whether a file is
//   present, loads files as text, bytes or bundles (downloading them first when asked), and says
//   when every request is done. It also preloads single objects by address from the remote
//   asset catalogue (AssetCatalog.h).
//
// Places of a path P (a resource path "group/name", or a list's own file name)
//   shipped URL     file:// address of <localurl>/P
//   cache URL       file:// address of <cacheurl>/P
//   cached file     <cacheurl>/P, where downloads are stored
//   remote URL      remoteurl with {0} = P, lower-cased when it has no extension, each element
//                   percent-encoded
//   P must be a plain relative path (CachePath.h); a request for any other fails at once.
//
// Requests
//   Two requests for one address while it is queued or in flight make one web request; each
//   caller is called back once with its own tag. A request that receives no new byte for 5 s
//   of frame time is sent again (3 attempts in all; a download continues where it stopped). A
//   download is stored only when its length and SHA-1 match what it is expected to be; an
//   in-memory request takes at most its RequestLimits (size of the body, overall deadline;
//   lists and group files take the small RequestLimits::List()). ClearTask (and every other
//   way a request is dropped) still calls its callers back, with a failure.
//
// Threads and frame
//   Main thread only. ResourceUpdater calls Update once a frame; while a level is being played
//   (PlayerManager::isPlayGame) the step does nothing, unless that level still waits for its
//   song (hooks::LoaderStandsStill). Every request callback runs inside
//   Update (or inside the call that made it, where said); at most one finished request and one
//   finished load task are handled per frame.
//
// Index
//   [SECTION] Requests
//   [SECTION] Set-up and per-frame step
//   [SECTION] Questions about files
//   [SECTION] Loading a file of a group
//   [SECTION] Cached bytes and load tasks
//   [SECTION] Objects by address

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Task.h"
#include "src/assets/DownloadResult.h"
#include "src/assets/LoadTaskState.h"
#include "src/assets/ResourceFileInfo.h"
#include "src/assets/Sha1Hasher.h"

namespace engine {
class Asset;
class GameObject;
}  // namespace engine

namespace assets {

class DownloadTask;
class WebDownloader;
class LoadTask;
class ResourceVersionList;
class RemoteVersionList;

using LoadObjectCallback = std::function<void(const std::shared_ptr<engine::Asset>& object)>;

class ResourceLoader {
public:
    // `error` is empty on success.
    using InitDone = std::function<void(const std::string& error)>;

    // The one loader, made on first use.
    static ResourceLoader& Instance();
    // Drops the loader (requests and lists, without callbacks); the next Instance() makes a new
    // one. For a fresh start after the engine's web requests were shut down, as tests need.
    static void Reset();

    ~ResourceLoader();
    ResourceLoader(const ResourceLoader&) = delete;
    ResourceLoader& operator=(const ResourceLoader&) = delete;

    // ---- [SECTION] Requests ------------------------------------------------------------------

    // Queues a GET of `url`. A download (`download` set) is stored at the cached file of `path`
    // and must match `expected`; a download without a known expectation, or of an unsafe path,
    // fails at once (called back within this call).
    // An in-memory request takes at most what `limits` allow (for every caller of its address).
    void EnqueueRequest(const std::string& url, const std::string& path, const std::string& tag, RequestCallback onLoad,
                        ProgressCallback onProgress, bool download, ExpectedContent expected = {},
                        RequestLimits limits = {});
    void RequestShipped(const std::string& path, const std::string& tag, RequestCallback onLoad);
    void RequestCached(const std::string& path, const std::string& tag, RequestCallback onLoad);
    void RequestRemote(const std::string& path, const std::string& tag, RequestCallback onLoad,
                       ProgressCallback onProgress, bool download, ExpectedContent expected = {},
                       RequestLimits limits = {});

    // The addresses of a path; empty when the path is unsafe.
    std::string ShippedUrl(std::string_view path) const;
    std::string CacheUrl(std::string_view path) const;
    std::string RemoteUrl(std::string_view path) const;
    // Where a download of `path` is stored; none when the path is unsafe.
    std::optional<std::filesystem::path> CachedFilePath(std::string_view path) const;

    // ---- [SECTION] Set-up and per-frame step -------------------------------------------------

    // Stores the URL pattern and the limit, reads the local lists of `groups` and, with
    // `checkRemote`, compares them with the server's. `onInit` is called with an empty error once
    // the local lists are read and the server answered (or 3 s passed); a later answer calls it
    // again.
    void BeginInit(const std::string& remoteURL, InitDone onInit, std::vector<std::string> groups, int taskMaxCount,
                   bool checkRemote);
    void Update();
    // `finish` runs once, at the end of the first step that finds nothing queued or in flight.
    void WaitForTaskFinish(std::function<void()> finish);
    // Drops queued requests and aborts running downloads; their callers are called back with a
    // failure. Shipped and cached reads and version lists keep running.
    void ClearTask();
    // "<running> running, <queued + running> in all".
    std::string ToString() const;

    // ---- [SECTION] Questions about files -----------------------------------------------------

    // The group lists the path and its copy is not to come from the server (hash, mark and disk
    // are not looked at): the test every loader of the assets layer uses.
    bool CheckFileExist(const std::string& group, const std::string& path) const;
    // The downloaded file of group/path is on disk.
    bool CheckFileExistCache(const std::string& group, const std::string& path) const;
    std::shared_ptr<ResourceFileInfo> GetResInfo(const std::string& group, const std::string& path) const;
    bool HasGroup(const std::string& group) const;
    bool IsListed(const std::string& group, const std::string& path) const;
    // The files of `groups` (in order) due for an update.
    std::vector<std::shared_ptr<ResourceFileInfo>> GetNeedDownloadRes(const std::vector<std::string>& groups) const;

    // ---- [SECTION] Loading a file of a group -------------------------------------------------

    // Loads a present file; an absent one answers at once with nothing.
    void LoadTextAsset(const std::string& group, const std::string& path, const std::string& tag,
                       ResourceFileInfo::TextLoaded onLoad);
    void LoadAssetData(const std::string& group, const std::string& path, const std::string& tag,
                       ResourceFileInfo::BytesLoaded onLoad);
    void LoadAssetBundle(const std::string& group, const std::string& path, const std::string& tag,
                         ResourceFileInfo::BundleLoaded onLoad);
    // The same, downloading an absent file first; an unknown group answers at once with nothing.
    void LoadAssetTextAsync(const std::string& group, const std::string& path, const std::string& tag,
                            ResourceFileInfo::TextLoaded onLoad, ProgressCallback onProgress);
    void LoadAssetDataAsync(const std::string& group, const std::string& path, const std::string& tag,
                            ResourceFileInfo::BytesLoaded onLoad, ProgressCallback onProgress);
    void LoadAssetBundleAsync(const std::string& group, const std::string& path, const std::string& tag,
                              ResourceFileInfo::BundleLoaded onLoad, ProgressCallback onProgress);
    // Downloads group/path (listing it in the group first when needed); the group must be known.
    void DownloadResource(const std::string& group, const std::string& path, ResourceFileInfo::DownloadDone onDown,
                          ProgressCallback onProgress);

    // ---- [SECTION] Cached bytes and load tasks -----------------------------------------------

    // The whole cached file at `path`; none (logged) when unsafe, missing or too long.
    std::optional<std::vector<std::uint8_t>> ReadCachedBytes(const std::string& path) const;
    // Replaces the cached file at `path` (atomically); false (logged) when unsafe or unwritable.
    bool WriteCachedBytes(const std::string& path, const std::vector<std::uint8_t>& data) const;
    void QueueBundleLoad(const std::string& path, const std::string& tag, ResourceFileInfo::BundleLoaded onLoad);
    void QueueBytesLoad(const std::string& path, const std::string& tag, ResourceFileInfo::BytesLoaded onLoad);
    void SetCacheUrl(const std::string& url) { cacheurl_ = url; }

    // ---- [SECTION] Objects by address --------------------------------------------------------

    // Loads the catalogue object at `path` once and keeps it; `callback` gets it (null on failure).
    void PreLoadObject(const std::string& path, LoadObjectCallback callback);
    // preloadDone / preloadRequested (1 when nothing was asked).
    float GetProgress() const;
    bool IsLoadEnd() const { return preloadRequested_ - preloadDone_ < 1; }
    void LoadStart() { preloadDone_ = preloadRequested_ = 0; }
    // A copy of the preloaded template at `path`; null when nothing is preloaded there or it is
    // not a template.
    engine::GameObject* InstantiateObject(const std::string& path) const;
    // Updates the remote catalogue and downloads what its keys need (ends at the first failure).
    engine::Task RefreshCatalogues();

    // ---- Properties ----
    const std::string& localurl() const { return localurl_; }
    void SetLocalurl(std::string url) { localurl_ = std::move(url); }
    const std::string& remoteurl() const { return remoteurl_; }
    void SetRemoteurl(std::string url) { remoteurl_ = std::move(url); }
    const std::string& cacheurl() const { return cacheurl_; }
    int taskMaxCount() const { return taskMaxCount_; }
    void SetTaskMaxCount(int count) { taskMaxCount_ = count; }
    bool checkRemote() const { return checkRemote_; }
    bool taskFinished() const { return taskFinished_; }
    ResourceVersionList& verLocal() { return *verLocal_; }
    const ResourceVersionList& verLocal() const { return *verLocal_; }
    RemoteVersionList* verRemote() const { return verRemote_.get(); }
    Sha1Hasher& sha1() { return sha1_; }
    LoadTaskState& taskState() { return taskState_; }
    int taskCount() const { return static_cast<int>(requestQueue_.size()); }
    int runnerCount() const { return static_cast<int>(runners_.size()); }

private:
    ResourceLoader();

    void StartRunners();
    // Takes the runner out of the list and calls its callers back.
    void CompleteRunner(std::size_t index);
    static void CallBack(const DownloadTask& task, const DownloadResult& result, float progress);
    static std::string PendingKey(const std::string& url, bool download);
    // Builds the shipped or cache address of a safe path under `folder`; empty when unsafe.
    static std::string FolderUrl(const std::string& folder, std::string_view path);

    // Start-up comparison (the remote half of BeginInit).
    void OnLocalListReady();
    void OnRemoteListReady(const std::string& error);
    void OnRemoteWaitTimeout();

    std::deque<std::shared_ptr<DownloadTask>> requestQueue_;
    std::vector<std::unique_ptr<WebDownloader>> runners_;
    std::vector<std::unique_ptr<LoadTask>> loadTasks_;
    std::unordered_map<std::string, std::shared_ptr<DownloadTask>> pendingRequests_;
    std::string localurl_;
    std::string remoteurl_;
    std::string cacheurl_;
    int taskMaxCount_ = 5;
    bool checkRemote_ = false;
    bool taskFinished_ = true;
    std::shared_ptr<ResourceVersionList> verLocal_;
    std::shared_ptr<RemoteVersionList> verRemote_;
    Sha1Hasher sha1_;
    LoadTaskState taskState_;
    std::function<void()> onAllFinished_;
    std::unordered_map<std::string, std::shared_ptr<engine::Asset>> preloadedObjects_;
    int preloadDone_ = 0;
    int preloadRequested_ = 0;
    bool updating_ = false;
    // Callbacks that may outlive a Reset hold this weakly.
    std::shared_ptr<bool> alive_;

    // What one BeginInit keeps while it runs.
    InitDone onInit_;
    std::vector<std::string> groups_;
    bool waitRemote_ = false;
    // Moves on with every BeginInit, so a timeout of an earlier one does nothing.
    int initGeneration_ = 0;
};

}  // namespace assets
