// Model downloads and catalogue updates against a catalogue served on 127.0.0.1.

#include "src/services/DownloadManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "src/data/ClothTable.h"
#include "src/data/SkateTable.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/shop/ShopDownloadObj.h"
#include "src/services/RemoteAssetDownloader.h"
#include "tests/src/assets/AssetsFixture.h"
#include "tests/src/assets/BundleMaker.h"

namespace services {
namespace {

namespace fs = std::filesystem;
using assets_test::Hash;
using assets_test::MakeBundle;
using assets_test::WriteFile;

// Puts the download manager on top of the assets fixture's folders and local server. A test first
// publishes packages with ServeCatalogue, then makes the client adopt that catalogue with
// TakeCatalogue, and only then asks for items. Downloads advance as StepUntil steps the engine.
class DownloadManagerTest : public assets_test::AssetsFixture {
protected:
    void SetUp() override {
        // The base goes first, because the lines below use its root folder, engine and loader.
        AssetsFixture::SetUp();
        engine::Prefs::Open(root / "persistent/prefs.sqlite");
        engine::Platform::Reset();
        engine::Platform::Install(*engine);
        Loader().SetRemoteurl(RemotePattern());
        DownloadManager::ForgetInit();
        gameplay::skins::PlayerManager::ForgetInit();
    }
    void TearDown() override {
        // Undone in reverse: the platform and the prefs file, which lies under root, are let go
        // before the base takes its own things down.
        engine::Platform::Reset();
        engine::Prefs::Close();
        AssetsFixture::TearDown();
    }

