#pragma once
// src/screens/progress/PreparePopWnds.h — the two pop-ups over the preparation window that start
// the level: the guide pop-up (its back button) and the start-game pop-up (its button). Each
// closes itself first; the preparation window takes one start however often it is asked.
// Main thread only.

#include <string_view>

#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabGuidePopWnd = "Prefabs/UI/GuidePopWnd";
inline constexpr std::string_view kPrefabStartGamePopWnd = "Prefabs/UI/StartGamePopWnd";

class GuidePopWnd : public ui::WindowBase<GuidePopWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabGuidePopWnd;
    void OnBackClick();

protected:
    void OnCreate() override;
};

class StartGamePopWnd : public ui::WindowBase<StartGamePopWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabStartGamePopWnd;
    void OnStartClick();

protected:
    void OnCreate() override;
};

}  // namespace screens
