// A skin's cards and its button: the card bar's count-up and its one unlock, the red point over
// the shipped tables, the show item and the shop button's marks, add-number count and download
// cover, all stepped a frame at a time.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/store/Paths.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "src/core/GameShaders.h"
#include "src/data/ActorTable.h"
#include "src/data/ClothTable.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/ShopItemManager.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"
#include "src/screens/shop/ShopCards.h"
#include "src/screens/shop/ShopDownloadObj.h"
#include "src/screens/shop/ShopItems.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/screens/shop/ShopWorld.h"

namespace screens {
namespace {

// Tests the parts that show a skin's cards: the bar that counts them up, the button around it, the
// red point, the show item and the download cover. Skate makes a record outside the tables, so its
// card numbers can be chosen freely, and Button gives a shipped button on its own, without a shop
// window. The animated parts move a fixed step each frame, so the tests count the frames until
// they finish and compare them with the distance to cover. Records of the shared tables are used
// only where a test needs a listed skin.
class ShopCardsTest : public ::testing::Test {
protected:
    ShopCardsTest() {
        testing::StartShippedGame(world);
        world.Step();
    }
    ~ShopCardsTest() override {
        ui::WindowRegistry::CloseAll();
        // The manager outlives the test and its lists are kept by grade, so entries left here
        // would spoil the size checks of the next test.
        data::ShopItemManager::Instance().CardUnlockedWndDic.clear();
    }

    // A shop button made from its shipped template.
    ShopBtnItem* Button() {
        auto prefab = engine::Resources::Load<engine::Template>("Prefabs/UI/Items/ShopBtnItem");
        EXPECT_TRUE(prefab);
        engine::GameObject* made = prefab->Instantiate(nullptr, false);
        // One frame lets the new button start up before a test binds a record to it.
        world.Step();
        return made->GetComponent<ShopBtnItem>();
    }

    static std::shared_ptr<data::SkateData> Skate(int id, const char* grade, int unlockCards, int upgradeCards) {
        auto s = std::make_shared<data::SkateData>();
        s->Id = id;
        s->Grade = grade;
        // Every skate made here has its top level at 3. A card number of 0 means that no cards are
        // asked for.
        s->Lv = 3;
        s->UnlockNeedCardNum = unlockCards;
        s->UpgradeNeedCardNum = upgradeCards;
        return s;
    }

    core::testing::TestWorld world;
};

TEST_F(ShopCardsTest, CountCrossingTheUnlockNumberUnlocksOnceAndShowsTheRestAgainstTheUpgradeNumber) {
    ShopBtnItem* button = Button();
    ShopCardSlider& slider = *button->CardSlider();
    // 10 cards unlock it and 20 upgrade it. The two differ so that the text shows which one the
    // bar counts against.
    auto skate = Skate(990201, "A", 10, 20);
    skate->SetCurrentCardNum(8);
    button->SetData(skate);
    EXPECT_FLOAT_EQ(slider.ShownCount(), 8.0f);
    // Raised only after the bind, so the bar still shows 8 while the record already holds 13. That
    // gap is what the count runs through.
    skate->SetCurrentCardNum(13);

    int unlocks = 0, done = 0;
    // The first callback is for the unlock, the second for the end of the count. Separate counters
    // show that each runs once.
    slider.ChangeCardNum(skate, [&] { ++unlocks; }, [&] { ++done; });
    EXPECT_TRUE(slider.IsChangingSlider());
    int frames = 0;
    // The limit of 200 frames ends the loop if the count never does; the frame check below would
    // then fail.
    while (slider.IsChangingSlider() && frames < 200) {
        world.Step();
        ++frames;
    }
    // 0.05 a frame from 8 to 10: 40 frames, and the unlock in the frame that reaches 10.
    EXPECT_NEAR(frames, 39, 1);
    EXPECT_TRUE(skate->IsUnlock());
    // The unlock spends its 10 cards: 13 - 10 = 3, and the bar then stands at 3 / 20 = 0.15.
    EXPECT_EQ(skate->CurrentCardNum(), 3);
    EXPECT_NEAR(slider.m_slider->Value(), 0.15f, 1e-4f);
    EXPECT_EQ(slider.m_sliderTxt->GetText(), "3/20");
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(done, 1);
    // The unlocked skin is listed under its grade, where it waits to be shown as unlocked.
    const auto& listed = data::ShopItemManager::Instance().CardUnlockedWndDic["A"];
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0], skate);

