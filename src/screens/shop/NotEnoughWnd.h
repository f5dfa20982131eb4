#pragma once
// src/screens/shop/NotEnoughWnd.h — the pop-up for a missing resource: it names the resource and
// how much is missing, and offers some of it for free: for flashes and diamonds the resource
// shop's daily offer (the same saved counters), for shields one shield per rewarded advert. A
// banner advert shows while it is open.
//
// Its opener sets CostType and NeedNum as soon as it is open. The daily counters are read again
// at every claim, so this window and the resource shop open together never pass the limit.
// Main thread only.

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/core/MessageDispatcher.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabNotEnoughWnd = "Prefabs/UI/NotEnoughWnd";

class NotEnoughTopFreeItem : public engine::Component {
    ENGINE_COMPONENT(NotEnoughTopFreeItem)
public:
    engine::Ref<engine::GameObject> m_diamondImgGo;
    engine::Ref<engine::GameObject> m_flashImgGo;
    engine::Ref<engine::GameObject> m_shieldImgGo;
    engine::Ref<engine::ui::Text> m_numTxt;
    engine::Ref<engine::ui::Button> m_freeBtn;
    engine::Ref<engine::GameObject> m_freeBtnGo;
    engine::Ref<engine::ui::Button> m_adBtn;
    engine::Ref<engine::GameObject> m_adBtnGo;
    engine::Ref<engine::ui::Text> m_adBtnTxt;
    static void DeclareFields(engine::FieldList<NotEnoughTopFreeItem>& f);

    void Refresh();
    void OnFreeClick();
    void OnAdClick();
    bool FreeClaim() const { return freeClaim_; }

    void Start() override;
    void OnDestroy() override;

private:
    // Grants one claim of the window's kind; false when the day's counter no longer allows it.
    bool Claim(bool free);

    std::string adType_;
    bool freeClaim_ = false;
};

class NotEnoughTopPanel : public engine::Component {
    ENGINE_COMPONENT(NotEnoughTopPanel)
public:
    engine::Ref<engine::ui::Text> m_titleTxt;
    engine::Ref<engine::ui::Text> m_infoTxt;
    engine::Ref<NotEnoughTopFreeItem> m_freeItem;
    static void DeclareFields(engine::FieldList<NotEnoughTopPanel>& f);
    void Start() override;
};

class NotEnoughWndMono : public engine::Component {
    ENGINE_COMPONENT(NotEnoughWndMono)
public:
    engine::Ref<engine::ui::Button> m_closeBtn;
    engine::Ref<engine::ui::Button> m_tabCloseBtn;
    static void DeclareFields(engine::FieldList<NotEnoughWndMono>& f);
    void Start() override;
    void OnDestroy() override;

private:
    core::MessageHandler vip_;
    bool listening_ = false;
};

class NotEnoughWnd : public ui::WindowBase<NotEnoughWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabNotEnoughWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::MessageBox; }

    // The missing resource: 1 flash, 2 diamond, 3 shield; other kinds leave the window without data.
    int CostType() const { return costType_; }
    void SetCostType(int kind);
    // The amount needed in all; 0 states none.
    int NeedNum() const { return needNum_; }
    void SetNeedNum(int value) { needNum_ = value; }

protected:
    void OnCreate() override;
    void OnClose() override;

private:
    int costType_ = 0;
    int needNum_ = 0;
};

}  // namespace screens
