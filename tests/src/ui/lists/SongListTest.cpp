// The song list over the recycling package: kinds, binding, sizes, forwarding and the moving top.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "src/core/MessageDispatcher.h"
#include "src/diy/DIYSongItem.h"
#include "src/gameplay/InGameHelpers.h"
#include "src/screens/songs/SongItem.h"
#include "src/ui/lists/ListStrings.h"
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"
#include "tests/src/ui/lists/ListFixture.h"
#include "tests/src/ui/lists/SongListTestSupport.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(CountingSongList, ScrollViewMultiplePrefabs)

namespace {

using engine::Vector2;
using engine::ui::RectTransform;

class StrangeModel : public SongListModelKind<StrangeModel> {
public:
    static constexpr lists::ModelKind Kind{"StrangeModel"};
};
// Derived from a kind in use, but a kind of its own: no holder takes it.
class SpecialNormalModel : public NormalSongCardModel {
public:
    static constexpr lists::ModelKind Kind{"SpecialNormalModel"};
    SpecialNormalModel() : NormalSongCardModel(Kind) {}
};

class SongListTest : public ::testing::Test, public testing::ListFixture {
protected:
    RectTransform& CardTemplate(const std::string& name, float height, bool diy) {
        RectTransform& t = Template(name, {1000, height});
        if (diy) {
            t.GetGameObject().AddComponent<diy::DIYSongItem>();
        } else {
            t.GetGameObject().AddComponent<screens::SongItem>();
            Make(std::string(lists::str::kSongCardInner), {10, 10}, &t);
        }
        Make(std::string(lists::str::kSongCardSeparator), {10, 2}, &t);
        return t;
    }
    // A list of the given viewport, its fields set before it is created.
    template <typename T = ScrollViewMultiplePrefabs>
    T* MakeList(Vector2 viewport = {1040, 1200}, const std::function<void(T&)>& configure = {}) {
        RectTransform& view = Make("SongList", viewport, nullptr, false);
        view.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
        auto* list = view.GetGameObject().AddComponent<T>();
        list->Parameters.normalSongCardPrefab = &CardTemplate("Normal", 235, false);
        list->Parameters.diySongCardPrefab = &CardTemplate("Diy", 177, true);
        RectTransform& level = Template("Level", {1040, 235});
        Make(std::string(lists::str::kLevelContainerStrip), {100, 100}, &level);
        list->Parameters.levelItemContainerPrefab = &level;
        if (configure) configure(*list);
        view.GetGameObject().SetActive(true);
        Step();
        return list;
    }
    std::shared_ptr<SongListItemModel> Normal(int id) {
        auto m = std::make_shared<NormalSongCardModel>();
        auto song = std::make_shared<data::SongData>();
        song->SongId = id;
        song->Name = "song " + std::to_string(id);
        m->SongData = song;
        return m;
    }
    std::shared_ptr<SongListItemModel> Diy(int id, bool last) {
        auto m = std::make_shared<DiySongCardModel>();
        m->SongData = std::make_shared<diy::DIYSongData>("own " + std::to_string(id));
        m->IsEndOfOneDiff = last;
        return m;
    }
    std::shared_ptr<SongListItemModel> Level(int count) {
        auto m = std::make_shared<LevelContainerModel>();
        m->CntInOneDiff = count;
        return m;
    }
public:
    static float ExpectedHeight(const SongListItemModel& m) {
        if (m.Is(DiySongCardModel::Kind)) return 177.0f;
        if (m.Is(LevelContainerModel::Kind)) return 235.0f * static_cast<float>(m.CntInOneDiff);
        return 235.0f;
    }

protected:
    static engine::ui::PointerEventData Event(float dy) {
        engine::ui::PointerEventData e(nullptr);
        e.delta = {0.0f, dy};
        return e;
    }
};

// Every holder in view shows its own index's record, is of its kind and has its kind's size.
void ExpectBound(const ScrollViewMultiplePrefabs& list, const char* where) {
    for (int v = 0; v < list.VisibleItemsCount(); ++v) {
        const SongListViewsHolder* h = list.GetItemViewsHolder(v);
        ASSERT_NE(h, nullptr) << where;
        const SongListItemModel* m = list.Data()->Get(h->ItemIndex);
        ASSERT_NE(m, nullptr) << where;
        EXPECT_TRUE(h->CanPresentModelType(m->CachedType())) << where << " item " << h->ItemIndex;
        EXPECT_EQ(h->TableItem(), m->SongData.get()) << where << " item " << h->ItemIndex;
        if (const auto* normal = dynamic_cast<const NormalSongCardViewsHolder*>(h)) {
            ASSERT_NE(normal->Item(), nullptr);
            EXPECT_EQ(normal->Item()->Song(), m->SongData.get()) << where;
            EXPECT_FALSE(normal->Separator()->ActiveSelf()) << where;
        }
        if (const auto* own = dynamic_cast<const DiySongCardViewsHolder*>(h)) {
            EXPECT_EQ(own->Item()->Song(), m->SongData.get()) << where;
            EXPECT_EQ(own->Separator()->ActiveSelf(), !m->IsEndOfOneDiff) << where;
        }
        const float expected = SongListTest::ExpectedHeight(*m);
        EXPECT_FLOAT_EQ(list.ItemSize(h->ItemIndex), expected) << where << " item " << h->ItemIndex;
        EXPECT_FLOAT_EQ(h->root->GetRect().height, expected) << where;
    }
}

TEST_F(SongListTest, MixedKindsScrollBothWaysBoundToTheirOwnRecords) {
    ScrollViewMultiplePrefabs* list = MakeList();
    ASSERT_NE(list->Data(), nullptr);
    std::vector<std::shared_ptr<SongListItemModel>> models;
    for (int i = 0; i < 300; ++i) {
        switch (i % 10) {
            case 7: models.push_back(Diy(i, i % 20 == 7)); break;
            case 8: models.push_back(Level(i % 3)); break;  // 0, 1 or 2 cards: 0 measures 0 high
            default: models.push_back(Normal(i)); break;
        }
    }
    list->Data()->ResetItems(models);
    Step();
    ExpectBound(*list, "at the top");
    const float end = list->ContentLength() - list->ViewportLength();
    ASSERT_GT(end, 10000.0f);
    while (list->ScrollOffset() < end) {
        list->SetScrollOffset(std::min(list->ScrollOffset() + 1200.0f, end));
        Step();
        ExpectBound(*list, "down");
        ASSERT_LE(list->HolderCount(), 3 * 10);
    }
    const int holders = list->HolderCount();
    while (list->ScrollOffset() > 0.0f) {
        list->SetScrollOffset(std::max(list->ScrollOffset() - 700.0f, 0.0f));
        Step();
        ExpectBound(*list, "up");
    }
    EXPECT_EQ(list->HolderCount(), holders);
    EXPECT_EQ(list->GetItemViewsHolder(0)->ItemIndex, 0);

    // Refilled with nothing: no entries and no new holders.
    list->Data()->ResetItems({});
    Step();
    EXPECT_EQ(list->VisibleItemsCount(), 0);
    EXPECT_EQ(list->HolderCount(), holders);
}

TEST_F(SongListTest, AKindWithoutAHolderIsLoggedAndSkippedWhileTheListScrolls) {
    ScrollViewMultiplePrefabs* list = MakeList();
    std::vector<std::shared_ptr<SongListItemModel>> models;
    for (int i = 0; i < 40; ++i) models.push_back(Normal(i));
    models[2] = std::make_shared<StrangeModel>();
    models[4] = std::make_shared<SpecialNormalModel>();
    engine::LogCapture log;
    list->Data()->ResetItems(models);
    Step();
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "StrangeModel"));
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "SpecialNormalModel"));
    EXPECT_FALSE(list->IsItemVisible(2));
    EXPECT_FALSE(list->IsItemVisible(4));
    EXPECT_TRUE(list->IsItemVisible(3));
    // The layout goes on: scrolling to the end binds the last entries (the end moves while the
    // entries coming into view are measured).
    for (int i = 0; i < 4; ++i) {
        list->SetNormalizedPosition(0.0);
        Step();
    }
    EXPECT_TRUE(list->IsItemVisible(39));
    list->SetNormalizedPosition(1.0);
    Step();
    EXPECT_TRUE(list->IsItemVisible(0));
    EXPECT_TRUE(list->IsItemVisible(3));
}

