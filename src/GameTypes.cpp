#include "src/GameTypes.h"

namespace game {

void RegisterComponentTypes() {
    core::RegisterComponentTypes();
    data::RegisterComponentTypes();
    assets::RegisterComponentTypes();
    gameplay::RegisterComponentTypes();
    gameplay::skins::RegisterComponentTypes();
    gameplay::rings::RegisterComponents();
    screens::RegisterComponentTypes();
    app::RegisterComponentTypes();
    ui::RegisterComponentTypes();
    diy::RegisterComponentTypes();
}

}  // namespace game
