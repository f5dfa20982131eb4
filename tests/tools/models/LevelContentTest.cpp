// The level's shipped content: the six environment scenes, the scenes table's pieces and every
// template the level scene and the scene-object spawner name load without a complaint, the
// level components in them have every declared field set, a rotating tunnel feels the camera
// rig's body; and, with a display, each environment drawn by the game's shaders (screenshots in
// the build folder's screenshots/).
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <set>

#include <nlohmann/json.hpp>

#include "engine/backend/Renderer.h"
#include "engine/backend/Screenshot.h"
#include "engine/backend/Window.h"
#include "engine/content/ObjectPool.h"
#include "engine/content/SceneManager.h"
#include "engine/content/Template.h"
#include "engine/core/Type.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Renderer.h"
#include "src/app/AppStrings.h"
#include "src/app/LevelScene.h"
#include "src/core/Strings.h"
#include "src/gameplay/Autoplay.h"
#include "src/gameplay/CameraEffects.h"
#include "src/gameplay/GameplayStrings.h"
#include "src/gameplay/SceneObjectSpawner.h"
#include "src/gameplay/SceneTrigger.h"
#include "src/gameplay/rings/RingStrings.h"
#include "src/ui/UVMoverOnce.h"
#include "tests/engine/backend/DisplayFixture.h"
#include "tests/support/LogLines.h"
#include "tests/tools/models/DrawnFixture.h"
#include "tests/tools/models/ModelFixture.h"
#include "tools/models/Level.h"