    // Cards spent meanwhile: the count ends at once on the current number, unlocking nothing more.
    skate->SetCurrentCardNum(1);
    slider.ChangeCardNum(skate, [&] { ++unlocks; }, [&] { ++done; });
    EXPECT_FALSE(slider.IsChangingSlider());
    // The end callback runs inside the call here, without a frame being stepped.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(slider.m_sliderTxt->GetText(), "1/20");
    EXPECT_EQ(data::ShopItemManager::Instance().CardUnlockedWndDic["A"].size(), 1u);

    // A skin that needs no cards is never counted.
    auto free = Skate(990202, "B", 0, 0);
    slider.ChangeCardNum(free, [&] { ++unlocks; }, [&] { ++done; });
    world.Step(3);
    // Still 2: for such a skin neither callback is run, so a caller must not wait for one.
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(slider.IsChangingSlider());
    engine::DestroyImmediate(&button->GetGameObject());
}

TEST_F(ShopCardsTest, TheCardUnlockSpendsOnlyWhatIsHeldAndListsOnce) {
    data::ShopItemManager& items = data::ShopItemManager::Instance();
    auto skate = Skate(990203, "S", 5, 10);
    // One card short of five: the unlock is refused.
    skate->SetCurrentCardNum(4);
    EXPECT_FALSE(items.UnlockWithCards(skate));
    skate->SetCurrentCardNum(7);
    EXPECT_TRUE(items.UnlockWithCards(skate));
    // Only the price is taken: 7 - 5 = 2 cards remain for later upgrades.
    EXPECT_EQ(skate->CurrentCardNum(), 2);
    EXPECT_FALSE(items.UnlockWithCards(skate));  // unlocked already
    EXPECT_EQ(items.CardUnlockedWndDic["S"].size(), 1u);
    // A price of 0 does not make a skin free by this way; it is refused.
    EXPECT_FALSE(items.UnlockWithCards(Skate(990204, "S", 0, 0)));
}

TEST_F(ShopCardsTest, TopLevelShowsItsTextAndTheGreenFill) {
    ShopBtnItem* button = Button();
    ShopCardSlider& slider = *button->CardSlider();
    auto skate = Skate(990205, "B", 0, 10);
    skate->SetIsUnlock(true);
    // Level 3 equals the top level that Skate sets, so the bar shows a fixed text instead of a
    // card count.
    skate->SetCurrentLv(3);
    slider.SetShopItemData(skate);
    EXPECT_EQ(slider.m_sliderTxt->GetText(), "MAX");
    EXPECT_TRUE(slider.m_fillGreen->GetGameObject().ActiveSelf());
    EXPECT_FALSE(slider.m_fillYellow->GetGameObject().ActiveSelf());
    engine::DestroyImmediate(&button->GetGameObject());
}

TEST_F(ShopCardsTest, RedPointCountsUpgradableSkinsOfTheSelectedActorsCloths) {
    // Built by hand with only the count text, since the point needs no more than that for its
    // check.
    auto* object = engine::GameObject::Create("RedPoint", nullptr, engine::ui::RectTransform::StaticType());
    auto* point = object->AddComponent<ShopRedPoint>();
    point->m_txt = engine::GameObject::Create("Count", &object->GetTransform())->AddComponent<engine::ui::Text>();
    world.Step();
    point->CheckCardNum();
    world.Step(5);
    // The shipped tables may already hold skins that can be upgraded, so the result is compared
    // with this first count and not with a fixed number.
    const int before = point->Count();

    const auto sword = data::SwordTable::Instance().GetItem(4104);
    ASSERT_TRUE(sword);
    const int actor = data::GameState::SelectedPlayerId();
    std::shared_ptr<data::ClothData> otherCloth;
    for (const auto& cloth : data::ClothTable::Instance().TableData()) {
        // A top level above 1 means the cloth could be upgraded, so only its owner can keep it out
        // of the count.
        if (cloth->PlayerId != actor && cloth->Lv > 1) otherCloth = cloth;
    }
    ASSERT_TRUE(otherCloth);
    for (const std::shared_ptr<data::ShopItemData>& record : {std::shared_ptr<data::ShopItemData>(sword), std::shared_ptr<data::ShopItemData>(otherCloth)}) {
        record->SetIsUnlock(true);
        // Exactly the number needed, so a count that asked for more than that would miss the
        // sword.
        record->SetCurrentCardNum(record->UpgradeNeedCardNum);
    }
    point->CheckCardNum();
    // The check runs over several frames, so the count must not be read right after the call. Five
    // frames are enough for it to end.
    EXPECT_TRUE(point->Counting());
    world.Step(5);
    EXPECT_FALSE(point->Counting());
    EXPECT_EQ(point->Count(), before + 1) << "only the sword: the cloth is another actor's";
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(point->m_txt->GetText(), std::to_string(before + 1));
    for (const std::shared_ptr<data::ShopItemData>& record : {std::shared_ptr<data::ShopItemData>(sword), std::shared_ptr<data::ShopItemData>(otherCloth)}) {
        // Both are records of the shared tables, so they are locked again and their cards set to
        // 0.
        record->SetIsUnlock(false);
        record->SetCurrentCardNum(0);
    }
    engine::DestroyImmediate(object);
}

