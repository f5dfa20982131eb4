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
#include "src/screens/prepare/IPrepareBtnItem.h"
#include "src/screens/prepare/PrepareExpertBtnPanel.h"
#include "src/screens/prepare/PreparePropertyPanel.h"
#include "src/screens/prepare/PrepareScorePanels.h"
#include "src/screens/progress/AchievementPanel.h"
#include "src/screens/shop/ShopSkinPanels.h"
#include "src/screens/songs/HumanPanels.h"
#include "src/gameplay/skins/ModifyColorManager.h"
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
    engine::Ref<PreparePropertyPanel> m_preparePropertyPanel;
    engine::Ref<engine::GameObject> m_animLineGo;
    engine::Ref<engine::ParticleSystem> m_upgradeTxtEffect;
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
    // The skin list with its tabs, property and action panels: made only in the skin variant.
    std::string skinListPrefab;
    engine::Ref<engine::GameObject> m_panelRoot;

    // The x of the centre line, in the items' anchored units.
    float centerX = 0.0f;
    data::SkinType currentSkinType = data::SkinType::Null;
    int wantedItemId = 0;

    // Distance from the centre line within which an item counts as centred, in anchored units.
    static constexpr float kCenterTolerance = 40.0f;
    // An item's width and the spacing between items, in the same units.
    static constexpr float kItemWidth = 216.0f;
    static constexpr float kItemSpacing = 37.0f;

    static void DeclareFields(engine::FieldList<PrepareWndMono>& f);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The label is localised again and the star row laid out anew (after a language change).
    void ResizeFontSize();
    engine::GameObject* BestScorePanelGo() const { return m_bestScorePanelGo.Get(); }
    engine::GameObject* AchievementPanelGo() const {
        return m_achievementPanel ? &m_achievementPanel->GetGameObject() : nullptr;
    }
    PrepareExpertBtnPanel* ExpertBtnPanel() const { return expertBtnPanel_.Get(); }
    PrepareBestScorePanel* BestScorePanel() const { return bestScorePanel_.Get(); }
    SkinSoonUnlockPanel* SkinSoonPanel() const { return skinSoonPanel_.Get(); }

    // ---- The skin list (skin variant only) ----
    void ClickSkinTab(data::SkinType kind);
    void CloseSkinTab();
    void FindAndAutoCentered(int id);
    // Kept without a caller: the same as FindAndAutoCentered.
    void SelectSkinItemById(int id) { FindAndAutoCentered(id); }
    void SelectSkinItemWhileClickTab();
    void UseSkinItem() { RefreshActionPanel(); }
    void UnlockSkinItem() { RefreshActionPanel(); }
    void UpgradeSkinItem();
    void StopAutoSelect();
    // Kept without a caller: puts the selected item in use on the rider.
    void ChangeSkinBySelectedItem();
    void HideActionPanels();
    IPrepareBtnItem* SelectedItem() const { return selectedItem.Get(); }
    // The record of the item last centred: the spinner recycles its views, so the record is kept.
    const std::shared_ptr<data::ShopItemData>& SelectedRecord() const { return selectedRecord; }
    // The item's x on the interface's main layer, measured like centerX.
    float ItemX(const IPrepareBtnItem& item) const;
    void SnapToNearestItem();
    // Whether a download that ended for `id` still has its item centred in an open list.
    bool StillWanted(int id) const;

private:
    void MakePanels();
    void ShowBestScore();
    engine::Task FitFontRoutine();
    engine::Task WaitWindowRoutine();
    void CenterWantedItem();
    void CenterAndApply(IPrepareBtnItem& item);
    void MarkSelectedItem();
    void RefreshActionPanel();
    // Moves the spinner as a normalized step of the list would (positive: items move left).
    void ScrollBy(double step);
    engine::Task CenterItemRoutine(double step, int id);
    // The visible item showing the record `id`, or null.
    IPrepareBtnItem* VisibleItem(int id) const;
    // The items' whole length with their spacing, in anchored units.
    double ListLength() const;
    engine::Task CenterItemRoutine2(double step);
    void Preview(IPrepareBtnItem& item);
    void PreviewActor(int id);
    void PreviewSword(const data::ShopItemData& record);
    void PreviewSkate(const data::ShopItemData& record);
    engine::Task DownloadSkinRoutine(std::shared_ptr<data::ShopItemData> record, engine::Ref<IPrepareBtnItem> item);
    static engine::Task SkateColorRoutine(int colorIndex, engine::Ref<gameplay::skins::ModifyColorObj> color);

    engine::Ref<IPrepareBtnItem> selectedItem;
    std::shared_ptr<data::ShopItemData> selectedRecord;
    engine::TaskHandle leftCenterTask, rightCenterTask, searchTask;

    engine::Ref<PrepareExpertBtnPanel> expertBtnPanel_;
    engine::Ref<PrepareBestScorePanel> bestScorePanel_;
    engine::Ref<SkinSoonUnlockPanel> skinSoonPanel_;
};

}  // namespace screens
