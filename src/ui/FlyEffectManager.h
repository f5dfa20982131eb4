#pragma once
// src/ui/FlyEffectManager.h — flying reward icons from the world to the resource bar. Lives for
// the whole run.

#include <functional>
#include <map>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Task.h"
#include "src/core/BehaviourSingleton.h"

namespace ui {

class FlyEffectManager : public core::BehaviourSingleton<FlyEffectManager> {
    ENGINE_COMPONENT(FlyEffectManager)
public:
    // Seconds each icon flies, and between two icons' starts (scaled time).
    static constexpr float kFlightTime = 0.6f;
    static constexpr float kIconInterval = 0.05f;

    // Flies `num` icons of kind `type` (diamond or revive coin) from the world position `pos` to
    // the resource bar, with the reward sound when `playSound` is set, and runs `overEvent` once
    // the last icon has arrived. A kind without an icon template flies nothing visible but keeps
    // the same timing.
    void CreateDiamondOrReviveCoinTrackMover(int type, int num, engine::Vector3 pos, std::function<void()> overEvent,
                                             bool playSound);
    // Icons of kind `type` fly to `target` instead of the resource bar while it exists (the card
    // kind 64 flies to the in-game window's key icon); null forgets the kind's target.
    void SetKindTarget(int type, engine::Transform* target);

private:
    std::map<int, engine::Ref<engine::Transform>> kindTargets_;
    engine::Task Fly(int type, int num, engine::Vector3 pos, std::function<void()> overEvent);
};

}  // namespace ui
