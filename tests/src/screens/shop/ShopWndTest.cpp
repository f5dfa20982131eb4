// The shop window from its shipped template: the first opening, the tabs, the selection and the
// panel it chooses, the property rows, the layout by screen ratio and the grid's row scroll.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/RenderTexture.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/scene3d/Screen.h"
#include "engine/store/Paths.h"
#include "engine/ui/UI.h"
#include "src/core/EventNames.h"
#include "src/core/GameShaders.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ActorTable.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"
#include "src/screens/shop/ShopItems.h"
#include "src/screens/shop/ShopWnd.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"

namespace screens {
namespace {

// Drives the real shop window, built from the shipped resources and the start-up object, through
// its toggles, its messages and its view's methods. The window is a singleton reached through its
// instance, and its grid is filled over frames, so a test has to step the world after opening or
// switching tabs before it reads the cells. Expected values mostly come from the data tables and
// the current selection, because the shipped records and saved choices decide them. Those tables
// are shared by the whole process, so a test that alters a shipped record puts it back at its end.
class ShopWndTest : public ::testing::Test {
protected:
    // The resources path has to be set before the start-up template is loaded, and the screen size
    // and shaders are in place before it is instantiated. If the template can't be loaded the
    // fixture still constructs, and the failure shows later in the tests' own checks.
    ShopWndTest() {
        engine::Paths::SetResourcesPath(std::filesystem::path(GAME_SOURCE_DIR) / "resources");
        engine::Scene3D::Install(world.Engine());
        engine::ui::UI::Install(world.Engine());
        SetScreen(1080, 1920);
        core::GameShaders::Register();
        if (auto root = engine::Resources::Load<engine::Template>("Prefabs/App/StartUpObject")) root->Instantiate(nullptr, false);
    }
    // Runs before the world member is destroyed, so the windows close while their objects still
    // exist. An open window would otherwise carry over into the next test through its singleton.
    ~ShopWndTest() override { ui::WindowRegistry::CloseAll(); }

    // The interface and the renderer each keep a size of their own, so both are set together;
    // setting one alone would leave layout and drawing at different ratios.
    static void SetScreen(int w, int h) {
        engine::ui::UI::SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
        engine::Screen::SetResolution(w, h);
    }

    // The grid's list against the filling rule over `records`, and the cells in view bound to
    // their own records.
    template <typename R>
    static void ExpectShows(ui::GridViewPrefab& grid, const std::vector<std::shared_ptr<R>>& records, data::SkinType kind) {
        // The expected list comes from the same filling rule the game has, so this checks that the
        // window gave it the right records and kind, not the rule itself.
        const auto expected = ui::ShopGridModels(records, static_cast<int>(kind));
        // Has to stop here on a mismatch, since the loop below indexes the expected list by the
        // grid's count. The stop leaves this helper only; the calling test goes on.
        ASSERT_EQ(grid.Data()->Count(), static_cast<int>(expected.size()));
        for (int i = 0; i < grid.Data()->Count(); ++i) {
            const ui::ShopGridModel* model = grid.Data()->Get(i);
            EXPECT_TRUE(model->Is(expected[static_cast<std::size_t>(i)]->CachedType())) << i;
            EXPECT_EQ(model->TableItem, expected[static_cast<std::size_t>(i)]->TableItem) << i;
        }
        // With no row in view the loop below would pass without having looked at anything.
        ASSERT_GT(grid.VisibleItemsCount(), 0);
        for (int v = 0; v < grid.VisibleItemsCount(); ++v) {
            auto& row = static_cast<ui::ShopGridGroupViewsHolder&>(*grid.GetItemViewsHolder(v));
            for (int c = 0; c < row.NumActiveCells; ++c) {
                ui::ShopGridCellViewsHolder* cell = row.Cell(c);
                const std::size_t index = static_cast<std::size_t>(cell->ItemIndex);
                // The list can hold more cells than there are records; those past the end have no
                // skin to compare and are passed over. With fewer than two records no cell is
                // compared.
                if (records.size() >= 2 && index < records.size()) {
                    ASSERT_NE(cell->ShopBtnItem(), nullptr);
                    // Compares the record's address, not its values, so a reused cell still bound
                    // to another record is caught even if the two look alike.
                    EXPECT_EQ(cell->ShopBtnItem()->Item(), records[index].get()) << index;
                }
            }
        }
    }

