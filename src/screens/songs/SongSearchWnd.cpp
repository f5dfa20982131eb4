/*
 * Connects the search window's controls to its SongSearcher, which passes typed text back through
 * a callback to Search. OnCreate binds the controls before it starts the routine for the first
 * search; that routine finds the window again through the singleton. Closing hands over to the
 * song list.
 */
#include "src/screens/songs/SongSearchWnd.h"

#include "engine/core/GameObject.h"
#include "src/app/GameHelper.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/screens/songs/SongStrings.h"
#include "src/ui/EventTriggerListener.h"

namespace screens {

void SongSearchWnd::OnCreate() {
    WinStyle() = WinStyle() + ui::WindowOptions::ShowResources + ui::WindowOptions::Background;
    BindControls();
    SongSearcher::StartOnRoot(SearchRoutine(WndObject()));
    SongWindowBase<SongSearchWnd>::OnCreate();
}

void SongSearchWnd::BindControls() {
    if (engine::GameObject* close = Control(std::string(str::kSearchClose), true)) {
        ui::EventTriggerListener::Get(close)->onPointerClick = [this](engine::ui::PointerEventData& e) { OnClickClose(e); };
    }
    searcher_.Bind(Control(std::string(str::kSearchField)), Control(std::string(str::kSearchResults)),
                   Control(std::string(str::kSearchClear)), [this](const std::string& text) { Search(text); });
    if (engine::ui::InputField* field = searcher_.Field()) field->ActivateInputField();
}

void SongSearchWnd::OnClickClose(engine::ui::PointerEventData& /*e*/) {
    Close();
    // The callback captures nothing, so it does not depend on the window closed just above.
    app::GameHelper::OpenWnd<SongListWnd>([] { SongListWnd::Instance().ShowSongDatas(); });
}

void SongSearchWnd::OnClickClear(engine::ui::PointerEventData& /*e*/) { searcher_.Clear(); }

engine::Task SongSearchWnd::SearchRoutine(engine::Ref<engine::GameObject> window) {
    co_await engine::NextFrame();
    // During the wait the window may close or give way to a new instance; comparing the window
    // objects keeps an old task from searching in its successor.
    if (!window || !Exist() || Instance().WndObject() != window.Get()) co_return;
    Instance().Search(std::string(str::kSearchDefaultText));
}

}  // namespace screens
