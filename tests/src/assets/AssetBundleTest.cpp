// Our asset bundles: made from bytes at once or across frames, assets by type, unloading, and the
// bundle cache over the main resource group.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/content/Template.h"
#include "engine/content/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Mesh.h"
#include "src/assets/AssetBundle.h"
#include "src/assets/AssetBundleCache.h"
#include "tests/src/assets/AssetsFixture.h"
#include "tests/src/assets/BundleMaker.h"

namespace assets_test {
namespace {

using assets::AssetBundle;
using assets::AssetBundleCache;

// Builds bundles in memory and checks the ways in and out of them: typed lookup, loading at once
// or over frames, unloading, and a static cache in front. MakeBundle returns a string, which Bytes
// turns into the byte vector the memory loaders take. Loading across frames only moves when the
// engine is stepped, so those tests loop until the request or callback answers. The cache fixture
// builds on the plain one and puts the same entries into two files of the main group, so its tests
// go by path instead of by bytes.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Each entry gives the asset name, its kind, the file inside the bundle and the content. Lookup
// goes by name and not by file, so "Spark" finds fx/Spark.json. The order matters too, because the
// name list is expected back in this sequence.
const std::vector<BundleEntry> kEntries = {
    {"readme", "TextAsset", "readme.txt", "hello bundle"},
    {"Spark", "Template", "fx/Spark.json", R"({"name": "Spark", "children": [{"name": "Glow"}]})"},
    {"beep", "AudioClip", "beep.wav", MakeWav(800)},
    {"quad", "Mesh", "quad.json", R"({"vertices": [0,0,0, 1,0,0, 1,1,0, 0,1,0], "triangles": [0,1,2, 0,2,3]})"},
};

class AssetBundleTest : public AssetsFixture {
protected:
    // The cache is static and holds bundles beyond a single test. It is emptied while the base
    // fixture still stands, so that no bundle is carried into the next test.
    void TearDown() override {
        AssetBundleCache::Clear();
        AssetsFixture::TearDown();
    }
};

TEST_F(AssetBundleTest, AssetsLoadByNameAndKind) {
    auto bundle = AssetBundle::LoadFromMemory(Bytes(MakeBundle(kEntries)), "test.bundle");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"readme", "Spark", "beep", "quad"}));
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("readme")->Text(), "hello bundle");
    auto spark = bundle->LoadAsset<engine::Template>("Spark");
    ASSERT_TRUE(spark);
    EXPECT_EQ(spark->Root()->Name(), "Spark");
    EXPECT_EQ(bundle->LoadAsset<engine::AudioClip>("beep")->Samples(), 800);
    // The quad is two triangles of three indices each, which gives 6.
    EXPECT_EQ(bundle->LoadAsset<engine::Mesh>("quad")->Indices().size(), 6u);
    // Decoded once; another kind than the entry's is not there.
    EXPECT_EQ(bundle->LoadAsset<engine::Template>("Spark"), spark);
    EXPECT_EQ(bundle->LoadAsset<engine::AudioClip>("readme"), nullptr);
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("missing"), nullptr);
    // Any entry reads as its raw bytes.
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("beep")->Text().substr(0, 4), "RIFF");
}

TEST_F(AssetBundleTest, WhatIsNotABundleMakesNone) {
    // The first member's data starts after its 30-byte local header and its name.
    std::string corrupt = MakeBundle({{"readme", "TextAsset", "readme.txt", Pattern(4000)}});
    // 30 header bytes and the 10 letters of "readme.txt" put the first data byte at offset 40, so
    // this changes offset 48, inside the data. XOR with a nonzero value is sure to alter the byte,
    // while the header and the name stay whole.
    corrupt[30 + 10 + 8] ^= 0x55;
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Each case passes its own description as the bundle name, and the error must contain it. The
    // log capture is made anew in every round, so an earlier error cannot satisfy a later case.
    for (const Case& c : {Case{"not a zip", "plain text"}, Case{"empty", ""},
                          Case{"manifest names a missing file", MakeBundle({}, R"({"assets": [{"name": "a", "kind": "TextAsset", "file": "a.txt"}]})")},
                          Case{"no manifest list", MakeBundle({}, R"({"things": []})")}}) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        EXPECT_EQ(AssetBundle::LoadFromMemory(Bytes(c.bytes), c.what), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogChannel::Error, c.what));
    }
    // A damaged member opens, but is found out when read.
    auto request = AssetBundle::LoadFromMemoryAsync(Bytes(corrupt), "corrupt.bundle");
    // The damage shows up as a failed request with a null bundle, reached by stepping frames, and
    // not as a null request.
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
    EXPECT_TRUE(request->Failed());
    EXPECT_EQ(request->Bundle(), nullptr);
}

