/*
 * Exercises loading by resource path against real files that each test writes into its own
 * temporary folder. A path carries no extension, so the kind asked for and the files on disk
 * together decide which file is read. Successful loads go through one cache shared by synchronous
 * and asynchronous requests, and many checks compare pointers to tell a cached object from a fresh
 * one. Failures come back as null plus a logged message, which the tests capture with
 * ExpectedErrors and match by substring. Asynchronous requests advance only when the engine is
 * stepped, so the order of Step calls and checks matters.
 */
#include "engine/content/Resources.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/content/SpriteAtlas.h"
#include "engine/content/Template.h"
#include "engine/content/TextAsset.h"
#include "engine/content/Texture.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/TypeImpl.h"
#include "tests/engine/content/ContentFixture.h"

namespace engine {
namespace {

using testing::ContentFixture;
using testing::ExpectedErrors;

class ResourcesTest : public ContentFixture {};

TEST_F(ResourcesTest, LoadsATextTableByPathAndCachesIt) {
    Write("Tables/SongTable.txt", "songs\nId\tName\n1\tIntro\n");

    // The file's .txt extension is left out here; Path() repeats the path as asked for, and Name()
    // is its last segment.
    auto table = Resources::Load<TextAsset>("Tables/SongTable");

    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Text(), "songs\nId\tName\n1\tIntro\n");
    EXPECT_EQ(table->Path(), "Tables/SongTable");
    EXPECT_EQ(table->Name(), "SongTable");
    // Comparing shared_ptrs compares addresses, so this passes only if the second load returns the
    // same object rather than an equal copy.
    EXPECT_EQ(Resources::Load<TextAsset>("Tables/SongTable"), table);
}

// One fixture file of every built-in kind, and what a correct load of it looks like.
class EveryKindTest : public ResourcesTest {
protected:
    void SetUp() override {
        // Has to run first: it creates the temporary folder and sets root_, which every Write
        // below builds its path from.
        ResourcesTest::SetUp();
        Write("Tables/Levels.csv", "a,b\n1,2\n");
        Write("Data/Config.json", R"({"speed": 12, "names": ["a", "b"]})");
        WritePng("Sprites/Logo.png", 8, 4);
        // Logo.png and this settings file share one path, so "Sprites/Logo" can be loaded both as
        // a Texture and as a Sprite.
        Write("Sprites/Logo.sprite.json", R"({"rect": [2, 0, 4, 4], "border": [1, 1, 1, 1], "pivot": [0, 0], "ppu": 50})");
        WritePng("Sprites/Ui.png", 16, 16);
        // No "texture" key is given, so the atlas uses the image of its own name. Moon's rect
        // reaches 8 + 8 = 16 on both axes, exactly the edge of the 16x16 Ui.png.
        Write("Sprites/Ui.atlas.json", R"({"sprites": [{"name": "Star", "rect": [0, 0, 8, 8]},
                                                      {"name": "Moon", "rect": [8, 8, 8, 8], "pivot": [1, 1]}]})");
        Write("Prefabs/Box.json", R"({"name": "Box", "children": [{"name": "Lid"}]})");
        WriteWav("Audio/Beep.wav", 800);
    }

    // A check receives the base Asset pointer and casts it statically, so kind and check must
    // agree: a mismatched pair would be undefined behaviour, not a failed test.
    struct Case {
        std::string kind;
        std::string path;
        std::function<void(const std::shared_ptr<Asset>&)> check;
    };
    // Both the synchronous and the asynchronous test walk this list, so a new built-in kind needs
    // its file in SetUp and one entry here to be covered both ways.
    static std::vector<Case> Cases() {
        return {
            {"TextAsset", "Tables/Levels",
             [](const auto& a) { EXPECT_EQ(std::static_pointer_cast<TextAsset>(a)->Text(), "a,b\n1,2\n"); }},
            {"DataAsset", "Data/Config",
             [](const auto& a) { EXPECT_EQ(std::static_pointer_cast<DataAsset>(a)->Data()["speed"], 12); }},
            {"Texture", "Sprites/Logo",
             [](const auto& a) {
                 auto t = std::static_pointer_cast<Texture>(a);
                 EXPECT_EQ(t->Width(), 8);
                 EXPECT_EQ(t->Height(), 4);
                 // WritePng fills the whole image with its default colour, so this proves the
                 // channel order and values but not which row or column was read.
                 EXPECT_EQ(t->GetPixel(3, 2), (Color32{200, 100, 50, 255}));
             }},
            {"Sprite", "Sprites/Logo",
             [](const auto& a) {
                 auto s = std::static_pointer_cast<Sprite>(a);
                 // The rect fits the 8x4 image (2 + 4 = 6 across, 0 + 4 = 4 down); one reaching
                 // outside would be replaced by the whole texture.
                 EXPECT_EQ(s->GetRect(), Rect(2, 0, 4, 4));
                 EXPECT_EQ(s->Border(), Vector4(1, 1, 1, 1));
                 EXPECT_EQ(s->Pivot(), Vector2(0, 0));
                 EXPECT_EQ(s->PixelsPerUnit(), 50.0f);
                 // The sprite shares the cached texture rather than decoding its own.
                 EXPECT_EQ(s->GetTexture(), Resources::Load<Texture>("Sprites/Logo"));
             }},
            {"SpriteAtlas", "Sprites/Ui",
             [](const auto& a) {
                 auto atlas = std::static_pointer_cast<SpriteAtlas>(a);
                 // A failed ASSERT leaves only this lambda, not the test, but that is enough to
                 // keep the lines below from using a null sprite.
                 ASSERT_EQ(atlas->SpriteCount(), 2);
                 ASSERT_NE(atlas->GetSprite("Moon"), nullptr);
                 EXPECT_EQ(atlas->GetSprite("Moon")->GetRect(), Rect(8, 8, 8, 8));
                 EXPECT_EQ(atlas->GetSprite("Moon")->Pivot(), Vector2(1, 1));
                 EXPECT_EQ(atlas->GetSprite("Star")->GetTexture(), atlas->GetTexture());
             }},
            {"Template", "Prefabs/Box",
             [](const auto& a) {
                 GameObject* root = std::static_pointer_cast<Template>(a)->Root();
                 ASSERT_NE(root, nullptr);
                 EXPECT_EQ(root->Name(), "Box");
                 EXPECT_EQ(root->GetTransform().ChildCount(), 1);
             }},
            {"AudioClip", "Audio/Beep",
             [](const auto& a) {
                 auto clip = std::static_pointer_cast<AudioClip>(a);
                 // For mono sound one frame is one sample, so the 800 frames written give 800
                 // samples, a tenth of a second at the default rate of 8000.
                 EXPECT_EQ(clip->Samples(), 800);
                 EXPECT_EQ(clip->Frequency(), 8000);
             }},
        };
    }
};

