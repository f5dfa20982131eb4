#pragma once
// src/gameplay/skins/SkinTasks.h — the skins' frame-spanning work on the interface root, which
// survives scene loads and keeps running while a skin's own object is hidden.

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

namespace gameplay::skins {

struct SkinTasks {
    // Starts `task` on the interface root; an empty handle when there is no Engine.
    static engine::TaskHandle Start(engine::Task task);
    // Stops the task held in `handle` (when running) and starts `task` in its place.
    static void Restart(engine::TaskHandle& handle, engine::Task task);
    static void Stop(engine::TaskHandle& handle);
    // Shows `obj` again after `seconds` (scaled), when it still exists.
    static void ShowAgain(engine::GameObject* obj, float seconds);
};

}  // namespace gameplay::skins
