#pragma once
// src/screens/settings/DeveloperConsoleWnd.h — the developer command window: an empty window.

#include <string_view>

#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabDeveloperConsoleWnd = "Prefabs/UI/DeveloperConsoleWnd";

class DeveloperConsoleWnd : public ui::WindowBase<DeveloperConsoleWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabDeveloperConsoleWnd;
};

}  // namespace screens
