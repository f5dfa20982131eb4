/*
 * Awaits three catalogue steps in order, initialise, check and update, and writes the outcome into
 * `out`, whose by-value pointer keeps the result alive while the coroutine is suspended.
 */
#include "src/assets/CatalogUpdate.h"

namespace assets {

engine::Task UpdateCatalogues(std::shared_ptr<CatalogUpdate> out) {
    AssetCatalog& catalog = AssetCatalog::Instance();
    auto init = catalog.InitializeAsync();
    co_await init;
    auto check = catalog.CheckForCatalogUpdates();
    co_await check;
    if (check->Succeeded()) out->names = check->Value();
    if (out->names.empty()) co_return;
    auto update = catalog.UpdateCatalogs(out->names);
    co_await update;
    if (!update->Succeeded()) co_return;
    out->locators = update->Value();
    out->updated = true;
}

}  // namespace assets
