#pragma once
// src/core/GameShaders.h — the game's own shaders: scenery, the surface strip, UV mover, palette
// tint, sword tint and glow, toon, head, reflection and palette-pick looks of the models, and the
// interface's gradient, grey and loading-texture materials.
//
// Register() gives each one a program (engine/scene3d/Material.h, "Game programs") under the names
// of the string table's [Shaders] section; materials (.mat.json files or code) name them like any
// shader. Call it once at start, before the first material of these shaders loads; calling it
// again replaces the records in place. Main thread only.

namespace core {

class GameShaders {
public:
    static void Register();
};

}  // namespace core
