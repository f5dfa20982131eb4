#pragma once
// src/screens/progress/AchievementPanel.h — the song's achievements as the preparation window
// shows them beside the character. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/TypeImpl.h"

namespace screens {

class AchievementPanel : public engine::Component {
    ENGINE_COMPONENT(AchievementPanel)
public:
    // Hides the panel, then shows it in the preparation window when `show`.
    void ShowInPrepareWnd(bool show);
};

}  // namespace screens
