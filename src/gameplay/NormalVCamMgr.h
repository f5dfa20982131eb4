#pragma once
// src/gameplay/NormalVCamMgr.h — the level's camera rig: the normal virtual camera that follows
// the character, the zoom-out of screw rides and the turn of the preparation view.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"

namespace gameplay {

class NormalVCamMgr : public engine::Component {
    ENGINE_COMPONENT(NormalVCamMgr)
public:
    engine::Ref<engine::Transform> follow;  // what the normal camera follows
    bool EndShowRings = true;               // the preparation view has finished showing the rings
    float rotationX = 0.0f;
    engine::Event<> MoveToFollowComplete;

    void Follow(engine::Transform* target) { follow = target; }
    // The preparation view turns the camera down by `x` degrees (instantly or not).
    void SetRotationX(float x, bool instant);
    // Screw rides move the camera up and back.
    void MoveUp() { movedUp_ = true; }
    void Reset() { movedUp_ = false; }
    bool IsMovedUp() const { return movedUp_; }
    // Extra objects hung on the rig by the scenery.
    void AddSon(engine::GameObject* son);
    void DestroyAllSons();

private:
    bool movedUp_ = false;
    std::vector<engine::Ref<engine::GameObject>> sons_;
};

}  // namespace gameplay
