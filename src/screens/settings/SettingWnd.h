#pragma once
// src/screens/settings/SettingWnd.h — the settings window: vibration, the sensitivity and game
// speed sliders (SettingWndMono), the audio delay calibration, language, rate-us, about and, for
// players in the consent region, the consent form.
//
// Every setting is saved the moment it changes; the window keeps no copy. The banner follows what
// lies beneath: shown over the preparation window, hidden over the song list. Closing it over the
// song list runs the main menu's active tab again; closing it during a level (no song list)
// re-applies the game speed and respawns the rings. Main thread only.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "src/ui/VisualHelpers.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabSettingWnd = "Prefabs/UI/SettingWnd";

class SettingWnd : public ui::WindowBase<SettingWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabSettingWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::Popup; }

    // ---- Control handlers ----
    void OnClickAdjustment(engine::ui::PointerEventData& e);
    void OnVibrateToggle(engine::ui::PointerEventData& e);
    void OnClickLanguage(engine::ui::PointerEventData& e);
    void OnClickRateUs(engine::ui::PointerEventData& e);
    void OnClickAboutUs(engine::ui::PointerEventData& e);
    void OnUmpBtn();
    void OnClickClose();
    // Shows the saved vibration flag on the vibration switch.
    void DisplayVibrate();

    // ---- Operations the creation step binds to no control (a template may call them) ----
    void OnSoundToggle(engine::ui::PointerEventData& e);
    void OnCameraShakeToggle(engine::ui::PointerEventData& e);
    void OnVisualEffectToggle(engine::ui::PointerEventData& e);
    // Flips the tutorial-due flag and goes back to the home scene without the resource bar.
    void OnTutorialResetToggle(engine::ui::PointerEventData& e);
    // Starts the sensitivity trial on the first song of the song table (nothing without one).
    void OnClickSensitive(engine::ui::PointerEventData& e);

    engine::Ref<engine::GameObject> vibrateGo;
    engine::Ref<ui::Switcher> vibrateSwitcher;
    engine::Ref<engine::GameObject> aboutGo;
    engine::Ref<engine::GameObject> rateUsGo2;
    engine::Ref<ui::Switcher> soundSwitcher;
    engine::Ref<ui::Switcher> cameraShakeSwitcher;

protected:
    void OnCreate() override;
    void OnClose() override;

private:
    void BindControls();
};

}  // namespace screens
