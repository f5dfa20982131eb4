#pragma once
// src/ui/UVMoverOnce.h — moves its object once from `startPos` towards `endPos` over half the
// given duration, then puts it back at `startPos` (the level's scene-object switcher calls it when
// it switches to its second object). A new call starts over from `startPos`. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"

namespace ui {

class UVMoverOnce : public engine::Component {
    ENGINE_COMPONENT(UVMoverOnce)
public:
    engine::Vector3 startPos{0.0f};  // local positions
    engine::Vector3 endPos{0.0f};
    float testDuration = 2.0f;       // a setting for trying the move in a scene; not read here

    void Start() override;
    void JustDoIt(float duration);

    static void DeclareFields(engine::FieldList<UVMoverOnce>& f) {
        f.Add("startPos", &UVMoverOnce::startPos);
        f.Add("endPos", &UVMoverOnce::endPos);
        f.Add("testDuration", &UVMoverOnce::testDuration);
    }

private:
    engine::Task MoveRoutine(float duration);
    engine::Vector3 move_{0.0f};
    engine::Vector3 current_{0.0f};
    engine::TaskHandle task_;
};

}  // namespace ui
