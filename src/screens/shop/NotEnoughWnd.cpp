/*
 * Tells the player which resource ran short and by how much, and offers a free claim or a rewarded
 * advert for it. The window holds the resource code and the needed number, and its panel and free
 * item read the window when they start or redraw, so the values must be set before the panel's
 * Start. Flash and diamond claims go through FreeOffer and so share the day's counters with the
 * shop; shields are paid here without a counter. The view closes the window when the player
 * becomes VIP and looks after the banner.
 */
#include "src/screens/shop/NotEnoughWnd.h"

#include <any>

#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/PlayerResources.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/shop/CardDetailWnd.h"
#include "src/screens/shop/IAPWnd.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/screens/shop/ShopViews.h"
#include "src/services/AdPlacement.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/ui/FlyEffectManager.h"
#include "src/ui/UIResourceBar.h"
#include "src/ui/UIRoot.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(NotEnoughTopFreeItem, engine::Component)
ENGINE_DEFINE_COMPONENT(NotEnoughTopPanel, engine::Component)
ENGINE_DEFINE_COMPONENT(NotEnoughWndMono, engine::Component)

namespace {

// Without a window the kind is 0, which Refresh, Claim and OnAdClick all treat as nothing to do.
int Kind() { return NotEnoughWnd::Exist() ? NotEnoughWnd::Instance().CostType() : 0; }

void SendNow(std::string_view name) {
    core::MessageDispatcher::SendMessage(std::any(), core::MessageRecipient(std::string()), name, std::any(),
                                         core::MessageDelay::IMMEDIATE);
}

}  // namespace

// ---- Window -----------------------------------------------------------------------------------

void NotEnoughWnd::SetCostType(int kind) {
    costType_ = kind;
    // Each call sends an event, so setting the kind twice for one opening would count it twice.
    // Other codes are stored without being tracked.
    switch (kind) {
        case 3: services::AnalyticDataHelper::Track(str::kEventNotEnoughShield); break;
        case 2: services::AnalyticDataHelper::Track(str::kEventNotEnoughDiamond); break;
        case 1: services::AnalyticDataHelper::Track(str::kEventNotEnoughFlash); break;
        default: break;
    }
}

void NotEnoughWnd::OnCreate() {
    WinStyle() = WinStyle() + ui::WindowOptions::ShowResources;
    // Sent during creation and ahead of the base class, whereas the shop window sends the same
    // event from OnActive.
    core::MessageDispatcher::SendMessage(std::any(static_cast<ui::IWindow*>(this)), core::MessageRecipient(std::string()),
                                         core::EventNames::WndActive, std::any(0), core::MessageDelay::IMMEDIATE);
    WindowBase::OnCreate();
}

void NotEnoughWnd::OnClose() {
    // Goes out before the base class does its part of the closing.
    SendNow(core::EventNames::NotEnoughWndClose);
    WindowBase::OnClose();
}

// ---- View -------------------------------------------------------------------------------------

void NotEnoughWndMono::DeclareFields(engine::FieldList<NotEnoughWndMono>& f) {
    f.Add("m_closeBtn", &NotEnoughWndMono::m_closeBtn);
    f.Add("m_tabCloseBtn", &NotEnoughWndMono::m_tabCloseBtn);
}

void NotEnoughWndMono::Start() {
    if (engine::ui::Button* close = m_closeBtn.Get()) {
        // The lambda captures nothing and looks the window up at the click, so it needs no pointer
        // that could go stale; the view is passed only as the owner for RemoveListeners.
        close->onClick.AddListener(
            [] {
                if (auto* music = gameplay::MusicPlayer::Instance()) music->PlaySound(core::GameConst::Tap_MainMenu_Sound);
                if (NotEnoughWnd::Exist()) NotEnoughWnd::Instance().Close();
            },
            this);
    }
    if (engine::ui::Button* tab = m_tabCloseBtn.Get()) SetShown(&tab->GetGameObject(), false);
    // The handler ignores the message and asks for the state itself, so a change that leaves the
    // player without VIP keeps the window open.
    vip_ = core::MessageHandler([](core::Message&) {
        if (data::GameState::IsVIP() && NotEnoughWnd::Exist()) NotEnoughWnd::Instance().Close();
    });
    core::MessageDispatcher::AddListener(core::EventNames::VIPStateChanged, vip_, true);
    listening_ = true;
    services::AdsManager::Instance().ShowBanner();
}

void NotEnoughWndMono::OnDestroy() {
    if (engine::ui::Button* close = m_closeBtn.Get()) close->onClick.RemoveListeners(this);
    // The flag covers a view destroyed before its Start ran, when no handler was added.
    if (listening_) core::MessageDispatcher::RemoveListener(core::EventNames::VIPStateChanged, vip_, true);
    listening_ = false;
    // The banner stays while a card detail window exists, which would otherwise lose it when this
    // one goes.
    if (!CardDetailWnd::Exist()) services::AdsManager::Instance().HideBanner();
}

