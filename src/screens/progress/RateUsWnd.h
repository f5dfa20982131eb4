#pragma once
// src/screens/progress/RateUsWnd.h — the rate-us window: one to five stars, a submit button shown
// once a star is chosen, and a close control. Five stars lead to the store page; every rating is
// reported. Every opening is counted (saved with today's date and in the run); the decision to
// offer the window is GameHelper::JudgePopRateUs's. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "src/ui/ButtonItem.h"
#include "src/ui/SmallWidgets.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabRateUsWnd = "Prefabs/UI/RateUsWnd";

class RateUsWnd : public ui::WindowBase<RateUsWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabRateUsWnd;
    static constexpr int kStarCount = 5;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::MessageBox; }
    int PopWndPriority() const override { return 3; }
    bool IsCutOff() const override { return true; }

    // Shows the submit button and lights the stars up to the pressed one.
    void OnClickStar(engine::GameObject* pressed);
    // Closes, opens the store page for five lit stars, reports the count.
    void OnClickSubmit();
    // The count the saved record holds: the number after its first '#', 0 when unreadable.
    static int SavedCount(const std::string& record);

    const std::vector<engine::Ref<ui::ComToggle>>& Stars() const { return stars_; }
    ui::ButtonItem* SubmitButton() const { return submit_.Get(); }

protected:
    void OnCreate() override;

private:
    void RecordShow();
    // Shows or hides the submit control: its dressed slot together with the button made in it.
    void ShowSubmit(bool shown);
    std::vector<engine::Ref<ui::ComToggle>> stars_;
    engine::Ref<ui::ButtonItem> submit_;
};

}  // namespace screens
