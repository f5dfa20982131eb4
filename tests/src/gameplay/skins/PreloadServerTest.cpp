// The character manager's preloads against the asset catalogue on the local resource server:
// download size zero or positive, the downloaded flag, the in-use preload against the background
// ones, and the single-item load after a download.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "src/assets/AssetCatalog.h"
#include "src/gameplay/PlayerShield.h"
#include "tests/src/assets/AssetsFixture.h"
#include "tests/src/assets/BundleMaker.h"
#include "tests/src/gameplay/skins/SkinsFixture.h"

namespace gameplay::skins {
namespace {

using assets::AssetCatalog;
using testing::Row;
using testing::TableText;

// Publishes four single-template bundles in the fixture's remote folder and fills the three item
// tables with rows whose Model equals a bundle's address. Each test therefore starts with a
// current catalogue, nothing downloaded and a fresh manager. Rows 3033, 5101 and 4101 have no
// LoadMode cell and no bundle.
class PreloadServerTest : public assets_test::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        engine::Paths::SetResourcesPath(root / "res");
        engine::Prefs::Open(root / "prefs.sqlite");
        assets_test::WriteFile(root / "res/Tables/Actors.txt",
                               TableText("Actors", {{{"Id", "3033"}, {"Model", "actor_tala"}},
                                                    {{"Id", "3040"}, {"Model", "actor_dl"}, {"LoadMode", "1"}}}));
        assets_test::WriteFile(root / "res/Tables/Skates.txt",
                               TableText("Skates", {{{"Id", "5101"}, {"Model", "skate_5101"}},
                                                    {{"Id", "5116"}, {"Model", "skate_5116"}, {"LoadMode", "1"}},
                                                    {{"Id", "5117"}, {"Model", "skate_5117"}, {"LoadMode", "1"}}}));
        assets_test::WriteFile(root / "res/Tables/Swords.txt",
                               TableText("Swords", {{{"Id", "4101"}, {"Model", "sword_4101"}},
                                                    {{"Id", "4141"}, {"Model", "sword_4141"}, {"LoadMode", "1"}}}));
        // The tables are process-wide instances, so they are read again once the files above
        // exist; otherwise they could still hold the rows of an earlier test.
        data::ActorTable::Instance().Reload();
        data::SkateTable::Instance().Reload();
        data::SwordTable::Instance().Reload();
        Loader().SetRemoteurl(RemotePattern());
        const std::string model = R"({"name": "M"})";
        std::map<std::string, std::string> bundles;
        nlohmann::json catalog = {{"version", 1}, {"bundles", nlohmann::json::object()}, {"addresses", nlohmann::json::object()}};
        // One name serves as bundle name, address and asset name, so a row's Model can be used
        // directly as a download key. Size and hash are taken from the very bytes written, which
        // keeps the catalogue in step with the file.
        for (const char* name : {"actor_dl", "skate_5116", "skate_5117", "sword_4141"}) {
            const std::string bytes = assets_test::MakeBundle({{name, "Template", std::string(name) + ".json", model}});
            assets_test::WriteFile(Remote() / "catalog" / (std::string(name) + ".bundle"), bytes);
            catalog["bundles"][name] = {{"file", std::string(name) + ".bundle"}, {"size", bytes.size()}, {"hash", assets_test::Hash(bytes)}};
            catalog["addresses"][name] = {{"bundle", name}, {"asset", name}, {"kind", "Template"}};
        }
        assets_test::WriteFile(Remote() / "catalog.json", catalog.dump());
        AssetCatalog& store = AssetCatalog::Instance();
        store.InitializeAsync();
        auto check = store.CheckForCatalogUpdates();
        // A fatal failure here leaves SetUp early with `manager` still null; gtest then skips the
        // test body but still runs TearDown.
        ASSERT_TRUE(StepUntil([&] { return check->IsDone(); }));
        ASSERT_TRUE(store.UpdateCatalogs(check->Value())->Succeeded());
        engine::GameObject::Create("PlayerParent")->AddComponent<PlayerParent>();
        manager = PlayerManager::Instance();
    }
    void TearDown() override {
        // Preferences and the resource path both point under `root`, so they are let go before the
        // base fixture's own teardown.
        engine::Prefs::Close();
        engine::Paths::SetResourcesPath({});
        AssetsFixture::TearDown();
    }
    // Steps frames until the download ends. The assertions leave only this helper, so after a
    // failure the calling test carries on, already marked as failed.
    void Download(const std::string& key) {
        auto download = AssetCatalog::Instance().DownloadDependenciesAsync({key});
        ASSERT_TRUE(StepUntil([&] { return download->IsDone(); }));
        ASSERT_TRUE(download->Succeeded()) << download->Error();
    }
    // Runs `task` on the manager until it ends; the frames it took.
    int Run(engine::Task task) {
        const engine::TaskHandle handle = manager->StartTask(std::move(task));
        int frames = 0;
        StepUntil([&] {
            ++frames;
            return !handle.IsRunning();
        });
        // The counter goes up once per check, including the one that finds the task ended: a task
        // seen ended at the first check gives 0, at the fourth 3.
        return frames - 1;
    }
    PlayerManager* manager = nullptr;
};

