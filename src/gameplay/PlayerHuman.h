#pragma once
// src/gameplay/PlayerHuman.h — the human character component on an actor model.
//
// Its fields name the places on the model where the other items go: the skate, the sword (not
// every model has a hand for one) and the cloth, and the body's renderer that cloth materials
// dress. They are set on the actor's template.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Renderer.h"

namespace gameplay {

class PlayerHuman : public engine::Component {
    ENGINE_COMPONENT(PlayerHuman)
public:
    engine::Ref<engine::Transform> SkateParent;   // the skate model goes under it
    engine::Ref<engine::Transform> WeaponParent;  // the sword model goes under it; may be missing
    engine::Ref<engine::Transform> ClothParent;   // a cloth model goes under it
    engine::Ref<engine::Renderer> BodyRenderer;   // the body, for cloths that change its material

    static void DeclareFields(engine::FieldList<PlayerHuman>& f) {
        f.Add("SkateParent", &PlayerHuman::SkateParent);
        f.Add("WeaponParent", &PlayerHuman::WeaponParent);
        f.Add("ClothParent", &PlayerHuman::ClothParent);
        f.Add("BodyRenderer", &PlayerHuman::BodyRenderer);
    }
};

}  // namespace gameplay
