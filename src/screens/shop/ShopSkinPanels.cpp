/*
 * Carries out the shop's actions on one skin: unlocking it by diamonds, flash or adverts,
 * equipping it, and levelling it up with cards and gems. The unlock, equip and upgrade panels
 * share the record in tableState_ and do nothing while it is null; RefreshPanel shows the buttons
 * that fit the record. A tap checks the balance, changes the player's resources and the record,
 * and then announces the change by message. Adverts answer later, through callbacks that hold the
 * record and a Ref to the panel. The in-use panel stands apart and just hides its three items.
 */
#include "src/screens/shop/ShopSkinPanels.h"

#include <any>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "src/app/GameHelper.h"
#include "src/app/MainScript.h"
#include "src/core/GameConst.h"
#include "src/data/ActorTable.h"
#include "src/data/SavedValues.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/DataStrings.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/PlayerResources.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/services/AdPlacement.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/ui/FlyEffectManager.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(ShopSkinPanelBase, engine::Component)
ENGINE_DEFINE_COMPONENT(ShopUnlockPanel, ShopSkinPanelBase)
ENGINE_DEFINE_COMPONENT(ShopEquipPanel, ShopSkinPanelBase)
ENGINE_DEFINE_COMPONENT(ShopUpgradePanel, ShopSkinPanelBase)
ENGINE_DEFINE_COMPONENT(ShopInUsePanel, engine::Component)

