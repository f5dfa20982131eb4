/*
 * Checks what GameLog hands to the engine's log: the level prefix, the channel, the threshold and
 * the filling of patterns. The tests write through GameLog and read the lines back from a
 * LogCapture. The threshold is shared by the whole process, so each test must leave it as the next
 * one expects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/core/GameLog.h"

namespace core {
namespace {

class GameLogTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetDefaultSinkMuted(true); }
    void TearDown() override {
        // Threshold 0 lets all four levels through; a higher one left behind would silence lines
        // that other tests wait for.
        GameLog::SetDebugLevel(static_cast<EDebugLevel>(0));
        engine::Log::SetDefaultSinkMuted(false);
    }
    engine::LogCapture log;
};

TEST_F(GameLogTest, WritesPrefixedLinesOnTheLevelsChannel) {
    GameLog::Info("song loaded");
    GameLog::Warn("ring {0} has no sound: {1}", 3, "snare");
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "[INFO]--song loaded");
    EXPECT_EQ(log.Lines()[0].channel, engine::LogChannel::Plain);
    EXPECT_EQ(log.Lines()[1].text, "[WARN]--ring 3 has no sound: snare");
    EXPECT_EQ(log.Lines()[1].channel, engine::LogChannel::Warning);
}

TEST_F(GameLogTest, ThresholdDecidesWhichLevelsAreWritten) {
    struct Case {
        int threshold;
        std::vector<engine::LogCapture::Line> expected;
    };
    using engine::LogChannel;
    const std::vector<engine::LogCapture::Line> all = {{LogChannel::Plain, "[DEBUG]--d"},
                                                      {LogChannel::Plain, "[INFO]--i"},
                                                      {LogChannel::Warning, "[WARN]--w"},
                                                      {LogChannel::Error, "[ERROR]--e"}};
    // A level is written when it reaches the threshold: 3 keeps warnings and errors, 5 drops even
    // errors.
    const Case cases[] = {
        {0, all},
        {3, {all[2], all[3]}},
        {5, {}},
    };
    for (const Case& c : cases) {
        log.Clear();
        GameLog::SetDebugLevel(static_cast<EDebugLevel>(c.threshold));
        GameLog::Debug("d");
        GameLog::Info("i");
        GameLog::Warn("w");
        GameLog::Error("e");
        // Stops the test on a wrong count, since the loop below would otherwise index past the
        // captured lines.
        ASSERT_EQ(log.Lines().size(), c.expected.size()) << "threshold " << c.threshold;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(log.Lines()[i].text, c.expected[i].text) << "threshold " << c.threshold;
            EXPECT_EQ(log.Lines()[i].channel, c.expected[i].channel) << "threshold " << c.threshold;
        }
    }
}

TEST_F(GameLogTest, MismatchedPatternNeverFails) {
    // Filtered: not formatted at all.
    GameLog::SetDebugLevel(EDebugLevel::Info);
    // Index 5 has no argument, so formatting this pattern would fail.
    GameLog::Debug("{0} and {5}", 1);
    EXPECT_TRUE(log.Lines().empty());
    // Written: the pattern as it stands.
    GameLog::Error("{0} and {5}", 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "[ERROR]--{0} and {5}");
    // A plain message is never read as a pattern.
    GameLog::Error("{{literal}}");
    // Read as a pattern, the doubled braces would come out single, as {literal}.
    EXPECT_EQ(log.Lines()[1].text, "[ERROR]--{{literal}}");
}

}  // namespace
}  // namespace core
