#pragma once
// src/screens/songs/HumanPanels.h — the character panels of the song list's view: the unlock
// panel of the second human character, which stands over the list and goes when the list fades
// out, and the character tab beside it, which the preparation view hides.

#include "engine/core/Component.h"
#include "engine/core/TypeImpl.h"

namespace screens {

class HumanUnlockPanel : public engine::Component {
    ENGINE_COMPONENT(HumanUnlockPanel)
};

class HumanTabPanel : public engine::Component {
    ENGINE_COMPONENT(HumanTabPanel)
};

}  // namespace screens
