#pragma once
// src/diy/SearchWnd.h — the song search window over the player's own audio files: every file the
// device scan finds stands as an own-song card whose play button imports it. Every opening scans
// again; the cards arrive one frame after the window is made. Main thread only.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "src/core/Strings.h"
#include "src/ui/WindowBase.h"
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"

namespace diy {

class SearchWnd : public ui::WindowBase<SearchWnd> {
public:
    static constexpr std::string_view PrefabeName = core::str::kPrefabSearchWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::Popup; }

    // One card per scanned file (`GameHelper::songsDIY`), a found file not yet imported; the
    // last card ends its group.
    static std::vector<std::shared_ptr<ui::SongListItemModel>> ScannedCards();
    ui::ScrollViewMultiplePrefabs* ResultList() const { return m_resultList.Get(); }

protected:
    void OnCreate() override;

private:
    static engine::Task ResultsRoutine(engine::Ref<ui::ScrollViewMultiplePrefabs> list);
    engine::Ref<ui::ScrollViewMultiplePrefabs> m_resultList;
};

}  // namespace diy
