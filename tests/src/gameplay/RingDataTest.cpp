#include "src/gameplay/RingData.h"

#include <gtest/gtest.h>

#include "src/data/TableParser.h"

namespace gameplay {
namespace {

RingData Row(float timeMs, float nextMs, float lastS) {
    RingData r;
    r.Time = timeMs;
    r.TimeNext = nextMs;
    r.TimeLast = lastS;
    return r;
}

TEST(RingDataTest, InitConvertsTimesAndPlacesByTimeOrIndex) {
    RingData byTime = Row(2000.0f, 2500.0f, 1.5f);
    byTime.Init(0, 25.0f);
    EXPECT_FLOAT_EQ(byTime.Time, 2.0f);
    EXPECT_FLOAT_EQ(byTime.TimeNext, 2.5f);
    EXPECT_FLOAT_EQ(byTime.TimeLast, 1.5f);
    EXPECT_FLOAT_EQ(byTime.PositionZ, 50.0f);
    EXPECT_FLOAT_EQ(byTime.Speed, 25.0f);
    EXPECT_FLOAT_EQ(byTime.animSpeed, 1.35f);  // 0.8 / 0.5 = 1.6, limited
    EXPECT_FLOAT_EQ(byTime.atkRollSpeed, 1.1f);
    EXPECT_FLOAT_EQ(byTime.deltaTime, 0.5f);

    RingData last = Row(3000.0f, 0.0f, 2.0f);
    last.Index = 4;
    last.Init(1, 10.0f);
    EXPECT_FLOAT_EQ(last.PositionZ, 40.0f);
    EXPECT_FLOAT_EQ(last.Speed, 10.0f);  // last point: the spacing itself
    EXPECT_FLOAT_EQ(last.animSpeed, 0.82f);

    RingData byIndex = Row(1000.0f, 1500.0f, 1.0f);
    byIndex.Index = 2;
    byIndex.Init(1, 10.0f);
    EXPECT_FLOAT_EQ(byIndex.Speed, 20.0f);
    EXPECT_FLOAT_EQ(byIndex.atkRollSpeed, 1.58f);  // equal times: infinite factor takes the top

    RingData first = Row(500.0f, 1000.0f, 0.0f);
    first.Init(0, 25.0f);
    EXPECT_FLOAT_EQ(first.atkRollSpeed, 1.1f);  // 0.55 / 0.5
}

TEST(RingDataTest, PartObjectsFromActionTokens) {
    RingData r;
    r.Action = "star|part:Gem|scene:Tunnel||part:|partpart:X";
    r.ParsePartObjNames();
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
    EXPECT_FLOAT_EQ(supply.SupplySpace, 60.0f);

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

TEST(RingDataTest, CopyTakesGeometryNotActionOrSound) {
    RingData source = Row(1.0f, 2.0f, 0.5f);
    source.Type = 8;
    source.MidAngle = 90.0f;
    source.Action = "star";
    source.SoundEff = 3;
    source.animSpeed = 1.2f;
    source.atkRollSpeed = 1.4f;
    source.ParsePartObjNames();
    RingData copy;
    copy.Copy(source);
    EXPECT_EQ(copy.Type, 8);
    EXPECT_FLOAT_EQ(copy.MidAngle, 90.0f);
    EXPECT_FLOAT_EQ(copy.animSpeed, 1.2f);
    EXPECT_FLOAT_EQ(copy.atkRollSpeed, 1.0f);
    EXPECT_FLOAT_EQ(copy.TimeLast, 0.0f);
    EXPECT_TRUE(copy.Action.empty());
    EXPECT_EQ(copy.SoundEff, 0);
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
    EXPECT_EQ((*rows)[0].ToDataString(), "1\t1000000\t2\t270\t90\t60\t0\t0\t0\t0\t0\n");
    EXPECT_EQ((*rows)[1].ToString(), "0, 1, 0, 0, 90, 45, 30");
}

}  // namespace
}  // namespace gameplay
