#include <gtest/gtest.h>

#include <cmath>

#include "LevelFixture.h"
#include "engine/core/Log.h"
#include "src/core/GameConst.h"
#include "src/gameplay/GameplayStrings.h"
#include "src/gameplay/rings/SurfaceRings.h"

namespace gameplay {
namespace {

using testing::Row;
using testing::Table;

class LevelBuildTest : public testing::LevelFixture {};

TEST_F(LevelBuildTest, RowsGroupIntoPointsWithCopiesColoursAndEndTimes) {
    data::GameState::SetGameFirstColor(3);
    Build(Table({
        {1, 1000},
        {7, 0, 90.0f, 20.0f},  // a diamond beside the first ring: same point
        {1, 1500, 90.0f},
        {8, 2000, 270.0f, 60.0f, 40.0f, 2.0f},
        {5, 2500},
        {1, 3000},
        {7, 3500, 90.0f, 20.0f},
    }));
    const auto& groups = gamer->PointGroups();
    ASSERT_EQ(groups.size(), 6u);
    ASSERT_EQ(gamer->points.size(), 6u);
    ASSERT_EQ(groups[0].size(), 2u);
    EXPECT_EQ(groups[0][0]->Index, 1);
    EXPECT_EQ(groups[0][1]->Index, 1);
    EXPECT_FLOAT_EQ(groups[0][1]->Time, 1.0f);  // a time-0 row stands at its point's time
    EXPECT_FLOAT_EQ(groups[0][0]->Time, 1.0f);
    EXPECT_FLOAT_EQ(groups[0][0]->TimeNext, 1.5f);
    EXPECT_FLOAT_EQ(groups[0][0]->PositionZ, 25.0f);  // default game speed 25
    EXPECT_EQ(groups[0][0]->Color, 3);

    // The supply ring: two 60-degree copies 120 and 240 degrees on, coloured 0 and 1.
    ASSERT_EQ(groups[2].size(), 3u);
    EXPECT_FLOAT_EQ(groups[2][0]->SupplySpace, 60.0f);
    EXPECT_FLOAT_EQ(groups[2][1]->MidAngle, 390.0f);
    EXPECT_FLOAT_EQ(groups[2][2]->MidAngle, 510.0f);
    EXPECT_FLOAT_EQ(groups[2][1]->AngleArea, 60.0f);
    EXPECT_EQ(groups[2][1]->Color, 0);
    EXPECT_EQ(groups[2][2]->Color, 1);
    EXPECT_EQ(groups[2][1]->Index, 3);

    // The colour switch draws a new colour that the points after it keep.
    const int switched = groups[3][0]->Color;
    EXPECT_NE(switched, 3);
    EXPECT_EQ(groups[4][0]->Color, switched);

    EXPECT_FLOAT_EQ(gamer->LastNoteTime, 3.0f);  // the trailing diamond is no note
    EXPECT_FLOAT_EQ(gamer->EndTime, 4.0f);       // but it ends the song
    EXPECT_EQ(ScoreManager::Instance().RingCount, 5);
    EXPECT_EQ(song->MaxScore, ScoreManager::Instance().ScoreByCompute());
    EXPECT_FALSE(gamer->isPlaying);
    EXPECT_TRUE(gamer->CompleteEnterScene);
}

TEST_F(LevelBuildTest, TimeLastIsThePreviousPointsTimeWhateverItsRows) {
    Build(Table({{1, 1000}, {1, 1500}, {1, 2000}, {0, 0}, {1, 2600}}));
    const auto& g = gamer->PointGroups();
    ASSERT_EQ(g.size(), 4u);
    EXPECT_FLOAT_EQ(g[0][0]->TimeLast, 0.0f);
    EXPECT_FLOAT_EQ(g[1][0]->TimeLast, 1.0f);
    EXPECT_FLOAT_EQ(g[2][0]->TimeLast, 1.5f);  // a point of two rows: no millisecond time
    EXPECT_FLOAT_EQ(g[2][1]->TimeLast, 1.5f);
    EXPECT_FLOAT_EQ(g[2][1]->Time, 2.0f);
    EXPECT_FLOAT_EQ(g[3][0]->TimeLast, 2.0f);  // after a point of several rows: not 0
    EXPECT_FLOAT_EQ(g[2][0]->atkRollSpeed, 1.1f);
    EXPECT_FLOAT_EQ(g[3][0]->deltaTime, 0.6f);
}

TEST_F(LevelBuildTest, MalformedTablesLogOneErrorAndBuildNothing) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"missing", ""},
        {"empty", "title\nType\tTime\n"},
        {"one row", "title\nType\tTime\n1\t1000\n"},
        {"bad cell", "title\nType\tTime\n1\t1000\nx\t2000\n"},
        {"no times", "title\nName\tText\na\tb\nc\td\n"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        engine::LogCapture capture;
        if (name == "missing") {
            engine::GameObject* obj = engine::GameObject::Create("Gamer");
            gamer = obj->AddComponent<Gamer>();
            gamer->notes = {"nowhere"};
            gamer->InitializeScene();
            world->Step(1);
        } else {
            Build(text, name);
        }
        EXPECT_TRUE(gamer->points.empty());
        EXPECT_TRUE(capture.Contains(engine::LogChannel::Error, "[level] note table"));
        EXPECT_FLOAT_EQ(gamer->GetProgressRate(), 0.0f);
        engine::DestroyImmediate(&gamer->GetGameObject());
    }
}

TEST_F(LevelBuildTest, NoteTableSwitchRebuildsOnceAndStarsStayUnique) {
    tables["Expert"] = Table({{1, 500}, {1, 1000}, {1, 1500}});
    Build(Table({{1, 1000}, {1, 2000}}));
    gamer->notes2 = {"Expert"};
    int changes = 0;
    core::MessageDispatcher::AddListener(core::EventNames::ChangeNoteType, [&](core::Message&) { ++changes; }, true);
    gamer->SetNormalNoteDataList();
    EXPECT_EQ(changes, 0);  // already in use
    gamer->SetExpertNoteDataList();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(gamer->points.size(), 3u);

    gamer->AddStarValue(0.5f);
    gamer->AddStarValue(0.5f + 1e-8f);
    gamer->AddStarValue(0.75f);
    EXPECT_EQ(gamer->starValues.size(), 2u);
}

TEST_F(LevelBuildTest, ASurfacePathBecomesOneMergedRingUnderTheRingsParent) {
    engine::LogCapture log;
    Row path{10, 1100};
    path.extra = "1\t1\t0\t0\t0\t0\t0\t30|400;-30|400";
    std::string table = Table({{11, 1000}, path, {12, 2000}});
    // The path's segments sit in a column of their own.
    table.replace(table.find("SoundEff\n"), 9, "SoundEff\tRotateInfo\n");
    Build(table);
    ASSERT_TRUE(gamer);
    const auto merged = gamer->ringsParent->GetGameObject().GetComponentsInChildren<rings::MergedSurfaceRing>();
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_TRUE(merged[0]->GetGameObject().CompareTag(std::string(core::GameConst::MergerSurface)));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("destroyed"), std::string::npos) << line.text;
}

}  // namespace
}  // namespace gameplay
