// The name an own song goes by: one safe file-name element, whatever the player's file is called.

#include "src/diy/DiyFileName.h"

#include <gtest/gtest.h>

#include <string>

#include "src/diy/DiySongPrefsRecord.h"
#include "tests/src/core/TestWorld.h"

namespace diy {
namespace {

// Turns file paths into song names and compares them with the expected ones. SongNameOfFile is
// checked from the path alone, while OwnSongNameFor also depends on the records saved so far, so
// the second test needs a world and the order of its saves matters: each save changes what the
// next call has to avoid or find again.
TEST(DiyFileNameTest, HostileAndOverlongNamesBecomeOneSafeElement) {
    struct Case {
        std::string file;
        std::string name;
    };
    const std::string e = "\xC3\xA9";  // é: two bytes
    // In the last case 99 letters and the two-byte é make 101 bytes, and the name keeps just the
    // 99: the character is dropped whole, not split. Only the last extension goes, so
    // "tune.final.wav" keeps its inner dot.
    const Case cases[] = {
        {"/sdcard/Music/My Song.mp3", "My Song"},
        {"C:\\music\\tune.final.wav", "tune.final"},
        {"../../etc/passwd", "passwd"},
        {"..hidden.ogg", "hidden"},
        {"a:b*c?d\"e<f>g|h.mp3", "abcdefgh"},
        {std::string("bell\x01\x1f\x7f.wav"), "bell"},
        {"noext", "noext"},
        {std::string(99, 'x') + e + ".mp3", std::string(99, 'x')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SongNameOfFile(c.file), c.name) << c.file;
    }
    // Nothing usable left: a fixed word and a hash, different for different files.
    const std::string a = SongNameOfFile("???.mp3");
    const std::string b = SongNameOfFile("***.mp3");
    EXPECT_FALSE(a.empty());
    EXPECT_NE(a, b);
    EXPECT_EQ(a.find_first_of("/\\:*?\"<>|"), std::string::npos);
    // The same file gives the same name on a second call, so the fallback can be used to find a
    // song again.
    EXPECT_EQ(SongNameOfFile("???.mp3"), a);
}

TEST(DiyFileNameTest, AFileOfASavedNameFromAnotherFolderGetsANameOfItsOwn) {
    core::testing::TestWorld world;
    const auto save = [](const std::string& name, const std::string& url) {
        DiySongPrefsRecord record;
        record.songName = record.noteName = name;
        record.songId = DiySongPrefsRecord::GetDIYSongId(name);
        record.audioPath = url;
        record.WriteToPresis();
    };
    const std::string a = "file:///music/AlbumA/Intro.mp3";
    const std::string b = "file:///music/AlbumB/Intro.mp3";
    EXPECT_EQ(OwnSongNameFor("/music/AlbumA/Intro.mp3", a), "Intro") << "nothing saved yet";
    save("Intro", a);
    EXPECT_EQ(OwnSongNameFor("/music/AlbumA/Intro.mp3", a), "Intro") << "the same file again";
    const std::string second = OwnSongNameFor("/music/AlbumB/Intro.mp3", b);
    EXPECT_NE(second, "Intro");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(second.rfind("Intro-", 0), 0u);
    save(second, b);
    EXPECT_EQ(OwnSongNameFor("/music/AlbumB/Intro.mp3", b), second) << "stable for its address";
    EXPECT_EQ(DiySongPrefsRecord::GetFromPresis("Intro").audioPath, a) << "the first song is left alone";
    // A long name stays within the bound with its suffix.
    const std::string longName(kMaxSongNameBytes, 'x');
    save(longName, a);
    // The name is already taken by address `a`, so `b` needs a suffix, and the full-length base
    // must give up bytes for it.
    EXPECT_LE(OwnSongNameFor("/m/" + longName + ".mp3", b).size(), kMaxSongNameBytes);
}

}  // namespace
}  // namespace diy
