/*
 * Shows the player's counters, stars and head, and turns taps on them into windows. Initialize
 * builds a ResourceSlot per counter found, and each slot reads the account anew through its getter
 * whenever OnUpdate runs. Refresh messages arrive through the dispatcher and end in SetData, while
 * the head picture has a message of its own. Two flags record which handlers are registered, so
 * that closing and destruction can both remove them without doing it twice. The view component at
 * the end handles the text pops and the background's alpha.
 */
#include "src/ui/UIResourceBar.h"

#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "engine/core/TypeImpl.h"
#include "src/app/GameHelper.h"
#include "src/core/Developer.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameLog.h"
#include "src/core/Strings.h"
#include "src/data/ActorTable.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/SpriteManager.h"
#include "src/gameplay/InGameHelpers.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/ingame/ReviveWnd.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/screens/progress/LevelUpGetItemWnd.h"
#include "src/screens/progress/LimitTimeFreeSongWnd.h"
#include "src/screens/progress/StopMusicPopWnd.h"
#include "src/screens/settings/DeveloperConsoleWnd.h"
#include "src/screens/shop/IAPWnd.h"
#include "src/screens/shop/NotEnoughWnd.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/UIMainMenu.h"
#include "src/ui/UIRoot.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(UIResourceBarMono, engine::Component)

namespace {

// Scales `rect` to `factor` times `rest` and back, `half` seconds each way.
void Pop(engine::ui::RectTransform& rect, const engine::Vector3& rest, float factor, float half) {
    // Appended tweens run one after the other. The rest scale comes from the caller and isn't read
    // from the rect, so a pop that starts during another still ends at the true rest size.
    auto sequence = engine::Tweens::NewSequence();
    sequence->Append(engine::Tweens::Scale(rect, rest * factor, half));
    sequence->Append(engine::Tweens::Scale(rect, rest, half));
    sequence->SetTarget(&rect.GetGameObject());
}

engine::ui::RectTransform* RectOf(engine::GameObject* go) {
    // Null for a missing object and also for one whose transform is not a RectTransform.
    return go != nullptr ? dynamic_cast<engine::ui::RectTransform*>(&go->GetTransform()) : nullptr;
}

// Looked up at each use and null while there is no account, so callers check it before reading.
data::PlayerResources* Account() { return data::GameState::mAccount.get(); }

}  // namespace

// ---- ResourceSlot -----------------------------------------------------------------------------------

ResourceSlot::ResourceSlot(engine::GameObject* root, ValueGetter getter) : mRoot(root), mValueGetter(std::move(getter)) {
    // A slot without a text still tracks its value and sends change messages; it just shows and
    // pops nothing.
    if (engine::GameObject* text = UIElementBase::Control(str::kSlotValueText, root)) {
        mValueText = text->GetComponent<engine::ui::Text>();
        mValueRect = RectOf(text);
        // The rest scale is taken here, before the Update below can start the first pop.
        mTextScale = text->GetTransform().LocalScale();
    }
    mAddButton = UIElementBase::Control(str::kSlotAddButton, root);
    if (auto* relay = EventTriggerListener::Get(mAddButton.Get())) {
        // The click handler is held by the relay and can outlast this slot. life_ expires with the
        // slot, so the handler must test the token before it touches any member.
        std::weak_ptr<int> alive = life_;
        relay->onPointerClick = [this, alive](engine::ui::PointerEventData& e) {
            if (!alive.expired() && onAddClick) onAddClick(e);
        };
    }
    if (!mValueGetter) core::GameLog::Warn(str::kWarnSlotWithoutGetter, root != nullptr ? root->Name() : std::string());
    // mLastValue is still 0 here, so a counter that starts at 50 pops its text at once but sends
    // no change message.
    Update();
}

void ResourceSlot::Update() {
    const float value = mValueGetter ? static_cast<float>(mValueGetter()) : 0.0f;
    const float previous = mLastValue;
    // Stored before the message goes out: a handler that calls Update again finds no difference
    // and doesn't set off a second message.
    mLastValue = value;
    if (mValueText) mValueText->SetText(std::to_string(static_cast<long long>(value)));
    // 0 to 5 pops without a message, 5 to 8 does both, and 8 to 3 only sends the message. The
    // threshold keeps the first fill from zero from being reported as a change.
    if (value != previous && previous > 0.0001f) {
        core::MessageDispatcher::SendMessage(std::any(this), str::kMsgSlotValueChanged, std::any(this),
                                             core::MessageDelay::IMMEDIATE);
    }
    if (value > previous && mValueRect) Pop(*mValueRect, mTextScale, 3.0f, 0.2f);
}

