#pragma once
// src/services/DownloadManager.h — downloads the asset packages of one shop item's model, one
// item at a time in request order, then has the player manager preload the model.
//
//     services::DownloadManager::Instance()->DownloadPlayerModel(item, indicator, [](int id) { ... });
//
// Keys the catalogue on the device lacks send for the server's catalogue first (it is taken, and
// saved, without fetching what it lists). Offline a request only shows the no-network toast. A second request for an item whose download
// runs is ignored (only the first callback is called). Each key is fetched in list order; the
// indicator gets finished keys / all keys. A failed key stops the item: LoadFail, the
// download-failed toast, no callback, no retry; either way the item leaves the queue and can be
// asked for again.

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "src/core/BehaviourSingleton.h"

namespace data {
class ShopItemData;
}
namespace screens {
class ShopDownloadObj;
}

namespace services {

class DownloadManager : public core::BehaviourSingleton<DownloadManager> {
    ENGINE_COMPONENT(DownloadManager)
public:
    DownloadManager();

    void DownloadPlayerModel(std::shared_ptr<data::ShopItemData> shopItemData, screens::ShopDownloadObj* shopDownloadObj,
                             std::function<void(int)> callback);

    // Item id -> 0 while its task runs.
    std::unordered_map<int, int> loadingIds;
    // Ids in request order; the first one's task is working.
    std::vector<int> downloadQueue;

private:
    engine::Task ModelDownloadRoutine(std::shared_ptr<data::ShopItemData> item, engine::Ref<screens::ShopDownloadObj> indicator,
                                      std::function<void(int)> callback);
};

}  // namespace services
