/*
 * Keeps one live bundle per lower-cased path of the main resource group. A load first looks in
 * loadedBundles, then in loadingPaths, and otherwise asks ResourceLoader, whose answer clears the
 * loading mark, records the bundle and calls back. Asset requests go through such a cached bundle,
 * apart from the overload that takes a group, which bypasses the tables. The tables are static and
 * shared by all callers.
 */
#include "src/assets/AssetBundleCache.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "src/assets/AssetBundle.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/ResourceLoader.h"
#include "src/core/AppConst.h"
#include "src/core/GameLog.h"

namespace assets {

namespace {

// A bundle unloaded by some other holder stays in the map but counts as absent, so the next load
// replaces it.
std::shared_ptr<AssetBundle> Live(const std::map<std::string, std::shared_ptr<AssetBundle>>& bundles,
                                  const std::string& key) {
    auto it = bundles.find(key);
    return it != bundles.end() && it->second && it->second->IsLoaded() ? it->second : nullptr;
}

}  // namespace

void AssetBundleCache::LoadAssetBundleAsync(const std::string& assetBundlePath, BundleCallback onLoad,
                                            std::function<void(float)> onProgress, bool dontUnload) {
    const std::string key = engine::ToLowerAscii(assetBundlePath);
    if (auto bundle = Live(loadedBundles, key)) {
        if (onLoad) onLoad(bundle);
        return;
    }
    if (std::find(loadingPaths.begin(), loadingPaths.end(), key) != loadingPaths.end()) {
        if (onLoad) onLoad(nullptr);
        return;
    }
    // Marked before the loader is called, since its callback is what removes the mark.
    loadingPaths.push_back(key);
    ResourceLoader::Instance().LoadAssetBundleAsync(
        std::string(core::AppConst::RES_GROUP), key, key,
        [onLoad, dontUnload](const std::shared_ptr<AssetBundle>& bundle, const std::string& tag) {
            const std::string loadedKey = engine::ToLowerAscii(tag);
            // The mark goes whether or not a bundle came, and before onLoad, so a failed path can
            // be tried again even from within that callback.
            loadingPaths.erase(std::remove(loadingPaths.begin(), loadingPaths.end(), loadedKey), loadingPaths.end());
            if (bundle) {
                loadedBundles[loadedKey] = bundle;
                if (dontUnload) keptBundles[loadedKey] = bundle;
            }
            if (onLoad) onLoad(bundle);
        },
        std::move(onProgress));
}

std::shared_ptr<AssetBundle> AssetBundleCache::GetLoadedAssetBundle(const std::string& assetBundlePath) {
    const std::string key = engine::ToLowerAscii(assetBundlePath);
    auto bundle = Live(loadedBundles, key);
    if (!bundle) core::GameLog::Error(str::kErrBundleNotCached, key);
    return bundle;
}

std::shared_ptr<engine::Asset> AssetBundleCache::LoadAssetOfKind(const std::string& abPath, const std::string& assetName,
                                                                const std::string& kind) {
    // A missing bundle logs twice: the lookup names the key, and the line below adds the asset.
    auto bundle = GetLoadedAssetBundle(abPath);
    if (!bundle) {
        core::GameLog::Error(str::kErrBundleAssetMissing, abPath, assetName);
        return nullptr;
    }
    return bundle->LoadAsset(assetName, kind);
}

void AssetBundleCache::LoadAssetAsync(const std::string& assetBundlePath, const std::string& assetName,
                                      const std::string& kind, ObjectCallback onLoad) {
    LoadAssetBundleAsync(
        assetBundlePath,
        [assetName, kind, onLoad](const std::shared_ptr<AssetBundle>& bundle) {
            // A bundle that loads but lacks the asset still calls onLoad, with null.
            if (bundle && bundle->IsLoaded() && onLoad) onLoad(bundle->LoadAsset(assetName, kind));
        },
        nullptr, false);
}

void AssetBundleCache::LoadAssetAsync(const std::string& group, const std::string& path, const std::string& resName,
                                      BundleCallback onLoad, std::function<void(float)> onProgress) {
    // The arguments go to the loader unchanged, without lower-casing.
    ResourceLoader::Instance().LoadAssetBundleAsync(
        group, path, resName,
        [onLoad, path](const std::shared_ptr<AssetBundle>& bundle, const std::string&) {
            if (onLoad) onLoad(bundle);
            core::GameLog::Debug(str::kLogBundlePassThrough, path);
        },
        std::move(onProgress));
}

void AssetBundleCache::UnloadAssetBundle(const std::string& assetBundlePath, bool unloadAllLoadedObjects) {
    const std::string key = engine::ToLowerAscii(assetBundlePath);
    auto bundle = Live(loadedBundles, key);
    if (!bundle) return;
    // Bundles are shared, so this closes the archive for everyone who still holds it.
    bundle->Unload(unloadAllLoadedObjects);
    loadedBundles.erase(key);
    // A kept bundle that was unloaded by hand is kept no more: a later load records it afresh.
    keptBundles.erase(key);
    core::GameLog::Debug(str::kLogBundleUnloaded, key, unloadAllLoadedObjects);
}

// Unloads what is not kept, destroying the scene objects of loaded templates too. Keys are
// collected first and erased afterwards, as erasing inside the range-for would invalidate its
// iterator.
void AssetBundleCache::UnloadAllAssetBunblde() {
    std::vector<std::string> noted;
    for (auto& [key, bundle] : loadedBundles) {
        if (keptBundles.contains(key)) continue;
        if (bundle && bundle->IsLoaded()) bundle->Unload(true);
        noted.push_back(key);
    }
    for (const std::string& key : noted) loadedBundles.erase(key);
}

bool AssetBundleCache::SaveToCache(const std::string& path, const std::vector<std::uint8_t>& data) {
    return ResourceLoader::Instance().WriteCachedBytes(path, data);
}

void AssetBundleCache::Clear() {
    // Nothing is unloaded explicitly; a bundle closes in its destructor once its last holder lets
    // go. A load still running will record its bundle when it is answered.
    loadedBundles.clear();
    keptBundles.clear();
    loadingPaths.clear();
}

}  // namespace assets
