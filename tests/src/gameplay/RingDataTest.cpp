/*
 * Feeds RingData hand-made rows and compares the results with values worked out by hand. A row
 * comes from a tab-separated table or is filled in field by field; Init then turns its
 * milliseconds into seconds and derives place and speeds, while the action text, the supply
 * spacing and the copy are each handled by a separate call. The cases need no level fixture, since
 * each builds its own rows.
 */
#include "src/gameplay/RingData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "src/data/TableParser.h"

namespace gameplay {
namespace {

TEST(RingDataTest, InitConvertsTimesAndPlacesByTimeOrIndex) {
    // Rows' times in ms (the previous point's in s), the placing mode (0 by time, 1 by index) and
    // the speed or spacing; what Init makes of them. kAny: not what the case is about.
    constexpr float kAny = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float timeMs, nextMs, lastS;
        int index, mode;
        float speedOrSpacing;
        // In the first row 2000 ms become 2.0 s, which at speed 25 is z 50, and the 0.5 s since
        // the previous point gives atkRollSpeed 0.55 / 0.5 = 1.1. By index, the second row stands
        // at 4 * 10 = 40, and the third covers spacing 10 in the 0.5 s to its next point, so its
        // speed is 20.
        float time, timeNext, timeLast, positionZ, speed, animSpeed, atkRollSpeed, deltaTime;
    } const cases[] = {
        {"by time; 0.8 / 0.5 = 1.6 limited to 1.35", 2000, 2500, 1.5f, 0, 0, 25, 2.0f, 2.5f, 1.5f, 50, 25, 1.35f, 1.1f,
         0.5f},
        {"the last point's speed is the spacing itself", 3000, 0, 2.0f, 4, 1, 10, kAny, kAny, kAny, 40, 10, 0.82f, kAny,
         kAny},
        {"by index; equal times: an infinite factor takes the top", 1000, 1500, 1.0f, 2, 1, 10, kAny, kAny, kAny, kAny,
         20, kAny, 1.58f, kAny},
        {"the first point: 0.55 / 0.5", 500, 1000, 0.0f, 0, 0, 25, kAny, kAny, kAny, kAny, kAny, kAny, 1.1f, kAny},
    };
    for (const Case& c : cases) {
        RingData r;
        r.Time = c.timeMs;
        r.TimeNext = c.nextMs;
        // TimeLast goes in as seconds and has to come out unchanged: 1.5 stays 1.5, while Time and
        // TimeNext are divided by 1000.
        r.TimeLast = c.lastS;
        r.Index = c.index;
        r.Init(c.mode, c.speedOrSpacing);
        const std::pair<float, float> checks[] = {{r.Time, c.time},           {r.TimeNext, c.timeNext},
                                                  {r.TimeLast, c.timeLast},   {r.PositionZ, c.positionZ},
                                                  {r.Speed, c.speed},         {r.animSpeed, c.animSpeed},
                                                  {r.atkRollSpeed, c.atkRollSpeed}, {r.deltaTime, c.deltaTime}};
        const char* names[] = {"Time", "TimeNext", "TimeLast", "PositionZ", "Speed", "animSpeed", "atkRollSpeed",
                               "deltaTime"};
        for (std::size_t i = 0; i < std::size(checks); ++i) {
            // NaN equals nothing, itself included, so without this skip each kAny entry would fail
            // the comparison.
            if (std::isnan(checks[i].second)) continue;
            EXPECT_FLOAT_EQ(checks[i].first, checks[i].second) << c.what << ": " << names[i];
        }
    }
}

TEST(RingDataTest, PartObjectsFromActionTokens) {
    RingData r;
    // Empty tokens, a bare "part:" and the scene token yield no name. "star" becomes "Star", and
    // the prefix is cut out wherever it stands, so "partpart:X" leaves "partX".
    r.Action = "star|part:Gem|scene:Tunnel||part:|partpart:X";
    r.ParsePartObjNames();
    // The second call shows that the list is rebuilt and not appended to.
    r.ParsePartObjNames();
    EXPECT_EQ(r.partObjNames, (std::vector<std::string>{"Star", "Gem", "partX"}));
    r.Action.clear();
    r.ParsePartObjNames();
    EXPECT_TRUE(r.partObjNames.empty());
}

TEST(RingDataTest, SupplySpaceSharesTheRestOfTheCircle) {
    RingData supply;
    supply.Type = 8;
    supply.AngleArea = 60.0f;
    supply.SupplyNum = 2.0f;
    supply.AutoCalSupplySpace();
    EXPECT_EQ(supply.CorrectDivNum, 1);
    EXPECT_EQ(supply.OtherDivNum, 1);
    // The two supplies are split one to each side. Three arcs of 60 degrees take 180, and the
    // other 180 makes three gaps of 60.
    EXPECT_FLOAT_EQ(supply.SupplySpace, 60.0f);

    // Each pair breaks one condition: type 1 has supplies but the wrong type, type 8 has the type
    // but no supplies. Both must leave the results at zero.
    for (auto [type, num] : {std::pair{1, 2.0f}, std::pair{8, 0.0f}}) {
        RingData other;
        other.Type = type;
        other.SupplyNum = num;
        other.AngleArea = 60.0f;
        other.AutoCalSupplySpace();
        EXPECT_EQ(other.CorrectDivNum, 0);
        EXPECT_FLOAT_EQ(other.SupplySpace, 0.0f);
    }
}

TEST(RingDataTest, CopyTakesGeometryNotActionSoundOrKey) {
    RingData source;
    source.Time = 1.0f;
    source.TimeNext = 2.0f;
    source.TimeLast = 0.5f;
    source.Type = 8;
    source.MidAngle = 90.0f;
    source.Action = "star";
    source.SoundEff = 3;
    source.ChestKey = 1;
    source.animSpeed = 1.2f;
    source.atkRollSpeed = 1.4f;
    // Gives the source a part name, so that the empty list in the copy proves something.
    source.ParsePartObjNames();
    RingData copy;
    copy.Copy(source);
    EXPECT_EQ(copy.Type, 8);
    EXPECT_FLOAT_EQ(copy.MidAngle, 90.0f);
    EXPECT_FLOAT_EQ(copy.animSpeed, 1.2f);
    // A field that is not copied keeps the default of a fresh RingData, which is 1 here and not 0.
    EXPECT_FLOAT_EQ(copy.atkRollSpeed, 1.0f);
    EXPECT_FLOAT_EQ(copy.TimeLast, 0.0f);
    EXPECT_TRUE(copy.Action.empty());
    EXPECT_EQ(copy.SoundEff, 0);
    EXPECT_EQ(copy.ChestKey, 0) << "a supply copy carries no chest key";
    EXPECT_TRUE(copy.partObjNames.empty());
}

TEST(RingDataTest, ParsedFromANoteTableAndWrittenBack) {
    const auto rows = data::TableParser::ParseValue<RingData>(
        "title\nType\tTime\tColor\tMidAngle\tAngleArea\tPerfectAngleArea\tUnknown\tAction\n"
        "1\t1000\t2\t270\t90\t60\tx\tstar\n0\t0\t1\t90\t45\t30\t\t\n",
        "test");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].Action, "star");
    // Parsing alone leaves Time at 1000, as Init has not run. Writing takes it for seconds and
    // multiplies by 1000, hence 1000000.
    EXPECT_EQ((*rows)[0].ToDataString(), "1\t1000000\t2\t270\t90\t60\t0\t0\t0\t0\t0\n");
    EXPECT_EQ((*rows)[1].ToString(), "0, 1, 0, 0, 90, 45, 30");
    // A table without the chest-key column carries no keys; one with it gives them by row.
    EXPECT_EQ((*rows)[0].ChestKey + (*rows)[1].ChestKey, 0);
    const auto keyed = data::TableParser::ParseValue<RingData>(
        "title\nType\tTime\tChestKey\n1\t1000\t1\n1\t2000\t\n1\t3000\t0\n", "keyed");
    ASSERT_TRUE(keyed);
    ASSERT_EQ(keyed->size(), 3u);
    EXPECT_EQ((*keyed)[0].ChestKey, 1);
    // A blank cell reads as 0, the same as a written 0.
    EXPECT_EQ((*keyed)[1].ChestKey, 0);
    EXPECT_EQ((*keyed)[2].ChestKey, 0);
}

}  // namespace
}  // namespace gameplay
