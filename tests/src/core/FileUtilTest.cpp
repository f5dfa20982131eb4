/*
 * Exercises the file helpers on real files: whole-file writes and reads, deletes, copies, renames,
 * listings, path conversions and the operations tied to the persistent folder. Every test works
 * below its own temporary root, whose persistent and shipped folders are handed to engine::Paths
 * for the length of the test. ReadText and WriteText prepare and inspect files through standard
 * streams, so the helpers are not used to check themselves. A log capture shows which failures are
 * reported as errors and which are ordinary answers.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/Paths.h"
#include "src/core/FileHelper.h"
#include "src/core/FileUtil.h"

namespace core {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as an empty
// string, so a comparison with expected text fails when the file is gone.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Makes the parent folders first, because ofstream does not. The temporary stream closes at the
// end of its statement, so the text is written out before the caller goes on.
void WriteText(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// The process id and the test name in the root's name keep test processes running side by side out
// of each other's files.
class FileUtilTest : public ::testing::Test {
protected:
    FileUtilTest() {
        engine::Log::SetDefaultSinkMuted(true);
        root = fs::temp_directory_path() / ("fileutil-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a folder of the same name behind; its files would
        // upset the listing and existence checks.
        fs::remove_all(root);
        fs::create_directories(root / "persistent");
        fs::create_directories(root / "shipped");
        engine::Paths::SetPersistentDataPath(root / "persistent");
        engine::Paths::SetResourcesPath(root / "shipped");
    }
    ~FileUtilTest() override {
        engine::Paths::SetPersistentDataPath({});
        engine::Paths::SetResourcesPath({});
        std::error_code ec;
        // Gives back access to the root itself, not to the folders below it. The error_code
        // overloads matter here, since an exception leaving a destructor would end the process.
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root, ec);
        engine::Log::SetDefaultSinkMuted(false);
    }
    std::string P(const std::string& relative) const { return (root / relative).string(); }

    fs::path root;
    engine::LogCapture log;
};

TEST_F(FileUtilTest, WriteReadAndReplace) {
    // The folders a/b are made on the way.
    ASSERT_TRUE(FileUtil::SafeWriteAllText(P("a/b/c.txt"), "one\r\ntwo\nthree"));
    EXPECT_EQ(FileUtil::SafeReadAllText(P("a/b/c.txt")), "one\r\ntwo\nthree");
    // Both \r\n and a bare \n end a line, and the last line counts although nothing ends it.
    EXPECT_EQ(FileUtil::SafeReadAllLines(P("a/b/c.txt")), (std::vector<std::string>{"one", "two", "three"}));
    const std::vector<std::string> lines = {"x", "y"};
    ASSERT_TRUE(FileUtil::SafeWriteAllLines(P("a/b/c.txt"), lines));
    // Every line gets a \n, the last one included.
    EXPECT_EQ(ReadText(root / "a/b/c.txt"), "x\ny\n");
    // The 0 and the 255 show that bytes pass through without ending at a zero or being converted
    // as text.
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 255};
    ASSERT_TRUE(FileHelper::SafeWriteAllBytes(P("a/b/c.bin"), bytes));
    EXPECT_EQ(FileHelper::SafeReadAllBytes(P("a/b/c.bin")), bytes);
    // No temporary file is left behind.
    EXPECT_EQ(FileUtil::GetAllFilesInFolder(P("a")).size(), 2u);

    EXPECT_FALSE(FileUtil::SafeWriteAllText("", "x"));
    EXPECT_FALSE(FileUtil::SafeReadAllText(P("missing.txt")).has_value());
    EXPECT_FALSE(FileUtil::SafeReadAllText("").has_value());
    // An empty path or a missing file is an ordinary false or empty answer, so nothing is logged.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FileUtilTest, FailedWritesKeepTheOldFile) {
    WriteText(root / "list.txt", "old");
    // A destination that cannot be replaced: a folder in its place, a file in place of a folder.
    fs::create_directories(root / "dir.txt/inner");
    EXPECT_FALSE(FileUtil::SafeWriteAllText(P("dir.txt"), "new"));
    // The parent list.txt is a file, so no folder can be made there, and the attempt must not harm
    // it.
    EXPECT_FALSE(FileUtil::SafeWriteAllText(P("list.txt/child.txt"), "new"));
    EXPECT_EQ(ReadText(root / "list.txt"), "old");
    EXPECT_EQ(log.Count(engine::LogChannel::Error), 2);
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, P("dir.txt")));

    if (::geteuid() != 0) {  // root writes into read-only folders anyway
        fs::create_directories(root / "locked");
        WriteText(root / "locked/list.txt", "old");
        // The folder can be read and entered but its entries cannot be changed, while list.txt
        // keeps its own write permission. Overwriting the file in place would therefore succeed;
        // the expected failure holds only for a write that replaces the folder's entry.
        fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(FileUtil::SafeWriteAllText(P("locked/list.txt"), "new"));
        EXPECT_EQ(ReadText(root / "locked/list.txt"), "old");
        // Needed for the cleanup: the destructor restores access to the root only, and a locked
        // folder could not be emptied.
        fs::permissions(root / "locked", fs::perms::owner_all);
    }
}

// Kills a process in the middle of its writes and checks that a reader finds one complete version.
// Each version is 1 MiB of a single letter, so a cut-off or mixed file equals neither.
TEST_F(FileUtilTest, KilledWriterLeavesAWholeVersion) {
    const std::string big_a(1 << 20, 'a');
    const std::string big_b(1 << 20, 'b');
    ASSERT_TRUE(FileUtil::SafeWriteAllText(P("versions.txt"), big_a));
    for (int round = 0; round < 5; ++round) {
        const pid_t child = ::fork();
        // Must stop the test on failure: fork then returns -1, and kill with -1 would signal every
        // process the user may signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot run on into the fixture's cleanup and
            // delete the root it shares with the parent. It starts with big_b, then alternates.
            for (int i = 0;; ++i) FileUtil::SafeWriteAllText(P("versions.txt"), i % 2 ? big_a : big_b);
        }
        // The waits are 20, 27, 34, 41 and 48 ms, so the kills fall at different points of a
        // write.
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 7 * round));
        ::kill(child, SIGKILL);
        // Waiting for the child to end makes sure that nothing is still writing when the file is
        // read, and leaves no zombie process.
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string content = ReadText(root / "versions.txt");
        EXPECT_TRUE(content == big_a || content == big_b) << "round " << round << ": " << content.size() << " bytes";
    }
}

TEST_F(FileUtilTest, DeletesAndClears) {
    // What is already gone, or an empty path, counts as a successful delete.
    EXPECT_TRUE(FileUtil::SafeDeleteFile(P("missing.txt")));
    EXPECT_TRUE(FileUtil::SafeDeleteDir(P("missing")));
    EXPECT_TRUE(FileUtil::SafeDeleteFile(""));

    WriteText(root / "ro.txt", "x");
    // Read-only protects the content, not the folder entry, so the delete must still succeed.
    fs::permissions(root / "ro.txt", fs::perms::owner_read);
    EXPECT_TRUE(FileUtil::SafeDeleteFile(P("ro.txt")));
    EXPECT_FALSE(fs::exists(root / "ro.txt"));

    // Clearing a missing folder creates it; clearing a full one removes the content and keeps the
    // folder. Either way an empty folder is left.
    EXPECT_TRUE(FileUtil::SafeClearDir(P("fresh")));
    EXPECT_TRUE(fs::is_directory(root / "fresh"));
    WriteText(root / "fresh/a/b.txt", "x");
    EXPECT_TRUE(FileUtil::SafeClearDir(P("fresh")));
    EXPECT_TRUE(fs::is_directory(root / "fresh"));
    EXPECT_TRUE(fs::is_empty(root / "fresh"));
}

TEST_F(FileUtilTest, FolderDeletesDoNotFollowLinks) {
    WriteText(root / "outside/keep.txt", "keep");
    WriteText(root / "tree/own.txt", "x");
    // A recursive delete that went through this link would empty the outside folder. The file link
    // below covers the same risk for a single file.
    fs::create_directory_symlink(root / "outside", root / "tree/link");
    fs::create_symlink(root / "outside/keep.txt", root / "tree/file-link");
    EXPECT_TRUE(FileUtil::SafeDeleteDir(P("tree")));
    EXPECT_FALSE(fs::exists(root / "tree"));
    EXPECT_EQ(ReadText(root / "outside/keep.txt"), "keep");
    // A link given as the folder itself goes, not what it points to.
    fs::create_directory_symlink(root / "outside", root / "alias");
    EXPECT_TRUE(FileUtil::SafeDeleteDir(P("alias")));
    EXPECT_TRUE(fs::exists(root / "outside/keep.txt"));
}

TEST_F(FileUtilTest, CopyAndRename) {
    WriteText(root / "src.txt", "new");
    WriteText(root / "dst.txt", "old");
    // The folder deep does not exist yet; the copy makes it.
    EXPECT_TRUE(FileUtil::SafeCopyFile(P("src.txt"), P("deep/copy.txt")));
    EXPECT_EQ(ReadText(root / "deep/copy.txt"), "new");
    EXPECT_FALSE(FileUtil::SafeCopyFile(P("nope.txt"), P("dst.txt")));
    EXPECT_FALSE(FileUtil::SafeCopyFile("", P("dst.txt")));
    EXPECT_EQ(ReadText(root / "dst.txt"), "old");

    // A missing source moves nothing, says so, and leaves the destination alone.
    EXPECT_FALSE(FileUtil::SafeRenameFile(P("nope.txt"), P("dst.txt")));
    EXPECT_EQ(ReadText(root / "dst.txt"), "old");
    // A rename that cannot happen keeps the old destination and the source.
    fs::create_directories(root / "busy/inner");
    // The target is a folder with something in it, which a file cannot replace.
    EXPECT_FALSE(FileUtil::SafeRenameFile(P("src.txt"), P("busy")));
    EXPECT_TRUE(fs::exists(root / "busy/inner"));
    EXPECT_TRUE(fs::exists(root / "src.txt"));

    // Relies on the failed rename having left src.txt in place. An existing destination file is
    // replaced.
    EXPECT_TRUE(FileUtil::SafeRenameFile(P("src.txt"), P("dst.txt")));
    EXPECT_EQ(ReadText(root / "dst.txt"), "new");
    EXPECT_FALSE(fs::exists(root / "src.txt"));
}

TEST_F(FileUtilTest, ListingsByPatternAndExtension) {
    WriteText(root / "l/x.PNG", "");
    WriteText(root / "l/sub/y.png", "");
    WriteText(root / "l/x.jpg", "");
    const std::vector<std::string> png = {".png"};
    // The extension list ignores case, so x.PNG matches .png. Results include subfolders and come
    // sorted by path: l/sub/y.png before l/x.PNG.
    EXPECT_EQ(FileUtil::GetSpecifyFilesInFolder(P("l"), &png), (std::vector<std::string>{P("l/sub/y.png"), P("l/x.PNG")}));
    // The third argument turns the list round: files with any other extension are returned.
    EXPECT_EQ(FileUtil::GetSpecifyFilesInFolder(P("l"), &png, true), (std::vector<std::string>{P("l/x.jpg")}));
    EXPECT_EQ(FileUtil::GetAllFilesInFolder(P("l")).size(), 3u);
    // Capital P sorts before small j, hence x.PNG first.
    EXPECT_EQ(FileUtil::GetSpecifyFilesInFolder(P("l"), "x.*"), (std::vector<std::string>{P("l/x.PNG"), P("l/x.jpg")}));
    // Unlike the extension list, a pattern respects case: x.PNG does not match ?.png. It is held
    // against the file name alone, so y.png is found in sub.
    EXPECT_EQ(FileUtil::GetSpecifyFilesInFolder(P("l"), "?.png"), (std::vector<std::string>{P("l/sub/y.png")}));
    EXPECT_EQ(FileUtil::GetAllDirsInFolder(P("l")), (std::vector<std::string>{P("l/sub")}));
    EXPECT_TRUE(FileUtil::GetAllFilesInFolder("").empty());
    // An empty path lists nothing, but listing the folders of a missing folder throws.
    EXPECT_THROW(FileUtil::GetAllDirsInFolder(P("nope")), std::filesystem::filesystem_error);
}

TEST_F(FileUtilTest, PathTexts) {
    struct Case {
        std::string path, extension;
    };
    // Only the last dot of the file name counts, and the result is in lower case: x.tar.GZ gives
    // .gz. The dot in the folder a.b is ignored, and a closing dot gives no extension.
    for (const Case& c : {Case{"a/b.PNG", ".png"}, Case{"a.b/c", ""}, Case{"name.", ""}, Case{"x.tar.GZ", ".gz"}}) {
        EXPECT_EQ(FileUtil::GetFileExtension(c.path), c.extension) << c.path;
    }
    EXPECT_EQ(FileUtil::FormatToEnginePath("a\\b\\c"), "a/b/c");
    EXPECT_EQ(FileUtil::FormatToSysFilePath("a/b"), "a\\b");
    // The application data path is the part that becomes Assets; a path outside it has no asset
    // path.
    const std::string data = FileUtil::FormatToEnginePath(engine::Paths::ApplicationDataPath().string());
    EXPECT_EQ(FileUtil::FullPathToAssetPath(data + "/Sprites/a.png"), "Assets/Sprites/a.png");
    EXPECT_FALSE(FileUtil::FullPathToAssetPath("/elsewhere/a.png").has_value());

    EXPECT_TRUE(FileUtil::IsPackagePath("Assets/Package/ui/a.prefab"));
    EXPECT_EQ(FileUtil::AssetsPathToPackagePath("Assets/Package/ui/a.prefab"), "ui/a.prefab");
    EXPECT_EQ(FileUtil::PackagePathToAssetsPath("ui/a.prefab"), "Assets/Package/ui/a.prefab");
    // A path without the package prefix comes back unchanged, but an error naming it is logged.
    EXPECT_EQ(FileUtil::AssetsPathToPackagePath("ui/a.prefab"), "ui/a.prefab");
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "ui/a.prefab"));
    // The package prefix and the last extension go, letters become small, and the space and the
    // remaining dot turn into underscores: UI/Main Menu.v2 gives ui/main_menu_v2.
    EXPECT_EQ(FileUtil::AssetBundlePathToAssetBundleName("Assets/Package/UI/Main Menu.v2.prefab"), "ui/main_menu_v2");
    // A leading dot does not start an extension, so the name is kept and the dot replaced.
    EXPECT_EQ(FileUtil::AssetBundlePathToAssetBundleName(".hidden"), "_hidden");
    EXPECT_FALSE(FileUtil::AssetBundlePathToAssetBundleName("").has_value());
}

TEST_F(FileUtilTest, OutsidePathsAreRefused) {
    struct Case {
        std::string relative;
        bool accepted;
    };
    // Any .. is refused, even in songs/../a.txt, which would end up inside the base. Backslashes
    // count as separators, so ..\a.txt is refused on every platform while songs\a.txt is accepted.
    // An empty path is accepted.
    const Case cases[] = {
        {"songs/a.txt", true}, {"./songs/a.txt", true}, {"songs\\a.txt", true}, {"", true},
        {"../a.txt", false},   {"songs/../../a.txt", false}, {"songs/../a.txt", false},
        {"/etc/passwd", false}, {"..\\a.txt", false},
    };
    const std::string base = P("persistent");
    for (const Case& c : cases) {
        // Emptied for each case, so that the count below belongs to one path: one error for a
        // refusal, none otherwise.
        log.Clear();
        const auto resolved = FileUtil::ResolveUnder(base, c.relative);
        EXPECT_EQ(resolved.has_value(), c.accepted) << c.relative;
        EXPECT_EQ(log.Count(engine::LogChannel::Error), c.accepted ? 0 : 1) << c.relative;
    }
    EXPECT_EQ(FileUtil::ResolveUnder(base, "./songs//a.txt"), (root / "persistent/songs/a.txt").string());

    // The persistent-folder operations refuse them too.
    WriteText(root / "secret.txt", "keep");
    const std::vector<std::uint8_t> bytes = {1};
    // A refusal shows in each function's own way: an empty path, false, no value, or a delete that
    // does nothing.
    EXPECT_EQ(FileUtil::GetWritablePath("../secret.txt"), "");
    EXPECT_FALSE(FileUtil::IsFileExist("../secret.txt"));
    EXPECT_FALSE(FileUtil::LoadFile("../secret.txt").has_value());
    FileUtil::DeleteFile("../secret.txt");
    EXPECT_FALSE(FileUtil::SaveFile(bytes, "../secret.txt").has_value());
    EXPECT_EQ(ReadText(root / "secret.txt"), "keep");
    // This path starts one folder deeper, in persistent/AssetBundles, so it takes two steps up to
    // reach secret.txt.
    EXPECT_EQ(FileUtil::GetPersistentDataPath("../../secret.txt"), "");
}

TEST_F(FileUtilTest, PersistentFilesAndBundleUrls) {
    const std::vector<std::uint8_t> bytes = {7, 8};
    const auto saved = FileUtil::SaveFile(bytes, "notes/a.txt");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(*saved, FileUtil::GetWritablePath("notes/a.txt"));
    EXPECT_TRUE(FileUtil::IsFileExist("notes/a.txt"));
    // With true as second argument the path is taken as a full one, not as a name in the
    // persistent folder.
    EXPECT_TRUE(FileUtil::IsFileExist(*saved, true));
    EXPECT_EQ(FileUtil::LoadFile("notes/a.txt"), bytes);
    EXPECT_FALSE(FileUtil::LoadFile("notes/none.txt").has_value());

    // A relative name deletes the file of that name in the persistent folder, and nothing else.
    WriteText(root / "persistent/x.txt", "x");
    WriteText(root / "persistent/sub/x.txt", "x");
    FileUtil::DeleteFile("x.txt");
    EXPECT_FALSE(fs::exists(root / "persistent/x.txt"));
    EXPECT_TRUE(fs::exists(root / "persistent/sub/x.txt"));

    // ui.bundle exists in both places and fx.bundle only among the shipped files, so the URLs show
    // that a downloaded bundle wins and a shipped one is the fallback.
    WriteText(root / "persistent/AssetBundles/ui.bundle", "downloaded");
    WriteText(root / "shipped/AssetBundles/ui.bundle", "shipped");
    WriteText(root / "shipped/AssetBundles/fx.bundle", "shipped");
    EXPECT_EQ(FileUtil::GetAssetBundleFileUrl("ui.bundle"), "file://" + FileUtil::GetPersistentDataPath("ui.bundle"));
    EXPECT_EQ(FileUtil::GetAssetBundleFileUrl("fx.bundle"), FileUtil::GetStreamingAssetsFilePath("fx.bundle"));
    EXPECT_EQ(FileUtil::GetStreamingAssetsDataPath("fx.bundle"), (root / "shipped/AssetBundles/fx.bundle").string());
    EXPECT_EQ(FileUtil::GetPersistentDataPath(""), (root / "persistent/AssetBundles").string());
    EXPECT_TRUE(FileUtil::CheckPersistentFileExsits("ui.bundle"));
    EXPECT_FALSE(FileUtil::CheckPersistentFileExsits("fx.bundle"));
}

}  // namespace
}  // namespace core
