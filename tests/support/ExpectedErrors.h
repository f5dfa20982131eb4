#pragma once
// tests/support/ExpectedErrors.h — captures the engine log with stderr muted, for tests that
// provoke errors on purpose: they assert the lines instead of printing them. The sink is unmuted
// again when the capture goes, also when an ASSERT leaves the test early.
//
//     test_support::ExpectedErrors log;
//     EXPECT_EQ(Load("broken.json"), nullptr);
//     EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "broken.json"));

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace test_support {

class ExpectedErrors {
public:
    ExpectedErrors() { engine::Log::SetDefaultSinkMuted(true); }
    ~ExpectedErrors() { engine::Log::SetDefaultSinkMuted(false); }
    ExpectedErrors(const ExpectedErrors&) = delete;
    ExpectedErrors& operator=(const ExpectedErrors&) = delete;

    bool Contains(std::string_view fragment) const { return capture_.Contains(fragment); }
    bool Contains(engine::LogChannel channel, std::string_view fragment) const { return capture_.Contains(channel, fragment); }
    int Count(engine::LogChannel channel) const { return capture_.Count(channel); }
    int Errors() const { return capture_.Count(engine::LogChannel::Error); }
    const std::vector<engine::LogCapture::Line>& Lines() const { return capture_.Lines(); }
    // Every line captured, one a line, for failure messages.
    std::string All() const {
        std::string out;
        for (const auto& line : capture_.Lines()) out += line.text + "\n";
        return out;
    }
    void Clear() { capture_.Clear(); }

private:
    engine::LogCapture capture_;
};

}  // namespace test_support
