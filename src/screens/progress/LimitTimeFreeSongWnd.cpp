/*
 * Counts a limited period down in a window that closes itself at the end. OnCreate finds the
 * button and the text and registers a repeating timer; RefreshTime then works out the end anew
 * from GameState and compares it with data::Now(), so no error builds up between ticks. The close
 * button and the expiry both go through Close, and OnClose drops the timer. The free functions
 * hold the arithmetic and the format and keep no state.
 */
#include "src/screens/progress/LimitTimeFreeSongWnd.h"

#include <cmath>

#include "src/core/GameConst.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/screens/progress/ProgressWidgets.h"

namespace screens {

engine::DateTime LimitTimeEnd() {
    return data::GameState::DailyLimitTimeFreeSongTime().AddSeconds(60.0 * data::GameState::LimitTimeMinutes());
}

std::string LimitTimeTwoDigits(int n) {
    std::string text = std::to_string(n);
    // Expects n of zero or more: 7 becomes "07", 42 stays "42".
    if (n <= 9) text = std::string(str::kLimitTimeFill) + text;
    return text;
}

std::string LimitTimeLeftText(double secondsLeft) {
    // Fractions are dropped before the split: 3725.8 becomes 3725, which gives 1, 2 and 5, so
    // "01:02:05". During the last second the text reads "00:00:00".
    const long long whole = static_cast<long long>(std::floor(secondsLeft));
    const int hours = static_cast<int>((whole / 3600) % 24);
    const int minutes = static_cast<int>((whole / 60) % 60);
    const int seconds = static_cast<int>(whole % 60);
    const std::string sep(str::kLimitTimeSeparator);
    return LimitTimeTwoDigits(hours) + sep + LimitTimeTwoDigits(minutes) + sep + LimitTimeTwoDigits(seconds);
}

void LimitTimeFreeSongWnd::OnCreate() {
    mWinStyle = mWinStyle + ui::WindowOptions::ShowResources;
    data::GameState::SetDayAutoPopLimitWnd(true);
    if (engine::GameObject* button = Control(std::string(str::kLimitTimeClose), true)) {
        button_ = button->GetComponent<engine::ui::Button>();
    }
    if (engine::ui::Button* button = button_.Get()) button->onClick.AddListener([this] { OnClickClose(); }, this);
    timeTxt_ = TextOf(Control(std::string(str::kLimitTimeText), true));
    // The guard keeps a second timer from being registered while one is held.
    if (!timer_) {
        timer_ = std::make_shared<core::TimedAction>(0.0f, [this] { RefreshTime(); }, -1, 1.0f);
        if (core::TimeEventManager* manager = core::TimeEventManager::Instance()) manager->AddTimeEvent(timer_);
    }
    WindowBase::OnCreate();
}

void LimitTimeFreeSongWnd::RefreshTime() {
    if (!WndObject()) return;
    const engine::DateTime end = LimitTimeEnd();
    const engine::DateTime now = data::Now();
    // An end equal to now counts as over, so the text is written only for a positive time left.
    if (!(end > now)) {
        Close();
        return;
    }
    if (engine::ui::Text* t = timeTxt_.Get()) t->SetText(LimitTimeLeftText(end.SecondsSince(now)));
}

void LimitTimeFreeSongWnd::OnClickClose() {
    gameplay::MusicPlayer::Instance()->PlaySound(core::GameConst::Tap_MainMenu_Sound);
    RemoveTimer();
    if (engine::ui::Button* button = button_.Get()) button->onClick.RemoveAllListeners();
    Close();
}

void LimitTimeFreeSongWnd::RemoveTimer() {
    if (!timer_) return;
    // The manager is given the same pointer that was registered, so this comes before the reset. A
    // second call returns early, which lets OnClickClose and OnClose both ask for the removal.
    if (core::TimeEventManager* manager = core::TimeEventManager::Instance()) manager->RemoveTimeEvent(timer_);
    timer_.reset();
}

void LimitTimeFreeSongWnd::OnClose() {
    // The timer serves the open window only, whatever closes it.
    RemoveTimer();
    WindowBase::OnClose();
}

}  // namespace screens
