/*
 * Steps and saves the steering rate through core::GameConst alone, so the window holds no copy and
 * the label is filled again from the saved value after a step. OnCreate finds the controls by name
 * and binds them; a click then runs through OnClickStep, SteppedRate and ShowRate. The done
 * handler ends the trial in a fixed order, with the window's own closing last.
 */
#include "src/screens/settings/RotateRateWnd.h"

#include <cmath>
#include <string>

#include "engine/core/Format.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"
#include "src/screens/settings/SettingWnd.h"
#include "src/screens/settings/SettingsStrings.h"
#include "src/ui/EventTriggerListener.h"

namespace screens {

float RotateRateWnd::Rate() const { return core::GameConst::RoateRate(); }

void RotateRateWnd::SetRate(float rate) {
    // The negated comparison also turns away NaN, for which every comparison is false; isfinite
    // then stops infinity.
    if (!(rate > 0.0f) || !std::isfinite(rate)) return;
    core::GameConst::SetRoateRate(rate);
}

float RotateRateWnd::SteppedRate(float rate, float step) {
    // std::nearbyint rounds half to even in the default rounding mode.
    const float tenths = std::nearbyint((rate + step) * 10.0f);
    // Whole tenths keep float error from piling up over many steps: a saved 1.23 stepped up gives
    // 13.3 tenths, rounded to 13, so 1.3.
    const float stepped = tenths / 10.0f;
    return stepped < core::GameConst::kMinRoateRate ? core::GameConst::kMinRoateRate : stepped;
}

void RotateRateWnd::OnCreate() {
    auto bind = [this](std::string_view name) {
        engine::GameObject* control = Control(std::string(name), true);
        if (control != nullptr) {
            // Both controls get the same handler, which tells them apart by the pressed object.
            ui::EventTriggerListener::Get(control)->onPointerClick = [this](engine::ui::PointerEventData& e) { OnClickStep(e); };
        }
        return control;
    };
    minusGo = bind(str::kRotateMinus);
    plusGo = bind(str::kRotatePlus);
    if (engine::GameObject* text = Control(std::string(str::kRotateValue), true)) {
        valueText = text->GetComponent<engine::ui::Text>();
    }
    // Needs valueText, so it follows the lookup above; without a label it does nothing.
    ShowRate();
    if (engine::GameObject* done = Control(std::string(str::kRotateDone), true)) {
        doneBtn = done->GetComponent<ui::ButtonItem>();
    }
    if (ui::ButtonItem* button = doneBtn.Get()) {
        const engine::Color c = core::GameConst::YellowBtn;
        button->SetData(ui::PayButtonData(std::string(str::kRotateDoneKey), ui::PayButtonKind::Normal, c.r, c.g, c.b, c.a, 0, false),
                        [this](ui::PayButtonData& data) { OnClickDone(data); }, {}, {});
    }
}

void RotateRateWnd::ShowRate() {
    if (engine::ui::Text* text = valueText.Get()) text->SetText(engine::FormatRoundTrip(core::GameConst::RoateRate()));
}

void RotateRateWnd::OnClickStep(engine::ui::PointerEventData& e) {
    const bool minus = minusGo && e.pointerPress.Get() == minusGo.Get();
    core::GameConst::SetRoateRate(SteppedRate(core::GameConst::RoateRate(), minus ? -kStep : kStep));
    ShowRate();
}

void RotateRateWnd::OnClickDone(ui::PayButtonData&) {
    app::GameHelper::UnloadActiveScene();
    app::GameHelper::OpenWnd<SettingWnd>([] {});
    data::GameState::IsInGame = false;
    // -1 ends the trial; the trial controller ends the level and destroys itself.
    core::MessageDispatcher::SendMessage(std::any(this), core::EventNames::GameOver, -1.0f, core::MessageDelay::IMMEDIATE);
    // Comes last because the message above carries this window's pointer.
    Close();
}

}  // namespace screens
