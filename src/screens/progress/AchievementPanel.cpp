#include "src/screens/progress/AchievementPanel.h"

#include "engine/core/GameObject.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(AchievementPanel, engine::Component)

void AchievementPanel::ShowInPrepareWnd(bool show) {
    GetGameObject().SetActive(false);
    if (show) GetGameObject().SetActive(true);
}

}  // namespace screens
