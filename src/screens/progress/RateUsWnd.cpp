/*
 * Runs the star-rating window. OnCreate wires the close control, makes the submit button and hides
 * it, collects the star toggles and records the opening. A star press then lights the row up to
 * that star and reveals the button, and OnClickSubmit counts what is lit. The toggles themselves
 * hold the rating; no separate number is stored.
 */
#include "src/screens/progress/RateUsWnd.h"

#include <string>

#include "engine/core/Format.h"
#include "src/app/GameHelper.h"
#include "src/core/GameConst.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/screens/progress/ProgressWidgets.h"
#include "src/services/AnalyticHelper.h"

namespace screens {

void RateUsWnd::OnCreate() {
    mWinStyle = mWinStyle + ui::WindowOptions::KeepOriginal;
    OnTap(Control(std::string(str::kRateUsClose), true), [] {
        if (RateUsWnd::Exist()) RateUsWnd::Instance().Close();
    });
    // The button is made inside this control, so ShowSubmit can later reach the control as the
    // button's parent.
    submit_ = MakeButtonItem(Control(std::string(str::kRateUsSubmit), true));
    if (ui::ButtonItem* submit = submit_.Get()) {
        const engine::Color c = core::GameConst::YellowBtn;
        submit->SetData(ui::PayButtonData(std::string(str::kRateUsSubmitKey), ui::PayButtonKind::Normal, c.r, c.g, c.b, c.a, 0, false),
                        [this](ui::PayButtonData&) { OnClickSubmit(); }, nullptr, nullptr);
    }
    ShowSubmit(false);
    stars_.clear();
    for (int i = 0; i < kStarCount; ++i) {
        engine::GameObject* star = Control(std::string(str::kRateUsStarPrefix) + std::to_string(i), true);
        auto* toggle = star != nullptr ? star->GetComponent<ui::ComToggle>() : nullptr;
        // A star without its toggle is left out, so an index in stars_ is a position among the
        // stars found.
        if (toggle == nullptr) continue;
        toggle->SetIsAtive(false);
        stars_.emplace_back(toggle);
        OnTap(star, [this, star] { OnClickStar(star); });
    }
    RecordShow();
    WindowBase::OnCreate();
}

int RateUsWnd::SavedCount(const std::string& record) {
    const std::size_t cut = record.find('#');
    if (cut == std::string::npos) return 0;
    // A second '#' ends the number: "d#4" and "d#4#x" both give 4, while "d" and "d#x" give 0.
    const std::size_t end = record.find('#', cut + 1);
    int count = 0;
    if (!engine::TryParseInt(std::string_view(record).substr(cut + 1, end == std::string::npos ? std::string::npos : end - cut - 1), count)) {
        return 0;
    }
    return count;
}

void RateUsWnd::RecordShow() {
    const int count = SavedCount(data::GameState::PopRateUsDateAndTimes());
    // The date is replaced and the count carried on: "d#4" becomes today's date with "#5". An
    // unreadable record restarts at 1.
    data::GameState::SetPopRateUsDateAndTimes(data::Now().ToShortDateString() + "#" + std::to_string(count + 1));
    ++data::GameState::PopRateUsTimesDuringThisRunning;
}

void RateUsWnd::ShowSubmit(bool shown) {
    ui::ButtonItem* submit = submit_.Get();
    if (submit == nullptr) return;
    engine::Transform* slot = submit->GetTransform().Parent();
    (slot != nullptr ? slot->GetGameObject() : submit->GetGameObject()).SetActive(shown);
}

void RateUsWnd::OnClickStar(engine::GameObject* pressed) {
    ShowSubmit(true);
    std::size_t index = 0;
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        if (stars_[i] && &stars_[i]->GetGameObject() == pressed) {
            index = i;
            break;
        }
    }
    // Stars past the pressed one are switched off, so a rating can be lowered: pressing index 2
    // leaves exactly 0, 1 and 2 lit.
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        if (ui::ComToggle* star = stars_[i].Get()) star->SetIsAtive(i <= index);
    }
}

void RateUsWnd::OnClickSubmit() {
    int lit = 0;
    for (const auto& star : stars_) lit += star && star->IsAtive() ? 1 : 0;
    // The stars are counted before closing; from here on only the local count is used.
    Close();
    if (lit == kStarCount) app::GameHelper::RateUs();
    engine::Properties properties;
    properties[std::string(str::kRateUsStarKey)] = lit;
    services::AnalyticHelper::FireEvent(services::AnalyticEvent::btn_rate, &properties, true, false);
}

}  // namespace screens