namespace {

// The player's resources; none before the game data is set up.
data::PlayerResources* Account() { return data::GameState::mAccount.get(); }

void SetShown(engine::ui::Button* button, bool shown) {
    if (button != nullptr) button->GetGameObject().SetActive(shown);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// Stops or restarts the event system as a whole, so whoever switches it off must make sure that
// some path switches it on again.
void SetInput(bool on) {
    app::MainScript* main = app::MainScript::Instance();
    if (main == nullptr) return;
    if (on) main->StartEventSystem();
    else main->StopEventSystem();
}

void PlayTap() {
    if (auto* music = gameplay::MusicPlayer::Instance()) music->PlaySound(core::GameConst::Tap_MainMenu_Sound);
}

void SendNow(std::string_view name, std::any data = {}) {
    core::MessageDispatcher::SendMessage(std::any(), core::MessageRecipient(std::string()), name, std::move(data),
                                         core::MessageDelay::IMMEDIATE);
}

// A price or count from a table, refused (logged) when negative: paying it would grant.
bool ValidPrice(const data::ShopItemData& record, std::string_view what, int price) {
    // Zero passes as a free price. A price of −20 would turn 50 gems into 50 − (−20) = 70, hence
    // the refusal before any payment.
    if (price >= 0) return true;
    engine::Log::Error(engine::Format(str::kLogNegativePrice, record.Id, what, price));
    return false;
}

// The character the panels act on: the current one, as a human model, or none.
gameplay::PlayerHuman* Human() {
    auto* manager = gameplay::skins::PlayerManager::Instance();
    // A missing manager, no current player and a player of another class all come out as null,
    // which Equip passes on to ChangeSkin as it is.
    return manager != nullptr ? dynamic_cast<gameplay::PlayerHuman*>(manager->player.Get()) : nullptr;
}

void RunCommand() {
    auto* manager = gameplay::skins::PlayerManager::Instance();
    if (manager != nullptr && manager->playerHandle && manager->playerHandle->runCmd) manager->playerHandle->runCmd->Excute();
}

// Shows the equipped mark or the equip button bound to `click`.
void ShowEquip(const data::ShopItemData& record, engine::ui::Button* button, engine::GameObject* mark,
               const void* owner, std::function<void()> click) {
    // The mark and the button exclude each other, so one read of the equipped state decides both.
    const bool equipped = record.Equiped();
    SetShown(mark, equipped);
    SetShown(button, !equipped);
    if (equipped || button == nullptr) return;
    // The panel refreshes again and again on the same button. Without clearing first, each refresh
    // would add one more listener and a single tap would equip several times.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(click), owner);
}

engine::GameObject* ObjectOf(engine::Component* component) {
    return component != nullptr ? &component->GetGameObject() : nullptr;
}

}  // namespace

void ShopUnlockPanel::DeclareFields(engine::FieldList<ShopUnlockPanel>& f) {
    f.Add("m_diamondBtn", &ShopUnlockPanel::m_diamondBtn);
    f.Add("m_flashBtn", &ShopUnlockPanel::m_flashBtn);
    f.Add("m_adBtn", &ShopUnlockPanel::m_adBtn);
    f.Add("m_diamondBtnRts", &ShopUnlockPanel::m_diamondBtnRts);
    f.Add("m_flashBtnRts", &ShopUnlockPanel::m_flashBtnRts);
    f.Add("m_adBtnRts", &ShopUnlockPanel::m_adBtnRts);
    f.Add("m_diamondTxt", &ShopUnlockPanel::m_diamondTxt);
    f.Add("m_flashTxt", &ShopUnlockPanel::m_flashTxt);
    f.Add("m_adTxt", &ShopUnlockPanel::m_adTxt);
    f.Add("m_adTicketGo", &ShopUnlockPanel::m_adTicketGo);
    f.Add("m_adIcon", &ShopUnlockPanel::m_adIcon);
}

// Walks the LockType column for the order and takes the numbers from the map. A type the map lacks
// is skipped and a repeated one is kept once: "a|b|a" yields a, then b.
std::vector<std::pair<std::string, int>> ShopUnlockPanel::UnlockWays(const data::ShopItemData& record) {
    // The map keeps the ways by key; their order is the lock columns'.
    std::vector<std::pair<std::string, int>> ways;
    const auto& dic = record.LockTypeDic();
    for (std::string_view type : engine::Split(record.LockType, '|')) {
        const auto it = dic.find(std::string(type));
        if (it == dic.end()) continue;
        bool seen = false;
        for (const auto& way : ways) seen = seen || way.first == it->first;
        if (!seen) ways.emplace_back(it->first, it->second);
    }
    return ways;
}

void ShopUnlockPanel::RefreshPanel() {
    if (!tableState_) return;
    // Only the ways that get a button count, and none of an earlier skin may stay live.
    HideButtons();
    std::vector<std::pair<std::string, int>> ways;
    for (const auto& way : UnlockWays(*tableState_)) {
        // Filtering comes before the count, so a way dropped for an unknown type or a negative
        // price does not push the remaining one off centre. With no way left the loop below places
        // nothing and the three buttons stay hidden.
        const bool known = way.first == data::str::kLockTypeDiamond || way.first == str::kLockTypeFlash ||
                           way.first == data::str::kLockTypeAd;
        if (known && ValidPrice(*tableState_, way.first, way.second)) ways.push_back(way);
    }
    if (ways.size() == 1) {
        Place(ways[0].first, ways[0].second, 0.0f);
    } else {
        // Two at −264 and +264; a third, which no skin has today, in the middle.
        const float xs[] = {-kTwoWaysX, kTwoWaysX, 0.0f};
        for (std::size_t i = 0; i < ways.size() && i < 3; ++i) Place(ways[i].first, ways[i].second, xs[i]);
    }
}

void ShopUnlockPanel::HideButtons() {
    SetShown(m_diamondBtn.Get(), false);
    SetShown(m_flashBtn.Get(), false);
    SetShown(m_adBtn.Get(), false);
}

// Sets up one way's button: its number, visibility, horizontal position and tap. The number is
// captured by the listener, so a changed price reaches the tap only through another RefreshPanel.
void ShopUnlockPanel::Place(const std::string& way, int number, float x) {
    engine::ui::Button* button = nullptr;
    engine::ui::RectTransform* rect = nullptr;
    if (way == data::str::kLockTypeDiamond) {
        button = m_diamondBtn.Get();
        rect = m_diamondBtnRts.Get();
        if (engine::ui::Text* t = m_diamondTxt.Get()) t->SetText(std::to_string(number));
    } else if (way == str::kLockTypeFlash) {
        button = m_flashBtn.Get();
        rect = m_flashBtnRts.Get();
        if (engine::ui::Text* t = m_flashTxt.Get()) t->SetText(std::to_string(number));
    } else if (way == data::str::kLockTypeAd) {
        button = m_adBtn.Get();
        rect = m_adBtnRts.Get();
        // One ticket is enough to show the ticket mark in place of the advert icon, the same
        // condition on which UnlockByAdverts spends a ticket instead of showing an advert.
        const bool ticket = Account() != nullptr && Account()->AdTicket() >= 1;
        SetShown(m_adTicketGo.Get(), ticket);
        SetShown(m_adIcon.Get(), !ticket);
        WriteAdCount(number);
    } else {
        return;
    }
    SetShown(button, true);
    // Only x moves; the height laid out in the scene is kept.
    if (rect != nullptr) rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
    if (button == nullptr) return;
    // The button is reused from skin to skin, and a listener left over would charge the earlier
    // skin's price as well. Passing `this` as owner lets OnDestroy remove the new one.
    button->onClick.RemoveAllListeners();
    if (way == data::str::kLockTypeDiamond) {
        button->onClick.AddListener([this, number] { UnlockByDiamonds(number); }, this);
    } else if (way == str::kLockTypeFlash) {
        button->onClick.AddListener([this, number] { UnlockByFlash(number); }, this);
    } else {
        button->onClick.AddListener([this, number] { UnlockByAdverts(number); }, this);
    }
}

void ShopUnlockPanel::WriteAdCount(int adverts) {
    engine::ui::Text* text = m_adTxt.Get();
    if (text == nullptr || !tableState_) return;
    // A skin that needs one advert gets a fixed phrase. One that needs 3, with 1 already counted,
    // shows 1, the separator and 3.
    if (adverts <= 1) {
        text->SetText(data::TextLookup::Name(str::kKeyUnlockOneAdvert));
    } else {
        text->SetText(std::to_string(tableState_->AdUnlockShowTimes()) + std::string(str::kAdCountSeparator) +
                      std::to_string(adverts));
    }
}

// Shows the price flying off `button`, or off the panel itself when there is no button. It takes
// no money: the caller has already lowered the balance, so the resource bar refreshed at the end
// reads the new amount.
void ShopUnlockPanel::PayWithPopText(int price, engine::ui::Button* button) {
    SetInput(false);
    const engine::Vector3 at = button != nullptr ? button->GetTransform().Position() : GetTransform().Position();
    ui::FlyEffectManager* fly = ui::FlyEffectManager::Instance();
    // Input comes back when the pop text reports its end. Without an effect manager nobody would
    // report it, so it is switched on at once.
    if (fly != nullptr) fly->CreatePopTxt(price, at, [] { SetInput(true); });
    else SetInput(true);
    app::GameHelper::UpdateResourceBar(14);
}

// Pays with gems and unlocks. A balance equal to the price is enough: 100 gems at a price of 100
// leave 0. With less, the not-enough window opens and nothing is spent or unlocked.
void ShopUnlockPanel::UnlockByDiamonds(int price) {
    if (!tableState_ || Account() == nullptr || !ValidPrice(*tableState_, data::str::kLockTypeDiamond, price)) return;
    if (Account()->Gem() < price) {
        app::GameHelper::OpenNotEnoughWnd(static_cast<int>(data::CostType::Gem), price, {});
        return;
    }
    Account()->SetGem(Account()->Gem() - price);
    PayWithPopText(price, m_diamondBtn.Get());
    Unlock();
}

void ShopUnlockPanel::UnlockByFlash(int price) {
    if (!tableState_ || Account() == nullptr || !ValidPrice(*tableState_, str::kLockTypeFlash, price)) return;
    if (Account()->Flash() < price) {
        app::GameHelper::OpenNotEnoughWnd(static_cast<int>(data::CostType::Flash), price, {});
        return;
    }
    // The balance goes down before the record is unlocked, so whatever reacts to the unlock
    // message already reads the reduced flash.
    Account()->SetFlash(Account()->Flash() - price);
    engine::Properties properties;
    properties.Assign(std::string(str::kParamFlashFrom), std::string(str::kFlashFromShop));
    services::AnalyticDataHelper::Track(str::kEventFlashUnlock, properties);
    PayWithPopText(price, m_flashBtn.Get());
    Unlock();
}

// Adds one advert towards the unlock, paid by a ticket if the player has one and by watching an
// advert otherwise. A ticket stands for a single advert, not for the whole unlock: a skin that
// needs 3 takes three tickets, three adverts or a mix.
void ShopUnlockPanel::UnlockByAdverts(int adverts) {
    if (!tableState_ || Account() == nullptr) return;
    if (Account()->AdTicket() > 0) {
        Account()->SetAdTicket(Account()->AdTicket() - 1);
        CountAdvert(adverts);
        app::GameHelper::UpdateResourceBar(14);
        return;
    }
    // The record is held with the action: the advert counts towards the skin it was asked for,
    // and a panel destroyed meanwhile is not touched.
    engine::Ref<ShopUnlockPanel> self(this);
    std::shared_ptr<data::ShopItemData> record = tableState_;
    // The callback is registered before the advert is shown, so the reward finds it in place.
    services::AdsManager::Instance().AddRewardedViewCallback(
        [self, record, adverts] {
            ShopUnlockPanel* panel = self.Get();
            // The count goes to the captured record in any case. The panel is passed along only if
            // it still exists and still shows that record; otherwise the count would be written
            // over another skin's text.
            CountAdvertFor(*record, adverts, panel != nullptr && panel->tableState_ == record ? panel : nullptr);
        },
        str::kAdPosShopUnlock, str::kAdTypeShopUnlock);
    app::GameHelper::ShowRewardAd(services::AdPlacement::UnlockEquip, {}, nullptr, true);
}

// Dereferences tableState_ without a check, so the caller must have made sure there is a record.
void ShopUnlockPanel::CountAdvert(int adverts) { CountAdvertFor(*tableState_, adverts, this); }

void ShopUnlockPanel::CountAdvertFor(data::ShopItemData& record, int adverts, ShopUnlockPanel* shown) {
    // A skin unlocked in the meantime, for example by diamonds while the advert ran, takes no
    // further count and sends no second unlock message.
    if (record.IsUnlock()) return;
    // The count is raised before it is compared. With 2 adverts needed, the first makes it 1 and
    // only rewrites the text, the second makes it 2 and unlocks.
    record.SetAdUnlockShowTimes(record.AdUnlockShowTimes() + 1);
    if (record.AdUnlockShowTimes() < adverts) {
        if (shown != nullptr) shown->WriteAdCount(adverts);
    } else {
        UnlockRecord(record);
    }
}

void ShopUnlockPanel::Unlock() { UnlockRecord(*tableState_); }

// Static in effect: it works on the record alone, so an advert's reward can unlock a skin whose
// panel is gone. The flag is set before the message goes out, because listeners are told at once
// and would otherwise still find the skin locked.
void ShopUnlockPanel::UnlockRecord(data::ShopItemData& record) {
    engine::Properties properties;
    properties.Assign(std::string(str::kParamSkinId), record.Id);
    services::AnalyticDataHelper::Track(str::kEventSkinUnlock, properties);
    record.SetIsUnlock(true);
    SendNow(core::EventNames::Skin_UnlockSkinItem);
}

void ShopUnlockPanel::OnDestroy() {
    for (engine::ui::Button* button : {m_diamondBtn.Get(), m_flashBtn.Get(), m_adBtn.Get()}) {
        if (button != nullptr) button->onClick.RemoveListeners(this);
    }
}

// ---- equip ----

bool CanEquip(const data::ShopItemData& record) {
    // A skin not unlocked can still be worn while its timed unlock runs; at the exact end time it
    // no longer counts.
    return record.IsUnlock() || record.TimeUnlockEndTime() > data::Now();
}

void Equip(const data::ShopItemData& record) {
    // Checked again although the tap handlers have checked: an actor is equipped a frame after the
    // tap, when the timed unlock may have run out.
    if (!CanEquip(record)) return;
    app::GameHelper::ChangeSkin(record.SkinType(), record.Id, record.Model, Human(), true, false);
}

void ShopEquipPanel::DeclareFields(engine::FieldList<ShopEquipPanel>& f) {
    f.Add("m_equipBtn", &ShopEquipPanel::m_equipBtn);
    f.Add("m_equipedGo", &ShopEquipPanel::m_equipedGo);
    f.Add("m_unlockTimingPanel", &ShopEquipPanel::m_unlockTimingPanel);
}

void ShopEquipPanel::RefreshPanel() {
    if (!tableState_) return;
    // The end time is passed on for every skin, including those unlocked for good, so the timing
    // panel never keeps an earlier skin's time.
    if (ui::UnlockTimingPanel* timing = m_unlockTimingPanel.Get()) timing->SetEndDateTime(tableState_->TimeUnlockEndTime());
    ShowEquip(*tableState_, m_equipBtn.Get(), m_equipedGo.Get(), this, [this] { OnEquipClick(); });
}

// Cloth, sword and skate change at once. An actor first runs the player handle's pending command
// and is changed a frame later by _EquipBtn.
void ShopEquipPanel::OnEquipClick() {
    if (!tableState_ || !CanEquip(*tableState_)) return;
    if (tableState_->SkinType() != data::SkinType::Actor) {
        Equip(*tableState_);
        return;
    }
    RunCommand();
    StartTask(_EquipBtn());
}

engine::Task ShopEquipPanel::_EquipBtn() {
    co_await engine::NextFrame();
    // The record is read after the wait, so this equips the skin the panel holds now, which need
    // not be the one that was tapped.
    if (tableState_) Equip(*tableState_);
}

void ShopEquipPanel::OnDestroy() {
    if (engine::ui::Button* button = m_equipBtn.Get()) button->onClick.RemoveListeners(this);
}

// ---- upgrade ----

void ShopUpgradePanel::DeclareFields(engine::FieldList<ShopUpgradePanel>& f) {
    f.Add("m_equipBtn", &ShopUpgradePanel::m_equipBtn);
    f.Add("m_equipedRts", &ShopUpgradePanel::m_equipedRts);
    f.Add("m_equipBtnRts", &ShopUpgradePanel::m_equipBtnRts);
    f.Add("m_upgradeBtn", &ShopUpgradePanel::m_upgradeBtn);
    f.Add("m_upgradeCtl", &ShopUpgradePanel::m_upgradeCtl);
}

// These two buttons are bound once here, not in RefreshPanel, because their handler reads the
// record and its price at the time of the tap.
void ShopUpgradePanel::Start() {
    for (engine::ui::Button* button : {m_upgradeBtn.Get(), m_upgradeCtl.Get()}) {
        if (button != nullptr) button->onClick.AddListener([this] { OnUpgradeClick(); }, this);
    }
}

void ShopUpgradePanel::RefreshPanel() {
    if (!tableState_) return;
    ShowEquipState();
}

void ShopUpgradePanel::ShowEquipState() {
    // The equipped mark is known here by its RectTransform, so ObjectOf turns it into the object
    // to show or hide, or null if there is none.
    ShowEquip(*tableState_, m_equipBtn.Get(), ObjectOf(m_equipedRts.Get()), this, [this] { OnEquipClick(); });
    SetShown(m_upgradeBtn.Get(), false);
}

void ShopUpgradePanel::OnEquipClick() {
    if (!tableState_ || !CanEquip(*tableState_)) return;
    if (tableState_->SkinType() != data::SkinType::Actor) {
        Equip(*tableState_);
        // Redrawn straight away so that the button gives way to the mark; the actor's path does
        // the same after its wait.
        ShowEquipState();
        return;
    }
    RunCommand();
    StartTask(_EquipBtn());
}

engine::Task ShopUpgradePanel::_EquipBtn() {
    co_await engine::NextFrame();
    engine::Log::Error(std::string(str::kLogUpgradeEquipActor));
    if (!tableState_) co_return;
    Equip(*tableState_);
    ShowEquipState();
}

// Reads the cost of going from the current level to the next, and returns false when there is no
// such step or its price is refused. The caller must have checked tableState_, and on false the
// outputs are not to be used.
bool ShopUpgradePanel::NextLevel(int& level, int& price, int& cards) const {
    const data::ShopItemData& record = *tableState_;
    level = record.CurrentLv();
    if (level >= record.Lv) return false;  // the top: a second tap there does nothing
    // Entry 0 is the price from level 1 to 2, so a skin with Lv 5 needs four entries and level 4
    // reads entry 3. For level 0 the cast wraps to a huge index, but the level test below refuses
    // it before the list is read.
    const std::size_t entry = static_cast<std::size_t>(level - 1);
    if (level < 1 || entry >= record.LvUpNumList.size()) {
        engine::Log::Error(engine::Format(str::kLogNoLevelPrice, record.Id, level, record.Lv));
        return false;
    }
    price = record.LvUpNumList[entry];
    cards = record.UpgradeNeedCardNum;
    return ValidPrice(record, "level-up", price) && ValidPrice(record, "card", cards);
}

// Cards are settled first, since nothing replaces them. With a price of 200 gems and 10 cards, a
// player with 10 cards and 200 gems pays both; with 10 cards and 150 gems a ticket or an advert
// covers the whole gem price; with 9 cards only a message is sent.
void ShopUpgradePanel::OnUpgradeClick() {
    if (!tableState_ || Account() == nullptr) return;
    int level = 0, price = 0, cards = 0;
    if (!NextLevel(level, price, cards)) return;
    data::PlayerResources& account = *Account();
    const bool enoughCards = tableState_->CurrentCardNum() >= cards;
    if (enoughCards && account.Gem() >= price) {
        Upgrade(price, cards);
        PlayTap();
    } else if (enoughCards) {
        if (account.AdTicket() > 0) {
            account.SetAdTicket(account.AdTicket() - 1);
            app::GameHelper::UpdateResourceBar(14);
            Upgrade(0, cards);
            return;
        }
        PlayTap();
        engine::Ref<ShopUpgradePanel> self(this);
        // Held to recognise the skin when the reward comes. Keeping it alive also means its
        // address cannot be reused by another record, which would make the comparison match
        // wrongly.
        std::shared_ptr<data::ShopItemData> record = tableState_;
        services::AdsManager::Instance().AddRewardedViewCallback(
            [self, record, cards] {
                // Only the skin the advert was asked for, and only while this panel shows it.
                ShopUpgradePanel* panel = self.Get();
                if (panel != nullptr && panel->tableState_ == record) panel->Upgrade(0, cards);
            },
            str::kAdPosShopUpgrade, str::kAdPosShopUpgrade);
        app::GameHelper::ShowRewardAd(services::AdPlacement::Continue, {}, nullptr, true);
    } else {
        SendNow(core::EventNames::Skin_ClickUpgradeBtn);
    }
}

// Takes the given gems and cards and raises the skin by one level. A price of 0 means that a
// ticket or an advert has paid for the gems.
void ShopUpgradePanel::Upgrade(int price, int cards) {
    // Checked again here: an advert's reward may come after the skin has changed.
    int level = 0, nowPrice = 0, nowCards = 0;
    // Only the level is used from this second lookup. The amounts charged stay those passed in, or
    // an upgrade paid by an advert would cost gems after all.
    if (!tableState_ || Account() == nullptr || !NextLevel(level, nowPrice, nowCards)) return;
    if (tableState_->CurrentCardNum() < cards || Account()->Gem() < price) return;
    data::ShopItemData& record = *tableState_;
    if (auto* music = gameplay::MusicPlayer::Instance()) music->PlaySound(core::GameConst::Levelup_Sound);
    engine::Properties properties;
    properties.Assign(std::string(str::kParamSkinId), record.Id);
    properties.Assign(std::string(str::kParamSkinLevel), level + 1);
    services::AnalyticDataHelper::Track(str::kEventSkinUpgrade, properties);
    if (cards != 0) record.SetCurrentCardNum(record.CurrentCardNum() - cards);
    if (price != 0) Account()->SetGem(Account()->Gem() - price);
    app::GameHelper::UpdateResourceBar(14);
    // The new level is stored before the message is sent, so listeners that redraw the skin read
    // the raised level.
    record.SetCurrentLv(level + 1);
    SendNow(core::EventNames::Skin_UpgradeSkinItem);
    const auto* actor = dynamic_cast<const data::ActorData*>(&record);
    auto* manager = gameplay::skins::PlayerManager::Instance();
    // Only an actor whose bonus is extra HP changes the running character here. ChangeBuff comes
    // before GetHp so that the HP read afterwards can include the new bonus.
    if (record.AddType == 1 && actor != nullptr && manager != nullptr) {
        manager->ChangeBuff(*actor);
        if (gameplay::IPlayer* player = manager->player.Get()) {
            const std::string h = std::to_string(player->GetHp());
            // The same value goes on both sides of the separator: HP 120 is sent as 120, the
            // separator and 120.
            SendNow(core::EventNames::RefreshHP, std::any(h + std::string(str::kHpSeparator) + h));
        }
    }
}

void ShopUpgradePanel::OnDestroy() {
    // The listeners capture `this`, so they must be gone before the panel is, as the buttons may
    // outlive it.
    for (engine::ui::Button* button : {m_equipBtn.Get(), m_upgradeBtn.Get(), m_upgradeCtl.Get()}) {
        if (button != nullptr) button->onClick.RemoveListeners(this);
    }
}

// ---- in use ----

void ShopInUsePanel::DeclareFields(engine::FieldList<ShopInUsePanel>& f) {
    f.Add("m_shopBtnItemCloth", &ShopInUsePanel::m_shopBtnItemCloth);
    f.Add("m_shopBtnItemSword", &ShopInUsePanel::m_shopBtnItemSword);
    f.Add("m_shopBtnItemSkate", &ShopInUsePanel::m_shopBtnItemSkate);
}

void ShopInUsePanel::Start() {
    // The handler is a member because RemoveListener needs the same one again in OnDestroy.
    used_ = core::MessageHandler([this](core::Message&) { HideItems(); });
    core::MessageDispatcher::AddListener(core::EventNames::Skin_ChangeSkin, used_, true);
    listening_ = true;
    HideItems();
}

// Hides the three items whichever kind of skin changed; the message's content is not looked at.
void ShopInUsePanel::HideItems() {
    for (engine::Component* item : {m_shopBtnItemCloth.Get(), m_shopBtnItemSword.Get(), m_shopBtnItemSkate.Get()}) {
        SetShown(ObjectOf(item), false);
    }
}

void ShopInUsePanel::OnDestroy() {
    // The flag is false when Start never ran, and then there is no listener to remove.
    if (listening_) core::MessageDispatcher::RemoveListener(core::EventNames::Skin_ChangeSkin, used_, true);
    listening_ = false;
}

}  // namespace screens
