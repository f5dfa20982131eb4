#pragma once
// The shop's window tests run over the shipped resources with the game's start-up object: its
// interface root, managers and layers, at the reference screen size.

#include <filesystem>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/store/Paths.h"
#include "engine/ui/UI.h"
#include "src/core/GameShaders.h"
#include "tests/src/core/TestWorld.h"

namespace screens::testing {

inline void StartShippedGame(core::testing::TestWorld& world) {
    engine::Paths::SetResourcesPath(std::filesystem::path(GAME_SOURCE_DIR) / "resources");
    engine::Scene3D::Install(world.Engine());
    engine::ui::UI::Install(world.Engine());
    engine::ui::UI::SetScreenSize({1080, 1920});
    core::GameShaders::Register();
    if (auto root = engine::Resources::Load<engine::Template>("Prefabs/App/StartUpObject")) root->Instantiate(nullptr, false);
}

}  // namespace screens::testing
