/*
 * Turns the audio files of a device scan into a searchable list of cards. Opening the window scans
 * once and keeps the result in scan_; each query then runs Words, MatchPaths and Cards over that
 * snapshot and hands the finished cards to ResultsRoutine, which puts them in the list.
 * SearchRoutine starts the first query. Both routines are static and hold Refs instead of the
 * window, so they can outlive it and must check after each wait what still exists.
 */
#include "src/diy/SearchWnd.h"

#include <filesystem>
#include <string>
#include <utility>

#include "engine/core/Text.h"
#include "src/app/GameHelper.h"
#include "src/diy/DIYSongData.h"
#include "src/diy/DiyStrings.h"
#include "src/screens/songs/SongSearch.h"
#include "src/services/AnalyticHelper.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/UIRoot.h"

namespace diy {

std::vector<std::string> SearchWnd::Words(std::string_view text) {
    // The song list's search cuts the same way, but gives no word for an empty text.
    std::vector<std::string> words = screens::SongSearcher::Words(text);
    // The single empty word makes MatchPaths accept every file, so an empty query lists the whole
    // scan.
    if (words.empty()) words.emplace_back();
    return words;
}

SearchWnd::ScanIndex SearchWnd::IndexScan() {
    ScanIndex scan;
    scan.foldedNames.reserve(app::GameHelper::songsDIYOrder.size());
    scan.paths.reserve(app::GameHelper::songsDIYOrder.size());
    for (const std::string& name : app::GameHelper::songsDIYOrder) {
        auto it = app::GameHelper::songsDIY.find(name);
        // A name without an entry in songsDIY is left out of both vectors, because MatchPaths
        // pairs foldedNames[i] with paths[i].
        if (it == app::GameHelper::songsDIY.end()) continue;
        scan.foldedNames.push_back(engine::ToLowerAscii(name));
        scan.paths.push_back(it->second);
    }
    return scan;
}

std::vector<std::string> SearchWnd::MatchPaths(const ScanIndex& scan, std::string_view text) {
    const std::vector<std::string> words = Words(text);
    // An empty word occurs in every name.
    bool all = false;
    // One empty word is enough: "ab  cd" with two spaces is cut into "ab", an empty word and "cd",
    // and so lists every file.
    for (const std::string& word : words) all = all || word.empty();
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < scan.foldedNames.size(); ++i) {
        const std::string_view name = scan.foldedNames[i];
        bool match = all;
        for (std::size_t w = 0; !match && w < words.size(); ++w) match = name.find(words[w]) != std::string_view::npos;
        if (match) paths.push_back(scan.paths[i]);
    }
    return paths;
}

std::vector<std::shared_ptr<ui::SongListItemModel>> SearchWnd::Cards(const std::vector<std::string>& paths) {
    std::vector<std::shared_ptr<ui::SongListItemModel>> models;
    models.reserve(paths.size());
    for (const std::string& path : paths) {
        auto song = std::make_shared<DIYSongData>(std::filesystem::path(path).stem().string());
        song->isInSearch = true;
        song->path = path;
        auto model = ui::DiySongCardModel::Make();
        model->SongData = std::move(song);
        models.push_back(std::move(model));
    }
    // back() needs at least one card; a query without matches returns an empty list.
    if (!models.empty()) models.back()->IsEndOfOneDiff = true;
    return models;
}

void SearchWnd::OnCreate() {
    mWinStyle = mWinStyle + ui::WindowOptions::HideResources + ui::WindowOptions::Background;
    // The scan has to come first, since IndexScan copies what GameHelper holds at that moment.
    app::GameHelper::ScanningSongs();
    scan_ = IndexScan();
    if (engine::GameObject* close = Control(std::string(str::kSearchWndClose), true)) {
        ui::EventTriggerListener::Get(close)->onPointerClick = [](engine::ui::PointerEventData&) {
            // The handler captures no window pointer, so a click that arrives after closing finds
            // nothing to close.
            if (SearchWnd::Exist()) SearchWnd::Instance().Close();
        };
    }
    if (engine::GameObject* input = Control(std::string(str::kSearchWndInput), true)) {
        // Set before the clear handler and SearchRoutine are made below: each takes its own copy
        // of m_input and would otherwise keep an empty reference.
        m_input = input->GetComponent<engine::ui::InputField>();
    }
    if (engine::ui::InputField* input = m_input.Get()) {
        input->onValueChanged.AddListener([this](std::string text) { Search(text); }, this);
    }
    if (engine::GameObject* list = Control(std::string(str::kSearchWndList), true)) {
        m_resultList = list->GetComponent<ui::ScrollViewMultiplePrefabs>();
    }
    if (engine::GameObject* clear = Control(std::string(str::kSearchWndClear), true)) {
        ui::EventTriggerListener::Get(clear)->onPointerClick = [input = m_input](engine::ui::PointerEventData&) {
            if (engine::ui::InputField* field = input.Get()) field->SetText(std::string(str::kSearchClearText));
        };
    }
    if (ui::UIRoot* root = ui::UIRoot::Instance()) root->StartTask(SearchRoutine(m_input));
    services::AnalyticHelper::FireEvent(std::string(str::kSearchWndEvent), nullptr, true, false, false);
    WindowBase::OnCreate();
}

void SearchWnd::Search(const std::string& text) {
    // matched_ changes at once while the visible list follows a frame later, so MatchedPaths() can
    // be ahead of the cards.
    matched_ = MatchPaths(scan_, text);
    // The cards are built here and moved into the task, so the routine needs neither scan_ nor
    // this.
    if (ui::UIRoot* root = ui::UIRoot::Instance()) root->StartTask(ResultsRoutine(m_resultList, m_input, Cards(matched_)));
}

engine::Task SearchWnd::SearchRoutine(engine::Ref<engine::ui::InputField> input) {
    co_await engine::NextFrame();
    // The input field goes with its window: a window closed meanwhile searches nothing.
    if (!input || !Exist()) co_return;
    Instance().Search(std::string(str::kSearchClearText));
}

engine::Task SearchWnd::ResultsRoutine(engine::Ref<ui::ScrollViewMultiplePrefabs> list,
                                       engine::Ref<engine::ui::InputField> input,
                                       std::vector<std::shared_ptr<ui::SongListItemModel>> models) {
    co_await engine::NextFrame();
    // A window closed meanwhile took its list with it.
    ui::ScrollViewMultiplePrefabs* view = list.Get();
    if (view == nullptr || !Exist() || view->Data() == nullptr) co_return;
    view->Data()->ResetItems(std::move(models));
    co_await engine::NextFrame();
    // The window may have closed during the second wait, so the field is looked up again before it
    // gets the focus.
    if (engine::ui::InputField* field = input.Get()) field->ActivateInputField();
}

}  // namespace diy