namespace models::testing {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogChannel;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The level scene's file, where the environments are loaded beside.
nlohmann::json LevelSceneFile() {
    return nlohmann::json::parse(ReadText(kSource / "resources/Scenes" / (std::string(core::str::kGameSceneName) + ".json")));
}

using test_support::Complaints;

// The level's own components: each declared field is set in the file. The light objects of a
// controller are found in the environment scene by name when the level is built.
const std::set<std::string> kLevelComponents = {"Gamer", "SettingGamer", "NormalVCamMgr", "RotateTunnel",
                                                "Universe", "HalloweenSceneBg", "UVMoverOnce", "GameFailMask", "GameFailTip",
                                                "BloomImageEffect", "SceneObjectSpawner"};
const std::set<std::string> kSetByTheLevel = {"LightObjs"};

void ExpectLevelFieldsSet(const nlohmann::json& object, const std::string& file) {
    if (const auto c = object.find("components"); c != object.end()) {
        for (const auto& component : *c) {
            const std::string type = component.value("type", "");
            if (!kLevelComponents.contains(type)) continue;
            const engine::TypeInfo* info = engine::TypeRegistry::Find(type);
            ASSERT_NE(info, nullptr) << type;
            const nlohmann::json fields = component.value("fields", nlohmann::json::object());
            for (const engine::FieldInfo* field : info->AllFields()) {
                if (kSetByTheLevel.contains(field->name)) continue;
                EXPECT_TRUE(fields.contains(field->name)) << file << " " << type << "." << field->name << " not set";
            }
        }
    }
    if (const auto children = object.find("children"); children != object.end())
        for (const auto& child : *children) ExpectLevelFieldsSet(child, file);
}

// Id, Name and ObstacleNames of every row of the scenes table.
struct SceneRow {
    std::string id, name;
    std::vector<std::string> obstacles;
};
std::vector<SceneRow> SceneRows() {
    std::istringstream in(ReadText(kSource / "resources/Tables/Scenes.txt"));
    std::vector<SceneRow> rows;
    std::string line;
    for (int n = 0; std::getline(in, line); ++n) {
        if (n < 2 || line.empty()) continue;
        std::vector<std::string> cells;
        std::stringstream s(line);
        for (std::string cell; std::getline(s, cell, '\t');) cells.push_back(cell);
        if (cells.size() < 3) continue;
        SceneRow row{cells[0], cells[1], {}};
        std::stringstream o(cells[2]);
        for (std::string name; std::getline(o, name, '|');) row.obstacles.push_back(name);
        rows.push_back(row);
    }
    return rows;
}

class LevelContentTest : public ::testing::Test, public ModelFixture {
protected:
    void SetUp() override { StartEngine(); }
    void TearDown() override { StopEngine(); }
};

TEST_F(LevelContentTest, EveryEnvironmentLoadsWithItsPiecesAndEveryLevelFieldSet) {
    std::set<std::string> scenes;
    for (const LevelEnvironment& env : kLevelEnvironments) scenes.insert(env.scene);
    // The level scene picks among exactly these.
    EXPECT_EQ(scenes, (std::set<std::string>{std::string(app::str::kEnvSceneRegular1), std::string(app::str::kEnvSceneRegular2),
                                             std::string(app::str::kEnvSceneRegular3), std::string(app::str::kEnvSceneHalloween),
                                             std::string(app::str::kEnvSceneOldHalloween), std::string(app::str::kEnvSceneGreen)}));
    // The level scene itself: its camera's bloom, which the controller switches by the tuning.
    const auto level = LevelSceneFile();
    ExpectLevelFieldsSet({{"children", level["objects"]}}, "the level scene");
    {
        LogCapture log;
        auto camera = engine::Template::FromJson(level["objects"][0].dump(), "the level scene's camera");
        ASSERT_NE(camera, nullptr);
        GameObject* made = camera->Instantiate(nullptr, false);
        ASSERT_NE(made, nullptr);
        auto* bloom = made->GetComponent<gameplay::BloomImageEffect>();
        ASSERT_NE(bloom, nullptr);
        EXPECT_FALSE(bloom->Enabled()) << "off until the tuning turns it on";
        EXPECT_NE(bloom->material, nullptr);
        EXPECT_EQ(Complaints(log), "");
        engine::DestroyImmediate(made);
    }
    for (const LevelEnvironment& env : kLevelEnvironments) {
        SCOPED_TRACE(env.scene);
        const std::string file = std::string("Scenes/") + env.scene + ".json";
        ExpectLevelFieldsSet({{"children", nlohmann::json::parse(ReadText(kSource / "resources" / file))["objects"]}}, file);
        LogCapture log;
        ASSERT_NE(engine::SceneManager::LoadScene(env.scene), nullptr);
        engine_->Step(1.0f / 60.0f);
        EXPECT_EQ(Complaints(log), "");
        // The objects the spawner switches, found by name as the level finds them.
        GameObject* lights = GameObject::Find(std::string(gameplay::str::kLightObjectsName));
        ASSERT_NE(lights, nullptr);
        EXPECT_FALSE(lights->GetComponentsInChildren<engine::MeshRenderer>().empty());
        GameObject* second = GameObject::Find(std::string(gameplay::str::kSecondSwitchName));
        ASSERT_NE(second, nullptr);
        EXPECT_NE(second->GetComponent<ui::UVMoverOnce>(), nullptr);
        auto* tunnel = engine::FindObjectOfType<gameplay::RotateTunnel>();
        ASSERT_NE(tunnel, nullptr);
        EXPECT_TRUE(tunnel->Tong1Go && tunnel->CoreEnd && tunnel->Tong1MeshRenderer);
        EXPECT_FALSE(tunnel->CoreEnd->ActiveSelf()) << "the end piece waits hidden";
        EXPECT_FALSE(tunnel->Tong1MeshRenderer->Enabled()) << "the shell shows only while passed through";
        EXPECT_NE(tunnel->GetComponent<engine::Collider>(), nullptr);
        auto* backdrop = engine::FindObjectOfType<gameplay::HalloweenSceneBg>();
        EXPECT_EQ(backdrop != nullptr, env.halloween);
        if (backdrop != nullptr) {
            EXPECT_EQ(backdrop->m_moveTsArr.size(), backdrop->m_moveTargetArr.size());
        }
    }
}

TEST_F(LevelContentTest, EveryScenesTableRowNamesAnEnvironmentAndPiecesThatLoad) {
    const auto rows = SceneRows();
    ASSERT_FALSE(rows.empty());
    std::set<std::string> templates;
    for (const char* name : kSceneryTemplates) templates.insert(name);
    for (const SceneRow& row : rows) {
        SCOPED_TRACE(row.id);
        LogCapture log;
        EXPECT_NE(engine::SceneManager::LoadScene(row.name), nullptr) << row.name;
        ASSERT_FALSE(row.obstacles.empty());
        for (const std::string& piece : row.obstacles) {
            EXPECT_TRUE(templates.contains(piece)) << piece << ": not among the templates the level preloads";
            auto t = engine::Resources::Load<engine::Template>(std::string(app::str::kSceneryFolder) + piece);
            ASSERT_NE(t, nullptr) << piece;
            EXPECT_NE(t->Instantiate(nullptr, false), nullptr) << piece;
        }
        EXPECT_EQ(Complaints(log), "");
    }
}

TEST_F(LevelContentTest, EveryTemplateTheLevelSceneAndTheSpawnerNameInstantiatesCleanly) {
    // The level scene's seven, the ring parts the note rows name among them.
    std::vector<std::string> paths;
    std::set<std::string> seven;
    for (std::string_view name : app::LevelScene::TemplateNames()) {
        seven.insert(std::string(name));
        paths.push_back(std::string(app::str::kSceneryFolder) + std::string(name));
    }
    EXPECT_EQ(seven.size(), 7u);
    for (std::string_view part : {gameplay::str::kStarPartName, gameplay::rings::str::kColorSwitchPartName,
                                  gameplay::str::kSceneryTemplate, gameplay::str::kUniverseTemplate})
        EXPECT_TRUE(seven.contains(std::string(part))) << part;
    const std::string arrow(gameplay::str::kGuideArrowToken);
    EXPECT_TRUE(seven.contains(arrow.substr(gameplay::str::kActionPartMarker.size()))) << arrow;
    // The controllers and the cameras, rings and follow object the controller and spawner load;
    // the in-game window with the fail mask and tip.
    for (std::string_view path : {core::str::kGamerTemplatePath, core::str::kSettingGamerTemplatePath,
                                  gameplay::str::kNormalCamTemplatePath, gameplay::str::kSpeedCamTemplatePath,
                                  gameplay::str::kRingTemplatePath, gameplay::str::kDiamondMeshPath,
                                  gameplay::str::kUniverseFollowPath, core::str::kPrefabIngameHud})
        paths.emplace_back(path);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        ExpectLevelFieldsSet(nlohmann::json::parse(ReadText(kSource / "resources" / (path + ".json"))), path);
        LogCapture log;
        auto t = engine::Resources::Load<engine::Template>(path);
        ASSERT_NE(t, nullptr);
        GameObject* made = t->Instantiate(nullptr, false);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(Complaints(log), "");
        engine::DestroyImmediate(made);
    }
}

