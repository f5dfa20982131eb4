#pragma once
// src/GameTypes.h — the game's component types, registered folder by folder.
//
// Templates create components by type name, but the linker keeps a component's object file only
// when some code names the type. So every folder of src/ that defines components has one
// RegisterComponentTypes() listing all of them (a new component goes into its folder's list), and
// game::RegisterComponentTypes() calls them all and registers the sorting layers the templates
// name (ui::RegisterSortingLayers). The game's start calls it before the first scene loads; so
// does the setup of every game test.

namespace game {

// Asks for each type record, which registers the type and keeps its object file in the link.
template <typename... Types>
void RegisterTypes() {
    (Types::StaticType(), ...);
}

// Every folder's component types.
void RegisterComponentTypes();

}  // namespace game

namespace app { void RegisterComponentTypes(); }
namespace assets { void RegisterComponentTypes(); }
namespace core { void RegisterComponentTypes(); }
namespace data { void RegisterComponentTypes(); }
namespace gameplay { void RegisterComponentTypes(); }
namespace gameplay::skins { void RegisterComponentTypes(); }
namespace gameplay::rings { void RegisterComponents(); }
namespace screens {
void RegisterIngameTypes();
void RegisterProgressTypes();
void RegisterSongTypes();
void RegisterShopTypes();
void RegisterPrepareTypes();
void RegisterSettingsTypes();
}  // namespace screens
namespace services { void RegisterComponentTypes(); }
namespace tools { void RegisterComponentTypes(); }
namespace ui { void RegisterComponentTypes(); }
namespace diy { void RegisterComponentTypes(); }
