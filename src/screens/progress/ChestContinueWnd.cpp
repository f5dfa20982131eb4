/*
 * Connects one text, a continue button and a close control to two actions supplied from outside.
 * OnCreate finds the controls and empties continueEvent, so that action has to be set after
 * creation. Continuing leaves the action in place and can be repeated, while closing ends it.
 */
#include "src/screens/progress/ChestContinueWnd.h"

#include "src/core/GameConst.h"
#include "src/screens/progress/ProgressWidgets.h"

namespace screens {

void ChestContinueWnd::OnCreate() {
    mWinStyle = mWinStyle + ui::WindowOptions::KeepOriginal;
    continueEvent = nullptr;
    OnTap(Control(std::string(kChestContinueClose), true), [this] { OnClickClose(); });
    button_ = MakeButtonItem(Control(std::string(kChestContinueButton), true));
    // Without a button item the offer is skipped and the rest of the window still works.
    if (ui::ButtonItem* button = button_.Get()) {
        const engine::Color c = core::GameConst::YellowBtn;
        button->SetData(ui::PayButtonData(std::string(kChestContinueKey), ui::PayButtonKind::Normal, c.r, c.g, c.b, c.a, 0, false),
                        [this](ui::PayButtonData&) { OnClickContinue(); }, nullptr, nullptr);
    }
    name_ = TextOf(Control(std::string(kChestContinueText), true));
    WindowBase::OnCreate();
}

void ChestContinueWnd::SetChestData(const std::string& text) {
    if (engine::ui::Text* label = name_.Get()) label->SetText(text);
}

void ChestContinueWnd::OnClickContinue() {
    if (!continueEvent) return;
    // A copy: the action may clear the field it runs from.
    const std::function<void()> action = continueEvent;
    action();
}

void ChestContinueWnd::OnClickClose() {
    // Emptied before closeEvent runs, so nothing that action triggers can still start the continue
    // action.
    continueEvent = nullptr;
    if (closeEvent) {
        const std::function<void()> action = closeEvent;
        action();
    }
    Close();
}

}  // namespace screens
