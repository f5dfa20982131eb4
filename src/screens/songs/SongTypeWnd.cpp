/*
 * Switches the categories window between its views by activating and deactivating their objects.
 * BindControls finds the parts and hides the second panel and the result list; OpenCategory and
 * OnSearchFieldDown do the later switching. Typed text comes back from the searcher into Search,
 * which looks at the result list first, so that list's active state doubles as the search-mode
 * flag.
 */
#include "src/screens/songs/SongTypeWnd.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "src/app/GameHelper.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/screens/songs/SongStrings.h"
#include "src/ui/EventTriggerListener.h"

namespace screens {

void SongTypeWnd::OnCreate() {
    BindControls();
    SongWindowBase<SongTypeWnd>::OnCreate();
}

void SongTypeWnd::BindControls() {
    WinStyle() = WinStyle() + ui::WindowOptions::ShowResources + ui::WindowOptions::Background;
    engine::GameObject* container = Control(std::string(str::kTypeContainer));
    // A missing control or component leaves an empty handle, which is tested before each use, so
    // the remaining controls are still bound.
    container_ = container != nullptr ? container->GetComponent<SongTypeScrollView>() : nullptr;
    engine::GameObject* second = Control(std::string(str::kTypeSecondPanel));
    second_ = second != nullptr ? second->GetComponent<SongTypeSecondPanel>() : nullptr;
    if (SongTypeSecondPanel* panel = second_.Get()) panel->SetActive(false);
    if (engine::GameObject* close = Control(std::string(str::kSearchClose), true)) {
        ui::EventTriggerListener::Get(close)->onPointerClick = [this](engine::ui::PointerEventData& e) { OnClickClose(e); };
    }
    engine::GameObject* field = Control(std::string(str::kSearchField));
    searcher_.Bind(field, Control(std::string(str::kSearchResults)), Control(std::string(str::kSearchClear)),
                   [this](const std::string& text) { Search(text); });
    if (field != nullptr) {
        ui::EventTriggerListener::Get(field)->onPointerDown = [this](engine::ui::PointerEventData& e) { OnSearchFieldDown(e); };
    }
    // Comes after Bind, which gives the searcher its results control.
    if (ui::ScrollViewMultiplePrefabs* list = searcher_.List()) list->GetGameObject().SetActive(false);
}

void SongTypeWnd::Search(const std::string& text) {
    ui::ScrollViewMultiplePrefabs* list = searcher_.List();
    // ActiveInHierarchy also fails when a parent is inactive, so the list's own flag alone is not
    // enough to let a search through.
    if (list == nullptr || !list->GetGameObject().ActiveInHierarchy()) return;
    searcher_.Search(text);
}

void SongTypeWnd::OnSearchFieldDown(engine::ui::PointerEventData& /*e*/) {
    if (engine::ui::InputField* field = searcher_.Field()) field->ActivateInputField();
    // The list must be active by the time the routine started below calls Search, which would
    // otherwise return without searching.
    if (ui::ScrollViewMultiplePrefabs* list = searcher_.List()) list->GetGameObject().SetActive(true);
    if (SongTypeScrollView* container = container_.Get()) container->SetActive(false);
    if (SongTypeSecondPanel* panel = second_.Get()) panel->SetActive(false);
    SongSearcher::StartOnRoot(SearchRoutine(WndObject()));
}

void SongTypeWnd::OnClickClear(engine::ui::PointerEventData& /*e*/) { searcher_.Clear(); }

void SongTypeWnd::OnClickClose(engine::ui::PointerEventData& /*e*/) {
    Close();
    app::GameHelper::OpenWnd<SongListWnd>([] { SongListWnd::Instance().ShowSongDatas(); });
}

engine::Task SongTypeWnd::SearchRoutine(engine::Ref<engine::GameObject> window) {
    co_await engine::NextFrame();
    // Checks that the current instance still owns the same window object, since a window reopened
    // during the wait would pass Exist() alone.
    if (!window || !Exist() || Instance().WndObject() != window.Get()) co_return;
    Instance().Search(std::string(str::kSearchDefaultText));
}

// Static, so the category panels need no pointer to the window. The list is taken by value and
// moved on to the second panel, which then holds it.
void SongTypeWnd::OpenCategory(SongVec songs, const std::string& title) {
    if (!Exist()) return;
    SongTypeWnd& window = Instance();
    if (SongTypeScrollView* container = window.container_.Get()) container->SetActive(false);
    SongTypeSecondPanel* panel = window.second_.Get();
    if (panel == nullptr) return;
    panel->SetActive(true);
    panel->SetTitleTxt(title);
    panel->SetSongDatas(std::move(songs));
}

}  // namespace screens
