/*
 * Subscribes a buff to one event of the player and rewrites the value passed by reference when
 * that event fires. Each subclass picks its event through Event(), and subscription_ remembers the
 * handler so that it can be removed, with 0 meaning not subscribed.
 */
#include "src/gameplay/skins/SkinBuff.h"

namespace gameplay::skins {

SkinBuff::SkinBuff(IPlayer& player, int addNum_) : addNum(addNum_), player_(&player) {}

void SkinBuff::AddEvent() {
    ChangeValueDelegate* event = Event();
    // A repeated call must not add a second handler, or the bonus would count twice.
    if (event == nullptr || subscription_ != 0) return;
    subscription_ = event->Add([this](int& value) { OnChangeValue(value); });
}

void SkinBuff::RemoveEvent() { Unsubscribe(); }

// Called from the subclass destructors because Event() is pure virtual in the base.
void SkinBuff::Unsubscribe() {
    if (subscription_ == 0) return;
    if (ChangeValueDelegate* event = Event()) event->Remove(subscription_);
    subscription_ = 0;
}

// addNum is the whole percentage, not a surplus: 75 with 110 gives 8250, then 82.5, then 82.
int PercentOf(int value, int addNum) {
    const float product = static_cast<float>(value) * static_cast<float>(addNum);
    return static_cast<int>(product * 0.01f);
}

void ScoreBuff::OnChangeValue(int& value) { value = PercentOf(value, addNum); }
void DiamondBuff::OnChangeValue(int& value) { value = PercentOf(value, addNum); }

ChangeValueDelegate* HpBuff::Event() const { return player_ ? &player_->ChangeHpEvent : nullptr; }
ChangeValueDelegate* ScoreBuff::Event() const { return player_ ? &player_->ChangeScoreEvent : nullptr; }
ChangeValueDelegate* DiamondBuff::Event() const { return player_ ? &player_->ChangeDiamondsEvent : nullptr; }
ChangeValueDelegate* CardNumBuff::Event() const { return player_ ? &player_->ChangeCardNumEvent : nullptr; }

}  // namespace gameplay::skins
