/*
 * Tests the JSON helpers at the edges of what they accept. Text passes a nesting check and then
 * the parser, and a refusal gives an empty result plus a reason for callers that asked for one.
 * Numbers turn into integers only when the value is whole and fits the target type. The two tables
 * pair each input with its expected answer, and no Engine is needed.
 */
#include "engine/core/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
namespace {

// Writes all the opening marks and then as many closing ones, so Nested(3) is "[[[]]]", three
// levels deep. Zero levels give empty text.
std::string Nested(int levels, std::string_view open = "[", std::string_view close = "]") {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

TEST(JsonTest, ParsesADocument) {
    std::string error;
    const auto doc = ParseJson(R"({"name": "Ring", "sizes": [1, 2]})", &error);
    ASSERT_TRUE(doc.has_value()) << error;
    EXPECT_EQ((*doc)["sizes"][1], 2);
}

TEST(JsonTest, NestingIsLimitedBeforeParsing) {
    struct Case {
        std::string text;
        bool accepted;
    };
    // The outer object counts as a level too. With a limit of 256, an object around 255 arrays is
    // accepted, and one around 256 arrays makes 257 levels and is refused.
    const Case cases[] = {
        {Nested(kMaxJsonDepth), true},
        {Nested(kMaxJsonDepth + 1), false},
        {Nested(5000), false},
        {"{\"children\":" + Nested(kMaxJsonDepth - 1) + "}", true},
        {"{\"children\":" + Nested(kMaxJsonDepth) + "}", false},
        // Brackets inside strings, escaped quotes included, are text, not nesting.
        {"[\"" + Nested(1000) + "\\\"" + Nested(1000) + "\"]", true},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto doc = ParseJson(c.text, &error);
        EXPECT_EQ(doc.has_value(), c.accepted) << c.text.substr(0, 40) << "...";
        if (!c.accepted) {
            EXPECT_EQ(error, "nested deeper than 256 levels");
        }
    }
    EXPECT_EQ(JsonDepth(Nested(10)), 10);
    // Closers met at depth zero must not push the count below it: after "]]]" the depth is still
    // 0, and "[[" brings it to 2.
    EXPECT_EQ(JsonDepth("]]][[", 256), 2) << "unbalanced text is measured as far as it goes";
}

TEST(JsonTest, MalformedTextGivesTheParsersReason) {
    std::string error;
    EXPECT_FALSE(ParseJson("{\"a\": ", &error).has_value());
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
    EXPECT_FALSE(ParseJson("").has_value()) << "the error text is optional";
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(JsonTest, IntegersFromOutsideAreCheckedBeforeTheCast) {
    struct Case {
        const char* text;
        std::optional<int> asInt;
        std::optional<std::uint32_t> asIndex;
    };
    // A fraction of zero still counts as whole, so 3.0 passes and 3.5 does not. 2147483648 is one
    // more than int holds but fits 32 unsigned bits; 4294967296 is one too many for those as well.
    // Strings and booleans are never converted.
    const Case cases[] = {
        {"7", 7, 7u},
        {"-7", -7, std::nullopt},
        {"3.0", 3, 3u},
        {"3.5", std::nullopt, std::nullopt},
        {"2147483647", 2147483647, 2147483647u},
        {"2147483648", std::nullopt, 2147483648u},
        {"4294967296", std::nullopt, std::nullopt},
        {"1e22", std::nullopt, std::nullopt},
        {"-1e300", std::nullopt, std::nullopt},
        {"18446744073709551615", std::nullopt, std::nullopt},
        {"\"7\"", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const nlohmann::json value = nlohmann::json::parse(c.text);
        EXPECT_EQ(JsonInteger<int>(value), c.asInt);
        EXPECT_EQ(JsonInteger<std::uint32_t>(value), c.asIndex);
    }
    EXPECT_EQ(JsonInteger<std::int64_t>(nlohmann::json::parse("1e30")), std::nullopt);
    // As a double this is exactly 2^63, one above INT64_MAX. INT64_MAX itself rounds up to 2^63
    // when converted to double, so a plain "greater than" test against it would let this value
    // through. The negative twin is exactly INT64_MIN and fits.
    EXPECT_EQ(JsonInteger<std::int64_t>(nlohmann::json::parse("9.2233720368547758e18")), std::nullopt);
    EXPECT_EQ(JsonInteger<std::int64_t>(nlohmann::json::parse("-9.2233720368547758e18")), INT64_MIN);
}

}  // namespace
}  // namespace engine