TEST_F(LevelContentTest, TheRigsBodyOpensAndLeavesTheRotatingTunnelAndTheBackdropGoes) {
    ASSERT_NE(engine::SceneManager::LoadScene(std::string(app::str::kEnvSceneHalloween)), nullptr);
    engine_->Step(1.0f / 60.0f);
    auto* tunnel = engine::FindObjectOfType<gameplay::RotateTunnel>();
    auto* backdrop = engine::FindObjectOfType<gameplay::HalloweenSceneBg>();
    ASSERT_TRUE(tunnel && backdrop);
    auto rigTemplate = engine::Resources::Load<engine::Template>(std::string(gameplay::str::kNormalCamTemplatePath));
    ASSERT_NE(rigTemplate, nullptr);
    GameObject* rig = rigTemplate->Instantiate(nullptr, false);
    ASSERT_NE(rig, nullptr);
    const float start = tunnel->GetTransform().Position().z;
    const auto moveTo = [&](float z) {
        rig->GetTransform().SetPosition({0.0f, 0.0f, z});
        for (int i = 0; i < 6; ++i) engine_->Step(1.0f / 60.0f);
    };
    moveTo(start - 10.0f);
    EXPECT_FALSE(tunnel->Tong1MeshRenderer->Enabled());
    EXPECT_TRUE(backdrop->GetGameObject().ActiveSelf());
    moveTo(start + 20.0f);
    EXPECT_TRUE(tunnel->Tong1MeshRenderer->Enabled()) << "inside: the shell shows";
    EXPECT_FALSE(backdrop->GetGameObject().ActiveSelf()) << "entering a tunnel hides the seasonal backdrop";
    moveTo(start + 60.0f);
    EXPECT_FALSE(tunnel->GetGameObject().ActiveSelf()) << "left behind: the tunnel goes";
}

