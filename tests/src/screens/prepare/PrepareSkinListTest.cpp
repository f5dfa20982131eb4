// The skin variant of the preparation window, switched on by the tests.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PrepareWorld.h"
#include "engine/core/GameObject.h"
#include "src/data/ActorTable.h"
#include "src/data/GameState.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/prepare/PrepareWndMono.h"
#include "src/ui/EventTriggerListener.h"

namespace screens {
namespace {

using data::GameState;

// The flag is static, so it is raised before Build opens the window and lowered again in the
// destructor. Without the second step, tests that run later in the same process would open the
// window in the skin variant too.
struct SkinWorld : testing::PrepareWorld {
    SkinWorld() {
        GameState::IsPrepareShowEquipeVersion = true;
    }
    ~SkinWorld() { GameState::IsPrepareShowEquipeVersion = false; }
    PrepareWnd& Wnd() { return PrepareWnd::Instance(); }
    PrepareWndMono& View() { return *Wnd().m_prepareWndMono; }
    ui::LoopSpinnerView& Spinner() { return *Wnd().skinSpinner; }
    // Opens the list as a person does, on the goods button, and waits for the centring.
    void OpenList() {
        // Build comes first because it opens the window, and the lines below reach into that
        // window and its view.
        Build();
        // Headless there is no screen-sized layer: the window takes a phone's layer size, whose
        // centre line the view measures against.
        auto& rect = dynamic_cast<engine::ui::RectTransform&>(Wnd().WndObject()->GetTransform());
        rect.SetSizeDelta({1080.0f, 1920.0f});
        // Half of the 1080 width set above. Offset measures against this value, so the two numbers
        // have to change together.
        View().centerX = 540.0f;
        world.Step(2);
        ASSERT_TRUE(Wnd().toggleParent);
        engine::ui::PointerEventData data(nullptr);
        ui::EventTriggerListener::Get(&Wnd().toggleParent->GoodsBtn->GetGameObject())->OnPointerClick(data);
        // Centring takes frames, so the wait ends at the first selection or after 300 frames. The
        // ASSERT that follows tells the two outcomes apart.
        StepUntil([this] { return View().SelectedItem() != nullptr; }, 300);
        ASSERT_NE(View().SelectedItem(), nullptr);
    }
    // Signed distance from the centre line: an item at x 600 with the line at 540 gives 60, and
    // one at 500 gives -40. The tests therefore compare its absolute value.
    float Offset(const IPrepareBtnItem& item) { return View().ItemX(item) - View().centerX; }
    // Searches the holders the spinner counts as visible, so null means that the record has no
    // view on screen, not that the id is unknown. Holders without an item or a record are skipped.
    IPrepareBtnItem* Visible(int id) {
        for (int v = 0; v < Spinner().VisibleItemsCount(); ++v) {
            IPrepareBtnItem* item = Spinner().GetItemViewsHolder(v)->Item();
            if (item != nullptr && item->TableItem() != nullptr && item->TableItem()->Key() == id) return item;
        }
        return nullptr;
    }
    // Gives 0 while nothing is selected, which lets the waiting loops poll it from the first frame
    // without a null check.
    int SelectedId() { return View().SelectedRecord() ? View().SelectedRecord()->Id : 0; }
    // The visible view of the selected record.
    IPrepareBtnItem* SelectedView() { return Visible(SelectedId()); }
};

TEST(PrepareSkinListTest, TheGoodsButtonOpensTheSwordTabAndCentresTheSwordInUse) {
    SkinWorld w;
    w.OpenList();
    PrepareWnd& wnd = w.Wnd();
    EXPECT_TRUE(wnd.IsShowList);
    EXPECT_TRUE(w.Spinner().GetGameObject().ActiveSelf());
    PrepareToggleParent& tabs = *wnd.toggleParent;
    EXPECT_TRUE(tabs.IsOpen);
    EXPECT_FALSE(tabs.GoodsBtn->GetGameObject().ActiveSelf());
    EXPECT_TRUE(tabs.actorBtn->GetGameObject().ActiveSelf());
    EXPECT_TRUE(tabs.swordBtn->GetGameObject().ActiveSelf());
    EXPECT_TRUE(tabs.skateBtn->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tabs.clothBtn->GetGameObject().ActiveSelf()) << "the cloth tab never shows";
    EXPECT_TRUE(tabs.swordBtn->SelectedGo->ActiveSelf());
    EXPECT_EQ(w.View().currentSkinType, data::SkinType::Sword);
    ASSERT_EQ(w.SelectedId(), data::SwordTable::Instance().SwordId());
    EXPECT_LT(std::abs(w.Offset(*w.SelectedView())), 1.0f) << "on the centre line";
    EXPECT_TRUE(w.SelectedView()->SelectFlagGo()->ActiveSelf()) << "the sword in use is marked";
    // The close button puts everything back.
    engine::ui::PointerEventData data(nullptr);
    // The click goes through the listener, as in OpenList, so the wiring of the button is tested
    // together with what it does.
    ui::EventTriggerListener::Get(&tabs.closeBtn->GetGameObject())->OnPointerClick(data);
    EXPECT_FALSE(wnd.IsShowList);
    EXPECT_FALSE(w.Spinner().GetGameObject().ActiveSelf());
    EXPECT_FALSE(tabs.IsOpen);
    EXPECT_TRUE(tabs.GoodsBtn->GetGameObject().ActiveSelf());
}

TEST(PrepareSkinListTest, AnItemIsCentredAtOnceNearTheLineAndByStepsFartherOrOffScreen) {
    SkinWorld w;
    w.OpenList();
    const auto& swords = data::SwordTable::Instance().TableData();
    // With at least 8 swords the middle one has index 4 or higher, which keeps it apart from the
    // first two used by the other cases.
    ASSERT_GE(swords.size(), 8u);
    struct Case {
        const char* name;
        int id;
        int maxFrames;  // 0: applied in the same call
    };
    // The list starts on the sword in use (the first); the next one is visible, one far down the
    // list is not.
    const int far = swords[swords.size() / 2]->Id;
    // The order matters, because a case starts where the one before left the list. The last one
    // scrolls back to the first sword from the middle of the table, which is why it gets as many
    // frames as the way out.
    const Case cases[] = {{"the centred item", swords[0]->Id, 0}, {"a visible neighbour", swords[1]->Id, 60},
                          {"an item off screen", far, 600}, {"back to the first", swords[0]->Id, 600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.maxFrames == 0) {
            IPrepareBtnItem* item = w.Visible(c.id);
            ASSERT_NE(item, nullptr);
            // Being within the tolerance is the condition for a selection in the same call, so it
            // is checked before the item is selected. No frame is stepped in this branch.
            ASSERT_LE(std::abs(w.Offset(*item)), PrepareWndMono::kCenterTolerance);
            w.Wnd().OnSelectItem(*item);
            EXPECT_EQ(w.SelectedId(), c.id);
            continue;
        }
        if (c.id == far) {
            EXPECT_EQ(w.Visible(c.id), nullptr) << "starts off screen";
        }
        w.View().FindAndAutoCentered(c.id);
        // StepUntil tests its condition before it steps. A selection made inside
        // FindAndAutoCentered would give 0 frames, so a count above 0 shows that the list moved by
        // steps.
        const int frames = w.StepUntil([&w, &c] { return w.SelectedId() == c.id; }, c.maxFrames);
        EXPECT_EQ(w.SelectedId(), c.id);
        EXPECT_GT(frames, 0);
        IPrepareBtnItem* item = w.SelectedView();
        ASSERT_NE(item, nullptr);
        EXPECT_LT(std::abs(w.Offset(*item)), 1.0f);
        EXPECT_FLOAT_EQ(item->Rts()->LocalScale().x, 1.1f) << "the selected item is drawn larger";
    }
}

TEST(PrepareSkinListTest, ADragEndSnapsTheNearestItemToTheCentre) {
    SkinWorld w;
    w.OpenList();
    ui::LoopSpinnerView& spinner = w.Spinner();
    // Less than half an item's step past the centred one it stays; more, and the next one is nearer.
    for (const auto& [shift, nextNearer] : {std::pair{70.0f, false}, std::pair{180.0f, true}}) {
        SCOPED_TRACE(shift);
        const int before = w.SelectedId();
        spinner.SetScrollOffset(spinner.ScrollOffset() + shift);
        w.world.Step(1);
        ASSERT_TRUE(spinner.EndDragAction);
        // No pointer drags here: the offset is moved directly and the callback for the end of a
        // drag is called by hand, after one frame at the new offset.
        spinner.EndDragAction();
        w.StepUntil([&w] { return w.SelectedView() != nullptr && std::abs(w.Offset(*w.SelectedView())) < 1.0f; }, 120);
        // Two more frames after the item reaches the line show that the list rests there and does
        // not drift on.
        w.world.Step(2);
        EXPECT_EQ(w.SelectedId() != before, nextNearer);
        ASSERT_NE(w.SelectedView(), nullptr);
        EXPECT_LT(std::abs(w.Offset(*w.SelectedView())), 1.0f);
    }
}

TEST(PrepareSkinListTest, TheActionPanelFollowsTheCentredRecordsState) {
    SkinWorld w;
    w.OpenList();
    // A sword that levels up.
    int id = 0;
    for (const auto& sword : data::SwordTable::Instance().TableData()) {
        // Keeps the first match. A top level of at least 2 is needed because the cases below use
        // level 1 as "below the top"; with a top level of 1 the upgrade and equip cases would be
        // the same state.
        if (id == 0 && sword->Lv >= 2) id = sword->Id;
    }
    ASSERT_NE(id, 0);
    w.View().FindAndAutoCentered(id);
    w.StepUntil([&w, id] { return w.SelectedId() == id; }, 600);
    IPrepareBtnItem* item = w.SelectedView();
    ASSERT_NE(item, nullptr);
    std::shared_ptr<data::ShopItemData> record = w.View().SelectedRecord();
    ASSERT_TRUE(record);
    EXPECT_FALSE(w.View().m_shopUnlockPanel->GetGameObject().ActiveSelf() &&
                 w.View().m_shopEquipPanel->GetGameObject().ActiveSelf()) << "one panel at a time";
    struct Case {
        const char* name;
        bool unlocked;
        int level;
        const char* panel;
    };
    // For a sword whose top level is 3, the cases below become locked at 1, unlocked at 1 and
    // unlocked at 3, expecting the unlock, upgrade and equip panels in turn.
    const int top = record->Lv;
    for (const Case c : {Case{"locked", false, 1, "unlock"}, Case{"unlocked below its top level", true, 1, "upgrade"},
                         Case{"unlocked at its top level", true, top, "equip"}}) {
        SCOPED_TRACE(c.name);
        record->SetIsUnlock(c.unlocked);
        record->SetCurrentLv(c.level);
        // Called after both setters, so the panel is chosen from the finished state. The list does
        // not move between cases; the same centred record is changed in place.
        w.View().UseSkinItem();
        PrepareWndMono& view = w.View();
        const bool shown[] = {view.m_shopUnlockPanel->GetGameObject().ActiveSelf(), view.m_shopUpgradePanel->GetGameObject().ActiveSelf(),
                              view.m_shopEquipPanel->GetGameObject().ActiveSelf()};
        const std::string expected = c.panel;
        EXPECT_EQ(shown[0], expected == "unlock");
        EXPECT_EQ(shown[1], expected == "upgrade");
        EXPECT_EQ(shown[2], expected == "equip");
        // Same order as in shown, since one index serves both arrays.
        ShopSkinPanelBase* panels[] = {view.m_shopUnlockPanel.Get(), view.m_shopUpgradePanel.Get(), view.m_shopEquipPanel.Get()};
        for (int i = 0; i < 3; ++i) {
            if (shown[i]) {
                // Compares shared pointers, so the open panel has to hold this very record and not
                // an equal copy.
                EXPECT_EQ(panels[i]->TableState(), record);
            }
        }
    }
}

TEST(PrepareSkinListTest, ADownloadThatEndsAfterAnotherItemWasCentredOrTheListClosedDoesNothing) {
    SkinWorld w;
    w.OpenList();
    const auto& swords = data::SwordTable::Instance().TableData();
    const int first = swords[0]->Id, second = swords[1]->Id;
    // No download runs in this test. It puts the question that a finished download has to ask,
    // before and after the selection changes.
    EXPECT_TRUE(w.View().StillWanted(first));
    w.View().FindAndAutoCentered(second);
    w.StepUntil([&w, second] { return w.SelectedId() == second; }, 120);
    EXPECT_FALSE(w.View().StillWanted(first)) << "another item is centred";
    EXPECT_TRUE(w.View().StillWanted(second));
    // The second sword was still wanted just before this call, so the change to false comes from
    // closing the list alone.
    w.Wnd().CloseSkinList();
    EXPECT_FALSE(w.View().StillWanted(second)) << "the list is closed";
}

}  // namespace
}  // namespace screens
