#pragma once
// src/screens/shop/RewardItem.h — one reward shown in a reward list: a sign-in reward (diamonds,
// revive coins, an actor or a scene) with its amount and day, or a song. Only a record whose own
// type is exactly a sign-in reward or a song is shown; any other is stored and shows nothing (the
// chest item, which derives from this, shows its chest records itself).

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/SceneTable.h"
#include "src/data/SignRewardTable.h"
#include "src/data/SongData.h"
#include "src/ui/SongDataItem.h"

namespace screens {

class RewardItem : public ui::SongDataItem {
    ENGINE_COMPONENT(RewardItem)
public:
    static void DeclareFields(engine::FieldList<RewardItem>& f);

    void SetData(std::shared_ptr<data::TableRecord> tableItem) override;
    // The icon of an actor record.
    virtual void ShowActor(std::shared_ptr<data::TableRecord> record);
    // The scene's reward icon and its name.
    virtual void ShowScene(std::shared_ptr<data::SceneData> scene);
    virtual void ShowReviveCoin();
    virtual void ShowDiamond();
    virtual void ShowSong(std::shared_ptr<data::SongData> song);
    // The steps every reward display starts with: background, icon place, amount and day.
    virtual void CommonSetting();
    void SetReceived();

    // The reward shown, when it came from a reward record.
    const std::shared_ptr<data::SignRewardData>& RewardData() const { return rewardData_; }
    // The sprite name the icon was last given.
    const std::string& IconName() const { return iconName_; }

    engine::Ref<engine::ui::Image> itemImage;
    engine::Ref<engine::ui::Text> numText;
    engine::Ref<engine::GameObject> starEffect;
    engine::Ref<engine::ui::Text> dayText;
    engine::Ref<engine::GameObject> itemBg;
    engine::Ref<engine::GameObject> receivedFlag;
    engine::Ref<engine::ui::Text> sceneNameTxt;
    engine::Ref<engine::GameObject> sceneNameObj;
    engine::Ref<engine::GameObject> selectedFlag;

protected:
    void ShowAmount();
    void SetIcon(std::string_view name);
    void SetBackground(std::string_view name);
    // Diamonds and revive coins: their background, the icon and the twinkling stars.
    void ShowResource(std::string_view icon);
    std::shared_ptr<data::SignRewardData> rewardData_;
    std::string iconName_;
};

}  // namespace screens
