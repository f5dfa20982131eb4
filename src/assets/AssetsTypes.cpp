/*
 * Registers the asset components with the game's type registry in one call, so each new component
 * belongs in this list.
 */
#include "src/GameTypes.h"

#include "src/assets/AssetCatalogPrefetcher.h"
#include "src/assets/AssetUtility.h"
#include "src/assets/ResourceUpdater.h"
#include "src/assets/SetCanvasBounds.h"

namespace assets {

void RegisterComponentTypes() {
    game::RegisterTypes<AssetCatalogPrefetcher, AssetUtility, ResourceUpdater, SetCanvasBounds>();
}

}  // namespace assets
