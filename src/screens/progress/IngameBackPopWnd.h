#pragma once
// src/screens/progress/IngameBackPopWnd.h — the pause pop-up: resume sends the
// continue message, back ends the level with the quit kind (2).

#include <string_view>

#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabIngameBackPopWnd = "Prefabs/UI/IngameBackPopWnd";

class IngameBackPopWnd : public ui::WindowBase<IngameBackPopWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabIngameBackPopWnd;
    void OnResumeClick();
    void OnBackClick();
};

}  // namespace screens
