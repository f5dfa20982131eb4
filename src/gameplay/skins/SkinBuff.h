#pragma once
// src/gameplay/skins/SkinBuff.h — the bonus of a worn item, hooked on one of the player's
// value-change events from its construction until RemoveEvent (also run when it goes).
//
// AddType 1 HpBuff adds addNum to the starting health, 2 ScoreBuff and 3 DiamondBuff turn a value
// into value × addNum × 0.01 in single precision, truncated toward zero, 4 CardNumBuff adds addNum
// to the cards. Handlers run in subscription order, each on the value the one before left.

#include <memory>

#include "engine/core/Object.h"
#include "src/gameplay/IPlayer.h"

namespace gameplay::skins {

class SkinBuff {
public:
    virtual ~SkinBuff() = default;
    SkinBuff(const SkinBuff&) = delete;
    SkinBuff& operator=(const SkinBuff&) = delete;

    virtual void AddEvent();
    virtual void RemoveEvent();
    virtual void OnChangeValue(int& value) = 0;

    int addNum = 0;

protected:
    SkinBuff(IPlayer& player, int addNum_);
    // The player's event this kind of buff rewrites; null once the player is gone.
    virtual ChangeValueDelegate* Event() const = 0;
    void Unsubscribe();

    engine::Ref<IPlayer> player_;
    int subscription_ = 0;
};

class HpBuff final : public SkinBuff {
public:
    HpBuff(IPlayer& player, int addNum_) : SkinBuff(player, addNum_) { AddEvent(); }
    ~HpBuff() override { Unsubscribe(); }
    void OnChangeValue(int& value) override { value += addNum; }

private:
    ChangeValueDelegate* Event() const override;
};

class ScoreBuff final : public SkinBuff {
public:
    ScoreBuff(IPlayer& player, int addNum_) : SkinBuff(player, addNum_) { AddEvent(); }
    ~ScoreBuff() override { Unsubscribe(); }
    void OnChangeValue(int& value) override;

private:
    ChangeValueDelegate* Event() const override;
};

class DiamondBuff final : public SkinBuff {
public:
    DiamondBuff(IPlayer& player, int addNum_) : SkinBuff(player, addNum_) { AddEvent(); }
    ~DiamondBuff() override { Unsubscribe(); }
    void OnChangeValue(int& value) override;

private:
    ChangeValueDelegate* Event() const override;
};

class CardNumBuff final : public SkinBuff {
public:
    CardNumBuff(IPlayer& player, int addNum_) : SkinBuff(player, addNum_) { AddEvent(); }
    ~CardNumBuff() override { Unsubscribe(); }
    void OnChangeValue(int& value) override { value += addNum; }

private:
    ChangeValueDelegate* Event() const override;
};

// value × addNum × 0.01 in single precision, truncated toward zero.
int PercentOf(int value, int addNum);

}  // namespace gameplay::skins
