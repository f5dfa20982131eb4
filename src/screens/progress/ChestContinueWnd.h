#pragma once
// src/screens/progress/ChestContinueWnd.h — the pop-up with a text, a continue button and a close
// button. The continue button runs continueEvent; the close button runs
// closeEvent, clears continueEvent and closes. Both actions are cleared when the window is made.

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Text.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabChestContinueWnd = "Prefabs/UI/ChestContinueWnd";
inline constexpr std::string_view kChestContinueText = "Text";
inline constexpr std::string_view kChestContinueButton = "ContinueBtn";
inline constexpr std::string_view kChestContinueClose = "CloseBtn";

class ChestContinueWnd : public ui::WindowBase<ChestContinueWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabChestContinueWnd;

    std::function<void()> continueEvent;
    std::function<void()> closeEvent;

    // Writes `text` into the pop-up's text element (nothing when it has none).
    void SetChestData(const std::string& text) {
        if (engine::GameObject* go = Control(std::string(kChestContinueText))) {
            if (auto* label = go->GetComponent<engine::ui::Text>()) label->SetText(text);
        }
    }
    void OnContinueClick() {
        if (continueEvent) continueEvent();
    }
    void OnCloseClick() {
        continueEvent = nullptr;
        if (closeEvent) closeEvent();
        Close();
    }

protected:
    void OnCreate() override {
        continueEvent = nullptr;
        closeEvent = nullptr;
        if (auto* relay = ui::EventTriggerListener::Get(Control(std::string(kChestContinueButton)))) {
            relay->onPointerClick = [](engine::ui::PointerEventData&) { ChestContinueWnd::Instance().OnContinueClick(); };
        }
        if (auto* relay = ui::EventTriggerListener::Get(Control(std::string(kChestContinueClose)))) {
            relay->onPointerClick = [](engine::ui::PointerEventData&) { ChestContinueWnd::Instance().OnCloseClick(); };
        }
    }
};

}  // namespace screens
