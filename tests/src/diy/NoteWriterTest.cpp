#include "src/diy/NoteWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "src/data/TableParser.h"
#include "src/diy/BasicController.h"

namespace diy {
namespace {

TEST(NoteWriterTest, ConvertedBeatsReadBackAsArcs) {
    const auto rows = BasicController::MakeRows({0.5004f, 1.25f, 0.0f, std::numeric_limits<float>::quiet_NaN(), 2.0f});
    ASSERT_EQ(rows.size(), 3u);
    const auto parsed = data::TableParser::ParseValue<gameplay::RingData>(NoteWriter::ToText(rows), "own");
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), 3u);
    const float times[] = {500.0f, 1250.0f, 2000.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        const gameplay::RingData& r = (*parsed)[i];
        EXPECT_EQ(r.Type, 1);
        EXPECT_FLOAT_EQ(r.Time, times[i]);
        EXPECT_FLOAT_EQ(r.MidAngle, 270.0f);
        EXPECT_FLOAT_EQ(r.AngleArea, 90.0f);
        EXPECT_FLOAT_EQ(r.PerfectAngleArea, 60.0f);
        EXPECT_EQ(r.SoundEff, 0);
    }
}

}  // namespace
}  // namespace diy
