// The version list and group-file formats, and the merge of the saved copy into the shipped one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/assets/ResourceFileInfo.h"
#include "src/assets/ResourceVersionList.h"
#include "tests/src/assets/AssetsFixture.h"

namespace assets_test {
namespace {

using assets::ResourceFileInfo;
using assets::ResourceGroupInfo;
using assets::ResState;

// Checks how group files and version lists are read, written and merged. Some tests parse text
// straight into a group object; the others write a shipped and a saved copy to disk, run InitLocal
// and look at the merged result through the loader's verLocal(). In that merge the version in a
// group file's header decides whose record survives for a name both copies hold, while names held
// by one copy stay. The two helpers below read the loader's state, so they are for use after
// InitLocal has succeeded.
class ResourceVersionListTest : public AssetsFixture {
protected:
    // Dereferences the lookup unchecked, so the group must exist; the tests assert InitLocal
    // first.
    const ResourceGroupInfo& Group(const std::string& name) { return *Loader().verLocal().FindGroup(name); }
    // Find gives a pointer to the stored file handle, hence the double dereference; an unlisted
    // name must not be asked for.
    const ResourceFileInfo& File(const std::string& group, const std::string& name) {
        return **Group(group).listfiles.Find(name);
    }
};

TEST_F(ResourceVersionListTest, SavedRecordCodesReadAndWriteBack) {
    // Mixes CRLF with LF, has a blank line after the header and a record with an empty hash and
    // size 0; none of these may stop the parse.
    const std::string text = "#VER4:3\r\n\r\nmusic/a.txt|hashA|10|17\nb.txt|hashB|20|3\r\nc.txt||0|2\n";
    WriteFile(root / "group.txt", text);
    ResourceGroupInfo group("main", "h", 3);
    ASSERT_TRUE(group.ReadLocal(root / "group.txt"));
    EXPECT_EQ(group.listverid, 4);
    EXPECT_EQ(group.groupfilecount, 3);
    struct Expect {
        const char* name;
        ResState state;
        bool needupdate;
    };
    // The last field holds the state, with 16 added when an update is due: 17 is 16 + 1, a local
    // file marked for update, while 3 is remote and 2 is downloaded, both unmarked.
    for (const Expect& e : {Expect{"music/a.txt", ResState::ResState_UseLocal, true},
                            Expect{"b.txt", ResState::ResState_UseRemote, false},
                            Expect{"c.txt", ResState::ResState_UseDownloaded, false}}) {
        const ResourceFileInfo& file = **group.listfiles.Find(e.name);
        EXPECT_EQ(file.state, e.state) << e.name;
        EXPECT_EQ(file.needupdate, e.needupdate) << e.name;
    }
    ASSERT_TRUE(group.SaveLocal(root / "again.txt"));
    // Writing back normalises the text: LF endings and no blank line, with order, codes and the
    // empty hash kept.
    EXPECT_EQ(ReadFile(root / "again.txt"), "#VER4:3\nmusic/a.txt|hashA|10|17\nb.txt|hashB|20|3\nc.txt||0|2\n");
}

TEST_F(ResourceVersionListTest, ShippedAndServerRecordsSplitAtEitherSeparator) {
    // The second record mixes both separators and carries a fourth field, which does not disturb
    // hash or size. No state code is read here: the file counts as local.
    ResourceGroupInfo group("main", "h", 2);
    std::string error;
    ASSERT_TRUE(group.ParseShipped("#VER2:2\na.txt@hashA@10\nb.txt|hashB@20|extra\n", 2, error)) << error;
    const ResourceFileInfo& a = **group.listfiles.Find("a.txt");
    const ResourceFileInfo& b = **group.listfiles.Find("b.txt");
    EXPECT_EQ(a.hash, "hashA");
    EXPECT_EQ(a.size, 10);
    EXPECT_EQ(b.hash, "hashB");
    EXPECT_EQ(b.size, 20);
    EXPECT_EQ(a.state, ResState::ResState_UseLocal);
}

TEST_F(ResourceVersionListTest, RecordsNamingPathsOutsideTheCacheAreSkipped) {
    ResourceGroupInfo group("main", "h", 5);
    engine::LogCapture log;
    std::string error;
    // Bad records are dropped one by one and the parse still succeeds. The fourth path starts
    // inside but goes one folder down and two up, so it ends above the group's folder.
    ASSERT_TRUE(group.ParseShipped("#VER1:5\n../up.txt|h|1\n/abs.txt|h|1\nC:/drive.txt|h|1\nok/../../x|h|1\nfine.txt|h|1\n",
                                   1, error));
    ASSERT_EQ(group.listfiles.Size(), 1u);
    EXPECT_TRUE(group.listfiles.Contains("fine.txt"));
    // One warning for each of the four dropped records.
    EXPECT_EQ(log.Count(engine::LogChannel::Warning), 4);
}

TEST_F(ResourceVersionListTest, AHeaderOnlyOrBrokenLocalFileReadsAsFalse) {
    // In turn: a header without records, an empty file, a size that is no number, and a record
    // lacking its state code.
    for (const char* text : {"#VER3:0\n", "", "#VER3:1\na.txt|h|notanumber|1\n", "#VER3:1\na.txt|h\n"}) {
        SCOPED_TRACE(text);
        WriteFile(root / "g.txt", text);
        ResourceGroupInfo group("main", "h", 0);
        EXPECT_FALSE(group.ReadLocal(root / "g.txt"));
    }
    ResourceGroupInfo missing("main", "h", 0);
    EXPECT_FALSE(missing.ReadLocal(root / "none.txt"));
}

// Saved group 3 against shipped group 5, and the other way round.
TEST_F(ResourceVersionListTest, TheNewerCopyWinsFilesOfTheSameName) {
    struct Case {
        int saved;
        int shipped;
        const char* expectedHash;
        int expectedListVersion;
        // A second header after the records: the last one counts.
        int laterSaved = -1;
    };
    // Saved 3 loses to shipped 5, and saved 5 beats shipped 3. With a second header the saved
    // version changes before the comparison: 3 becomes 6 and wins, 6 becomes 3 and loses.
    for (const Case& c : {Case{3, 5, "shippedHash", 5}, Case{5, 3, "savedHash", 5}, Case{3, 5, "savedHash", 6, 6},
                          Case{6, 5, "shippedHash", 5, 3}}) {
        SCOPED_TRACE(std::to_string(c.saved) + " vs " + std::to_string(c.shipped) + " then " + std::to_string(c.laterSaved));
        fs::remove_all(Cache());
        fs::remove_all(Shipped());
        const std::string group = "#VER" + std::to_string(c.shipped) + ":2\nsame.txt|shippedHash|5\nshippedOnly.txt|s|6\n";
        WriteFile(Shipped() / "main.txt", group);
        // The shipped list carries the real hash of the group text, so it has to be built after
        // that text.
        WriteFile(Shipped() / core::AppConst::FILE_VERSION(), "#VER9\nmain|" + Hash(group) + "|2\n");
        WriteFile(Cache() / "main.txt", "#VER" + std::to_string(c.saved) + ":2\nsame.txt|savedHash|5|2\nsavedOnly.txt|o|7|2\n" +
                                            (c.laterSaved < 0 ? "" : "#VER" + std::to_string(c.laterSaved) + ":2\n"));
        WriteFile(Cache() / std::string(assets::str::kSavedListFileName), "#VER7\nmain|savedGroupHash|2\n");
        ASSERT_TRUE(InitLocal({"main"}));
        // The shipped list's 9 stands over the saved list's 7, whichever copy wins the group's
        // files.
        EXPECT_EQ(Loader().verLocal().ver(), 9);
        EXPECT_EQ(File("main", "same.txt").hash, c.expectedHash);
        EXPECT_EQ(Group("main").listverid, c.expectedListVersion);
        EXPECT_TRUE(Group("main").listfiles.Contains("savedOnly.txt"));
        EXPECT_TRUE(Group("main").listfiles.Contains("shippedOnly.txt"));
        // Counted from the merged files, same, shippedOnly and savedOnly, although both headers
        // say 2.
        EXPECT_EQ(Group("main").groupfilecount, 3);
        // The group hash stays the saved list's even where the shipped files won.
        EXPECT_EQ(Group("main").grouphash, "savedGroupHash");
    }
}

// An older saved group: its files keep their order, every shipped one replaces its namesake and
// the shipped-only ones follow, whatever order the saved file has.
TEST_F(ResourceVersionListTest, AnOlderSavedGroupKeepsItsOrderAndTakesTheShippedFiles) {
    struct Case {
        std::vector<std::string> saved;
        std::vector<std::string> expected;
    };
    // For saved a, x: a is replaced in place, x stays because nothing shipped bears its name, then
    // b and c are appended, giving a, x, b, c.
    for (const Case& c : {Case{{"a", "b"}, {"a", "b", "c"}}, Case{{"b", "a"}, {"b", "a", "c"}},
                          Case{{"a", "x"}, {"a", "x", "b", "c"}}, Case{{"a", "b", "c"}, {"a", "b", "c"}}}) {
        SCOPED_TRACE(c.expected.size());
        fs::remove_all(Cache());
        const std::string group = "#VER5:3\na|sa|1\nb|sb|1\nc|sc|1\n";
        WriteFile(Shipped() / "main.txt", group);
        WriteFile(Shipped() / core::AppConst::FILE_VERSION(), "#VER5\nmain|" + Hash(group) + "|3\n");
        std::string saved = "#VER4:" + std::to_string(c.saved.size()) + "\n";
        for (const std::string& name : c.saved) saved += name + "|old|1|2\n";
        WriteFile(Cache() / "main.txt", saved);
        // Both lists say version 5, so what makes this group the older one is its own file's
        // header, 4 against 5.
        WriteFile(Cache() / std::string(assets::str::kSavedListFileName), "#VER5\nmain|h|" + std::to_string(c.saved.size()) + "\n");
        // The loader is shared between cases; a reset drops the previous merge, and the new one
        // needs its folders set again.
        assets::ResourceLoader::Reset();
        Loader().SetLocalurl(Shipped().string());
        Loader().SetCacheUrl(Cache().string());
        ASSERT_TRUE(InitLocal({"main"}));
        std::vector<std::string> names;
        for (const auto& [name, file] : Group("main").listfiles) {
            names.push_back(name);
            // Shipped hashes are "s" plus the name, so a must end as "sa"; the unshipped x keeps
            // "old".
            EXPECT_EQ(file->hash, name == "x" ? "old" : "s" + name) << name;
        }
        EXPECT_EQ(names, c.expected);
        EXPECT_EQ(Group("main").groupfilecount, static_cast<int>(c.expected.size()));
        EXPECT_EQ(Group("main").listverid, 5);
    }
}

// Saved version 8 is higher than shipped 2, but a group file without records does not count as a
// copy, so its version must not win either.
TEST_F(ResourceVersionListTest, ASavedGroupWithoutFilesLeavesTheShippedOne) {
    WriteResourceFolder(Shipped(), 2, {{"main", {{"a.txt", "aaa"}}}});
    WriteFile(Cache() / "main.txt", "#VER8:0\n");
    WriteFile(Cache() / std::string(assets::str::kSavedListFileName), "#VER8\nmain|x|0\n");
    ASSERT_TRUE(InitLocal({"main"}));
    EXPECT_EQ(Group("main").listverid, 2);
    EXPECT_EQ(File("main", "a.txt").hash, Hash("aaa"));
}

TEST_F(ResourceVersionListTest, AFirstStartWritesTheSavedCopy) {
    WriteResourceFolder(Shipped(), 2, {{"main", {{"a.txt", "aaa"}, {"b/c.txt", "cc"}}}, {"extra", {{"n.txt", "n"}}}});
    // The group "absent" is in neither folder and does not make the start fail.
    ASSERT_TRUE(InitLocal({"main", "extra", "absent"}));
    const std::string saved = ReadFile(Cache() / std::string(assets::str::kSavedListFileName));
    EXPECT_EQ(saved.rfind("#VER2\nmain|", 0), 0u) << saved;
    EXPECT_NE(saved.find("\nextra|"), std::string::npos);
    // Code 1 marks each file as local; the sizes are the byte counts of "aaa" and "cc".
    EXPECT_EQ(ReadFile(Cache() / "main.txt"), "#VER2:2\na.txt|" + Hash("aaa") + "|3|1\nb/c.txt|" + Hash("cc") + "|2|1\n");
    for (const auto& entry : fs::directory_iterator(Cache())) {
        EXPECT_EQ(entry.path().extension(), ".txt") << "a temporary file was left: " << entry.path();
    }
}

TEST_F(ResourceVersionListTest, GetResInfoListMatchesWholeFolderNames) {
    WriteResourceFolder(Shipped(), 1, {{"main", {{"music/y/z", "1"}, {"music/x", "2"}, {"music", "3"}}}});
    ASSERT_TRUE(InitLocal({"main"}));
    auto names = [](const std::vector<std::shared_ptr<ResourceFileInfo>>& files) {
        std::vector<std::string> out;
        for (const auto& f : files) out.push_back(f->name);
        return out;
    };
    // The first part of the path names the group and the rest a folder inside it, so the file
    // "music" and "music/x" stay out.
    EXPECT_EQ(names(Loader().verLocal().GetResInfoList("main/music/y")), std::vector<std::string>{"music/y/z"});
    EXPECT_EQ(names(Loader().verLocal().GetResInfoList("main")).size(), 3u);
    EXPECT_TRUE(Loader().verLocal().GetResInfoList("other/music").empty());
}

TEST_F(ResourceVersionListTest, PathListAcceptsBothSeparators) {
    ResourceFileInfo file("main", "a\\b/c.txt", "h", 1);
    EXPECT_EQ(file.PathList(), (std::vector<std::string>{"a", "b", "c.txt"}));
    EXPECT_EQ(file.FileName(), "c.txt");
    // Splitting leaves the stored name alone: the backslash is still there in the resource path.
    EXPECT_EQ(file.ResourcePath(), "main/a\\b/c.txt");
}

}  // namespace
}  // namespace assets_test
