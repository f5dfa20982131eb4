// The level-up and challenge lists: kinds and sizes, hand-over to the song list, the band.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene3d/Screen.h"
#include "engine/ui/Canvas.h"
#include "src/screens/progress/ProgressItems.h"
#include "src/ui/lists/ScrollViewLevelPrefabs.h"
#include "src/ui/lists/ScrollViewMultipleChallengePrefabs.h"
#include "tests/src/ui/lists/ListFixture.h"
#include "tests/src/ui/lists/SongListTestSupport.h"

namespace ui {
namespace {

using engine::Vector2;
using engine::ui::RectTransform;

// Drives the level-up and challenge lists with models and pointer events made by hand, and checks
// the sizes of their entries, the drags they hand to an outer song list and the band they move.
// The helpers build each list switched off, set its templates and the test's own settings, then
// switch it on and step a frame. Filling goes through ResetItems followed by a step.
// OtherLevelModel derives from LevelModel but carries a Kind of its own, which makes it an entry
// the level list does not handle.
class OtherLevelModel : public LevelModel {
public:
    static constexpr lists::ModelKind Kind{"OtherLevelModel"};
    OtherLevelModel() : LevelModel(Kind) {}
};

class LevelAndChallengeTest : public ::testing::Test, public testing::ListFixture {
protected:
    // Returns the list on a switched off object, so its Parameters can be filled before it first
    // becomes active. Activating it is left to the caller.
    template <typename T>
    T* MakeInactiveList(Vector2 viewport) {
        RectTransform& view = Make("List", viewport, nullptr, false);
        view.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
        return view.GetGameObject().AddComponent<T>();
    }
    // configure runs after the defaults and before activation, so a test can replace a default and
    // the list starts with the final values.
    ScrollViewLevelPrefabs* MakeLevelList(const std::function<void(ScrollViewLevelPrefabs&)>& configure = {}) {
        auto* list = MakeInactiveList<ScrollViewLevelPrefabs>({1080, 1000});
        RectTransform& row = Template("LevelRow", {1080, 268});
        row.GetGameObject().AddComponent<screens::LevelUpScrollItem>();
        list->Parameters.levelPrefab = &row;
        if (configure) configure(*list);
        list->GetGameObject().SetActive(true);
        Step();
        return list;
    }
    ScrollViewMultipleChallengePrefabs* MakeChallengeList(
        const std::function<void(ScrollViewMultipleChallengePrefabs&)>& configure = {}) {
        auto* list = MakeInactiveList<ScrollViewMultipleChallengePrefabs>({1080, 1600});
        // The template height of 100 does not decide the entry size: the chain test measures 440
        // for the top, 1376 for a card and 1580 for the bottom.
        list->Parameters.topPrefab = &Template("Top", {1080, 100});
        RectTransform& card = Template("Card", {1080, 100});
        card.GetGameObject().AddComponent<screens::ChallengeSongCard>();
        list->Parameters.songCardPrefab = &card;
        list->Parameters.bottomPrefab = &Template("Bottom", {1080, 100});
        list->m_moveOffsetTop = 120;
        if (configure) configure(*list);
        list->GetGameObject().SetActive(true);
        Step();
        return list;
    }
    CountingSongList* MakeOuter() {
        RectTransform& view = Make("Outer", {1080, 600}, nullptr, false);
        view.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
        auto* outer = view.GetGameObject().AddComponent<CountingSongList>();
        view.GetGameObject().SetActive(true);
        Step();
        return outer;
    }
    std::vector<std::shared_ptr<LevelItemModel>> Levels(int n) {
        std::vector<std::shared_ptr<LevelItemModel>> models;
        for (int i = 0; i < n; ++i) {
            auto m = std::make_shared<LevelModel>();
            m->LevelData = std::make_shared<data::LevelData>();
            m->LevelData->Lv = i + 1;
            models.push_back(m);
        }
        return models;
    }
};

TEST_F(LevelAndChallengeTest, LevelRowsAreBoundAndSizedAndAStrangeKindIsSkipped) {
    ScrollViewLevelPrefabs* list = MakeLevelList();
    auto models = Levels(30);
    models[1] = std::make_shared<OtherLevelModel>();
    engine::LogCapture log;
    list->Data()->ResetItems(models);
    Step();
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "OtherLevelModel"));
    EXPECT_FALSE(list->IsItemVisible(1));
    // v counts holders, not entries. With entry 1 left out the two no longer match, so the model
    // is looked up through the holder's ItemIndex.
    for (int v = 0; v < list->VisibleItemsCount(); ++v) {
        const auto* h = dynamic_cast<LevelUpItemViewsHolder*>(list->GetItemViewsHolder(v));
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->LevelUpScrollItem()->Level(), list->Data()->Get(h->ItemIndex)->LevelData.get());
        EXPECT_FLOAT_EQ(h->root->GetRect().height, 268.0f);
        EXPECT_FLOAT_EQ(h->root->SizeDelta().x, 1080.0f);
    }
}

