#pragma once
// src/screens/settings/SettingWnd.h — the settings window: its sensitivity button
// starts the steering trial on the first song; closing it over a level re-reads the game speed.

#include <string_view>

#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabSettingWnd = "Prefabs/UI/SettingWnd";

class SettingWnd : public ui::WindowBase<SettingWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabSettingWnd;
    void OnSensitivityClick();

protected:
    void OnClose() override;
};

}  // namespace screens
