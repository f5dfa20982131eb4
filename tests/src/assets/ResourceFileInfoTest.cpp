// One file of a group: loads from where its state says, downloads, and the cached-file tasks.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/TextAsset.h"
#include "src/assets/AssetBundle.h"
#include "src/assets/ResourceFileInfo.h"
#include "src/assets/ResourceVersionList.h"
#include "tests/src/assets/AssetsFixture.h"
#include "tests/src/assets/BundleMaker.h"

namespace assets_test {
namespace {

using assets::ResourceFileInfo;
using assets::ResState;

class ResourceFileInfoTest : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        bundle = MakeBundle({{"readme", "TextAsset", "readme.txt", "in a bundle"}});
        // The files play different parts: pack.bundle is listed in main alone, bad.bundle holds
        // text that is no bundle, and gone.txt is deleted below after its list entry was written,
        // so it is listed but cannot be read.
        WriteResourceFolder(Shipped(), 1,
                            {{"main", {{"a.txt", "shipped a"}, {"gone.txt", "x"}, {"pack.bundle", bundle}, {"bad.bundle", "nope"}}},
                             {"extra", {{"n.txt", "n"}}}});
        fs::remove(Shipped() / "main/gone.txt");
        Loader().SetRemoteurl(RemotePattern());
        ASSERT_TRUE(InitLocal({"main", "extra"}));
    }
    std::shared_ptr<ResourceFileInfo> Record(const std::string& name) { return Loader().GetResInfo("main", name); }

    // Loads the record as text and waits for the answer.
    std::optional<std::string> LoadText(const std::shared_ptr<ResourceFileInfo>& file) {
        // An optional keeps "never answered" apart from an empty text, which is how a failed load
        // answers.
        std::optional<std::string> text;
        file->BeginLoadTextAsset("", [&](const std::string& t, const std::string&) { text = t; });
        StepUntil([&] { return text.has_value(); });
        return text;
    }

    std::string bundle;
};

TEST_F(ResourceFileInfoTest, TheStateChoosesWhereACopyIsRead) {
    auto a = Record("a.txt");
    a->state = ResState::ResState_UseRemote;
    EXPECT_EQ(LoadText(a), "shipped a") << "bit 0: the shipped folder";

    // The two copies hold different text, so the answer itself shows which folder was read.
    WriteFile(Cache() / "main/a.txt", "downloaded a");
    a->state = ResState::ResState_UseDownloaded;
    EXPECT_EQ(LoadText(a), "downloaded a");

    a->state = ResState::ResState_Error;
    std::vector<std::string> answers;
    // Checked without stepping a frame: with no copy to read, the callback runs inside the call
    // and still gets its tag.
    a->BeginLoadTextAsset("tag", [&](const std::string& t, const std::string& tag) { answers.push_back(tag + ":" + t); });
    EXPECT_EQ(answers, std::vector<std::string>{"tag:"}) << "no copy: nothing, at once";
}

TEST_F(ResourceFileInfoTest, AnUnreadableCopySendsTheNextLoadToTheServer) {
    auto gone = Record("gone.txt");
    EXPECT_EQ(LoadText(gone), "");
    // The failed read itself changes the record: its state now asks for the server's copy, and the
    // file stops counting as present.
    EXPECT_EQ(gone->state, ResState::ResState_UseRemote);
    EXPECT_FALSE(Loader().CheckFileExist("main", "gone.txt"));

    auto bad = Record("bad.bundle");
    // There are two levels of empty here: the optional tells whether the callback ran, the pointer
    // inside it whether a bundle was made.
    std::optional<std::shared_ptr<assets::AssetBundle>> made;
    bad->BeginLoadAssetBundle("", [&](const auto& b, const std::string&) { made = b; });
    ASSERT_TRUE(StepUntil([&] { return made.has_value(); }));
    EXPECT_EQ(*made, nullptr);
    EXPECT_EQ(bad->state, ResState::ResState_UseRemote);
}

