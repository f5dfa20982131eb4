#pragma once
// src/gameplay/CameraShake.h — shakes a transform's local position for a set time along one of
// four patterns (0 random, 1 up, 2 left, 3 forward); Shake starts it, and so does the P key.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"

namespace gameplay {

class CameraShake : public engine::Component {
    ENGINE_COMPONENT(CameraShake)
public:
    engine::Ref<engine::Transform> camTransform;  // its own transform when none is set
    float shake = 0.0f;                           // seconds left
    float shakeTimeValue = 0.0f;
    float shakeAmount = 0.0f;
    float decreaseFactor = 15.0f;  // radians a second of the sine
    int ShakeType = 1;
    engine::Vector3 shakeVector3{0.0f, 0.0f, 0.0f};
    engine::Vector3 restPosition{0.0f, 0.0f, 0.0f};

    void Shake();

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    static void DeclareFields(engine::FieldList<CameraShake>& f);
};

}  // namespace gameplay
