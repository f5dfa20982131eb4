#pragma once
// engine/content/Content.h — hooks the content module into an Engine's frame.
//
// The module keeps, per Engine: a hidden scene for loaded templates and pooled copies made ahead
// of time, the pending async resource and scene operations, the settings of scenes loaded from
// files, and the object pools. One system in the MainThreadQueue slot advances the async
// operations once a frame. Install is idempotent, and every call that needs the system installs
// it on Engine::Instance() by itself; call it at start-up to make the wiring visible. The state
// goes away with its Engine (pending operations are dropped without completing). Main thread only.

namespace engine {

class Engine;

class Content {
public:
    // Registers the content system on `engine` (once per Engine).
    static void Install(Engine& engine);
    // True when the content system runs on the current Engine.
    static bool Installed();
};

}  // namespace engine
