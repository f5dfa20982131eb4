#pragma once
// src/screens/progress/SongRecommendWnd.h — the free-song reward: the result window's free-song
// check opens it. It picks one locked song at random, unlocks it at once (kept whatever the player
// does next), shows its name, cover and difficulty, previews it in a loop and offers to play it.
// Without a candidate it closes as soon as it has opened. Whatever closes it stops the preview
// task, the preview and its listener. Main thread only.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/SongData.h"
#include "src/ui/MusicWaverSongItem2.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabSongRecommendWnd = "Prefabs/UI/SongRecommendWnd";

class SongRecommendWnd : public ui::WindowBase<SongRecommendWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabSongRecommendWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::MessageBox; }
    int PopWndPriority() const override { return 2; }

    // The candidates among `songs` (in order): locked, unlock type neither 0 nor 3, not 8251 or
    // 8252, ids up to 9999 (else those from 10000 on), then narrowed by difficulty for a player
    // on the first day (0, else 1, else 2) or later (0 or 1, else 2).
    static std::vector<std::shared_ptr<data::SongData>> Candidates(const std::vector<std::shared_ptr<data::SongData>>& songs,
                                                                   bool oldUser);
    // One candidate of the song table chosen uniformly at random, or null.
    static std::shared_ptr<data::SongData> PickSong();

    const std::shared_ptr<data::SongData>& Song() const { return song_; }
    bool PreviewRunning() const { return preview_.IsRunning(); }
    void OnClickPlay();
    void OnClickClose();

protected:
    void OnCreate() override;
    void OnClose() override;
    void EventSubmit(engine::Properties* data = nullptr) override;

private:
    void ShowSong();
    void OnPreviewReady(core::Message& message);
    static engine::Task PreviewRoutine(std::shared_ptr<data::SongData> song, engine::Ref<ui::MusicWaverSongItem2> waver);

    std::shared_ptr<data::SongData> song_;
    engine::TaskHandle preview_;
    core::MessageHandler previewHandler_;
    bool listening_ = false;
    engine::Ref<engine::GameObject> hardMarks_;
    engine::Ref<engine::ui::Image> cover_;
    engine::Ref<engine::ui::Text> name_;
    engine::Ref<ui::MusicWaverSongItem2> waver_;
};

}  // namespace screens
