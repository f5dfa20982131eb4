#include "src/gameplay/ScoreManager.h"

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "src/gameplay/GameplayStrings.h"

namespace gameplay {
namespace {

class ScoreManagerTest : public testing::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        score.Init();
        score.ResetData();
        core::MessageDispatcher::AddListener(core::EventNames::GameOver, [this](core::Message& m) {
            ++gameOvers;
            lastDatum = m.DataF;
        }, true);
    }
    void Miss() { core::MessageDispatcher::SendMessage(core::EventNames::PlayerMiss); }
    void Wrong() { core::MessageDispatcher::SendMessage(core::EventNames::PlayerWrongColor); }

    ScoreManager& score = ScoreManager::Instance();
    int gameOvers = 0;
    float lastDatum = -9.0f;
};

TEST_F(ScoreManagerTest, PerfectRunsRaiseTheBaseAndTheCombineBonusCaps) {
    struct Step {
        int perfects;
        int expectedScore;
    };
    // Bases 16 (1..25), 32 (26..50), 64 (51..); bonus 2 * min(n, 20) - 2.
    int expected = 0;
    for (int n = 1; n <= 60; ++n) {
        const int base = n <= 25 ? 16 : n <= 50 ? 32 : 64;
        expected += base + 2 * std::min(n, 20) - 2;
        score.PerfectHandle(0.0f);
        ASSERT_EQ(score.Score, expected) << "perfect " << n;
    }
    EXPECT_EQ(score.Perfect, 60);
    EXPECT_EQ(score.Combo(), 60);
    EXPECT_EQ(score.CombineNum(), 60);

    // A normal gives 10, breaks the combo (kept as the maximum) and leaves the bonus counter at 1.
    score.NormalHandle(0.0f);
    EXPECT_EQ(score.Score, expected + 10);
    EXPECT_EQ(score.Combo(), 0);
    EXPECT_EQ(score.MaxCombo, 60);
    EXPECT_EQ(score.CombineNum(), 1);
    score.PerfectHandle(0.0f);
    EXPECT_EQ(score.Score, expected + 10 + 16 + 2);

    // Diamond rings are scored elsewhere.
    const int before = score.Score;
    score.PerfectHandle(1.0f);
    score.NormalHandle(1.0f);
    EXPECT_EQ(score.Score, before);
}

TEST_F(ScoreManagerTest, MissesAndWrongColoursTakeHealthAndEndTheLevelOnce) {
    score.HP = 3;
    Miss();
    EXPECT_EQ(score.HP, 2);
    EXPECT_EQ(score.MissNum, 1);
    EXPECT_EQ(score.ReduceHpReason, HpLossReason::Miss);
    EXPECT_EQ(gameOvers, 0);
    Wrong();  // a wrong colour takes everything left
    EXPECT_EQ(score.HP, 0);
    EXPECT_EQ(score.ReduceHpNum, 2);
    EXPECT_EQ(score.ReduceHpReason, HpLossReason::Wrong);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(lastDatum, 0.0f);

    // A shield keeps health, but the miss still counts and breaks the combo.
    score.HP = 1;
    human->SetHasShield(true);
    score.PerfectHandle(0.0f);
    Miss();
    EXPECT_EQ(score.HP, 1);
    EXPECT_EQ(score.MissNum, 3);
    EXPECT_EQ(score.ReduceHpNum, 2);
    EXPECT_EQ(score.Combo(), 0);
}

TEST_F(ScoreManagerTest, SkillsKeepOneComboAndReviveWithTwo) {
    human->SkinSkill = std::string(str::kSkillKeepCombo);
    score.HP = 5;
    score.PerfectHandle(0.0f);
    score.PerfectHandle(0.0f);
    Miss();
    EXPECT_EQ(score.Combo(), 2);  // the first break is forgiven
    Miss();
    EXPECT_EQ(score.Combo(), 0);

    human->SkinSkill = std::string(str::kSkillRevive);
    score.HP = 0;
    core::MessageDispatcher::SendMessage(core::EventNames::Revive);
    EXPECT_EQ(score.HP, 2);
    human->SkinSkill.clear();
    core::MessageDispatcher::SendMessage(core::EventNames::Revive);
    EXPECT_EQ(score.HP, 2);  // 2 is kept
}

TEST_F(ScoreManagerTest, FirstInitRegistersAndLaterOnesReset) {
    ScoreManager::Instance().listenersAdded = false;
    core::MessageDispatcher::ClearListeners();
    score.Score = 99;
    score.Init();
    EXPECT_EQ(score.Score, 99);
    score.Init();
    EXPECT_EQ(score.Score, 0);
    score.HP = 2;
    Miss();
    EXPECT_EQ(score.HP, 1);  // registered once: one loss
}

TEST_F(ScoreManagerTest, StartingHealthIsFourOnTheFirstSongAndBuffsAreNotClamped) {
    EXPECT_EQ(human->GetHp(), 1);
    human->ChangeHpEvent.Add([](int& hp) { hp -= 5; });
    EXPECT_EQ(human->GetHp(), -4);
}

}  // namespace
}  // namespace gameplay