void ResourceSlot::SetVisible(bool visible) {
    // Acts only when the object's own active flag differs, so repeated calls with the same value
    // do nothing.
    if (mRoot && mRoot->ActiveSelf() != visible) mRoot->SetActive(visible);
}

void ResourceSlot::AddValueChangeListener(core::MessageHandler handler) {
    // The message name is shared by all slots, so a handler hears about every counter. The message
    // carries the ResourceSlot pointer as its data, which tells the handler which one changed.
    core::MessageDispatcher::AddListener(str::kMsgSlotValueChanged, std::move(handler), true);
}

void ResourceSlot::RemoveValueChangeListener(core::MessageHandler handler) {
    // Pass a handler made from the same object and method as the one that was added.
    core::MessageDispatcher::RemoveListener(str::kMsgSlotValueChanged, std::move(handler), true);
}

// ---- UIResourceBar ----------------------------------------------------------------------------------

UIResourceBar::~UIResourceBar() {
    // Does nothing if OnClose has already run, because the flag is then clear. The head handler
    // has its own flag, which Close clears.
    StopListening();
    if (headListening_) {
        core::MessageDispatcher::RemoveListener(core::EventNames::ChangePlayerId,
                                                core::MessageHandler(this, &UIResourceBar::OnHeadMessage), true);
    }
}

bool UIResourceBar::Initialize() {
    mInitialized = true;
    // Without an object there is nothing to look up: the bar counts as initialized but has no
    // slots and no head listener.
    if (!mSelfObject) return true;
    // The lambdas below that capture this hold the token weakly and test it first, since the
    // relays that store them may live longer than the bar.
    std::weak_ptr<void> alive = LifeToken();

    // Makes a slot and files it under its kind. When the control is missing it adds no entry, so
    // Slot and SlotIcon later return null for that kind.
    const auto slot = [&](int kind, std::string_view name, ResourceSlot::ValueGetter getter) -> ResourceSlot* {
        engine::GameObject* root = Control(name);
        if (root == nullptr) return nullptr;
        auto made = std::make_shared<ResourceSlot>(root, std::move(getter));
        mSlots[kind] = made;
        return made.get();
    };
    if (ResourceSlot* flash = slot(ResourceBarFlags::Flash, str::kBarFlashSlot, [] {
            // The account is fetched on every read, so the counter follows an account that is
            // loaded or replaced later and shows 0 until there is one.
            return Account() != nullptr ? Account()->Flash() : 0;
        })) {
        // Flash is the only slot given an add action; a click on another slot's add button finds
        // onAddClick empty and is ignored.
        flash->onAddClick = [this, alive](engine::ui::PointerEventData&) {
            if (!alive.expired()) OnFlashAdd();
        };
    }
    if (auto* relay = EventTriggerListener::Get(Control(str::kBarGemSlot))) {
        // The relay sits on the slot's root object, and its taps feed the developer tap counter.
        relay->onPointerClick = [this, alive](engine::ui::PointerEventData&) {
            if (!alive.expired()) OnDiamondTap();
        };
    }
    slot(ResourceBarFlags::Gem, str::kBarGemSlot, [] { return Account() != nullptr ? Account()->Gem() : 0; });
    slot(ResourceBarFlags::AdTicket, str::kBarAdTicketSlot,
         [] { return Account() != nullptr ? Account()->AdTicket() : 0; });

    mFreeSongButton = Control(str::kBarFreeSongButton);
    if (auto* relay = EventTriggerListener::Get(mFreeSongButton.Get())) {
        // Captures nothing from the bar, so it needs no life token.
        relay->onPointerClick = [](engine::ui::PointerEventData&) {
            app::GameHelper::OpenWnd<screens::LimitTimeFreeSongWnd>();
        };
    }
    if (engine::GameObject* star = Control(str::kBarStarText)) mStarText = star->GetComponent<engine::ui::Text>();
    if (engine::GameObject* shop = Control(str::kBarShopButton)) mShopButton = shop->GetComponent<engine::ui::Button>();
    if (mShopButton) {
        // Drops whatever was hooked to the button before, so that a click runs the action added
        // next and no earlier one.
        mShopButton->onClick.RemoveAllListeners();
        mShopButton->onClick.AddListener([] {
            // The shop opens by switching the main menu's toggle on, and only while the song list
            // is showing; elsewhere the click does nothing.
            if (screens::SongListWnd::IsVisible()) {
                if (auto* toggle = UIRoot::Instance()->MainMenu().ShopToggle()) toggle->SetIsOn(true);
            }
        });
    }
    if (engine::GameObject* head = Control(str::kBarHeadImage)) mHeadImage = head->GetComponent<engine::ui::Image>();
    // The player's head opens the level-up rewards, outside a level.
    if (auto* relay = EventTriggerListener::Get(Control(str::kBarHeadImage))) {
        relay->onPointerClick = [](engine::ui::PointerEventData&) {
            if (!data::GameState::IsInGame) app::GameHelper::OpenWnd<screens::LevelUpGetItemWnd>();
        };
    }
    mView = mSelfObject->GetComponent<UIResourceBarMono>();
    // Both positions start at the place the bar was laid out. mStartPos then stays fixed, while
    // mCurPos follows drags.
    if (engine::ui::RectTransform* rect = BarRect()) mStartPos = mCurPos = rect->AnchoredPosition();

    OnUpdateLv();
    // Registered at once, so an element dropped before the next pump leaves no handler behind.
    core::MessageDispatcher::AddListener(core::EventNames::ChangePlayerId,
                                         core::MessageHandler(this, &UIResourceBar::OnHeadMessage), true);
    // Close and the destructor read this flag to know whether the handler still has to be removed.
    headListening_ = true;
    RefreshHead();
    return true;
}

