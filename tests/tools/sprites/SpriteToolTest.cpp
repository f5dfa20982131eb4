// The committed interface sprites against the tool that draws them, and the game's view of them:
// every cover, icon, head and digit the tables and windows ask for answers at both scales, and
// every named sprite template loads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/content/Resources.h"
#include "engine/content/SpriteAtlas.h"
#include "engine/content/Template.h"
#include "engine/core/Format.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/scene3d/Material.h"
#include "src/core/AppConst.h"
#include "src/core/GameShaders.h"
#include "src/core/ImageSetter.h"
#include "src/core/SpriteScale.h"
#include "src/core/Strings.h"
#include "src/data/DataStrings.h"
#include "src/data/SpriteManager.h"
#include "tests/src/data/DataTestSupport.h"
#include "tests/tools/sprites/LookFixture.h"

namespace fs = std::filesystem;

namespace {

// Holds the committed sprites to two standards: the drawing tool must reproduce them byte for
// byte, and the running game must find a sprite for the names its tables and templates use. The
// first part runs the tool into temporary folders and compares file sets and contents in both
// directions. The second runs the same checks at full and at half scale, chosen through the saved
// device level, with names read from the shipped tables. A last test checks the path rewriting
// between the two sets by itself, without an engine.
const fs::path kSource = GAME_SOURCE_DIR;
const fs::path kResources = kSource / "resources";

// Reads in binary so that comparisons see the exact bytes. A file that cannot be opened gives an
// empty string, so a drawn file with no committed counterpart shows up as a difference and not as
// an exception.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Rows of a shipped table by column name (first line skipped, second names the columns).
std::vector<std::map<std::string, std::string>> Rows(const std::string& table) {
    std::vector<std::map<std::string, std::string>> rows;
    std::stringstream file(ReadAll(kResources / "Tables" / (table + ".txt")));
    std::string line;
    std::vector<std::string> columns;
    for (int n = 0; std::getline(file, line); ++n) {
        // Tables with Windows line ends would otherwise keep the '\r' in the last cell, and the
        // last column could not be found by its name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::stringstream ss(line);
        // Empty cells in the middle are kept, so columns stay aligned, but an empty cell at the
        // end of a line is dropped: "a\tb\t" gives two cells, not three.
        for (std::string cell; std::getline(ss, cell, '\t');) cells.push_back(cell);
        if (n == 1) columns = cells;
        if (n < 2 || cells.empty() || cells[0].empty()) continue;
        std::map<std::string, std::string> row;
        // Stops at the shorter of the two, so a short row simply lacks its last columns. Callers
        // use at(), which throws for such a column instead of returning an empty name.
        for (std::size_t i = 0; i < columns.size() && i < cells.size(); ++i) row[columns[i]] = cells[i];
        rows.push_back(std::move(row));
    }
    return rows;
}

// Every file below `root`, by its path relative to it.
std::set<std::string> Files(const fs::path& root) {
    std::set<std::string> out;
    // A missing folder counts as empty; the recursive iterator would throw on it.
    if (!fs::exists(root)) return out;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        // Paths are relative and use forward slashes, so sets taken from different roots can be
        // compared directly and joined to a folder name.
        if (e.is_regular_file()) out.insert(fs::relative(e.path(), root).generic_string());
    }
    return out;
}

// Goes through the shell, with the paths quoted so that spaces survive. Normal output is discarded
// while error output still reaches the test log. Callers treat 0 as success.
int RunTool(const fs::path& out) {
    const std::string command = std::string(SPRITE_TOOL) + " draw --source '" + kSource.string() + "' --out '" +
                                out.string() + "' > /dev/null";
    return std::system(command.c_str());
}

TEST(SpriteTool, TwoRunsGiveTheCommittedBytes) {
    const fs::path a = data::test::MakeTempDir("sprites-a"), b = data::test::MakeTempDir("sprites-b");
    ASSERT_EQ(RunTool(a), 0);
    ASSERT_EQ(RunTool(b), 0);
    const std::set<std::string> made = Files(a);
    // With nothing drawn, the two sets would be equal and the loop over them empty, so this stops
    // a tool that reports success without writing.
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made, Files(b));
    for (const std::string& f : made) {
        const std::string bytes = ReadAll(a / f);
        EXPECT_EQ(bytes, ReadAll(b / f)) << f << " differs between two runs";
        EXPECT_EQ(bytes, ReadAll(kResources / f)) << f << " is stale: run `ninja game_sprites` and commit";
    }
    // No committed file of the tool's folders is left over from an older catalogue.
    for (const char* folder : {"Sprites/Covers", "Sprites/Icons", "Sprites/UI", "Sprites/Particles", "Sprites/Half",
                               "Prefabs/Sprites"}) {
        // The reverse of the loop above, which cannot see extra committed files. A file "a.png"
        // below "Sprites/Icons" is looked up as "Sprites/Icons/a.png". A new output folder of the
        // tool has to join the list, or leftovers in it go unnoticed.
        for (const std::string& f : Files(kResources / folder)) {
            const std::string path = std::string(folder) + "/" + f;
            EXPECT_TRUE(made.contains(path)) << path << " is no longer drawn by the tool";
        }
    }
    // Reached when no ASSERT has failed; after one, the temporary folders stay on disk.
    fs::remove_all(a);
    fs::remove_all(b);
}

