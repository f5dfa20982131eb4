#pragma once
// src/screens/settings/RotateRateWnd.h — the steering-rate pop-up: shows and
// changes the saved steering rate; closed during the trial run, it ends the trial.

#include <string_view>

#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabRotateRateWnd = "Prefabs/UI/RotateRateWnd";

class RotateRateWnd : public ui::WindowBase<RotateRateWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabRotateRateWnd;
    float Rate() const;
    // A rate that is not a positive finite number is not saved.
    void SetRate(float rate);
    void OnCloseClick();
};

}  // namespace screens
