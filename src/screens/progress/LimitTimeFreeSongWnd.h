#pragma once
// src/screens/progress/LimitTimeFreeSongWnd.h — the limited-time free song window: opens and closes.

#include <string_view>

#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabLimitTimeFreeSongWnd = "Prefabs/UI/LimitTimeFreeSongWnd";

class LimitTimeFreeSongWnd : public ui::WindowBase<LimitTimeFreeSongWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabLimitTimeFreeSongWnd;
};

}  // namespace screens