TEST_F(AssetBundleTest, ABundleLoadsAcrossFrames) {
    std::vector<BundleEntry> many;
    // The seed `i` makes the twenty texts differ, so the later check of "t19" would notice a
    // mix-up of entries.
    for (int i = 0; i < 20; ++i) many.push_back({"t" + std::to_string(i), "TextAsset", "t" + std::to_string(i) + ".txt", Pattern(500, i)});
    auto request = AssetBundle::LoadFromMemoryAsync(Bytes(MakeBundle(many)), "many.bundle");
    EXPECT_FALSE(request->IsDone());
    std::vector<float> progress;
    int frames = 0;
    // The limit of 20 frames ends the loop if the request never finishes; the assertion after it
    // then reports the failure.
    while (!request->IsDone() && frames < 20) {
        engine->Step(0.016f);
        progress.push_back(request->Progress());
        ++frames;
    }
    ASSERT_TRUE(request->Succeeded());
    // Twenty entries in four frames average five a frame. A change to how much work one frame does
    // changes this number.
    EXPECT_EQ(frames, 4);
    // Equal neighbours count as sorted, so progress may pause but must not fall.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(request->Bundle()->LoadAsset<engine::TextAsset>("t19")->Text(), Pattern(500, 19));
}

TEST_F(AssetBundleTest, UnloadingWithItsObjectsDestroysWhatItMade) {
    auto bundle = AssetBundle::LoadFromMemory(Bytes(MakeBundle(kEntries)), "test.bundle");
    auto text = bundle->LoadAsset<engine::TextAsset>("readme");
    auto spark = bundle->LoadAsset<engine::Template>("Spark");
    // With false, assets already handed out keep their content, but the bundle gives out nothing
    // more, not even "readme", which it had decoded before.
    bundle->Unload(false);
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("readme"), nullptr);
    EXPECT_EQ(text->Text(), "hello bundle");
    EXPECT_NE(spark->Root(), nullptr);

    auto again = AssetBundle::LoadFromMemory(Bytes(MakeBundle(kEntries)), "test.bundle");
    auto spark2 = again->LoadAsset<engine::Template>("Spark");
    // With true, the template object is still held here but its root is gone. Whoever keeps such a
    // pointer across an unload has to expect a null Root().
    again->Unload(true);
    EXPECT_EQ(spark2->Root(), nullptr);
}

class AssetBundleCacheTest : public AssetBundleTest {
protected:
    // The folder has to be written before InitLocal, which sets up the "main" group from it. Both
    // bundles hold equal entries, so only the path tells them apart.
    void SetUp() override {
        AssetBundleTest::SetUp();
        WriteResourceFolder(Shipped(), 1,
                            {{"main", {{"bundles/ui.bundle", MakeBundle(kEntries)}, {"bundles/fx.bundle", MakeBundle(kEntries)}}}});
        ASSERT_TRUE(InitLocal({"main"}));
    }
};

TEST_F(AssetBundleCacheTest, OneLoadPerPathAndThenTheCachedBundle) {
    std::vector<std::shared_ptr<AssetBundle>> got;
    auto keep = [&](const std::shared_ptr<AssetBundle>& b) { got.push_back(b); };
    AssetBundleCache::LoadAssetBundle("Bundles/UI.bundle", keep);
    AssetBundleCache::LoadAssetBundle("bundles/ui.bundle", keep);
    // The one answer so far belongs to the second call: asking for a path that is still loading
    // gives null at once and does not wait. The first call's answer arrives later as got[1]. The
    // two spellings differ only in case and count as one path.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], nullptr);
    ASSERT_TRUE(StepUntil([&] { return got.size() == 2; }));
    ASSERT_TRUE(got[1]);
    AssetBundleCache::LoadAssetBundle("BUNDLES/ui.bundle", keep);
    // A cached bundle is answered inside the call, with no frame in between, and it is the same
    // object as before.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[2], got[1]);
    EXPECT_EQ(AssetBundleCache::LoadAsset<engine::TextAsset>("bundles/UI.bundle", "readme")->Text(), "hello bundle");
}

TEST_F(AssetBundleCacheTest, KeptBundlesSurviveUnloadingAll) {
    int answers = 0;
    // The last argument, true, marks the bundle as kept. The fx bundle is loaded without it, so
    // unloading all removes that one alone.
    AssetBundleCache::LoadAssetBundle("bundles/ui.bundle", [&](const auto&) { ++answers; }, true);
    AssetBundleCache::LoadAssetBundle("bundles/fx.bundle", [&](const auto&) { ++answers; });
    ASSERT_TRUE(StepUntil([&] { return answers == 2; }));
    AssetBundleCache::UnloadAllAssetBunblde();
    EXPECT_TRUE(AssetBundleCache::GetLoadedAssetBundle("bundles/ui.bundle"));
    // The capture starts here so that the error comes from asking for the unloaded fx bundle and
    // from nothing earlier.
    engine::LogCapture log;
    EXPECT_FALSE(AssetBundleCache::GetLoadedAssetBundle("bundles/fx.bundle"));
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "bundles/fx.bundle"));

    log.Clear();
    // Unloading a path that was never loaded does nothing and logs nothing, unlike asking for one.
    AssetBundleCache::UnloadAssetBundle("bundles/never.bundle", true);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace assets_test