TEST_F(ShopCardsTest, GradesTagsAndMarksOfAButtonOutsideTheShop) {
    ShopBtnItem* button = Button();
    struct Case {
        const char* grade;
        bool a, b, s;
    } const cases[] = {{"A", true, false, false}, {"B", false, true, false}, {"C", false, false, false}, {"S", false, false, true}};
    auto skate = Skate(990206, "A", 0, 0);
    for (const Case& c : cases) {
        button->UpdateGrade(c.grade);
        EXPECT_EQ(button->m_gradeABgGo->ActiveSelf(), c.a) << c.grade;
        EXPECT_EQ(button->m_gradeBBgGo->ActiveSelf(), c.b) << c.grade;
        EXPECT_EQ(button->m_gradeSBgGo->ActiveSelf(), c.s) << c.grade;
        EXPECT_EQ(button->m_gradSEffectGo->ActiveSelf(), c.s) << c.grade;
        EXPECT_EQ(button->m_gradeSIconGo->ActiveSelf(), c.s) << c.grade;
    }
    // An unknown grade shows the A background and leaves the icons.
    button->UpdateGrade("S");
    button->UpdateGrade("Z");
    EXPECT_TRUE(button->m_gradeABgGo->ActiveSelf());
    EXPECT_TRUE(button->m_gradeSIconGo->ActiveSelf());

    // Tags 2 and 3 both show the mark and 1 takes it away, so 1 comes last, when there is a mark
    // to hide.
    button->UpdateByTag(2);
    EXPECT_TRUE(button->m_xmasTagGo->ActiveSelf());
    button->UpdateByTag(3);
    EXPECT_TRUE(button->m_xmasTagGo->ActiveSelf());
    button->UpdateByTag(1);
    EXPECT_FALSE(button->m_xmasTagGo->ActiveSelf());

    // Without a shop window: no in-use flag, selection mark or lock panel, even for the current skate.
    auto current = data::SkateTable::Instance().GetItem(data::SkateTable::Instance().SkateId());
    button->SetData(current);
    EXPECT_FALSE(button->m_selectFlagGo->ActiveSelf());
    EXPECT_FALSE(button->m_selectImage->ActiveSelf());
    button->SetData(skate);  // locked
    EXPECT_FALSE(button->m_lockPanelGo->ActiveSelf());
    engine::DestroyImmediate(&button->GetGameObject());
}

