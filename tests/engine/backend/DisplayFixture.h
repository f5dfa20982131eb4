/*
 * Gives GL tests a context to draw in and a way to compare colours. The window is opened once
 * before the first test of a suite and deleted after the last, and each test's setup makes its
 * context current again. Without a display no window is opened and the setup skips the test; with
 * a display but no window the setup fails it. A derived fixture that overrides SetUp has to call
 * this one first and stop if it skipped or failed.
 */
#pragma once
// Shared setup of the backend's tests: one hidden window (and GL context) for a whole suite.
// Without a display every test that needs one skips with the reason printed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/backend/Window.h"
#include "engine/core/Math.h"

namespace engine::backend::testing {

// An empty DISPLAY counts as none. No connection is tried, so a name without a server behind it
// still gives true.
inline bool HaveDisplay() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper function it
// would only leave the helper.
#define SKIP_WITHOUT_DISPLAY()                                                              \
    do {                                                                                    \
        if (!::engine::backend::testing::HaveDisplay()) {                                   \
            GTEST_SKIP() << "DISPLAY is not set: these tests draw with a real GL context "  \
                            "(run them under Xvfb, as scripts/test does)";                 \
        }                                                                                   \
    } while (0)

// A suite whose tests share one hidden core-profile window.
class DisplayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!HaveDisplay()) return;
        WindowConfig config;
        config.title = "backend test";
        config.width = 64;
        config.height = 64;
        config.fitToDisplay = false;
        config.visible = false;
        config.vsync = false;
        // A failed open leaves null here, which SetUp reports for each test.
        window_ = Window::Open(config).release();
    }
    static void TearDownTestSuite() {
        delete window_;
        window_ = nullptr;
    }
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        ASSERT_NE(window_, nullptr) << "a display is set but no GL 3.3 core context could be made";
        // A test may have made another window's context current, so this is repeated for each one.
        window_->MakeCurrent();
    }

    static inline Window* window_ = nullptr;
};

// Channels within `tolerance` of the expected colour.
inline ::testing::AssertionResult ColorNear(Color32 actual, Color32 expected, int tolerance = 6) {
    // The limit holds per channel and includes its ends: expected 128 with tolerance 6 accepts 122
    // to 134.
    auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                         << ", " << int(actual.a) << "), expected (" << int(expected.r) << ", "
                                         << int(expected.g) << ", " << int(expected.b) << ", " << int(expected.a)
                                         << ") within " << tolerance;
}

}  // namespace engine::backend::testing
