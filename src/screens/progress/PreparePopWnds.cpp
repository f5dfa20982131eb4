#include "src/screens/progress/PreparePopWnds.h"

#include <string>

#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/ui/EventTriggerListener.h"

namespace screens {

namespace {

void StartPreparedLevel() {
    if (PrepareWnd::Exist()) PrepareWnd::Instance().StartGame();
}

template <typename F>
void BindClick(engine::GameObject* button, F action) {
    if (button != nullptr) ui::EventTriggerListener::Get(button)->onPointerClick = [action](engine::ui::PointerEventData&) { action(); };
}

}  // namespace

void GuidePopWnd::OnCreate() { BindClick(Control(std::string(str::kGuidePopBackBtn)), [this] { OnBackClick(); }); }

void GuidePopWnd::OnBackClick() {
    Close();
    StartPreparedLevel();
}

void StartGamePopWnd::OnCreate() { BindClick(Control(std::string(str::kStartGamePopBtn)), [this] { OnStartClick(); }); }

void StartGamePopWnd::OnStartClick() {
    Close();
    StartPreparedLevel();
}

}  // namespace screens
