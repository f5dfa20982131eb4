/*
 * Starts one coroutine that waits for the size query, starts the download and then polls its
 * progress once a frame.
 */
#include "src/assets/AssetCatalogPrefetcher.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/assets/AssetCatalog.h"
#include "src/assets/AssetStrings.h"

namespace assets {

ENGINE_DEFINE_COMPONENT(AssetCatalogPrefetcher, engine::Component)

void AssetCatalogPrefetcher::Awake() {
    label = std::string(str::kPrefetchLabel);
    engine::DontDestroyOnLoad(&GetGameObject());
}

void AssetCatalogPrefetcher::OnEnable() {
    // Disabling and enabling the component again must not start a second prefetch.
    if (started_) return;
    started_ = true;
    StartTask(Prefetch());
}

engine::Task AssetCatalogPrefetcher::Prefetch() {
    AssetCatalog& catalog = AssetCatalog::Instance();
    auto size = catalog.GetDownloadSizeAsync({std::string(str::kPrefetchSizeKey)});
    // Value() is read only after this wait.
    co_await size;
    engine::Log::Info(engine::Format(str::kPrefetchSizePattern, label, size->Value()));
    downloadHandle = catalog.DownloadDependenciesAsync({std::string(str::kPrefetchDownloadKey)});
    for (;;) {
        const float fraction = downloadHandle->Progress();
        engine::Log::Info(label + std::string(str::kPrefetchProgress) + engine::FormatRoundTrip(fraction));
        // Tested before the wait for the next frame, so a download with nothing to fetch can end
        // the loop in its first round.
        if (fraction >= 1.0f) break;
        co_await engine::NextFrame();
    }
    downloadHandle->OnCompleted([](engine::AsyncOperation&) {});
    finished_ = true;
}

}  // namespace assets
