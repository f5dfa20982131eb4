#pragma once
// src/gameplay/ScoreManager.h — the numbers of one level: score, hits, combo, the perfect run,
// the combine bonus, health points and the level's maximum score.
//
// A plain singleton kept for the run. Ring points call its hit handlers; misses, wrong colours
// and revives reach it over the bus (listeners registered by the first Init). Main thread only.

#include "src/core/MessageDispatcher.h"
#include "src/core/Singleton.h"

namespace gameplay {

class IPlayer;

enum class HpLossReason { Miss = 0, Wrong = 1 };

class ScoreManager : public core::Singleton<ScoreManager> {
public:
    int TotalHP = 0;
    int HP = 0;
    int Score = 0;
    int Good = 0;
    int Perfect = 0;
    int MaxCombo = 0;
    int SuccessivePerfect = 0;
    int RingCount = 1;
    int MissNum = 0;
    int ReduceHpNum = 0;
    bool IsSetting = false;
    int comboBreakCount = 0;
    bool listenersAdded = false;
    int computedPerfectCount = 0;
    int computedCombineNum = 0;
    HpLossReason ReduceHpReason = HpLossReason::Miss;

    // First call: registers the bus listeners (no reset). Later calls: ResetData.
    void Init() override;
    void ResetData();
    // Hit handlers of ring points; a diamond ring (diamond != 0) is scored elsewhere.
    void PerfectHandle(float diamond);
    void NormalHandle(float diamond);
    void BreakPerfect() { SuccessivePerfect = 0; }
    void ResetCombo();
    // Combo + 1 and the points as they stand: no fever, no skin buff.
    void AddScoreNoBuff(int points);
    void ComputePerfectScore();
    void AddScoreNoBuffForCompute(int points) { scoreByCompute_ += points; }
    void ComputeMaxCombo();

    int Combo() const { return combo_; }
    void SetCombo(int value) { combo_ = value; }
    int CombineNum() const { return combineNum_; }
    void SetCombineNum(int value) { combineNum_ = value; }
    int ScoreByCompute() const { return scoreByCompute_; }
    void SetScoreByCompute(int value) { scoreByCompute_ = value; }
    int GetCardNeedCombo() const { return getCardNeedCombo_; }

    void OnPlayerMiss(core::Message& message);
    void OnPlayerWrongColor(core::Message& message);
    void OnRevive(core::Message& message);

private:
    friend class core::Singleton<ScoreManager>;
    ScoreManager() = default;

    void AddScore(int points);
    void AddComputedScore(int points);
    void UpdateCardThreshold();
    void BreakCombo();
    void ReduceHp(int n);
    // What a miss and a wrong colour share: the reason, the combo and the count.
    void CountMiss(HpLossReason reason);
    void SendRefreshHp();
    static IPlayer* Player();

    int combo_ = 0;
    int combineNum_ = 0;
    int getCardNeedCombo_ = 0;
    int scoreByCompute_ = 0;
};

}  // namespace gameplay
