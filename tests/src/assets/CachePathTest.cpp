// Names from outside joined under our folders, and the addresses made of them.

#include "src/assets/CachePath.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using assets::CachePath;

TEST(CachePathTest, OnlyPlainRelativePathsAreJoined) {
    const std::filesystem::path base = "/data/cache";
    struct Case {
        // A std::string rather than a char pointer, so the row built with an explicit length of 3
        // keeps its embedded NUL; cut at that byte, it would become the plain name "a".
        std::string name;
        const char* joined;  // null: refused
    };
    // Both slash directions separate elements. The row main\..\a.txt would still end inside the
    // base yet is refused, so a ".." element is rejected outright instead of being resolved.
    const Case cases[] = {
        {"main/data/a.txt", "/data/cache/main/data/a.txt"},
        {"main\\data\\a.txt", "/data/cache/main/data/a.txt"},
        {"./a.txt", "/data/cache/a.txt"},
        {"My Song.txt", "/data/cache/My Song.txt"},
        {"", nullptr},
        {"../a.txt", nullptr},
        {"main/../../a.txt", nullptr},
        {"main\\..\\a.txt", nullptr},
        {"/etc/passwd", nullptr},
        {"\\\\server\\share", nullptr},
        {"C:/windows", nullptr},
        {"c:a.txt", nullptr},
        {std::string("a\0b", 3), nullptr},
        {".", nullptr},
        {"main/", "/data/cache/main/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto joined = CachePath::Join(base, c.name);
        if (c.joined == nullptr) {
            EXPECT_FALSE(joined.has_value());
        } else {
            ASSERT_TRUE(joined.has_value());
            EXPECT_EQ(joined->generic_string(), c.joined);
        }
    }
}

TEST(CachePathTest, AddressElementsArePercentEncoded) {
    EXPECT_EQ(CachePath::EncodeUrlPath("main/data/a-b_c.~1.txt"), "main/data/a-b_c.~1.txt");
    // The percent sign is encoded too, so callers pass raw names: text that already holds %20
    // would come out as %2520.
    EXPECT_EQ(CachePath::EncodeUrlPath("a b/c#d?e%f"), "a%20b/c%23d%3Fe%25f");
    EXPECT_EQ(CachePath::EncodeUrlPath("\xC3\xA9t\xC3\xA9"), "%C3%A9t%C3%A9");
    EXPECT_EQ(CachePath::FileUrl("/opt/My Game/res"), "file:///opt/My%20Game/res");
}

}  // namespace