// The parameter is true for the half set and false for the full one. The device level is saved
// after the base set-up, because that is what starts the fresh settings file, and before the test
// body asks for a sprite.
class ShippedSprites : public look::test::EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The low device classes take the 0.5x set.
        engine::Prefs::SetInt(core::str::kKeyDeviceLevel, GetParam() ? 2 : 4);
    }
    // Half the pixels at half the density keep the size in units: 200 pixels at 100 per unit and
    // 100 pixels at 50 per unit both measure 2.
    float Ppu() const { return GetParam() ? 50.0f : 100.0f; }
};

TEST_P(ShippedSprites, TablesWindowsAndDigitsFindTheirSprites) {
    ASSERT_EQ(core::SpriteScale::UseHalf(), GetParam());
    // Both scales can run in one process, so the manager is made to start over before it is
    // fetched. The check below that the head atlas is still null relies on this.
    data::SpriteManager::ForgetInit();
    data::SpriteManager* sprites = data::SpriteManager::Instance();
    ASSERT_NE(sprites, nullptr);
    // Polled between frames: true once each listed atlas and the three held in members are there.
    auto loaded = [&] {
        for (const auto& entry : data::str::kSpriteAtlases) {
            if (!sprites->HasAtlas(entry.key)) return false;
        }
        return sprites->m_coverSpriteAtlas && sprites->m_challengeSpriteAtlas && sprites->m_resourceBarHeadAtlas;
    };
    // A head asked for before its atlas has arrived is shown when the atlas comes.
    ASSERT_EQ(sprites->m_resourceBarHeadAtlas, nullptr);
    auto* early = engine::GameObject::Create("Head")->AddComponent<engine::ui::Image>();
    const std::string firstHead = Rows("Actors").front().at("IconImage");
    sprites->SetResourceBarHeadImage(firstHead, *early);
    EXPECT_EQ(early->GetSprite(), nullptr);
    int frames = 0;
    // Steps at 60 frames per second and stops as soon as the atlases are in, with ten frames as
    // the limit. The lookups further down need them loaded.
    for (; frames < 10 && !loaded(); ++frames) engine_->Step(1.0f / 60.0f);
    ASSERT_TRUE(loaded()) << "the atlases arrive within " << frames << " frames";
    // The head is not asked for again, so a sprite here proves that the manager remembered the
    // early request and filled that same image.
    ASSERT_NE(early->GetSprite(), nullptr);
    EXPECT_EQ(early->GetSprite()->Name(), firstHead);
    ASSERT_NE(sprites->m_defaultCoverSprite, nullptr);
    EXPECT_EQ(sprites->m_defaultCoverSprite->Name(), data::str::kDefaultCoverName);

    engine::GameObject* item = engine::GameObject::Create("Item");
    auto* image = item->AddComponent<engine::ui::Image>();
    for (const char* table : {"Songs", "ChallengeSongs"}) {
        for (const auto& row : Rows(table)) {
            const std::string& cover = row.at("Cover");
            // Cleared before each lookup; otherwise the previous row's cover would still be there
            // and hide a call that set nothing.
            image->SetSprite(nullptr);
            sprites->SetCoverImage(cover, *image);
            ASSERT_NE(image->GetSprite(), nullptr) << cover;
            // The name is what tells a found cover from the default one, since both leave a sprite
            // on the image.
            EXPECT_EQ(image->GetSprite()->Name(), cover) << table << " cover " << cover << " falls back";
            EXPECT_EQ(image->GetSprite()->PixelsPerUnit(), Ppu()) << cover;
        }
    }
    // As the challenge atlas has no default cover, a missing challenge cover cannot be filled from
    // its own atlas.
    EXPECT_FALSE(sprites->m_challengeSpriteAtlas->HasSprite(std::string(data::str::kDefaultCoverName)));

    const std::pair<const char*, std::string_view> kinds[] = {{"Actors", core::str::kActorIconPath},
                                                              {"Cloths", core::str::kClothIconPath},
                                                              {"Skates", core::str::kSkateIconPath},
                                                              {"Swords", core::str::kSwordIconPath}};
    for (const auto& [table, key] : kinds) {
        for (const auto& row : Rows(table)) {
            const auto sprite = sprites->GetSprite(key, row.at("IconImage"));
            ASSERT_NE(sprite, nullptr) << table << " " << row.at("IconImage");
            EXPECT_EQ(sprite->PixelsPerUnit(), Ppu());
        }
    }
    std::vector<std::string> heads{"head_default"};
    for (const auto& row : Rows("Actors")) heads.push_back(row.at("IconImage"));
    for (const std::string& head : heads) {
        image->SetSprite(nullptr);
        sprites->SetResourceBarHeadImage(head, *image);
        EXPECT_NE(image->GetSprite(), nullptr) << head;
    }
    // This fixture does not register the shaders in its set-up, so it is done here, before SetGray
    // puts the grey material on the image.
    core::GameShaders::Register();
    sprites->SetGray(*image);
    ASSERT_NE(image->GetMaterial(), nullptr);
    ASSERT_NE(image->GetMaterial()->GetShader(), nullptr);
    EXPECT_EQ(image->GetMaterial()->GetShader()->Name(), core::str::kShaderUiGrey);
    for (int digit = 0; digit <= 9; ++digit) {
        const std::string name = engine::Format(data::str::kDigitSpriteName, digit);
        const auto sprite = sprites->GetSprite(core::AppConst::UIFontPath, name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite->PixelsPerUnit(), Ppu());
    }
}