TEST_F(EveryKindTest, EachKindLoadsSynchronously) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.kind);
        auto asset = Resources::Load(c.path, c.kind);
        ASSERT_NE(asset, nullptr);
        EXPECT_STREQ(asset->Kind(), c.kind.c_str());
        EXPECT_EQ(asset->Path(), c.path);
        c.check(asset);
    }
}

// An uncached asset reports 0, then 0.5 after one step, and is done after the second. The Sprite
// case keeps to this even though the Texture case before it has already cached its image, because
// the sprite itself is not cached yet.
TEST_F(EveryKindTest, EachKindLoadsAsynchronouslyOverTwoFrames) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.kind);
        auto request = Resources::LoadAsync(c.path, c.kind);
        EXPECT_FALSE(request->IsDone());
        EXPECT_EQ(request->Progress(), 0.0f);
        Step();
        EXPECT_FALSE(request->IsDone());
        EXPECT_EQ(request->Progress(), 0.5f);
        Step();
        ASSERT_TRUE(request->Succeeded()) << request->Error();
        c.check(request->Asset());
        // It went through the same cache as a synchronous load.
        EXPECT_EQ(Resources::Load(c.path, c.kind), request->Asset());
    }
}

// Runs the task below and receives its result. The frame number starts at 0, so a value of 1 can
// only have been written after the first step.
class LoaderHost : public Component {
    ENGINE_COMPONENT(LoaderHost)
public:
    std::shared_ptr<TextAsset> loaded;
    int frame = 0;
};
ENGINE_DEFINE_COMPONENT(LoaderHost, Component)

Task AwaitText(LoaderHost* host, std::string path) {
    // The request lives in the coroutine's frame, so it is still there to be read after the
    // suspension. The path is a by-value parameter for the same reason: the frame owns its copy,
    // not the caller's temporary.
    auto request = Resources::LoadAsync<TextAsset>(path);
    co_await request;
    host->loaded = request->AssetAs<TextAsset>();
    host->frame = Time::FrameCount();
}

