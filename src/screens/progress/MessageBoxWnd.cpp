/*
 * Runs a notice box that is confirmed by a tap or by a count-down coroutine, both through
 * OnClickConfirm. OnCreate connects the controls and starts the coroutine; OnClose is the common
 * end that empties the actions and stops it. Since the coroutine runs on the interface root and
 * not on the window, it has to be stopped there, or it could still confirm after the box has
 * closed.
 */
#include "src/screens/progress/MessageBoxWnd.h"

#include <string>

#include "engine/core/Format.h"
#include "src/app/GameHelper.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/screens/progress/ProgressWidgets.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/ui/UIRoot.h"

namespace screens {

void MessageBoxWnd::OnCreate() {
    secondsLeft_ = kCountdownStart;
    OnTap(Control(std::string(str::kMsgBoxConfirm), true), [this] { OnClickConfirm(); });
    OnTap(Control(std::string(str::kMsgBoxClose), true), [this] { OnClickClose(); });
    titleTxt_ = TextOf(Control(std::string(str::kMsgBoxTitle), true));
    infoTxt_ = TextOf(Control(std::string(str::kMsgBoxInfo), true));
    showTxt_ = TextOf(Control(std::string(str::kMsgBoxConfirmLabel), true));
    closeTxt_ = TextOf(Control(std::string(str::kMsgBoxCloseLabel), true));
    countdownTxt_ = TextOf(Control(std::string(str::kMsgBoxCountdown), true));
    if (ui::UIRoot* root = ui::UIRoot::Instance()) countdown_ = root->StartTask(CountdownRoutine());
    services::AnalyticDataHelper::Track(str::kTrackMsgBoxShow);
    WindowBase::OnCreate();
}

void MessageBoxWnd::OnClose() {
    ClickCloseAction.Clear();
    ConfirmAction.Clear();
    countdown_.Stop();
    countdown_ = {};
    WindowBase::OnClose();
}

void MessageBoxWnd::WriteCountdown() {
    if (engine::ui::Text* t = countdownTxt_.Get()) t->SetText(engine::FormatRoundTrip(secondsLeft_));
}

engine::Task MessageBoxWnd::CountdownRoutine() {
    // Written before the first wait, so the values 3, 2, 1 and 0 appear in turn, and the confirm
    // follows directly on the 0. Steps of 1 from 3 reach zero exactly.
    WriteCountdown();
    while (secondsLeft_ > 0.0f) {
        co_await engine::WaitForSeconds(1.0f);
        secondsLeft_ -= 1.0f;
        WriteCountdown();
    }
    // This closes the box, and OnClose stops the task that is running this line, so it has to stay
    // the last step.
    OnClickConfirm();
}

void MessageBoxWnd::OnClickConfirm() {
    // A copy: the close below clears the field the actions run from.
    const ui::Delegate<> confirm = ConfirmAction;
    if (confirm) confirm();
    app::GameHelper::ShowInterRewardAd();
    Close();
}

void MessageBoxWnd::OnClickClose() {
    const ui::Delegate<> close = ClickCloseAction;
    // Emptied before the copy runs, so an action that leads back here does not run twice.
    ClickCloseAction.Clear();
    if (close) close();
    services::AnalyticDataHelper::Track(str::kTrackMsgBoxClose);
    Close();
}

}  // namespace screens
