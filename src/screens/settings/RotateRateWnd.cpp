#include "src/screens/settings/RotateRateWnd.h"

#include <cmath>

#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/MessageDispatcher.h"
#include "src/gameplay/SettingGamer.h"

namespace screens {

float RotateRateWnd::Rate() const { return core::GameConst::RoateRate(); }

void RotateRateWnd::SetRate(float rate) {
    if (!(rate > 0.0f) || !std::isfinite(rate)) return;
    core::GameConst::SetRoateRate(rate);
}

void RotateRateWnd::OnCloseClick() {
    Close();
    if (dynamic_cast<gameplay::SettingGamer*>(gameplay::Gamer::Instance()) != nullptr) {
        core::MessageDispatcher::SendMessage(std::any(), core::EventNames::GameOver, -1.0f, core::MessageDelay::IMMEDIATE);
    }
}

}  // namespace screens
