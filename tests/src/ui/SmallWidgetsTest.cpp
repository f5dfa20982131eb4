// The small template components: the marquee's bounds and overflow, the chest entry's states,
// the two-look toggle, the drag area's push-back and the gliding image fill, as tables of frames
// and positions.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/data/ActorTable.h"
#include "src/data/ChestTable.h"
#include "src/ui/DragAreaHandle.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/SmallWidgets.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/ui/RectObject.h"

namespace ui {
namespace {

using testing::Rect;
using testing::RectObject;

// Drives the small widgets with hand-built rectangles in place of their templates, so that every
// size and position is known. Each test wires a component's fields, calls it or steps the world,
// and compares the result with a table of expected values or with a counter. Fields a test leaves
// unset stay empty, and the component has to work without them.
class SmallWidgetsTest : public ::testing::Test {
protected:
    core::testing::TestWorld world;
};

TEST_F(SmallWidgetsTest, MarqueeTravelsBetweenItsBoundsAndStopsWhenTheTextFits) {
    struct Case {
        float width, textWidth;
        bool scrolls;
        float overflow, minX, maxX;
    };
    // Pivot 0.5, padding 10: a text 100 wider turns at ±60; an equal width still scrolls, turning
    // at ±padding.
    for (const Case c : {Case{100, 200, true, 100, -60, 60}, Case{100, 100, true, 0, -10, 10},
                         Case{200, 100, false, -100, 0, 0}}) {
        engine::GameObject* box = RectObject("box", {c.width, 50});
        engine::GameObject* text = RectObject("text", {c.textWidth, 50}, box);
        auto* marquee = box->AddComponent<ComMarquee>();
        marquee->graphic = text->AddComponent<engine::ui::Text>();
        marquee->padding = 10;
        marquee->speed = 5;
        world.Step(2);  // started, then the first overflow check
        EXPECT_EQ(marquee->isScrolling, c.scrolls) << c.textWidth;
        // The overflow is the text's width minus the box's: 200 - 100 = 100, 100 - 100 = 0 and 100
        // - 200 = -100. Zero still scrolls, a negative value doesn't.
        EXPECT_FLOAT_EQ(marquee->overflowWidth, c.overflow) << c.textWidth;
        // Both start at 0, the expected position of the text that doesn't scroll, and widen with
        // each frame's position.
        float lo = 0, hi = 0;
        for (int frame = 0; frame < 60; ++frame) {
            world.Step();
            lo = std::min(lo, Rect(text).AnchoredPosition().x);
            hi = std::max(hi, Rect(text).AnchoredPosition().x);
        }
        // The bound is half the overflow plus the padding: 100 / 2 + 10 = 60, and 0 / 2 + 10 = 10.
        // The text must reach it within the 60 frames and not go beyond it, as a single frame past
        // the bound would show in `lo` or `hi`.
        EXPECT_FLOAT_EQ(lo, c.minX) << c.textWidth;
        EXPECT_FLOAT_EQ(hi, c.maxX) << c.textWidth;
        // Takes the text along as its child, so no marquee of an earlier case is stepped with the
        // next one.
        engine::DestroyImmediate(box);
    }
}

TEST_F(SmallWidgetsTest, ChestOpensOntoItsRewardAndTakesTapsOnlyWhileClosed) {
    engine::GameObject* go = RectObject("chest", {100, 100});
    auto* chest = go->AddComponent<ChestItem>();
    engine::GameObject* number = RectObject("num", {10, 10}, go);
    chest->numText = number->AddComponent<engine::ui::Text>();
    chest->itemImage = RectObject("image", {10, 10}, go)->AddComponent<engine::ui::Image>();
    int taps = 0;
    chest->InitChest();
    chest->SetSelected([&](engine::ui::PointerEventData&) { ++taps; });
    EXPECT_FALSE(number->ActiveSelf());
    engine::ui::PointerEventData tap(nullptr);
    // Hands the click straight to the listener on the chest's object, so no canvas or pointer hit
    // test is involved.
    EventTriggerListener::Get(go)->OnPointerClick(tap);
    EXPECT_EQ(taps, 1);

    struct Case {
        int rewardType;
        float imageY;
        bool numberShown;
    };
    // Type 1 raises the picture by 20 and shows the amount, type 2 shows it without raising, type
    // 3 shows no amount, and 9 stands for a type without a rule of its own, which behaves like 2.
    // The same chest goes through all four, so the 20 of the first case has to be set back to 0 by
    // the second.
    for (const Case c : {Case{1, 20, true}, Case{2, 0, true}, Case{3, 0, false}, Case{9, 0, true}}) {
        // Hidden before each case, so a visible amount must come from this SetData and not from
        // the one before.
        number->SetActive(false);
        auto reward = std::make_shared<data::ChestData>();
        reward->RewardType = c.rewardType;
        reward->Amount = 7;
        chest->SetData(reward);
        EXPECT_FALSE(chest->isLocked);
        EXPECT_FLOAT_EQ(Rect(&chest->itemImage->GetGameObject()).AnchoredPosition().y, c.imageY) << c.rewardType;
        EXPECT_EQ(number->ActiveSelf(), c.numberShown) << c.rewardType;
        if (c.numberShown) {
            EXPECT_EQ(chest->numText->GetText(), "x7");
        }
    }
    // Opened: taps do nothing, also after a new SetSelected, until InitChest closes it again.
    chest->SetSelected([&](engine::ui::PointerEventData&) { ++taps; });
    EventTriggerListener::Get(go)->OnPointerClick(tap);
    EXPECT_EQ(taps, 1);
    chest->InitChest();
    EventTriggerListener::Get(go)->OnPointerClick(tap);
    // Rises by one only, although SetSelected was called twice: the second action replaces the
    // first and isn't added to it.
    EXPECT_EQ(taps, 2);
    // A record of another kind changes nothing.
    chest->SetData(std::make_shared<data::ActorData>());
    // InitChest closed the chest just above, and a record that isn't a ChestData must not open it.
    EXPECT_TRUE(chest->isLocked);
}

TEST_F(SmallWidgetsTest, TwoLookToggleAndAnimatedButton) {
    engine::GameObject* go = engine::GameObject::Create("toggle");
    auto* toggle = go->AddComponent<ComToggle>();
    toggle->activeObj = engine::GameObject::Create("on");
    toggle->disableObj = engine::GameObject::Create("off");
    // Each value is written twice, so a repeated write is checked to leave the two objects as they
    // were.
    for (bool value : {true, true, false, false}) {
        toggle->SetIsAtive(value);
        EXPECT_EQ(toggle->IsAtive(), value);
        EXPECT_EQ(toggle->activeObj->ActiveSelf(), value);
        EXPECT_EQ(toggle->disableObj->ActiveSelf(), !value);
    }
    auto* button = go->AddComponent<ClickAnimBtn>();
    button->Circle = engine::GameObject::Create("circle");
    button->Touch = engine::GameObject::Create("touch");
    button->SetAnimActive(false);
    EXPECT_FALSE(button->Circle->ActiveSelf());
    EXPECT_FALSE(button->Touch->ActiveSelf());
}

TEST_F(SmallWidgetsTest, DroppedElementsArePushedBackIntoTheArea) {
    struct Case {
        engine::Vector2 element, dropped, expected;
    };
    // Positions are the element's anchored ones, and the area reaches from -400 to 0 across and
    // from -300 to 0 up. Half the element's size is kept free at each edge: for 100 x 50 the
    // limits are -350 to -50 and -275 to -25, so (20, -10) goes back to (-50, -25).
    const Case cases[] = {
        {{100, 50}, {20, -10}, {-50, -25}},
        {{100, 50}, {-390, -290}, {-350, -275}},
        // Wider than the area: the first check moves it to -250, the third back to -150.
        {{500, 50}, {0, -100}, {-150, -100}},
    };
    for (const Case& c : cases) {
        engine::GameObject* area = RectObject("area", {400, 300});
        engine::GameObject* element = RectObject("element", {10, 10}, area);
        auto* handle = element->AddComponent<DragAreaHandle>();
        handle->MaxSizeTransform = area;
        // The limits come from this object's size. The dragged element is only 10 x 10, so using
        // its own size would give other positions.
        handle->selfSize = RectObject("size", c.element);
        world.Step();
        Rect(element).SetAnchoredPosition(c.dropped);
        engine::ui::PointerEventData e(nullptr);
        handle->OnBeginDrag(e);
        EXPECT_TRUE(handle->isDraging);
        // The push-back happens when the drag ends. The element was moved by hand above, without
        // any drag event in between.
        handle->OnEndDrag(e);
        EXPECT_FALSE(handle->isDraging);
        EXPECT_EQ(Rect(element).AnchoredPosition(), c.expected) << c.dropped.x << "," << c.dropped.y;
    }
}

TEST_F(SmallWidgetsTest, FillGlidesOverFiveFrames) {
    struct Case {
        float start, target;
        std::vector<float> frames;
        bool resetAfterTwo;
    };
    // Each frame adds a fifth of the distance. A target above 1 is cut to 1 first: (1 - 0.2) / 5 =
    // 0.16, so 0.36, 0.52 and on to 1. A target below 0 is used as it is: (-1 - 0.5) / 5 = -0.3,
    // so 0.2, and then the fill is held at 0.
    const Case cases[] = {
        {0.2f, 1.5f, {0.36f, 0.52f, 0.68f, 0.84f, 1.0f, 1.0f}, false},
        {0.5f, -1.0f, {0.2f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, false},
        // Reset after two steps: back to 0.2, and the three steps left are added to it.
        {0.2f, 1.0f, {0.36f, 0.52f, 0.36f, 0.52f, 0.68f, 0.68f}, true},
    };
    for (const Case& c : cases) {
        engine::GameObject* go = RectObject("bar", {10, 100});
        auto* fill = go->AddComponent<ImageFilledGradation>();
        fill->SetFillAmount(c.start);
        world.Step();
        fill->ModifyFillAmountValue(c.target);
        // The tables hold six frames for five steps, so the last one shows that the fill has
        // stopped.
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            if (c.resetAfterTwo && i == 2) fill->ResetAmount();
            if (c.resetAfterTwo && i == 2) {
                // The reset takes effect at once, before the next step, but doesn't end the
                // movement. With three steps of 0.16 left the fill ends at 0.68, not at the target
                // 1.
                EXPECT_FLOAT_EQ(fill->FillAmount(), c.start);
                EXPECT_TRUE(fill->m_isMoving);
            }
            world.Step();
            // The amounts are built up by repeated float additions, so they are compared with a
            // small tolerance.
            EXPECT_NEAR(fill->FillAmount(), c.frames[i], 1e-5f) << c.target << " frame " << i;
        }
        EXPECT_FALSE(fill->m_isMoving);
    }
}

}  // namespace
}  // namespace ui
