#pragma once
// src/app/GameHelper.h — the game facade: opening windows, loading scenes, the country codes and
// the resource bar's refresh. Main thread only.

#include <functional>
#include <string>
#include <string_view>

namespace app {

class GameHelper {
public:
    // Opens the window of class T (its template is loaded when needed), then runs `callback`.
    template <typename T>
    static void OpenWnd(std::function<void()> callback = {}) {
        T::Instance().Open();
        if (callback) callback();
    }

    // Loads the named scene: added to the loaded ones (the start-up scene unloading in the
    // background) while the start-up window exists, else in place of the current one. Before the
    // level scene, assets nobody holds are let go.
    static void LoadScene(std::string_view name);

    // The phone-setting country code, asked of the game state until it gives one, then kept.
    static std::string GetCountryCode();
    // The SIM card's country code, asked of the platform on every call; empty without one.
    static std::string GetSimCountryCode();

    // Asks the resource bar to refresh: `kind` selects what (callers pass 14).
    static void UpdateResourceBar(int kind);

private:
    static inline std::string countryCode_;
};

}  // namespace app