engine::ui::RectTransform* UIResourceBar::BarRect() { return Rect(); }

bool UIResourceBar::OnUpdate() {
    for (auto& [kind, slot] : mSlots) slot->Update();
    // A refresh between two diamond taps also restarts the tap count.
    cheatNum = 0;
    return true;
}

void UIResourceBar::AddMessageListener() {
    // Keeps a second call from registering the three handlers again. After StopListening the flag
    // is clear and the bar can listen anew.
    if (listening_) return;
    listening_ = true;
    core::MessageDispatcher::AddListener(core::str::kMsgUpdateResourceBar,
                                         core::MessageHandler(this, &UIResourceBar::OnRefreshMessage), true);
    core::MessageDispatcher::AddListener(core::EventNames::ShowLimitTimeFreeState,
                                         core::MessageHandler(this, &UIResourceBar::OnFreeSongOn), true);
    core::MessageDispatcher::AddListener(core::EventNames::HideLimitTimeFreeState,
                                         core::MessageHandler(this, &UIResourceBar::OnFreeSongOff), true);
}

void UIResourceBar::StopListening() {
    if (!listening_) return;
    // The removals below must mirror the registrations in AddMessageListener, pair for pair; a
    // handler added there and not here would still point at this bar after its destruction.
    listening_ = false;
    core::MessageDispatcher::RemoveListener(core::str::kMsgUpdateResourceBar,
                                            core::MessageHandler(this, &UIResourceBar::OnRefreshMessage), true);
    core::MessageDispatcher::RemoveListener(core::EventNames::ShowLimitTimeFreeState,
                                            core::MessageHandler(this, &UIResourceBar::OnFreeSongOn), true);
    core::MessageDispatcher::RemoveListener(core::EventNames::HideLimitTimeFreeState,
                                            core::MessageHandler(this, &UIResourceBar::OnFreeSongOff), true);
}

bool UIResourceBar::OnClose() {
    // Only the three bar messages stop here; the head handler stays until Close or destruction.
    StopListening();
    return true;
}

void UIResourceBar::Close() {
    UIElementBase::Close();
    if (headListening_) {
        // Cleared so that the destructor doesn't remove the handler a second time.
        headListening_ = false;
        core::MessageDispatcher::RemoveListener(core::EventNames::ChangePlayerId,
                                                core::MessageHandler(this, &UIResourceBar::OnHeadMessage), true);
    }
}

