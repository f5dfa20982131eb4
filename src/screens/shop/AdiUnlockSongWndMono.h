#pragma once
// src/screens/shop/AdiUnlockSongWndMono.h — the view of the window that unlocks a song for an
// advert: taking it over a level leaves the level without a result.

#include "engine/core/Component.h"
#include "engine/core/TypeImpl.h"

namespace screens {

class AdiUnlockSongWndMono : public engine::Component {
    ENGINE_COMPONENT(AdiUnlockSongWndMono)
public:
    // The level ends without a result (game over −1) and its data is cleared.
    void LeaveLevel();
};

}  // namespace screens
