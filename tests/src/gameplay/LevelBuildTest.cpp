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
    // Five rings as a perfect run (16 + 18 + 20 + 22 + 24) and two diamonds of 200.
    EXPECT_EQ(song->MaxScore, 500);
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

// Warnings of one kind among those a build logs (the scene without its art warns too).
int Warnings(const engine::LogCapture& log, std::string_view kind) {
    int n = 0;
    for (const auto& line : log.Lines()) {
        n += line.channel == engine::LogChannel::Warning && line.text.find(kind) != std::string::npos ? 1 : 0;
    }
    return n;
}

// A table of arc rows at the given times, written as they stand (texts such as "NaN" included).
std::string TimedTable(const std::vector<std::string>& times) {
    std::string text = testing::kHeader;
    for (const std::string& t : times) text += "1\t" + t + "\t0\t270\t90\t40\t0\t1\t1\t0\t0\t0\t0\t0\n";
    return text;
}

TEST_F(LevelBuildTest, RowsWithUnplayableTimesAreSkippedWithAWarningNamingTheirLine) {
    struct Case {
        const char* name;
        std::vector<std::string> times;
        std::size_t points;
        float endTime;
        std::vector<std::string> lines;  // the skipped rows' lines, as the warnings name them
    };
    const std::vector<Case> cases = {
        {"not a number mid-table", {"1000", "NaN", "2000", "3000"}, 3, 3.5f, {"line 4"}},
        {"endless last rows", {"1000", "2000", "Infinity", "1e30", "1e9"}, 2, 2.5f, {"line 5", "line 6", "line 7"}},
        {"negative", {"-5", "1000", "2000"}, 2, 2.5f, {"line 3"}},
        {"going back", {"1000", "3000", "2000", "4000"}, 3, 4.5f, {"line 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each in a fresh world: a played level ends in its game over.
        TearDown();
        SetUp();
        engine::LogCapture log;
        Build(TimedTable(c.times), c.name);
        ASSERT_TRUE(gamer);
        EXPECT_EQ(gamer->points.size(), c.points);
        EXPECT_FLOAT_EQ(gamer->EndTime, c.endTime);
        EXPECT_EQ(Warnings(log, "note row skipped"), static_cast<int>(c.lines.size()));
        for (const std::string& line : c.lines) {
            EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, std::string(c.name) + " " + line)) << line;
        }
        // The level ends after its last playable ring.
        Start();
        EXPECT_LT(PlayToEnd(), 60 * 60);
        EXPECT_TRUE(!gamer || !gamer->isPlaying);
    }

    // Descending times leave one playable row: no level, the table's error.
    TearDown();
    SetUp();
    engine::LogCapture log;
    Build(TimedTable({"3000", "2000", "1000"}), "descending");
    ASSERT_TRUE(gamer);
    EXPECT_TRUE(gamer->points.empty());
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, std::string(str::kNoteTableEmpty) + "descending"));
}

TEST_F(LevelBuildTest, ALongTableIsRefusedWholeAndABadOneWarnsABoundedNumberOfTimes) {
    std::vector<std::string> times;
    for (std::size_t i = 1; i <= str::kMaxNoteRows + 1; ++i) times.push_back(std::to_string(i * 10));
    {
        engine::LogCapture log;
        Build(TimedTable(times), "long");
        EXPECT_TRUE(gamer->points.empty());
        EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "note table refused: long"));
        engine::DestroyImmediate(&gamer->GetGameObject());
    }
    {
        // Few rows, but supply copies all round each: the rings are capped too.
        std::vector<Row> rows;
        for (int i = 1; i <= static_cast<int>(str::kMaxLevelRings / 30); ++i) rows.push_back({1, i * 10, 0, 4, 4, 36});
        engine::LogCapture log;
        Build(Table(rows), "copies");
        EXPECT_TRUE(gamer->points.empty());
        EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "note table refused: copies")) << log.Lines().size();
        engine::DestroyImmediate(&gamer->GetGameObject());
    }
    // Within the cap, but nearly every row bad: a few lines, then one count of the rest.
    times.resize(str::kMaxNoteRows);
    for (std::size_t i = 2; i < times.size(); ++i) times[i] = "NaN";
    engine::LogCapture log;
    Build(TimedTable(times), "noisy");
    EXPECT_EQ(gamer->points.size(), 2u);
    EXPECT_EQ(Warnings(log, "note row"), static_cast<int>(str::kMaxNoteRowWarnings) + 1);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning,
                             "noisy (" + std::to_string(str::kMaxNoteRows - 2 - str::kMaxNoteRowWarnings) + " more)"));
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

TEST_F(LevelBuildTest, ASurfacePathOfUnreadableSegmentsWarnsOncePerRowAndReadsAtMostTheCap) {
    // Bad segments first, then good ones past the cap: none of those is read.
    std::string cell;
    for (int i = 0; i < 5000; ++i) cell += "x|y;";
    for (int i = 0; i < 10; ++i) cell += "30|400;";
    Row path{10, 1100};
    path.extra = "1\t1\t0\t0\t0\t0\t0\t" + cell;
    std::string table = Table({{11, 1000}, path, {12, 2000}});
    table.replace(table.find("SoundEff\n"), 9, "SoundEff\tRotateInfo\n");
    engine::LogCapture log;
    Build(table);
    ASSERT_TRUE(gamer);
    ASSERT_EQ(Warnings(log, "surface segments skipped"), 1);
    std::string line;
    for (const auto& l : log.Lines()) {
        if (l.text.find("surface segments skipped") != std::string::npos) line = l.text;
    }
    EXPECT_NE(line.find("(" + std::to_string(str::kMaxSurfaceSegments) + " segments, first 'x|y')"), std::string::npos)
        << line;
    EXPECT_LT(line.size(), 200u);
}

}  // namespace
}  // namespace gameplay
