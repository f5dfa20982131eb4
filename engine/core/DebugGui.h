#pragma once
// engine/core/DebugGui.h — immediate-mode debug drawing for OnGUI.
//
// Components that override OnGUI call these during the engine's OnGUI pass (end of the Render
// slot); each call appends a command to this frame's list, which the window backend draws over
// everything (screen pixels, origin top left) and tests read. The list starts empty at each OnGUI
// pass. Buttons report a click when the pointer released inside their rect since the last pass
// (the backend or a test reports pointer releases with PointerReleased). Main thread only.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct DebugGuiCommand {
    enum class Kind { Label, Box, Button };
    Kind kind = Kind::Label;
    Rect rect;
    std::string text;
    Color color = Color::White();
    int fontSize = 14;
};

class DebugGui {
public:
    static void Label(const Rect& rect, const std::string& text, const Color& color = Color::White(), int fontSize = 14);
    static void Box(const Rect& rect, const Color& color);
    // Draws a button; true when the pointer was released inside it since the last OnGUI pass.
    static bool Button(const Rect& rect, const std::string& text);

    // This frame's commands, in call order.
    static const std::vector<DebugGuiCommand>& Commands();
    // A pointer release at a screen point (pixels, origin top left).
    static void PointerReleased(const Vector2& point);
    // Called by the engine before the OnGUI pass.
    static void BeginFrame();
};

}  // namespace engine
