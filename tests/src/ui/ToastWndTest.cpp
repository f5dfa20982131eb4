// Toasts over stepped frames: the show-stay-fade life, spacing, the waiting limit and trim, the
// push-out of the oldest, the placement flag read at build time, and the active window kept.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/screens/shop/ShopWnd.h"
#include "src/ui/ToastWnd.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/ui/WidgetWorld.h"

namespace ui {
namespace {

class ToastWndTest : public ::testing::Test {
protected:
    ToastWnd& Toasts() { return ToastWnd::Instance(); }
    std::string TextOf(std::size_t i) {
        engine::GameObject* text = UIElementBase::Control(ToastWnd::kToastText, &Toasts().Shown()[i]->GetGameObject());
        return text->GetComponent<engine::ui::Text>()->GetText();
    }
    testing::WidgetWorld w;
};

TEST_F(ToastWndTest, OneToastRisesStaysAndGoesWithoutTakingOver) {
    screens::ShopWnd::Instance().Open();
    ToastWnd::Show("Saved", false);
    EXPECT_EQ(WindowRegistry::ActiveWindow(), &screens::ShopWnd::Instance());
    EXPECT_TRUE(Toasts().Shown().empty());
    w.world.Step();  // shown on the next update
    ASSERT_EQ(Toasts().Shown().size(), 1u);
    engine::ui::RectTransform* toast = Toasts().Shown()[0].Get();
    EXPECT_EQ(TextOf(0), "Saved");
    EXPECT_GT(toast->AnchoredPosition().y, -250.0f);  // rising from -250
    w.world.Step(8);  // 0.15 s
    EXPECT_NEAR(toast->AnchoredPosition().y, -200.0f, 0.01f);
    EXPECT_NEAR(toast->GetGameObject().GetComponent<engine::ui::CanvasGroup>()->Alpha(), 1.0f, 1e-4f);
    w.world.Step(97);  // 1.77 s after it appeared
    EXPECT_EQ(Toasts().Shown().size(), 1u);
    w.world.Step(3);  // 1.82 s
    EXPECT_TRUE(Toasts().Shown().empty());
    EXPECT_EQ(Toasts().RunningSequences(), 0u);
    EXPECT_EQ(WindowRegistry::ActiveWindow(), &screens::ShopWnd::Instance());
    EXPECT_TRUE(ToastWnd::Exist());  // stays open, empty
}

TEST_F(ToastWndTest, MessagesWaitTrimAndPushTheOldestOut) {
    for (const char* m : {"1", "2", "3", "4", "5"}) ToastWnd::Show(m, false);
    EXPECT_EQ(Toasts().Waiting().size(), 3u);  // the fourth and fifth are dropped
    w.world.Step();
    ASSERT_EQ(Toasts().Shown().size(), 1u);
    EXPECT_EQ(TextOf(0), "2");  // "1" was trimmed away
    w.world.Step(17);           // under 0.3 s of waiting
    ASSERT_EQ(Toasts().Shown().size(), 1u);
    w.world.Step(3);
    ASSERT_EQ(Toasts().Shown().size(), 2u);
    EXPECT_EQ(TextOf(0), "3");

    // With three on screen a fourth fades the oldest out while it rises, then destroys it.
    ToastWnd::Show("6", true);
    ToastWnd::Show("7", false);  // the flag is read when each toast is built: both default
    w.world.Step(40);
    ASSERT_EQ(Toasts().Shown().size(), 4u);
    EXPECT_EQ(TextOf(0), "7");
    EXPECT_EQ(TextOf(1), "6");
    EXPECT_EQ(Toasts().Shown()[1]->SizeDelta(), engine::Vector2(904.0f, 112.0f));  // the template's
    EXPECT_EQ(Toasts().RunningSequences(), 3u);
    w.world.Step(19);
    EXPECT_EQ(Toasts().Shown().size(), 3u);
    EXPECT_EQ(TextOf(2), "3");
}

TEST_F(ToastWndTest, ACentredToastIsWideWhateverTheTemplate) {
    ToastWnd::Show("mid", true);
    w.world.Step();
    ASSERT_EQ(Toasts().Shown().size(), 1u);
    EXPECT_EQ(Toasts().Shown()[0]->SizeDelta(), engine::Vector2(3000.0f, 200.0f));
    w.world.Step(8);
    EXPECT_NEAR(Toasts().Shown()[0]->AnchoredPosition().y, 50.0f, 0.01f);  // risen from the middle
}

}  // namespace
}  // namespace ui
