#pragma once
// src/screens/settings/DeveloperConsoleWnd.h — the hidden developer console: a command box with a
// run button, plus controls that give stars, edit the sensitivity, open the song-table window and
// switch the language widget.
//
// The console exists only in a developer session (core::DeveloperMode(), which a shipped build
// never reports): opened by any route outside one, it logs, stays hidden, closes on the next
// frame and runs no command. Grants, unlocks, wipes and fake revenue are thus out of reach of a
// shipped build.
//
// RunCommand tests the box's text against every command in table order; every match runs, and
// a match does not stop the later tests. Tests are ordinal: equal, contains, or the same on the
// lower-cased text. A command with a value removes each occurrence of its word from the text as
// typed and reads the rest as a number (blanks and a sign allowed; NaN and infinity are not
// numbers); a rest that is no number ends the press there. After a command the console hides or
// closes as the command says; close-first commands close before their value is applied.
// Main thread only.

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/ui/InputField.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabDeveloperConsoleWnd = "Prefabs/UI/DeveloperConsoleWnd";

class DeveloperConsoleWnd : public ui::WindowBase<DeveloperConsoleWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabDeveloperConsoleWnd;
    // Taps on the resource bar's diamond counter that open the console (at most 1 s apart).
    static constexpr int kOpenTaps = 8;

    DeveloperConsoleWnd() : layer_(ui::CanvasLayer::Guide) {}
    ui::CanvasLayer CanvasLayer() const override { return layer_; }

    void RunCommand();
    void HideConsole();
    void ToggleLanguageWidget();
    void OpenSongTableWnd();
    // The stars button: three more total stars.
    void AddStars();
    // The sensitivity box: a text that reads as a finite number is saved as the steering rate
    // (below the floor it is kept at the floor, logged).
    static void OnSensitivityText(const std::string& text);

    engine::Ref<engine::ui::InputField> commandBox;
    engine::Ref<engine::ui::InputField> sensitivityBox;

protected:
    void OnCreate() override;

private:
    void BindControls();
    static engine::Task CloseRefused();

    ui::CanvasLayer layer_;
};

}  // namespace screens
