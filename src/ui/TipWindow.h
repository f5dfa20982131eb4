#pragma once
// src/ui/TipWindow.h — a short-lived message-layer window with a loading animation, shown while
// something is awaited (a rewarded advert loading). It never takes the active role.
//
//     TipWindow::Show(3);                       // open; NeedClose() turns true after 3 s
//     ... once a frame: if (TipWindow::NeedClose()) TipWindow::SetClose();
//
// ShowThenAutoClose closes by itself. The tasks run on a dispatcher on the window object and end
// with it. Main thread only.

#include <memory>
#include <string_view>

#include "engine/scene3d/Material.h"
#include "src/core/UpdateDispatcher.h"
#include "src/ui/UiStrings.h"
#include "src/ui/WindowBase.h"

namespace ui {

class TipWindow : public WindowBase<TipWindow> {
public:
    static constexpr std::string_view PrefabeName = str::kPrefabTipWindow;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::MessageBox; }
    bool CanBeActiveWindow() const override { return false; }

    // Opens the tip with its loading animation; `time` seconds (scaled) later NeedClose is true.
    static void Show(float time);
    // Opens the tip without animation and closes it `time` seconds (scaled) later.
    static void ShowThenAutoClose(float time);
    // True when no tip exists or its time is up.
    static bool NeedClose();
    // Closes the tip and stops its animation; nothing without a tip.
    static void SetClose();

    bool Closing() const { return closing_; }
    bool Loading() const { return loadingTask_.IsRunning(); }

protected:
    void OnCreate() override;

private:
    engine::Task WaitTask(float time, bool closeDirectly);
    core::UpdateDispatcher* Host();

    bool closing_ = false;
    engine::Ref<core::UpdateDispatcher> host_;
    engine::TaskHandle loadingTask_;
    static inline std::shared_ptr<engine::Material> loadingMaterial_;
};

}  // namespace ui
