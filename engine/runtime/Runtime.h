#pragma once
// engine/runtime/Runtime.h — puts the engine's modules into the frame loop.
//
// An Engine alone runs objects, tasks and invokes. Runtime::Install adds the per-frame work of
// every other module to the slots Engine.h names (web polling, audio advance, saved-settings
// flush, ...) and hooks pause and quit so saved settings are written then. The game's
// executable and every scene test call it once after making the Engine. Main thread only.

namespace engine {

class Engine;

class Runtime {
public:
    // Registers every module's systems and application hooks on `engine`.
    static void Install(Engine& engine);
    // Ends what the modules hold open (web transfers, worker decodes, the settings file).
    static void Shutdown();
};

}  // namespace engine