TEST_F(ShopCardsTest, AddNumberCountsUpOnceToTheCardsJustWon) {
    ShopBtnItem* button = Button();
    auto skate = Skate(990207, "B", 0, 0);
    // The number counted up to is this gain of 3, not the cards held.
    skate->GetCardNum = 3;
    button->SetData(skate);
    button->ShowAddNum(1);
    EXPECT_TRUE(button->m_addNumImgGo->ActiveSelf());
    int frames = 0;
    // The shown count grows by 0.05 a frame, so 3 cards take 3 / 0.05 = 60 frames. The limit of
    // 100 ends a count that stands still.
    while (button->ShownAddCount() < 3 && frames < 100) {
        world.Step();
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_EQ(button->m_addNumTxt->GetText(), "+3");
    // A second call must not start again from 0: one frame later the count still reads 3.
    button->ShowAddNum(1);
    world.Step();
    EXPECT_EQ(button->ShownAddCount(), 3);
    EXPECT_EQ(button->m_addNumTxt->GetText(), "+3");
    engine::DestroyImmediate(&button->GetGameObject());
}

TEST_F(ShopCardsTest, DownloadCoverShrinksInPhasesAndClosesAfterTheLastPart) {
    auto* object = engine::GameObject::Create("Mark", nullptr, engine::ui::RectTransform::StaticType());
    auto* cover = engine::GameObject::Create("Cover", &object->GetTransform(), engine::ui::RectTransform::StaticType());
    auto* mark = object->AddComponent<ShopDownloadObj>();
    mark->m_loadingImg = cover->AddComponent<engine::ui::Image>();
    auto skate = Skate(990208, "B", 0, 0);
    skate->IsLoadingModel = true;
    // Starts above half, in the slow phase, so that the first step can be told by its size.
    skate->LoadingRate = 0.6f;
    mark->SetShopItemData(skate);
    EXPECT_TRUE(mark->Animating());
    EXPECT_TRUE(cover->ActiveSelf());
    // The first step runs at once: the slow phase, 0.0004 a frame.
    EXPECT_NEAR(skate->LoadingRate, 0.6004f, 1e-5f);
    // The cover shrinks as the rate grows and runs 0.05 ahead of it: 1 - 0.6004 - 0.05 = 0.3496.
    EXPECT_NEAR(mark->m_loadingImg->FillAmount(), 1.0f - 0.6004f - 0.05f, 1e-5f);
    world.Step(3);
    // Three more slow steps: 0.6004 + 3 × 0.0004 = 0.6016.
    EXPECT_NEAR(skate->LoadingRate, 0.6016f, 1e-5f);
    mark->OnLoading(0.5f);
    EXPECT_FLOAT_EQ(mark->FastStep(), ShopDownloadObj::kFastStep);

    // Set back to 0.6, so the number of steps to the end does not depend on the frames above.
    skate->LoadingRate = 0.6f;
    mark->OnLoading(1.0f);
    int steps = 0;
    while (cover->ActiveSelf() && steps < 40) {
        world.Step();
        ++steps;
    }
    // 16 steps of 0.026 pass 1 (15 give 0.99), and the cover goes the frame after.
    EXPECT_EQ(steps, 17);
    EXPECT_GE(skate->LoadingRate, 1.0f);

    // A failure stops the cover at fill 1, hidden; an inactive mark does not start.
    skate->LoadingRate = 0.1f;
    // Started again at a low rate, so the failure meets a running cover that is far from full
    // progress.
    mark->StartLoading();
    mark->LoadFail();
    EXPECT_FALSE(mark->Animating());
    EXPECT_FALSE(cover->ActiveSelf());
    EXPECT_FLOAT_EQ(mark->m_loadingImg->FillAmount(), 1.0f);
    // The mark's own object is switched off, not just the cover, and StartLoading then has no
    // effect.
    object->SetActive(false);
    mark->StartLoading();
    EXPECT_FALSE(mark->Animating());
    engine::DestroyImmediate(object);
}

TEST_F(ShopCardsTest, ShowItemOfAnUnknownGradeShowsTheABackground) {
    auto* object = engine::GameObject::Create("Show", nullptr, engine::ui::RectTransform::StaticType());
    auto* item = object->AddComponent<ShopShowItem>();
    engine::GameObject* bgs[3];
    // Taken by reference to the pointer, so each pass fills its slot of the array.
    for (auto*& bg : bgs) bg = engine::GameObject::Create("Bg", &object->GetTransform());
    item->m_gradeABgGo = bgs[0];
    item->m_gradeBBgGo = bgs[1];
    item->m_gradeSBgGo = bgs[2];
    auto skate = Skate(990209, "?", 0, 0);
    item->SetData(skate);
    EXPECT_TRUE(bgs[0]->ActiveSelf());
    EXPECT_FALSE(bgs[1]->ActiveSelf() || bgs[2]->ActiveSelf());
    EXPECT_EQ(item->Record(), skate);
    // C has no background of its own. Bound after the unknown grade, it must also hide the A
    // background left from before.
    skate->Grade = "C";
    item->SetData(skate);
    EXPECT_FALSE(bgs[0]->ActiveSelf() || bgs[1]->ActiveSelf() || bgs[2]->ActiveSelf());
    engine::DestroyImmediate(object);
}

// The tables hold language keys for the names; a button shows the text of the player's language
// and the skin's level beside the level mark.
TEST_F(ShopCardsTest, ButtonShowsTheLocalisedNameAndTheLevel) {
    // The language is fixed to English, because the names below are the English texts. The table
    // name already in use is passed back unchanged.
    data::LanguageManager::Instance().Initialize(data::LanguageManager::Instance().TableName(), "English");
    ShopBtnItem* button = Button();
    for (const auto& [id, name] : {std::pair{4102, "Reed"}, std::pair{4111, "Gale"}, std::pair{4135, "Crest Sky"}}) {
        auto sword = data::SwordTable::Instance().GetItem(id);
        ASSERT_TRUE(sword) << id;
        button->SetData(sword);
        EXPECT_EQ(button->nameText->GetText(), name) << id;
        // The level is read from the record, so the check holds whatever level the sword has.
        EXPECT_EQ(button->m_lvTxt->GetText(), "Lv" + std::to_string(sword->CurrentLv())) << id;
    }
}

}  // namespace
}  // namespace screens
