// The name an own song goes by: one safe file-name element, whatever the player's file is called.

#include "src/diy/DiyFileName.h"

#include <gtest/gtest.h>

#include <string>

namespace diy {
namespace {

TEST(DiyFileNameTest, HostileAndOverlongNamesBecomeOneSafeElement) {
    struct Case {
        std::string file;
        std::string name;
    };
    const std::string e = "\xC3\xA9";  // é: two bytes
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
    EXPECT_EQ(SongNameOfFile("???.mp3"), a);
}

}  // namespace
}  // namespace diy
