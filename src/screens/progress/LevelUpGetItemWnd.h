#pragma once
// src/screens/progress/LevelUpGetItemWnd.h — the level-up reward pop-up: the player's level and
// total stars with a short level-up animation, and the list of levels from the highest down to
// the one above the highest claimed, shown at its end. Confirm claims the last row's prize and,
// 1.5 s later (or once an open card-unlocked window closes), opens the level-up songs window
// with the cards the claim picked, and closes. One opening claims at most one prize.
//
// The claimed cards are copied when the claim is made, so the hand-over does not depend on the
// row staying on screen or on the prize item outliving this window. Main thread only.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/core/MessageDispatcher.h"
#include "src/screens/progress/LevelItems.h"
#include "src/ui/WindowBase.h"
#include "src/ui/lists/ScrollViewLevelPrefabs.h"
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"

namespace screens {

inline constexpr std::string_view kPrefabLevelUpGetItemWnd = "Prefabs/UI/LevelUpGetItemWnd";

class LevelUpGetItemWndMono : public engine::Component {
    ENGINE_COMPONENT(LevelUpGetItemWndMono)
public:
    engine::Ref<engine::ui::Slider> m_progressSlider;
    engine::Ref<engine::ui::Button> m_confirmBtn;
    engine::Ref<engine::ui::Text> m_starTxt;
    engine::Ref<engine::ui::Text> m_currLvTxt;
    engine::Ref<engine::ParticleSystem> m_levelUpEffect;
    engine::Ref<engine::ui::CanvasGroup> m_titleCanvasGroup;
    engine::Ref<engine::ui::RectTransform> m_titleRts;
    engine::Ref<engine::ui::Text> m_currLvTxt_Copy;
    engine::Ref<engine::ui::RectTransform> m_currLvTxt_Copy_Rts;
    engine::Ref<engine::GameObject> m_levelPanel_Go;
    engine::Ref<engine::ui::HorizontalLayoutGroup> m_hlg;
    engine::Ref<engine::ui::HorizontalLayoutGroup> m_hlg_copy;
    engine::Ref<ui::ScrollViewLevelPrefabs> m_scroll;
    engine::Ref<engine::ui::RectTransform> m_topLimitRts;
    engine::Ref<engine::ui::RectTransform> m_bottomLimitRts;
    std::vector<std::shared_ptr<engine::Material>> m_cardSMaterialArr;
    static void DeclareFields(engine::FieldList<LevelUpGetItemWndMono>& f);

    float Progress() const { return progress_; }
    // The cards of this opening's claim; none before a claim.
    const std::optional<ShopItemCards>& ClaimedCards() const { return claimed_; }
    void OnClickConfirm();
    void OpenSongsWnd();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetCardClipHeights();
    void LoadLevelList();
    engine::Task LoadListRoutine(std::vector<std::shared_ptr<ui::LevelItemModel>> models);
    void UpdateProgress();
    engine::Task ShowAnimRoutine();
    engine::Task NextStepRoutine();
    LevelSmallPrizeItem* LastRowPrize() const;
    void OnCardWindowClosed(core::Message& message);

    float progress_ = 0.0f;
    std::optional<ShopItemCards> claimed_;
    bool handedOver_ = false;
    bool listening_ = false;
};

class LevelUpGetItemWnd : public ui::WindowBase<LevelUpGetItemWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabLevelUpGetItemWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::Popup; }
    LevelUpGetItemWndMono* View() const { return view_.Get(); }

protected:
    void OnCreate() override;

private:
    engine::Ref<LevelUpGetItemWndMono> view_;
};

}  // namespace screens
