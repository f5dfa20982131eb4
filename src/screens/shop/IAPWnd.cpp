/*
 * Runs the shop's daily free claims and the scrolling of its window. The items pass their offer to
 * shared templates, which read the day's counter, pick the free, advert or sold-out look, and pay
 * through Grant and CountClaim. The counters in the product table are the state the items share,
 * so an item redraws from them after a claim instead of keeping a count of its own. The window
 * itself only forwards section requests to its view component, which scrolls a frame later.
 */
#include "src/screens/shop/IAPWnd.h"

#include <any>
#include <string>

#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/PlayerResources.h"
#include "src/data/ProductTable.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/screens/shop/ShopViews.h"
#include "src/services/AdPlacement.h"
#include "src/services/AdsManager.h"
#include "src/ui/FlyEffectManager.h"
#include "src/ui/UIResourceBar.h"
#include "src/ui/UIRoot.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(IAPItemBase, engine::Component)
ENGINE_DEFINE_COMPONENT(IAPFreeDiamondItem, IAPItemBase)
ENGINE_DEFINE_COMPONENT(IAPFreeFlashItem, IAPItemBase)
ENGINE_DEFINE_COMPONENT(IAPFreeShieldItem, engine::Component)
ENGINE_DEFINE_COMPONENT(IAPDiamondPanel, engine::Component)
ENGINE_DEFINE_COMPONENT(IAPFlashPanel, engine::Component)
ENGINE_DEFINE_COMPONENT(IAPWndMono, engine::Component)

// ---- The daily offers -------------------------------------------------------------------------

int FreeOffer::Claims() const {
    const data::ProductTable& t = data::ProductTable::Instance();
    // Any code other than 1 and 2 is taken as shields, here and in the other FreeOffer members, so
    // a new resource needs a branch in each of them.
    return resource == 1 ? t.DayFreeFlashGetTimes() : resource == 2 ? t.DayFreeDiamondGetTimes() : t.DayFreeShieldGetTimes();
}

int FreeOffer::Limit() const {
    const data::ProductTable& t = data::ProductTable::Instance();
    return resource == 1 ? t.DayFreeFlashMaxTime : resource == 2 ? t.DayFreeDiamondMaxTime : t.DayFreeShieldMaxTime;
}

int FreeOffer::Amount() const {
    const data::ProductTable& t = data::ProductTable::Instance();
    return resource == 1 ? t.DayFreeFlashGetNum : resource == 2 ? t.DayFreeDiamondGetNum : t.DayFreeShieldGetNum;
}

void FreeOffer::CountClaim() const {
    data::ProductTable& t = data::ProductTable::Instance();
    // The counter is read again right here and written back plus one, so a claim counted meanwhile
    // from another window is kept.
    if (resource == 1) t.SetDayFreeFlashGetTimes(t.DayFreeFlashGetTimes() + 1);
    else if (resource == 2) t.SetDayFreeDiamondGetTimes(t.DayFreeDiamondGetTimes() + 1);
    else t.SetDayFreeShieldGetTimes(t.DayFreeShieldGetTimes() + 1);
}

void FreeOffer::Grant() const {
    data::PlayerResources* account = data::GameState::mAccount.get();
    if (account == nullptr) return;
    const int amount = Amount();
    if (resource == 1) account->SetFlash(account->Flash() + amount);
    else if (resource == 2) account->SetGem(account->Gem() + amount);
    else account->SetShield(account->Shield() + amount);
}

