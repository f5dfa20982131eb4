#pragma once
// src/app/LoadingWnd.h — the loading window shown while a scene loads (first version: shown and
// hidden; progress, hints and the reload button come with the window's own content).

#include <string_view>

#include "engine/core/Task.h"
#include "src/core/Strings.h"
#include "src/ui/WindowBase.h"

namespace app {

class LoadingWnd : public ui::WindowBase<LoadingWnd> {
public:
    static constexpr std::string_view PrefabeName = core::str::kPrefabLoadingWnd;
    // KeepOriginal, Background, HideResources, InRootLayer.
    LoadingWnd() { WinStyle() = WinStyle() + 197; }
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::Guide; }

    // Waits a second of real time, then closes the window unless it was shown again meanwhile.
    engine::Task HideRoutine();
};

}  // namespace app
