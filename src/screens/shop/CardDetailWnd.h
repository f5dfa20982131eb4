#pragma once
// src/screens/shop/CardDetailWnd.h — one skin as a card: name, grade, property line, skill text,
// a preview on the character (actors and cloths) or as a model of its own (swords and skates),
// and the shop's unlock, upgrade and equip panels.
//
// It opens over the shop or a reward screen; an upgrade plays a short celebration, a refusal for
// lack of cards shows a mark for 2 s. Closing puts the character back where the shop's preview
// stood. A banner advert shows while it is open. Main thread only.

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ShopItemData.h"
#include "src/screens/shop/ShopSkinPanels.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabCardDetailWnd = "Prefabs/UI/CardDetailWnd";

// The property line of the card: the mark of its bonus kind and the value at its level.
class CardDetailOtherInfo : public engine::Component {
    ENGINE_COMPONENT(CardDetailOtherInfo)
public:
    engine::Ref<engine::GameObject> m_diamondGo;
    engine::Ref<engine::GameObject> m_hpGo;
    engine::Ref<engine::GameObject> m_scoreGo;
    engine::Ref<engine::GameObject> m_cardGo;
    engine::Ref<engine::ui::Text> m_addTxt;
    engine::Ref<engine::ui::Text> m_lvAddTxt;
    static void DeclareFields(engine::FieldList<CardDetailOtherInfo>& f);

    void SetData(std::shared_ptr<data::ShopItemData> record);
    const std::shared_ptr<data::ShopItemData>& Record() const { return record_; }

private:
    std::shared_ptr<data::ShopItemData> record_;
};

// The card-kind line: the combo that earns cards and the cards a skin adds; hidden for other kinds.
class CardDetailCardInfo : public engine::Component {
    ENGINE_COMPONENT(CardDetailCardInfo)
public:
    engine::Ref<engine::ui::Text> m_addTxt;
    engine::Ref<engine::ui::Text> m_lvAddTxt;
    static void DeclareFields(engine::FieldList<CardDetailCardInfo>& f);

    void SetData(std::shared_ptr<data::ShopItemData> record);

private:
    std::shared_ptr<data::ShopItemData> record_;
};

class CardDetailWndMono : public engine::Component {
    ENGINE_COMPONENT(CardDetailWndMono)
public:
    engine::Ref<engine::ui::Button> m_closeBtn;
    engine::Ref<engine::ui::Text> m_nameTxt;
    engine::Ref<engine::ui::Text> m_lvTxt;
    engine::Ref<engine::GameObject> m_gradeSGo;
    engine::Ref<engine::GameObject> m_gradeAGo;
    engine::Ref<engine::GameObject> m_gradeBGo;
    engine::Ref<engine::ui::Text> m_detailTxt1;
    engine::Ref<ShopUnlockPanel> m_shopUnlockPanel;
    engine::Ref<ShopUpgradePanel> m_shopUpgradePanel;
    engine::Ref<ShopEquipPanel> m_shopEquipPanel;
    engine::Ref<engine::ui::RectTransform> m_swordPos;
    engine::Ref<engine::ui::RectTransform> m_skatePos;
    engine::Ref<engine::GameObject> m_upgradeEffect;
    engine::Ref<CardDetailOtherInfo> m_cardDetailOtherInfo;
    engine::Ref<engine::GameObject> m_cardNotEnoughGo;
    engine::Ref<engine::ui::RectTransform> m_lvTxtRts;
    engine::Ref<engine::ui::RectTransform> m_addTxtRts;
    engine::Ref<engine::ui::RectTransform> m_lvAddTxtRts;
    engine::Ref<engine::ui::RectTransform> m_otherInfoIconPanelRts;
    engine::Ref<engine::GameObject> m_txtLayoutGo;
    engine::Ref<engine::GameObject> m_tipTxtGo;
    static void DeclareFields(engine::FieldList<CardDetailWndMono>& f);

    void SetData(std::shared_ptr<data::ShopItemData> record);
    const std::shared_ptr<data::ShopItemData>& Record() const { return record_; }
    // Set while a sword or skate is previewed with the character hidden.
    bool Previewing() const { return preview_; }

    void RefreshDetail();
    void OnUpgradeRefused();
    void PlayUpgradeCelebration();
    // Puts the character back and closes the window, a frame apart.
    engine::Task CloseRoutine();

    void Start() override;
    void OnDestroy() override;

private:
    void ShowGradeMarks();
    void ShowActionPanel();
    void ShowSkillText();
    void ShowPreview();
    void PreviewActor(int actorId, bool effect);
    engine::Task ClothPreviewRoutine(int actorId);
    engine::Task ActorRunRoutine();
    engine::Task CardTipRoutine();
    void HidePlayer();
    void ShowPlayerIdle();
    void LoadSwordPreview();
    void PlaceSwordPreview(const std::shared_ptr<engine::Template>& prefab);
    void LoadSkatePreview();
    void PlaceSkatePreview(const std::shared_ptr<engine::Template>& prefab, bool resetColour);
    void RestorePlayer();
    void AddListeners();
    void RemoveListeners();

    std::shared_ptr<data::ShopItemData> record_;
    bool preview_ = false;
    bool listening_ = false;
    engine::TaskHandle tipTask_;
    engine::TaskHandle colourTask_;
    core::MessageHandler unlocked_, upgraded_, used_, vip_, refused_;
};

class CardDetailWnd : public ui::WindowBase<CardDetailWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabCardDetailWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::Common; }

    void SetData(std::shared_ptr<data::ShopItemData> record);
    CardDetailWndMono* View() const { return view_.Get(); }

protected:
    void OnCreate() override;

private:
    engine::Ref<CardDetailWndMono> view_;
    engine::Ref<engine::ui::RectTransform> rect_;
};

}  // namespace screens
