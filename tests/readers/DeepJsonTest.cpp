// Every reader of JSON that the engine, the game and the tools have (files, answers of servers,
// stored state), each handed a document nested 100,000 deep: the recursive code that builds,
// copies or prints a parsed document would overflow the stack on it. Each refuses it with a short
// error line and the run goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/content/SpriteAtlas.h"
#include "engine/content/Template.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Json.h"
#include "engine/platform/Platform.h"
#include "engine/platform/internal/StateFile.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/MeshResources.h"
#include "src/app/HomeScene.h"
#include "src/app/MainScript.h"
#include "src/assets/AssetCatalog.h"
#include "src/core/ConfigJsonLoader.h"
#include "src/services/AdRevenueReporter.h"
#include "tests/src/core/TestWorld.h"
#include "tests/support/ExpectedErrors.h"
#include "tools/notes/NoteGen.h"
#include "tools/sprites/Tool.h"
#ifdef GAME_HAVE_MUSIC_TOOL
#include "tools/music/Song.h"
#endif

namespace {

// Counts the nested lists alone; the object around them adds one more level.
constexpr int kDeep = 100000;

// {"x": [[[ ... ]]]}: a top-level object, as most readers expect, holding the deep value.
std::string DeepDocument() {
    // The brackets balance and the innermost list is empty, so this is well-formed JSON of about
    // 200,000 characters. A reader that refuses it does so for its depth and not for a syntax
    // error.
    return "{\"x\": " + std::string(kDeep, '[') + std::string(kDeep, ']') + "}";
}

// One row of the table below. The name labels a failure, and the function turns the reader's own
// way of refusing, such as a null, an empty result, false or a fallback value, into a single bool.
struct Reader {
    const char* name;
    // Hands the document to the reader; true when it was refused.
    std::function<bool(const std::string& deep, core::testing::TestWorld& world)> refuses;
};

// Runs one document through a table of readers. Those that take text get it directly; those that
// look a file up by name first have it written where they will look. A new reader of JSON needs a
// row here to be covered.
TEST(DeepJson, EveryReaderRefusesADocumentNestedPastTheLimitWithAShortError) {
    const std::vector<Reader> readers = {
        {"ParseJson", [](const std::string& d, auto&) { return !engine::ParseJson(d); }},
        {"ParseOrderedJson", [](const std::string& d, auto&) { return !engine::ParseOrderedJson(d); }},
        {"data asset", [](const std::string& d, auto&) { return !engine::DataAsset::Parse(d, "Deep.json"); }},
        {"template", [](const std::string& d, auto&) { return !engine::Template::FromJson(d, "Prefabs/Deep.json"); }},
        {"mesh",
         [](const std::string& d, auto&) {
             return !engine::MeshResources::FromJson(d, "Meshes/Rings/Diamond.mesh.json");
         }},
        {"material", [](const std::string& d, auto&) { return !engine::Material::FromJson(d, "Materials/Deep.mat.json"); }},
        {"animation clip", [](const std::string& d, auto&) { return !engine::AnimationClip::LoadFromJson(d, "Deep.anim"); }},
        {"animator", [](const std::string& d, auto&) { return !engine::AnimatorController::LoadFromJson(d, "Deep.ctrl"); }},
        {"scene file",
         [](const std::string& d, core::testing::TestWorld& w) {
             // The scene is asked for by its bare name, so the file must lie under Scenes with the
             // .json ending for the loader to reach it.
             w.WriteResource("Scenes/Deep.json", d);
             return engine::SceneManager::LoadScene("Deep") == nullptr;
         }},
        {"sprite atlas",
         [](const std::string& d, core::testing::TestWorld& w) {
             w.WriteResource("Atlases/Deep.atlas.json", d);
             return engine::Resources::Load("Atlases/Deep", engine::SpriteAtlas::StaticKind()) == nullptr;
         }},
        {"platform settings",
         [](const std::string& d, core::testing::TestWorld&) {
             // The unnamed stream is destroyed at the end of this statement, which flushes and
             // closes the file before the next line reads it.
             std::ofstream(engine::platform_detail::StateFolder() / "settings.json") << d;
             return engine::Platform::Setting("deep_key", "fallback") == "fallback";
         }},
        {"platform state",
         [](const std::string& d, core::testing::TestWorld&) {
             std::ofstream(engine::platform_detail::StateFolder() / "deep.json") << d;
             // The callback accepts whatever it is given, so a false result can come from
             // LoadState alone.
             return !engine::platform_detail::LoadState("deep.json", [](const auto&, auto&) { return true; });
         }},
        {"asset catalogue",
         [](const std::string& d, auto&) {
             std::string error;
             return !assets::AssetCatalog::Parse(d, error);
         }},
        {"game configuration",
         [](const std::string& d, core::testing::TestWorld& w) {
             w.WriteResource("Config/GameConfig.json", d);
             // "x" is the document's own top-level member, so a null here cannot be put down to a
             // key that is not in the file.
             return core::ConfigJsonLoader::getConfigJson("x") == nullptr;
         }},
        {"table list",
         [](const std::string& d, core::testing::TestWorld& w) {
             w.WriteResource("Config/AllTables.json", d);
             return app::MainScript::AllTables().empty();
         }},
        {"country answer", [](const std::string& d, auto&) { return !app::HomeScene::ParseCountryCode(d, "x"); }},
        {"revenue thresholds", [](const std::string& d, auto&) { return !services::AdRevenueReporter::ParseThresholds(d); }},
        {"beat grid",
         [](const std::string& d, auto&) {
             notes::BeatGrid grid;
             std::string error;
             return !notes::ParseGrid(d, "deep.json", grid, error);
         }},
#ifdef GAME_HAVE_MUSIC_TOOL
        {"song file",
         [](const std::string& d, auto&) {
             // This row exists just in builds that define GAME_HAVE_MUSIC_TOOL, the same condition
             // that includes the header.
             music::SongFile song;
             std::string error;
             return !music::ParseSongFile(d, "deep.json", song, error);
         }},
#endif
        {"style pass",
         [](const std::string& d, core::testing::TestWorld& w) {
             const std::filesystem::path resources = w.Root() / "resources";
             w.WriteResource("Prefabs/UI/Deep.json", d);
             // The style is the real one from the source tree, so the prefab is the deep document
             // in this run; the next row turns that round and makes the style itself deep.
             const std::filesystem::path style = std::filesystem::path(GAME_SOURCE_DIR) / "tools/sprites/style.json";
             const std::vector<std::string> listed = sprites::ApplyStyle(style, resources, true);
             // The pass goes on past a file it cannot read and returns it in its list, named
             // relative to the resources folder. Other files may be listed too, so the check is a
             // search.
             return std::find(listed.begin(), listed.end(), "Prefabs/UI/Deep.json") != listed.end();
         }},
        {"style file",
         [](const std::string& d, core::testing::TestWorld& w) {
             const std::filesystem::path style = w.Root() / "deep-style.json";
             std::ofstream(style) << d;
             // With an unreadable style the result is exactly one entry, the style's own full
             // path, unlike the relative name a refused prefab gets.
             return sprites::ApplyStyle(style, w.Root() / "resources", true) ==
                    std::vector<std::string>{style.string()};
         }},
    };
    // Built once and passed by const reference, as each copy would cost some 200 kB.
    const std::string deep = DeepDocument();
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        // A new world for each reader keeps the files one row writes out of the next row's
        // resources.
        core::testing::TestWorld world;
        // In place before the reader runs, so that the lines it logs are caught and can be
        // measured below.
        test_support::ExpectedErrors log;
        // EXPECT rather than ASSERT, so a reader that accepts the document does not keep the later
        // ones from being tried.
        EXPECT_TRUE(reader.refuses(deep, world));
        // Whatever the reader says about the document, it says it in a line, not a dump of it.
        for (const auto& line : log.Lines()) EXPECT_LT(line.text.size(), 400u) << line.text.substr(0, 400);
    }
}

