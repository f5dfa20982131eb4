// The loading window's sword panel with a sword from the asset store: the model is placed when
// it arrives and the character manager keeps it; a panel disabled meanwhile places nothing; a
// model the store lacks is logged by name.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/app/AppStrings.h"
#include "src/app/LoadingWnd.h"
#include "src/assets/AssetCatalog.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "tests/src/assets/AssetsFixture.h"
#include "tests/src/assets/BundleMaker.h"
#include "tests/src/gameplay/skins/SkinsFixture.h"

namespace app {
namespace {

using assets::AssetCatalog;
using gameplay::skins::testing::TableText;

// Sets up a small remote store holding one sword, and hands out loading panels that are filled in
// but not yet enabled. The tests enable a panel and step frames until its model arrives or its
// failure is logged.
class LoadingSwordTest : public assets_test::AssetsFixture {
protected:
    // The steps build on each other: table and remote files first, then the catalog check, its
    // update and the download. Stopping at a failed step keeps later ones from working on missing
    // results.
    void SetUp() override {
        AssetsFixture::SetUp();
        engine::Paths::SetResourcesPath(root / "res");
        engine::Prefs::Open(root / "prefs.sqlite");
        // Two swords that load from the store. The model of 4141 is published below, while that of
        // 4142 appears in no catalog entry, which gives the missing-model case.
        assets_test::WriteFile(root / "res/Tables/Swords.txt",
                               TableText("Swords", {{{"Id", "4141"}, {"Model", "sword_4141"}, {"LoadMode", "1"},
                                                     {"AddType", "2"}, {"AddNum", "120"}, {"LvAddNum", "5"}},
                                                    {{"Id", "4142"}, {"Model", "sword_gone"}, {"LoadMode", "1"}}}));
        // Follows both the path change and the write, so the table holds these two rows.
        data::SwordTable::Instance().Reload();
        Loader().SetRemoteurl(RemotePattern());
        const std::string bytes =
            assets_test::MakeBundle({{"sword_4141", "Template", "sword_4141.json", R"({"name": "Blade"})"}});
        assets_test::WriteFile(Remote() / "catalog" / "sword_4141.bundle", bytes);
        nlohmann::json catalog = {{"version", 1}, {"bundles", nlohmann::json::object()}, {"addresses", nlohmann::json::object()}};
        // Size and hash come from the same bytes that were written to the bundle file, so the
        // entry describes it exactly.
        catalog["bundles"]["sword_4141"] = {{"file", "sword_4141.bundle"}, {"size", bytes.size()}, {"hash", assets_test::Hash(bytes)}};
        catalog["addresses"]["sword_4141"] = {{"bundle", "sword_4141"}, {"asset", "sword_4141"}, {"kind", "Template"}};
        assets_test::WriteFile(Remote() / "catalog.json", catalog.dump());
        AssetCatalog& store = AssetCatalog::Instance();
        store.InitializeAsync();
        auto check = store.CheckForCatalogUpdates();
        ASSERT_TRUE(StepUntil([&] { return check->IsDone(); }));
        // Checked without stepping a frame, unlike the check before and the download after, so the
        // update has to be finished when the call returns.
        ASSERT_TRUE(store.UpdateCatalogs(check->Value())->Succeeded());
        // Fetched ahead, so the tests wait for the model to load and not for its transfer.
        auto download = store.DownloadDependenciesAsync({"sword_4141"});
        ASSERT_TRUE(StepUntil([&] { return download->IsDone(); }));
        ASSERT_TRUE(download->Succeeded()) << download->Error();
        manager = gameplay::skins::PlayerManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        // The database file lies under the fixture's root, so it is closed before the base class
        // tears down.
        engine::Prefs::Close();
        engine::Paths::SetResourcesPath({});
        AssetsFixture::TearDown();
    }
    // A panel for sword `id`, left disabled.
    LoadingSwordGuide* Panel(int id) {
        engine::GameObject* go = engine::GameObject::Create("SwordGuide");
        // Inactive before the component is added, so all its fields are set before it is first
        // enabled.
        go->SetActive(false);
        auto* panel = go->AddComponent<LoadingSwordGuide>();
        panel->m_id = id;
        panel->m_modelPosRts = engine::GameObject::Create("ModelPos")->AddComponent<engine::ui::RectTransform>();
        panel->m_addTxt = engine::GameObject::Create("Add")->AddComponent<engine::ui::Text>();
        panel->m_position = {1.0f, 2.0f, 3.0f};
        panel->m_scale = {2.0f, 2.0f, 2.0f};
        return panel;
    }
    // Borrowed from the manager's own instance; the fixture never frees it.
    gameplay::skins::PlayerManager* manager = nullptr;
};

TEST_F(LoadingSwordTest, AStoreSwordIsPlacedWhenItArrivesAndKeptByTheCharacterManager) {
    LoadingSwordGuide* panel = Panel(4141);
    panel->GetGameObject().SetActive(true);
    // The table's 120 is shown as 20, directly after the prefix. Text with 120 in that place would
    // put the first "20" one position later and fail.
    EXPECT_EQ(panel->m_addTxt->GetText().find("20"), std::string(str::kSwordBonusPrefix).size()) << panel->m_addTxt->GetText();
    // The bonus text is there as soon as the panel is enabled, but the model takes further frames.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(panel->model); }));
    engine::Transform& t = panel->model->GetTransform();
    EXPECT_EQ(t.Parent(), &panel->m_modelPosRts->GetTransform());
    EXPECT_EQ(t.LocalPosition(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(t.LocalScale(), (engine::Vector3{2.0f, 2.0f, 2.0f}));
    // Waited for separately: a model on the panel does not yet mean that the player's model is
    // loaded. The manager then lists it by model name, not by sword id.
    ASSERT_TRUE(StepUntil([&] { return data::SwordTable::Instance().GetItem(4141)->PlayerModelLoaded(); }));
    EXPECT_TRUE(manager->allSwords.contains("sword_4141"));

    panel->GetGameObject().SetActive(false);
    EXPECT_FALSE(panel->model) << "the model goes with the panel";
}

TEST_F(LoadingSwordTest, APanelDisabledBeforeTheModelArrivesPlacesNothingAndAMissingModelIsLogged) {
    LoadingSwordGuide* panel = Panel(4141);
    panel->GetGameObject().SetActive(true);
    // No frame passes between enabling and disabling, so the panel is already off during the
    // frames in which the model would arrive.
    panel->GetGameObject().SetActive(false);
    // Nothing signals that a model was not placed, so a fixed stretch is stepped instead: 60 steps
    // of 0.02, or 1.2 in all.
    for (int i = 0; i < 60; ++i) Step(0.02f);
    EXPECT_FALSE(panel->model);
    // Also catches a model that was attached under the panel without being recorded in its field.
    EXPECT_EQ(panel->m_modelPosRts->GetTransform().ChildCount(), 0);

    // Capturing starts only now, after the first panel's frames, so the line waited for comes from
    // the second panel.
    engine::LogCapture log;
    LoadingSwordGuide* gone = Panel(4142);
    gone->GetGameObject().SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return log.Contains(std::string(str::kErrSwordModel) + "sword_gone"); }));
    EXPECT_FALSE(gone->model);
}

}  // namespace
}  // namespace app
