#pragma once
// src/assets/TextPreload.h — the preload path that text loaders share: cache, then built-in, then
// a resource group.
//
// Each entry of a preload list is looked for in the loader's cache, then among the built-in text
// resources, then fetched from the loader's resource group; a fetched text is cached under the
// entry's cache name. Every entry is answered once through `onLoad` (IAssetLoader's contract).
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/TextAsset.h"
#include "src/assets/IAssetLoader.h"
#include "src/assets/ResourceFileInfo.h"

namespace assets {

using TextCache = std::unordered_map<std::string, std::shared_ptr<engine::TextAsset>>;

// What differs between two text loaders: where their files lie and how a missing one is fetched.
struct TextPreloadSource {
    // The folder of the loader's files inside its group (with its trailing separator).
    std::string basePath;
    // Prepended to the cache name (extension replaced) to find the built-in resource.
    std::string builtinPrefix;
    // The loader's cache; reached again when a fetch answers, frames later.
    std::function<TextCache&()> cache;
    // Fetches group file `path`, answering with its text and `tag` (the cache name).
    std::function<void(const std::string& path, const std::string& tag, ResourceFileInfo::TextLoaded onText)> fetch;
    // Logs a fetch that answered nothing.
    std::function<void(const std::string& path, const std::string& tag)> logFailure;
};

void PreloadTexts(const TextPreloadSource& source, const std::vector<std::string>& resList,
                  const PreloadCallback& onLoad);

}  // namespace assets
