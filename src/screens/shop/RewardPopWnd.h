#pragma once
// src/screens/shop/RewardPopWnd.h — the reward pop-up (first version: it keeps what it shows and
// runs its close event when it closes).

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "src/data/ShopItemData.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabRewardPopWnd = "Prefabs/UI/RewardPopWnd";

class RewardPopWnd : public ui::WindowBase<RewardPopWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabRewardPopWnd;

    // The rewards to show: skins, then the kinds and amounts of the other rewards, by position.
    void SetData(std::vector<std::shared_ptr<data::ShopItemData>> shopItemDatas, std::vector<int> rewardTypeArr,
                 std::vector<int> rewardNumArr) {
        shopItems = std::move(shopItemDatas);
        rewardTypes = std::move(rewardTypeArr);
        rewardNums = std::move(rewardNumArr);
    }
    // Shows the character-head panel.
    void SetHuman() { humanHead = true; }

    // Runs once as the window closes.
    std::function<void()> closeEvent;

    std::vector<std::shared_ptr<data::ShopItemData>> shopItems;
    std::vector<int> rewardTypes;
    std::vector<int> rewardNums;
    bool humanHead = false;

protected:
    void OnClose() override {
        if (auto onClose = std::exchange(closeEvent, {})) onClose();
    }
};

}  // namespace screens
