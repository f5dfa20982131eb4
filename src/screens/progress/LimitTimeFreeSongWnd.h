#pragma once
// src/screens/progress/LimitTimeFreeSongWnd.h — how long the day's limited-time free period still
// runs: hours, minutes and seconds counted down once a second on the time-event manager, and a
// button that closes the window. The window closes by itself when the period is over. Its timer
// serves the open window only: whatever closes the window removes it. Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/core/TimeEventManager.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabLimitTimeFreeSongWnd = "Prefabs/UI/LimitTimeFreeSongWnd";

// The period's end: its start (GameState::DailyLimitTimeFreeSongTime) plus its minutes.
engine::DateTime LimitTimeEnd();
// `n` in decimal, the fill text in front of a single digit.
std::string LimitTimeTwoDigits(int n);
// Hours, minutes and seconds of `secondsLeft` (whole days dropped), each of two digits, between
// separators.
std::string LimitTimeLeftText(double secondsLeft);

class LimitTimeFreeSongWnd : public ui::WindowBase<LimitTimeFreeSongWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabLimitTimeFreeSongWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::MessageBox; }
    int PopWndPriority() const override { return 3; }

    // Closes once the period is over, else writes the time left.
    void RefreshTime();
    // Tap sound, the timer removed, the button's listeners removed, closed.
    void OnClickClose();
    engine::ui::Text* TimeText() const { return timeTxt_.Get(); }
    bool HasTimer() const { return static_cast<bool>(timer_); }

protected:
    void OnCreate() override;
    void OnClose() override;

private:
    void RemoveTimer();
    std::shared_ptr<core::TimedAction> timer_;
    engine::Ref<engine::ui::Button> button_;
    engine::Ref<engine::ui::Text> timeTxt_;
};

}  // namespace screens
