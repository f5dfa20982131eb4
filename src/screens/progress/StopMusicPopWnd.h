#pragma once
// src/screens/progress/StopMusicPopWnd.h — the stop-music pop-up: opens and closes.

#include <string_view>

#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabStopMusicPopWnd = "Prefabs/UI/StopMusicPopWnd";

class StopMusicPopWnd : public ui::WindowBase<StopMusicPopWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabStopMusicPopWnd;
};

}  // namespace screens
