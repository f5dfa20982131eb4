// The shop window over the shipped templates: its skin grid shows the open kind's table by the
// grid's filling rule, a frame after the window opens and after every tab switch.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/store/Paths.h"
#include "engine/ui/UI.h"
#include "src/core/GameShaders.h"
#include "src/data/ActorTable.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"
#include "src/screens/shop/ShopWnd.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"

namespace screens {
namespace {

class ShopWndTest : public ::testing::Test {
protected:
    ShopWndTest() {
        engine::Paths::SetResourcesPath(std::filesystem::path(GAME_SOURCE_DIR) / "resources");
        engine::Scene3D::Install(world.Engine());
        engine::ui::UI::Install(world.Engine());
        engine::ui::UI::SetScreenSize({1080, 1920});
        core::GameShaders::Register();
        if (auto root = engine::Resources::Load<engine::Template>("Prefabs/App/StartUpObject")) root->Instantiate(nullptr, false);
    }
    ~ShopWndTest() override { ui::WindowRegistry::CloseAll(); }

    // The grid's list against the filling rule over `records`, and the cells in view bound to
    // their own records.
    template <typename R>
    static void ExpectShows(ui::GridViewPrefab& grid, const std::vector<std::shared_ptr<R>>& records, data::SkinType kind) {
        const auto expected = ui::ShopGridModels(records, static_cast<int>(kind));
        ASSERT_EQ(grid.Data()->Count(), static_cast<int>(expected.size()));
        for (int i = 0; i < grid.Data()->Count(); ++i) {
            const ui::ShopGridModel* model = grid.Data()->Get(i);
            EXPECT_TRUE(model->Is(expected[static_cast<std::size_t>(i)]->CachedType())) << i;
            EXPECT_EQ(model->TableItem, expected[static_cast<std::size_t>(i)]->TableItem) << i;
            EXPECT_EQ(model->SkinType, model->Is(ui::ShopEmptyModel::Kind) ? 0 : static_cast<int>(kind)) << i;
        }
        ASSERT_GT(grid.VisibleItemsCount(), 0);
        for (int v = 0; v < grid.VisibleItemsCount(); ++v) {
            auto& row = static_cast<ui::ShopGridGroupViewsHolder&>(*grid.GetItemViewsHolder(v));
            for (int c = 0; c < row.NumActiveCells; ++c) {
                ui::ShopGridCellViewsHolder* cell = row.Cell(c);
                const std::size_t index = static_cast<std::size_t>(cell->ItemIndex);
                if (records.size() >= 2 && index < records.size()) {
                    ASSERT_NE(cell->ShopBtnItem(), nullptr);
                    EXPECT_EQ(cell->ShopBtnItem()->Item(), records[index].get()) << index;
                }
            }
        }
    }

    core::testing::TestWorld world;
};

TEST_F(ShopWndTest, OpensOnTheActorsAndEachTabSwitchRefillsTheGrid) {
    engine::LogCapture log;
    const auto& actors = data::ActorTable::Instance().TableData();
    const auto& swords = data::SwordTable::Instance().TableData();
    ASSERT_GE(actors.size(), 2u);
    ASSERT_GE(swords.size(), 2u);

    ShopWnd& shop = ShopWnd::Instance();
    shop.Open();
    ASSERT_NE(shop.Grid(), nullptr);
    world.Step(2);
    ASSERT_NE(shop.Grid()->Data(), nullptr);
    ExpectShows(*shop.Grid(), actors, data::SkinType::Actor);

    shop.SwitchTab(data::SkinType::Sword);
    EXPECT_EQ(shop.OpenKind(), data::SkinType::Sword);
    world.Step();
    ExpectShows(*shop.Grid(), swords, data::SkinType::Sword);

    const auto& skates = data::SkateTable::Instance().TableData();
    shop.SwitchTab(data::SkinType::Skate);
    world.Step();
    ExpectShows(*shop.Grid(), skates, data::SkinType::Skate);
    // Any other kind lists the actors.
    shop.SwitchTab(data::SkinType::Cloth);
    world.Step();
    ExpectShows(*shop.Grid(), actors, data::SkinType::Cloth);

    for (const auto& line : log.Lines()) EXPECT_NE(line.channel, engine::LogChannel::Error) << line.text;
}

}  // namespace
}  // namespace screens
