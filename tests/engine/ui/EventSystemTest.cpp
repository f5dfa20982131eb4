#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {
namespace {

using test::UITest;

// Records the events it receives, like a control's click relay (no drag interfaces).
class Recorder : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
                 public IPointerEnterHandler, public IPointerExitHandler {
    ENGINE_COMPONENT(Recorder)
public:
    std::vector<std::string> calls;
    std::function<void()> onClick;
    void OnPointerDown(PointerEventData&) override { calls.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { calls.push_back("up"); }
    void OnPointerClick(PointerEventData&) override {
        calls.push_back("click");
        if (onClick) onClick();
    }
    void OnPointerEnter(PointerEventData&) override { calls.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { calls.push_back("exit"); }
};
ENGINE_DEFINE_COMPONENT(Recorder, Component)

class EventsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // A scroll view (viewport 400 x 400 in the screen's middle) with a tall content and an item.
        RectTransform& view = Make("View", {400, 400});
        view.GetGameObject().AddComponent<Image>();
        scroll = view.GetGameObject().AddComponent<ScrollRect>();
        RectTransform& content = Make("Content", {400, 2000}, {0, 0}, &view);
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 2000});
        content.SetAnchoredPosition({0, 0});
        scroll->SetContent(&content);
        scroll->SetHorizontal(false);
        scroll->inertia = false;
        RectTransform& item = Make("Item", {300, 100}, {0, -100}, &content);
        item.SetAnchors({0.5f, 1}, {0.5f, 1});
        item.GetGameObject().AddComponent<Image>();
        recorder = item.GetGameObject().AddComponent<Recorder>();
        contentRect = &content;
        Frame();
    }
    // The item's centre on screen: x 500, y 1000 + 200 - 100.
    Vector2 ItemPoint() const { return {500, 1100}; }

    ScrollRect* scroll = nullptr;
    Recorder* recorder = nullptr;
    RectTransform* contentRect = nullptr;
};

TEST_F(EventsTest, PressAndReleaseOnTheItemClicks) {
    Gesture(ItemPoint(), {});
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    EXPECT_FLOAT_EQ(contentRect->AnchoredPosition().y, 0.0f);
}

TEST_F(EventsTest, DragOnTheItemMovesTheEnclosingScrollViewAndDoesNotClick) {
    // Up by 150 in three steps: past the threshold (at +60) the scroll view takes the drag, the
    // item gets its pointer-up then, and the content follows the pointer from there (+90).
    Gesture(ItemPoint(), {ItemPoint() + Vector2(0, 5), ItemPoint() + Vector2(0, 60), ItemPoint() + Vector2(0, 150)});
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"enter", "down", "exit", "up"}));
    EXPECT_NEAR(contentRect->AnchoredPosition().y, 90.0f, 0.01f);
    EXPECT_FALSE(scroll->Dragging());
}

TEST_F(EventsTest, PressThatMovesPastTheThresholdIsNoLongerAClick) {
    // No scroll view to take the drag this time: the press just wanders and comes back.
    scroll->SetEnabled(false);
    Gesture(ItemPoint(), {ItemPoint() + Vector2(40, 0), ItemPoint()});
    EXPECT_EQ(std::count(recorder->calls.begin(), recorder->calls.end(), "click"), 0);
    // Small jitter below the threshold still clicks.
    recorder->calls.clear();
    Gesture(ItemPoint(), {ItemPoint() + Vector2(4, 3)});
    EXPECT_EQ(std::count(recorder->calls.begin(), recorder->calls.end(), "click"), 1);
}

TEST_F(EventsTest, RaycastersGroupsAndTheSystemCanBeSwitchedOff) {
    struct Case {
        const char* what;
        std::function<void()> off, on;
    };
    CanvasGroup* group = scroll->GetGameObject().AddComponent<CanvasGroup>();
    auto* raycaster = canvasObject->GetComponent<GraphicRaycaster>();
    const Case cases[] = {
        {"ray caster", [&] { raycaster->SetEnabled(false); }, [&] { raycaster->SetEnabled(true); }},
        {"canvas group", [&] { group->SetBlocksRaycasts(false); }, [&] { group->SetBlocksRaycasts(true); }},
        {"event system", [&] { events->SetEnabled(false); }, [&] { events->SetEnabled(true); }},
        {"raycast target", [&] { recorder->GetGameObject().GetComponent<Image>()->SetRaycastTarget(false); },
         [&] { recorder->GetGameObject().GetComponent<Image>()->SetRaycastTarget(true); }},
    };
    for (const Case& c : cases) {
        recorder->calls.clear();
        c.off();
        Frame();
        events->FeedPointer(0, ItemPoint(), true);
        events->FeedPointer(0, ItemPoint(), false);
        Frame();
        EXPECT_EQ(std::count(recorder->calls.begin(), recorder->calls.end(), "click"), 0) << c.what;
        c.on();
        Frame();
        recorder->calls.clear();
        events->FeedPointer(0, ItemPoint(), true);
        events->FeedPointer(0, ItemPoint(), false);
        Frame();
        EXPECT_EQ(std::count(recorder->calls.begin(), recorder->calls.end(), "click"), 1) << c.what;
    }
}

// A click whose handler switches the system off (a window blocking input while it opens) ends the
// press there: the pointer the system dropped is not touched again, and clicks work once it is back.
TEST_F(EventsTest, AClickThatSwitchesTheSystemOffEndsThePress) {
    for (int pointer : {-1, 0}) {
        SCOPED_TRACE(pointer);
        recorder->calls.clear();
        recorder->onClick = [this] { events->SetEnabled(false); };
        Gesture(ItemPoint(), {}, pointer);
        EXPECT_EQ(std::count(recorder->calls.begin(), recorder->calls.end(), "click"), 1);
        EXPECT_EQ(events->GetPointerData(pointer), nullptr);
        recorder->onClick = {};
        events->SetEnabled(true);
        Frame();
        recorder->calls.clear();
        Gesture(ItemPoint(), {}, pointer);
        EXPECT_EQ(std::count(recorder->calls.begin(), recorder->calls.end(), "click"), 1);
    }
}

TEST_F(EventsTest, SecondFingerIsIgnoredWithoutMultiTouch) {
    events->multiTouchEnabled = false;
    events->FeedPointer(0, {100, 100}, true);
    events->FeedPointer(1, ItemPoint(), true);
    events->FeedPointer(1, ItemPoint(), false);
    events->FeedPointer(0, {100, 100}, false);
    Frame();
    EXPECT_TRUE(recorder->calls.empty());
    events->multiTouchEnabled = true;
    events->FeedPointer(0, {100, 100}, true);
    events->FeedPointer(1, ItemPoint(), true);
    events->FeedPointer(1, ItemPoint(), false);
    Frame();
    EXPECT_EQ(std::count(recorder->calls.begin(), recorder->calls.end(), "click"), 1);
}

TEST_F(EventsTest, ForwardedDragsMoveAnotherScrollView) {
    // Game code hands a drag on to a scroll view by calling its handlers with the event.
    PointerEventData e(events);
    e.position = {500, 1000};
    e.pressPosition = e.position;
    scroll->OnBeginDrag(e);
    e.position = {500, 1080};
    scroll->OnDrag(e);
    scroll->OnEndDrag(e);
    EXPECT_NEAR(contentRect->AnchoredPosition().y, 80.0f, 0.01f);
}

}  // namespace
}  // namespace engine::ui
