#pragma once
// src/assets/DataFileLoader.h — the texts of the game's data files (text tables) by name.
//
// A data file is looked for among the built-in text resources (Tables/<name>) and, when it is
// not there, in the main resource group (data/<name>). Names carry the data-file extension
// (added when missing); the cache keeps every text found for the rest of the run. A name that
// failed stays uncached, so a later call tries again. Main thread only.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/TextAsset.h"
#include "src/assets/IAssetLoader.h"
#include "src/core/Singleton.h"

namespace assets {

class DataFileLoader : public core::Singleton<DataFileLoader>, public IAssetLoader<engine::TextAsset> {
public:
    std::string BasePath() const override;
    // The cached or built-in text; null after a warning when neither has it.
    std::shared_ptr<engine::TextAsset> Load(const std::string& assetName) override;
    void Preload(const std::vector<std::string>& resList, PreloadCallback onLoad) override;
    // `onProgress` is accepted and passed to nobody.
    void Preload(const std::vector<std::string>& resList, PreloadCallback onLoad, std::function<void(float)> onProgress);
    void UnloadAll() override { cache_.clear(); }
    // Asks the resource loader to fetch each named file again from the resource server.
    void UpdateFiles(const std::vector<std::string>& resList);

    // The name with the data-file extension.
    static std::string Normalize(const std::string& name);

private:
    friend class core::Singleton<DataFileLoader>;
    DataFileLoader() = default;

    std::unordered_map<std::string, std::shared_ptr<engine::TextAsset>> cache_;
};

}  // namespace assets
