#pragma once
// src/screens/settings/RotateRateWnd.h — the sensitivity trial pop-up: shows the saved steering
// rate, steps it by tenths while the trial level runs (each step is saved and steers the next
// turn), and its done button ends the trial and opens the settings window anew.
//
// The rate never goes below core::GameConst::kMinRoateRate: zero would stop the steering and a
// negative rate would reverse it. Main thread only.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonItem.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabRotateRateWnd = "Prefabs/UI/RotateRateWnd";

class RotateRateWnd : public ui::WindowBase<RotateRateWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabRotateRateWnd;
    static constexpr float kStep = 0.1f;

    float Rate() const;
    // A rate that is not a positive finite number is not saved.
    void SetRate(float rate);
    // The rate one step away: (rate + step) in whole tenths, ties to even, never below the floor.
    static float SteppedRate(float rate, float step);

    // Minus and plus: a step of -0.1 when the pressed object is the minus control, else +0.1.
    void OnClickStep(engine::ui::PointerEventData& e);
    void OnClickDone(ui::PayButtonData& data);

    engine::Ref<engine::GameObject> minusGo;
    engine::Ref<engine::GameObject> plusGo;
    engine::Ref<engine::ui::Text> valueText;
    engine::Ref<ui::ButtonItem> doneBtn;

protected:
    void OnCreate() override;

private:
    void ShowRate();
};

}  // namespace screens
