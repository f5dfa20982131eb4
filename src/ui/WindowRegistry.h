#pragma once
// src/ui/WindowRegistry.h — the open windows, in the order they were opened (the last on top).
//
// Windows register themselves when they open and unregister when they close (WindowBase does
// both). Main thread only.

#include <vector>

#include "src/ui/IWindow.h"

namespace ui {

class WindowRegistry {
public:
    // The top-most visible window that can be the active one, or null.
    static IWindow* ActiveWindow();
    // Registers an opening window on top (a window already listed moves to the top).
    static void Add(IWindow* window);
    static void Remove(IWindow* window);
    static const std::vector<IWindow*>& AllWindows();
};

}  // namespace ui