    // One package per key, each holding a template.
    void ServeCatalogue(const std::vector<std::string>& keys, int version = 1) {
        nlohmann::json bundles = nlohmann::json::object();
        nlohmann::json addresses = nlohmann::json::object();
        for (const std::string& key : keys) {
            // Every package has the same content, so tests tell them apart by file name in the
            // server's request counts.
            const std::string bytes = MakeBundle({{"Model", "Template", "Model.json", R"({"name": "Model"})"}});
            WriteFile(Remote() / "catalog" / (key + ".bundle"), bytes);
            // Size and hash are taken from the very bytes just written, so the entry matches its
            // file. A test that wants a missing package deletes the file afterwards.
            bundles[key] = {{"file", key + ".bundle"}, {"size", bytes.size()}, {"hash", Hash(bytes)}};
            addresses[key] = {{"bundle", key}, {"asset", "Model"}, {"kind", "Template"}};
        }
        nlohmann::json catalog = {{"version", version}, {"bundles", bundles}, {"addresses", addresses}};
        WriteFile(Remote() / "catalog.json", catalog.dump());
    }
    // Takes the server's catalogue without fetching its packages.
    void TakeCatalogue() {
        assets::AssetCatalog& catalog = assets::AssetCatalog::Instance();
        catalog.InitializeAsync();
        auto check = catalog.CheckForCatalogUpdates();
        // The check needs engine steps to finish, whereas the update below is expected to be
        // complete on return. A failing ASSERT leaves only this helper, and the calling test
        // carries on.
        ASSERT_TRUE(StepUntil([&] { return check->IsDone(); }));
        ASSERT_TRUE(check->Succeeded()) << check->Error();
        ASSERT_TRUE(catalog.UpdateCatalogs(check->Value())->Succeeded());
    }
    static std::shared_ptr<data::SkateData> Skate(int id, const std::string& model) {
        auto skate = std::make_shared<data::SkateData>();
        skate->Id = id;
        skate->Model = model;
        skate->LoadMode = 1;
        return skate;
    }
    static std::shared_ptr<data::SwordData> Sword(int id, const std::string& model) {
        auto sword = std::make_shared<data::SwordData>();
        sword->Id = id;
        sword->Model = model;
        sword->LoadMode = 1;
        return sword;
    }
    screens::ShopDownloadObj* Indicator(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        // The image gets an object of its own, so it can be switched off, as happens after a
        // failed download, without switching off the indicator's object.
        engine::GameObject* image = engine::GameObject::Create(name + "Image");
        auto* indicator = object->AddComponent<screens::ShopDownloadObj>();
        indicator->m_loadingImg = image->AddComponent<engine::ui::Image>();
        return indicator;
    }
    // Listed in the order in which a skate's packages are requested. With five keys, each finished
    // one is worth 0.2 of progress, and the trail, being third, leaves 0.4 when it fails.
    static std::vector<std::string> SkateKeys(const std::string& model) {
        return {model, model + "_wheels", model + "_trail", model + "_glow", model + "_deck"};
    }
};

TEST_F(DownloadManagerTest, ItemsDownloadOneAfterAnotherInRequestOrder) {
    std::vector<std::string> keys = SkateKeys("sk_a");
    keys.push_back("sw_b");
    keys.push_back("sw_c");
    ServeCatalogue(keys);
    TakeCatalogue();
    auto skate = Skate(5107, "sk_a");
    auto first = Sword(4101, "sw_b");
    auto second = Sword(4102, "sw_c");
    auto* indicator = Indicator("skate");
    std::vector<int> loaded;
    DownloadManager* manager = DownloadManager::Instance();
    manager->DownloadPlayerModel(skate, indicator, [&](int id) { loaded.push_back(id); });
    manager->DownloadPlayerModel(first, nullptr, [&](int id) { loaded.push_back(id); });
    manager->DownloadPlayerModel(second, nullptr, [&](int id) { loaded.push_back(id); });
    // Asked again while it runs: ignored, its callback never runs.
    manager->DownloadPlayerModel(first, nullptr, [&](int) { loaded.push_back(-1); });
    // The repeated request for 4101 has added no second entry. The item being downloaded stays at
    // the front until it is finished.
    EXPECT_EQ(manager->downloadQueue, (std::vector<int>{5107, 4101, 4102}));
    EXPECT_TRUE(skate->IsLoadingModel);
    EXPECT_TRUE(indicator->Animating());

    std::vector<float> progress;
    ASSERT_TRUE(StepUntil([&] {
        // Records progress only when it changes. The exact list expected below therefore also
        // requires that no two keys finish between two looks.
        if (progress.empty() || progress.back() != indicator->progress) progress.push_back(indicator->progress);
        // A later item never fetches while an earlier one is first in the queue.
        if (!manager->downloadQueue.empty() && manager->downloadQueue.front() == 5107) {
            EXPECT_EQ(server.RequestCount("/catalog/sw_b.bundle"), 0);
        }
        return manager->downloadQueue.empty();
    }));
    // Vectors of float compare with ==, so the values must be these exact floats. A finished count
    // divided by five gives them, for instance 3.0f / 5 is 0.6f.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
    // A -1 in this list would mean that the ignored request's callback had run.
    EXPECT_EQ(loaded, (std::vector<int>{5107, 4101, 4102}));
    EXPECT_TRUE(skate->PlayerModelLoaded());
    EXPECT_FALSE(first->IsLoadingModel);
    // An id left behind here would still mark its item as loading after the queue is done.
    EXPECT_TRUE(manager->loadingIds.empty());
}

TEST_F(DownloadManagerTest, AFailingKeyStopsItsItemWhichCanBeAskedForAgain) {
    ServeCatalogue(SkateKeys("sk_a"));
    TakeCatalogue();
    // The third package is gone from the server.
    fs::remove(Remote() / "catalog/sk_a_trail.bundle");
    auto skate = Skate(5107, "sk_a");
    auto* indicator = Indicator("skate");
    int loaded = 0;
    DownloadManager* manager = DownloadManager::Instance();
    manager->DownloadPlayerModel(skate, indicator, [&](int) { ++loaded; });
    // The queue empties after a failure as well, so this wait means the item has ended, not that
    // it succeeded. The checks below tell which.
    ASSERT_TRUE(StepUntil([&] { return manager->downloadQueue.empty(); }));
    // Two of the five keys were finished before the trail failed: 2 / 5.
    EXPECT_FLOAT_EQ(indicator->progress, 0.4f);
    EXPECT_FALSE(indicator->Animating());
    EXPECT_FALSE(indicator->m_loadingImg->GetGameObject().ActiveSelf());
    EXPECT_EQ(server.RequestCount("/catalog/sk_a_glow.bundle"), 0) << "the keys after the failure are not asked for";
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(skate->IsLoadingModel);
    EXPECT_FALSE(skate->PlayerModelLoaded());

    // Back on the server: a later request downloads the rest and loads the model.
    ServeCatalogue(SkateKeys("sk_a"));
    // Asks with the same skate, which works only because the failure cleared its loading flag. The
    // catalogue need not be taken again, since the packages were rebuilt from the same content
    // under the same names.
    manager->DownloadPlayerModel(skate, indicator, [&](int) { ++loaded; });
    ASSERT_TRUE(StepUntil([&] { return manager->downloadQueue.empty(); }));
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(skate->PlayerModelLoaded());
}

TEST_F(DownloadManagerTest, OfflineOrWithoutKeys) {
    ServeCatalogue({"cl_a"});
    TakeCatalogue();
    auto network = std::make_unique<engine::DesktopNetwork>();
    // Goes offline only after the catalogue has been taken, so that the refusal concerns the
    // download request alone.
    network->SetReachability(engine::NetworkReachability::NotReachable);
    engine::Platform::SetNetwork(std::move(network));
    auto sword = Sword(4101, "sw_b");
    auto* indicator = Indicator("sword");
    DownloadManager* manager = DownloadManager::Instance();
    manager->DownloadPlayerModel(sword, indicator, [](int) {});
    EXPECT_TRUE(manager->downloadQueue.empty()) << "offline: only the toast";
    EXPECT_FALSE(sword->IsLoadingModel);
    EXPECT_FALSE(indicator->Animating());

    // Drops the unreachable network installed above, so the next request is let through.
    engine::Platform::SetNetwork(nullptr);
    // A cloth lists no keys: straight to the preload.
    auto cloth = std::make_shared<data::ClothData>();
    cloth->Id = 3201;
    cloth->Model = "cl_a";
    int loaded = 0;
    // Clears the record so that the count at the end covers this one download.
    server.ClearRequests();
    manager->DownloadPlayerModel(cloth, nullptr, [&](int) { ++loaded; });
    // Waits for the callback as well as the empty queue, so the test does not depend on which of
    // them comes first.
    ASSERT_TRUE(StepUntil([&] { return manager->downloadQueue.empty() && loaded == 1; }));
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(server.RequestCount("/catalog/cl_a.bundle"), 1) << "fetched once, by the preload's load";
}

// The four downloaders run in a fixed order, each building on the state the last one left: no
// catalogue on the server, a first one with two packages, the same one again, and version 2 with a
// label that cannot be resolved.
TEST_F(DownloadManagerTest, CatalogueUpdatesDownloadWhatTheyList) {
    // A failed check counts as no update.
    auto* failed = engine::GameObject::Create("failed")->AddComponent<RemoteAssetDownloader>();
    ASSERT_TRUE(StepUntil([&] { return failed->Finished(); }));
    EXPECT_TRUE(failed->collectedKeys.empty());

    ServeCatalogue({"a", "b"});
    auto* some = engine::GameObject::Create("some")->AddComponent<RemoteAssetDownloader>();
    ASSERT_TRUE(StepUntil([&] { return some->Finished(); }));
    EXPECT_EQ(some->collectedKeys.size(), 2u);
    EXPECT_TRUE(fs::exists(Cache() / "catalog/a.bundle"));
    EXPECT_TRUE(fs::exists(Cache() / "catalog/b.bundle"));

    // Forgets the fetches of the previous downloader, which would otherwise be counted against the
    // one that must fetch nothing.
    server.ClearRequests();
    auto* none = engine::GameObject::Create("none")->AddComponent<RemoteAssetDownloader>();
    ASSERT_TRUE(StepUntil([&] { return none->Finished(); }));
    EXPECT_TRUE(none->collectedKeys.empty()) << "the catalogue in use is the server's";
    EXPECT_EQ(server.RequestCount("/catalog/a.bundle"), 0);
    EXPECT_FALSE(some->Failed());

    // An update whose keys cannot be sized (a label names an address the catalogue lacks) is a
    // failure, not "nothing to fetch".
    nlohmann::json catalog = nlohmann::json::parse(assets_test::ReadFile(Remote() / "catalog.json"));
    // The version has to rise from 1, or the check would find the catalogue already in use and
    // never reach the sizing. The packages stay as they are.
    catalog["version"] = 2;
    // The braces build an object with one member, group, holding the array of two strings. The
    // address a exists, gone does not.
    catalog["labels"] = {{"group", {"a", "gone"}}};
    WriteFile(Remote() / "catalog.json", catalog.dump());
    // Made before the downloader, so the error is captured whenever it is logged during the run.
    engine::LogCapture log;
    auto* unsized = engine::GameObject::Create("unsized")->AddComponent<RemoteAssetDownloader>();
    ASSERT_TRUE(StepUntil([&] { return unsized->Finished(); }));
    // Keys were collected before the failure, which sets this case apart from a failed check,
    // where the list stays empty.
    EXPECT_FALSE(unsized->collectedKeys.empty());
    EXPECT_TRUE(unsized->Failed());
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "size unknown"));
}

}  // namespace
}  // namespace services
