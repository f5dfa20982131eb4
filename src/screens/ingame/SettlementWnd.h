#pragma once
// src/screens/ingame/SettlementWnd.h — the result window shown after a song: it
// reads the level's numbers once it opens and sends the restart message to replay.

#include <string_view>

#include "src/screens/ingame/IngameStrings.h"
#include "src/ui/WindowBase.h"

namespace screens {

class SettlementWnd : public ui::WindowBase<SettlementWnd> {
public:
    static constexpr std::string_view PrefabeName = str::kPrefabSettlementWnd;

    float progress = 0.0f;
    int stars = 0;
    int score = 0;
    int perfect = 0;
    int good = 0;
    int maxCombo = 0;
    int missNum = 0;
    int reduceHpNum = 0;
    int ringCount = 0;
    float perfectRate = 0.0f;

    void OnRestartClick();
    // The interface root calls it after every touch while the result window is up; no guide yet.
    void CloseGuide() {}
    // The object that receives flying result diamonds; null before the window's view is made.
    engine::GameObject* DiamondGo() const { return Control(std::string(kDiamondGoName)); }
    static constexpr std::string_view kDiamondGoName = "DiamondGo";

protected:
    void OnCreate() override;
};

}  // namespace screens