TEST_F(EveryKindTest, AsyncLoadOfACachedAssetCompletesNextFrameAndWakesATask) {
    auto cached = Resources::Load<TextAsset>("Tables/Levels");
    auto* host = GameObject::Create("host")->AddComponent<LoaderHost>();
    host->StartTask(AwaitText(host, "Tables/Levels"));
    // Even with the asset already cached, the request does not finish inside StartTask; the
    // awaiting code resumes only during a step.
    EXPECT_EQ(host->loaded, nullptr);
    Step();
    EXPECT_EQ(host->loaded, cached);
    // One step is enough here, against two for an uncached asset, and the task wakes in the same
    // step that completes the request.
    EXPECT_EQ(host->frame, 1);
}

// Each row is tried synchronously and then asynchronously, and both must give the same message. A
// wrong-kind message names the kind that the existing file does have, while a kind without a
// loader is reported as such even though a file exists at that path.
TEST_F(ResourcesTest, MissingAndWrongKindAreTwoDifferentErrors) {
    WritePng("Sprites/Logo.png", 2, 2);
    Write("Tables/Songs.txt", "x");
    struct Case {
        std::string path, kind, expected;
    } cases[] = {
        {"Tables/Nope", "TextAsset", "[content] resource not found: Tables/Nope (no TextAsset file)"},
        {"Sprites/Logo", "TextAsset", "[content] wrong resource kind: Sprites/Logo (is a Texture, not a TextAsset)"},
        {"Tables/Songs", "Texture", "[content] wrong resource kind: Tables/Songs (is a TextAsset, not a Texture)"},
        {"Tables/Songs", "Mesh", "[content] no loader for resource kind: Tables/Songs (Mesh)"},
        {"../Tables/Songs", "TextAsset", "[content] bad resource path: '../Tables/Songs'"},
        {"/Tables/Songs", "TextAsset", "[content] bad resource path"},
        {"Tables//Songs", "TextAsset", "[content] bad resource path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " as " + c.kind);
        // Created anew for each row, so the count of exactly one error below belongs to this row
        // alone.
        ExpectedErrors errors;
        EXPECT_EQ(Resources::Load(c.path, c.kind), nullptr);
        EXPECT_TRUE(errors.Contains(c.expected)) << errors.All();
        EXPECT_EQ(errors.Errors(), 1);

        // Without this the message left by the synchronous load would satisfy the asynchronous
        // check further down.
        errors.Clear();
        auto request = Resources::LoadAsync(c.path, c.kind);
        // The number of frames a failure takes is left open; StepUntil gives up after 10, so a
        // request that never finishes fails the test instead of hanging it.
        ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
        EXPECT_TRUE(request->Failed());
        EXPECT_EQ(request->Asset(), nullptr);
        EXPECT_TRUE(errors.Contains(c.expected)) << errors.All();
    }
}

// Both files are found by extension and fail only when their bytes are read. The image case logs
// twice: the decoder's own reason, then the general message that the Texture could not be loaded.
TEST_F(ResourcesTest, UnreadableContentFailsWithTheLoadersReason) {
    Write("Sprites/Broken.png", "not a png");
    Write("Data/Broken.json", "{\"a\": ");
    ExpectedErrors errors;
    EXPECT_EQ(Resources::Load<Texture>("Sprites/Broken"), nullptr);
    EXPECT_TRUE(errors.Contains("[content] cannot decode image: Sprites/Broken.png")) << errors.All();
    EXPECT_TRUE(errors.Contains("[content] cannot load Texture: Sprites/Broken.png (its loader failed"));
    EXPECT_EQ(Resources::Load<DataAsset>("Data/Broken"), nullptr);
    EXPECT_TRUE(errors.Contains("[content] cannot parse data asset: Data/Broken.json")) << errors.All();
    // A failed load caches nothing: a fixed file loads on the next try.
    Write("Data/Broken.json", "{\"a\": 1}");
    // Would still be null if the earlier failure had been remembered for this path.
    EXPECT_NE(Resources::Load<DataAsset>("Data/Broken"), nullptr);
}

TEST_F(ResourcesTest, BadSpriteSettingsFallBackToTheWholeTexture) {
    WritePng("Sprites/Icon.png", 4, 4);
    // A 9x9 rect cannot fit the 4x4 image, so the sprite still loads but covers the whole texture,
    // and the error is logged as well.
    Write("Sprites/Icon.sprite.json", R"({"rect": [0, 0, 9, 9]})");
    ExpectedErrors errors;
    auto sprite = Resources::Load<Sprite>("Sprites/Icon");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetRect(), Rect(0, 0, 4, 4));
    EXPECT_TRUE(errors.Contains("[content] bad sprite settings: Sprites/Icon.sprite.json (rect lies outside"))
        << errors.All();
}

