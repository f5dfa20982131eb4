// The pull-to-refresh list's glides: frame by frame as tables of positions and velocities, and
// once on a real scroll view with the 500 ms limit on starts.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/ui/lists/PullRefreshList.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/ui/lists/ListFixture.h"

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

namespace ui {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::RectTransform;

// A list on a scroll view of the given viewport, items of the given lengths, a view template.
class PullListTest : public ::testing::Test, public testing::ListFixture {
protected:
    PullRefreshList* MakeList(Vector2 viewport, int type = 0, const std::function<void(PullRefreshList&)>& configure = {}) {
        RectTransform& view = Make("PullList", viewport, nullptr, false);
        RectTransform& content = Make("Content", {0, 0}, &view);
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0, 1});
        if (type != 0) {
            content.SetAnchors({0, 0}, {0, 1});
            content.SetPivot({0, 0.5f});
        }
        content.SetAnchoredPosition({0, 0});
        auto* area = view.GetGameObject().AddComponent<engine::ui::ScrollRect>();
        area->SetContent(&content);
        area->SetHorizontal(type != 0);
        area->SetVertical(type == 0);
        area->movementType = engine::ui::ScrollRect::MovementType::Unrestricted;
        area->inertia = false;
        auto* list = view.GetGameObject().AddComponent<PullRefreshList>();
        list->Type = type;
        list->Prefab = &Template("Row", {100, 100});
        list->OnHeight = [this](int i) { return lengths[static_cast<std::size_t>(i)]; };
        list->OnWidth = list->OnHeight;
        *list->OnFill = [this](int i, GameObject*) { fills.push_back(i); };
        *list->OnPull = [this](PullDirection side) { pulls.push_back(side); };
        if (configure) configure(*list);
        view.GetGameObject().SetActive(true);
        Step();
        return list;
    }
    static RectTransform& ContentOf(PullRefreshList& list) {
        return static_cast<RectTransform&>(*list.GetTransform().GetChild(0));
    }
    // The view showing `item`, or null.
    static RectTransform* ViewOf(PullRefreshList& list, int item) {
        for (const auto& v : list.Views()) {
            if (v->ActiveSelf() && v->Name() == std::to_string(item)) return &static_cast<RectTransform&>(v->GetTransform());
        }
        return nullptr;
    }
    void Drop(PullRefreshList& list) {
        engine::ui::PointerEventData e(nullptr);
        list.OnDrop(e);
    }
    std::vector<int> lengths = std::vector<int>(100, 100);
    std::vector<int> fills;
    std::vector<PullDirection> pulls;
};

TEST_F(PullListTest, PoolSizeFollowsTheViewportAndTheMeanLength) {
    struct Case {
        Vector2 viewport;
        int type;
        int extend;
        int views;
    };
    const Case cases[] = {
        {{400, 800}, 0, 4, 12},
        {{400, 850}, 0, 4, 12},  // 8.5 goes to the even 8
        {{400, 950}, 0, 4, 14},  // 9.5 goes to the even 10
        {{800, 400}, 1, 2, 10},  // a horizontal list adds its own spare count
        {{800, 400}, 0, 2, 8},   // a vertical one always four
    };
    for (const Case& c : cases) {
        PullRefreshList* list = MakeList(c.viewport, c.type, [&](PullRefreshList& l) { l.extendCount = c.extend; });
        list->InitData(100);
        EXPECT_EQ(list->ViewCount(), c.views) << c.viewport.y << " type " << c.type;
    }
    fills.clear();
    PullRefreshList* list = MakeList({400, 800});
    list->InitData(100);
    EXPECT_FLOAT_EQ(list->ContentLength(), 10218.0f);
    EXPECT_FLOAT_EQ(ContentOf(*list).SizeDelta().y, 10218.0f);
    for (int k : {0, 1, 50, 99}) EXPECT_FLOAT_EQ(list->ItemPosition(k), -(10.0f + 102.0f * static_cast<float>(k))) << k;
    ASSERT_NE(ViewOf(*list, 3), nullptr);
    EXPECT_FLOAT_EQ(ViewOf(*list, 3)->AnchoredPosition().y, -316.0f);
    EXPECT_EQ(fills.size(), 12u);
}

TEST_F(PullListTest, NoPoolUntilAFillWithAPositiveMean) {
    PullRefreshList* list = MakeList({400, 800});
    list->InitData(0);
    EXPECT_EQ(list->ViewCount(), 0);
    lengths.assign(10, 0);
    list->InitData(10);
    EXPECT_EQ(list->ViewCount(), 0);
    // Without a pool the scroll step, the pull detection and the relays do nothing.
    ContentOf(*list).SetAnchoredPosition({0, -200});
    Step(3);
    Drop(*list);
    list->UpdateAllView(3);
    list->ApplyDataTo(10, 2, PullDirection::Top);
    EXPECT_TRUE(pulls.empty());
    EXPECT_TRUE(fills.empty());
    lengths.assign(10, 100);
    list->InitData(10);
    EXPECT_EQ(list->ViewCount(), 12);
}

