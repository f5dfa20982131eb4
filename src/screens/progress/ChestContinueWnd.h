#pragma once
// src/screens/progress/ChestContinueWnd.h — confirms an audio file handed to the game: the file's
// name (never its path), a continue button and a close control. The continue button runs
// continueEvent and the window stays; the close control clears continueEvent, runs closeEvent
// and closes. Both actions are set by the opener after opening. Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonItem.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabChestContinueWnd = "Prefabs/UI/ChestContinueWnd";
inline constexpr std::string_view kChestContinueText = "Text";
inline constexpr std::string_view kChestContinueButton = "ContinueBtn";
inline constexpr std::string_view kChestContinueClose = "CloseBtn";
inline constexpr std::string_view kChestContinueKey = "btn_continue";

class ChestContinueWnd : public ui::WindowBase<ChestContinueWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabChestContinueWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::MessageBox; }
    int PopWndPriority() const override { return 2; }

    std::function<void()> continueEvent;
    std::function<void()> closeEvent;

    // Writes `text` into the name text (nothing when the template has none).
    void SetChestData(const std::string& text);
    // Runs continueEvent when set; the window stays open.
    void OnClickContinue();
    // Clears continueEvent, runs closeEvent when set, closes.
    void OnClickClose();
    ui::ButtonItem* ContinueButton() const { return button_.Get(); }

protected:
    void OnCreate() override;

private:
    engine::Ref<ui::ButtonItem> button_;
    engine::Ref<engine::ui::Text> name_;
};

}  // namespace screens
