#pragma once
// src/services/RemoteAssetDownloader.h — when its component starts, checks the remote catalogues
// of asset packages for updates, takes them and downloads every package the updated catalogues
// list (one request over the union of their keys). A failed check counts as no update; a size
// query or download that fails is logged and marks the run failed. The run always ends with the
// completion line.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"

namespace assets {
struct CatalogUpdate;
}

namespace services {

class RemoteAssetDownloader : public engine::Component {
    ENGINE_COMPONENT(RemoteAssetDownloader)
public:
    // The keys of every catalogue updated in this component's life; never cleared.
    std::vector<std::string> collectedKeys;

    engine::Task UpdateAndDownload();
    bool Finished() const { return finished_; }
    // The updated catalogues' packages could not be sized or fetched.
    bool Failed() const { return failed_; }

protected:
    void Start() override;

private:
    engine::Task DownAssetImpl();

    bool finished_ = false;
    bool failed_ = false;
};

}  // namespace services
