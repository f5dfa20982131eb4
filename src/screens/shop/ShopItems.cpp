#include "src/screens/shop/ShopItems.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "src/core/EventNames.h"
#include "src/data/ActorTable.h"
#include "src/data/ClothTable.h"
#include "src/data/LanguageManager.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/shop/ShopStrings.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(ShopBtnItem, engine::Component)
ENGINE_DEFINE_COMPONENT(CardRewardShowItem, engine::Component)
ENGINE_DEFINE_COMPONENT(ShopSkinTab, engine::Component)

void ShopBtnItem::SetData(data::ShopItemData* item) {
    item_ = item;
    if (item == nullptr) return;
    if (engine::ui::Text* t = nameText.Get()) t->SetText(item->Itemname);
}

void CardRewardShowItem::SetData(data::TableRecord* record) {
    record_ = record;
    item_ = dynamic_cast<data::ShopItemData*>(record);
    if (engine::ui::Text* t = nameText.Get()) t->SetText(item_ != nullptr ? item_->Itemname : std::string());
}

void ShopSkinTab::DeclareFields(engine::FieldList<ShopSkinTab>& f) {
    f.Add("m_actorIconGo", &ShopSkinTab::m_actorIconGo);
    f.Add("m_clothIconGo", &ShopSkinTab::m_clothIconGo);
    f.Add("m_swordIconGo", &ShopSkinTab::m_swordIconGo);
    f.Add("m_skateIconGo", &ShopSkinTab::m_skateIconGo);
    f.Add("m_skinTxt", &ShopSkinTab::m_skinTxt);
    f.Add("m_unlockTxt", &ShopSkinTab::m_unlockTxt);
}

void ShopSkinTab::SetActive(bool active) { GetGameObject().SetActive(active); }

void ShopSkinTab::Awake() { unlockLabel_ = data::TextLookup::Name(str::kKeyUnlockLabel); }

void ShopSkinTab::Start() {
    refill_ = core::MessageHandler([this](core::Message&) { Fill(); });
    core::MessageDispatcher::AddListener(core::EventNames::VIPStateChanged, refill_, true);
    core::MessageDispatcher::AddListener(core::EventNames::Skin_UnlockSkinItem, refill_, true);
    listening_ = true;
}

void ShopSkinTab::OnDestroy() {
    if (!listening_) return;
    core::MessageDispatcher::RemoveListener(core::EventNames::VIPStateChanged, refill_, true);
    core::MessageDispatcher::RemoveListener(core::EventNames::Skin_UnlockSkinItem, refill_, true);
    listening_ = false;
}

void ShopSkinTab::SetData(int kind) {
    skinType_ = kind;
    Fill();
}

void ShopSkinTab::Fill() {
    if (skinType_ < 1 || skinType_ > 4) return;
    const auto kind = static_cast<data::SkinType>(skinType_);
    const std::pair<const engine::Ref<engine::GameObject>*, data::SkinType> icons[] = {
        {&m_actorIconGo, data::SkinType::Actor}, {&m_clothIconGo, data::SkinType::Cloth},
        {&m_swordIconGo, data::SkinType::Sword}, {&m_skateIconGo, data::SkinType::Skate}};
    for (const auto& [icon, of] : icons) {
        if (engine::GameObject* go = icon->Get()) go->SetActive(of == kind);
    }
    std::string_view nameKey;
    int unlocked = 0, total = 0;
    bool counted = true;
    switch (kind) {
        case data::SkinType::Actor:
            nameKey = str::kKeyKindActor;
            unlocked = data::ActorTable::Instance().UnlockNum();
            total = data::ActorTable::Instance().GetAllCount();
            break;
        case data::SkinType::Sword:
            nameKey = str::kKeyKindSword;
            unlocked = data::SwordTable::Instance().UnlockCount();
            total = data::SwordTable::Instance().GetAllCount();
            break;
        case data::SkinType::Skate:
            nameKey = str::kKeyKindSkate;
            unlocked = data::SkateTable::Instance().UnlockCount();
            total = data::SkateTable::Instance().GetAllCount();
            break;
        default: {
            nameKey = str::kKeyKindCloth;
            const auto* manager = gameplay::skins::PlayerManager::Instance();
            const gameplay::IPlayer* player = manager != nullptr ? manager->player.Get() : nullptr;
            counted = player != nullptr && player->Id <= 3020;
            if (counted) {
                unlocked = data::ClothTable::Instance().UnlockCount();
                total = data::ClothTable::Instance().SelectedPlayerCount();
            }
            break;
        }
    }
    if (engine::ui::Text* t = m_skinTxt.Get()) t->SetText(data::TextLookup::Name(nameKey));
    if (engine::ui::Text* t = m_unlockTxt.Get()) {
        t->SetText(counted ? unlockLabel_ + std::string(str::kUnlockLabelSeparator) + std::to_string(unlocked) +
                                 std::string(str::kUnlockCountSeparator) + std::to_string(total)
                           : std::string(str::kClothTabNoCount));
    }
}

}  // namespace screens