void UIResourceBar::OnRefreshMessage(core::Message& message) {
    std::string detail;
    // The pointer form of any_cast yields null for another type instead of throwing, so data that
    // is not an int just leaves the detail empty.
    if (const int* kind = std::any_cast<int>(&message.Data)) detail = std::to_string(*kind);
    core::GameLog::Warn(std::string(str::kWarnBarRefresh) + detail);
    SetData(message.Data);
}

void UIResourceBar::OnFreeSongOn(core::Message&) {
    if (mFreeSongButton) mFreeSongButton->SetActive(true);
}

void UIResourceBar::OnFreeSongOff(core::Message&) {
    if (mFreeSongButton) mFreeSongButton->SetActive(false);
}

void UIResourceBar::OnHeadMessage(core::Message&) { RefreshHead(); }

void UIResourceBar::RefreshHead() {
    if (!mHeadImage) return;
    auto actor = data::ActorTable::Instance().GetItem(data::GameState::SelectedPlayerId());
    // An unknown actor id leaves the picture as it was.
    if (!actor) return;
    if (auto* sprites = data::SpriteManager::Instance()) sprites->SetResourceBarHeadImage(actor->IconImage, *mHeadImage);
}

void UIResourceBar::OnUpdateLv() {
    // Without an account the text keeps its last content; unlike the slots, it doesn't fall back
    // to 0.
    if (mStarText && Account() != nullptr) mStarText->SetText(std::to_string(Account()->TotalStar()));
}

ResourceSlot* UIResourceBar::Slot(int kind) const {
    auto it = mSlots.find(kind);
    return it != mSlots.end() ? it->second.get() : nullptr;
}

engine::Transform* UIResourceBar::SlotIcon(int kind) const {
    ResourceSlot* slot = Slot(kind);
    // A kind such as Shield, for which Initialize makes no slot, ends here with null.
    if (slot == nullptr) return nullptr;
    engine::GameObject* icon = Control(str::kSlotIcon, slot->Root(), true);
    return icon != nullptr ? &icon->GetTransform() : nullptr;
}

void UIResourceBar::OnDragVertical(float deltaY) {
    engine::ui::RectTransform* rect = BarRect();
    if (rect == nullptr) return;
    const engine::Vector2 p = rect->AnchoredPosition();
    rect->SetAnchoredPosition({p.x, p.y + deltaY});
    // Dragging moves mCurPos but not mStartPos. Starting at y 0, a drag of 30 makes
    // ResetToCurrentAnchorPos return to 30 and ResetToOriAnchorPos to 0.
    mCurPos = rect->AnchoredPosition();
}

void UIResourceBar::ResetToOriAnchorPos() {
    // mCurPos is left alone, so a later ResetToCurrentAnchorPos brings the dragged place back.
    if (engine::ui::RectTransform* rect = BarRect()) rect->SetAnchoredPosition(mStartPos);
}

void UIResourceBar::ResetToCurrentAnchorPos() {
    if (engine::ui::RectTransform* rect = BarRect()) rect->SetAnchoredPosition(mCurPos);
}

void UIResourceBar::SetBgAlpha(float alpha) {
    if (mView) mView->SetBgAlpha(alpha);
}

void UIResourceBar::OnDiamondTap() {
    // Unscaled time keeps the tap window at one real second even when the game is slowed or
    // paused.
    const float now = engine::Time::UnscaledTime();
    // The first tap always takes this branch, because mLastTapTime starts at -1000. It counts as
    // 1, quick taps two to seven raise the count to 7, and the eighth makes it 8, which exceeds
    // kCheatTaps - 1 = 7.
    if (now - mLastTapTime > 1.0f) {
        cheatNum = 1;
    } else if (++cheatNum > kCheatTaps - 1) {
        // The gesture is counted in every build; only a developer session opens the console.
        if (core::DeveloperMode()) app::GameHelper::OpenWnd<screens::DeveloperConsoleWnd>();
        cheatNum = 0;
    }
    // Updated on every tap, so the limit applies to the gap between neighbouring taps and not to
    // the whole series.
    mLastTapTime = now;
}

