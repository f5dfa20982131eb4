#pragma once
// src/screens/progress/ClosePopWnd.h — the small close pop-up: it opens and closes;
// while it exists the loading window leaves the bottom banner up when it hides.

#include <string_view>

#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabClosePopWnd = "Prefabs/UI/ClosePopWnd";

class ClosePopWnd : public ui::WindowBase<ClosePopWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabClosePopWnd;
};

}  // namespace screens
