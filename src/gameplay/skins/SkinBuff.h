#pragma once
// src/gameplay/skins/SkinBuff.h — the bonus of a worn item, hooked on one of the player's
// value-change callbacks while it is worn.
//
// AddType 1 adds AddNum to the starting health, 2 and 3 scale score gains and diamonds to
// value × AddNum × 0.01, 4 adds AddNum to the cards. RemoveEvent (also on destruction) unhooks it.

#include "engine/core/Object.h"
#include "src/gameplay/IPlayer.h"

namespace gameplay::skins {

class SkinBuff {
public:
    enum Kind { Health = 1, Score = 2, Diamonds = 3, Cards = 4 };

    SkinBuff(IPlayer& player, int addType, int addNum);
    ~SkinBuff();
    SkinBuff(const SkinBuff&) = delete;
    SkinBuff& operator=(const SkinBuff&) = delete;

    void RemoveEvent();
    int addNum() const { return addNum_; }

private:
    ChangeValueDelegate* Callback() const;

    engine::Ref<IPlayer> player_;
    int addType_ = 0;
    int addNum_ = 0;
    int subscription_ = 0;
};

}  // namespace gameplay::skins