// A 4x4 PNG in memory, for the tests to patch.
std::vector<std::uint8_t> SmallPng() {
    std::vector<Color32> pixels(16, Color32{1, 2, 3, 255});
    std::vector<std::uint8_t> png;
    // The writer takes a plain function pointer, so the lambda cannot capture and gets the vector
    // through the context argument. It appends, so it works however many pieces the data arrives
    // in. The last argument is the row stride: 4 pixels of 4 bytes make 16.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<std::uint8_t>*>(context);
            out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
        },
        &png, 4, 4, 4, pixels.data(), 16);
    return png;
}

void PutBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    // Overwrites four bytes in place, highest first, so at + 4 must not pass the end. For 10000
    // (0x2710) the shifts 24, 16, 8 and 0 give 00 00 27 10.
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

TEST_F(ResourcesTest, AnImageThatClaimsMoreThanItHoldsIsRefusedBeforeDecoding) {
    // The untouched image must load first, so that the refusals below can be put down to the
    // patches. Both temporaries live until the call returns, and equal input gives both the same
    // size.
    ASSERT_NE(Texture::LoadFromMemory(SmallPng().data(), SmallPng().size(), "small.png"), nullptr);
    // IHDR's width and height sit at bytes 16 and 20.
    std::vector<std::uint8_t> huge = SmallPng();
    // As 4-byte pixels this size would need 400 MB, while the file still holds the data of a 4x4
    // image.
    PutBigEndian(huge, 16, 10000);
    PutBigEndian(huge, 20, 10000);
    // A second data chunk after the first claims 1.48 GB; the file ends after its head.
    std::vector<std::uint8_t> claim = SmallPng();
    // Signature of 8 bytes, then IHDR: 12 for its length, type and checksum, plus 13 of data. That
    // makes 33, the offset just behind the header and ahead of the image's own data chunk.
    const std::size_t afterHeader = 8 + 12 + 13;
    // Length 0x58400000 is the 1480589312 expected below, followed by the type and only four bytes
    // of data.
    const std::uint8_t chunk[] = {0x58, 0x40, 0x00, 0x00, 'I', 'D', 'A', 'T', 0x78, 0x9C, 0, 0};
    claim.insert(claim.begin() + static_cast<std::ptrdiff_t>(afterHeader), std::begin(chunk), std::end(chunk));
    const std::vector<std::pair<std::vector<std::uint8_t>, std::string>> cases = {
        {huge, "10000x10000 is larger than"},
        {claim, "a chunk claims 1480589312 bytes"},
    };
    for (const auto& [bytes, why] : cases) {
        SCOPED_TRACE(why);
        ExpectedErrors errors;
        EXPECT_EQ(Texture::LoadFromMemory(bytes.data(), bytes.size(), "hostile.png"), nullptr);
        // The reason is matched right after the opening bracket, so a refusal for some other cause
        // does not pass.
        EXPECT_TRUE(errors.Contains("[content] cannot decode image: hostile.png (" + why)) << errors.All();
    }
}

TEST_F(ResourcesTest, AtlasSkipsBadEntriesAndNamesMissingSprites) {
    WritePng("Sprites/Shared.png", 8, 8);
    // This atlas names its texture by resource path, without extension. Of its three entries the
    // second has no name and the third is 99 wide on an 8x8 image, so only "Ok" survives; a bad
    // entry costs only itself, not the atlas.
    Write("Sprites/Icons.atlas.json", R"({"texture": "Sprites/Shared",
        "sprites": [{"name": "Ok", "rect": [0, 0, 4, 4]}, {"rect": [0, 0, 1, 1]}, {"name": "Big", "rect": [0, 0, 99, 1]}]})");
    ExpectedErrors errors;
    auto atlas = Resources::Load<SpriteAtlas>("Sprites/Icons");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->GetTexture(), Resources::Load<Texture>("Sprites/Shared"));
    EXPECT_EQ(atlas->SpriteCount(), 1);
    EXPECT_TRUE(errors.Contains("[content] bad atlas sprite: Sprites/Icons.atlas.json sprites[1] (needs a name)"));
    EXPECT_TRUE(errors.Contains("sprites[2] (rect lies outside")) << errors.All();
    EXPECT_EQ(atlas->GetSprite("Nope"), nullptr);
    // Errors found while loading name the .atlas.json file, but a failed lookup later names the
    // atlas by its resource path.
    EXPECT_TRUE(errors.Contains("[content] no such sprite in atlas: Sprites/Icons (Nope)"));
}

