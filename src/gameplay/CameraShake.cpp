/*
 * Offsets a transform by a sine whose phase is the time left, so the swing dies down as the time
 * runs out. Awake picks the transform, OnEnable records its resting place, Shake sets the time and
 * direction, and LateUpdate moves it once a frame. A new Shake during a running one restarts the
 * time and does not stack.
 */
#include "src/gameplay/CameraShake.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(CameraShake, engine::Component)

void CameraShake::DeclareFields(engine::FieldList<CameraShake>& f) {
    f.Add("camTransform", &CameraShake::camTransform);
    f.Add("shakeTimeValue", &CameraShake::shakeTimeValue);
    f.Add("shakeAmount", &CameraShake::shakeAmount);
    f.Add("decreaseFactor", &CameraShake::decreaseFactor);
    f.Add("ShakeType", &CameraShake::ShakeType);
}

void CameraShake::Awake() {
    if (!camTransform) camTransform = &GetTransform();
}

void CameraShake::OnEnable() {
    if (camTransform) restPosition = camTransform->LocalPosition();
}

void CameraShake::Shake() {
    shake = shakeTimeValue;
    // Only z is refreshed: x and y may hold a running shake's offset and must stay as OnEnable
    // read them.
    if (camTransform) restPosition.z = camTransform->LocalPosition().z;
    switch (ShakeType) {
        case 0: shakeVector3 = engine::Random::InsideUnitSphere() * shakeAmount; break;
        case 1: shakeVector3 = {0.0f, shakeAmount, 0.0f}; break;
        case 2: shakeVector3 = {-shakeAmount, 0.0f, 0.0f}; break;
        case 3: shakeVector3 = {0.0f, 0.0f, shakeAmount}; break;
        // An unknown type keeps the previous direction, which is zero at first.
        default: break;
    }
}

void CameraShake::LateUpdate() {
    if (engine::Input::GetKeyDown(engine::KeyCode::P)) Shake();
    if (!(shake > 0.0f)) {
        shake = 0.0f;
        return;
    }
    if (!camTransform) return;
    // With 0.2 s left and a factor of 15 this is sin(3) = 0.14; at 0.1 s it is sin(1.5), about 1;
    // at 0.01 s it is back to 0.15.
    const float s = std::sin(shake * decreaseFactor);
    const engine::Vector3 offset =
        ShakeType == 0 ? s * engine::Random::InsideUnitSphere() * shakeAmount : s * shakeVector3;
    const float z = camTransform->LocalPosition().z;
    // z builds on the current position, so types 0 and 3 add up frame by frame: the camera drifts
    // along the track during the shake instead of snapping back to where it started.
    camTransform->SetLocalPosition({restPosition.x + offset.x, restPosition.y + offset.y, z + offset.z});
    restPosition.z = z;
    shake -= engine::Time::DeltaTime();
}

}  // namespace gameplay
