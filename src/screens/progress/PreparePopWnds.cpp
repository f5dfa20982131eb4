#include "src/screens/progress/PreparePopWnds.h"

#include <string>

#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/screens/progress/ProgressWidgets.h"

namespace screens {

namespace {

void StartPreparedLevel() {
    if (PrepareWnd::Exist()) PrepareWnd::Instance().StartGame();
}

}  // namespace

void GuidePopWnd::OnCreate() { OnTap(Control(std::string(str::kGuidePopBackBtn)), [this] { OnBackClick(); }); }

void GuidePopWnd::OnBackClick() {
    Close();
    StartPreparedLevel();
}

void StartGamePopWnd::OnCreate() { OnTap(Control(std::string(str::kStartGamePopBtn)), [this] { OnStartClick(); }); }

void StartGamePopWnd::OnStartClick() {
    Close();
    StartPreparedLevel();
}

}  // namespace screens
