/*
 * Turns one table record into what a reward cell displays. SetData picks the path by the record's
 * exact type: a sign-in reward is kept in rewardData_, the cell is put back to a common starting
 * look, and the step for its reward type then changes what differs; a song goes straight to
 * ShowSong. The order matters, because amount, day and resource icon are read from rewardData_ and
 * the later steps overwrite parts of the common look.
 */
#include "src/screens/shop/RewardItem.h"

#include <typeinfo>

#include "engine/core/Random.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/RectTransform.h"
#include "src/app/GameHelper.h"
#include "src/core/ImageSetter.h"
#include "src/data/ActorTable.h"
#include "src/data/LanguageManager.h"
#include "src/data/ShopItemData.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/screens/shop/ShopViews.h"
#include "src/ui/UiStrings.h"
#include "src/ui/WidgetHelpers.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(RewardItem, ui::SongDataItem)

namespace {

// A null component, or one whose transform is not a RectTransform, is left where it is, so
// ShowScene can pass the icon without checking it.
void PlaceAt(engine::Component* component, float x, float y) {
    if (component == nullptr) return;
    if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&component->GetTransform())) rect->SetAnchoredPosition({x, y});
}

}  // namespace

void RewardItem::DeclareFields(engine::FieldList<RewardItem>& f) {
    f.Add("itemImage", &RewardItem::itemImage);
    f.Add("numText", &RewardItem::numText);
    f.Add("starEffect", &RewardItem::starEffect);
    f.Add("dayText", &RewardItem::dayText);
    f.Add("itemBg", &RewardItem::itemBg);
    f.Add("receivedFlag", &RewardItem::receivedFlag);
    f.Add("sceneNameTxt", &RewardItem::sceneNameTxt);
    f.Add("sceneNameObj", &RewardItem::sceneNameObj);
    f.Add("selectedFlag", &RewardItem::selectedFlag);
}

void RewardItem::SetData(std::shared_ptr<data::TableRecord> tableItem) {
    ui::SongDataItem::SetData(tableItem);
    SetShown(receivedFlag.Get(), false);
    // A null record has by now reached the base class and cleared the received mark; the rest of
    // the cell, rewardData_ included, stays as it was.
    if (!tableItem) return;
    const data::TableRecord& record = *tableItem;
    // Comparing exact types is what makes the static casts below valid; a record of a derived type
    // takes neither branch.
    if (typeid(record) == typeid(data::SignRewardData)) {
        rewardData_ = std::static_pointer_cast<data::SignRewardData>(tableItem);
        // rewardData_ has to be set before this call, which prints its amount and day, and the
        // switch has to follow it, because ShowScene hides the background and amount shown here.
        CommonSetting();
        switch (rewardData_->RewardType) {
            case 1: ShowDiamond(); break;
            case 2: ShowReviveCoin(); break;
            case 3: ShowActor(data::ActorTable::Instance().GetItem(rewardData_->RewardID)); break;
            case 4: ShowScene(data::SceneTable::Instance().GetItem(rewardData_->RewardID)); break;
            default: break;
        }
    } else if (typeid(record) == typeid(data::SongData)) {
        ShowSong(std::static_pointer_cast<data::SongData>(tableItem));
    }
}

void RewardItem::SetIcon(std::string_view name) {
    // The name is recorded even when there is no image to draw it on.
    iconName_ = std::string(name);
    if (itemImage) core::ImageSetter::SetImageNativeSize(name, itemImage.Get());
}

void RewardItem::SetBackground(std::string_view name) {
    if (!itemBg) return;
    if (auto* image = itemBg->GetComponent<engine::ui::Image>()) core::ImageSetter::SetImageNativeSize(name, image);
}

// Undoes what an earlier scene display left behind: the lowered icon, the hidden background and
// amount, and the visible scene name. Without a reward record, day and amount print as 0.
void RewardItem::CommonSetting() {
    SetShown(itemBg.Get(), true);
    if (itemImage) {
        itemImage->GetGameObject().SetActive(true);
        PlaceAt(itemImage.Get(), 0.0f, 0.0f);
    }
    ShowAmount();
    SetShown(sceneNameObj.Get(), false);
    if (dayText) dayText->SetText(std::string(str::kRewardDayPrefix) + std::to_string(rewardData_ ? rewardData_->Day : 0));
    SetShown(selectedFlag.Get(), false);
    SetShown(starEffect.Get(), false);
}

void RewardItem::ShowAmount() {
    if (!numText) return;
    numText->GetGameObject().SetActive(true);
    numText->SetText(std::string(ui::str::kRewardAmountPrefix) + std::to_string(rewardData_ ? rewardData_->Amount : 0));
}

void RewardItem::ShowResource(std::string_view icon) {
    SetBackground(str::kSpriteRewardBg);
    SetIcon(icon);
    if (!starEffect) return;
    // Each cell draws its own delay and speed, so several resource cells do not twinkle in step.
    // Both are set before the effect is switched on.
    if (auto* stars = starEffect->GetComponent<ui::AnimatorDelayer>()) {
        stars->delay = engine::Random::Range(0.5f, 2.0f);
        stars->speed = engine::Random::Range(0.6f, 1.1f);
    }
    starEffect->SetActive(true);
}

// The amount chooses the icon, so a larger reward can have a different picture; without a reward
// record it counts as 0.
void RewardItem::ShowDiamond() { ShowResource(app::GameHelper::GetDiamondIconName(rewardData_ ? rewardData_->Amount : 0)); }

void RewardItem::ShowReviveCoin() { ShowResource(app::GameHelper::GetReviveIconName(rewardData_ ? rewardData_->Amount : 0)); }

void RewardItem::ShowActor(std::shared_ptr<data::TableRecord> record) {
    SetBackground(str::kSpriteRewardActorBg);
    // A null record, or one that is not a ShopItemData, keeps the current icon; the actor text
    // still replaces the amount.
    auto item = std::dynamic_pointer_cast<data::ShopItemData>(record);
    if (item) SetIcon(item->IconImageName());
    if (numText) numText->SetText(std::string(str::kRewardActorText));
}

void RewardItem::ShowScene(std::shared_ptr<data::SceneData> scene) {
    SetShown(itemBg.Get(), false);
    // With no scene record only the background goes; the amount and the centred icon from
    // CommonSetting remain.
    if (!scene) return;
    SetIcon(scene->IconNameSpecial);
    PlaceAt(itemImage.Get(), 0.0f, -34.5f);
    SetShown(sceneNameObj.Get(), true);
    if (numText) numText->GetGameObject().SetActive(false);
    if (sceneNameTxt) {
        sceneNameTxt->SetText(data::TextLookup::Name(str::kKeyRewardScene) + std::string(str::kRewardSceneSeparator) +
                              scene->NameToView);
    }
}

// Songs skip CommonSetting: the cover is given a fixed 200 by 200 instead of its native size, and
// the song's name takes the place of the amount.
void RewardItem::ShowSong(std::shared_ptr<data::SongData> song) {
    if (!song) return;
    iconName_ = song->Cover;
    if (itemImage) core::ImageSetter::SetImage(song->Cover, itemImage.Get(), 200.0f, 200.0f);
    if (numText) numText->SetText(song->Name);
}

void RewardItem::SetReceived() { SetShown(receivedFlag.Get(), true); }

}  // namespace screens
