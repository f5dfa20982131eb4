#include "src/screens/progress/IngameBackPopWnd.h"

#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"

namespace screens {

void IngameBackPopWnd::OnResumeClick() {
    Close();
    core::MessageDispatcher::SendMessage(core::EventNames::GameContinue);
}

void IngameBackPopWnd::OnBackClick() {
    Close();
    core::MessageDispatcher::SendMessage(std::any(), core::EventNames::GameOver, 2.0f, core::MessageDelay::IMMEDIATE);
}

}  // namespace screens
