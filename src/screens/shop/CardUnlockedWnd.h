#pragma once
// src/screens/shop/CardUnlockedWnd.h — the announcement of a skin that collected enough cards to
// unlock: grade background, icon, name, the bonus it gives at level 1, an unlock animation that
// fades out, and equip and close. Closing always sends the card-unlocked-closed message after the
// window is gone, so its opener can show the next skin. Main thread only.

#include <memory>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/data/ShopItemData.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabCardUnlockedWnd = "Prefabs/UI/CardUnlockedWnd";

class CardUnlockedWndMono : public engine::Component {
    ENGINE_COMPONENT(CardUnlockedWndMono)
public:
    engine::Ref<engine::GameObject> m_bgS;
    engine::Ref<engine::GameObject> m_bgA;
    engine::Ref<engine::GameObject> m_bgB;
    engine::Ref<engine::ui::Text> m_nameTxt;
    engine::Ref<engine::ui::Text> m_addNumTxt;
    engine::Ref<engine::ui::Image> m_iconImg;
    engine::Ref<engine::GameObject> m_scoreGo;
    engine::Ref<engine::GameObject> m_hpGo;
    engine::Ref<engine::GameObject> m_diamondGo;
    engine::Ref<engine::GameObject> m_addCardGo;
    engine::Ref<engine::ui::Button> m_equipBtn;
    engine::Ref<engine::ui::Button> m_closeBtn;
    engine::Ref<engine::GameObject> m_Effect_S;
    engine::Ref<engine::GameObject> m_Effect_A;
    engine::Ref<engine::GameObject> m_openEffect;
    engine::Ref<engine::Animator> m_unlockAnim;
    engine::Ref<engine::ui::CanvasGroup> m_unlockAnimCG;
    static void DeclareFields(engine::FieldList<CardUnlockedWndMono>& f);

    void SetData(std::shared_ptr<data::ShopItemData> record);
    const std::shared_ptr<data::ShopItemData>& Record() const { return record_; }
    // Closes the window, then sends the card-unlocked-closed message.
    void Close();
    void OnEquipButton();

    void Start() override;
    void OnDestroy() override;

private:
    void ShowGradeBackground();
    void ShowAddProperty();
    engine::Task UnlockAnimRoutine();

    std::shared_ptr<data::ShopItemData> record_;
};

class CardUnlockedWnd : public ui::WindowBase<CardUnlockedWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabCardUnlockedWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::Common; }

    void SetData(std::shared_ptr<data::ShopItemData> record);
    CardUnlockedWndMono* View() const { return view_.Get(); }

protected:
    void OnCreate() override;

private:
    engine::Ref<CardUnlockedWndMono> view_;
};

}  // namespace screens
