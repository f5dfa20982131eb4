/*
 * Turns character names into built-in templates through one cache that Load and Preload share.
 * Preload cuts the base folder off an entry before using it as a key, so a later Load with the
 * bare name finds the same template.
 */
#include "src/assets/CharacterAssetLoader.h"

#include "engine/content/Resources.h"
#include "engine/core/Text.h"
#include "src/assets/AssetStrings.h"
#include "src/core/GameLog.h"

namespace assets {

std::shared_ptr<engine::Template> BuiltinTemplate(const std::string& path) {
    std::string error;
    // A null result or an asset of another kind becomes null here; `error` is dropped, so
    // reporting is left to the caller.
    return std::dynamic_pointer_cast<engine::Template>(
        engine::Resources::TryLoad(path, engine::Template::StaticKind(), error));
}

std::string CharacterAssetLoader::BasePath() const { return std::string(str::kCharacterBasePath); }

std::shared_ptr<engine::Template> CharacterAssetLoader::Load(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    auto asset = BuiltinTemplate(std::string(str::kCharacterPrefix) + name);
    cache_[name] = asset;
    if (!asset) core::GameLog::Warn(str::kWarnMissingAsset, name);
    return asset;
}

void CharacterAssetLoader::Preload(const std::vector<std::string>& resList, PreloadCallback onLoad) {
    const std::string base = BasePath();
    for (std::size_t i = 0; i < resList.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string& entry = resList[i];
        if (!entry.empty()) {
            const bool prefixed = engine::StartsWith(entry, base);
            // Only the warning below uses this path; lookup and cache go by `cacheName`, which
            // keeps the entry's own case.
            const std::string resourcePath = prefixed ? entry : base + engine::ToLowerAscii(entry);
            const std::string cacheName = prefixed ? entry.substr(base.size()) : entry;
            auto it = cache_.find(cacheName);
            if (it == cache_.end() || !it->second) {
                auto asset = BuiltinTemplate(std::string(str::kCharacterPrefix) + cacheName);
                cache_[cacheName] = asset;
                if (!asset) core::GameLog::Warn(str::kWarnPreloadMissing, resourcePath, cacheName);
            }
        }
        // Runs for empty entries too, so a caller counting callbacks reaches resList.size().
        if (onLoad) onLoad(index);
    }
}

}  // namespace assets
