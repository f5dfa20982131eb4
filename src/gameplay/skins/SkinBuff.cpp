#include "src/gameplay/skins/SkinBuff.h"

namespace gameplay::skins {

SkinBuff::SkinBuff(IPlayer& player, int addType, int addNum) : player_(&player), addType_(addType), addNum_(addNum) {
    ChangeValueDelegate* callback = Callback();
    if (callback == nullptr) return;
    const int n = addNum_;
    if (addType_ == Health || addType_ == Cards) {
        subscription_ = callback->Add([n](int& value) { value += n; });
    } else {
        subscription_ = callback->Add([n](int& value) { value = static_cast<int>(value * n * 0.01f); });
    }
}

SkinBuff::~SkinBuff() { RemoveEvent(); }

ChangeValueDelegate* SkinBuff::Callback() const {
    IPlayer* p = player_.Get();
    if (p == nullptr) return nullptr;
    switch (addType_) {
        case Health: return &p->ChangeHpEvent;
        case Score: return &p->ChangeScoreEvent;
        case Diamonds: return &p->ChangeDiamondsEvent;
        case Cards: return &p->ChangeCardNumEvent;
        default: return nullptr;
    }
}

void SkinBuff::RemoveEvent() {
    if (subscription_ == 0) return;
    if (ChangeValueDelegate* callback = Callback()) callback->Remove(subscription_);
    subscription_ = 0;
}

}  // namespace gameplay::skins