TEST_P(ShippedSprites, EveryNamedSpriteLoadsAtTheDeviceScale) {
    // The sprite names are taken from the template files: "icon_chest.json" gives "icon_chest".
    // Subfolders are dropped, so the file name alone has to identify a sprite.
    std::set<std::string> names;
    for (const std::string& f : Files(kResources / "Prefabs" / "Sprites")) names.insert(fs::path(f).stem().string());
    ASSERT_TRUE(names.contains(std::string(core::str::kImageFallbackName)));
    // The advert and chest marks that pay buttons and chest items name.
    for (const char* name : {"icon_ad", "icon_chest"}) EXPECT_TRUE(names.contains(name)) << name;
    for (const auto& row : Rows("Scenes")) {
        EXPECT_TRUE(names.contains(row.at("IconName"))) << row.at("IconName");
        EXPECT_TRUE(names.contains(row.at("IconNameSpecial"))) << row.at("IconNameSpecial");
    }
    engine::GameObject* item = engine::GameObject::Create("Item");
    auto* image = item->AddComponent<engine::ui::Image>();
    // Loaded through PathFor so that it comes from the set of the current scale. The later
    // comparison is by pointer, so the setter must hand out this very object and not an equal
    // copy.
    const auto fallback = engine::Resources::Load<engine::Sprite>(
        core::SpriteScale::PathFor("Sprites/UI/Common#" + std::string(core::str::kImageFallbackName)));
    ASSERT_NE(fallback, nullptr);
    for (const std::string& name : names) {
        image->SetSprite(nullptr);
        core::ImageSetter::SetImage(name, image);
        ASSERT_NE(image->GetSprite(), nullptr) << name;
        // The fallback's own template is among the names too; it passes because its name is then
        // the one expected.
        EXPECT_EQ(image->GetSprite()->Name(), name) << "shows the fallback";
        EXPECT_EQ(image->GetSprite()->PixelsPerUnit(), Ppu()) << name;
    }
    core::ImageSetter::SetImage("no_such_sprite", image);
    EXPECT_EQ(image->GetSprite(), fallback);
    // Nine-slice borders halve with the pixels, so a sliced panel keeps its layout size.
    core::ImageSetter::SetImage("panel", image);
    // 48 pixels at 100 per unit and 24 at 50 per unit both come to 0.48 units.
    EXPECT_EQ(image->GetSprite()->Border().x, GetParam() ? 24.0f : 48.0f);
}

// The generator turns the parameter into the words Full and Half in the test names, so a failure
// shows which set it concerns.
INSTANTIATE_TEST_SUITE_P(Scales, ShippedSprites, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Half" : "Full"; });

TEST(SpriteScale, OnlySpritePathsMove) {
    // Besides the plain move, the cases fix three limits: full scale changes nothing, a path
    // already in the half set is not moved twice, and "Sprites/" counts at the start of the path
    // but not further in.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"Sprites/UI/Common#panel", true, "Sprites/Half/UI/Common#panel"},
        {"Sprites/UI/Common#panel", false, "Sprites/UI/Common#panel"},
        {"Sprites/Half/UI/Common", true, "Sprites/Half/UI/Common"},
        {"Textures/Sprites/Logo", true, "Textures/Sprites/Logo"},
    };
    // The scale is passed in explicitly, so this needs neither a saved device level nor the engine
    // fixture.
    for (const auto& [path, half, expected] : cases) EXPECT_EQ(core::SpriteScale::PathFor(path, half), expected) << path;
}

}  // namespace
