#pragma once
// src/ui/IWindow.h — what the window registry knows of a window.

#include <string>

#include "engine/core/GameObject.h"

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
    virtual void Open() = 0;
    virtual void Close() = 0;
};

}  // namespace ui
