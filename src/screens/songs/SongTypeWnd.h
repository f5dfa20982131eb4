#pragma once
// src/screens/songs/SongTypeWnd.h — the song categories window: a category container with the
// favourites, unlocked, genre and mode panels, a second panel that lists one category, and a
// search mode entered by touching the search field.
//
// Views: categories (container shown), category (second panel shown), search (result list
// shown). A pointer-down on the search field enters the search view and, one frame later,
// searches the default text; typing while the result list is hidden does nothing. Nothing leads
// back from the search view: only closing the window leaves it. Main thread only.

#include <string>
#include <string_view>

#include "engine/ui/EventSystem.h"
#include "src/screens/songs/SongSearch.h"
#include "src/screens/songs/SongTypePanels.h"
#include "src/screens/songs/SongWindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabSongTypeWnd = "Prefabs/UI/SongTypeWnd";

class SongTypeWnd : public SongWindowBase<SongTypeWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabSongTypeWnd;

    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::Popup; }

    // The search of SongSearcher, while the result list is shown.
    void Search(const std::string& text);
    static SongVec GetMostPopularList() { return SongSearcher::GetMostPopularList(); }
    void BindControls();
    void OnSearchFieldDown(engine::ui::PointerEventData& e);
    void OnClickClear(engine::ui::PointerEventData& e);
    void OnClickClose(engine::ui::PointerEventData& e);
    static engine::Task SearchRoutine(engine::Ref<engine::GameObject> window);

    // Hides the container and shows `songs` under `title` in the second panel (nothing without
    // an open window).
    static void OpenCategory(SongVec songs, const std::string& title);

    SongTypeScrollView* GetSongTypeScrollView() const { return container_.Get(); }
    SongTypeSecondPanel* GetSongTypeSecondPanel() const { return second_.Get(); }
    const SongSearcher& Searcher() const { return searcher_; }

protected:
    void OnCreate() override;

private:
    SongSearcher searcher_;
    engine::Ref<SongTypeScrollView> container_;
    engine::Ref<SongTypeSecondPanel> second_;
};

}  // namespace screens
