/*
 * Serves text tables from a cache keyed by the normalized name, extension included. Load answers
 * at once from the cache or the built-in resources and never goes to the resource group. Preload
 * hands the work to PreloadTexts, which gets this cache, the fetch from the main group and the
 * failure log as callbacks. UpdateFiles only issues requests and does not touch the cache itself.
 */
#include "src/assets/DataFileLoader.h"

#include "engine/content/Resources.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/ResourceLoader.h"
#include "src/assets/TextPreload.h"
#include "src/core/AppConst.h"
#include "src/core/GameLog.h"

namespace assets {

namespace {

// The built-in text asset at `path`; null, without a log line, when missing or of another kind.
std::shared_ptr<engine::TextAsset> BuiltinText(const std::string& path) {
    std::string error;
    return std::dynamic_pointer_cast<engine::TextAsset>(
        engine::Resources::TryLoad(path, engine::TextAsset::StaticKind(), error));
}

// Cuts at the last dot only: "a.b.txt" gives "a.b", and a name without a dot comes back whole.
std::string WithoutExtension(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

std::string DataFileLoader::BasePath() const { return std::string(str::kDataFolderPath); }

std::string DataFileLoader::Normalize(const std::string& name) {
    return engine::EndsWith(name, str::kDataFileExtension) ? name : name + std::string(str::kDataFileExtension);
}

std::shared_ptr<engine::TextAsset> DataFileLoader::Load(const std::string& assetName) {
    const std::string name = Normalize(assetName);
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    // The built-in path drops the extension, while the cache key and the warning keep it.
    auto asset = BuiltinText(std::string(str::kBuiltinDataFolder) + WithoutExtension(name));
    if (!asset) {
        core::GameLog::Warn(str::kWarnMissingDataFile, name);
        return nullptr;
    }
    cache_[name] = asset;
    return asset;
}

void DataFileLoader::Preload(const std::vector<std::string>& resList, PreloadCallback onLoad) {
    // The third argument picks the overload below; with two arguments this would call itself.
    Preload(resList, std::move(onLoad), nullptr);
}

void DataFileLoader::Preload(const std::vector<std::string>& resList, PreloadCallback onLoad,
                             std::function<void(float)> /*onProgress*/) {
    TextPreloadSource source;
    source.basePath = BasePath();
    source.builtinPrefix = std::string(str::kBuiltinDataFolder);
    // Reaches the cache through the singleton on each call, so the callback captures no pointer to
    // this object.
    source.cache = []() -> TextCache& { return DataFileLoader::Instance().cache_; };
    source.fetch = [](const std::string& path, const std::string& tag, ResourceFileInfo::TextLoaded onText) {
        ResourceLoader::Instance().LoadTextAsset(std::string(core::AppConst::RES_GROUP), path, tag, std::move(onText));
    };
    source.logFailure = [](const std::string& path, const std::string& tag) {
        core::GameLog::Error(str::kErrPreloadFailed, path, tag);
    };
    PreloadTexts(source, resList, onLoad);
}

void DataFileLoader::UpdateFiles(const std::vector<std::string>& resList) {
    const std::string group(core::AppConst::RES_GROUP);
    ResourceLoader& loader = ResourceLoader::Instance();
    for (const std::string& entry : resList) {
        if (entry.empty()) continue;
        const std::string name = Normalize(entry);
        // An entry may come with or without the base folder; both forms end as the same full path,
        // and the folder is not added twice.
        const std::string full = engine::StartsWith(name, BasePath()) ? name : BasePath() + name;
        engine::Log::Error(std::string(str::kLogUpdateFile) + full);
        // Stored only when it matches its group file's entry; unlisted files are not fetched.
        auto record = loader.GetResInfo(group, full);
        loader.RequestRemote(group + std::string(str::kPathSeparator) + full, full, nullptr, nullptr, true,
                             record ? record->Expected() : ExpectedContent{});
    }
}

}  // namespace assets
