#pragma once
// src/gameplay/rings/CollisionResult.h — the verdict of judging a ring at the player's roll angle.

#include <cstdint>

namespace gameplay::rings {

enum class CollisionResult : std::int32_t {
    Miss = 0,        // the angle missed the ring
    Normal = 1,      // a hit outside the perfect band, or one found only by the radius retries
    Perfect = 2,     // a hit inside the perfect band
    None = 3,        // no judgement (empty and surface rings; a ring point before it is judged)
    WrongColor = 4,  // a ring other than the correct one was hit (decided by the ring point)
};

}  // namespace gameplay::rings
