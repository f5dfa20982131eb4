#pragma once
// src/core/Delay.h — hides its object when the object starts and shows it again after a while.
//
// Placed on template objects (delayTime is set per object there). The object and all its
// children are deactivated in Start and reactivated by DelayFunc after delayTime seconds of
// scaled game time; the invoke survives the deactivation.

#include "engine/core/Component.h"
#include "engine/core/TypeImpl.h"

namespace core {

class Delay : public engine::Component {
    ENGINE_COMPONENT(Delay)
public:
    float delayTime = 1.0f;  // seconds of scaled game time

    static void DeclareFields(engine::FieldList<Delay>& f) { f.Add("delayTime", &Delay::delayTime); }
    static void DeclareMethods(engine::MethodList<Delay>& m) { m.Add("DelayFunc", &Delay::DelayFunc); }

    // Activates the object and all its children.
    void DelayFunc();

    void Start() override;
};

}  // namespace core