TEST_F(SongListTest, PreviewMessageReachesLiveCardsOutsideAContainer) {
    ScrollViewMultiplePrefabs* list = MakeList();
    std::vector<std::shared_ptr<SongListItemModel>> models;
    for (int i = 0; i < 4; ++i) models.push_back(Normal(i));
    // The last card sits inside a container: the message passes it by.
    models[3]->CntInOneDiff = 2;
    list->Data()->ResetItems(models);
    Step();
    // Each card reached asks for its song's preview; the last one asked is previewed, and its card
    // alone shows the preview.
    core::MessageDispatcher::SendMessage(lists::str::kSongPreviewMessage);
    Step();
    for (int i = 0; i < 4; ++i) {
        const auto* h = dynamic_cast<NormalSongCardViewsHolder*>(list->GetItemViewsHolderIfVisible(i));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->Item()->IsPlayingPreview(), i == 2) << i;
    }
    // The holders' listeners end with them (a dead one would be called here).
    engine::Destroy(&list->GetGameObject());
    Step();
    core::MessageDispatcher::SendMessage(lists::str::kSongPreviewMessage);
}

TEST_F(SongListTest, DragsAtTheExactTopGoOnToTheOtherList) {
    CountingSongList* other = MakeList<CountingSongList>({1040, 600});
    ScrollViewMultiplePrefabs* list =
        MakeList<ScrollViewMultiplePrefabs>({1040, 1200}, [&](ScrollViewMultiplePrefabs& l) { l.m_otherScrollView = other; });
    std::vector<std::shared_ptr<SongListItemModel>> models;
    for (int i = 0; i < 50; ++i) models.push_back(Normal(i));
    list->Data()->ResetItems(models);
    Step();
    // The other list, empty and so at its top as well, announces the pull too.
    ExpectForwarding(*list, *other, 2);
}