TEST(DeepJson, AnExcerptOfABadValueStaysShort) {
    // The added outer pair holds the 200 nested lists as its single element, so the excerpt says
    // "a list of 1": it counts direct elements and does not go down into them.
    const nlohmann::json big = nlohmann::json::parse("[" + std::string(200, '[') + std::string(200, ']') + "]");
    EXPECT_EQ(engine::JsonExcerpt(big), "a list of 1");
    EXPECT_EQ(engine::JsonExcerpt(nlohmann::json::object({{"a", 1}})), "an object of 1 members");
    // A long string is cut to its first 40 characters, with the dots after the closing quote, so
    // 1000 characters come out as 45.
    EXPECT_EQ(engine::JsonExcerpt(nlohmann::json(std::string(1000, 'x'))), "\"" + std::string(40, 'x') + "\"...");
    EXPECT_EQ(engine::JsonExcerpt(nlohmann::json(-3)), "-3");

    // A mesh whose triangle list holds a deep (but allowed) value names it by its shape.
    test_support::ExpectedErrors log;
    // The vertices are sound and the first two indices are numbers; the third is a list nested 200
    // deep. It parses, so the refusal comes from the mesh's own check of its indices.
    const std::string mesh = R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0, 1, )" +
                             std::string(200, '[') + std::string(200, ']') + "]}";
    EXPECT_EQ(engine::MeshResources::FromJson(mesh, "Meshes/Bad.mesh.json"), nullptr);
    // ASSERT, because the lines below read the first entry, which would not exist in an empty log.
    ASSERT_EQ(log.Errors(), 1) << log.All();
    EXPECT_NE(log.Lines()[0].text.find("a list of 1"), std::string::npos) << log.Lines()[0].text;
    // The bad value alone is 400 brackets long, so a message that printed it in full would break
    // this limit.
    EXPECT_LT(log.Lines()[0].text.size(), 200u);
}

}  // namespace
