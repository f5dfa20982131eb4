#pragma once
// src/screens/progress/LevelUpGetSongsWnd.h — the window of the songs a level-up gives (first
// version: opens and closes).

#include <string_view>

#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabLevelUpGetSongsWnd = "Prefabs/UI/LevelUpGetSongsWnd";

class LevelUpGetSongsWnd : public ui::WindowBase<LevelUpGetSongsWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabLevelUpGetSongsWnd;
};

}  // namespace screens