TEST_F(SongListTest, ShowAndHideGoToTheOtherListFirst) {
    ScrollViewMultiplePrefabs* other = MakeList({1040, 600});
    ScrollViewMultiplePrefabs* list =
        MakeList<ScrollViewMultiplePrefabs>({1040, 1200}, [&](ScrollViewMultiplePrefabs& l) { l.m_otherScrollView = other; });
    auto* own = list->GetComponent<engine::ui::CanvasGroup>();
    auto* theirs = other->GetComponent<engine::ui::CanvasGroup>();
    list->Hide();
    for (auto* g : {own, theirs}) {
        EXPECT_FLOAT_EQ(g->Alpha(), 0.0f);
        EXPECT_FALSE(g->Interactable());
        EXPECT_FALSE(g->BlocksRaycasts());
    }
    list->Show();
    for (auto* g : {own, theirs}) {
        EXPECT_FLOAT_EQ(g->Alpha(), 1.0f);
        EXPECT_TRUE(g->Interactable());
        EXPECT_TRUE(g->BlocksRaycasts());
    }
    list->SetInteractable(false);
    EXPECT_FALSE(own->Interactable());
    EXPECT_TRUE(theirs->Interactable());
}

// The band: the screen is 1920 high, the list's rectangle 960 high (half the canvas, growing
// upwards from its bottom edge) under a header 300 high, so 300 is free above it at rest; the
// margin is 100, so it grows by at most 200.
class MovingTopTest : public SongListTest {
protected:
    ScrollViewMultiplePrefabs* MakeMoving(bool canMove, gameplay::ScrollerSwitcher* switcher, ScrollViewMultiplePrefabs* other) {
        RectTransform& screen = Make("Screen", {1080, 1920});
        RectTransform& rts = Make("Rts", {0, 0}, &screen);
        rts.SetAnchors({0, 0}, {1, 0.5f});
        rts.SetPivot({0.5f, 0});
        rts.SetAnchoredPosition({0, 0});
        header_ = &Make("Header", {1080, 300});
        extra_ = &Make("Extra", {100, 100});
        auto* list = MakeList<ScrollViewMultiplePrefabs>({1040, 1200}, [&](ScrollViewMultiplePrefabs& l) {
            l.m_rts = &rts;
            l.m_moveRts = header_;
            l.m_moveRtsRect = header_;
            l.AdditionMoveRtsList.push_back(extra_);
            l.m_moveOffsetTop = 100;
            l.SetCanMove(canMove);
            l.ScrollerSwitcher = switcher;
            l.m_otherScrollView = other;
        });
        list->DragAction = [this] { ++dragActions_; };
        list->DragChangePosAction = [this](bool up) { changes_.push_back(up); };
        return list;
    }
    RectTransform* header_ = nullptr;
    RectTransform* extra_ = nullptr;
    int dragActions_ = 0;
    std::vector<bool> changes_;
};

