/*
 * Checks how ImageSetter finds a sprite and puts it on a UI image. A name leads to a template
 * under Prefabs/Sprites whose sprite renderer holds the sprite, and a name that cannot be loaded
 * leads to the Fallback template; a path leads straight to the sprite. The fixture writes real
 * picture files and templates into the test world, and the tests then remove or rewrite them to
 * tell a cached result from a fresh load.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/core/ImageSetter.h"
#include "tests/src/core/TestWorld.h"

namespace core {
namespace {

// A sprite template as the game ships them: one object with a sprite renderer.
std::string SpriteTemplate(const std::string& sprite) {
    return R"({"name": "s", "components": [{"type": "SpriteRenderer", "fields": {"sprite": ")" + sprite + R"("}}]})";
}

// A 1 x 1 PNG, so the sprites can load.
const unsigned char kPixel[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
                                0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
                                0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
                                0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99,
                                0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Heart gets a picture but no template of its own, so it is reached only by path or through a
// rewritten Star template.
class ImageSetterTest : public ::testing::Test {
protected:
    ImageSetterTest() {
        for (const char* name : {"Sprites/Star.png", "Sprites/Heart.png", "Sprites/Fallback.png"}) {
            const auto path = world.Root() / "resources" / name;
            // The folder must exist first, because opening a file stream does not create it.
            std::filesystem::create_directories(path.parent_path());
            // Binary mode keeps the bytes as they are, as a text stream may change line ends on
            // some platforms. The temporary stream closes at the end of the statement, so the file
            // is complete before anything loads it.
            std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(kPixel), sizeof(kPixel));
        }
        world.WriteResource("Prefabs/Sprites/Star.json", SpriteTemplate("Sprites/Star"));
        world.WriteResource("Prefabs/Sprites/Fallback.json", SpriteTemplate("Sprites/Fallback"));
        image = engine::GameObject::Create("icon", nullptr, engine::ui::RectTransform::StaticType())
                    ->AddComponent<engine::ui::Image>();
    }
    // Needs an image that already has a sprite, as the pointer is used without a check.
    const std::string& SpritePath() const { return image->GetSprite()->Path(); }

    testing::TestWorld world;
    engine::ui::Image* image = nullptr;
};

TEST_F(ImageSetterTest, NamedSpritesAreLoadedOnceAndFallBack) {
    EXPECT_EQ(ImageSetter::SetImage("Star", image), image);
    ASSERT_NE(image->GetSprite(), nullptr);
    const auto star = image->GetSprite();
    // Cached: the template file is not read again.
    world.RemoveResource("Prefabs/Sprites/Star.json");
    // Clearing the sprite first makes sure that the next call really sets it.
    image->SetSprite(nullptr);
    ImageSetter::SetImage("Star", image);
    EXPECT_EQ(image->GetSprite(), star);

    // No template has this name, so the image gets the fallback sprite, neither nothing nor the
    // old star.
    ImageSetter::SetImage("Nope", image);
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_NE(image->GetSprite(), star);
    const auto fallback = image->GetSprite();

    // A name that holds the fallback's name and cannot load takes the cached fallback.
    ImageSetter::SetImage("FallbackOld", image);
    EXPECT_EQ(image->GetSprite(), fallback);

    // The two extra numbers set the size of the rectangle: 40 wide and 30 high.
    ImageSetter::SetImage("Star", image, 40, 30);
    EXPECT_EQ(static_cast<engine::ui::RectTransform&>(image->GetTransform()).SizeDelta(), engine::Vector2(40, 30));
}

TEST_F(ImageSetterTest, DestroyedTemplateIsLoadedAgain) {
    ImageSetter::SetImage("Star", image);
    EXPECT_EQ(SpritePath(), "Sprites/Star");
    auto loaded = engine::Resources::Load<engine::Template>("Prefabs/Sprites/Star");
    ASSERT_NE(loaded, nullptr);
    // Destroys the object inside the cached template while the cache may still refer to it.
    // ImageSetter has to notice that and load again.
    engine::DestroyImmediate(loaded->Root());
    loaded.reset();
    // The template now names another sprite, so Heart in the check below proves a new read where
    // Star would mean a stale entry.
    world.WriteResource("Prefabs/Sprites/Star.json", SpriteTemplate("Sprites/Heart"));
    ImageSetter::SetImage("Star", image);
    EXPECT_EQ(SpritePath(), "Sprites/Heart");
}

TEST_F(ImageSetterTest, MissingFallbackKeepsTheSprite) {
    world.RemoveResource("Prefabs/Sprites/Fallback.json");
    // Deleting the file is not enough if the template is still in memory, so unused assets are
    // dropped as well.
    engine::Resources::UnloadUnusedAssets();
    ImageSetter::SetImage("Star", image);
    const auto star = image->GetSprite();
    engine::LogCapture log;
    ImageSetter::SetImage("Unknown", image);
    // With neither the name nor the fallback available the image keeps what it shows, and the
    // failure is logged once.
    EXPECT_EQ(image->GetSprite(), star);
    EXPECT_EQ(log.Count(engine::LogChannel::Error), 1);
}

TEST_F(ImageSetterTest, PathsSetWhatTheyFind) {
    ImageSetter::SetImageNativeSizeWithPath("Sprites/Heart", image);
    ASSERT_NE(image->GetSprite(), nullptr);
    // The native size comes from the picture, which is 1 x 1.
    EXPECT_EQ(static_cast<engine::ui::RectTransform&>(image->GetTransform()).SizeDelta(), engine::Vector2(1, 1));
    ImageSetter::SetImageWithPath("Sprites/None", image);
    // Unlike a name, a path has no fallback: one that finds nothing clears the sprite.
    EXPECT_EQ(image->GetSprite(), nullptr);
}

}  // namespace
}  // namespace core
