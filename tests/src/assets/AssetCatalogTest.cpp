// The remote asset catalogue on the local resource server: sizes, verified package downloads,
// loading by address, the refresh task and the prefetcher.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <tuple>
#include <vector>

#include "engine/content/Template.h"
#include "engine/content/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeImpl.h"
#include "src/assets/AssetCatalog.h"
#include "src/assets/AssetCatalogPrefetcher.h"
#include "tests/src/assets/AssetsFixture.h"
#include "tests/src/assets/BundleMaker.h"

namespace assets_test {
namespace {

using assets::AssetCatalog;

// Runs the remote catalogue against files in the local server folder, from the published
// catalog.json to an instantiated object. The fixture publishes two packages, where fx depends on
// shared, and Refresh makes the client take that catalogue before sizes, downloads or loads are
// asked for. Downloads land in the cache folder, which the tests read directly to see what was
// stored. Handles finish over engine steps, so most waits go through StepUntil. TaskHost is an
// empty component that gives the refresh task an object to run on.
class TaskHost : public engine::Component {
    ENGINE_COMPONENT(TaskHost)
};
ENGINE_DEFINE_COMPONENT(TaskHost, engine::Component)

class AssetCatalogTest : public AssetsFixture {
protected:
    // Serve comes last because it reads the sizes and hashes of both packages, which must be built
    // by then.
    void SetUp() override {
        AssetsFixture::SetUp();
        Loader().SetRemoteurl(RemotePattern());
        fx = MakeBundle({{"Spark", "Template", "Spark.json", R"({"name": "Spark"})"}});
        shared = MakeBundle({{"note", "TextAsset", "note.txt", "shared words"}});
        WriteFile(Remote() / "catalog/fx.bundle", fx);
        WriteFile(Remote() / "catalog/shared.bundle", shared);
        Serve(Hash(fx));
    }
    // The hash of fx is a parameter so that a test can publish a catalogue that disagrees with the
    // file. The size stays true, which leaves the hash as the only difference.
    void Serve(const std::string& fxHash) {
        // nlohmann makes an object of a braced list whose elements are all pairs starting with a
        // string, and an array of other lists. So "deps" and "preload" become arrays of one
        // string. The label leads to the address Fx/Spark, that to the package fx, and that to
        // shared.
        nlohmann::json catalog = {
            {"version", 2},
            {"bundles",
             {{"fx", {{"file", "fx.bundle"}, {"size", fx.size()}, {"hash", fxHash}, {"deps", {"shared"}}}},
              {"shared", {{"file", "shared.bundle"}, {"size", shared.size()}, {"hash", Hash(shared)}}}}},
            {"addresses",
             {{"Fx/Spark", {{"bundle", "fx"}, {"asset", "Spark"}, {"kind", "Template"}}},
              {"Words", {{"bundle", "shared"}, {"asset", "note"}, {"kind", "TextAsset"}}}}},
            {"labels", {{"preload", {"Fx/Spark"}}}}};
        WriteFile(Remote() / "catalog.json", catalog.dump());
    }
    // Takes the server's catalogue.
    void Refresh() {
        // Only the update check is waited for. UpdateCatalogs has to succeed within its call,
        // since its handle is read straight away.
        AssetCatalog& catalog = AssetCatalog::Instance();
        catalog.InitializeAsync();
        auto check = catalog.CheckForCatalogUpdates();
        ASSERT_TRUE(StepUntil([&] { return check->IsDone(); }));
        ASSERT_TRUE(check->Succeeded()) << check->Error();
        // The check answers with the names of the catalogues that have something new, and this
        // list is what UpdateCatalogs takes.
        ASSERT_EQ(check->Value(), std::vector<std::string>{"catalog"});
        ASSERT_TRUE(catalog.UpdateCatalogs(check->Value())->Succeeded());
    }
    // Gives the bytes still to be fetched for a key, which is 0 once its packages are stored. The
    // ASSERT macros need a function returning void, so this one uses EXPECT.
    std::int64_t Size(const std::string& key) {
        auto size = AssetCatalog::Instance().GetDownloadSizeAsync({key});
        EXPECT_TRUE(size->Succeeded());
        return size->Value();
    }