namespace {

void PlayTap() {
    if (auto* music = gameplay::MusicPlayer::Instance()) music->PlaySound(core::GameConst::Tap_MainMenu_Sound);
}

bool HasTicket() {
    const data::PlayerResources* account = data::GameState::mAccount.get();
    return account != nullptr && account->AdTicket() >= 1;
}

// The flying reward of a claim at `at`: diamonds burst, flashes and shields fly to the bar.
void PlayEffect(const FreeOffer& offer, engine::Vector3 at) {
    // Only the show: Grant has already changed the balance, so a missing effect manager or UI root
    // costs the player nothing but the animation.
    if (offer.resource == 2) {
        if (ui::FlyEffectManager* fly = ui::FlyEffectManager::Instance()) {
            fly->CreateAnim(ui::ResourceBarFlags::Gem, at, [] { app::GameHelper::UpdateResourceBar(14); }, {}, 0.5f);
        }
        return;
    }
    const int kind = offer.resource == 1 ? ui::ResourceBarFlags::Flash : ui::ResourceBarFlags::Shield;
    // The UI root runs this task, not the clicked item, so the flight is not bound to the item's
    // life.
    if (ui::UIRoot* root = ui::UIRoot::Instance()) root->StartTask(core::GameUtils::DelayGetChestView(kind, at, 1, {}, true));
}

std::string_view AdTypeOf(const FreeOffer& offer) {
    return offer.resource == 1 ? str::kAdTypeFreeFlash : offer.resource == 2 ? str::kAdTypeFreeDiamond : str::kAdTypeFreeShield;
}

template <typename T>
void RefreshItem(T& item, const FreeOffer& offer) {
    const int claims = offer.Claims();
    const int limit = offer.Limit();
    // At or past the limit both buttons go and the sold sign comes, and the caption and ticket
    // icon are left as they were.
    if (claims >= limit) {
        SetShown(item.m_freeBtn.Get(), false);
        SetShown(item.m_adBtn.Get(), false);
        SetShown(item.m_soldGo.Get(), true);
        return;
    }
    SetShown(item.m_soldGo.Get(), false);
    SetShown(item.m_freeBtn.Get(), claims == 0);
    SetShown(item.m_adBtn.Get(), claims != 0);
    if (claims == 0) return;
    if (engine::ui::Text* caption = item.m_adBtnTxt.Get()) {
        // The caption counts what is left: with a limit of 5 and 2 claims made it shows 3.
        caption->SetText(data::TextLookup::Name(str::kKeyFreeAdButton) + std::string(str::kFreeLeftOpen) +
                         std::to_string(limit - claims) + std::string(str::kFreeLeftClose));
    }
    // Tested at compile time: the shield item has no ticket objects, so for that type this block
    // is dropped and the template still compiles.
    if constexpr (requires { item.m_adTicketGo; }) {
        const bool ticket = HasTicket();
        SetShown(item.m_adIconGo.Get(), !ticket);
        SetShown(item.m_adTicketGo.Get(), ticket);
    }
}

template <typename T>
void FreeClaim(T& item, const FreeOffer& offer) {
    // Only the first claim of the day is free, whatever another window claimed meanwhile.
    if (offer.Claims() != 0) {
        // The button was drawn from an older count, so the redraw replaces it with the advert
        // button or the sold sign.
        item.Refresh();
        return;
    }
    PlayTap();
    offer.Grant();
    PlayEffect(offer, item.GetTransform().Position());
    // Counted before the message and the redraw, so whatever reads the counter from here on sees
    // the claim: 0 has become 1, and Refresh no longer shows the free button.
    offer.CountClaim();
    core::MessageDispatcher::SendMessage(offer.resource == 3 ? core::EventNames::FreeShieldClaimed
                                                             : core::EventNames::FreeResourceClaimed);
    item.Refresh();
}

template <typename T>
void AdClaim(T& item, const FreeOffer& offer) {
    PlayTap();
    // Checked before a ticket is spent or an advert is shown, since the limit may have been
    // reached elsewhere after this button was drawn.
    if (offer.Claims() >= offer.Limit()) {
        item.Refresh();
        return;
    }
    // Shields have ticketPath false and so go on to the advert even when the player holds tickets.
    // HasTicket is true only with an account present and at least one ticket, which is what allows
    // the dereference and the subtraction below.
    if (offer.ticketPath && HasTicket()) {
        data::PlayerResources& account = *data::GameState::mAccount;
        account.SetAdTicket(account.AdTicket() - 1);
        app::GameHelper::UpdateResourceBar(14);
        offer.Grant();
        PlayEffect(offer, item.GetTransform().Position());
        offer.CountClaim();
        item.Refresh();
        return;
    }
    // The item may be destroyed while the advert runs, so the callback keeps a Ref and asks it for
    // the item afterwards. The offer is captured by value and needs no item to be paid.
    engine::Ref<T> self(&item);
    services::AdsManager::Instance().AddRewardedViewCallback(
        [self, offer] {
            // The reward counts only below the limit as it stands when the advert closes.
            if (offer.Claims() >= offer.Limit()) {
                if (T* shown = self.Get()) shown->Refresh();
                return;
            }
            offer.Grant();
            // Fetched after the grant because the reward does not depend on it: with the item gone
            // the amount is still added and counted, and only the flight and the redraw are left
            // out.
            T* shown = self.Get();
            if (offer.resource == 3) {
                // The reward window needs no start position, so shields are shown even without the
                // item; the other two fly from the item's place and need it alive.
                app::GameHelper::OpenRewardPopWnd({3}, {offer.Amount()}, {}, {});
            } else if (shown != nullptr) {
                PlayEffect(offer, shown->GetTransform().Position());
            }
            offer.CountClaim();
            if (shown != nullptr) shown->Refresh();
        },
        str::kAdPosFreeItems, AdTypeOf(offer));
    // The callback is registered before the advert is asked for, so it is in place by the time a
    // reward can arrive.
    app::GameHelper::ShowRewardAd(services::AdPlacement::FreeDiamonds, {}, nullptr, true);
}

template <typename T>
void BindButtons(T& item) {
    // The item's address serves as the listener's owner, by which UnbindButtons finds it again.
    // The lambda holds the item by reference, so it must be removed before the item is gone.
    if (engine::ui::Button* free = item.m_freeBtn.Get()) free->onClick.AddListener([&item] { item.OnFreeClick(); }, &item);
    if (engine::ui::Button* ad = item.m_adBtn.Get()) ad->onClick.AddListener([&item] { item.OnAdClick(); }, &item);
}

template <typename T>
void UnbindButtons(T& item) {
    if (engine::ui::Button* free = item.m_freeBtn.Get()) free->onClick.RemoveListeners(&item);
    if (engine::ui::Button* ad = item.m_adBtn.Get()) ad->onClick.RemoveListeners(&item);
}

template <typename T>
void DeclareCommon(engine::FieldList<T>& f) {
    f.Add("m_freeBtn", &T::m_freeBtn);
    f.Add("m_adBtn", &T::m_adBtn);
    f.Add("m_adBtnTxt", &T::m_adBtnTxt);
    f.Add("m_soldGo", &T::m_soldGo);
    // The same compile-time test as in RefreshItem: the ticket objects are declared just for types
    // that have them.
    if constexpr (requires { &T::m_adTicketGo; }) {
        f.Add("m_adTicketGo", &T::m_adTicketGo);
        f.Add("m_adIconGo", &T::m_adIconGo);
    }
}

// The ticket icon follows the ticket count while the item lives.
template <typename T>
void ListenToTickets(T& item, core::MessageHandler& handler, bool& listening) {
    // The handler is stored in the item, because StopTickets must hand the same one back to remove
    // it. It captures the item by reference and so may not outlive it.
    handler = core::MessageHandler([&item](core::Message&) {
        const bool ticket = HasTicket();
        SetShown(item.m_adIconGo.Get(), !ticket);
        SetShown(item.m_adTicketGo.Get(), ticket);
    });
    core::MessageDispatcher::AddListener(core::EventNames::ChangeAdTicketNum, handler, true);
    listening = true;
}

void StopTickets(core::MessageHandler& handler, bool& listening) {
    // The flag covers an item destroyed before its Start ran, which has no listener to remove.
    // Event name, handler and last argument match those given to AddListener.
    if (listening) core::MessageDispatcher::RemoveListener(core::EventNames::ChangeAdTicketNum, handler, true);
    listening = false;
}

}  // namespace