TEST_F(LevelAndChallengeTest, LevelListHandsTopDragsToTheSongListAndResetsTheBandAtTheEnd) {
    CountingSongList* outer = MakeOuter();
    RectTransform& rts = Make("Rts", {0, 0});
    rts.SetPivot({0.5f, 0});
    RectTransform& moved = Make("Moved", {10, 10});
    int resets = 0;
    ScrollViewLevelPrefabs* list = MakeLevelList([&](ScrollViewLevelPrefabs& l) {
        l.m_otherScrollView = outer;
        l.m_rts = &rts;
        l.m_moveRts = &moved;
    });
    list->DragAction = [&] { ++resets; };
    list->Data()->ResetItems(Levels(30));
    Step();
    ExpectForwarding(*list, *outer, 1);
    EXPECT_EQ(resets, 0);  // CanMove off: the end never touches the band

    list->SetCanMove(true);
    struct Case {
        float height;
        float endDy;
        bool reset;
    };
    // With the band at 50, an end delta of −20 leaves everything in place, while −60 returns the
    // band and the moved view to 0 and runs DragAction once.
    for (const Case& c : {Case{50, -20, false}, Case{50, -60, true}}) {
        resets = 0;
        // No drag comes before the end event here, so the band height and the moved view are put
        // in place by hand.
        list->SetOtherScrollSize(0, c.height);
        moved.SetAnchoredPosition({0, c.height});
        engine::ui::PointerEventData e(nullptr);
        e.delta = {0, c.endDy};
        list->OnEndDrag(e);
        EXPECT_FLOAT_EQ(rts.SizeDelta().y, c.reset ? 0.0f : c.height) << c.endDy;
        EXPECT_FLOAT_EQ(moved.AnchoredPosition().y, c.reset ? 0.0f : c.height) << c.endDy;
        EXPECT_EQ(resets, c.reset ? 1 : 0) << c.endDy;
    }

    // No frame is stepped between or after the two calls, so both groups must be fully shown and
    // usable as soon as Show returns.
    list->Hide();
    list->Show();
    for (engine::ui::CanvasGroup* g : {list->GetComponent<engine::ui::CanvasGroup>(), outer->GetComponent<engine::ui::CanvasGroup>()}) {
        EXPECT_FLOAT_EQ(g->Alpha(), 1.0f);
        EXPECT_TRUE(g->Interactable());
        EXPECT_TRUE(g->BlocksRaycasts());
    }
}

TEST_F(LevelAndChallengeTest, ChallengeChainHasItsPanelsAndCardsAtTheirSizes) {
    ScrollViewMultipleChallengePrefabs* list = MakeChallengeList();
    std::vector<std::shared_ptr<ChallengeItemModel>> models{std::make_shared<ChallengeTopModel>()};
    std::vector<std::shared_ptr<data::ChallengeSongData>> songs;
    for (int i = 0; i < 6; ++i) {
        auto song = std::make_shared<data::ChallengeSongData>();
        song->Name = "challenge " + std::to_string(i);
        song->Stars = 10 * i;
        songs.push_back(song);
    }
    // Stops one short of the end, so the last song gets no successor. The links are raw pointers;
    // the songs vector keeps their targets alive.
    for (int i = 0; i + 1 < 6; ++i) songs[static_cast<std::size_t>(i)]->NextSongDataChallenge = songs[static_cast<std::size_t>(i) + 1].get();
    for (auto& song : songs) {
        auto m = std::make_shared<ChallengeSongModel>();
        m->SongDataChallenge = song;
        models.push_back(m);
    }
    models.push_back(std::make_shared<ChallengeBottomModel>());
    list->Data()->ResetItems(models);
    // Scrolled end to end, every entry is measured at its kind's height and the viewport's width.
    for (int i = 0; i < 20; ++i) {
        // Half a viewport per round, so even the shortest entry, 440, is not jumped over. The full
        // length is 10276 and the last offset 8676, reached in 11 of the 20 rounds; the minimum
        // then holds it there. The length is asked for anew each round and not assumed constant
        // while entries are measured.
        list->SetScrollOffset(std::min(list->ScrollOffset() + 800.0f, list->ContentLength() - list->ViewportLength()));
        Step();
        for (int v = 0; v < list->VisibleItemsCount(); ++v) {
            const ChallengeListViewsHolder* h = list->GetItemViewsHolder(v);
            if (const auto* card = dynamic_cast<const ChallengeSongViewsHolder*>(h)) {
                // The top panel takes index 0, so entry 3 belongs to songs[2].
                const auto& song = songs[static_cast<std::size_t>(h->ItemIndex) - 1];
                EXPECT_EQ(card->Card()->Song(), song.get());
                // A card shows the stars of the next song: songs[2] has 20 and its successor 30.
                // The last, entry 6, has no successor and shows its own 50.
                EXPECT_EQ(card->Card()->NextNeedStars(), h->ItemIndex == 6 ? 50 : song->Stars + 10);
            }
            EXPECT_FLOAT_EQ(h->root->SizeDelta().x, 1080.0f);
        }
    }
    EXPECT_FLOAT_EQ(list->ItemSize(0), 440.0f);
    for (int i = 1; i <= 6; ++i) EXPECT_FLOAT_EQ(list->ItemSize(i), 1376.0f) << i;
    EXPECT_FLOAT_EQ(list->ItemSize(7), 1580.0f);
    EXPECT_FLOAT_EQ(list->ContentLength(), 440.0f + 6 * 1376.0f + 1580.0f);
}

