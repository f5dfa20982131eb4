/*
 * Exercises two text components that place pictures among their characters: LinkImageText, which
 * also has tappable links, and TextPro, whose square-bracket tags TextProQuad turns into quad
 * markup. The tests set a text, run a frame so that it is laid out, and then compare link boxes,
 * inline quads and mesh vertices with the child images. Tag conversion and the creation of
 * TextPro's children happen inside SetTextProText, so tests of those alone need no frame. The
 * sprite size helper and the serialised sprite dictionary are checked without any scene.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/Selectable.h"
#include "src/ui/LinkImageText.h"
#include "src/ui/TextProQuad.h"
#include "tests/engine/ui/UITestSupport.h"
#include "tests/support/ExpectedErrors.h"

namespace ui {
namespace {

using engine::Vector2;

// The sprite's rectangle sets the size that the ratio checks work from, independent of the tiny
// texture, and its name is what the tests use to tell sprites apart.
std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name, float w, float h) {
    auto sprite = engine::Sprite::Create(engine::Texture::Create(4, 4), engine::Rect(0, 0, w, h));
    sprite->SetName(name);
    return sprite;
}

class RichTextTest : public engine::ui::test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The loader is a static hook shared by every LinkImageText. This one counts its calls per
        // name, so a test can tell a reused sprite from one loaded again.
        LinkImageText::funLoadSprite = [this](const std::string& name) {
            ++loads[name];
            return MakeSprite(name, 32, 32);
        };
    }
    // The hook captures this fixture, so it must not outlive the test.
    void TearDown() override { LinkImageText::funLoadSprite = nullptr; }

    // Runs a frame before returning, so the link spans, quads and images are ready to read.
    LinkImageText* MakeLinkText(const std::string& text, Vector2 size) {
        auto* t = Make("Links", size).GetGameObject().AddComponent<LinkImageText>();
        t->SetFontSize(30);
        t->SetText(text);
        Frame();
        return t;
    }
    // A pointer tap at a local point of an element centred on the screen.
    void Tap(Vector2 local) { Gesture(Vector2(500, 1000) + local, {}); }

    std::map<std::string, int> loads;
};

TEST_F(RichTextTest, LinksAreDecoratedBoxedAndTapped) {
    struct Case {
        const char* text;
        Vector2 size;
        std::vector<std::pair<std::string, int>> boxes;  // per link: target and box count
    };
    // The last row is the wrapping case: 260 units are too narrow for the link at font size 30, so
    // it breaks over two lines and needs a box on each.
    const Case cases[] = {
        {"plain text", {600, 100}, {}},
        {"go <a href=shop>Shop</a> or <a href=home>Home</a>", {900, 100}, {{"shop", 1}, {"home", 1}}},
        {"x <a href=far>alpha beta gamma delta</a>", {260, 400}, {{"far", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LinkImageText* t = MakeLinkText(c.text, c.size);
        std::vector<std::string> heard;
        t->onHrefClick().AddListener([&](const std::string& name) { heard.push_back(name); });
        // An assertion that stops the test, since the loop below indexes the spans by the expected
        // count.
        ASSERT_EQ(t->LinkSpans().size(), c.boxes.size());
        if (c.boxes.empty()) {
            EXPECT_EQ(t->DrawnText(), c.text);
        }
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            const LinkImageText::LinkSpan& link = t->LinkSpans()[i];
            EXPECT_EQ(link.name, c.boxes[i].first);
            ASSERT_EQ(static_cast<int>(link.boxes.size()), c.boxes[i].second);
            EXPECT_EQ(t->DrawnText().find("<a href"), std::string::npos);
            // Every box of every link answers a tap at its centre with that link's target.
            for (const engine::Rect& box : link.boxes) {
                EXPECT_GT(box.width, 0.0f);
                // Cleared before each tap, so the comparison also fails when one tap is reported
                // twice.
                heard.clear();
                Tap(box.Center());
                EXPECT_EQ(heard, std::vector<std::string>{link.name});
            }
        }
        // Wrapped boxes lie on different lines.
        if (!c.boxes.empty() && c.boxes[0].second == 2) {
            // y grows upwards, so the box on the second line has the smaller value.
            EXPECT_LT(t->LinkSpans()[0].boxes[1].y, t->LinkSpans()[0].boxes[0].y);
        }
        heard.clear();
        // A point outside every box returns false and leaves the listeners uncalled.
        EXPECT_FALSE(t->ClickLocal(Vector2(-10000, -10000)));
        EXPECT_TRUE(heard.empty());
        // Each element sits at the centre of the screen, so the old one has to go before the next
        // case taps in the same place.
        engine::DestroyImmediate(&t->GetGameObject());
    }
}

TEST_F(RichTextTest, MultiByteTextKeepsLinksOnTheirCharacters) {
    // "é" is two bytes and one character: the link's vertices follow characters.
    LinkImageText* t = MakeLinkText("\xC3\xA9t\xC3\xA9 <a href=x>ab</a>", {900, 100});
    ASSERT_EQ(t->LinkSpans().size(), 1u);
    // "été " is six bytes but four characters. The decoration's 15 characters are drawn as well
    // and count towards the position, which puts the link's first letter at character 19.
    const int visible = 4 + 15;  // "été " then the opening decoration
    // Each character has four vertices, so the link starts at 4 x 19 = 76. Counting bytes would
    // give 84.
    EXPECT_EQ(t->LinkSpans()[0].startIndex, 4 * visible);
    // The end index is inclusive: two letters take vertices 76 to 83.
    EXPECT_EQ(t->LinkSpans()[0].endIndex, 4 * (visible + 2) - 1);
}

TEST_F(RichTextTest, ImagesSitOnTheirSquaresAndArePooled) {
    const std::string three = "a<quad name=star size=40/>b<quad name=moon size=40/>c<quad name=sun size=40/>";
    LinkImageText* t = MakeLinkText(three, {900, 200});
    ASSERT_EQ(t->Images().size(), 3u);
    ASSERT_EQ(t->InlineQuads().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        engine::ui::Image* image = t->Images()[i].Get();
        const engine::Rect square = t->InlineQuads()[i].rect;
        EXPECT_TRUE(image->Enabled());
        EXPECT_EQ(image->GetRectTransform().GetRect().Size(), Vector2(40, 40));
        // Placed from the square's lower-left corner, the square itself collapsed.
        EXPECT_NEAR(image->GetRectTransform().AnchoredPosition().x, square.x + 20.0f, 0.01f);
        // The image is positioned by its centre, hence half of 40 added to the square's corner on
        // both axes.
        EXPECT_NEAR(image->GetRectTransform().AnchoredPosition().y, square.y + 20.0f, 0.01f);
        const int first = t->InlineQuads()[i].firstVertex;
        // With all four corners on one point the square has no area, so only the image shows in
        // its place.
        for (int k = 1; k < 4; ++k) EXPECT_EQ(t->Mesh().Vertices()[first + k].position, t->Mesh().Vertices()[first].position);
    }
    EXPECT_EQ(t->Images()[1]->GetSprite()->Name(), "moon");
    // Counted while three images are in use; the later texts must not raise it.
    const int children = t->GetGameObject().GetTransform().ChildCount();

    t->SetText("<quad name=star size=40/>");
    Frame();
    EXPECT_TRUE(t->Images()[0]->Enabled());
    // Surplus images are switched off but stay in the list, ready for the next longer text.
    EXPECT_FALSE(t->Images()[1]->Enabled());
    EXPECT_FALSE(t->Images()[2]->Enabled());

    // Back to three, then only a size changes: no new children, no sprite loaded again.
    t->SetText(three);
    Frame();
    t->SetText("a<quad name=star size=24/>b<quad name=moon size=40/>c<quad name=sun size=40/>");
    Frame();
    EXPECT_EQ(t->GetGameObject().GetTransform().ChildCount(), children);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(t->Images()[i]->Enabled());
    EXPECT_EQ(t->Images()[0]->GetRectTransform().GetRect().Size(), Vector2(24, 24));
    // The star appears in all four texts and is still loaded once; neither a hidden image nor a
    // changed size asks the loader again.
    EXPECT_EQ(loads, (std::map<std::string, int>{{"star", 1}, {"moon", 1}, {"sun", 1}}));
}

// ---- TextPro ----

TEST(SpriteSizeUtilTest, FitsTheLongerSideFirst) {
    struct Case {
        float w, h, maxW, maxH, scale;
        Vector2 want;
    };
    // The tighter limit decides and the proportions stay: 200 x 100 within 150 x 500 shrinks by
    // 0.75 to 150 x 75, and 100 x 200 within 150 x 100 halves to 50 x 100. The third row fits its
    // limits easily, so only the scale of 0.5 acts on it.
    const Case cases[] = {
        {200, 100, 150, 500, 1.0f, {150, 75}},
        {100, 200, 150, 100, 1.0f, {50, 100}},
        {120, 60, 1000, 500, 0.5f, {60, 30}},
        {400, 400, 300, 200, 1.0f, {200, 200}},
    };
    for (const Case& c : cases) {
        const auto sprite = MakeSprite("s", c.w, c.h);
        const Vector2 got = SpriteSizeUtil::GetRatioSizeByMax(sprite.get(), c.maxW, c.maxH, c.scale);
        EXPECT_NEAR(got.x, c.want.x, 1e-3f);
        EXPECT_NEAR(got.y, c.want.y, 1e-3f);
    }
    // Without a sprite the size is zero, whatever the limits.
    EXPECT_EQ(SpriteSizeUtil::GetRatioSizeByMax(nullptr, 1, 1, 1), Vector2(0, 0));
}

// Puts a TextPro and its TextProQuad on one object. The sprites and the event are registered under
// the names used in tags before the first frame starts the components.
class TextProTest : public engine::ui::test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        engine::GameObject* go = &Make("Pro", {600, 300}).GetGameObject();
        pro = go->AddComponent<TextPro>();
        pro->SetFontSize(30);
        pro->SetVerticalOverflow(engine::ui::VerticalWrapMode::Overflow);  // what the images need
        quad = go->AddComponent<TextProQuad>();
        quad->SetTextPro(pro);
        quad->spriteDict["star"] = MakeSprite("star", 120, 60);
        quad->spriteDict["moon"] = MakeSprite("moon", 60, 60);
        clicked = std::make_shared<engine::PersistentEvent<>>();
        // The dictionary shares the event with the fixture, so a listener added through clicked
        // hears a press on an image tagged with hit.
        quad->eventDict["hit"] = clicked;
        Frame();  // starts both components
    }
    // Relies on the images being the text's only children, in the order of their tags.
    engine::ui::Image* Child(int i) const {
        return pro->GetGameObject().GetTransform().GetChild(i)->GetGameObject().GetComponent<engine::ui::Image>();
    }
    TextPro* pro = nullptr;
    TextProQuad* quad = nullptr;
    SharedEvent clicked;
};

TEST_F(TextProTest, TagsBecomeQuadsSizedToTheFont) {
    test_support::ExpectedErrors log;
    struct Case {
        const char* in;
        const char* shown;
        int images;
        int errors;
    };
    // Font 30 of 60 halves the sprites: star 60 x 30 (ratio 2), moon 30 x 30.
    const Case cases[] = {
        {"a[star]b", "a<quad size=30 width=2/>b", 1, 0},
        {"[ moon , hit ][nope]x[star,gone]", "<quad size=30 width=1/>[nope]x<quad size=30 width=2/>", 2, 1},
        {"no tags [at] all", "no tags [at] all", 0, 0},
    };
    // Blanks inside a tag are ignored. An unknown sprite name leaves the tag as plain text, as
    // [at] shows without any error, whereas [star,gone] still gets its picture although no event
    // has that name. The width is the ratio of the sides: 60 / 30 = 2 for the star.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        log.Clear();
        quad->SetTextProText(c.in);
        // The tagged text is kept beside the converted one, which is what the text component
        // holds.
        EXPECT_EQ(quad->OriginalText(), c.in);
        EXPECT_EQ(pro->GetText(), c.shown);
        EXPECT_EQ(static_cast<int>(pro->SpriteInfos().size()), c.images);
        EXPECT_EQ(log.Errors(), c.errors) << log.All();
    }
}

TEST_F(TextProTest, ImagesArePlacedOnTheirMarkupAndHiddenWhenCut) {
    // The star stands on the first line and the moon on the third, so the truncation further down
    // can cut one and keep the other.
    quad->SetTextProText("a[star] b\nc\nd[moon,hit]");
    Frame();
    const auto& quads = pro->InlineQuads();
    ASSERT_EQ(quads.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        engine::ui::Image* image = Child(i);
        const Vector2 size = image->GetRectTransform().GetRect().Size();
        // The fourth vertex of a quad is its lower-left corner; the other three are collapsed onto
        // it, as the inner loop checks.
        const engine::Vector3 bl = pro->Mesh().Vertices()[static_cast<std::size_t>(quads[i].firstVertex + 3)].position;
        EXPECT_TRUE(image->Enabled());
        EXPECT_NEAR(image->GetRectTransform().LocalPosition().x, bl.x + size.x * 0.5f, 0.01f);
        // The centre lies half the height above the corner, less a fixed 8 units: for the 60 x 30
        // star that is 15 - 8 = 7 up and 30 to the right.
        EXPECT_NEAR(image->GetRectTransform().LocalPosition().y, bl.y + size.y * 0.5f - 8.0f, 0.01f);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(pro->Mesh().Vertices()[quads[i].firstVertex + k].position, bl);
    }
    EXPECT_EQ(Child(0)->GetGameObject().Name(), "TextProImage_star");

    // The image with an event is a button: the event runs with the image as the current one.
    engine::ui::Image* during = nullptr;
    clicked->AddListener([&] { during = pro->CurrentClickImage.Get(); });
    // A tag without an event gets no button.
    EXPECT_EQ(Child(0)->GetGameObject().GetComponent<engine::ui::Button>(), nullptr);
    auto* button = Child(1)->GetGameObject().GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    EXPECT_EQ(during, Child(1));
    // The current image is set only while the event runs and is cleared afterwards, so listeners
    // must read it during the call.
    EXPECT_FALSE(pro->CurrentClickImage);

    // Lines cut away by truncation take the last image's markup with them.
    pro->SetVerticalOverflow(engine::ui::VerticalWrapMode::Truncate);
    // A height of 40 holds a single line at font size 30, so the star's line stays and the moon's
    // is cut.
    pro->GetRectTransform().SetSizeDelta({600, 40});
    Frame();
    EXPECT_TRUE(Child(0)->Enabled());
    EXPECT_FALSE(Child(1)->Enabled());
}

TEST_F(TextProTest, ChildrenAreReusedAndSurplusHidden) {
    quad->SetTextProText("[star][moon][star]");
    const int children = pro->GetGameObject().GetTransform().ChildCount();
    ASSERT_EQ(children, 3);
    quad->SetTextProText("[moon][star]");
    // Two images are needed and three exist, so the first two are reused.
    EXPECT_EQ(pro->GetGameObject().GetTransform().ChildCount(), 3);
    EXPECT_TRUE(Child(0)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Child(1)->GetGameObject().ActiveSelf());
    // A surplus child is deactivated as a whole object, unlike an image cut by truncation, where
    // only the image component is disabled.
    EXPECT_FALSE(Child(2)->GetGameObject().ActiveSelf());
    // Reuse goes by position, not by name: the first child showed the star and now takes the
    // moon's sprite.
    EXPECT_EQ(Child(0)->GetSprite()->Name(), "moon");
    quad->SetTextProText("plain");
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Child(i)->GetGameObject().ActiveSelf());
}

TEST(SerializationDictTest, RoundTripsThroughItsArrays) {
    SerializationSpriteDict dict;
    dict["old"] = MakeSprite("heart", 1, 1);
    dict["b"] = nullptr;
    dict.SyncSerializationKeysAndValues();
    // Rewrites the stored keys from the values, which works only after the sync has filled the
    // arrays. The null entry also needs a key, so the lambda has to handle it.
    dict.SetSerializationKeys([](const std::shared_ptr<engine::Sprite>& s) { return s ? s->Name() : std::string(); });
    dict.Deserialize();
    ASSERT_EQ(dict.size(), 2u);
    EXPECT_NE(dict.find("heart"), dict.end());
    EXPECT_NE(dict.find(""), dict.end());
    // Deserialize replaces the contents instead of merging, so the key used before is gone.
    EXPECT_EQ(dict.find("old"), dict.end());
}

}  // namespace
}  // namespace ui
