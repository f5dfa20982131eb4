#include "engine/core/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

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