TEST_F(LevelAndChallengeTest, ChallengeTopMarginFollowsTheScreenShape) {
    struct Case {
        int w, h;
        float margin;
    };
    // The helper sets 120 before activation, so a 180 must come from the list itself. Height over
    // width is 2.0 and 2.1 in the cases that give 180, and about 1.78 in the one that keeps 120.
    for (const Case& c : {Case{1080, 2160, 180}, Case{1080, 1920, 120}, Case{1000, 2100, 180}}) {
        // Has to precede building the list, which settles its margin while it starts.
        engine::Screen::SetResolution(c.w, c.h);
        EXPECT_FLOAT_EQ(MakeChallengeList()->m_moveOffsetTop, c.margin) << c.w << "x" << c.h;
    }
    engine::Screen::Reset();
}

TEST_F(LevelAndChallengeTest, ChallengeBandMovesWithinItsMarginAndTheEndActionComesFirst) {
    CountingSongList* outer = MakeOuter();
    RectTransform& screen = Make("Screen", {1080, 1920});
    RectTransform& rts = Make("Rts", {0, 0}, &screen);
    // The anchors alone give the band half the screen, 960. SizeDelta().y is what it grows beyond
    // that, and the bottom pivot makes it grow upward.
    rts.SetAnchors({0, 0}, {1, 0.5f});
    rts.SetPivot({0.5f, 0});
    RectTransform& header = Make("Header", {1080, 300});
    ScrollViewMultipleChallengePrefabs* list = MakeChallengeList([&](ScrollViewMultipleChallengePrefabs& l) {
        l.m_otherScrollView = outer;
        l.m_rts = &rts;
        l.m_moveRts = &header;
        l.m_canMove = true;
    });
    EXPECT_FLOAT_EQ(list->RestTopSpace(), 660.0f);  // 1920 − 960 − 300: 300 free, margin 120
    std::vector<float> heightsAtEnd;
    // Records the height at the moment of the call, which is how the test sees that the action
    // runs before the band is reset.
    list->EndDragAction = [&] { heightsAtEnd.push_back(rts.SizeDelta().y); };
    auto drag = [&](float dy) {
        engine::ui::PointerEventData e(nullptr);
        e.delta = {0, dy};
        list->OnDrag(e);
    };
    drag(100);
    drag(100);  // clamped at 180 growth: exactly the margin stays free
    EXPECT_FLOAT_EQ(rts.SizeDelta().y, 180.0f);
    EXPECT_FLOAT_EQ(header.AnchoredPosition().y, 180.0f);
    // The offset sums the raw deltas, 100 + 100, although the band stopped at 180. The next drag
    // of −40 therefore brings it to 160.
    EXPECT_FLOAT_EQ(list->MoveOffset(), 200.0f);

    // Not at its top, a downward drag moves nothing but the summed offset.
    list->Data()->ResetItems({std::make_shared<ChallengeTopModel>(), std::make_shared<ChallengeBottomModel>()});
    Step();
    list->SetNormalizedPosition(0.5);
    drag(-40);
    EXPECT_FLOAT_EQ(rts.SizeDelta().y, 180.0f);
    EXPECT_FLOAT_EQ(list->MoveOffset(), 160.0f);

    engine::ui::PointerEventData end(nullptr);
    end.delta = {0, -200};
    list->OnEndDrag(end);
    ASSERT_EQ(heightsAtEnd.size(), 1u);
    EXPECT_FLOAT_EQ(heightsAtEnd[0], 180.0f);  // before the reset
    EXPECT_FLOAT_EQ(rts.SizeDelta().y, 0.0f);
    EXPECT_FLOAT_EQ(list->MoveOffset(), 0.0f);
    EXPECT_EQ(outer->ends, 1);

    // 1.0 is the top, where the list hands its drags to the outer one; the 0.5 set above would not
    // do.
    list->SetNormalizedPosition(1.0);
    ExpectForwarding(*list, *outer, 1);
}

}  // namespace
}  // namespace ui