// A level played in an environment with the templates the level scene preloads: the spawner
// lays the scenery and universe segments from the tokens, the rings carry their parts, the
// switches find their objects, and nothing complains.
TEST_F(LevelContentTest, ALevelInAnEnvironmentLaysItsSceneryAndRingPartsFromTheShippedTemplates) {
    ASSERT_NE(engine::SceneManager::LoadScene(std::string(app::str::kEnvSceneRegular1)), nullptr);
    std::vector<std::shared_ptr<engine::Template>> held;
    std::map<std::string, engine::Ref<GameObject>> templates;
    for (std::string_view name : app::LevelScene::TemplateNames()) {
        auto t = engine::Resources::Load<engine::Template>(std::string(app::str::kSceneryFolder) + std::string(name));
        ASSERT_NE(t, nullptr) << name;
        held.push_back(t);
        templates[std::string(name)] = t->Root();
    }
    // The spawner with the lead the level scene gives it.
    const auto level = LevelSceneFile();
    auto* spawner = gameplay::SceneObjectSpawner::Instance();
    for (const auto& object : level["objects"]) {
        if (object.value("name", "") == "SceneObjectSpawner") spawner->advance = object["components"][0]["fields"]["advance"].get<float>();
    }
    EXPECT_GT(spawner->advance, 0.0f) << "without a lead the first point's scenery never shows";
    spawner->PreLoadObject(templates);
    std::string table =
        "notes\nType\tTime\tColor\tMidAngle\tAngleArea\tPerfectAngleArea\tRotateSpeed\tMinAngleArea\tFlexSpeed\t"
        "SupplyNum\tSupplySpace\tRangeStart\tRotateInfo\tAction\tSoundEff\n";
    for (const char* row : {"1\t1000\t0\t270\t90\t40\t0\t0\t0\t0\t0\t0\t\tscenery:2|universe:0\t1",
                            "1\t1600\t0\t180\t90\t40\t0\t0\t0\t0\t0\t0\t\tstar|light:0\t1",
                            "5\t2200\t1\t90\t360\t360\t0\t0\t0\t0\t0\t0\t\tswitch2:3\t0",
                            "1\t2800\t1\t0\t90\t40\t0\t0\t0\t0\t0\t0\t\tstar|part:Arrow|part:Arch\t1",
                            "1\t3400\t1\t270\t90\t40\t0\t0\t0\t0\t0\t0\t\tuniverse:1|light:1|scenery:1|part:Arrow\t1",
                            "1\t4000\t1\t180\t90\t40\t0\t0\t0\t0\t0\t0\t\t\t1"})
        table += std::string(row) + "\n";
    LogCapture log;
    const gameplay::AutoplayResult result = gameplay::Autoplay::Play(table, "EnvironmentLevel", 1.0f / 60.0f, 1);
    ASSERT_TRUE(result.built);
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(result.miss, 0);
    for (const auto& line : log.Lines()) {
        // The advert pacing logs its gaps as errors; the level's own lines must be clean.
        if (line.channel == LogChannel::Error && !line.text.starts_with("[ads]")) ADD_FAILURE() << line.text;
    }
    EXPECT_FALSE(log.Contains("[content]")) << Complaints(log);
    const auto& spawns = spawner->spawnList;
    std::set<std::string> laid;
    for (const auto& spawn : spawns) {
        if (spawn.isGenerated) laid.insert(spawn.typeName);
    }
    EXPECT_EQ(laid, (std::set<std::string>{std::string(gameplay::str::kSceneryTemplate), std::string(gameplay::str::kUniverseTemplate)}));
    // Two stars and two arrows stood on rings at once: their pools grew past the one warm copy.
    for (const char* part : {"Star", "Arrow"}) {
        const GameObject& original = *templates.at(part);
        EXPECT_GE(engine::ObjectPool::CountPooled(original) + engine::ObjectPool::CountSpawned(original), 2) << part;
    }
}