// ---- Items ------------------------------------------------------------------------------------

void IAPItemBase::DeclareFields(engine::FieldList<IAPItemBase>& f) { DeclareCommon(f); }
void IAPItemBase::Start() {
    BindButtons(*this);
    // Later ticket changes reach the icon through this listener; the Refresh after it sets the
    // first state.
    ListenToTickets(*this, tickets_, listening_);
    Refresh();
}
void IAPItemBase::OnDestroy() {
    UnbindButtons(*this);
    StopTickets(tickets_, listening_);
}
void IAPItemBase::Refresh() { RefreshItem(*this, Offer()); }
void IAPItemBase::OnFreeClick() { FreeClaim(*this, Offer()); }
void IAPItemBase::OnAdClick() { AdClaim(*this, Offer()); }

void IAPFreeDiamondItem::DeclareFields(engine::FieldList<IAPFreeDiamondItem>& f) { f.Add("m_numTxt", &IAPFreeDiamondItem::m_numTxt); }
void IAPFreeDiamondItem::Start() {
    // Refresh does not touch this text, so it is written once here.
    if (engine::ui::Text* num = m_numTxt.Get()) num->SetText(std::string(str::kFreeAmountPrefix) + std::to_string(Offer().Amount()));
    // The override replaces the base Start, so without this call the buttons, the ticket listener
    // and the first Refresh would be missing.
    IAPItemBase::Start();
}