    // Opens the shop and runs its first tab switch to the end.
    ShopWnd& OpenShop() {
        // The first step builds the list hidden and the second shows it, as the first-opening test
        // checks frame by frame; the third is to spare.
        ShopWnd& shop = ShopWnd::Instance();
        shop.Open();
        world.Step(3);
        return shop;
    }

    // Looks at the object's own switch, not its parents', and takes a missing component as not
    // shown.
    static bool Shown(const engine::Component* c) { return c != nullptr && c->GetGameObject().ActiveSelf(); }

    core::testing::TestWorld world;
};

TEST_F(ShopWndTest, FirstOpeningHidesTheGridOneFrameThenShowsTheActorTabWithTheActorSelected) {
    engine::LogCapture log;
    // The count may already stand above 0 from earlier openings, so the rise is checked and not
    // the value.
    const int opened = data::GameState::ShopWndOpenTimes();
    ShopWnd& shop = ShopWnd::Instance();
    shop.Open();
    EXPECT_EQ(data::GameState::ShopWndOpenTimes(), opened + 1);
    ASSERT_NE(shop.View(), nullptr);
    ASSERT_NE(shop.Grid(), nullptr);
    auto* group = shop.Grid()->GetGameObject().GetComponent<engine::ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The window switches its first tab on by itself, and that must not sound like a tap. The
    // sound comes on once the switch has ended.
    EXPECT_FALSE(shop.TapSoundOn());

    world.Step();  // the list is built, the grid hidden for a frame
    EXPECT_TRUE(shop.Rebuilding());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    // The list is already complete in the hidden frame; what remains for the next step is showing
    // it.
    ASSERT_EQ(shop.Grid()->Data()->Count(),
              static_cast<int>(ui::ShopGridModels(data::ActorTable::Instance().TableData(), 1).size()));

    world.Step();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(shop.Rebuilding());
    EXPECT_TRUE(shop.TapSoundOn());
    EXPECT_TRUE(shop.TabToggle(ShopWnd::ActorTab)->IsOn());
    ExpectShows(*shop.Grid(), data::ActorTable::Instance().TableData(), data::SkinType::Actor);
    ShopWndMono& view = *shop.View();
    ASSERT_TRUE(view.m_selectShopItem);
    EXPECT_EQ(view.m_selectShopItem->Id, data::GameState::SelectedPlayerId());
    EXPECT_EQ(view.selectPlayerId, data::GameState::SelectedPlayerId());
    // 0 stands for no pick yet: the sword tab has not been opened in this visit.
    EXPECT_EQ(view.selectSwordId, 0);

    for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;
}

TEST_F(ShopWndTest, TabsRebuildTheGridAndSelectTheCurrentSkinOfTheirKind) {
    ShopWnd& shop = OpenShop();
    ShopWndMono& view = *shop.View();

    // Switching the toggle on notifies the window as a tap would. The tab and the selection change
    // inside this call, while the grid's cells follow in the next step.
    shop.TabToggle(ShopWnd::SwordTab)->SetIsOn(true);
    EXPECT_EQ(shop.CurrentTab(), ShopWnd::SwordTab);
    ASSERT_TRUE(view.m_selectShopItem);
    EXPECT_EQ(view.m_selectShopItem->Id, data::SwordTable::Instance().SwordId());
    EXPECT_EQ(view.selectSwordId, data::SwordTable::Instance().SwordId());
    EXPECT_FALSE(shop.TapSoundOn());  // off until the switch has ended
    world.Step();
    ExpectShows(*shop.Grid(), data::SwordTable::Instance().TableData(), data::SkinType::Sword);
    EXPECT_TRUE(shop.TapSoundOn());
    // The tabs exclude one another: switching the sword tab on has switched the actor tab off.
    EXPECT_FALSE(shop.TabToggle(ShopWnd::ActorTab)->IsOn());

    shop.TabToggle(ShopWnd::SkateTab)->SetIsOn(true);
    world.Step();
    ExpectShows(*shop.Grid(), data::SkateTable::Instance().TableData(), data::SkinType::Skate);
    EXPECT_EQ(view.m_selectShopItem->Id, data::SkateTable::Instance().SkateId());

    // Switching on the tab that is already current does not rebuild.
    shop.Grid()->Data()->ResetItems({});
    // The toggle is put off silently so that the next line is a real change from off to on and
    // does reach the window. The list emptied above is the marker: a rebuild would fill it again.
    shop.TabToggle(ShopWnd::SkateTab)->SetIsOnWithoutNotify(false);
    shop.TabToggle(ShopWnd::SkateTab)->SetIsOn(true);
    // Two steps are as long as a full rebuild takes, so a late one would show as well.
    world.Step(2);
    EXPECT_EQ(shop.Grid()->Data()->Count(), 0);

    // The scroll toggle scrolls and keeps the tab.
    shop.TabToggle(ShopWnd::ScrollTab)->SetIsOn(true);
    EXPECT_EQ(shop.CurrentTab(), ShopWnd::SkateTab);
}

TEST_F(ShopWndTest, SelectionChoosesThePanelBySkinState) {
    ShopWnd& shop = OpenShop();
    ShopWndMono& view = *shop.View();
    // Makes a record with a level reached and a top level, and one upgrade cost of 10 for each
    // level up to the top. Level 1 of 3 leaves room to upgrade, 3 of 3 leaves none.
    auto skate = [](int id, bool unlocked, int level, int top) {
        auto s = std::make_shared<data::SkateData>();
        s->Id = id;
        s->Lv = top;
        s->LvUpNumList.assign(static_cast<std::size_t>(top), 10);
        s->SetIsUnlock(unlocked);
        s->SetCurrentLv(level);
        return s;
    };
    // One of the three flags is true in each case, so a panel left showing from the case before
    // fails as well.
    struct Case {
        const char* what;
        std::shared_ptr<data::SkateData> record;
        bool unlock, upgrade, equip;
    };
    // Same levels as the record below the top, so the running time is what turns the choice from
    // upgrading to equipping.
    auto timed = skate(990003, true, 1, 3);
    timed->SetTimeUnlockEndTime(data::Now().AddSeconds(600));
    const Case cases[] = {
        {"locked", skate(990001, false, 1, 3), true, false, false},
        {"below the top", skate(990002, true, 1, 3), false, true, false},
        {"timed unlock running", timed, false, false, true},
        {"at the top", skate(990004, true, 3, 3), false, false, true},
    };
    for (const Case& c : cases) {
        view.SetSelectData(c.record, false);
        EXPECT_EQ(Shown(view.m_shopUnlockPanel.Get()), c.unlock) << c.what;
        EXPECT_EQ(Shown(view.m_shopUpgradePanel.Get()), c.upgrade) << c.what;
        EXPECT_EQ(Shown(view.m_shopEquipPanel.Get()), c.equip) << c.what;
        // The casts give the three panels one common type for the conditional. The panel that
        // shows must also hold this very record, not the one from the case before.
        ShopSkinPanelBase* panel = c.unlock ? static_cast<ShopSkinPanelBase*>(view.m_shopUnlockPanel.Get())
                                   : c.upgrade ? static_cast<ShopSkinPanelBase*>(view.m_shopUpgradePanel.Get())
                                               : view.m_shopEquipPanel.Get();
        EXPECT_EQ(panel->TableState(), c.record) << c.what;
    }
    // Without a model change only a kind with no pick yet takes the id; with one it always does.
    const int picked = view.selectSkateId;
    view.SetSelectData(cases[1].record, false);
    // The shop opened on the actor tab, so the first case found no skate pick and left 990001.
    // Selecting 990002 without a model change must not replace it; a pick still at 0 here would
    // fail.
    EXPECT_EQ(view.selectSkateId, picked == 0 ? 990001 : picked);
    view.SetSelectData(cases[1].record, true);
    EXPECT_EQ(view.selectSkateId, 990002);

    // Hiding forgets the visit's picks.
    shop.Hide();
    EXPECT_FALSE(view.m_selectShopItem);
    // One sum stands for three checks: ids are not negative, so it is 0 when all three are.
    EXPECT_EQ(view.selectPlayerId + view.selectSwordId + view.selectSkateId, 0);
}

TEST_F(ShopWndTest, PropertyRowsAndTheChangePlayerHighlightFollowTheCurrentSkins) {
    ShopWnd& shop = OpenShop();
    ShopWndMono& view = *shop.View();
    const auto actor = data::ActorTable::Instance().GetItem(data::GameState::SelectedPlayerId());
    ASSERT_TRUE(actor);
    // The record belongs to the shared table, so its cards and level are kept here and written
    // back at the end.
    const int cards = actor->CurrentCardNum();
    const int level = actor->CurrentLv();
    actor->SetCurrentLv(1);
    // Exactly the cards one upgrade costs, the lowest number that may light the highlight. Below,
    // one card fewer has to put it out.
    actor->SetCurrentCardNum(actor->UpgradeNeedCardNum);
    // The window is told by message here, as after a real upgrade, while the second check calls
    // the refresh directly, so both ways are covered.
    core::MessageDispatcher::SendMessage(core::EventNames::Skin_UpgradeSkinItem);
    world.Step();
    // Whether the actor is unlocked and has a level above 1 depends on the shipped data and the
    // selection, so the expectation is worked out from the record.
    EXPECT_EQ(view.m_changePlayerBtnEffect->ActiveSelf(), actor->IsUnlock() && actor->Lv > 1);
    actor->SetCurrentCardNum(actor->UpgradeNeedCardNum - 1);
    view.RefreshAll();
    EXPECT_FALSE(view.m_changePlayerBtnEffect->ActiveSelf());

    // Each row got the current skin of its bonus kind, when one has it.
    for (const std::shared_ptr<data::ShopItemData>& record :
         {std::shared_ptr<data::ShopItemData>(data::SwordTable::Instance().GetItem(data::SwordTable::Instance().SwordId())),
          std::shared_ptr<data::ShopItemData>(data::SkateTable::Instance().GetItem(data::SkateTable::Instance().SkateId())),
          std::shared_ptr<data::ShopItemData>(actor)}) {
        ASSERT_TRUE(record);
        // Bonus kinds 1, 2 and 3 have the rows for health, score and diamonds; another kind has
        // none and is skipped. Two current skins can share a kind and so a row, which is why the
        // kind is compared and not the record.
        IShopProperty* row = record->AddType == 1   ? view.m_shopPropertyHp.Get()
                             : record->AddType == 2 ? view.m_shopPropertyScore.Get()
                             : record->AddType == 3 ? view.m_shopPropertyDiamond.Get()
                                                    : nullptr;
        if (row != nullptr) {
            EXPECT_EQ(row->Record()->AddType, record->AddType) << record->Id;
        }
    }
    actor->SetCurrentCardNum(cards);
    actor->SetCurrentLv(level);
}

TEST_F(ShopWndTest, LayoutFollowsTheScreenRatio) {
    // The tall cases fit 200 units for each 1.0 of height over width above 1.77: 2160 / 1080 = 2.0
    // gives 46, and 2340 / 1080 = 2.1667 gives 79.33. At 1920 the extra is 0. The preview offset
    // is 1.65 plus 0.002 for each extra unit: 1.65 + 46 × 0.002 = 1.742.
    struct Case {
        int w, h;
        float extra, previewOffset;
    } const cases[] = {{1080, 1920, 0.0f, 1.65f}, {1080, 2340, 79.333f, 1.8087f}, {1080, 2160, 46.0f, 1.742f}};
    for (const Case& c : cases) {
        SetScreen(c.w, c.h);
        world.Step();  // the canvas takes the new size
        EXPECT_NEAR(ShopWnd::ExtraHeight(), c.extra, 0.01f) << c.h;
        // Opened anew for each size, so the layout checked is the one made for that screen.
        ShopWnd& shop = OpenShop();
        auto* block = dynamic_cast<engine::ui::RectTransform*>(&shop.Control("TabBlock")->GetTransform());
        EXPECT_NEAR(block->AnchoredPosition().y, -830.0f - c.extra, 0.01f) << c.h;
        auto* grid = dynamic_cast<engine::ui::RectTransform*>(&shop.Grid()->GetTransform());
        // The extra height moves the grid's top edge down and leaves its bottom edge at 302, so
        // the grid gets shorter on a tall screen. With 46 extra the top is at -895.
        EXPECT_NEAR(grid->OffsetMax().y, -(849.0f + c.extra), 0.01f) << c.h;
        EXPECT_NEAR(grid->OffsetMin().y, 302.0f, 0.01f) << c.h;
        const engine::Vector3 anchor = shop.Control("PreviewAnchor")->GetTransform().Position();
        EXPECT_NEAR(shop.PreviewPosition().y - anchor.y, c.previewOffset, 0.001f) << c.h;
        shop.Close();
        world.Step();
    }
}

// The preview camera draws into the picture over the stage and sees the anchor where the picture
// shows it: a character standing at the anchor appears at the anchor, whatever the screen.
TEST_F(ShopWndTest, ThePreviewCameraSeesTheAnchorWhereThePictureShowsIt) {
    // Two ratios and two widths, so a camera set up for the reference screen alone would miss the
    // anchor on the second.
    for (const auto& [w, h] : {std::pair{1080, 1920}, std::pair{720, 1600}}) {
        SetScreen(w, h);
        world.Step();
        ShopWnd& shop = OpenShop();
        ShopWndMono* view = shop.View();
        ASSERT_NE(view, nullptr);
        engine::Camera* camera = view->PreviewCamera();
        ASSERT_NE(camera, nullptr);
        ASSERT_TRUE(view->m_previewPicture);
        auto& picture = dynamic_cast<engine::ui::RectTransform&>(view->m_previewPicture->GetTransform());
        engine::Vector3 c[4];
        picture.GetWorldCorners(c);
        ASSERT_TRUE(camera->TargetTexture());
        EXPECT_EQ(view->m_previewPicture->GetTexture(), camera->TargetTexture());
        // The texture has one pixel for each unit between the picture's opposite corners, rounded
        // to the nearest. Another size would stretch or blur what the camera draws.
        EXPECT_EQ(camera->TargetTexture()->Width(), static_cast<int>(std::lround(c[2].x - c[0].x))) << w;
        EXPECT_EQ(camera->TargetTexture()->Height(), static_cast<int>(std::lround(c[2].y - c[0].y))) << w;
        const engine::Vector3 anchor = shop.Control("PreviewAnchor")->GetTransform().Position();
        const engine::Vector3 seen = camera->WorldToViewportPoint(anchor);
        // Viewport coordinates run from 0 to 1 across the camera's view, so the anchor's share of
        // the picture's width must be the same number. With corners at 100 and 500 and the anchor
        // at 300, both are 0.5.
        EXPECT_NEAR(seen.x, (anchor.x - c[0].x) / (c[2].x - c[0].x), 1e-3f) << w;
        EXPECT_NEAR(seen.y, (anchor.y - c[0].y) / (c[2].y - c[0].y), 1e-3f) << w;
        // A point behind the camera can project to the right x and y as well, so the depth has to
        // be positive.
        EXPECT_GT(seen.z, 0.0f) << w;
        shop.Close();
        world.Step();
    }
}

TEST_F(ShopWndTest, RowScrollPositions) {
    // 9 cells are 3 rows: the first row at the top, the last at the bottom, row r of R at 1 − r / R.
    EXPECT_DOUBLE_EQ(ShopWnd::RowPosition(0, 9), 1.0);
    // Index 2 is the last cell of row 0, as three cells share a row.
    EXPECT_DOUBLE_EQ(ShopWnd::RowPosition(2, 9), 1.0);
    // The last row is a case of its own: row 2 of 3 would come to 1/3 by the formula but has to
    // reach the very bottom.
    EXPECT_DOUBLE_EQ(ShopWnd::RowPosition(8, 9), 0.0);
    EXPECT_NEAR(ShopWnd::RowPosition(3, 9), 1.0 - 1.0 / 3.0, 1e-9);
    // Index 7 lies in row 2, and 15 cells are 5 rows, which gives 0.6.
    EXPECT_NEAR(ShopWnd::RowPosition(7, 15), 1.0 - 2.0 / 5.0, 1e-9);
}

TEST_F(ShopWndTest, SkinTabShowsItsKindAndUnlockedCount) {
    // The tab is put together by hand, apart from the window, so its fields are filled below
    // before it is given a kind.
    auto* object = engine::GameObject::Create("Tab", nullptr, engine::ui::RectTransform::StaticType());
    auto* tab = object->AddComponent<ShopSkinTab>();
    engine::GameObject* icons[4];
    for (auto*& icon : icons) icon = engine::GameObject::Create("Icon", &object->GetTransform());
    tab->m_actorIconGo = icons[0];
    tab->m_clothIconGo = icons[1];
    tab->m_swordIconGo = icons[2];
    tab->m_skateIconGo = icons[3];
    tab->m_unlockTxt = engine::GameObject::Create("Count", &object->GetTransform())->AddComponent<engine::ui::Text>();
    world.Step();
    tab->SetData(static_cast<int>(data::SkinType::Sword));
    EXPECT_FALSE(icons[0]->ActiveSelf());
    EXPECT_TRUE(icons[2]->ActiveSelf());
    const std::string count = std::to_string(data::SwordTable::Instance().UnlockCount()) + "/" +
                              std::to_string(data::SwordTable::Instance().GetAllCount());
    // Searched for and not compared whole, since the text may hold more than the two numbers.
    EXPECT_NE(tab->m_unlockTxt->GetText().find(count), std::string::npos) << tab->m_unlockTxt->GetText();
    // An unknown kind changes nothing.
    tab->SetData(7);
    EXPECT_TRUE(icons[2]->ActiveSelf());
    // The object was made outside the window, so closing the windows at the end would not take it
    // away.
    engine::DestroyImmediate(object);
}

}  // namespace
}  // namespace screens
