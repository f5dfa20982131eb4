#include "src/screens/shop/ShopSkinPanels.h"

#include <any>
#include <string_view>

#include "engine/core/Text.h"
#include "src/app/GameHelper.h"
#include "src/app/MainScript.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/DataStrings.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/PlayerResources.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/services/AdPlacement.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/ui/FlyEffectManager.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(ShopSkinPanelBase, engine::Component)
ENGINE_DEFINE_COMPONENT(ShopUnlockPanel, ShopSkinPanelBase)

namespace {

// The player's resources; none before the game data is set up.
data::PlayerResources* Account() { return data::GameState::mAccount.get(); }

void SetShown(engine::ui::Button* button, bool shown) {
    if (button != nullptr) button->GetGameObject().SetActive(shown);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void SetInput(bool on) {
    app::MainScript* main = app::MainScript::Instance();
    if (main == nullptr) return;
    if (on) main->StartEventSystem();
    else main->StopEventSystem();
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
    const auto ways = UnlockWays(*tableState_);
    if (ways.size() == 2) {
        HideButtons();
        Place(ways[0].first, ways[0].second, -kTwoWaysX);
        Place(ways[1].first, ways[1].second, kTwoWaysX);
    } else if (ways.size() == 1) {
        HideButtons();
        Place(ways[0].first, ways[0].second, 0.0f);
    }
}

void ShopUnlockPanel::HideButtons() {
    SetShown(m_diamondBtn.Get(), false);
    SetShown(m_flashBtn.Get(), false);
    SetShown(m_adBtn.Get(), false);
}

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
        const bool ticket = Account() != nullptr && Account()->AdTicket() >= 1;
        SetShown(m_adTicketGo.Get(), ticket);
        SetShown(m_adIcon.Get(), !ticket);
        WriteAdCount(number);
    } else {
        return;
    }
    SetShown(button, true);
    if (rect != nullptr) rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
    if (button == nullptr) return;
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
    if (adverts <= 1) {
        text->SetText(data::TextLookup::Name(str::kKeyUnlockOneAdvert));
    } else {
        text->SetText(std::to_string(tableState_->AdUnlockShowTimes()) + std::string(str::kAdCountSeparator) +
                      std::to_string(adverts));
    }
}

void ShopUnlockPanel::PayWithPopText(int price, engine::ui::Button* button) {
    SetInput(false);
    const engine::Vector3 at = button != nullptr ? button->GetTransform().Position() : GetTransform().Position();
    ui::FlyEffectManager* fly = ui::FlyEffectManager::Instance();
    if (fly != nullptr) fly->CreatePopTxt(price, at, [] { SetInput(true); });
    else SetInput(true);
    app::GameHelper::UpdateResourceBar(14);
}

void ShopUnlockPanel::UnlockByDiamonds(int price) {
    if (!tableState_ || Account() == nullptr) return;
    if (Account()->Gem() < price) {
        app::GameHelper::OpenNotEnoughWnd(static_cast<int>(data::CostType::Gem), price, {});
        return;
    }
    Account()->SetGem(Account()->Gem() - price);
    PayWithPopText(price, m_diamondBtn.Get());
    Unlock();
}

void ShopUnlockPanel::UnlockByFlash(int price) {
    if (!tableState_ || Account() == nullptr) return;
    if (Account()->Flash() < price) {
        app::GameHelper::OpenNotEnoughWnd(static_cast<int>(data::CostType::Flash), price, {});
        return;
    }
    Account()->SetFlash(Account()->Flash() - price);
    engine::Properties properties;
    properties.Assign(std::string(str::kParamFlashFrom), std::string(str::kFlashFromShop));
    services::AnalyticDataHelper::Track(str::kEventFlashUnlock, properties);
    PayWithPopText(price, m_flashBtn.Get());
    Unlock();
}

void ShopUnlockPanel::UnlockByAdverts(int adverts) {
    if (!tableState_ || Account() == nullptr) return;
    if (Account()->AdTicket() > 0) {
        Account()->SetAdTicket(Account()->AdTicket() - 1);
        CountAdvert(adverts);
        app::GameHelper::UpdateResourceBar(14);
        return;
    }
    advertsAsked_ = adverts;
    app::GameHelper::ShowRewardAd(services::AdPlacement::UnlockEquip, {}, this, true);
}

void ShopUnlockPanel::OnAdRewarded() {
    const int adverts = advertsAsked_;
    advertsAsked_ = 0;
    if (adverts > 0 && tableState_) CountAdvert(adverts);
}

std::string ShopUnlockPanel::ToString() const {
    return std::string(str::kUnlockPanelName) + (tableState_ ? std::to_string(tableState_->Id) : std::string());
}

void ShopUnlockPanel::CountAdvert(int adverts) {
    tableState_->SetAdUnlockShowTimes(tableState_->AdUnlockShowTimes() + 1);
    if (tableState_->AdUnlockShowTimes() < adverts) WriteAdCount(adverts);
    else Unlock();
}

void ShopUnlockPanel::Unlock() {
    engine::Properties properties;
    properties.Assign(std::string(str::kParamSkinId), tableState_->Id);
    services::AnalyticDataHelper::Track(str::kEventSkinUnlock, properties);
    tableState_->SetIsUnlock(true);
    core::MessageDispatcher::SendMessage(std::any(), core::MessageRecipient(std::string()),
                                         core::EventNames::Skin_UnlockSkinItem, std::any(),
                                         core::MessageDelay::IMMEDIATE);
}

void ShopUnlockPanel::OnDestroy() {
    for (engine::ui::Button* button : {m_diamondBtn.Get(), m_flashBtn.Get(), m_adBtn.Get()}) {
        if (button != nullptr) button->onClick.RemoveListeners(this);
    }
}

}  // namespace screens
