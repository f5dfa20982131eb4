#pragma once
// tools/models/Level.h — the level's templates, its six environment scenes and their looks.
//
// What the files hold (every path below resources/):
//   Scenes/<Env>.json              Tunnel, Universe, City (regular), Halloween, HalloweenOld, Green:
//                                  "<Env>Environment" with the environment's light, the long
//                                  tunnel around the run, "LightObjs" (light rails the level
//                                  switches), "SwitchObj" (arches a UVMoverOnce drives), a
//                                  "RotateTunnel" ahead (shell, CoreEnd, trigger volume) and, in
//                                  the two Halloween scenes, the HalloweenSceneBg backdrop
//   Prefabs/Level/Gamer, SettingGamer   the controllers (GameMode, FeverSpeedLineEffect)
//   Prefabs/Level/NormalVCam       the camera rig, carrying the pass-through body the tunnels feel
//   Prefabs/Level/SpeedVCam        the wide camera used at speed
//   Prefabs/Level/UniverseFollow   the star dome the rig carries after a universe segment
//   Prefabs/Scenery/<Name>         the seven templates the level scene preloads: the scenery
//                                  kinds "Scenery" and "Universe" the spawner lays along the
//                                  run, and the ring parts "Star", "Arrow", "ColorSwitch",
//                                  "Arch", "LightBar"
//   Materials/Environments/<Look>/TunnelLong, Shell, Light   the long tunnel's strip, the rotating
//                                  tunnel's bands (Models/Scenery/Textures/Bands<Look>) and the rails
//   Materials/Level/Universe, Parts, Scenery          shared looks of the templates
// Environments and looks pair up as kLevelEnvironments lists.
//
// Draw order of the level's looks. Their see-through pieces are huge and far apart (the long
// tunnel's centre lies hundreds of units ahead, the star dome rides on the camera), so sorting
// them by distance puts them in an arbitrary order and the dome ends up covering the tunnel.
// Each look therefore names its render queue and the queues alone decide:
//   1000  background: the star dome (Universe), drawn first, writing no depth
//   2000  opaque scenery: rails, arches, parts, floor (their shaders' own queue)
//   2900  the tunnel's walls (TunnelLong, Tunnel), over the background
//   2910  the rotating tunnel's shell, which lies inside the walls
//   3000  transparent effects: rings, glows, particles (their shaders' own queue)
//   4000+ the interface

#include <cstdint>
#include <vector>

#include "tools/models/Content.h"

namespace models {

struct LevelEnvironment {
    const char* scene;  // Scenes/<scene>
    const char* look;   // Materials/Environments/<look>
    bool halloween;     // carries the seasonal backdrop
    std::uint32_t line;     // the look's bright colour: light and rails
    std::uint32_t ambient;  // the scene's ambient light
};
inline constexpr LevelEnvironment kLevelEnvironments[] = {
    {"Tunnel", "Neon", false, 0x38D9F5, 0x14304A},           {"Universe", "Dusk", false, 0xFFB040, 0x0A0A28},
    {"City", "Ice", false, 0xF0F8FF, 0x2A2030},              {"Halloween", "Halloween", true, 0xF07A1A, 0x301A08},
    {"HalloweenOld", "HalloweenOld", true, 0x9AF040, 0x281808}, {"Green", "Green", false, 0xB0F060, 0x0C3018},
};
// The seven scenery templates, in the level scene's order.
inline constexpr const char* kSceneryTemplates[] = {"Scenery", "Universe", "Star", "Arrow", "ColorSwitch", "Arch", "LightBar"};

inline constexpr int kBackgroundQueue = 1000;
inline constexpr int kTunnelWallQueue = 2900;
inline constexpr int kTunnelShellQueue = 2910;

// Every file above; paths relative to the checkout.
std::vector<Output> LevelContent();

}  // namespace models
