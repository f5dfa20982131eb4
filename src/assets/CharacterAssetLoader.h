#pragma once
// src/assets/CharacterAssetLoader.h — character templates by name, from the built-in resources.
//
// Load remembers a miss: the warning is written once and later calls answer null at once until
// UnloadAll; Preload looks again for a name remembered as missing. Main thread only.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/Template.h"
#include "src/assets/IAssetLoader.h"
#include "src/core/Singleton.h"

namespace assets {

class CharacterAssetLoader : public core::Singleton<CharacterAssetLoader>, public IAssetLoader<engine::Template> {
public:
    std::string BasePath() const override;
    std::shared_ptr<engine::Template> Load(const std::string& name) override;
    // Reports every entry with its index, found or not.
    void Preload(const std::vector<std::string>& resList, PreloadCallback onLoad) override;
    void UnloadAll() override { cache_.clear(); }

private:
    friend class core::Singleton<CharacterAssetLoader>;
    CharacterAssetLoader() = default;

    std::unordered_map<std::string, std::shared_ptr<engine::Template>> cache_;
};

// The built-in template at `path`; null, without a log line, when missing or of another kind.
std::shared_ptr<engine::Template> BuiltinTemplate(const std::string& path);

}  // namespace assets
