#pragma once
// src/screens/shop/FreeSongUnlockWnd.h — free songs for interstitials sat through at result
// screens. Each day every result screen whose interstitial started counts one step; the third
// step opens this window, at most five times a day. The window unlocks one to three locked songs
// as it is made (fewer when the player has unplayed unlocked songs) and shows them; closing it
// tells the lists to refresh and resumes the ordinary result screen's checks.
//
// FreeSongProgress is the result screens' part: the progress panel and the check that opens the
// window. Main thread only.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/SongData.h"
#include "src/ui/WindowBase.h"

namespace screens {

class SongItem;

inline constexpr std::string_view kPrefabFreeSongUnlockWnd = "Prefabs/UI/FreeSongUnlockWnd";

// The free-song progress on a result screen: its panel, its bar image and its count text.
struct FreeSongProgress {
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::ui::Image> bar;
    engine::Ref<engine::ui::Text> countText;

    // As the result screen starts: shows the panel, counts the screen's interstitial when one
    // started, and opens the window when it is due.
    void Refresh();
    // The count text "shown/needed" and the bar's width by the share.
    void Update();
    // Opens the window when today's steps earn one and windows are left today.
    void CheckAdGetFreeSong();
};

class FreeSongUnlockWnd : public ui::WindowBase<FreeSongUnlockWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabFreeSongUnlockWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::MessageBox; }
    int PopWndPriority() const override { return 2; }

    // The songs to offer for that many unlocked songs not played yet: 3, 2, then 1.
    static int SongsToOffer(int unplayedUnlocked);

    // Refreshes the lists, resumes the ordinary result screen's checks and closes.
    void CloseAndContinue();

    const std::vector<std::shared_ptr<data::SongData>>& Chosen() const { return chosen_; }
    const std::vector<engine::Ref<SongItem>>& Items() const { return items_; }

protected:
    void OnCreate() override;
    void OnClose() override;

private:
    void BindView();
    void ChooseSongs();
    void ShowSongs();

    std::vector<engine::Ref<SongItem>> items_;
    std::vector<std::shared_ptr<data::SongData>> chosen_;
    int offer_ = 1;
};

}  // namespace screens
