/*
 * Keeps effect templates in one cache, filled on demand by Load and ahead of time by the two
 * preloads through LoadEffect. Preload first turns a unit id into a prefixed unit name by way of
 * the dependency map, then looks that unit up again for its effects. Every entry gets its onLoad
 * call, including empty ones and units the map has nothing for.
 */
#include "src/assets/EffectAssetLoader.h"

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "src/assets/AssetDependencyMap.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/CharacterAssetLoader.h"
#include "src/core/GameLog.h"

namespace assets {

std::string EffectAssetLoader::BasePath() const { return std::string(str::kEffectBasePath); }

std::shared_ptr<engine::Template> EffectAssetLoader::Load(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    auto asset = BuiltinTemplate(std::string(str::kEffectPrefix) + name);
    cache_[name] = asset;
    if (!asset) core::GameLog::Warn(str::kWarnMissingAsset, name);
    return asset;
}

void EffectAssetLoader::LoadEffect(const std::string& name) {
    // Overwrites the cached value without looking, so a miss stored earlier by Load is replaced by
    // the new result.
    cache_[name] = BuiltinTemplate(std::string(str::kEffectPrefix) + name);
}

void EffectAssetLoader::Preload(const std::vector<std::string>& resList, PreloadCallback onLoad) {
    const std::string base = BasePath();
    const std::string unitPrefix(str::kUnitIdPrefix);
    for (std::size_t i = 0; i < resList.size(); ++i) {
        const int index = static_cast<int>(i);
        std::string entry = resList[i];
        if (entry.empty()) {
            if (onLoad) onLoad(index);
            continue;
        }
        bool unit = false;
        int id = 0;
        if (engine::TryParseInt(entry, id)) {
            const AssetReflectRecord* record = AssetDependencyMap::Find(std::to_string(id));
            if (record == nullptr || (record->reflectId.empty() && record->effect.empty())) {
                if (onLoad) onLoad(index);
                continue;
            }
            unit = true;
            // If unit 101 reflects "205", the entry becomes the prefix plus "205" and the lookup
            // below takes the effects of 205; without a reflectId it finds 101 again.
            entry = unitPrefix + (record->reflectId.empty() ? std::to_string(id) : record->reflectId);
        }
        entry = engine::ToLowerAscii(entry);
        if (engine::StartsWith(entry, base)) entry = entry.substr(base.size());
        if (unit) {
            const AssetReflectRecord* record = AssetDependencyMap::Find(entry.substr(unitPrefix.size()));
            if (record != nullptr) {
                // These names are used just as the map gives them; lower-casing and removal of the
                // base folder apply to `entry` alone.
                for (const std::string& effect : record->effect) LoadEffect(effect);
            }
        } else {
            LoadEffect(entry);
        }
        if (onLoad) onLoad(index);
    }
}

void EffectAssetLoader::PreloadCommon(PreloadCallback onLoad) {
    const std::string base = BasePath();
    for (std::string name : AssetDependencyMap::GetCommonEffects()) {
        if (engine::StartsWith(name, base)) name = name.substr(base.size());
        LoadEffect(name);
    }
    if (onLoad) onLoad(0);
}

}  // namespace assets
