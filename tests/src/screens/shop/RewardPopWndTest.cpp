// The reward pop-up over its shipped template: which slot shows which reward, and the close
// that hides it, flies the shown resources one by one 0.3 s apart and only then closes.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/store/Paths.h"
#include "engine/ui/UI.h"
#include "src/app/GameHelper.h"
#include "src/core/GameShaders.h"
#include "src/data/ActorTable.h"
#include "src/data/ClothTable.h"
#include "src/data/SwordTable.h"
#include "src/screens/shop/RewardPopWnd.h"
#include "src/screens/shop/ShopStrings.h"
#include "src/ui/FlyEffectManager.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/screens/shop/ShopWorld.h"

namespace screens {
namespace {

// Drives the reward window through the same helper the game opens it with, then reads its slots
// and its closing sequence. Open hands over reward codes, amounts and skins together with a
// callback that counts closes, and Slots turns the four slots into short strings that can be
// compared at once. Calling Close on the window ends it at once, while its close button starts a
// sequence that needs world.Step to advance. The timing tests therefore count frames, at 60 a
// second.
class RewardPopWndTest : public ::testing::Test {
protected:
    RewardPopWndTest() {
        testing::StartShippedGame(world);
    }
    // The close callback holds this fixture, so a window that is still open is closed here, while
    // the counter it writes to still exists.
    ~RewardPopWndTest() override { ui::WindowRegistry::CloseAll(); }

    // The reference points at the view of the window now open, so it must not be used after that
    // window has closed.
    RewardPopWndMono& Open(std::vector<int> codes, std::vector<int> nums,
                           std::vector<std::shared_ptr<data::ShopItemData>> skins = {}) {
        app::GameHelper::OpenRewardPopWnd(std::move(codes), std::move(nums), std::move(skins), [this] { ++closed; });
        RewardPopWndMono* view = RewardPopWnd::Instance().View();
        EXPECT_NE(view, nullptr);
        return *view;
    }

    // Each slot as "kind:amount:text", "-" for a hidden one.
    static std::vector<std::string> Slots(const RewardPopWndMono& view) {
        // A shown slot without a resource kind keeps -1 and 0, so a skin or a no-adverts grant
        // reads "-1:0:" followed by its text, if it has one.
        std::vector<std::string> out;
        for (const auto& slot : view.m_rewardPopItems) {
            if (!slot->GetGameObject().ActiveSelf()) {
                out.emplace_back("-");
                continue;
            }
            out.push_back(std::to_string(slot->RewardType) + ":" + std::to_string(slot->RewardNum) + ":" +
                          slot->m_numTxt->GetText());
        }
        return out;
    }

