/*
 * Hands the component types of the preparation screen to game::RegisterTypes in four calls: the
 * item interface with the view and the difficulty buttons, the score panels, the skin list items
 * with their toggles, and the property panels.
 */
#include "src/GameTypes.h"

#include "src/screens/prepare/IPrepareBtnItem.h"
#include "src/screens/prepare/PrepareExpertBtnPanel.h"
#include "src/screens/prepare/PreparePropertyPanel.h"
#include "src/screens/prepare/PrepareScorePanels.h"
#include "src/screens/prepare/PrepareWndMono.h"

namespace screens {

void RegisterPrepareTypes() {
    game::RegisterTypes<IPrepareBtnItem, PrepareWndMono, PrepareDiffBtn, ExpertPanelLight, PrepareExpertBtnPanel>();
    game::RegisterTypes<PrepareBestScorePanel, SkinSoonUnlockPanel>();
    game::RegisterTypes<ActorItem, PrepareSkinBtnItem, PrepareToggle, PrepareToggleParent>();
    game::RegisterTypes<IPropertySkinPanel, PropertySkinPanel, PropertySkinSkillPanel, PreparePropertyPanel>();
}

}  // namespace screens
