#pragma once
// src/screens/progress/MessageBoxWnd.h — the notice box in front of the platform's rewarded
// interstitial: a title, an information text, two button labels and a count-down of three
// seconds of game time (a paused time scale holds it).
//
//     GameHelper::OpenWnd<MessageBoxWnd>([] {
//         MessageBoxWnd& box = MessageBoxWnd::Instance();
//         box.TitleTxt()->SetText(...);
//         box.ConfirmAction += [] { ... };
//     });
//
// The count-down's end or the confirm button runs ConfirmAction, asks for the rewarded
// interstitial and closes; the close button runs ClickCloseAction and closes without an advert.
// The box grants nothing itself and writes none of its texts: its openers do. Whatever closes it
// (also the registry at a scene change) clears both actions and stops the count-down, which runs
// on the interface root. Main thread only.

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/Text.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabMessageBoxWnd = "Prefabs/UI/MessageBoxWnd";

class MessageBoxWnd : public ui::WindowBase<MessageBoxWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabMessageBoxWnd;
    // Seconds the count-down starts from.
    static constexpr float kCountdownStart = 3.0f;

    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::MessageBox; }

    // Callers add to these (`+=`), so several actions may stack; both empty again on close.
    ui::Delegate<> ConfirmAction;
    ui::Delegate<> ClickCloseAction;

    // The template's texts (null when the template lacks one).
    engine::ui::Text* TitleTxt() const { return titleTxt_.Get(); }
    engine::ui::Text* InfoTxt() const { return infoTxt_.Get(); }
    engine::ui::Text* ShowTxt() const { return showTxt_.Get(); }
    engine::ui::Text* CloseTxt() const { return closeTxt_.Get(); }
    engine::ui::Text* CountdownTxt() const { return countdownTxt_.Get(); }
    float SecondsLeft() const { return secondsLeft_; }

    // Runs ConfirmAction, asks for the rewarded interstitial, closes.
    void OnClickConfirm();
    // Runs and clears ClickCloseAction, tracks the close, closes.
    void OnClickClose();

protected:
    void OnCreate() override;
    void OnClose() override;

private:
    engine::Task CountdownRoutine();
    void WriteCountdown();

    float secondsLeft_ = kCountdownStart;
    engine::TaskHandle countdown_;
    engine::Ref<engine::ui::Text> titleTxt_;
    engine::Ref<engine::ui::Text> infoTxt_;
    engine::Ref<engine::ui::Text> showTxt_;
    engine::Ref<engine::ui::Text> closeTxt_;
    engine::Ref<engine::ui::Text> countdownTxt_;
};

}  // namespace screens
