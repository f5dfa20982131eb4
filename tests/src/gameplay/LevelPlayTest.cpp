#include <gtest/gtest.h>

#include <cstdint>

#include "LevelFixture.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene3d/Screen.h"
#include "engine/store/Prefs.h"
#include "src/core/GameConst.h"
#include "src/gameplay/IPlayer.h"
#include "src/gameplay/Mover.h"
#include "src/gameplay/MusicPlayer.h"

namespace gameplay {
namespace {

using rings::CollisionResult;
using testing::Row;
using testing::Table;

class LevelPlayTest : public testing::LevelFixture {
protected:
    std::vector<int> Results() const {
        std::vector<int> r;
        for (const auto& j : gamer->judgements) r.push_back(j.result);
        return r;
    }
};

TEST_F(LevelPlayTest, ACheatRunStrikesEveryPointAndFinishesTheSong) {
    Build(Table({{1, 800, 270.0f}, {1, 1400, 90.0f}, {2, 2000, 180.0f}, {1, 2600, 0.0f, 360.0f}, {6, 3200, 45.0f}}));
    int finished = 0;
    core::MessageDispatcher::AddListener(core::EventNames::GameOver, [&](core::Message& m) {
        if (m.DataF == 1.0f) ++finished;
    }, true);
    Start();
    const int frames = PlayToEnd();
    EXPECT_LT(frames, 60 * 5);
    EXPECT_FALSE(gamer->isPlaying);
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(gamer->judgements.size(), 5u);
    for (const int r : Results()) EXPECT_TRUE(r == 1 || r == 2) << r;
    ScoreManager& s = ScoreManager::Instance();
    EXPECT_EQ(s.MissNum, 0);
    EXPECT_EQ(s.Perfect, 5);
    EXPECT_EQ(s.Score, 100) << "five perfects in a row: 16 + 18 + 20 + 22 + 24";
    EXPECT_GT(gamer->GetProgressRate(), 1.0f);  // the clock runs on to the end time
    EXPECT_GE(human->TriggerCount(PlayerAnimParams::ATTACKRoll), 1);  // the full ring is rolled
}

TEST_F(LevelPlayTest, TheMaximumScoreIsTheScoreOfAnAllPerfectRun) {
    // 30 still rings round the circle (the first where the player starts), past the 25th
    // perfect, where the base doubles.
    std::vector<Row> rows;
    for (int i = 0; i < 30; ++i) rows.push_back({1, 800 + 400 * i, i == 0 ? 270.0f : 45.0f * static_cast<float>(i % 8)});
    Build(Table(rows));
    EXPECT_EQ(song->MaxScore, 970 + 5 * 70) << "25 perfects make 970, each one after them 32 + 38";
    Start();
    PlayToEnd();
    ASSERT_EQ(gamer->judgements.size(), 30u);
    for (const int r : Results()) ASSERT_EQ(r, static_cast<int>(CollisionResult::Perfect));
    EXPECT_EQ(ScoreManager::Instance().Score, song->MaxScore);
}

TEST_F(LevelPlayTest, AWrongColourTakesAllHealthAndADiamondRescuesAMiss) {
    core::GameTuning::Instance()->SetCheatForRun(false);
    // The player stays at 270 degrees: the first point's correct ring is at 90 with a ring of
    // another colour at 270; the second's with a diamond at 270.
    Build(Table({{1, 1000, 90.0f, 60.0f}, {7, 0, 270.0f, 60.0f}, {1, 1600, 90.0f, 60.0f}, {1, 0, 270.0f, 60.0f},
                 {1, 2400, 0.0f}}));
    int failed = 0;
    core::MessageDispatcher::AddListener(core::EventNames::GameOver, [&](core::Message& m) {
        if (m.DataF == 0.0f) ++failed;
    }, true);
    Start();
    PlayToEnd();
    ASSERT_EQ(gamer->judgements.size(), 2u);
    EXPECT_EQ(gamer->judgements[0].result, static_cast<int>(CollisionResult::Perfect));
    EXPECT_EQ(gamer->judgements[1].result, static_cast<int>(CollisionResult::WrongColor));
    ScoreManager& s = ScoreManager::Instance();
    EXPECT_EQ(s.Perfect, 1);
    EXPECT_EQ(s.HP, 0);
    EXPECT_EQ(s.ReduceHpReason, HpLossReason::Wrong);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(gamer->pointIndex, 2);  // the fail sequence saw the failed point before moving on
    world->Step(2);
    EXPECT_FALSE(human->GetGameObject().ActiveSelf());  // the character runs off
}

TEST_F(LevelPlayTest, TheBurstsComeFromTheirTemplatesAndAFailPlaysItsOneWhereTheCharacterStood) {
    // The fail effect: a holder whose first child bursts; the diamond's: a burst of its own, as
    // the shipped effects are made.
    const std::string burst = R"({"type": "ParticleSystem", "fields": {"main": {"loop": false, "playOnAwake": false},
                                  "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 12}]}}})";
    world->WriteResource("Prefabs/Effects/FailEffect.json",
                         R"({"name": "FailEffect", "children": [{"name": "Burst", "components": [)" + burst + "]}]}");
    world->WriteResource("Prefabs/Effects/DiamondExplode.json", R"({"name": "DiamondExplode", "components": [)" + burst + "]}");
    engine::GameObject* model = engine::GameObject::Create("Model", &human->GetTransform());
    model->GetTransform().SetLocalPosition({0.5f, 1.0f, 0.0f});
    human->ModelTs = &model->GetTransform();
    core::GameTuning::Instance()->SetCheatForRun(false);
    Build(Table({{1, 1000, 90.0f, 60.0f}, {1, 1600}}));
    ASSERT_NE(gamer->FailEffectObject(), nullptr);
    // Under the character's parent, waiting.
    EXPECT_EQ(gamer->FailEffectObject()->GetTransform().Parent(), &rotater->GetTransform());
    ASSERT_NE(gamer->FailEffect(), nullptr);
    EXPECT_EQ(gamer->FailEffect()->GetGameObject().Name(), "Burst");
    EXPECT_FALSE(gamer->FailEffect()->IsPlaying());
    // The diamond's burst rides along with the character, stopped until a diamond is struck.
    Mover* diamond = gamer->DiamondExplodMover();
    ASSERT_NE(diamond, nullptr);
    EXPECT_EQ(diamond->GetTransform().Parent(), &rotater->GetTransform());
    EXPECT_NE(diamond->GetGameObject().GetComponent<engine::ParticleSystem>(), nullptr);
    // A rebuild makes it anew: one effect object under the parent.
    gamer->InitMover();
    int holders = 0;
    for (engine::Transform* c : rotater->GetTransform().Children()) {
        holders += c->GetGameObject().Name().starts_with("FailEffect") || c->GetGameObject().Name().starts_with("DiamondExplode");
    }
    EXPECT_EQ(holders, 2);

    Start();
    PlayToEnd();  // the ring at 90 degrees passes the character at 270: a miss takes the one HP
    ASSERT_EQ(ScoreManager::Instance().HP, 0);
    ASSERT_NE(gamer->FailEffect(), nullptr);
    EXPECT_TRUE(gamer->FailEffect()->IsPlaying());
    EXPECT_LT(glm::distance(gamer->FailEffectObject()->GetTransform().Position(), model->GetTransform().Position()), 1e-4f);
}

TEST_F(LevelPlayTest, ALongFrameGivesRollAttackAndJudgeOneFrameEach) {
    Build(Table({{1, 1000, 270.0f, 360.0f}, {1, 3000, 270.0f}}));
    Start();
    world->Step(1, 1.0f / 60.0f);  // the clock starts
    ASSERT_TRUE(gamer->isPlaying);
    world->Step(1, 0.7f);
    EXPECT_EQ(human->TriggerCount(PlayerAnimParams::ATTACKRoll), 1);
    EXPECT_TRUE(gamer->judgements.empty());
    world->Step(1, 0.7f);
    EXPECT_TRUE(gamer->judgements.empty());
    EXPECT_EQ(human->TriggerCount(PlayerAnimParams::ATTACK), 0);  // no second attack after the roll
    EXPECT_EQ(human->TriggerCount(PlayerAnimParams::AttackNormal), 0);
    world->Step(1, 0.7f);
    EXPECT_EQ(gamer->judgements.size(), 1u);
}

TEST_F(LevelPlayTest, CloseRingsAlternateDownAndUpStrikes) {
    Build(Table({{1, 1000}, {1, 1300}, {1, 1600}, {1, 1900}}));
    Start();
    PlayToEnd();
    EXPECT_EQ(human->TriggerCount(PlayerAnimParams::ATTACKRoll), 0);  // partial rings are never rolled
    // The first point follows a long gap (a normal strike, up or down); the rest alternate.
    EXPECT_EQ(human->TriggerCount(PlayerAnimParams::ATTACK) + human->TriggerCount(PlayerAnimParams::ATTACKUP), 3);
    EXPECT_EQ(human->TriggerCount(PlayerAnimParams::ATTACK), 2);
}

TEST_F(LevelPlayTest, PauseInTheStartWaitKeepsTheClockStoppedUntilContinue) {
    data::GameState::SetMusicDelayTime(-100);  // the music leads: the clock waits 0.1 s
    Build(Table({{1, 1000}, {1, 2000}}));
    Start();
    EXPECT_TRUE(gamer->HasStartRoutine());
    EXPECT_FALSE(gamer->isPlaying);
    gamer->GamePause();
    EXPECT_FALSE(gamer->HasStartRoutine());  // the waiting start is cancelled
    world->Step(30);
    EXPECT_FALSE(gamer->isPlaying);
    EXPECT_FLOAT_EQ(gamer->PassedTime, 0.0f);
    core::MessageDispatcher::SendMessage(core::EventNames::GameContinue);
    world->Step(10);
    EXPECT_TRUE(gamer->isPlaying);
    // Back from the pause pop-up: the quit kind opens the result path and stops everything.
    core::MessageDispatcher::SendMessage(std::any(), core::EventNames::GameOver, 2.0f, 0.0f);
    EXPECT_FALSE(gamer->isPlaying);
    EXPECT_FALSE(data::GameState::IsInGame);
    data::GameState::SetMusicDelayTime(0);
}

TEST_F(LevelPlayTest, TheAppPausedMidLevelStopsTheSongUntilThePlayerContinues) {
    Build(Table({{1, 800, 270.0f}, {1, 1600, 90.0f}, {1, 2400, 270.0f}, {1, 3200, 90.0f}}));
    Start();
    for (int frame = 0; frame < 600 && gamer->judgements.size() < 2; ++frame) world->Step(1);
    ASSERT_TRUE(gamer->isPlaying);
    ASSERT_EQ(gamer->judgements.size(), 2u);
    const float pausedAt = gamer->PassedTime;

    world->Engine().SetPaused(true);
    EXPECT_FALSE(gamer->isPlaying);
    world->Step(120);
    world->Engine().SetPaused(false);
    world->Step(60);
    EXPECT_FALSE(gamer->isPlaying) << "coming back to the app is not yet playing on";
    EXPECT_FLOAT_EQ(gamer->PassedTime, pausedAt) << "the song's clock stood still";
    EXPECT_EQ(gamer->judgements.size(), 2u) << "no ring passed meanwhile";

    world->Engine().SetPaused(true);  // paused again while not playing: nothing more to stop
    world->Engine().SetPaused(false);
    core::MessageDispatcher::SendMessage(core::EventNames::GameContinue);
    PlayToEnd();
    EXPECT_FALSE(gamer->isPlaying);
    ASSERT_EQ(gamer->judgements.size(), 4u) << "the rest of the song is played and judged";
    EXPECT_EQ(ScoreManager::Instance().MissNum, 0);
}

TEST_F(LevelPlayTest, ARevivePlaysOnFromBeforeTheFailedPoint) {
    core::GameTuning::Instance()->SetCheatForRun(false);
    Build(Table({{1, 1000, 270.0f}, {1, 2200, 90.0f, 40.0f}, {1, 3000, 270.0f}, {1, 4000, 270.0f}}));
    Start();
    PlayToEnd();
    ASSERT_EQ(gamer->judgements.size(), 2u);
    EXPECT_EQ(ScoreManager::Instance().HP, 0);
    world->Step(100);  // the fail sequence runs out
    core::MessageDispatcher::SendMessage(core::EventNames::Revive);
    EXPECT_TRUE(human->GetGameObject().ActiveSelf());
    EXPECT_EQ(ScoreManager::Instance().HP, 1);
    world->Step(2);
    EXPECT_TRUE(gamer->isPlaying);
    EXPECT_NEAR(gamer->PassedTime, 0.7f + 2.0f / 60.0f, 0.05f);  // 2.2 - 1.5
    EXPECT_EQ(gamer->pointIndex, 2);
    PlayToEnd();
    EXPECT_EQ(gamer->judgements.size(), 4u);
    EXPECT_EQ(gamer->judgements[2].point, 2);  // the failed point is not judged again
}

TEST_F(LevelPlayTest, DraggingTurnsTheCharacterByTheSteeringRate) {
    core::GameTuning::Instance()->SetCheatForRun(false);
    core::GameConst::SetRoateRate(1.5f);
    Build(Table({{1, 5000}, {1, 6000}}));
    Start();
    world->Step(2);
    ASSERT_TRUE(gamer->isPlaying);
    const float before = rotater->AngleZ();
    const float width = static_cast<float>(engine::Screen::Width());
    engine::Input::InjectTouch(0, engine::TouchAction::Down, {100.0f, 100.0f});
    world->Step(1);
    engine::Input::InjectTouch(0, engine::TouchAction::Move, {100.0f + 0.02f * width, 100.0f});
    world->Step(1);
    EXPECT_NEAR(std::fmod(rotater->AngleZ() - before + 360.0f, 360.0f), 10.8f, 0.05f);
    EXPECT_EQ(human->TriggerCount(PlayerAnimParams::RIGHT), 0);  // 7.2 before the rate: no lean
    // Switched off: touches are ignored.
    core::MessageDispatcher::SendMessage(std::any(), core::EventNames::InputIsEnable, std::any(false), 0.0f);
    const float held = rotater->AngleZ();
    engine::Input::InjectTouch(0, engine::TouchAction::Move, {100.0f + 0.3f * width, 100.0f});
    world->Step(1);
    EXPECT_NEAR(rotater->AngleZ(), held, 1e-3f);
}

TEST(GameTuningTest, ASavedCheatKeyReadsFalseAndTheRunFlagIsNeverSaved) {
    core::testing::TestWorld world;
    engine::Prefs::SetInt("tuning.cheatInGame", 1);
    EXPECT_FALSE(core::GameTuning::Instance()->isCheatInGame());
    core::GameTuning::Instance()->SetCheatForRun(true);
    EXPECT_TRUE(core::GameTuning::Instance()->isCheatInGame());
    engine::Prefs::DeleteKey("tuning.cheatInGame");
    core::GameTuning::Instance()->SetCheatForRun(false);
    EXPECT_FALSE(engine::Prefs::HasKey("tuning.cheatInGame"));
}

TEST_F(LevelPlayTest, EffectSourcesTakeSoundsInTurn) {
    MusicPlayer* music = MusicPlayer::Instance();
    for (int i = 0; i < 10; ++i) music->PlaySound("nothing");
    EXPECT_EQ(music->NextEffectSource(), 2);
    EXPECT_EQ(music->GetSoundIndex(""), -1);
    EXPECT_FALSE(music->GetSpectrumData(100).has_value());
}

}  // namespace
}  // namespace gameplay
