/*
 * Keeps the score, combo and health of one level and tells the player object, the in-game window
 * and the message bus about changes. Hits arrive through the handlers and go through AddScore,
 * which applies fever and raises the player's score event. Misses and wrong colours arrive as
 * messages, are counted first and then take health, which may end the game. A second set of
 * counters, fed by ComputePerfectScore, adds up the level's maximum by the same point rule without
 * touching the played score. ResetData has to run between levels, as the singleton outlives them.
 */
#include "src/gameplay/ScoreManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Task.h"
#include "src/core/EventNames.h"
#include "src/data/CardRuleTable.h"
#include "src/data/GameState.h"
#include "src/gameplay/GameplayStrings.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/ingame/IngameWnd.h"
#include "src/ui/UIRoot.h"

namespace gameplay {

namespace {

// The one rule of a perfect hit, for the played score and the level's maximum alike: the base of
// the perfect run so far (16, 32 past 25, 64 past 50) and the combine bonus, capped at 20 hits.
struct PerfectPoints {
    int base;
    int bonus;
};
// Callers raise both counters before asking, so a run's first hit has combineNum 1 and a bonus of
// 0. Hit 26 of an unbroken run from zero gives 32 + (2 * 20 - 2) = 70 points.
PerfectPoints PerfectHitPoints(int successivePerfect, int combineNum) {
    const int base = successivePerfect <= 25 ? 16 : successivePerfect <= 50 ? 32 : 64;
    return {base, 2 * std::min(combineNum, 20) - 2};
}

engine::Task ShowScoreNextFrame(int score) {
    co_await engine::NextFrame();
    // The window is looked up after the wait, because it may have appeared or gone during that
    // frame.
    if (screens::IngameWnd::Exist()) screens::IngameWnd::Instance().RefreshScore(score);
}

}  // namespace

IPlayer* ScoreManager::Player() {
    auto* manager = skins::PlayerManager::Instance();
    return manager ? manager->player.Get() : nullptr;
}

void ScoreManager::Init() {
    // The flag keeps the listeners from being registered again when a later level calls Init.
    if (listenersAdded) {
        ResetData();
        return;
    }
    core::MessageDispatcher::AddListener(core::EventNames::PlayerMiss,
                                         core::MessageHandler(this, &ScoreManager::OnPlayerMiss), true);
    core::MessageDispatcher::AddListener(core::EventNames::PlayerWrongColor,
                                         core::MessageHandler(this, &ScoreManager::OnPlayerWrongColor), true);
    core::MessageDispatcher::AddListener(core::EventNames::Revive, core::MessageHandler(this, &ScoreManager::OnRevive), true);
    listenersAdded = true;
}

void ScoreManager::AddScore(int points) {
    if (screens::IngameWnd::IsVisible() &&
        screens::IngameWnd::Instance().IsFeverState()) {
        points *= 2;
    }
    // The event gets the points after fever has doubled them: a base of 16 arrives as 32.
    if (IPlayer* p = Player(); p != nullptr && p->ChangeScoreEvent) p->ChangeScoreEvent.Invoke(points);
    Score += points;
    if (screens::IngameWnd::IsVisible()) {
        screens::IngameWnd::Instance().RefreshScore(Score);
    }
}

void ScoreManager::AddComputedScore(int points) {
    if (IPlayer* p = Player(); p != nullptr && p->ChangeScoreEvent) p->ChangeScoreEvent.Invoke(points);
    scoreByCompute_ += points;
}

void ScoreManager::UpdateCardThreshold() {
    // The threshold moves one step per call. With a NeedCombo of 10 and an AddNum of 5, reaching
    // combo 10 raises it to 15 and reaching 15 raises it to 20; a broken combo puts it back to 10.
    if (combo_ >= getCardNeedCombo_) {
        getCardNeedCombo_ += data::CardRuleTable::Instance().AddNum();
    } else if (combo_ == 0) {
        getCardNeedCombo_ = data::CardRuleTable::Instance().NeedCombo();
    }
}

void ScoreManager::BreakCombo() {
    ++comboBreakCount;
    IPlayer* p = Player();
    // The count is raised before this test, so 1 means the first break since ResetData. The skill
    // spares only combo_; callers still clear combineNum_ themselves.
    if (comboBreakCount == 1 && p != nullptr && p->SkinSkill == str::kSkillKeepCombo) return;
    combo_ = 0;
    UpdateCardThreshold();
}

void ScoreManager::ResetCombo() {
    BreakCombo();
    combineNum_ = 0;
    if (screens::IngameWnd::Exist()) screens::IngameWnd::Instance().SetComboActive(false);
}

void ScoreManager::PerfectHandle(float diamond) {
    if (diamond != 0.0f) return;
    ++SuccessivePerfect;
    ++combo_;
    UpdateCardThreshold();
    ++combineNum_;
    // Two additions, as fever and skin buffs see each part on its own.
    const PerfectPoints points = PerfectHitPoints(SuccessivePerfect, combineNum_);
    AddScore(points.base);
    AddScore(points.bonus);
    ++Perfect;
}

void ScoreManager::NormalHandle(float diamond) {
    if (diamond != 0.0f) return;
    // A normal (not perfect) hit breaks the combo: the combo counts perfect hits in a row.
    MaxCombo = std::max(MaxCombo, combo_);
    BreakCombo();
    SuccessivePerfect = 0;
    combineNum_ = 0;
    AddScore(10);
    ++Good;
    // The bonus below is 2 * 1 - 2 = 0, but this hit already counts as the first of the next run:
    // a perfect hit after it earns a bonus of 2, while one after a miss earns 0.
    combineNum_ = 1;
    AddScore(2 * std::min(combineNum_, 20) - 2);
}

void ScoreManager::AddScoreNoBuff(int points) {
    ++combo_;
    UpdateCardThreshold();
    Score += points;
    if (screens::IngameWnd::IsVisible()) {
        screens::IngameWnd::Instance().RefreshScore(Score);
    }
}

// The computed run never breaks, so the total is that of a level of perfect hits: the first three
// calls add 16 + 0, 16 + 2 and 16 + 4, before any change by the score event.
void ScoreManager::ComputePerfectScore() {
    ++computedPerfectCount;
    ++computedCombineNum;
    const PerfectPoints points = PerfectHitPoints(computedPerfectCount, computedCombineNum);
    AddComputedScore(points.base);
    AddComputedScore(points.bonus);
}

// The other updates of MaxCombo happen when a combo ends, so a combo still running is missing from
// it until this is called.
void ScoreManager::ComputeMaxCombo() { MaxCombo = std::max(MaxCombo, combo_); }

void ScoreManager::ReduceHp(int n) {
    IPlayer* p = Player();
    // During a trial or behind a shield no health is lost, not even to a wrong colour, though
    // CountMiss has already recorded the hit.
    if (IsSetting || (p != nullptr && p->HasShield())) return;
    ++ReduceHpNum;
    HP -= n;
    if (p != nullptr) p->OnReduceHp(n);
    if (HP < 1) {
        // Clamped before the message goes out, so GameOver listeners do not see negative health.
        HP = 0;
        core::MessageDispatcher::SendMessage(std::any(this), core::EventNames::GameOver, 0.0f,
                                             core::MessageDelay::IMMEDIATE);
    }
    SendRefreshHp();
}

void ScoreManager::SendRefreshHp() {
    core::MessageDispatcher::SendMessage(std::any(this), core::EventNames::RefreshHP,
                                         std::any(std::to_string(HP) + std::string(str::kHpSeparator) +
                                                  std::to_string(TotalHP)),
                                         core::MessageDelay::IMMEDIATE);
}

void ScoreManager::CountMiss(HpLossReason reason) {
    ReduceHpReason = reason;
    // Must come before BreakCombo, which may set combo_ to zero.
    MaxCombo = std::max(MaxCombo, combo_);
    BreakCombo();
    combineNum_ = 0;
    ++MissNum;
}

void ScoreManager::OnPlayerMiss(core::Message&) {
    CountMiss(HpLossReason::Miss);
    ReduceHp(1);
}

void ScoreManager::OnPlayerWrongColor(core::Message&) {
    CountMiss(HpLossReason::Wrong);
    // A wrong colour takes all remaining health: striking the wrong colour ends the run at once,
    // whatever health a buff gave.
    ReduceHp(HP);
}

void ScoreManager::OnRevive(core::Message&) {
    MaxCombo = std::max(MaxCombo, combo_);
    // Cleared directly and not through BreakCombo, so a revive does not count as a break and does
    // not use up the keep-combo skill.
    combo_ = 0;
    UpdateCardThreshold();
    combineNum_ = 0;
    // Health of exactly 2 is kept; otherwise the revive skill gives 2 and everyone else gets 1.
    // TotalHP stays as it was.
    if (HP != 2) {
        IPlayer* p = Player();
        HP = p != nullptr && p->SkinSkill == str::kSkillRevive ? 2 : 1;
    }
    SendRefreshHp();
}

void ScoreManager::ResetData() {
    IPlayer* p = Player();
    HP = p != nullptr ? p->GetHp() : 1;
    getCardNeedCombo_ = data::CardRuleTable::Instance().NeedCombo();
    combineNum_ = 0;
    SuccessivePerfect = 0;
    Score = 0;
    Good = 0;
    Perfect = 0;
    combo_ = 0;
    TotalHP = HP;
    UpdateCardThreshold();
    // Only the counters of the computed run restart here; the sum in scoreByCompute_ is set
    // through SetScoreByCompute.
    computedPerfectCount = 0;
    computedCombineNum = 0;
    MissNum = 0;
    ReduceHpNum = 0;
    MaxCombo = 0;
    comboBreakCount = 0;
    data::GameState::CurrentGameGetCardNum = 0;
    SendRefreshHp();
    if (auto* root = ui::UIRoot::Instance(); root != nullptr && root->GetGameObject().ActiveInHierarchy()) {
        // This class is no component and cannot run a task itself, so the UI root hosts it.
        root->StartTask(ShowScoreNextFrame(0));
    }
}

}  // namespace gameplay