TEST_F(PullListTest, PullLabelsAndReleasesAtTheThresholds) {
    PullRefreshList* list = MakeList({400, 800}, 0, [](PullRefreshList& l) { l.IsPullBottom = false; });
    list->InitData(100);
    Step();
    struct Case {
        float y;              // the content's anchored position
        bool topShown;
        const char* text;
        bool releasesTop;
    };
    const Case cases[] = {
        {-80, false, "", false},
        {-100, true, "Pull to refresh", false},
        {-120, true, "Pull to refresh", false},
        {-130, true, "Release to refresh", true},
        {-10, false, "", false},
    };
    for (const Case& c : cases) {
        ContentOf(*list).SetAnchoredPosition({0, c.y});
        Step();
        EXPECT_EQ(list->TopLabel->GetGameObject().ActiveSelf(), c.topShown) << c.y;
        if (c.topShown) {
            EXPECT_EQ(list->TopLabel->GetText(), c.text) << c.y;
        }
        pulls.clear();
        Drop(*list);
        EXPECT_EQ(pulls, c.releasesTop ? std::vector<PullDirection>{PullDirection::Top} : std::vector<PullDirection>{})
            << c.y;
        Drop(*list);  // the flags are cleared by the first drop
        EXPECT_EQ(pulls.size(), c.releasesTop ? 1u : 0u) << c.y;
    }
    // Past the bottom by 200: the bottom side is switched off.
    ContentOf(*list).SetAnchoredPosition({0, 10218 - 800 + 200});
    Step();
    EXPECT_FALSE(list->BottomLabel->GetGameObject().ActiveSelf());
    pulls.clear();
    Drop(*list);
    EXPECT_TRUE(pulls.empty());
}

TEST_F(PullListTest, ABottomPullCountsTheOvershootOnlyAndRestingThereArmsNothing) {
    PullRefreshList* list = MakeList({400, 800});
    list->InitData(100);
    const float end = 10218 - 800;
    struct Case {
        float y;
        bool shown;
        bool releases;
    };
    for (const Case& c : {Case{end - 300, false, false}, Case{end, false, false}, Case{end + 100, true, false},
                          Case{end + 130, true, true}, Case{end, false, false}}) {
        ContentOf(*list).SetAnchoredPosition({0, c.y});
        Step();
        EXPECT_EQ(list->BottomLabel->GetGameObject().ActiveSelf(), c.shown) << c.y - end;
        pulls.clear();
        Drop(*list);
        EXPECT_EQ(pulls, c.releases ? std::vector<PullDirection>{PullDirection::Bottom} : std::vector<PullDirection>{})
            << c.y - end;
    }
}

TEST_F(PullListTest, ScrollingRelaysTheViewsFromTheItemAtTheTop) {
    PullRefreshList* list = MakeList({400, 800});
    list->InitData(100);
    ContentOf(*list).SetAnchoredPosition({0, 1020 + 50});  // item 10 at the top, 50 into it
    Step(3);
    EXPECT_EQ(list->PreviousPosition(), 9);  // the item just above the one at the offset
    for (int item = 9; item < 21; ++item) {
        RectTransform* v = ViewOf(*list, item);
        ASSERT_NE(v, nullptr) << item;
        EXPECT_FLOAT_EQ(v->AnchoredPosition().y, -(10.0f + 102.0f * static_cast<float>(item))) << item;
    }
    // Back above the top with the first view far below its home: a fresh fill at offset 0.
    ContentOf(*list).SetAnchoredPosition({0, 0});
    Step(3);
    EXPECT_EQ(list->PreviousPosition(), 0);
    EXPECT_NE(ViewOf(*list, 0), nullptr);
}

TEST_F(PullListTest, ApplyDataToKeepsTheItemsInViewWhereTheyWere) {
    PullRefreshList* list = MakeList({400, 800});
    list->InitData(100);
    // Twenty items inserted above: the old first item (now 20) stays at the top of the view.
    lengths.insert(lengths.begin(), 20, 100);
    list->ApplyDataTo(120, 20, PullDirection::Top);
    EXPECT_FLOAT_EQ(ContentOf(*list).AnchoredPosition().y, 2040.0f);
    ASSERT_NE(ViewOf(*list, 20), nullptr);
    EXPECT_FLOAT_EQ(ViewOf(*list, 20)->AnchoredPosition().y + ContentOf(*list).AnchoredPosition().y, -10.0f);
    // Appended at the bottom: the view ends where the old last item ended.
    lengths.insert(lengths.end(), 10, 100);
    list->ApplyDataTo(130, 10, PullDirection::Bottom);
    EXPECT_FLOAT_EQ(ContentOf(*list).AnchoredPosition().y, list->ContentLength() - 1020.0f - 800.0f);
    // A count the pool can hold refills from the start.
    list->ApplyDataTo(5, 0, PullDirection::Bottom);
    EXPECT_FLOAT_EQ(ContentOf(*list).AnchoredPosition().y, 0.0f);
    EXPECT_EQ(list->Count(), 5);
}

TEST_F(PullListTest, RecycleShiftsTheFollowingViewsUpAndHidesTheLast) {
    lengths.assign(5, 100);
    PullRefreshList* list = MakeList({400, 800});
    list->InitData(5);
    lengths.erase(lengths.begin() + 1);
    list->Recycle(1);
    EXPECT_EQ(list->Count(), 4);
    for (int item = 0; item < 4; ++item) {
        ASSERT_NE(ViewOf(*list, item), nullptr) << item;
        EXPECT_FLOAT_EQ(ViewOf(*list, item)->AnchoredPosition().y, -(10.0f + 102.0f * static_cast<float>(item)));
    }
    EXPECT_EQ(ViewOf(*list, 4), nullptr);
    lengths.pop_back();
    list->Recycle(3);  // the last item
    EXPECT_EQ(ViewOf(*list, 3), nullptr);
    EXPECT_FLOAT_EQ(list->ContentLength(), 3 * 100 + 20 + 2 * 2);
    // No view shows 50: only the count and the tables change.
    list->Recycle(50);
    EXPECT_EQ(list->Count(), 2);
    list->RecycleAll();
    EXPECT_EQ(ViewOf(*list, 0), nullptr);
}

}  // namespace
}  // namespace ui
