#include "engine/core/OrderedMap.h"
#include "engine/core/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace {

// "مرحبا" (hello): five Arabic letters of two bytes each.
constexpr std::string_view Marhaba = "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7";

TEST(TextTest, CountsAndCutsTextInCharacters) {
    const std::string greeting = "H\xC3\xA9llo";  // "Héllo"
    EXPECT_EQ(greeting.size(), 6u);
    EXPECT_EQ(CodepointLength(greeting), 5u);
    EXPECT_EQ(CodepointSubstring(greeting, 1, 3), "\xC3\xA9ll");
    EXPECT_EQ(Utf8ToCodepoints(greeting), U"H\u00E9llo");
    EXPECT_EQ(CodepointsToUtf8(U"H\u00E9llo"), greeting);
    EXPECT_TRUE(EqualsIgnoreCase(greeting, "h\xC3\x89LLO"));
    EXPECT_EQ(Split("a\tb", '\t'), (std::vector<std::string_view>{"a", "b"}));
}

// ---- Code points ----

TEST(TextTest, DecodesEveryEncodingLength) {
    struct Case {
        std::string_view text;
        std::u32string codepoints;
    };
    const Case cases[] = {
        {"", U""},
        {"abc", U"abc"},
        {Marhaba, U"\u0645\u0631\u062D\u0628\u0627"},
        {"\xE2\x82\xAC", U"\u20AC"},              // euro sign, three bytes
        {"\xF0\x9F\x98\x80", U"\U0001F600"},      // four bytes
        {"\xEF\xBF\xBF\xF4\x8F\xBF\xBF", U"\uFFFF\U0010FFFF"},
        {std::string_view("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToCodepoints(c.text), c.codepoints);
        EXPECT_EQ(CodepointLength(c.text), c.codepoints.size());
        EXPECT_EQ(CodepointsToUtf8(c.codepoints), c.text);
    }
}

TEST(TextTest, InvalidBytesBecomeOneReplacementCharacterEach) {
    const char32_t R = ReplacementCharacter;
    struct Case {
        std::string_view text;
        std::u32string codepoints;
    };
    const Case cases[] = {
        {"\xFF", {R}},
        {"a\x80" "b", {U'a', R, U'b'}},                  // stray continuation byte
        {"\xE2\x82", {R, R}},                            // truncated at the end
        {"\xE2\x82" "A", {R, R, U'A'}},                  // truncated before ASCII
        {"\xC0\xAF", {R, R}},                            // overlong '/'
        {"\xE0\x80\xAF", {R, R, R}},                     // overlong, three bytes
        {"\xED\xA0\x80", {R, R, R}},                     // surrogate U+D800
        {"\xF4\x90\x80\x80", {R, R, R, R}},              // above U+10FFFF
        {"\xF5\x80", {R, R}},
        {"\xD9\x85\xD8", {U'\u0645', R}},                // Arabic cut in the middle of a letter
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToCodepoints(c.text), c.codepoints);
        EXPECT_EQ(CodepointLength(c.text), c.codepoints.size());
    }
    // Values that are not scalar values are written as U+FFFD.
    EXPECT_EQ(CodepointsToUtf8(std::u32string{0xD800, U'x', 0x110000}), "\xEF\xBF\xBDx\xEF\xBF\xBD");
}

TEST(TextTest, SubstringsCountCharactersAndClampToTheText) {
    EXPECT_EQ(CodepointSubstring(Marhaba, 1, 3), "\xD8\xB1\xD8\xAD\xD8\xA8");
    EXPECT_EQ(CodepointSubstring(Marhaba, 3), "\xD8\xA8\xD8\xA7");
    EXPECT_EQ(CodepointSubstring(Marhaba, 4, 100), "\xD8\xA7");
    EXPECT_EQ(CodepointSubstring(Marhaba, 5, 1), "");
    EXPECT_EQ(CodepointSubstring(Marhaba, 50), "");
    EXPECT_EQ(CodepointSubstring(Marhaba, 0, 0), "");
    // Invalid bytes count as one character and are kept as they are.
    EXPECT_EQ(CodepointSubstring("a\xFF\xE2\x82\xAC" "b", 1, 2), "\xFF\xE2\x82\xAC");
}

// ---- Case ----

TEST(TextTest, CaseMappingTouchesOnlyAscii) {
    EXPECT_EQ(ToLowerAscii("MiXeD 123 \xC3\x80"), "mixed 123 \xC3\x80");
    EXPECT_EQ(ToUpperAscii("MiXeD 123 \xC3\xA0"), "MIXED 123 \xC3\xA0");
}

TEST(TextTest, EqualsIgnoreCaseFoldsAsciiAndLatin1) {
    const std::tuple<std::string_view, std::string_view, bool> cases[] = {
        {"Hello", "hELLO", true},
        {"", "", true},
        {"\xC3\x89" "COLE", "\xC3\xA9" "cole", true},       // ÉCOLE / école
        {"\xC3\x9C" "ber", "\xC3\xBC" "BER", true},         // Über / üBER
        {"\xC3\x80\xC3\x9E", "\xC3\xA0\xC3\xBE", true},     // ÀÞ / àþ, the ends of the range
        {"\xC3\x97", "\xC3\xB7", false},                    // × and ÷ are not a letter pair
        {"abc", "abd", false},
        {"abc", "ab", false},
        {"Stra\xC3\x9F" "e", "STRASSE", false},             // no expansion of ß
        {"\xD0\x9F", "\xD0\xBF", false},                    // Cyrillic П / п: outside Latin-1
        {"\xFF", "\xFE", false},                            // invalid bytes compare exactly
        {Marhaba, Marhaba, true},
    };
    for (const auto& [a, b, equal] : cases) {
        EXPECT_EQ(EqualsIgnoreCase(a, b), equal) << a << " / " << b;
        EXPECT_EQ(EqualsIgnoreCase(b, a), equal) << b << " / " << a;
    }
}

// ---- Pieces ----

TEST(TextTest, TrimRemovesAsciiWhiteSpaceAtBothEnds) {
    EXPECT_EQ(Trim("  a b \t\r\n"), "a b");
    EXPECT_EQ(Trim("\v\fx"), "x");
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_EQ(Trim(""), "");
    EXPECT_EQ(Trim("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0");  // no-break space stays
}

TEST(TextTest, SplitKeepsEmptyPieces) {
    using Pieces = std::vector<std::string_view>;
    const std::pair<std::string_view, Pieces> cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a,,b", {"a", "", "b"}},
        {",a,", {"", "a", ""}},
        {",", {"", ""}},
        {"", {""}},
        {"abc", {"abc"}},
    };
    for (const auto& [text, pieces] : cases) {
        EXPECT_EQ(Split(text, ','), pieces) << text;
    }
}

TEST(TextTest, PrefixSuffixAndReplace) {
    EXPECT_TRUE(StartsWith("Prefabs/Ring", "Prefabs/"));
    EXPECT_FALSE(StartsWith("Pre", "Prefabs/"));
    EXPECT_TRUE(EndsWith("song.txt", ".txt"));
    EXPECT_TRUE(EndsWith("song.txt", ""));
    EXPECT_FALSE(EndsWith("txt", ".txt"));

    const std::tuple<std::string_view, std::string_view, std::string_view, std::string_view> cases[] = {
        {"a.b.c", ".", "::", "a::b::c"},
        {"aaa", "aa", "b", "ba"},      // left to right, no overlaps
        {"ab", "a", "aa", "aab"},      // the replacement is not searched again
        {"abc", "", "x", "abc"},
        {"abc", "abc", "", ""},
        {"abc", "x", "y", "abc"},
        {"\\n1\\n", "\\n", "\n", "\n1\n"},
    };
    for (const auto& [text, from, to, expected] : cases) {
        EXPECT_EQ(Replace(text, from, to), expected) << text;
    }
}

// ---- OrderedMap ----

TEST(OrderedMapTest, KeepsInsertionOrder) {
    OrderedMap<std::string, int> scores;
    scores["zoe"] = 3;
    scores["adam"] = 1;
    scores.Insert("mia", 2);

    std::vector<std::string> keys;
    for (const auto& [name, score] : scores) keys.push_back(name);
    EXPECT_EQ(keys, (std::vector<std::string>{"zoe", "adam", "mia"}));
    ASSERT_NE(scores.Find("adam"), nullptr);
    EXPECT_EQ(*scores.Find("adam"), 1);
}

TEST(OrderedMapTest, ReplacingAValueKeepsItsPlace) {
    OrderedMap<int, std::string> map;
    EXPECT_TRUE(map.Insert(5, "five"));
    EXPECT_TRUE(map.Insert(1, "one"));
    EXPECT_FALSE(map.Insert(5, "FIVE"));  // Insert never overwrites
    EXPECT_EQ(*map.Find(5), "five");
    EXPECT_FALSE(map.Assign(5, "FIVE"));  // Assign overwrites in place
    EXPECT_TRUE(map.Assign(9, "nine"));
    map[1] += "!";

    std::vector<std::pair<int, std::string>> entries(map.begin(), map.end());
    EXPECT_EQ(entries, (std::vector<std::pair<int, std::string>>{{5, "FIVE"}, {1, "one!"}, {9, "nine"}}));
    EXPECT_EQ(map.Find(2), nullptr);
    EXPECT_EQ(map.Size(), 3u);
}

TEST(OrderedMapTest, EraseKeepsTheOrderAndIndexOfTheRest) {
    OrderedMap<int, int> map;
    for (int key : {40, 10, 30, 20, 50}) map[key] = key * 2;

    EXPECT_TRUE(map.Erase(10));
    EXPECT_FALSE(map.Erase(10));
    EXPECT_TRUE(map.Erase(50));   // the last entry
    EXPECT_TRUE(map.Erase(40));   // the first entry

    std::vector<int> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<int>{30, 20}));
    // Every remaining key still finds its own value after the entries moved.
    for (int key : keys) {
        ASSERT_NE(map.Find(key), nullptr) << key;
        EXPECT_EQ(*map.Find(key), key * 2);
    }
    EXPECT_FALSE(map.Contains(40));

    // A key added again after erasing goes to the end.
    map[10] = 1;
    keys.clear();
    for (const auto& entry : map) keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<int>{30, 20, 10}));

    map.Clear();
    EXPECT_TRUE(map.Empty());
    EXPECT_FALSE(map.Contains(30));
}

}  // namespace
}  // namespace engine
