/*
 * Each frame adds direction × speed × frame time along the object's own axes, so a direction
 * longer than 1 also moves it faster.
 */
#include "src/gameplay/Mover.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(Mover, engine::Component)

void Mover::Update() {
    if (isStop) return;
    GetTransform().Translate(direction * (speed * engine::Time::DeltaTime()), engine::Space::Self);
}

}  // namespace gameplay
