// One level of every ring kind played by the cheat steering with a fixed frame time and seed:
// the judgements and final numbers hash to a constant. Change the constant only in a commit that
// says why the level's behaviour changed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "LevelFixture.h"
#include "src/gameplay/Autoplay.h"

namespace gameplay {
namespace {

constexpr std::uint64_t kExpectedHash = 0xa0de211fcae81befull;

// Every ring type: arcs, spin, flex, screw, colour switch, swing, diamonds, supply, a surface ride
// (start, parts, end), an empty ring and a type without a ring.
std::string EveryKindTable(int extraShiftMs = 0) {
    std::string t =
        "notes\nType\tTime\tColor\tMidAngle\tAngleArea\tPerfectAngleArea\tRotateSpeed\tMinAngleArea\tFlexSpeed\t"
        "SupplyNum\tSupplySpace\tRangeStart\tRotateInfo\tAction\tSoundEff\n";
    const auto row = [&t](const std::string& cells) { t += cells + "\n"; };
    row("1\t1000\t0\t270\t90\t40\t0\t0\t0\t0\t0\t0\t\t\t1");
    row("2\t1600\t0\t180\t90\t40\t60\t0\t0\t0\t0\t0\t\t\t2");
    row("3\t2200\t0\t90\t120\t40\t0\t40\t30\t0\t0\t0\t\t\t3");
    row("6\t2800\t0\t0\t90\t40\t30\t0\t0\t0\t0\t30\t\t\t4");
    row("8\t3400\t0\t270\t60\t30\t0\t0\t0\t2\t0\t0\t\t\t5");
    row("5\t4000\t0\t90\t360\t360\t0\t0\t0\t0\t0\t0\t\t\t6");
    row("1\t4600\t0\t45\t90\t40\t0\t0\t0\t0\t0\t0\t\t\t7");
    row("7\t0\t0\t225\t30\t30\t0\t0\t0\t0\t0\t0\t\t\t0");
    row("1\t" + std::to_string(5200 + extraShiftMs) + "\t0\t0\t360\t360\t0\t0\t0\t0\t0\t0\t\t\t1");
    row("4\t5900\t0\t270\t180\t90\t0\t0\t0\t0\t0\t0\t\t\t2");
    row("13\t6700\t0\t135\t30\t30\t0\t0\t0\t0\t0\t0\t\t\t0");
    row("0\t7300\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\t\t0");
    row("9\t7900\t0\t270\t90\t40\t0\t0\t0\t0\t0\t0\t\t\t0");
    row("11\t8500\t0\t270\t90\t40\t0\t0\t0\t0\t0\t0\t\t\t0");
    row("10\t8600\t0\t270\t90\t40\t0\t0\t0\t0\t0\t0\t30|400;-30|400\t\t0");
    row("12\t9500\t0\t270\t90\t40\t0\t0\t0\t0\t0\t0\t\t\t0");
    row("1\t10200\t0\t180\t90\t40\t0\t0\t0\t0\t0\t0\t\t\t1");
    return t;
}

class DeterminismTest : public testing::LevelFixture {
protected:
    AutoplayResult Run(const std::string& table, float dt) {
        // Each run in a fresh world, as the game's --autoplay runs.
        TearDown();
        SetUp();
        return Autoplay::Play(table, "Every", dt, 1);
    }
};

TEST_F(DeterminismTest, EveryKindHashesToItsConstantAndChangesWithTheLevel) {
    const AutoplayResult first = Run(EveryKindTable(), 1.0f / 60.0f);
    ASSERT_TRUE(first.built);
    EXPECT_TRUE(first.finished);
    const AutoplayResult second = Run(EveryKindTable(), 1.0f / 60.0f);
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_EQ(Autoplay::Line(first), Autoplay::Line(second));
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%016llxull", static_cast<unsigned long long>(first.hash));
    EXPECT_EQ(first.hash, kExpectedHash) << "new hash: " << hex << "  " << Autoplay::Line(first);

    EXPECT_NE(Run(EveryKindTable(100), 1.0f / 60.0f).hash, first.hash);  // one row moved
    EXPECT_NE(Run(EveryKindTable(), 1.0f / 50.0f).hash, first.hash);     // another frame time
}

}  // namespace
}  // namespace gameplay
