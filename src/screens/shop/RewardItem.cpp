#include "src/screens/shop/RewardItem.h"

#include "engine/core/TypeImpl.h"
#include "src/core/ImageSetter.h"
#include "src/data/ShopItemData.h"
#include "src/ui/UiStrings.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(RewardItem, ui::SongDataItem)

void RewardItem::DeclareFields(engine::FieldList<RewardItem>& f) {
    f.Add("itemImage", &RewardItem::itemImage);
    f.Add("numText", &RewardItem::numText);
    f.Add("starEffect", &RewardItem::starEffect);
    f.Add("dayText", &RewardItem::dayText);
    f.Add("itemBg", &RewardItem::itemBg);
    f.Add("receivedFlag", &RewardItem::receivedFlag);
}

void RewardItem::CommonSetting() {
    if (itemImage) itemImage->GetGameObject().SetActive(true);
}

void RewardItem::ShowAmount() {
    if (!numText) return;
    numText->GetGameObject().SetActive(true);
    numText->SetText(std::string(ui::str::kRewardAmountPrefix) + std::to_string(rewardData_ ? rewardData_->Amount : 0));
}

void RewardItem::ShowDiamond() {
    if (itemImage) core::ImageSetter::SetImageNativeSize(ui::str::kSpriteDiamond, itemImage.Get());
    ShowAmount();
}

void RewardItem::ShowReviveCoin() {
    if (itemImage) core::ImageSetter::SetImageNativeSize(ui::str::kSpriteReviveCoin, itemImage.Get());
    ShowAmount();
}

void RewardItem::ShowActor(std::shared_ptr<data::TableRecord> record) {
    auto item = std::dynamic_pointer_cast<data::ShopItemData>(record);
    if (item && itemImage) core::ImageSetter::SetImageNativeSize(item->IconImageName(), itemImage.Get());
}

void RewardItem::ShowScene(std::shared_ptr<data::SceneData> scene) {
    if (scene && itemImage) core::ImageSetter::SetImageNativeSize(scene->IconNameSpecial, itemImage.Get());
}

}  // namespace screens