void UIResourceBar::OnFlashAdd() {
    // These cases return before the sound, so the button stays silent in them.
    if (screens::StopMusicPopWnd::IsVisible() || screens::LevelUpGetItemWnd::IsVisible() || data::GameState::IsInGame) return;
    if (auto* music = gameplay::MusicPlayer::Instance()) music->PlaySound(core::GameConst::Tap_MainMenu_Sound);
    const bool notEnoughShown = screens::NotEnoughWnd::IsVisible();
    // While a revive window is up the player isn't sent to the shop; only the notice appears, with
    // the count-down stopped around it.
    if (screens::ReviveWnd::IsVisible()) {
        if (notEnoughShown) return;
        screens::ReviveWnd::Instance().StopTiming();
        app::GameHelper::OpenNotEnoughWnd(ResourceBarFlags::Flash, 0, {});
        // The notice is a toast, no window whose close would restart the count-down.
        screens::ReviveWnd::Instance().RestartTiming();
        return;
    }
    // The same handling for the expert revive window, which is a class of its own with its own
    // count-down.
    if (screens::ReviveExpertWnd::IsVisible()) {
        if (notEnoughShown) return;
        screens::ReviveExpertWnd::Instance().StopTiming();
        app::GameHelper::OpenNotEnoughWnd(ResourceBarFlags::Flash, 0, {});
        // The notice is a toast, no window whose close would restart the count-down.
        screens::ReviveExpertWnd::Instance().RestartTiming();
        return;
    }
    if (notEnoughShown) return;
    if (screens::SettlementWnd::Exist()) screens::SettlementWnd::Instance().Close();
    UIMainMenu& menu = UIRoot::Instance()->MainMenu();
    // The action is added before GotoIAPWnd so that it is already in place when the shop window
    // opens, and the shop then moves to its flash offers.
    menu.AddOpenIAPWndAction([] { screens::IAPWnd::Instance().MoveToShowFlash(); });
    menu.GotoIAPWnd();
}

// ---- UIResourceBarMono ------------------------------------------------------------------------------

void UIResourceBarMono::DeclareFields(engine::FieldList<UIResourceBarMono>& f) {
    f.Add("m_LvTxtRts", &UIResourceBarMono::m_LvTxtRts);
    f.Add("m_StarTxtRts", &UIResourceBarMono::m_StarTxtRts);
    f.Add("m_diamondTxtRts", &UIResourceBarMono::m_diamondTxtRts);
    f.Add("m_flashTxtRts", &UIResourceBarMono::m_flashTxtRts);
    f.Add("m_bgImg", &UIResourceBarMono::m_bgImg);
}

void UIResourceBarMono::Awake() {
    // Records the sizes that the pops and OnEnable return to, so it has to run before any pop
    // changes a scale. A reference that is not set keeps the default of 1.
    if (m_LvTxtRts) mLvScale = m_LvTxtRts->LocalScale();
    if (m_StarTxtRts) mStarScale = m_StarTxtRts->LocalScale();
    if (m_diamondTxtRts) mDiamondScale = m_diamondTxtRts->LocalScale();
    if (m_flashTxtRts) mFlashScale = m_flashTxtRts->LocalScale();
}

void UIResourceBarMono::OnEnable() {
    // An interrupted pop ends at rest.
    if (m_LvTxtRts) m_LvTxtRts->SetLocalScale(mLvScale);
    if (m_StarTxtRts) m_StarTxtRts->SetLocalScale(mStarScale);
    if (m_diamondTxtRts) m_diamondTxtRts->SetLocalScale(mDiamondScale);
    if (m_flashTxtRts) m_flashTxtRts->SetLocalScale(mFlashScale);
}

void UIResourceBarMono::PlayLvTxtAnim() {
    // A text resting at scale 1 grows to 1.4 and is back at 1 after one second in total.
    if (m_LvTxtRts) Pop(*m_LvTxtRts, mLvScale, 1.4f, 0.5f);
}

void UIResourceBarMono::PlayStarTxtAnim() {
    if (m_StarTxtRts) Pop(*m_StarTxtRts, mStarScale, 1.4f, 0.5f);
}

void UIResourceBarMono::SetBgAlpha(float alpha) {
    if (m_bgImg) gameplay::GraphicColorUtil::SetAlpha(*m_bgImg, alpha);
}

}  // namespace ui
