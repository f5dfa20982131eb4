#pragma once
// src/screens/shop/RewardItem.h — one reward shown in a reward list (the chest
// entry's): an item image, an amount, a star effect, a day label, a background and a received
// flag, and one display step per reward kind.

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/SceneTable.h"
#include "src/data/SignRewardTable.h"
#include "src/ui/SongDataItem.h"

namespace screens {

class RewardItem : public ui::SongDataItem {
    ENGINE_COMPONENT(RewardItem)
public:
    static void DeclareFields(engine::FieldList<RewardItem>& f);

    // The steps every reward display starts with: the image shown.
    virtual void CommonSetting();
    virtual void ShowDiamond();
    virtual void ShowReviveCoin();
    // The icon of a skin record.
    virtual void ShowActor(std::shared_ptr<data::TableRecord> record);
    // The scene's reward icon.
    virtual void ShowScene(std::shared_ptr<data::SceneData> scene);

    // The reward shown, when it came from a reward record.
    const std::shared_ptr<data::SignRewardData>& RewardData() const { return rewardData_; }

    engine::Ref<engine::ui::Image> itemImage;
    engine::Ref<engine::ui::Text> numText;
    engine::Ref<engine::GameObject> starEffect;
    engine::Ref<engine::ui::Text> dayText;
    engine::Ref<engine::GameObject> itemBg;
    engine::Ref<engine::GameObject> receivedFlag;

protected:
    void ShowAmount();
    std::shared_ptr<data::SignRewardData> rewardData_;
};

}  // namespace screens
