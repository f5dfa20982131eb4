#pragma once
// src/ui/ToastWnd.h — the toast: a short text shown over the interface for a moment.
//
//     ui::ToastWnd::Show("Saved", false);
//
// Show opens the toast window (its template under the interface root) and queues the text; the
// window shows the queued texts in turn. `middle` places a text in the middle of the screen
// instead of the toast's normal place. Main thread only.

#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "src/assets/AssetStrings.h"
#include "src/ui/WindowBase.h"

namespace ui {

class ToastWnd : public WindowBase<ToastWnd> {
public:
    static constexpr std::string_view PrefabeName = assets::str::kPrefabToastWnd;

    struct Toast {
        std::string msg;
        bool middle = false;
    };

    // Opens the window and queues `msg`.
    static void Show(std::string msg, bool middle) {
        ToastWnd& window = Instance();
        window.Open();
        window.queue_.push_back({std::move(msg), middle});
    }

    // The texts waiting to be shown, oldest first.
    const std::deque<Toast>& Queue() const { return queue_; }
    // Takes the oldest text off the queue (the window does when it has shown it).
    void Pop() {
        if (!queue_.empty()) queue_.pop_front();
    }

private:
    std::deque<Toast> queue_;
};

}  // namespace ui