TEST_F(ResourcesTest, ReleaseAndUnloadUnusedDropOnlyWhatNobodyHolds) {
    WritePng("Sprites/A.png", 2, 2);
    Write("Tables/T.txt", "t");
    auto text = Resources::Load<TextAsset>("Tables/T");
    EXPECT_TRUE(Resources::Release(text));
    // False because the first call already took it out of the cache.
    EXPECT_FALSE(Resources::Release(text));
    auto again = Resources::Load<TextAsset>("Tables/T");
    // The variable text still holds the released object, so its address cannot be reused and a
    // different pointer really means a second load.
    EXPECT_NE(again, text);

    // The sprite holds its texture, so dropping the sprite frees the texture in the same call.
    Resources::Load<Sprite>("Sprites/A");
    // The reloaded text, the sprite, and the texture that the sprite pulled in.
    EXPECT_EQ(Resources::CachedCount(), 3);
    // The sprite's pointer was discarded, so only the cache held it. The text survives because
    // again still refers to it.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 2);
    EXPECT_EQ(Resources::CachedCount(), 1);
    EXPECT_EQ(Resources::Load<TextAsset>("Tables/T"), again);
}

TEST_F(ResourcesTest, LoadAllTakesTheFolderItselfInNameOrder) {
    // Written before a.txt, so the order expected below cannot come from the order of creation.
    Write("Tables/b.csv", "b");
    Write("Tables/a.txt", "a");
    Write("Tables/a.txt.bak", "ignored: unknown extension");
    Write("Tables/Deep/c.txt", "c");
    WritePng("Tables/pic.png", 1, 1);
    Write("Tables/pic.sprite.json", "{}");
    auto all = Resources::LoadAll<TextAsset>("Tables");
    std::vector<std::string> paths;
    for (auto& t : all) paths.push_back(t->Path());
    // The subfolder's c.txt is left out, as is the picture, which is not a TextAsset.
    EXPECT_EQ(paths, (std::vector<std::string>{"Tables/a", "Tables/b"}));
    // The image and its settings file together count as one sprite, and empty settings are enough.
    EXPECT_EQ(Resources::LoadAll<Sprite>("Tables").size(), 1u);
}

TEST_F(ResourcesTest, ExistsAnswersWithoutLogging) {
    Write("Tables/T.txt", "t");
    ExpectedErrors errors;
    EXPECT_TRUE(Resources::Exists("Tables/T"));
    EXPECT_TRUE(Resources::Exists("Tables/T", "TextAsset"));
    EXPECT_FALSE(Resources::Exists("Tables/T", "Texture"));
    EXPECT_FALSE(Resources::Exists("Tables/None"));
    // Load logs an error for a path like this one; Exists just answers false.
    EXPECT_FALSE(Resources::Exists("../T"));
    EXPECT_EQ(errors.Errors(), 0);
}

// What another module does to add a kind of its own.
class Greeting : public Asset {
    ENGINE_ASSET(Greeting)
public:
    // Combines the bytes and the file name, so one comparison shows both arguments the loader was
    // given.
    std::string words;
};

TEST_F(ResourcesTest, RegisteredLoaderServesItsKindAndNamesItInErrors) {
    // The loader receives the file's path relative to the resources folder, extension included,
    // and returns the finished asset. It must be registered before the first load of its kind.
    Resources::RegisterLoader("Greeting", {".greet"}, [](const std::string& file, std::span<const std::uint8_t> bytes) {
        auto g = std::make_shared<Greeting>();
        g->words = std::string(bytes.begin(), bytes.end()) + " from " + file;
        return g;
    });
    Write("Hello/World.greet", "hi");
    auto greeting = Resources::Load<Greeting>("Hello/World");
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->words, "hi from Hello/World.greet");

    ExpectedErrors errors;
    // Registering the extension also makes the file known to requests for other kinds, so this
    // reports a wrong kind rather than a missing file.
    EXPECT_EQ(Resources::Load<TextAsset>("Hello/World"), nullptr);
    EXPECT_TRUE(errors.Contains("(is a Greeting, not a TextAsset)")) << errors.All();
}

TEST_F(ResourcesTest, ChangingTheResourcesFolderEmptiesTheCache) {
    Write("Tables/T.txt", "first");
    // Fills the cache under the same path used after the switch; a stale entry would give "first"
    // below.
    auto first = Resources::Load<TextAsset>("Tables/T");
    const auto other = root_ / "other";
    std::filesystem::create_directories(other / "Tables");
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is loaded.
    std::ofstream(other / "Tables/T.txt") << "second";
    Paths::SetResourcesPath(other);
    auto second = Resources::Load<TextAsset>("Tables/T");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Text(), "second");
    // Points back to the folder that SetUp chose; the other one lies inside it, so TearDown
    // removes both.
    Paths::SetResourcesPath(root_);
}

}  // namespace
}  // namespace engine
