// The scene side of the game data: texts that follow the language, fonts by language, covers,
// themes and the skin-change sound guard, on objects of a running engine.

#include <gtest/gtest.h>

#include <memory>

#include "DataTestSupport.h"
#include "engine/content/SpriteAtlas.h"
#include "engine/content/Texture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/FontManager.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/LocalizationText.h"
#include "src/data/SkinHelper.h"
#include "src/data/SpriteManager.h"
#include "src/data/ThemeManager.h"
#include "src/ui/UIGradient.h"

namespace data {
namespace {

// Adds a running engine with the runtime's systems to the data fixture. Set-up and teardown mirror
// each other: the saved settings are opened before the engine is made and closed after it is gone.
class ComponentsTest : public test::DataTest {
protected:
    void SetUp() override {
        test::DataTest::SetUp();
        engine_ = std::make_unique<engine::Engine>();
        engine::Runtime::Install(*engine_);
    }
    void TearDown() override {
        // The engine goes first, so anything its objects do while they are destroyed still finds
        // the settings store open. The base class then closes the store and deletes the folder.
        engine_.reset();
        test::DataTest::TearDown();
    }
    void Step() { engine_->Step(1.0f / 60.0f); }
    std::unique_ptr<engine::Engine> engine_;
};

// Wraps a fresh 4 by 4 texture. The picture does not matter: the tests recognise a sprite by its
// name alone.
std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    auto sprite = engine::Sprite::Create(engine::Texture::Create(4, 4), engine::Rect(0, 0, 4, 4));
    sprite->SetName(name);
    return sprite;
}

TEST_F(ComponentsTest, TextsFollowTheLanguage) {
    LanguageManager& languages = LanguageManager::Instance();
    languages.Initialize(languages.TableName(), "English");

    engine::GameObject* button = engine::GameObject::Create("PlayButton");
    auto* text = button->AddComponent<engine::ui::Text>();
    text->SetFontSize(30);
    auto* font = button->AddComponent<LocalizationFont>();
    // This list and the next one belong together by position: entry 0 pairs Russian with size 26.
    // Spanish has no entry, which the last size check relies on.
    font->targetLanguage = {SystemLanguage::Russian};
    font->languageFontSize = {26};
    auto* localized = button->AddComponent<LocalizationText>();
    localized->FrontSpace = 2;
    // The text is filled in by this call, without a step of the engine. FrontSpace is set before
    // it and puts two blanks in front of "Play".
    localized->ChangeKey("btn_play");
    EXPECT_EQ(text->GetText(), "  Play");

    GameState::SetLanguage("Russian");
    // No frame is stepped after this call either, so the text and its font size are updated before
    // InitLanguage returns.
    languages.InitLanguage();
    EXPECT_EQ(text->GetText(), "  Играть");
    EXPECT_EQ(text->FontSize(), 26);
    GameState::SetLanguage("Spanish");
    languages.InitLanguage();
    EXPECT_EQ(text->GetText(), "  Jugar");
    EXPECT_EQ(text->FontSize(), 30) << "no entry for the language: the size it was made with";

    // The object is destroyed while its text still follows the language. The Initialize call after
    // it would reach a dead component if the text had not been taken off the listeners.
    engine::DestroyImmediate(button);
    languages.Initialize(languages.TableName(), "English");  // no destroyed listener is called
}

TEST_F(ComponentsTest, FontsByLanguageAndCyrillicSwitch) {
    FontManager fonts;
    auto regular = engine::ui::FontLibrary::Default();
    ASSERT_NE(regular, nullptr);
    FontGroup first;
    first.Language = SystemLanguage::Russian;
    // Indexed by style. Styles 1 and 2 are left empty, so asking for style 1 has to end at
    // defaultFont, while styles 0 and 3 have a font of their own.
    first.Fonts = {regular, nullptr, nullptr, regular};
    FontGroup second = first;
    second.Fonts = {nullptr, nullptr, nullptr, nullptr};
    fonts.FontGroups = {first, second};
    fonts.defaultFont = regular;
    EXPECT_EQ(fonts.FontGroups[0].GetFont(7), regular) << "styles outside 0 to 3 take style 3";
    EXPECT_EQ(fonts.FontGroups[0].GetFont(-1), regular);
    EXPECT_EQ(fonts.GetLocalFont(SystemLanguage::Russian, 0), regular) << "the first group of a language wins";
    EXPECT_EQ(fonts.GetLocalFont(SystemLanguage::Russian, 1), regular) << "a missing font: the default";
    // No group is made for Thai, so the lookup ends at the default font here too.
    EXPECT_EQ(fonts.GetLocalFont(SystemLanguage::Thai, 0), regular);

    // Sets up the shared manager that the static GetFont uses; the local one above is separate
    // from it.
    FontManager::Initialize();
    ASSERT_NE(FontManager::Instance(), nullptr) << "the shipped font asset loads";
    EXPECT_NE(FontManager::GetFont(SystemLanguage::Arabic, 0), nullptr);

    engine::GameObject* label = engine::GameObject::Create("Label");
    auto* text = label->AddComponent<engine::ui::Text>();
    auto* switcher = label->AddComponent<AutoFontSwitcher_UI>();
    // The checks below can tell a switch from no switch only if this font differs from the regular
    // one.
    auto cyrillic = FontManager::GetFont(SystemLanguage::Arabic, 0);
    switcher->defaultFont = regular;
    switcher->cyrillicFont = cyrillic;
    text->SetText("Привет");
    switcher->UpdateFontIfNeeded();
    EXPECT_EQ(text->GetFont(), cyrillic);
    // Only the font field changes, not the text. The switcher compares the text with the one it
    // last handled and stops there, so the label keeps the font it was given.
    switcher->cyrillicFont = regular;
    switcher->UpdateFontIfNeeded();
    EXPECT_EQ(text->GetFont(), cyrillic) << "an unchanged text keeps its font";
    text->SetText("Hello");
    // UpdateFontIfNeeded is not called this time: two frames of 0.1 s give the component's own
    // task the time to notice the new text.
    engine_->Step(0.1f);
    engine_->Step(0.1f);
    EXPECT_EQ(text->GetFont(), regular) << "the refresh task looks again";
}

TEST_F(ComponentsTest, CoversComeFromTheAtlasOfTheirNumber) {
    SpriteManager* sprites = SpriteManager::Instance();
    ASSERT_NE(sprites, nullptr);
    auto covers = std::make_shared<engine::SpriteAtlas>(engine::Texture::Create(4, 4));
    auto challenges = std::make_shared<engine::SpriteAtlas>(engine::Texture::Create(4, 4));
    // The names sit on both sides of the limits. Numbers from 20001 to 30000 are looked up in the
    // challenge atlas, and 19999 and 30001, just outside, in the cover atlas.
    for (const char* name : {"19999", "30001", "10001"}) covers->AddSprite(MakeSprite(name));
    for (const char* name : {"20001", "30000"}) challenges->AddSprite(MakeSprite(name));
    sprites->m_coverSpriteAtlas = covers;
    sprites->m_challengeSpriteAtlas = challenges;
    sprites->m_defaultCoverSprite = MakeSprite("default");

    engine::GameObject* item = engine::GameObject::Create("SongItem");
    auto* image = item->AddComponent<engine::ui::Image>();
    struct Case {
        const char* cover;
        // The sprite name expected on the image. For 10002 and 20002 the number picks an atlas
        // that has no such sprite, so the default cover is shown; 20000 is in neither atlas.
        const char* shown;
    } cases[] = {{"20000", "default"}, {"20001", "20001"}, {"30000", "30000"}, {"19999", "19999"},
                 {"30001", "30001"}, {"10002", "default"}, {"20002", "default"}};
    for (const Case& c : cases) {
        sprites->SetCoverImage(c.cover, *image);
        ASSERT_NE(image->GetSprite(), nullptr) << c.cover;
        EXPECT_EQ(image->GetSprite()->Name(), c.shown) << c.cover;
    }
    sprites->SetCoverImage("abc", *image);
    EXPECT_EQ(image->GetSprite()->Name(), "default") << "a name that is no number changes nothing";

    // The icon atlases are not there at once but arrive over the following frames. At most five
    // are allowed, and the loop ends as soon as the one needed is present.
    for (int i = 0; i < 5 && !sprites->HasAtlas(core::str::kSkateIconPath); ++i) Step();
    ASSERT_TRUE(sprites->HasAtlas(core::str::kSkateIconPath)) << "the shipped icon atlases load";
    EXPECT_NE(sprites->GetSprite(core::str::kSkateIconPath, "icon_skate_5101"), nullptr);
    EXPECT_EQ(sprites->GetSprite("no such key", "icon_skate_5101"), nullptr);
}

TEST_F(ComponentsTest, ThemesDressTheirParts) {
    ThemeManager* themes = ThemeManager::Instance();
    ASSERT_NE(themes, nullptr) << "the shipped theme asset loads";
    EXPECT_EQ(themes->GetTheme(-1), nullptr);
    // The list's size is the first index past its end, so this checks the upper limit as the -1
    // above checks the lower one.
    EXPECT_EQ(themes->GetTopTheme(static_cast<int>(themes->TopList.size())), nullptr);
    const int index = ThemeManager::CurrentThemeIndex();
    ASSERT_GE(index, 0);

    engine::GameObject* bar = engine::GameObject::Create("TopBar");
    auto* gradient = bar->AddComponent<ui::UIGradient>();
    auto* image = bar->AddComponent<engine::ui::Image>();
    // Kept inactive while ThemeChanged is added and filled in, so the component is not enabled
    // with its part type, image and sprites still unset.
    bar->SetActive(false);
    auto* top = bar->AddComponent<ThemeChanged>();
    top->mThemeType = ThemePartType::Top;
    top->mImage = image;
    // One sprite for each theme up to the current one, since the theme index picks from this list.
    // With index 2 the list is theme0, theme1, theme2, and "theme2" is expected.
    for (int i = 0; i <= index; ++i) top->mSprites.push_back(MakeSprite("theme" + std::to_string(i)));
    bar->SetActive(true);
    themes->ChangeTheme();
    EXPECT_EQ(gradient->EffectGradient(), themes->GetTopTheme(index)->gradient);
    EXPECT_EQ(image->GetSprite()->Name(), "theme" + std::to_string(index));

    engine::GameObject* back = engine::GameObject::Create("Background");
    auto* backGradient = back->AddComponent<ui::UIGradient>();
    // A copy taken before the theme is applied, to compare with afterwards.
    const engine::Gradient untouched = backGradient->EffectGradient();
    auto* backImage = back->AddComponent<engine::ui::Image>();
    auto* bottom = back->AddComponent<ThemeChanged>();
    // mSprites stays empty for this part, so index 0 would already lie beyond it. The image must
    // then keep having no sprite.
    bottom->mThemeType = ThemePartType::Bottom;
    bottom->mImage = backImage;
    themes->ChangeTheme();
    EXPECT_EQ(backGradient->EffectGradient(), untouched) << "only the top part takes a gradient";
    EXPECT_EQ(backImage->GetSprite(), nullptr) << "an index beyond the sprites leaves the image";
}

TEST_F(ComponentsTest, SkinChangeEffectRunsEachTimeUnlessSwitchedOff) {
    int effects = 0;
    const auto effect = [&effects] { ++effects; };
    SkinHelper::PlayChangeSkinEffect(effect, true);
    SkinHelper::PlayChangeSkinEffect(effect, true);
    EXPECT_EQ(effects, 2) << "the effect runs every time";
    SkinHelper::SetCanPlayEffect(false);
    SkinHelper::PlayChangeSkinEffect(effect, true);
    EXPECT_EQ(effects, 2);
    // The switch is static and would stay off for later tests in the same process.
    SkinHelper::SetCanPlayEffect(true);
}

}  // namespace
}  // namespace data