TEST_F(PreloadServerTest, OnlyWhatIsOnTheDeviceLoadsAndTheBackgroundNeedsTheFlag) {
    auto skate = data::SkateTable::Instance().GetItem(5116);
    auto other = data::SkateTable::Instance().GetItem(5117);
    skate->SetPlayerModelLoaded(true);
    other->SetPlayerModelLoaded(false);
    Run(manager->PreLoadAllSkate());
    EXPECT_TRUE(manager->allSkates.empty()) << "nothing is on the device yet";
    EXPECT_FALSE(skate->PlayerModelLoaded()) << "a missing download clears the flag";

    Download("skate_5116");
    Download("skate_5117");
    // The first preload cleared this flag, so it has to be raised again or 5116 would be left out
    // just like 5117.
    skate->SetPlayerModelLoaded(true);
    Run(manager->PreLoadAllSkate());
    EXPECT_TRUE(manager->allSkates.contains("skate_5116"));
    EXPECT_FALSE(manager->allSkates.contains("skate_5117")) << "on the device but never flagged as downloaded";

    // The flag of 5117 is still false and the check above showed it absent, so its presence
    // afterwards can only come from the in-use preload.
    data::SkateTable::Instance().SetSkateId(5117);
    Run(manager->PreloadAllInUseItem());
    EXPECT_TRUE(manager->allSkates.contains("skate_5117")) << "the board in use loads whatever its flag";
}

TEST_F(PreloadServerTest, DownloadedItemsInUseAndSingleItemsLoadFromTheStore) {
    for (const char* key : {"actor_dl", "skate_5116", "sword_4141"}) Download(key);
    for (int id : {3040}) data::ActorTable::Instance().GetItem(id)->SetPlayerModelLoaded(true);
    data::GameState::SetSelectedPlayerId(3040);
    data::SkateTable::Instance().SetSkateId(5116);
    data::SwordTable::Instance().SetSwordId(4141);
    Run(manager->PreloadAllInUseItem());
    EXPECT_TRUE(manager->m_actorTemplates.contains("actor_dl"));
    EXPECT_TRUE(manager->allSwords.contains("sword_4141"));
    EXPECT_TRUE(manager->allSkates.contains("skate_5116"));

    bool called = false;
    auto sword = data::SwordTable::Instance().GetItem(4141);
    sword->IsLoadingModel = true;
    // The in-use preload already put this sword in the map; without emptying it the last check
    // would pass even if the single load stored nothing.
    manager->allSwords.clear();
    // The callback sets `called` only for id 4141, so a call with another id leaves the wait below
    // to fail.
    manager->PreloadNewPlayer(*sword, [&](int id) { called = id == 4141; }, {});
    ASSERT_TRUE(StepUntil([&] { return called; }));
    EXPECT_FALSE(sword->IsLoadingModel);
    EXPECT_TRUE(manager->allSwords.contains("sword_4141"));
}

}  // namespace
}  // namespace gameplay::skins
