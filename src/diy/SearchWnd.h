#pragma once
// src/diy/SearchWnd.h — the search window over the player's own audio files: every file the
// device scan finds whose name holds one of the typed words stands as an own-song card whose play
// button imports it. Every opening scans again; the full list arrives one frame after the window
// is made, and each edit of the text brings a new list one frame later (the last edit's list
// stays). The search text is plain: words cut at spaces and tabs, compared as literal substrings
// with A-Z lower-cased on both sides; never a pattern. The routines run on the interface root
// and act only while their window exists. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/InputField.h"
#include "src/core/Strings.h"
#include "src/ui/WindowBase.h"
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"

namespace diy {

class SearchWnd : public ui::WindowBase<SearchWnd> {
public:
    static constexpr std::string_view PrefabeName = core::str::kPrefabSearchWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::Popup; }

    // The words of a query: leading and trailing spaces dropped (tabs stay), A-Z lower-cased, cut
    // at every space and tab with empty words kept (an empty text is one empty word).
    static std::vector<std::string> Words(std::string_view text);
    // The scan as searched: GameHelper::songsDIY in scan order, each name lower-cased once.
    struct ScanIndex {
        std::vector<std::string> foldedNames;
        std::vector<std::string> paths;
    };
    static ScanIndex IndexScan();
    // The paths of the scan, in scan order, whose lower-cased name holds any word of `text`.
    static std::vector<std::string> MatchPaths(const ScanIndex& scan, std::string_view text);
    // One card per path (its name is the file's name without extension); the last ends its group.
    static std::vector<std::shared_ptr<ui::SongListItemModel>> Cards(const std::vector<std::string>& paths);

    // Runs the search and refills the result list one frame later.
    void Search(const std::string& text);
    const std::vector<std::string>& MatchedPaths() const { return matched_; }
    ui::ScrollViewMultiplePrefabs* ResultList() const { return m_resultList.Get(); }
    engine::ui::InputField* Input() const { return m_input.Get(); }

protected:
    void OnCreate() override;

private:
    static engine::Task SearchRoutine(engine::Ref<engine::ui::InputField> input);
    static engine::Task ResultsRoutine(engine::Ref<ui::ScrollViewMultiplePrefabs> list,
                                       engine::Ref<engine::ui::InputField> input,
                                       std::vector<std::shared_ptr<ui::SongListItemModel>> models);
    ScanIndex scan_;
    std::vector<std::string> matched_;
    engine::Ref<ui::ScrollViewMultiplePrefabs> m_resultList;
    engine::Ref<engine::ui::InputField> m_input;
};

}  // namespace diy
