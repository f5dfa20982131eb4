#pragma once
// src/assets/CatalogUpdate.h — the steps every catalogue refresh shares: read the saved
// catalogue, ask the server which catalogues changed and take them.
//
//     auto update = std::make_shared<assets::CatalogUpdate>();
//     co_await assets::UpdateCatalogues(update);
//     for (const auto& locator : update->locators) ...
//
// A failed check counts as a check without updates; a failed update leaves `locators` empty.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "src/assets/AssetCatalog.h"

namespace assets {

struct CatalogUpdate {
    // The catalogues the server reported as changed.
    std::vector<std::string> names;
    // The keys of each catalogue taken.
    std::vector<ResourceLocator> locators;
    bool updated = false;
};

engine::Task UpdateCatalogues(std::shared_ptr<CatalogUpdate> out);

}  // namespace assets
