/*
 * Drives two item panel pieces in different ways: the count-down compares its stored end with
 * data::Now() on each update, while the skin picture refreshes once at start and then only when
 * the actor-change message arrives.
 */
#include "src/ui/UnlockWidgets.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "src/core/EventNames.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/ui/WidgetStrings.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(UnlockTimingPanel, engine::Component)
ENGINE_DEFINE_COMPONENT(UnlockSkinItem, engine::Component)

void UnlockTimingPanel::SetEndDateTime(const engine::DateTime& endTime) {
    if (endTime > data::Now()) {
        endTime_ = endTime;
        GetGameObject().SetActive(true);
    } else {
        GetGameObject().SetActive(false);
    }
}

void UnlockTimingPanel::Update() {
    const engine::DateTime now = data::Now();
    // The end starts as DateTime::MinValue(), so a panel that was never given an end hides at its
    // first update.
    if (endTime_ <= now) {
        GetGameObject().SetActive(false);
        return;
    }
    const auto left = static_cast<long long>(std::floor(endTime_.SecondsSince(now)));
    const std::string sep(str::kUnlockTimeSeparator);
    if (m_text) {
        // The parts are not zero-padded: 93784 s left (1 day, 2 h, 3 min, 4 s) shows 2, 3 and 4,
        // the day being dropped by % 24.
        m_text->SetText(std::to_string(left / 3600 % 24) + sep + std::to_string(left / 60 % 60) + sep +
                        std::to_string(left % 60));
    }
}

void UnlockSkinItem::Start() {
    Refresh();
    core::MessageDispatcher::AddListener(core::EventNames::ChangePlayerId, core::MessageHandler(this, &UnlockSkinItem::OnActorChanged),
                                         true);
    listening_ = true;
}

void UnlockSkinItem::OnDestroy() {
    // Start may never have run, in which case there is no listener to remove.
    if (!listening_) return;
    listening_ = false;
    core::MessageDispatcher::RemoveListener(core::EventNames::ChangePlayerId,
                                            core::MessageHandler(this, &UnlockSkinItem::OnActorChanged), true);
}

void UnlockSkinItem::Refresh() {
    const bool woman = data::GameState::SelectedPlayerId() == kFemaleActor;
    if (m_womanImgGo) m_womanImgGo->SetActive(woman);
    if (m_manImgGo) m_manImgGo->SetActive(!woman);
}

}  // namespace ui
