/*
 * Two coroutines run one after the other: the outer one waits for the catalogue check and gathers
 * the keys, the inner one sizes and fetches them. An early return in the inner one just hands
 * control back, so finished_ is set after a failure too; test failed_ as well.
 */
#include "src/services/RemoteAssetDownloader.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/assets/AssetCatalog.h"
#include "src/assets/CatalogUpdate.h"
#include "src/services/ServiceStrings.h"

namespace services {

ENGINE_DEFINE_COMPONENT(RemoteAssetDownloader, engine::Component)

void RemoteAssetDownloader::Start() { StartTask(UpdateAndDownload()); }

engine::Task RemoteAssetDownloader::UpdateAndDownload() {
    auto update = std::make_shared<assets::CatalogUpdate>();
    co_await assets::UpdateCatalogues(update);
    engine::Log::Info(engine::Format(str::kLogCatalogNames, update->names.size()));
    if (update->updated) {
        for (const assets::ResourceLocator& locator : update->locators) {
            collectedKeys.insert(collectedKeys.end(), locator.keys.begin(), locator.keys.end());
        }
        co_await DownAssetImpl();
    }
    engine::Log::Info(std::string(str::kLogCatalogDone));
    finished_ = true;
}

engine::Task RemoteAssetDownloader::DownAssetImpl() {
    assets::AssetCatalog& catalog = assets::AssetCatalog::Instance();
    // One request over the union of the keys: a key two catalogues share is fetched once.
    std::vector<std::string> keys = collectedKeys;
    // std::unique drops equal neighbours only, so the sort must come first: b, a, b becomes a, b,
    // b and then a, b.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    auto size = catalog.GetDownloadSizeAsync(keys);
    co_await size;
    if (!size->Succeeded()) {
        engine::Log::Error(engine::Format(str::kLogCatalogSizeFailed, size->Error()));
        failed_ = true;
        co_return;
    }
    const std::int64_t bytes = size->Value();
    engine::Log::Info(engine::Format(str::kLogCatalogDownloadSize, bytes));
    // With nothing to fetch, no download starts and failed_ stays false.
    if (bytes <= 0) co_return;
    auto download = catalog.DownloadDependenciesAsync(keys);
    co_await download;
    // This failure does not return early, so the result line below is logged for both outcomes.
    if (!download->Succeeded()) failed_ = true;
    engine::Log::Info(engine::Format(str::kLogCatalogResult, download->Succeeded() ? "succeeded" : "failed"));
}

}  // namespace services
