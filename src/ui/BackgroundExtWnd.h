#pragma once
// src/ui/BackgroundExtWnd.h — the shared dimmed background: one object, made on first use and kept,
// that lies directly under the top-most visible window asking for it (WindowOptions::Background).
// Windows below it take no touches; a tap on it closes its window when the window allows it.
//
// The window base calls Locate after such a window opens, shows, hides or closes. Locate reads
// the registry's list in its current order (the window base has sorted it by asking for the
// active window first). Main thread only.

#include <memory>

#include "engine/content/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace ui {

class IWindow;

class BackgroundExtWnd {
public:
    // The background object, made under the Main layer on first read (again once destroyed);
    // null, logged, when its template is missing.
    static engine::GameObject* ExtBackground();
    // Its group fader, added when missing; null without the object.
    static engine::ui::CanvasGroup* CanvasGroup();
    static IWindow* LastReferenceWindow() { return lastReference_; }
    static void SetLastReferenceWindow(IWindow* window) { lastReference_ = window; }

    // Puts the background under the last visible Background window at list position >= depth and
    // shows it; hides it when there is none.
    static void Locate(int depth = 0);
    // Closes the reference window when it closes on a background tap.
    static void OnClick(engine::ui::PointerEventData& e);
    // Shows or hides the background with a fade of `duration` s (scaled) after `delay` s.
    static void PlayVisiable(bool visible, float duration, float delay);
    // The first other visible Background window in the list, or null (also without a reference).
    static IWindow* GetPrevRefWindow();
    // Re-apply the background's gradient colours once the object exists; the arguments are unused.
    static void FadeVisiable(float duration, float delay);
    static void SetInitBackGroud(const std::shared_ptr<engine::Texture>& texture);

    // A window's logic object is going away: it can no longer be the reference.
    static void Forget(const IWindow* window) {
        if (lastReference_ == window) lastReference_ = nullptr;
    }

private:
    static inline IWindow* lastReference_ = nullptr;
};

}  // namespace ui