TEST_F(MovingTopTest, DragStepsGrowToTheMarginShrinkAtTheTopAndResetAtTheEnd) {
    RectTransform& otherRts = Make("OtherRts", {0, 0});
    ScrollViewMultiplePrefabs* other = MakeList<ScrollViewMultiplePrefabs>({1040, 600}, [&](ScrollViewMultiplePrefabs& l) { l.m_rts = &otherRts; });
    ScrollViewMultiplePrefabs* list = MakeMoving(true, nullptr, other);
    EXPECT_FLOAT_EQ(list->RestTopSpace(), 660.0f);

    struct StepCase {
        float dy;
        float height;      // the band's size delta after the step
        float moveOffset;  // the summed steps
        int dragActions;   // DragAction calls so far
        std::vector<bool> changes;
    };
    const StepCase steps[] = {
        {50, 50, 50, 1, {}},
        {100, 150, 150, 2, {}},
        {100, 200, 250, 3, {false}},             // clamped: exactly the margin stays free
        {50, 200, 250, 3, {false}},              // no free space beyond the margin: nothing
        {-30, 170, 220, 4, {false, true}},       // shrinking at the top
        {20, 200, 200, 5, {false, true, false}}, // up after down: clamped, the offset back in line
        {-250, 200, -300, 5, {false, true, false}},  // would pass below rest: the offset takes it twice
    };
    for (const StepCase& s : steps) {
        auto e = Event(s.dy);
        list->OnDrag(e);
        EXPECT_FLOAT_EQ(list->Rts()->SizeDelta().y, s.height) << s.dy;
        EXPECT_FLOAT_EQ(list->Rts()->SizeDelta().x, 0.0f) << s.dy;
        EXPECT_FLOAT_EQ(header_->AnchoredPosition().y, s.height) << s.dy;
        EXPECT_FLOAT_EQ(extra_->AnchoredPosition().y, s.height) << s.dy;
        EXPECT_FLOAT_EQ(list->MoveOffset(), s.moveOffset) << s.dy;
        EXPECT_EQ(dragActions_, s.dragActions) << s.dy;
        EXPECT_EQ(changes_, s.changes) << s.dy;
        EXPECT_FLOAT_EQ(otherRts.SizeDelta().y, s.height) << s.dy;
    }
    // An end whose step keeps the top edge above rest leaves the band; one past it snaps back.
    auto keep = Event(-10);
    list->OnEndDrag(keep);
    EXPECT_FLOAT_EQ(list->Rts()->SizeDelta().y, 200.0f);
    EXPECT_FLOAT_EQ(list->MoveOffset(), 200.0f);
    auto past = Event(-250);
    list->OnEndDrag(past);
    EXPECT_FLOAT_EQ(list->Rts()->SizeDelta().y, 0.0f);
    EXPECT_FLOAT_EQ(header_->AnchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(extra_->AnchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(list->MoveOffset(), 0.0f);
    EXPECT_EQ(dragActions_, 6);
}

TEST_F(MovingTopTest, AStepThatReachesTheMarginHitsTheLimitAsOneThatPassesIt) {
    // The margin is met at a height of 200 (100 of free space stays above the band).
    struct Case {
        float second;  // the step after a first of 150
        float height;
        std::vector<bool> changes;
    };
    const Case cases[] = {
        {49, 199, {}},        // short of the limit
        {50, 200, {false}},   // meets it exactly
        {51, 200, {false}},   // passes it
    };
    for (const Case& c : cases) {
        RectTransform& otherRts = Make("OtherRts", {0, 0});
        ScrollViewMultiplePrefabs* other = MakeList<ScrollViewMultiplePrefabs>({1040, 600}, [&](ScrollViewMultiplePrefabs& l) { l.m_rts = &otherRts; });
        ScrollViewMultiplePrefabs* list = MakeMoving(true, nullptr, other);
        changes_.clear();
        auto first = Event(150);
        list->OnDrag(first);
        auto second = Event(c.second);
        list->OnDrag(second);
        EXPECT_FLOAT_EQ(list->Rts()->SizeDelta().y, c.height) << c.second;
        EXPECT_EQ(changes_, c.changes) << c.second;
    }
}

TEST_F(MovingTopTest, OffOrSwitchedAwayTheTopNeverMoves) {
    RectTransform& otherRts = Make("OtherRts", {0, 0});
    ScrollViewMultiplePrefabs* other = MakeList<ScrollViewMultiplePrefabs>({1040, 600}, [&](ScrollViewMultiplePrefabs& l) { l.m_rts = &otherRts; });
    engine::GameObject* switcherObject = engine::GameObject::Create("Switcher");
    auto* switcher = switcherObject->AddComponent<gameplay::ScrollerSwitcher>();
    ASSERT_EQ(switcher->ScrollRectIndex(), 1);
    struct Case {
        const char* what;
        bool canMove;
        gameplay::ScrollerSwitcher* switcher;
    };
    for (const Case& c : {Case{"CanMove off", false, nullptr}, Case{"switcher at 1", true, switcher}}) {
        ScrollViewMultiplePrefabs* list = MakeMoving(c.canMove, c.switcher, other);
        for (float dy : {50.0f, 100.0f, -30.0f}) {
            auto e = Event(dy);
            list->OnBeginDrag(e);
            list->OnDrag(e);
            list->OnEndDrag(e);
        }
        EXPECT_FLOAT_EQ(list->Rts()->SizeDelta().y, 0.0f) << c.what;
        EXPECT_FLOAT_EQ(otherRts.SizeDelta().y, 0.0f) << c.what;
        EXPECT_EQ(dragActions_, 0) << c.what;
    }
    // At 2 the switcher hands the drags to the list.
    switcher->SetScrollRectIndex(2);
    ScrollViewMultiplePrefabs* list = MakeMoving(true, switcher, other);
    auto e = Event(50);
    list->OnDrag(e);
    EXPECT_FLOAT_EQ(list->Rts()->SizeDelta().y, 50.0f);
}

}  // namespace
}  // namespace ui
