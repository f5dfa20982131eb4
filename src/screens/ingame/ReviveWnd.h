#pragma once
// src/screens/ingame/ReviveWnd.h — the revive offers after a failure: health 0
// while open, a revive sends the revive message with health 1, a count-down that runs out ends
// the level; the diamond price comes from the level's maximum score.

#include <string_view>

#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabReviveWnd = "Prefabs/UI/ReviveWnd";
inline constexpr std::string_view kPrefabReviveExpertWnd = "Prefabs/UI/ReviveExpertWnd";

// The shared behaviour of both revive windows.
class ReviveLogic {
public:
    static void OnOpen();
    // The player revives: health 1 and the revive message.
    static void DoRevive();
    // The count-down ran out.
    static void TimeOut();
    // Diamonds offered: the level's maximum score / 200.
    static int DiamondAmount();
};

// Both revive windows: health 0 while open, the revive or the time-out closes the window first.
template <typename T>
class ReviveWndBase : public ui::WindowBase<T> {
public:
    // Stops the count-down (the not-enough notice is over the window); a stopped count-down
    // never times out.
    void StopTiming() { timing = false; }
    bool timing = true;
    void OnReviveClick() {
        this->Close();
        ReviveLogic::DoRevive();
    }
    void OnTimeOut() {
        this->Close();
        ReviveLogic::TimeOut();
    }

protected:
    void OnCreate() override {
        timing = true;
        ReviveLogic::OnOpen();
    }
};

class ReviveWnd : public ReviveWndBase<ReviveWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabReviveWnd;
};

class ReviveExpertWnd : public ReviveWndBase<ReviveExpertWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabReviveExpertWnd;
};

}  // namespace screens
