#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/core/Text.h"
#include "engine/ui/Font.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/Text.h"
#include "tests/support/ExpectedErrors.h"

namespace engine::ui {
namespace {

using test::UITest;

std::u32string Cps(const std::string& s) { return Utf8ToCodepoints(s); }

class TextTest : public UITest {
protected:
    Text* MakeText(const std::string& s, Vector2 size, int fontSize = 40) {
        RectTransform& rt = Make("Text", size);
        auto* t = rt.GetGameObject().AddComponent<Text>();
        t->SetFontSize(fontSize);
        t->SetText(s);
        return t;
    }
    static bool EmptyQuad(const VertexHelper& vh, int c) {
        const auto& v = vh.Vertices();
        for (int k = 1; k < 4; ++k) {
            if (v[static_cast<std::size_t>(4 * c + k)].position != v[static_cast<std::size_t>(4 * c)].position) return false;
        }
        return v[static_cast<std::size_t>(4 * c)].color.a == 0;
    }
};

TEST(RtlText, ArabicTakesJoinedFormsInVisualOrder) {
    // meem reh hah beh alef: initial meem, final reh, initial hah, medial beh, final alef,
    // shown right to left, so drawn left to right from the alef.
    EXPECT_EQ(Cps(RtlText::Fix("مرحبا")), (std::u32string{0xFE8E, 0xFE92, 0xFEA3, 0xFEAE, 0xFEE3}));
    // Lam followed by alef becomes one ligature: isolated alone, final after a joining letter
    // (seen lam alef meem: meem, final lam-alef, initial seen), with no filler left behind.
    EXPECT_EQ(Cps(RtlText::Fix("لا")), (std::u32string{0xFEFB}));
    EXPECT_EQ(Cps(RtlText::Fix("سلام")), (std::u32string{0xFEE1, 0xFEFC, 0xFEB3}));
    // Digits become Arabic-Indic, placeholders stay as they are, tashkeel is dropped by default.
    const std::u32string fixed = Cps(RtlText::Fix("لديك 12 {0} نقطةً"));
    EXPECT_NE(fixed.find(U"{0}"), std::u32string::npos);
    EXPECT_NE(fixed.find(std::u32string{0x0661, 0x0662}), std::u32string::npos);
    EXPECT_EQ(fixed.find(U'\u064B'), std::u32string::npos);
    EXPECT_NE(Cps(RtlText::Fix("نقطةً", true, false)).find(U'\u064B'), std::u32string::npos);
    // Text without right-to-left letters is untouched; lines are handled one by one.
    EXPECT_EQ(RtlText::Fix("Score 12 {0}"), "Score 12 {0}");
    EXPECT_EQ(Cps(RtlText::Fix("ab\nمرحبا")).substr(0, 3), U"ab\n");
}

TEST_F(TextTest, ArabicLineIsShapedAndDrawnInTheGivenOrder) {
    const std::string fixed = RtlText::Fix("مرحبا بكم");
    Text* t = MakeText(fixed, {600, 100});
    Frame();
    const VertexHelper& vh = t->Mesh();
    const std::size_t n = CodepointLength(fixed);
    ASSERT_EQ(vh.CurrentVertCount(), static_cast<int>(4 * n));
    // Every letter has ink, and the pen moves to the right through the text.
    float previousLeft = -1e9f;
    int letters = 0;
    for (std::size_t c = 0; c < n; ++c) {
        if (EmptyQuad(vh, static_cast<int>(c))) continue;
        const UIVertex& topLeft = vh.Vertices()[4 * c];
        const UIVertex& topRight = vh.Vertices()[4 * c + 1];
        EXPECT_GT(topRight.position.x, topLeft.position.x);
        EXPECT_GT(topLeft.position.x, previousLeft);
        previousLeft = topLeft.position.x;
        ++letters;
    }
    EXPECT_EQ(letters, static_cast<int>(n) - 1);  // all but the space

    // Contextual forms are distinct glyphs: the initial hah of "hah beh" and the final hah of
    // "beh hah" are drawn from different places of the atlas, in quads of their own shape.
    const std::string initialHah = RtlText::Fix("حب");
    const std::string finalHah = RtlText::Fix("بح");
    ASSERT_EQ(Cps(initialHah), (std::u32string{0xFE90, 0xFEA3}));
    ASSERT_EQ(Cps(finalHah), (std::u32string{0xFEA2, 0xFE91}));
    Text* first = MakeText(initialHah, {600, 100});
    Text* second = MakeText(finalHah, {600, 100});
    Frame();
    ASSERT_EQ(first->Mesh().CurrentVertCount(), 8);
    ASSERT_EQ(second->Mesh().CurrentVertCount(), 8);
    const UIVertex* initial = &first->Mesh().Vertices()[4];
    const UIVertex* final = &second->Mesh().Vertices()[0];
    EXPECT_FALSE(EmptyQuad(first->Mesh(), 1));
    EXPECT_FALSE(EmptyQuad(second->Mesh(), 0));
    EXPECT_NE(initial[0].uv0, final[0].uv0) << "both forms drew the same glyph";
    EXPECT_NE(initial[1].position.x - initial[0].position.x, final[1].position.x - final[0].position.x);
}

TEST_F(TextTest, EveryCharacterOwnsFourVerticesMarkupIncluded) {
    Text* t = MakeText("a<b>b</b> <quad name=star size=30 width=2/>c", {800, 100});
    Frame();
    const std::u32string cps = Cps(t->GetText());
    const VertexHelper& vh = t->Mesh();
    ASSERT_EQ(vh.CurrentVertCount(), static_cast<int>(4 * cps.size()));
    // Markup characters are empty quads; the letters are not.
    EXPECT_FALSE(EmptyQuad(vh, 0));
    for (int c = 1; c <= 3; ++c) EXPECT_TRUE(EmptyQuad(vh, c));
    EXPECT_FALSE(EmptyQuad(vh, 4));
    // The inline quad reserves a 60 x 30 square at its markup's first character, on the baseline,
    // corners top-left, top-right, bottom-right, bottom-left.
    ASSERT_EQ(t->InlineQuads().size(), 1u);
    const TextInlineQuad& q = t->InlineQuads()[0];
    EXPECT_EQ(q.name, "star");
    EXPECT_EQ(q.firstVertex, 4 * static_cast<int>(cps.find(U"<quad")));
    const auto& v = vh.Vertices();
    const Vector3 tl = v[static_cast<std::size_t>(q.firstVertex)].position;
    const Vector3 br = v[static_cast<std::size_t>(q.firstVertex + 2)].position;
    const Vector3 bl = v[static_cast<std::size_t>(q.firstVertex + 3)].position;
    EXPECT_NEAR(br.x - tl.x, 60.0f, 0.01f);
    EXPECT_NEAR(tl.y - br.y, 30.0f, 0.01f);
    EXPECT_NEAR(bl.y, t->Lines()[0].baseline, 0.01f);
    // The letter after the quad lies beyond the square.
    EXPECT_GT((v[4 * (cps.size() - 1)].position.x + v[4 * (cps.size() - 1) + 1].position.x) * 0.5f, br.x);
}

TEST_F(TextTest, MalformedTagsDrawAsPlainText) {
    struct Case {
        std::string text;
        int inkedCharacters;
    };
    const Case cases[] = {
        {"<b>x</b>", 1},
        {"</b>x", 5},            // closes nothing
        {"<color=nope>x", 13},   // not a colour
        {"<blink>x</blink>", 16},  // unknown
        {"<b x", 3},             // never closed
    };
    for (const Case& c : cases) {
        Text* t = MakeText(c.text, {2000, 100}, 20);
        Frame();
        int inked = 0;
        for (int i = 0; i * 4 < t->Mesh().CurrentVertCount(); ++i) inked += EmptyQuad(t->Mesh(), i) ? 0 : 1;
        EXPECT_EQ(inked, c.inkedCharacters) << c.text;
        DestroyImmediate(&t->GetGameObject());
    }
}

TEST_F(TextTest, LinkIsFoundUnderThePointer) {
    Text* t = MakeText("Read the <link=terms>terms of use</link> now", {250, 200}, 30);
    Frame();
    ASSERT_EQ(t->Links().size(), 1u);
    const TextLink& link = t->Links()[0];
    EXPECT_EQ(link.id, "terms");
    // Wrapped at 250 units the link spans two lines: two boxes, the second below the first.
    ASSERT_GE(t->Lines().size(), 2u);
    ASSERT_EQ(link.boxes.size(), 2u);
    EXPECT_LT(link.boxes[1].YMax(), link.boxes[0].Center().y);
    // Local space to screen: the canvas centre is (500, 1000), no scaling.
    const Vector2 toScreen(500, 1000);
    for (const Rect& box : link.boxes) {
        const TextLink* hit = t->FindLinkAt(box.Center() + toScreen, nullptr);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->id, "terms");
    }
    // "Read the" before the link on its first line, and below the text, are no link.
    const Rect& first = link.boxes[0];
    EXPECT_EQ(t->FindLinkAt(Vector2(first.x - 20, first.Center().y) + toScreen, nullptr), nullptr);
    EXPECT_EQ(t->FindLinkAt(Vector2(first.Center().x, -150) + toScreen, nullptr), nullptr);
}

TEST_F(TextTest, WrappingTruncationAndBestFit) {
    Text* t = MakeText("one two three four five six seven eight", {200, 1000}, 30);
    Frame();
    const std::size_t lines = t->Lines().size();
    EXPECT_GT(lines, 2u);
    for (const TextLine& l : t->Lines()) EXPECT_LE(l.width, 200.0f + 0.01f);
    // Too short for all lines: the lines that do not fit have no vertices.
    t->GetRectTransform().SetSizeDelta({200, 80});
    Frame();
    EXPECT_LT(t->Lines().size(), lines);
    EXPECT_EQ(t->Mesh().CurrentVertCount(), 4 * t->Lines().back().endChar);
    // Best fit picks the largest size that fits.
    t->SetResizeTextForBestFit(true);
    t->SetResizeTextMinSize(8);
    t->SetResizeTextMaxSize(60);
    Frame();
    EXPECT_LT(t->FontSizeUsed(), 30);
    EXPECT_GE(t->FontSizeUsed(), 8);
    EXPECT_LE(t->TextSize().y, 80.0f + 0.01f);
}

TEST_F(TextTest, MissingGlyphFallsBackThenDrawsABoxLoggedOnce) {
    auto font = Font::LoadFromFile(std::string(GAME_SOURCE_DIR) + "/resources/Fonts/DejaVuSans.ttf");
    ASSERT_TRUE(font);
    test_support::ExpectedErrors log;
    Text* t = MakeText("a\u6F22\u5B57", {400, 100});
    t->SetFont(font);
    Frame();
    MakeText("\u6F22", {400, 100})->SetFont(font);
    Frame();
    EXPECT_EQ(log.Count(LogChannel::Warning), 1);
    EXPECT_TRUE(log.Contains("[ui] missing glyph"));
    // The missing characters still draw (the box), four vertices each.
    EXPECT_EQ(t->Mesh().CurrentVertCount(), 12);
    EXPECT_FALSE(EmptyQuad(t->Mesh(), 1));
    // A bad font file is reported, not fatal.
    EXPECT_EQ(Font::LoadFromFile("/nonexistent/font.ttf"), nullptr);
    EXPECT_TRUE(log.Contains("[ui] cannot read font: /nonexistent/font.ttf"));
}

TEST_F(TextTest, DistanceFieldStyleAndWorldText) {
    Text* t = MakeText("Hi", {200, 100});
    t->SetOutlineWidth(0.2f);
    t->SetUnderlayColor(Color(0, 0, 0, 0.5f));
    Frame();
    const DrawList& list = canvas->GetDrawList();
    ASSERT_FALSE(list.commands.empty());
    EXPECT_EQ(list.commands[0].shader, DrawShader::DistanceFieldText);
    EXPECT_FLOAT_EQ(list.commands[0].sdf.outlineWidth, 0.2f);
    EXPECT_GT(list.commands[0].sdf.underlayDilate, 0.0f);
    EXPECT_NE(list.commands[0].texture, nullptr);

    // A text on a plain object, 0.01 world units per pixel, centred on the object.
    GameObject* sign = GameObject::Create("Sign");
    sign->GetTransform().SetPosition(Vector3(0, 5, 0));
    auto* world = sign->AddComponent<WorldText>();
    world->SetText("Go");
    world->renderMode = GlyphRender::Coverage;
    Frame();
    const DrawList& wl = world->GetDrawList();
    ASSERT_EQ(wl.vertices.size(), 8u);
    EXPECT_EQ(wl.commands[0].shader, DrawShader::AlphaText);
    float minY = 1e9f, maxY = -1e9f;
    for (const UIVertex& v : wl.vertices) {
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    EXPECT_GT(maxY, 5.0f);
    EXPECT_LT(minY, 5.0f);
    EXPECT_LT(maxY - minY, 1.0f);
}

}  // namespace
}  // namespace engine::ui
