#pragma once
// src/assets/IAssetLoader.h — what every loader of the assets layer offers, by asset kind.
//
// A loader finds assets by name among the built-in resources and, for some kinds, in a resource
// group, and keeps each one it found in a cache by name until UnloadAll. Preload reports every
// entry of its list exactly once through `onLoad`: the entry's index on success, -1 on a failure
// (an empty entry counts as done at once). Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace assets {

// Called once per list entry: the index, or -1.
using PreloadCallback = std::function<void(int index)>;

template <typename T>
class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;
    // The folder of the loader's files inside a resource group (with its trailing separator).
    virtual std::string BasePath() const = 0;
    virtual void Preload(const std::vector<std::string>& resList, PreloadCallback onLoad) = 0;
    // The cached or built-in asset; null (logged) when missing.
    virtual std::shared_ptr<T> Load(const std::string& name) = 0;
    // Forgets every cached asset.
    virtual void UnloadAll() = 0;
};

}  // namespace assets
