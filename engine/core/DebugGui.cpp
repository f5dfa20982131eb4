/*
 * Keeps one frame's draw commands and pointer releases in a single static state: releases gather
 * in `pending`, and BeginFrame hands them to `releases`, where Button looks for them.
 */
#include "engine/core/DebugGui.h"

namespace engine {
namespace {
struct GuiState {
    std::vector<DebugGuiCommand> commands;
    std::vector<Vector2> releases;
    std::vector<Vector2> pending;
};
GuiState& State() {
    static GuiState state;
    return state;
}
}  // namespace

void DebugGui::Label(const Rect& rect, const std::string& text, const Color& color, int fontSize) {
    State().commands.push_back({DebugGuiCommand::Kind::Label, rect, text, color, fontSize});
}

void DebugGui::Box(const Rect& rect, const Color& color) {
    State().commands.push_back({DebugGuiCommand::Kind::Box, rect, {}, color, 0});
}

bool DebugGui::Button(const Rect& rect, const std::string& text) {
    State().commands.push_back({DebugGuiCommand::Kind::Button, rect, text, Color::White(), 14});
    for (const Vector2& p : State().releases) {
        if (rect.Contains(p)) return true;
    }
    return false;
}

const std::vector<DebugGuiCommand>& DebugGui::Commands() { return State().commands; }

void DebugGui::PointerReleased(const Vector2& point) { State().pending.push_back(point); }

void DebugGui::BeginFrame() {
    GuiState& s = State();
    s.commands.clear();
    // Each release is thus seen by one pass; those reported during the pass wait for the next. The
    // clear below is needed because a moved-from vector has no promised contents.
    s.releases = std::move(s.pending);
    s.pending.clear();
}

}  // namespace engine