    core::testing::TestWorld world;
    int closed = 0;
};

TEST_F(RewardPopWndTest, CodesFillTheSlotsInOrderAndUnknownOnesTakeNone) {
    // Created before the first window opens, so errors logged while opening are caught as well.
    engine::LogCapture log;
    struct Case {
        std::vector<int> codes, nums;
        std::vector<std::string> slots;
    };
    const std::string x(str::kRewardCountPrefix);
    // Codes and kinds differ: code 10 gives kind 4. In the second case code 5 is unknown and takes
    // no slot, yet code 2 still gets 20, because amounts stay paired with codes by position and
    // not by slot.
    const std::vector<Case> cases = {
        {{2, 10}, {50, 3}, {"2:50:" + x + "50", "4:3:" + x + "3", "-", "-"}},
        {{5, 2}, {1, 20}, {"2:20:" + x + "20", "-", "-", "-"}},
        // The no-adverts grant: its icon with a blank number, kind and amount untouched.
        {{4, 1, 8, 9}, {7, 2, 0, 0}, {"-1:0:", "1:2:" + x + "2", "-1:0:", "-1:0:"}},
        // More than the slots: the rest is dropped; an amount without a code shows nothing.
        {{1, 2, 3, 10, 2}, {1, 2, 3, 4, 5}, {"1:1:" + x + "1", "2:2:" + x + "2", "3:3:" + x + "3", "4:4:" + x + "4"}},
        {{2}, {}, {"-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        RewardPopWndMono& view = Open(c.codes, c.nums);
        ASSERT_EQ(view.m_rewardPopItems.size(), 4u);
        EXPECT_EQ(Slots(view), c.slots) << ::testing::PrintToString(c.codes);
        EXPECT_TRUE(view.m_itemPanel->ActiveSelf());
        EXPECT_FALSE(view.m_humanHeadPanel->ActiveSelf());
        // Each window is closed before the next one opens, so every case starts from a new set of
        // slots and adds one to the counter.
        RewardPopWnd::Instance().Close();
    }
    // No frame has been stepped since the last Close, so the callback must have run inside the
    // call itself, once per window.
    EXPECT_EQ(closed, static_cast<int>(cases.size()));
    for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;
}

TEST_F(RewardPopWndTest, SkinsComeFirstWithTheirGradeAndBonus) {
    const auto& actors = data::ActorTable::Instance().TableData();
    const auto& cloths = data::ClothTable::Instance().TableData();
    const auto& swords = data::SwordTable::Instance().TableData();
    ASSERT_FALSE(actors.empty());
    ASSERT_FALSE(cloths.empty());
    ASSERT_FALSE(swords.empty());
    // Copied from the table, so the changed grade and bonus stay out of the shared records. The
    // same holds for the sword and the actor below.
    auto cloth = std::make_shared<data::ClothData>(*cloths.front());
    cloth->Grade = "B";
    // A cloth's bonus is shown as it stands: 12 gives the add prefix and 12, beside the hp icon.
    cloth->AddNum = 12;
    auto sword = std::make_shared<data::SwordData>(*swords.front());
    sword->Grade = "S";
    // A sword's bonus is a percentage on a base of 100, so 105 is shown as 5 with the percent
    // suffix, beside the score icon.
    sword->AddNum = 105;
    auto actor = std::make_shared<data::ActorData>(*actors.front());
    actor->Grade = "none of them";

    RewardPopWndMono& view = Open({2}, {30}, {cloth, sword, actor});
    const std::string plus(str::kRewardAddPrefix), pct(str::kRewardAddSuffix);
    // The three skins take the first slots in the order given and the diamonds of code 2 take the
    // fourth. The actor has no bonus text.
    EXPECT_EQ(Slots(view), (std::vector<std::string>{"-1:0:" + plus + "12", "-1:0:" + plus + "5" + pct, "-1:0:",
                                                     "2:30:" + std::string(str::kRewardCountPrefix) + "30"}));
    const RewardPopItem& c = *view.m_rewardPopItems[0];
    EXPECT_TRUE(c.m_gradeBGo->ActiveSelf());
    EXPECT_FALSE(c.m_gradeAGo->ActiveSelf());
    EXPECT_TRUE(c.m_hpAddIconGo->ActiveSelf());
    EXPECT_TRUE(c.m_bgSkin->ActiveSelf());
    EXPECT_FALSE(c.m_bgRes->ActiveSelf());
    const RewardPopItem& s = *view.m_rewardPopItems[1];
    EXPECT_TRUE(s.m_gradeSGo->ActiveSelf());
    EXPECT_TRUE(s.m_scoreAddIconGo->ActiveSelf());
    EXPECT_FALSE(s.m_hpAddIconGo->ActiveSelf());
    // An unknown grade leaves the marks as the template has them.
    const RewardPopItem& a = *view.m_rewardPopItems[2];
    EXPECT_FALSE(a.m_gradeAGo->ActiveSelf() || a.m_gradeBGo->ActiveSelf() || a.m_gradeSGo->ActiveSelf());
    const RewardPopItem& d = *view.m_rewardPopItems[3];
    EXPECT_TRUE(d.m_diamondImgGo->ActiveSelf());
    EXPECT_FALSE(d.m_flashImgGo->ActiveSelf() || d.m_skinImg->GetGameObject().ActiveSelf());
}

TEST_F(RewardPopWndTest, CloseHidesFliesEachResourceAndRunsTheCloseEventAfterTheLastWait) {
    engine::LogCapture log;
    // Diamonds fly, the no-adverts grant passes at once, shields wait without a flight, tickets fly.
    RewardPopWndMono& view = Open({2, 4, 3, 10}, {50, 1, 2, 3});
    world.Step(1);
    ui::FlyEffectManager* fly = ui::FlyEffectManager::Instance();
    ASSERT_NE(fly, nullptr);
    // Counts the active children of the fly manager, one for each running flight. ActiveSelf is a
    // bool, so each active child adds 1.
    const auto bursts = [&] {
        int n = 0;
        for (int i = 0; i < fly->GetTransform().ChildCount(); ++i) n += fly->GetTransform().GetChild(i)->GetGameObject().ActiveSelf();
        return n;
    };
    // The count before the click is subtracted later, so only flights started by the close are
    // measured.
    const int before = bursts();
    view.m_closeBtn->onClick.Invoke();
    // The click hides the window at once but keeps it in existence, because the flights and the
    // callback are still to come.
    EXPECT_FALSE(RewardPopWnd::IsVisible());
    EXPECT_TRUE(RewardPopWnd::Exist());

    // 0.3 s, then diamonds; 0.3 s (shields, no flight); 0.3 s, then tickets; 0.3 s, then close.
    std::vector<int> burstsAt;
    int framesToClose = 0;
    // Stops at the frame in which the callback runs. The limit of 120 frames, 2 s, keeps a close
    // that never ends from hanging the test.
    for (int frame = 1; frame <= 120 && closed == 0; ++frame) {
        world.Step(1);
        burstsAt.push_back(bursts() - before);
        framesToClose = frame;
    }
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(RewardPopWnd::Exist());
    // Four waits of 0.3 s at 60 frames a second, one frame's slack for the first wait's start.
    EXPECT_GE(framesToClose, 72);
    EXPECT_LE(framesToClose, 74);
    // The last index read below is 60, so the list needs at least 61 entries, which the lower
    // bound of 72 frames gives.
    ASSERT_GE(burstsAt.size(), 60u);
    // Index i holds the count after frame i + 1. The waits end near frames 18, 36, 54 and 72, so
    // each index read here lies well inside one of them and a frame of drift changes nothing.
    EXPECT_EQ(burstsAt[10], 0);
    EXPECT_EQ(burstsAt[25], 1);  // diamonds
    EXPECT_EQ(burstsAt[45], 1);  // shields add none
    EXPECT_EQ(burstsAt[60], 2);  // tickets
    for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;
}

TEST_F(RewardPopWndTest, TheHeadFormFliesNothingAndCloses) {
    app::GameHelper::OpenRewardPopWndHumanHead();
    RewardPopWndMono* view = RewardPopWnd::Instance().View();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->m_humanHeadPanel->ActiveSelf());
    EXPECT_FALSE(view->m_itemPanel->ActiveSelf());
    view->m_closeBtn->onClick.Invoke();
    // 17 frames are 0.283 s, just short of the single 0.3 s wait. The three after them make 20
    // frames, 0.333 s, and pass it.
    world.Step(17);
    EXPECT_TRUE(RewardPopWnd::Exist());
    world.Step(3);
    EXPECT_FALSE(RewardPopWnd::Exist());
}

}  // namespace
}  // namespace screens