TEST_F(ResourceFileInfoTest, AFailedDownloadIsReportedAndChangesNothing) {
    auto a = Record("a.txt");
    server.AddStatus("/main/a.txt", 500, "busy");
    std::optional<std::string> error;
    a->Download([&](const auto&, const std::string& e) { error = e; }, nullptr, true);
    // Saved while the download runs: the mark goes with it, with what the download must match.
    ASSERT_TRUE(Loader().verLocal().SaveGroup("main"));
    // "shipped a" is 9 bytes, hence the first size in the line. The last two fields are the hash
    // and size the download has to match, here equal to the current ones because no newer list was
    // read.
    const std::string saved = "a.txt|" + Hash("shipped a") + "|9|17|" + Hash("shipped a") + "|9\n";
    EXPECT_NE(ReadFile(Cache() / "main.txt").find(saved), std::string::npos) << ReadFile(Cache() / "main.txt");
    ASSERT_TRUE(StepUntil([&] { return error.has_value(); }));
    EXPECT_NE(error->find("HTTP 500"), std::string::npos);
    EXPECT_EQ(a->state, ResState::ResState_UseLocal);
    EXPECT_EQ(a->hash, Hash("shipped a"));
    EXPECT_EQ(a->size, 9);
    // The update mark outlives the failure while state, hash and size still describe the shipped
    // copy, so the file remains usable and a later try is still due.
    EXPECT_TRUE(a->needupdate);
}

TEST_F(ResourceFileInfoTest, LoadsOfFilesTheGroupsDoNotHold) {
    std::vector<std::string> texts;
    Loader().LoadTextAsset("main", "none.txt", "t", [&](const std::string& text, const std::string&) { texts.push_back(text); });
    EXPECT_EQ(texts, std::vector<std::string>{std::string(assets::str::kPlaceholder)});

    // A bundle the second group lacks comes from the main group.
    std::shared_ptr<assets::AssetBundle> pack;
    Loader().LoadAssetBundleAsync("extra", "pack.bundle", "p", [&](const auto& b, const std::string&) { pack = b; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return pack != nullptr; }));
    EXPECT_EQ(pack->LoadAsset<engine::TextAsset>("readme")->Text(), "in a bundle");

    // A file no group file names is never downloaded.
    std::optional<std::string> error;
    // The refusal comes inside the call, before any frame, with a null record and a filled error.
    // The last check, that the server saw no request, covers the bundle load above as well.
    Loader().DownloadResource("main", "unlisted.txt", [&](const auto& file, const std::string& e) {
        EXPECT_EQ(file, nullptr);
        error = e;
    }, nullptr);
    ASSERT_TRUE(error.has_value());
    EXPECT_FALSE(error->empty());
    EXPECT_FALSE(Loader().IsListed("main", "unlisted.txt"));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ResourceFileInfoTest, CachedFilesLoadAsBytesOrBundlesOverFrames) {
    WriteFile(Cache() / "main/pack.bundle", bundle);
    std::optional<std::vector<std::uint8_t>> bytes;
    std::optional<std::shared_ptr<assets::AssetBundle>> made;
    std::optional<std::shared_ptr<assets::AssetBundle>> missing;
    // The counters may already hold work from set-up, so only the differences from this snapshot
    // are compared.
    const assets::LoadTaskState before = Loader().taskState();
    Loader().QueueBytesLoad("main/pack.bundle", "b", [&](const auto& b, const std::string&) { bytes = b; });
    Loader().QueueBundleLoad("main/pack.bundle", "p", [&](const auto& b, const std::string&) { made = b; });
    // Nothing was written under this name: a missing file must still answer, with a null bundle,
    // and count as finished, which makes 3 of 3 tasks.
    Loader().QueueBundleLoad("main/none.bundle", "m", [&](const auto& b, const std::string&) { missing = b; });
    EXPECT_EQ(Loader().taskState().taskcount - before.taskcount, 3);
    ASSERT_TRUE(StepUntil([&] { return bytes && made && missing; }));
    EXPECT_EQ(bytes->size(), bundle.size());
    ASSERT_NE(*made, nullptr);
    EXPECT_EQ((*made)->GetAllAssetNames(), std::vector<std::string>{"readme"});
    EXPECT_EQ(*missing, nullptr);
    EXPECT_EQ(Loader().taskState().downloadcount - before.downloadcount, 3);
}

}  // namespace
}  // namespace assets_test
