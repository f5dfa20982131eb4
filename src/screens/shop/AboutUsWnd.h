#pragma once
// src/screens/shop/AboutUsWnd.h — the about window opened from the settings: the application's
// version and the privacy and terms-of-service links. It has no view component; its controls
// are named children of its template. Main thread only.

#include <string_view>

#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabAboutUsWnd = "Prefabs/UI/AboutUsWnd";

class AboutUsWnd : public ui::WindowBase<AboutUsWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabAboutUsWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::Popup; }

    void OnClickPrivacy();
    void OnClickTermOfService();
    void OnClickVersion() {}

protected:
    void OnCreate() override;
};

}  // namespace screens