void NotEnoughTopPanel::DeclareFields(engine::FieldList<NotEnoughTopPanel>& f) {
    f.Add("m_titleTxt", &NotEnoughTopPanel::m_titleTxt);
    f.Add("m_infoTxt", &NotEnoughTopPanel::m_infoTxt);
    f.Add("m_freeItem", &NotEnoughTopPanel::m_freeItem);
}

void NotEnoughTopPanel::Start() {
    // The texts are worked out once, from the window and the balance at this moment; a later
    // change of balance does not rewrite them.
    if (!NotEnoughWnd::Exist()) return;
    const NotEnoughWnd& window = NotEnoughWnd::Instance();
    const data::PlayerResources* account = data::GameState::mAccount.get();
    std::string_view title, info;
    int missing = 0;
    switch (window.CostType()) {
        case 3: title = str::kKeyNotEnoughShieldTitle; info = str::kKeyNotEnoughShieldInfo; break;
        case 2:
            title = str::kKeyNotEnoughDiamondTitle;
            info = str::kKeyNotEnoughDiamondInfo;
            // With 100 needed and 60 owned, 40 are missing. Without an account the balance counts
            // as 0 and the whole 100 are missing. Shields leave missing at 0 and so get the text
            // without a number.
            missing = window.NeedNum() - (account != nullptr ? account->Gem() : 0);
            break;
        case 1:
            title = str::kKeyNotEnoughFlashTitle;
            info = str::kKeyNotEnoughFlashInfo;
            missing = window.NeedNum() - (account != nullptr ? account->Flash() : 0);
            break;
        default: return;
    }
    if (engine::ui::Text* t = m_titleTxt.Get()) t->SetText(data::TextLookup::Name(title));
    engine::ui::Text* text = m_infoTxt.Get();
    if (text == nullptr) return;
    // Tested first, because a need of 0 also makes missing less than 1 and would otherwise show
    // the plain text. That plain text is for shields and for a balance that already covers the
    // need.
    if (window.NeedNum() == 0) SetShown(&text->GetGameObject(), false);
    else if (missing < 1) text->SetText(data::TextLookup::Name(info));
    else text->SetText(data::TextLookup::Name(info, missing));
}

// ---- Free offer -------------------------------------------------------------------------------

void NotEnoughTopFreeItem::DeclareFields(engine::FieldList<NotEnoughTopFreeItem>& f) {
    f.Add("m_diamondImgGo", &NotEnoughTopFreeItem::m_diamondImgGo);
    f.Add("m_flashImgGo", &NotEnoughTopFreeItem::m_flashImgGo);
    f.Add("m_shieldImgGo", &NotEnoughTopFreeItem::m_shieldImgGo);
    f.Add("m_numTxt", &NotEnoughTopFreeItem::m_numTxt);
    f.Add("m_freeBtn", &NotEnoughTopFreeItem::m_freeBtn);
    f.Add("m_freeBtnGo", &NotEnoughTopFreeItem::m_freeBtnGo);
    f.Add("m_adBtn", &NotEnoughTopFreeItem::m_adBtn);
    f.Add("m_adBtnGo", &NotEnoughTopFreeItem::m_adBtnGo);
    f.Add("m_adBtnTxt", &NotEnoughTopFreeItem::m_adBtnTxt);
}

void NotEnoughTopFreeItem::Start() {
    // The lambdas hold the bare this pointer, so OnDestroy has to remove them.
    if (engine::ui::Button* free = m_freeBtn.Get()) free->onClick.AddListener([this] { OnFreeClick(); }, this);
    if (engine::ui::Button* ad = m_adBtn.Get()) ad->onClick.AddListener([this] { OnAdClick(); }, this);
    Refresh();
}

void NotEnoughTopFreeItem::OnDestroy() {
    if (engine::ui::Button* free = m_freeBtn.Get()) free->onClick.RemoveListeners(this);
    if (engine::ui::Button* ad = m_adBtn.Get()) ad->onClick.RemoveListeners(this);
}

