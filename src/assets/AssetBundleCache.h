#pragma once
// src/assets/AssetBundleCache.h — asset bundles of the main resource group, loaded once and kept.
//
// Bundles are keyed by their path in lower case. One load runs per key at a time: a second caller
// while it runs gets null at once. Bundles loaded with `dontUnload` survive
// UnloadAllAssetBunblde. Paths are resource paths inside the main group and must be plain
// relative paths. Main thread only; answers arrive in the resource loader's per-frame step.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace assets {

class AssetBundle;

class AssetBundleCache {
public:
    using BundleCallback = std::function<void(const std::shared_ptr<AssetBundle>& bundle)>;
    using ObjectCallback = std::function<void(const std::shared_ptr<engine::Asset>& asset)>;

    static void LoadAssetBundleAsync(const std::string& assetBundlePath, BundleCallback onLoad,
                                     std::function<void(float)> onProgress, bool dontUnload);
    static void LoadAssetBundleAsync(const std::string& assetBundlePath, BundleCallback onLoad,
                                     std::function<void(float)> onProgress) {
        LoadAssetBundleAsync(assetBundlePath, std::move(onLoad), std::move(onProgress), false);
    }
    static void LoadAssetBundle(const std::string& assetBundlePath, BundleCallback onLoad) {
        LoadAssetBundleAsync(assetBundlePath, std::move(onLoad), nullptr, false);
    }
    static void LoadAssetBundle(const std::string& assetBundlePath, BundleCallback onLoad, bool dontUnload) {
        LoadAssetBundleAsync(assetBundlePath, std::move(onLoad), nullptr, dontUnload);
    }

    // The cached live bundle; null after an error line when there is none.
    static std::shared_ptr<AssetBundle> GetLoadedAssetBundle(const std::string& assetBundlePath);
    // One asset of type T from a cached bundle; null (an error line for a missing bundle).
    template <typename T>
    static std::shared_ptr<T> LoadAsset(const std::string& abPath, const std::string& assetName) {
        return std::dynamic_pointer_cast<T>(LoadAssetOfKind(abPath, assetName, T::StaticKind()));
    }
    static std::shared_ptr<engine::Asset> LoadAssetOfKind(const std::string& abPath, const std::string& assetName,
                                                          const std::string& kind);
    // Loads the bundle through the cache, then its asset of `kind`; no call when there is no bundle.
    static void LoadAssetAsync(const std::string& assetBundlePath, const std::string& assetName, const std::string& kind,
                               ObjectCallback onLoad);
    // A bundle straight from the resource loader, not cached.
    static void LoadAssetAsync(const std::string& group, const std::string& path, const std::string& resName,
                               BundleCallback onLoad, std::function<void(float)> onProgress);
    static void UnloadAssetBundle(const std::string& assetBundlePath, bool unloadAllLoadedObjects);
    static void UnloadAllAssetBunblde();
    // Writes `data` as the file at `path` under the cache folder; false (logged) when the path is
    // unsafe or the file cannot be written.
    static bool SaveToCache(const std::string& path, const std::vector<std::uint8_t>& data);

    // Forgets everything (tests).
    static void Clear();

private:
    static inline std::map<std::string, std::shared_ptr<AssetBundle>> loadedBundles;
    static inline std::map<std::string, std::shared_ptr<AssetBundle>> keptBundles;
    static inline std::vector<std::string> loadingPaths;
};

}  // namespace assets
