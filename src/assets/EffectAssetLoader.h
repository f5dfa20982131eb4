#pragma once
// src/assets/EffectAssetLoader.h — effect templates by name, and the effects of a unit.
//
// A preload entry that reads as a decimal number is a unit id: the effects the dependency map
// lists for that unit (or for the unit it reflects) are loaded; any other entry names one effect.
// Effect names are lower-cased. Preload always loads again; missing effects are remembered as
// null without a warning. Main thread only.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/Template.h"
#include "src/assets/IAssetLoader.h"
#include "src/core/Singleton.h"

namespace assets {

class EffectAssetLoader : public core::Singleton<EffectAssetLoader>, public IAssetLoader<engine::Template> {
public:
    std::string BasePath() const override;
    std::shared_ptr<engine::Template> Load(const std::string& name) override;
    void Preload(const std::vector<std::string>& resList, PreloadCallback onLoad) override;
    // Loads the dependency map's common effects; one onLoad(0) at the end.
    void PreloadCommon(PreloadCallback onLoad);
    void UnloadAll() override { cache_.clear(); }

private:
    friend class core::Singleton<EffectAssetLoader>;
    EffectAssetLoader() = default;

    void LoadEffect(const std::string& name);

    std::unordered_map<std::string, std::shared_ptr<engine::Template>> cache_;
};

}  // namespace assets
