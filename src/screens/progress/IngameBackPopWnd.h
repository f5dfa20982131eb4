#pragma once
// src/screens/progress/IngameBackPopWnd.h — the pop-up of a paused level (Gamer::GamePause opens
// it): resume gives the level back from where it stopped, back ends it as not completed (the quit
// kind, 2). The in-game window hides while it is open; the bottom banner shows once the player
// has finished a game and hides again whichever way the pop-up closes. Main thread only.

#include <string_view>

#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabIngameBackPopWnd = "Prefabs/UI/IngameBackPopWnd";

class IngameBackPopWnd : public ui::WindowBase<IngameBackPopWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabIngameBackPopWnd;
    // Shows the in-game window, sends the continue message, closes.
    void OnClickResume();
    // The player back on the saved skate, the end-of-game message of the quit kind, closed.
    void Back();
    // Hides the banner, then closes as every window does.
    void Close() override;

protected:
    void OnCreate() override;
};

}  // namespace screens
