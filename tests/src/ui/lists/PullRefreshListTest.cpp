// The pull-to-refresh list's glides: frame by frame as tables of positions and velocities, and
// once on a real scroll view with the 500 ms limit on starts.

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/ui/lists/PullRefreshList.h"
#include "tests/src/core/TestWorld.h"

namespace ui {
namespace {

struct Frame {
    float position;
    engine::Vector2 velocity;
    bool going;
};

std::vector<Frame> Glide(ListMotion motion, const std::vector<float>& dts) {
    std::vector<Frame> frames;
    float dt = 0.0f;
    for (float next : dts) {
        Frame f{};
        f.going = motion.Step(dt, f.position, f.velocity);
        frames.push_back(f);
        if (!f.going) break;
        dt = next;
    }
    return frames;
}

TEST(ListMotionTest, ToTargetReachesItInAQuarterSecondAndHoldsUntilHalf) {
    // Vertical list from 0.2 to 0.8 at 1/60 s frames: the first step sees no frame yet, then t
    // grows by 1/15 a step.
    const auto frames = Glide(ListMotion::ToTarget(false, 0.2f, 0.8f), std::vector<float>(60, 1.0f / 60.0f));
    ASSERT_EQ(frames.size(), 32u);  // t passes 2 after 31 frames; the 32nd step ends
    EXPECT_FLOAT_EQ(frames[0].position, 0.2f);
    EXPECT_FLOAT_EQ(frames[0].velocity.y, -50.0f);  // upwards travel: towards the top
    EXPECT_LT(frames[8].position, 0.8f);
    EXPECT_FLOAT_EQ(frames[17].position, 0.8f);
    EXPECT_FLOAT_EQ(frames[17].velocity.y, -100.0f);
    EXPECT_FALSE(frames.back().going);
    EXPECT_FLOAT_EQ(frames.back().position, 0.8f);
    EXPECT_FLOAT_EQ(frames.back().velocity.y, -100.0f);
}

TEST(ListMotionTest, EdgeCasesAsATable) {
    struct Case {
        const char* what;
        ListMotion motion;
        std::vector<float> dts;
        float endPosition;
        engine::Vector2 endVelocity;
        std::size_t steps;
    };
    const Case cases[] = {
        // The same position: Bottom, a positive velocity on the axis.
        {"target = current", ListMotion::ToTarget(false, 0.5f, 0.5f), std::vector<float>(40, 1.0f / 60.0f), 0.5f,
         {0.0f, 100.0f}, 32},
        {"horizontal to the left", ListMotion::ToTarget(true, 0.6f, 0.1f), std::vector<float>(40, 1.0f / 60.0f), 0.1f,
         {100.0f, 0.0f}, 32},
        // A side glide ends on its end with speed 50.
        {"side top", ListMotion::ToSide(false, 0.3f, PullDirection::Top), std::vector<float>(40, 1.0f / 60.0f), 1.0f,
         {0.0f, -50.0f}, 18},
        {"side left", ListMotion::ToSide(true, 0.3f, PullDirection::Left), std::vector<float>(40, 1.0f / 60.0f), 0.0f,
         {50.0f, 0.0f}, 18},
        // Another axis's direction means the far end.
        {"side bottom on horizontal", ListMotion::ToSide(true, 0.3f, PullDirection::Bottom), std::vector<float>(40, 1.0f / 60.0f),
         1.0f, {-50.0f, 0.0f}, 18},
        // A 0.5 s frame takes t from 0 to 2 at once; the next step places the list and ends.
        {"side long frame", ListMotion::ToSide(false, 0.3f, PullDirection::Bottom), {0.5f, 0.5f, 0.5f}, 0.0f,
         {0.0f, 50.0f}, 3},
        // A frame that takes t from below 1 past 2 still ends on the target.
        {"target long frame", ListMotion::ToTarget(false, 0.0f, 1.0f), {0.6f, 0.6f, 0.6f}, 1.0f, {0.0f, -50.0f}, 3},
    };
    for (const Case& c : cases) {
        const auto frames = Glide(c.motion, c.dts);
        ASSERT_FALSE(frames.empty()) << c.what;
        EXPECT_EQ(frames.size(), c.steps) << c.what;
        EXPECT_FALSE(frames.back().going) << c.what;
        EXPECT_FLOAT_EQ(frames.back().position, c.endPosition) << c.what;
        EXPECT_FLOAT_EQ(frames.back().velocity.x, c.endVelocity.x) << c.what;
        EXPECT_FLOAT_EQ(frames.back().velocity.y, c.endVelocity.y) << c.what;
    }
}

TEST(PullRefreshListTest, GlidesAScrollViewAndStartsOncePerHalfSecond) {
    core::testing::TestWorld world;
    engine::GameObject* go = engine::GameObject::Create("list", nullptr, engine::ui::RectTransform::StaticType());
    auto* view = dynamic_cast<engine::ui::RectTransform*>(&go->GetTransform());
    ASSERT_NE(view, nullptr);
    view->SetSizeDelta({100.0f, 100.0f});
    engine::GameObject* contentGo = engine::GameObject::Create("content", nullptr, engine::ui::RectTransform::StaticType());
    auto* content = dynamic_cast<engine::ui::RectTransform*>(&contentGo->GetTransform());
    contentGo->GetTransform().SetParent(view, false);
    content->SetSizeDelta({100.0f, 1000.0f});
    auto* area = go->AddComponent<engine::ui::ScrollRect>();
    area->SetContent(content);
    area->SetHorizontal(false);
    area->inertia = false;
    auto* list = go->AddComponent<PullRefreshList>();
    (*list->OnPull)(PullDirection::Top);  // callable before anyone subscribed
    world.Step();

    area->SetVerticalNormalizedPosition(0.0f);
    list->MoveToSide(PullDirection::Top);
    list->MoveToTarget(0.2f);  // within 500 ms: ignored
    world.Step(20);
    EXPECT_NEAR(area->VerticalNormalizedPosition(), 1.0f, 1e-3f);
    world.Step(20);  // past 500 ms of real time
    list->MoveToTarget(0.25f);
    world.Step(40);
    EXPECT_NEAR(area->VerticalNormalizedPosition(), 0.25f, 1e-3f);
}

}  // namespace
}  // namespace ui
