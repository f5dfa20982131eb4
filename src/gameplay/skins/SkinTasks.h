#pragma once
// src/gameplay/skins/SkinTasks.h — the skins' frame-spanning work on the interface root, which
// survives scene loads and keeps running while a skin's own object is hidden.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"

namespace gameplay {
class IPlayer;
}

namespace gameplay::skins {

class ModifyColorObj;

struct SkinTasks {
    // Starts `task` on the interface root; an empty handle when there is no Engine.
    static engine::TaskHandle Start(engine::Task task);
    // Stops the task held in `handle` (when running) and starts `task` in its place.
    static void Restart(engine::TaskHandle& handle, engine::Task task);
    static void Stop(engine::TaskHandle& handle);
    // Shows `obj` again after `seconds` (scaled), when it still exists.
    static void ShowAgain(engine::GameObject* obj, float seconds);
    // A skin change's effect, only while a level controller exists: hides `parent` for 0.2 s and
    // plays the player's cloth-change effect while the level plays, else `menuEffect`.
    static void PlayChangeEffect(engine::Transform* parent, bool playSound, void (IPlayer::*menuEffect)());
    // Waits until `obj` has registered with the tint registry; at once without one.
    static engine::Task WaitRegistered(engine::Ref<ModifyColorObj> obj);
};

}  // namespace gameplay::skins
