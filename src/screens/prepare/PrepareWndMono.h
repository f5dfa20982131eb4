#pragma once
// src/screens/prepare/PrepareWndMono.h — the view on the preparation window's object: the song's
// best score with its stars, the tablet layout, and the hand-over from the transition window
// that covered the scene change.
//
// The view makes the difficulty, best-score and skin-soon panels from their own templates when it
// starts. It hides the character tab
// panel, the shop's action panels and the card reward button when it starts; the window shows
// none of them. Main thread only.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/screens/prepare/PrepareExpertBtnPanel.h"
#include "src/screens/prepare/PrepareScorePanels.h"
#include "src/screens/progress/AchievementPanel.h"
#include "src/screens/shop/ShopSkinPanels.h"
#include "src/screens/songs/HumanPanels.h"
#include "src/ui/lists/LoopSpinnerView.h"

namespace screens {

class PrepareWndMono : public engine::Component {
    ENGINE_COMPONENT(PrepareWndMono)
public:
    engine::Ref<HumanTabPanel> m_humanTabPanel;
    engine::Ref<ShopEquipPanel> m_shopEquipPanel;
    engine::Ref<ShopUnlockPanel> m_shopUnlockPanel;
    engine::Ref<ShopUpgradePanel> m_shopUpgradePanel;
    engine::Ref<ui::LoopSpinnerView> m_loopSpinnerView;
    engine::Ref<engine::GameObject> m_animLineGo;
    engine::Ref<AchievementPanel> m_achievementPanel;
    engine::Ref<engine::GameObject> m_bestScorePanelGo;
    engine::Ref<engine::GameObject> m_cardRewardBtn;
    std::vector<engine::Ref<engine::ui::RectTransform>> m_moveRtsArray;
    engine::Ref<engine::GameObject> m_starInfoBanner;
    engine::Ref<engine::ui::Text> m_bestTxt;
    engine::Ref<engine::ui::Text> m_bestScoreTxt;
    engine::Ref<engine::GameObject> m_starRoot;
    // The panels' own templates, made under m_panelRoot (the view's object when empty).
    std::string expertBtnPanelPrefab;
    std::string bestScorePanelPrefab;
    std::string skinSoonPanelPrefab;
    engine::Ref<engine::GameObject> m_panelRoot;

    // The x of the centre line, in the items' anchored units.
    float centerX = 0.0f;

    static void DeclareFields(engine::FieldList<PrepareWndMono>& f);

    void Start() override;
    void OnEnable() override;

    // The label is localised again and the star row laid out anew (after a language change).
    void ResizeFontSize();
    engine::GameObject* BestScorePanelGo() const { return m_bestScorePanelGo.Get(); }
    engine::GameObject* AchievementPanelGo() const {
        return m_achievementPanel ? &m_achievementPanel->GetGameObject() : nullptr;
    }
    PrepareExpertBtnPanel* ExpertBtnPanel() const { return expertBtnPanel_.Get(); }
    PrepareBestScorePanel* BestScorePanel() const { return bestScorePanel_.Get(); }
    SkinSoonUnlockPanel* SkinSoonPanel() const { return skinSoonPanel_.Get(); }

private:
    void MakePanels();
    void ShowBestScore();
    engine::Task FitFontRoutine();
    engine::Task WaitWindowRoutine();

    engine::Ref<PrepareExpertBtnPanel> expertBtnPanel_;
    engine::Ref<PrepareBestScorePanel> bestScorePanel_;
    engine::Ref<SkinSoonUnlockPanel> skinSoonPanel_;
};

}  // namespace screens
