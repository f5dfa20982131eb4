#include "src/gameplay/ScoreManager.h"

#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "src/core/GameConst.h"
#include "src/data/CardRuleTable.h"
#include "src/data/GameState.h"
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
    // The score after n perfect hits in a row, worked by hand: 16 + (2n - 2) per hit up to 20
    // (700), then 54 a hit to 25 (970), 70 a hit to 50 (2720), 102 a hit after.
    struct Step {
        int perfects;
        int score;
    };
    const Step steps[] = {{1, 16}, {2, 34}, {20, 700}, {21, 754}, {25, 970},
                          {26, 1040}, {50, 2720}, {51, 2822}, {60, 3740}};
    int done = 0;
    for (const Step& step : steps) {
        for (; done < step.perfects; ++done) score.PerfectHandle(0.0f);
        EXPECT_EQ(score.Score, step.score) << "after " << step.perfects << " perfects";
    }
    const int expected = 3740;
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
    EXPECT_EQ(human->GetHp(), 1) << "any other song";
    song->SongId = core::GameConst::firstSongId();
    score.ResetData();
    EXPECT_EQ(score.HP, 4);
    EXPECT_EQ(score.TotalHP, 4);
    Miss();
    EXPECT_EQ(score.HP, 3) << "the first song forgives three misses";

    human->ChangeHpEvent.Add([](int& hp) { hp -= 5; });
    EXPECT_EQ(human->GetHp(), -1);
    song->SongId = 7;
    EXPECT_EQ(human->GetHp(), -4);
}

TEST_F(ScoreManagerTest, TheCardThresholdRisesWithTheComboAndFallsBackWhenItBreaks) {
    // Rule 1001 (the one in use): a new player (under 3 results) needs 20, then one more each
    // time; a player past that needs 40, then two more. Rule 1002 must not be read.
    world->WriteResource("Tables/CardRules.txt",
                         "card rules\nId\tNewUserNeedCombo\tNotNewUserNeedCombo\tNURComboCardNum\tNNURComboCardNum\t"
                         "NUAddNum\tNNUAddNum\n1001\t20\t40\t1\t1\t1\t2\n1002\t30\t60\t2\t1\t5\t5\n");
    data::CardRuleTable::Instance().Reload();
    struct Case {
        int settlements;
        int perfects;
        int need;
    };
    const Case cases[] = {{0, 0, 20}, {0, 19, 20}, {0, 20, 21}, {0, 23, 24}, {3, 0, 40},
                          {3, 39, 40}, {3, 40, 42}, {3, 41, 42}, {3, 42, 44}};
    for (const Case& c : cases) {
        data::GameState::SetSettlementTimes(c.settlements);
        score.ResetData();
        for (int i = 0; i < c.perfects; ++i) score.PerfectHandle(0.0f);
        EXPECT_EQ(score.GetCardNeedCombo(), c.need) << c.settlements << " results, " << c.perfects << " perfects";
        Miss();
        EXPECT_EQ(score.GetCardNeedCombo(), c.settlements < 3 ? 20 : 40) << "a break starts over";
    }
    data::GameState::SetSettlementTimes(0);
}

}  // namespace
}  // namespace gameplay
