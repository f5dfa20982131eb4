#pragma once
// src/ui/ToastWnd.h — short messages that rise, stay a moment and fade above every window.
//
//     ui::ToastWnd::Show("Saved", false);
//
// Show opens the window through the game facade (made on first use, shown again after) and
// offers the message: at most 3 wait (a fourth is dropped), the update trims them to 2 and shows
// the oldest, toasts at least 0.3 s apart. A toast fades in while rising 50 units (0.15 s),
// stays 1.5 s and fades out (0.15 s); each new toast lifts the two before it, and pushes older
// ones out (rise and 0.3 s fade). `middle` centres the toasts built after it (3000 x 200 units);
// the flag is read when a toast is built, not when its message was offered. The window is
// never the active one and never closes itself. Main thread only.

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "src/assets/AssetStrings.h"
#include "src/ui/WindowBase.h"

namespace ui {

class ToastWnd : public WindowBase<ToastWnd> {
public:
    static constexpr std::string_view PrefabeName = assets::str::kPrefabToastWnd;
    // Seconds between two toasts; older toasts kept beside a new one, and messages that may wait.
    static constexpr float kSpacing = 0.3f;
    static constexpr int kKept = 2;
    static constexpr std::string_view kToastTemplate = "Toast";
    static constexpr std::string_view kToastText = "Text";

    // Opens the window and offers `msg` (see above).
    static void Show(std::string msg, bool middle);

    bool CanBeActiveWindow() const override { return false; }
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::Guide; }

    // Inspection: waiting messages (oldest first), shown toasts (newest first), running sequences.
    const std::deque<std::string>& Waiting() const { return waiting_; }
    const std::vector<engine::Ref<engine::ui::RectTransform>>& Shown() const { return shown_; }
    std::size_t RunningSequences() const { return sequences_.size(); }

protected:
    void OnCreate() override;

private:
    void Enqueue(std::string msg);
    void Tick();
    void Build(const std::string& msg);
    void Drop(engine::ui::RectTransform* toast, const engine::TweenPtr& sequence);

    engine::Ref<engine::GameObject> template_;
    std::deque<std::string> waiting_;
    std::vector<engine::Ref<engine::ui::RectTransform>> shown_;
    std::vector<engine::TweenPtr> sequences_;
    float waitTimer_ = 0.0f;
    bool middle_ = false;
};

}  // namespace ui