void IAPFreeShieldItem::DeclareFields(engine::FieldList<IAPFreeShieldItem>& f) { DeclareCommon(f); }
void IAPFreeShieldItem::Start() {
    // No ticket listener here, as this item has neither a ticket icon nor the ticket path.
    BindButtons(*this);
    Refresh();
}
void IAPFreeShieldItem::OnDestroy() { UnbindButtons(*this); }
void IAPFreeShieldItem::Refresh() { RefreshItem(*this, Offer()); }
void IAPFreeShieldItem::OnFreeClick() { FreeClaim(*this, Offer()); }
void IAPFreeShieldItem::OnAdClick() { AdClaim(*this, Offer()); }

// ---- View -------------------------------------------------------------------------------------

void IAPWndMono::DeclareFields(engine::FieldList<IAPWndMono>& f) {
    f.Add("m_contentRts", &IAPWndMono::m_contentRts);
    f.Add("m_dailyPanelRts", &IAPWndMono::m_dailyPanelRts);
    f.Add("m_diamondPanelRts", &IAPWndMono::m_diamondPanelRts);
    f.Add("m_flashPanelRts", &IAPWndMono::m_flashPanelRts);
    f.Add("m_shieldPanelRts", &IAPWndMono::m_shieldPanelRts);
    f.Add("m_adTicketPanelRts", &IAPWndMono::m_adTicketPanelRts);
    f.Add("m_scrollCG", &IAPWndMono::m_scrollCG);
}

void IAPWndMono::Start() { StartTask(FadeInRoutine()); }

engine::Task IAPWndMono::FadeInRoutine() {
    // The view is invisible for its first frame and then goes straight to full opacity, with no
    // steps between.
    if (engine::ui::CanvasGroup* group = m_scrollCG.Get()) group->SetAlpha(0.0f);
    co_await engine::NextFrame();
    // Fetched again after the wait, since the group may have gone during that frame.
    if (engine::ui::CanvasGroup* group = m_scrollCG.Get()) group->SetAlpha(1.0f);
}

void IAPWndMono::MoveTo(const engine::Ref<engine::ui::RectTransform>& section, float extra) {
    // A section that is unset, or hidden itself or through a parent, is not scrolled to, and the
    // content stays where it is.
    if (!section || !section->GetGameObject().ActiveInHierarchy()) return;
    StartTask(ScrollRoutine(section, extra));
}

// The section is taken by value: the routine goes on after MoveTo has returned, when a reference
// to the caller's Ref might no longer hold.
engine::Task IAPWndMono::ScrollRoutine(engine::Ref<engine::ui::RectTransform> section, float extra) {
    co_await engine::NextFrame();
    // The content moves opposite to the section's offset. A section at y -600 with extra 0 puts
    // the content at 600; with extra 280 it gives -(-600 + 280) = 320, so the content stops 280
    // units earlier. The x position is set to 0 each time.
    if (section && m_contentRts) m_contentRts->SetAnchoredPosition({0.0f, -(section->AnchoredPosition().y + extra)});
    co_await engine::NextFrame();
}

// ---- Window -----------------------------------------------------------------------------------

void IAPWnd::OnCreate() {
    // The options are added to the style before the base OnCreate runs.
    WinStyle() = WinStyle() + ui::WindowOptions::ShowResources + ui::WindowOptions::Background + ui::WindowOptions::MainMenu;
    engine::GameObject* object = WndObject();
    view_ = object != nullptr ? object->GetComponent<IAPWndMono>() : nullptr;
    WindowBase::OnCreate();
}

void IAPWnd::OnActive() {
    WindowBase::OnActive();
    // std::any remembers the exact type, so the cast matters: a listener has to read the window
    // back as ui::IWindow*, not as IAPWnd*.
    core::MessageDispatcher::SendMessage(std::any(static_cast<ui::IWindow*>(this)), core::MessageRecipient(std::string()),
                                         core::EventNames::WndActive, std::any(0), core::MessageDelay::IMMEDIATE);
}

void IAPWnd::MoveToShowDiamond() {
    if (IAPWndMono* view = View()) view->MoveToShowDiamond();
}
void IAPWnd::MoveToShowFlash() {
    // Set before the view is looked up, so a request made without a view leaves a trace. The other
    // three requests do nothing in that case.
    showFlashAsked = true;
    if (IAPWndMono* view = View()) view->MoveToShowFlash();
}
void IAPWnd::MoveToShowAdTicket() {
    if (IAPWndMono* view = View()) view->MoveToShowAdTicket();
}
void IAPWnd::MoveToFreeFlashAndDiamond() {
    if (IAPWndMono* view = View()) view->MoveToFreeFlashAndDiamond();
}

}  // namespace screens
