// The shipped fonts: each beside its licence, the font config naming only files that exist, and
// every text the game ships laid out in its language's fonts without a missing glyph.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/Paths.h"
#include "engine/ui/Font.h"
#include "engine/content/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/Text.h"
#include "src/data/FontManager.h"
#include "src/data/SystemLanguage.h"
#include "tests/src/data/DataTestSupport.h"
#include "tests/tools/sprites/LookFixture.h"
#include "tests/support/ExpectedErrors.h"

namespace fs = std::filesystem;

namespace {

const fs::path kResources = fs::path(GAME_SOURCE_DIR) / "resources";

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The cells of one column of a shipped table (first line skipped, second names the columns).
std::vector<std::string> Column(const std::string& table, const std::string& column, int skipRows = 0) {
    std::vector<std::string> out;
    std::stringstream file(ReadAll(kResources / "Tables" / (table + ".txt")));
    std::string line;
    int index = -1;
    for (int n = 0; std::getline(file, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::stringstream ss(line);
        for (std::string cell; std::getline(ss, cell, '\t');) cells.push_back(cell);
        if (n == 1) {
            for (std::size_t i = 0; i < cells.size(); ++i) {
                if (cells[i] == column) index = static_cast<int>(i);
            }
        }
        if (n < 2 + skipRows || index < 0 || static_cast<std::size_t>(index) >= cells.size()) continue;
        if (!cells[static_cast<std::size_t>(index)].empty()) out.push_back(cells[static_cast<std::size_t>(index)]);
    }
    return out;
}

TEST(ShippedFonts, EachFontHasItsLicenceAndTheConfigNamesOnlyShippedFonts) {
    std::vector<std::string> licences;
    for (const auto& e : fs::directory_iterator(kResources / "Fonts")) {
        const std::string name = e.path().filename().string();
        if (name.starts_with("LICENSE-")) licences.push_back(name.substr(8, name.size() - 8 - 4));
    }
    int fonts = 0;
    for (const auto& e : fs::directory_iterator(kResources / "Fonts")) {
        if (e.path().extension() != ".ttf" && e.path().extension() != ".otf") continue;
        ++fonts;
        const std::string name = e.path().filename().string();
        const bool licensed = std::any_of(licences.begin(), licences.end(),
                                          [&](const std::string& family) { return name.starts_with(family); });
        EXPECT_TRUE(licensed) << name << " has no LICENSE-<family>.txt beside it";
    }
    EXPECT_GE(fonts, 6);

    const auto config = nlohmann::json::parse(ReadAll(kResources / "Config" / "FontManager.json"));
    std::vector<std::string> named{config.at("defaultFont").get<std::string>()};
    for (const auto& f : config.at("fallbacks")) named.push_back(f.get<std::string>());
    for (const auto& group : config.at("fontGroups")) {
        ASSERT_EQ(group.at("fonts").size(), 4u) << group.dump();
        for (const auto& f : group.at("fonts")) named.push_back(f.get<std::string>());
    }
    for (const std::string& path : named) EXPECT_TRUE(fs::exists(kResources / (path + ".ttf"))) << path;
}

using FontCoverage = look::test::EngineTest;

TEST_F(FontCoverage, EveryShippedTextDrawsWithoutAMissingGlyph) {
    // The names of songs, authors and items show in every language's interface.
    std::vector<std::string> shared;
    for (const char* table : {"Songs", "ChallengeSongs"}) {
        for (const char* column : {"Name", "Author"}) {
            for (const auto& cell : Column(table, column)) shared.push_back(cell);
        }
    }
    for (const char* table : {"Actors", "Cloths", "Skates", "Swords"}) {
        for (const auto& cell : Column(table, "Name")) shared.push_back(cell);
    }
    ASSERT_FALSE(shared.empty());
    // A mixed line as the Arabic song list shows it: Arabic words, a Latin name and digits.
    shared.push_back("\u0623\u063a\u0646\u064a\u0629 Neon Drift 128 \u0646\u062c\u0645\u0629");

    engine::GameObject* holder = engine::GameObject::Create("Label");
    auto* text = holder->AddComponent<engine::ui::Text>();
    test_support::ExpectedErrors log;
    for (const char* language : {"English", "Spanish", "Russian", "Arabic"}) {
        const auto lang = data::ParseSystemLanguage(language);
        ASSERT_TRUE(lang.has_value()) << language;
        // Line 3 of the language table holds display names, shown in their own language too.
        std::vector<std::string> texts = Column("Languages", language);
        ASSERT_FALSE(texts.empty()) << language;
        texts.insert(texts.end(), shared.begin(), shared.end());
        for (int style = 0; style < 2; ++style) {
            const auto font = data::FontManager::GetFont(*lang, style);
            ASSERT_NE(font, nullptr) << language << " style " << style;
            text->SetFont(font);
            for (const std::string& t : texts) {
                text->SetText(t);
                text->CalculateLayoutInputHorizontal();
            }
        }
    }
    EXPECT_FALSE(log.Contains("missing glyph")) << log.All();
}

// A window's text names its face by resource path, and the language list shows every language
// in its own writing: a face loaded so draws the other scripts through the shipped faces behind
// it, before any language's fonts were asked for.
TEST_F(FontCoverage, AFaceLoadedByItsPathDrawsEveryLanguagesName) {
    engine::ui::FontLibrary::RegisterResourceLoader();
    const auto bold = engine::Resources::Load<engine::ui::Font>("Fonts/NotoSans-Bold");
    ASSERT_NE(bold, nullptr);
    engine::GameObject* holder = engine::GameObject::Create("Label");
    auto* text = holder->AddComponent<engine::ui::Text>();
    text->SetFont(bold);
    test_support::ExpectedErrors log;
    for (const char* name : {"English", "Espa\u00f1ol", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"}) {
        text->SetText(name);
        text->CalculateLayoutInputHorizontal();
    }
    text->SetText(engine::ui::RtlText::Fix("\u0627\u0644\u0639\u0631\u0628\u064a\u0629"));
    text->CalculateLayoutInputHorizontal();
    EXPECT_FALSE(log.Contains("missing glyph")) << log.All();
}

TEST_F(FontCoverage, LanguagesTakeTheirFaces) {
    const auto english = data::FontManager::GetFont(data::SystemLanguage::English, 0);
    const auto russian = data::FontManager::GetFont(data::SystemLanguage::Russian, 1);
    const auto arabic = data::FontManager::GetFont(data::SystemLanguage::Arabic, 0);
    ASSERT_TRUE(english && russian && arabic);
    EXPECT_EQ(english->FamilyName(), "Noto Sans");
    EXPECT_EQ(russian->FamilyName(), "Noto Sans");
    EXPECT_EQ(russian->StyleName(), "Bold");
    EXPECT_EQ(arabic->FamilyName(), "Noto Sans Arabic");
    EXPECT_TRUE(russian->HasGlyph(U'\u0416')) << "Cyrillic from Noto Sans itself";
    // A language nobody configured gets the default, Noto Sans.
    EXPECT_EQ(data::FontManager::GetFont(data::SystemLanguage::French, 0), english);

    engine::GameObject* holder = engine::GameObject::Create("Label");
    holder->AddComponent<engine::ui::Text>();
    auto* switcher = holder->AddComponent<data::AutoFontSwitcher_UI>();
    ASSERT_NE(switcher->cyrillicFont, nullptr);
    EXPECT_EQ(switcher->cyrillicFont->FamilyName(), "Noto Sans");
}

}  // namespace

namespace {

// A text without a font draws with the library's default: Noto Sans from the game's fonts, the
// Arabic face and DejaVu behind it, and never a system font.
TEST_F(FontCoverage, TheDefaultFontIsNotoSansFromTheGamesFonts) {
    engine::ui::FontLibrary::SetDefault(nullptr);
    const auto font = engine::ui::FontLibrary::Default();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->FamilyName(), "Noto Sans");
    ASSERT_NE(font->BoldFace(), nullptr);
    EXPECT_EQ(font->BoldFace()->FamilyName(), "Noto Sans");
    EXPECT_EQ(font->BoldFace()->StyleName(), "Bold");

    engine::GameObject* holder = engine::GameObject::Create("Label");
    auto* text = holder->AddComponent<engine::ui::Text>();
    text->SetSupportRichText(true);
    {
        test_support::ExpectedErrors log;
        for (const char* line : {"\u0623\u063a\u0646\u064a\u0629 Neon Drift 128 \u0646\u062c\u0645\u0629",
                                 "\u0418\u0433\u0440\u0430\u0442\u044c \u2605 <b>\u0646\u062c\u0645\u0629 Go</b>"}) {
            text->SetText(line);
            text->CalculateLayoutInputHorizontal();
        }
        EXPECT_FALSE(log.Contains("missing glyph")) << log.All();
    }
    engine::DestroyImmediate(holder);

    // Without the game's fonts there is no default, whatever the system has installed.
    engine::Paths::SetResourcesPath(dir_);
    engine::ui::FontLibrary::SetDefault(nullptr);
    {
        test_support::ExpectedErrors log;
        EXPECT_EQ(engine::ui::FontLibrary::Default(), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "NotoSans-Regular.ttf")) << log.All();
    }
    engine::Paths::SetResourcesPath({});
    engine::ui::FontLibrary::SetDefault(nullptr);
}

}  // namespace
