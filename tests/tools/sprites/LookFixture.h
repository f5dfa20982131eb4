#pragma once
// The look tests' fixture: a fresh saved-settings file (DataTest) and an Engine with the runtime
// installed, so resources, templates and components behave as in the game.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/runtime/Runtime.h"
#include "tests/src/data/DataTestSupport.h"

namespace look::test {

class EngineTest : public data::test::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        engine_ = std::make_unique<engine::Engine>();
        engine::Runtime::Install(*engine_);
    }
    void TearDown() override {
        engine_.reset();
        DataTest::TearDown();
    }
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace look::test
