/*
 * Lets model downloads run one behind another. DownloadPlayerModel enters the id in loadingIds and
 * downloadQueue and starts a ModelDownloadRoutine at once, which then waits frame by frame until
 * its id is at the front. The routine asks the catalogue for the size, fetches the keys, has the
 * player manager preload the model and finally removes the front id, which lets the next task go
 * on. Every waiting task depends on that removal, so a new way out of the routine must still reach
 * it.
 */
#include "src/services/DownloadManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "src/app/GameHelper.h"
#include "src/assets/AssetCatalog.h"
#include "src/assets/CatalogUpdate.h"
#include "src/data/LanguageManager.h"
#include "src/data/ShopItemData.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/shop/ShopDownloadObj.h"
#include "src/services/ServiceStrings.h"
#include "src/ui/ToastWnd.h"

namespace services {

ENGINE_DEFINE_COMPONENT(DownloadManager, engine::Component)

namespace {
// The longest wait, in unscaled seconds, for a downloaded model's preload to report.
constexpr float kPreloadLimitSeconds = 30.0f;
}  // namespace

DownloadManager::DownloadManager() {
    loadingIds.reserve(30);
    downloadQueue.reserve(30);
}

void DownloadManager::DownloadPlayerModel(std::shared_ptr<data::ShopItemData> shopItemData,
                                          screens::ShopDownloadObj* shopDownloadObj, std::function<void(int)> callback) {
    if (!shopItemData) return;
    if (!app::GameHelper::InternetReachability()) {
        ui::ToastWnd::Show(data::TextLookup::Name(str::kKeyNoNetwork), false);
        return;
    }
    const int id = shopItemData->Id;
    // An id stays in loadingIds from here to the end of its task, waiting time included, so the
    // queue never holds it twice.
    if (loadingIds.contains(id)) return;
    loadingIds.emplace(id, 0);
    downloadQueue.push_back(id);
    shopItemData->IsLoadingModel = true;
    if (shopDownloadObj != nullptr) {
        // The mark's cover follows the progress kept on its record: a bare mark takes this one.
        if (!shopDownloadObj->item) shopDownloadObj->item = shopItemData;
        shopDownloadObj->StartLoading();
    }
    // The raw pointer becomes an engine::Ref in the task, because the indicator may be destroyed
    // while the download runs; the routine tests it before each use.
    StartTask(ModelDownloadRoutine(std::move(shopItemData), shopDownloadObj, std::move(callback)));
}

engine::Task DownloadManager::ModelDownloadRoutine(std::shared_ptr<data::ShopItemData> item,
                                                   engine::Ref<screens::ShopDownloadObj> indicator,
                                                   std::function<void(int)> callback) {
    const int id = item->Id;
    while (downloadQueue.empty() || downloadQueue.front() != id) co_await engine::NextFrame();

    assets::AssetCatalog& catalog = assets::AssetCatalog::Instance();
    auto init = catalog.InitializeAsync();
    co_await init;
    const std::vector<std::string> keys = item->DownloadKeys();
    // Besides the number for the log, this request shows whether the catalogue on the device knows
    // the keys.
    auto size = catalog.GetDownloadSizeAsync(keys);
    co_await size;
    if (!size->Succeeded()) {
        // The catalogue on the device does not know the item (none saved yet, or an older one):
        // the server's is taken, without fetching what it lists.
        auto update = std::make_shared<assets::CatalogUpdate>();
        co_await assets::UpdateCatalogues(update);
        size = catalog.GetDownloadSizeAsync(keys);
        co_await size;
    }
    // A second failure does not end the task: the size is logged as 0 and the key loop below meets
    // the problem itself.
    engine::Log::Info(engine::Format(str::kLogDownloadSize, id, size->Succeeded() ? size->Value() : 0));

    bool allKeys = true;
    int finished = 0;
    // With no keys the loop is skipped, allKeys stays true and the task goes straight to the
    // preload.
    for (const std::string& key : keys) {
        auto download = catalog.DownloadDependenciesAsync({key});
        engine::Log::Info(engine::Format(str::kLogDownloadKey, key));
        co_await download;
        engine::Log::Info(engine::Format(str::kLogDownloadKeyDone, key));
        if (!download->Succeeded()) {
            item->IsLoadingModel = false;
            if (indicator) indicator->LoadFail();
            ui::ToastWnd::Show(data::TextLookup::Name(str::kKeyDownloadFailed), false);
            allKeys = false;
            // Leaves only the loop, so that the queue is still cleaned up at the end.
            break;
        }
        ++finished;
        // With three keys the indicator gets about 0.33, 0.67 and 1, whatever the size of each
        // package.
        if (indicator) indicator->OnLoading(static_cast<float>(finished) / static_cast<float>(keys.size()));
    }
    engine::Log::Info(engine::Format(str::kLogDownloadResult, id, allKeys));

    if (!allKeys) {
        co_await engine::NextFrame();
    } else {
        // No character manager counts as a failed preload, and so does one that reports nothing
        // within the bound: the queue goes on either way.
        auto preloadFailed = std::make_shared<bool>(false);
        if (gameplay::skins::PlayerManager* players = gameplay::skins::PlayerManager::Instance()) {
            // The failure handler shares ownership of the flag, so a report that comes after the
            // time limit, when the routine has ended, still writes to a living bool.
            players->PreloadNewPlayer(*item, callback, [preloadFailed](int) { *preloadFailed = true; });
        } else {
            *preloadFailed = true;
        }
        // Unscaled time lets the limit run out even while the game's time scale is 0.
        const float giveUpAt = engine::Time::UnscaledTime() + kPreloadLimitSeconds;
        while (!item->PlayerModelLoaded() && !*preloadFailed && engine::Time::UnscaledTime() < giveUpAt) {
            co_await engine::NextFrame();
        }
        if (!item->PlayerModelLoaded()) item->IsLoadingModel = false;
        engine::Log::Info(engine::Format(str::kLogDownloadLoaded, id, item->PlayerModelLoaded()));
        co_await engine::NextFrame();
    }

    // The front is this task's own id, since the task waited for it to get there.
    if (!downloadQueue.empty()) {
        loadingIds.erase(downloadQueue.front());
        downloadQueue.erase(downloadQueue.begin());
    }
}

}  // namespace services