    std::string fx;
    std::string shared;
};

TEST_F(AssetCatalogTest, AKeyDownloadsItsPackagesWithTheirDependencies) {
    Refresh();
    // The label covers one address in fx, but the sum includes shared because fx depends on it.
    EXPECT_EQ(Size("preload"), static_cast<std::int64_t>(fx.size() + shared.size()));
    auto download = AssetCatalog::Instance().DownloadDependenciesAsync({"preload"});
    float last = 0.0f;
    bool monotone = true;
    // The check runs at every step, and `monotone` stays false after a single fall, so a brief
    // step back is not lost.
    ASSERT_TRUE(StepUntil([&] {
        monotone = monotone && download->Progress() >= last;
        last = download->Progress();
        return download->IsDone();
    }));
    ASSERT_TRUE(download->Succeeded()) << download->Error();
    EXPECT_TRUE(monotone);
    EXPECT_EQ(Size("preload"), 0);
    EXPECT_EQ(ReadFile(Cache() / "catalog/fx.bundle"), fx);

    auto load = AssetCatalog::Instance().LoadAssetAsync("Fx/Spark");
    ASSERT_TRUE(StepUntil([&] { return load->IsDone(); }));
    ASSERT_TRUE(load->Succeeded()) << load->Error();
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Template>(load->Value())->Root()->Name(), "Spark");
    // An unknown key gives a failed handle rather than a size of 0, which would look like "already
    // downloaded".
    EXPECT_FALSE(AssetCatalog::Instance().GetDownloadSizeAsync({"NoSuchKey"})->Succeeded());
}

// Parsing needs only text, so this test does without the fixture. The numbers are pasted in as raw
// text to reach the parser in the very form written here, such as 1e22.
TEST(AssetCatalogParse, NumbersThatAreNoWholeNumberInRangeAreRefusedByField) {
    const auto catalog = [](const std::string& version, const std::string& size) {
        return R"({"version": )" + version + R"(, "bundles": {"fx": {"file": "fx.bundle", "hash": "h", "size": )" +
               size + "}}}";
    };
    std::string error;
    const auto good = AssetCatalog::Parse(catalog("3", "1200"), error);
    ASSERT_TRUE(good) << error;
    EXPECT_EQ(good->version, 3);
    EXPECT_EQ(good->bundles.at("fx").size, 1200);
    // The powers of ten lie far outside 64 bits, which end near 9.2e18, and 2.5 has a fraction.
    // The third value is the dotted path that the error must contain, so a bad size names its
    // package as well.
    const std::vector<std::tuple<std::string, std::string, std::string>> bad = {
        {"1e22", "1200", "version"},
        {"-1e300", "1200", "version"},
        {"2.5", "1200", "version"},
        {"3", "1e30", "bundles.fx.size"},
        {"3", "-1e300", "bundles.fx.size"},
    };
    for (const auto& [version, size, field] : bad) {
        SCOPED_TRACE(version + " " + size);
        EXPECT_FALSE(AssetCatalog::Parse(catalog(version, size), error));
        EXPECT_NE(error.find(field), std::string::npos) << error;
    }
}

TEST_F(AssetCatalogTest, APackageThatDoesNotMatchItsCatalogueIsNotStored) {
    // This replaces the catalogue written in SetUp and must come before Refresh, which takes
    // whatever is being served.
    Serve(Hash("something else"));
    Refresh();
    auto download = AssetCatalog::Instance().DownloadDependenciesAsync({"Fx/Spark"});
    ASSERT_TRUE(StepUntil([&] { return download->IsDone(); }));
    EXPECT_TRUE(download->Failed());
    EXPECT_FALSE(fs::exists(Cache() / "catalog/fx.bundle"));
    // Packages are checked one by one: shared matches its own hash and stays stored although the
    // download as a whole failed.
    EXPECT_TRUE(fs::exists(Cache() / "catalog/shared.bundle"));
}

TEST_F(AssetCatalogTest, TheRefreshTaskFetchesWhatTheKeysNeedAndObjectsLoadByAddress) {
    auto* host = engine::GameObject::Create("host")->AddComponent<TaskHost>();
    auto task = host->StartTask(Loader().RefreshCatalogues());
    ASSERT_TRUE(StepUntil([&] { return !task.IsRunning(); }));
    // No download was asked for here, so the file in the cache shows that the refresh task fetched
    // the packages itself.
    EXPECT_EQ(ReadFile(Cache() / "catalog/shared.bundle"), shared);
    EXPECT_TRUE(fs::exists(Cache() / std::string(assets::str::kCatalogFileName)));

    int calls = 0;
    // LoadStart comes before the batch. IsLoadEnd and GetProgress then speak for the two objects
    // asked for after it.
    Loader().LoadStart();
    Loader().PreLoadObject("Fx/Spark", [&](const auto&) { ++calls; });
    Loader().PreLoadObject("Words", [&](const auto&) { ++calls; });
    ASSERT_TRUE(StepUntil([&] { return Loader().IsLoadEnd(); }));
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(Loader().GetProgress(), 1.0f);
    engine::GameObject* copy = Loader().InstantiateObject("Fx/Spark");
    ASSERT_NE(copy, nullptr);
    // rfind with position 0 tests only the start of the name, so a copy may carry a suffix after
    // "Spark".
    EXPECT_EQ(copy->Name().rfind("Spark", 0), 0u) << copy->Name();
    // "Words" is loaded but is a text, which cannot be instantiated, and "Nothing" is no address.
    // Both give null.
    EXPECT_EQ(Loader().InstantiateObject("Words"), nullptr);
    EXPECT_EQ(Loader().InstantiateObject("Nothing"), nullptr);
}

TEST_F(AssetCatalogTest, ThePrefetcherLogsTheSizeAndItsProgressUntilDone) {
    Refresh();
    // Capturing starts after Refresh, so the lines checked below come from the prefetcher.
    engine::LogCapture log;
    auto* prefetcher = engine::GameObject::Create("prefetch")->AddComponent<assets::AssetCatalogPrefetcher>();
    ASSERT_TRUE(StepUntil([&] { return prefetcher->Finished(); }));
    EXPECT_TRUE(log.Contains(std::to_string(fx.size() + shared.size())));
    // The last progress line ends in a plain "1", the value for complete.
    EXPECT_TRUE(log.Contains(std::string(assets::str::kPrefetchLabel) + std::string(assets::str::kPrefetchProgress) + "1"));
    EXPECT_TRUE(prefetcher->DownloadHandle()->Succeeded());

    // Everything is on the device now: size 0, done at once, one progress line.
    log.Clear();
    // No frame is stepped between adding the component and the check, so with nothing to fetch it
    // has to finish while being added.
    auto* again = engine::GameObject::Create("again")->AddComponent<assets::AssetCatalogPrefetcher>();
    EXPECT_TRUE(again->Finished());
    EXPECT_TRUE(log.Contains(std::string(assets::str::kPrefetchLabel) + " bytes to download: 0"));
}

}  // namespace
}  // namespace assets_test