void NotEnoughTopFreeItem::Refresh() {
    const int kind = Kind();
    if (kind == 1 || kind == 2) {
        // The kinds 1 and 2 are also FreeOffer's resource codes. The ticket path is false, and
        // this item never spends tickets.
        const FreeOffer offer{kind, false};
        // Kept for OnAdClick, which passes it on with the reward callback, so a Refresh must come
        // before the first click; Start sees to that.
        adType_ = std::string(kind == 1 ? str::kAdTypeFreeFlash : str::kAdTypeFreeDiamond);
        const int claims = offer.Claims();
        if (claims >= offer.Limit()) {
            // When the day's claims are used up the whole item disappears, where the shop shows a
            // sold sign. The event tells listeners before the object is switched off.
            SendNow(core::EventNames::NotEnoughTopFreeItemActiveFalse);
            GetGameObject().SetActive(false);
            return;
        }
        SetShown(m_diamondImgGo.Get(), kind == 2);
        SetShown(m_flashImgGo.Get(), kind == 1);
        SetShown(m_shieldImgGo.Get(), false);
        if (engine::ui::Text* num = m_numTxt.Get()) num->SetText(std::string(str::kFreeAmountPrefix) + std::to_string(offer.Amount()));
        // Remembers which button was drawn, so that OnFreeClick can tell a free claim from one
        // that takes an advert.
        freeClaim_ = claims == 0;
        SetShown(m_freeBtnGo.Get(), freeClaim_);
        SetShown(m_adBtnGo.Get(), !freeClaim_);
        if (!freeClaim_) {
            if (engine::ui::Text* caption = m_adBtnTxt.Get()) {
                caption->SetText(data::TextLookup::Name(str::kKeyFreeAdButton) + std::string(str::kFreeLeftOpen) +
                                 std::to_string(offer.Limit() - claims) + std::string(str::kFreeLeftClose));
            }
        }
    } else if (kind == 3) {
        adType_ = std::string(str::kAdTypeFreeShield);
        // Shields have no free claim here, so the advert button is on at every redraw, and its
        // caption carries no number left.
        freeClaim_ = false;
        SetShown(m_diamondImgGo.Get(), false);
        SetShown(m_flashImgGo.Get(), false);
        SetShown(m_shieldImgGo.Get(), true);
        if (engine::ui::Text* num = m_numTxt.Get()) num->SetText(std::string(str::kNotEnoughShieldAmount));
        SetShown(m_freeBtnGo.Get(), false);
        SetShown(m_adBtnGo.Get(), true);
        if (engine::ui::Text* caption = m_adBtnTxt.Get()) caption->SetText(data::TextLookup::Name(str::kKeyFreeAdButton));
    }
}

bool NotEnoughTopFreeItem::Claim(bool free) {
    // The kind and the counter are read at the moment of paying, not taken from the last Refresh.
    // The result says whether something was paid.
    const int kind = Kind();
    data::PlayerResources* account = data::GameState::mAccount.get();
    if (account == nullptr) return false;
    if (kind == 3) {
        if (free) return false;
        // One shield per advert, fixed here and not taken from FreeOffer::Amount. The day's shield
        // counter is not raised, so these do not use up the shop's claims.
        account->SetShield(account->Shield() + 1);
        app::GameHelper::OpenRewardPopWnd({3}, {1}, {}, {});
        return true;
    }
    if (kind != 1 && kind != 2) return false;
    // The day's counter as it stands now: free only at 0, any claim only below the limit.
    const FreeOffer offer{kind, false};
    const int claims = offer.Claims();
    // With a limit of 5, a count of 5 refuses both ways; a count of 1 refuses a free claim but
    // lets an advert claim through.
    if (claims >= offer.Limit() || (free && claims != 0)) return false;
    // The account was checked above and nothing returns between these two calls, so a counted
    // claim is also a paid one.
    offer.CountClaim();
    offer.Grant();
    // An advert reward is shown in the reward window, while a free one flies from this item to the
    // bar.
    if (!free) {
        app::GameHelper::OpenRewardPopWnd({kind == 2 ? 2 : 1}, {offer.Amount()}, {}, {});
    } else if (kind == 2) {
        if (ui::FlyEffectManager* fly = ui::FlyEffectManager::Instance()) {
            fly->CreateAnim(ui::ResourceBarFlags::Gem, GetTransform().Position(), [] { app::GameHelper::UpdateResourceBar(14); }, {}, 0.5f);
        }
    } else if (ui::UIRoot* root = ui::UIRoot::Instance()) {
        root->StartTask(core::GameUtils::DelayGetChestView(ui::ResourceBarFlags::Flash, GetTransform().Position(), 1, {}, true));
    }
    return true;
}

void NotEnoughTopFreeItem::OnFreeClick() {
    // The free button grants only a free claim: never what an advert pays for.
    if (freeClaim_) Claim(true);
    // Redraws even when nothing was claimed, so a button drawn from an old count is corrected.
    Refresh();
}

void NotEnoughTopFreeItem::OnAdClick() {
    if (Kind() < 1 || Kind() > 3) return;
    // A Ref and not this, because the item may be destroyed while the advert is showing.
    engine::Ref<NotEnoughTopFreeItem> self(this);
    services::AdsManager::Instance().AddRewardedViewCallback(
        [self] {
            NotEnoughTopFreeItem* item = self.Get();
            if (item == nullptr) return;
            // Claim checks the limit again, so flashes or diamonds used up in another window
            // during the advert are not paid past it.
            item->Claim(false);
            item->Refresh();
        },
        str::kAdPosNotEnough, adType_);
    app::GameHelper::ShowRewardAd(services::AdPlacement::FreeDiamonds, {}, nullptr, true);
}

}  // namespace screens
