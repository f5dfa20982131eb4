#pragma once
// src/ui/IWindow.h — what the window registry knows of a window.

#include <string>

#include "engine/core/GameObject.h"
#include "src/ui/WindowOptions.h"

namespace ui {

class IWindow {
public:
    virtual ~IWindow() = default;
    // The window's scene object, or null before Open and after Close.
    virtual engine::GameObject* WndObject() const = 0;
    // The resource path of the window's template.
    virtual std::string PrefabName() const = 0;
    // The window object exists and is itself active.
    virtual bool Visible() const = 0;
    virtual bool CanBeActiveWindow() const = 0;
    // A tap on the dimmed background closes the window.
    virtual bool CloseByClickBackground() const { return false; }
    // The window's style flags (changed in place by the window's creation hook).
    virtual WindowOptions& WinStyle() = 0;
    virtual ui::CanvasLayer CanvasLayer() const { return ui::CanvasLayer::SubWindow; }
    // The layer object the window is drawn in, or null.
    virtual engine::GameObject* OwnCanvas() const = 0;
    // Lower comes first in a pop-up queue.
    virtual int PopWndPriority() const { return 100; }
    // A queued window that ends its queue: the windows behind it wait.
    virtual bool IsCutOff() const { return false; }
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // The window became, or stopped being, the active one.
    virtual void Active() {}
    virtual void Deactive() {}

    // Drawing order: by layer, then the layer object's sorting order, then the sibling index.
    // A window compares greater than one without a window object or layer object. Negative,
    // 0 or positive.
    int CompareTo(const IWindow& other) const;
};

}  // namespace ui
