#pragma once
// src/assets/AssetCatalogPrefetcher.h — fetches the packages behind one catalogue key in the
// background, once placed on a scene object.
//
// When first enabled it asks how many bytes the key still needs, logs that, starts the download
// of the key's dependencies and logs its progress once a frame until it is complete. It reports
// to nobody and nothing waits for it; its object survives scene loads. Main thread only.

#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"

namespace assets {

class AssetCatalogPrefetcher : public engine::Component {
    ENGINE_COMPONENT(AssetCatalogPrefetcher)
public:
    void Awake() override;
    void OnEnable() override;

    // The running dependency download; null before it starts.
    const std::shared_ptr<engine::AsyncOperation>& DownloadHandle() const { return downloadHandle; }
    bool Finished() const { return finished_; }

private:
    engine::Task Prefetch();

    std::string label;
    std::shared_ptr<engine::AsyncOperation> downloadHandle;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace assets
