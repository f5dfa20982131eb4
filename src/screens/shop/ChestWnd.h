#pragma once
// src/screens/shop/ChestWnd.h — the chest window: chest keys open chests of diamonds, one of them
// may hold the special prize, and a rewarded advert gives three more keys until all are open.
// The result screen queues it when the player holds three keys and adds its handlers to
// closeCallback, which runs before the window closes by any of its closing controls.
//
// The chest table is expected to hold pool records (no rate text) and one special record whose
// rate texts hold one chance in per cent for each opening. Chests shown: the pool plus one. A
// rate that is missing or not a number counts 0 (logged once a window), and such an opening
// draws from the pool. A chest grants once, on the tap that spends its key; a tap that finds no
// prize to draw keeps the chest closed and the key. The intro task ends with the window; the
// prize and layout tasks run on the interface root and hold only weak handles.
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "src/data/ChestTable.h"
#include "src/data/ShopItemData.h"
#include "src/ui/SmallWidgets.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabChestWnd = "Prefabs/UI/ChestWnd";

class ChestWnd : public ui::WindowBase<ChestWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabChestWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::Common; }
    int PopWndPriority() const override { return 1; }

    // The draws, replaceable for tests: a whole number from lo to hi − 1.
    static inline std::function<int(int lo, int hi)> DrawInt;

    // The numbers of a comma-separated rate text (empty pieces kept); a piece that is not a
    // number reads 0 and sets `bad`.
    static std::vector<float> ParseRates(std::string_view text, bool* bad = nullptr);

    // A tap on a closed chest: spends a key and opens it onto a prize.
    void OpenChest(ui::ChestItem& chest);
    // The closing controls: the close button (all open), the give-up (keys lost), no thanks.
    void CloseWindow();
    void GiveUp();
    void DeclineAndClose();
    // Asks for a rewarded advert that gives three keys.
    void WatchAdForKeys();
    void OnKeysRewarded();

    engine::Event<> closeCallback;

    const std::vector<engine::Ref<ui::ChestItem>>& Chests() const { return chests_; }
    const std::vector<engine::Ref<ui::ComToggle>>& KeyMarks() const { return keyMarks_; }
    const std::vector<float>& Rates() const { return rates_; }
    const std::shared_ptr<data::ChestData>& Special() const { return special_; }
    const std::shared_ptr<data::ShopItemData>& SpecialSkin() const { return specialSkin_; }
    int OpenedCount() const { return openedCount_; }
    bool SpecialGiven() const { return specialGiven_; }
    bool AdWatched() const { return adWatched_; }
    // The grant of the skin prize, run by the chest reward window's button: unlocked and worn.
    static void ClaimSkinPrize(const std::shared_ptr<data::ShopItemData>& skin);

protected:
    void OnCreate() override;

private:
    void LoadChestTable();
    void BuildChests();
    void ShowKeyMarks(int count);
    void RefreshGroups();
    bool AllOpen() const;
    // The key of the next prize; 0 when there is nothing to draw.
    int NextPrizeId();
    std::shared_ptr<data::ChestData> DrawPool();
    ui::ChestItem* PickLockedChest();
    engine::Task IntroTask();
    static engine::Task PrizeTask(engine::Ref<ui::ChestItem> chest, std::shared_ptr<data::ChestData> prize,
                                  std::shared_ptr<data::ShopItemData> skin);
    static void SetUpSkinPrizeWindow(const std::shared_ptr<data::ShopItemData>& skin);

    std::vector<engine::Ref<ui::ChestItem>> chests_;
    std::vector<engine::Ref<ui::ComToggle>> keyMarks_;
    std::vector<std::shared_ptr<data::ChestData>> pool_;
    std::shared_ptr<data::ChestData> special_;
    std::shared_ptr<data::ShopItemData> specialSkin_;
    std::vector<float> rates_;
    int openedCount_ = 0;
    bool specialGiven_ = false;
    bool adWatched_ = false;
    bool shapeLogged_ = false;
    engine::Ref<engine::GameObject> closeBtn_;
    engine::Ref<engine::GameObject> keysGroup_;
    engine::Ref<engine::GameObject> adBtn_;
    engine::Ref<engine::GameObject> adContent_;
};

}  // namespace screens
