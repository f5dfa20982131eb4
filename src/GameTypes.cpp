/*
 * Runs the folders' registration functions one after another and the sorting layers last; a folder
 * dropped from this sequence loses its registration.
 */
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
    // The screens folder splits its list over six functions, so a seventh would need its own call
    // here.
    screens::RegisterIngameTypes();
    screens::RegisterProgressTypes();
    screens::RegisterSongTypes();
    screens::RegisterShopTypes();
    screens::RegisterPrepareTypes();
    screens::RegisterSettingsTypes();
    services::RegisterComponentTypes();
    app::RegisterComponentTypes();
    ui::RegisterComponentTypes();
    diy::RegisterComponentTypes();
    tools::RegisterComponentTypes();
    // The sorting layers the templates' particles and drawing layers name.
    ui::RegisterSortingLayers();
}

}  // namespace game
