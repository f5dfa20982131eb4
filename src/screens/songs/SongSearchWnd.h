#pragma once
// src/screens/songs/SongSearchWnd.h — the song search window: a search field, a clear control, a
// close control and a list of results (the matches, then the most popular songs).
//
// It opens with the field focused and, one frame later, searches the default text. Every change
// of the field's text searches again (SongSearcher); the close control goes back to the song
// list. Main thread only.

#include <string>
#include <string_view>

#include "engine/ui/EventSystem.h"
#include "src/screens/songs/SongSearch.h"
#include "src/screens/songs/SongWindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabSongSearchWnd = "Prefabs/UI/SongSearchWnd";

class SongSearchWnd : public SongWindowBase<SongSearchWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabSongSearchWnd;

    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::Popup; }

    void Search(const std::string& text) { searcher_.Search(text); }
    static SongVec GetMostPopularList() { return SongSearcher::GetMostPopularList(); }
    void BindControls();
    void OnClickClose(engine::ui::PointerEventData& e);
    void OnClickClear(engine::ui::PointerEventData& e);
    // Waits one frame, then searches the default text (nothing once the window has closed).
    static engine::Task SearchRoutine(engine::Ref<engine::GameObject> window);

    const SongSearcher& Searcher() const { return searcher_; }

protected:
    void OnCreate() override;

private:
    SongSearcher searcher_;
};

}  // namespace screens
