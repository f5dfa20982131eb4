/*
 * Flies one ring along the z axis and lets the same object be used again: Show activates it at its
 * start depth, Advance lowers the depth each frame, and Hide switches it off once it has passed
 * the camera.
 */
#include "src/gameplay/LineShape.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "src/gameplay/GameplayConfig.h"
#include "src/gameplay/GameplayStrings.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(LineShape, engine::Component)
ENGINE_DEFINE_COMPONENT(LineCircle, LineShape)
ENGINE_DEFINE_COMPONENT(LineCircleFast, LineShape)

void LineShape::Show() {
    isShown = true;
    GetGameObject().SetActive(true);
    currentZ = startZ;
    GetTransform().SetLocalPosition({0.0f, 1.653f, currentZ});
}

void LineShape::Hide() {
    isShown = false;
    GetGameObject().SetActive(false);
}

void LineShape::Advance() {
    if (!isShown) return;
    // From depth 39 at speed 10 the ring has 43.5 units to go, so it hides after about 4.35
    // seconds.
    currentZ -= engine::Time::DeltaTime() * moveSpeed;
    GetTransform().SetLocalPosition({0.0f, 1.653f, currentZ});
    if (currentZ <= -4.5f) Hide();
}

void LineCircle::OnCreated() {
    startZ = 39.0f;
    moveSpeed = static_cast<float>(ConfigInt(str::kCfgLineCircleSpeed, 10));
}

void LineCircleFast::OnCreated() { moveSpeed = static_cast<float>(ConfigInt(str::kCfgLineCircleFastSpeed, 10)); }

}  // namespace gameplay
