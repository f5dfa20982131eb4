#include "src/GameTypes.h"

#include "src/ui/VisualHelpers.h"

namespace game {

void RegisterComponentTypes() {
    core::RegisterComponentTypes();
    data::RegisterComponentTypes();
    assets::RegisterComponentTypes();
    gameplay::RegisterComponentTypes();
    gameplay::skins::RegisterComponentTypes();
    gameplay::rings::RegisterComponents();
    screens::RegisterIngameTypes();
    screens::RegisterProgressTypes();
    screens::RegisterSongTypes();
    screens::RegisterShopTypes();
    screens::RegisterPrepareTypes();
    services::RegisterComponentTypes();
    app::RegisterComponentTypes();
    ui::RegisterComponentTypes();
    diy::RegisterComponentTypes();
    // The sorting layers the templates' particles and drawing layers name.
    ui::RegisterSortingLayers();
}

}  // namespace game