// ---- Drawn --------------------------------------------------------------------------------

using EnvironmentLookTest = DrawnFixture;

TEST_F(EnvironmentLookTest, EachEnvironmentIsDrawnByTheGameShaders) {
    for (const LevelEnvironment& env : kLevelEnvironments) {
        SCOPED_TRACE(env.scene);
        LogCapture log;
        ASSERT_NE(engine::SceneManager::LoadScene(env.scene), nullptr);
        // Where the level's camera starts: on the axis behind the rider, looking down the run.
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0.0f, 1.653f, -4.5f});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color(0, 0, 0, 1));
        engine_->Step(1.0f / 60.0f);
        const auto before = Capture(std::string("level_") + env.scene).rgb;
        for (int i = 0; i < 30; ++i) engine_->Step(1.0f / 60.0f);
        const auto after = Capture(std::string("level_") + env.scene + "_later").rgb;
        ASSERT_EQ(before.size(), after.size());
        ASSERT_FALSE(before.empty());
        // The walls fill the frame: hardly any clear colour is left.
        int lit = 0, moved = 0, samples = 0;
        for (std::size_t p = 0; p + 2 < before.size(); p += 3 * 7) {
            ++samples;
            lit += before[p] + before[p + 1] + before[p + 2] > 24 ? 1 : 0;
            moved += std::abs(before[p] - after[p]) + std::abs(before[p + 1] - after[p + 1]) + std::abs(before[p + 2] - after[p + 2]) > 12 ? 1 : 0;
        }
        EXPECT_GT(lit, samples * 3 / 4) << "the tunnel does not surround the camera";
        // The long tunnel's strip scrolls with the clock, which only its game shader does.
        EXPECT_GT(moved, samples / 20) << "the walls stood still: not drawn by the game's scrolling shader";
        // Inside the rotating tunnel, carried in by the camera rig's body: its banded shell.
        auto* tunnel = engine::FindObjectOfType<gameplay::RotateTunnel>();
        ASSERT_NE(tunnel, nullptr);
        GameObject* rig = engine::Resources::Load<engine::Template>(std::string(gameplay::str::kNormalCamTemplatePath))->Instantiate(nullptr, false);
        ASSERT_NE(rig, nullptr);
        const float inside = tunnel->GetTransform().Position().z + 10.0f;
        rig->GetTransform().SetPosition({0.0f, 0.0f, inside});
        cam->GetTransform().SetPosition({0.0f, 1.653f, inside});
        for (int i = 0; i < 6; ++i) engine_->Step(1.0f / 60.0f);
        EXPECT_TRUE(tunnel->Tong1MeshRenderer->Enabled());
        const auto shell = Capture(std::string("level_") + env.scene + "_rotating").rgb;
        int shellLit = 0;
        for (std::size_t p = 0; p + 2 < shell.size(); p += 3 * 7) shellLit += shell[p] + shell[p + 1] + shell[p + 2] > 24 ? 1 : 0;
        EXPECT_GT(shellLit, samples / 2);
        engine::DestroyImmediate(rig);
        engine::DestroyImmediate(cam);
        // Only the seasonal backdrop listens for a tunnel entry; the bus notes the others.
        for (const auto& line : log.Lines()) {
            if (line.channel != LogChannel::Plain && line.text.find("[bus] no listener") == std::string::npos) ADD_FAILURE() << line.text;
        }
    }
}

}  // namespace
}  // namespace models::testing
