#pragma once
// src/core/SetActorIdlePos.h — puts the actor's weapon holder back in its idle pose.
//
// Sits on the actor model, two levels below the object that carries the PlayerHuman.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"

namespace core {

class SetActorIdlePos : public engine::Component {
    ENGINE_COMPONENT(SetActorIdlePos)
public:
    engine::Vector3 oriPosition{-0.108f, 0.07f, 0.002f};     // idle local position of the weapon holder
    engine::Vector3 oriRotition{3.197f, 1.148f, -99.163f};   // its idle local Euler angles, degrees
    engine::Ref<engine::Transform> handTransform;            // the hand whose pose InitializedPos takes

    static void DeclareFields(engine::FieldList<SetActorIdlePos>& f) {
        f.Add("oriPosition", &SetActorIdlePos::oriPosition);
        f.Add("oriRotition", &SetActorIdlePos::oriRotition);
        f.Add("handTransform", &SetActorIdlePos::handTransform);
    }
    static void DeclareMethods(engine::MethodList<SetActorIdlePos>& m) {
        m.Add("SetPos", &SetActorIdlePos::SetPos);
        m.Add("InitializedPos", &SetActorIdlePos::InitializedPos);
    }

    // Poses the parent of the PlayerHuman's weapon parent; nothing without one.
    void SetPos();
    // Takes the hand's current local pose as the idle pose.
    void InitializedPos();
};

}  // namespace core
