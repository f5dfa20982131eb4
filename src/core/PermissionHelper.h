#pragma once
// src/core/PermissionHelper.h — the runtime permissions that reading the player's own audio
// files needs, checked before the song search window opens.
//
// Its lines go straight to the engine's log, each after a fixed tag.

#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "src/core/BehaviourSingleton.h"

namespace core {

class PermissionHelper : public BehaviourSingleton<PermissionHelper> {
    ENGINE_COMPONENT(PermissionHelper)
public:
    // The three permissions checked and asked for.
    static std::vector<std::string> Permissions();

    // Logs whether each permission is granted; true when at least one is.
    bool CheckPermission();
    // Starts the request task and returns at once: with a permission granted (already, or by
    // the player's answer) the song search window opens, else the application's settings page.
    void Request();

private:
    engine::Task RequestPermission();
    bool granted_ = false;
};

}  // namespace core
