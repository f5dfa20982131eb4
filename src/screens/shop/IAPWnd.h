#pragma once
// src/screens/shop/IAPWnd.h — the resource shop: a scrolling view cut into sections (daily,
// diamonds, flashes, shields, advert tickets) with the daily free diamond, flash and shield items.
//
// Each free item gives its amount at most its limit times a day: the first claim free, every
// further one for an advert ticket (diamonds and flashes) or a rewarded advert. The saved
// counters are read again at every claim, also when an advert's reward arrives, so two windows
// open at once never pass the limit. Main thread only.

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/core/MessageDispatcher.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabIAPWnd = "Prefabs/UI/IAPWnd";

// A daily free offer of the shop: which counter, limit, amount and resource it works with.
struct FreeOffer {
    int resource = 0;  // reward code: 1 flashes, 2 diamonds, 3 shields
    bool ticketPath = false;
    int Claims() const;
    int Limit() const;
    int Amount() const;
    void CountClaim() const;
    // Adds the amount to the player's counter of the resource.
    void Grant() const;
};

// The base of the diamond and flash items: their shared parts, the ticket path and the ticket
// icon that follows the ticket count.
class IAPItemBase : public engine::Component {
    ENGINE_COMPONENT(IAPItemBase)
public:
    engine::Ref<engine::ui::Button> m_freeBtn;
    engine::Ref<engine::ui::Button> m_adBtn;
    engine::Ref<engine::ui::Text> m_adBtnTxt;
    engine::Ref<engine::GameObject> m_soldGo;
    engine::Ref<engine::GameObject> m_adTicketGo;
    engine::Ref<engine::GameObject> m_adIconGo;
    static void DeclareFields(engine::FieldList<IAPItemBase>& f);

    virtual FreeOffer Offer() const = 0;
    void Refresh();
    void OnFreeClick();
    void OnAdClick();
    void Start() override;
    void OnDestroy() override;

private:
    core::MessageHandler tickets_;
    bool listening_ = false;
};

class IAPFreeDiamondItem : public IAPItemBase {
    ENGINE_COMPONENT(IAPFreeDiamondItem)
public:
    engine::Ref<engine::ui::Text> m_numTxt;
    static void DeclareFields(engine::FieldList<IAPFreeDiamondItem>& f);

    FreeOffer Offer() const override { return {2, true}; }
    void Start() override;
};

class IAPFreeFlashItem : public IAPItemBase {
    ENGINE_COMPONENT(IAPFreeFlashItem)
public:
    static void DeclareFields(engine::FieldList<IAPFreeFlashItem>&) {}
    FreeOffer Offer() const override { return {1, true}; }
};

class IAPFreeShieldItem : public engine::Component {
    ENGINE_COMPONENT(IAPFreeShieldItem)
public:
    engine::Ref<engine::ui::Button> m_freeBtn;
    engine::Ref<engine::ui::Button> m_adBtn;
    engine::Ref<engine::ui::Text> m_adBtnTxt;
    engine::Ref<engine::GameObject> m_soldGo;
    static void DeclareFields(engine::FieldList<IAPFreeShieldItem>& f);

    FreeOffer Offer() const { return {3, false}; }
    void Refresh();
    void OnFreeClick();
    void OnAdClick();
    void Start() override;
    void OnDestroy() override;
};

// Empty markers of the diamond and flash sections.
class IAPDiamondPanel : public engine::Component {
    ENGINE_COMPONENT(IAPDiamondPanel)
public:
    static void DeclareFields(engine::FieldList<IAPDiamondPanel>&) {}
};
class IAPFlashPanel : public engine::Component {
    ENGINE_COMPONENT(IAPFlashPanel)
public:
    static void DeclareFields(engine::FieldList<IAPFlashPanel>&) {}
};

class IAPWndMono : public engine::Component {
    ENGINE_COMPONENT(IAPWndMono)
public:
    engine::Ref<engine::ui::RectTransform> m_contentRts;
    engine::Ref<engine::ui::RectTransform> m_dailyPanelRts;
    engine::Ref<engine::ui::RectTransform> m_diamondPanelRts;
    engine::Ref<engine::ui::RectTransform> m_flashPanelRts;
    engine::Ref<engine::ui::RectTransform> m_shieldPanelRts;
    engine::Ref<engine::ui::RectTransform> m_adTicketPanelRts;
    // The scroll view's opacity group, which fades the whole view at once.
    engine::Ref<engine::ui::CanvasGroup> m_scrollCG;
    static void DeclareFields(engine::FieldList<IAPWndMono>& f);

    void MoveToShowDiamond() { MoveTo(m_diamondPanelRts, 0.0f); }
    void MoveToShowFlash() { MoveTo(m_flashPanelRts, 0.0f); }
    void MoveToShowAdTicket() { MoveTo(m_adTicketPanelRts, 280.0f); }
    void MoveToFreeFlashAndDiamond() { MoveTo(m_dailyPanelRts, 0.0f); }

    void Start() override;

private:
    void MoveTo(const engine::Ref<engine::ui::RectTransform>& section, float extra);
    engine::Task ScrollRoutine(engine::Ref<engine::ui::RectTransform> section, float extra);
    engine::Task FadeInRoutine();
};

class IAPWnd : public ui::WindowBase<IAPWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabIAPWnd;

    void MoveToShowDiamond();
    // Also remembered, for a caller that asks before the window has its view.
    void MoveToShowFlash();
    void MoveToShowAdTicket();
    void MoveToFreeFlashAndDiamond();
    bool showFlashAsked = false;
    IAPWndMono* View() const { return view_.Get(); }

protected:
    void OnCreate() override;
    void OnActive() override;

private:
    engine::Ref<IAPWndMono> view_;
};

}  // namespace screens
