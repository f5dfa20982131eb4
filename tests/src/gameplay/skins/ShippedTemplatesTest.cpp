// The shipped item templates on the generated models: every LoadMode 0 row of the actor, skate
// and sword tables instantiates with its references into the model set, and every character,
// model and effect template loads without an error line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/content/Template.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/Renderer.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/store/Paths.h"
#include "src/core/GameShaders.h"
#include "src/gameplay/PlayerBinding.h"
#include "src/gameplay/PlayerHuman.h"
#include "src/gameplay/skins/ISkate.h"
#include "src/gameplay/skins/ISword.h"
#include "src/gameplay/skins/ModifyColorManager.h"
#include "tests/src/core/TestWorld.h"
#include "tests/support/ExpectedErrors.h"

namespace gameplay::skins {
namespace {

namespace fs = std::filesystem;
const fs::path kResources = fs::path(GAME_SOURCE_DIR) / "resources";

// The rows of a shipped table whose LoadMode is 0: id and Model.
std::vector<std::pair<int, std::string>> ShippedRows(const std::string& table) {
    std::ifstream in(kResources / "Tables" / (table + ".txt"));
    std::vector<std::vector<std::string>> lines;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::stringstream s(line);
        for (std::string c; std::getline(s, c, '\t');) cells.push_back(c);
        lines.push_back(cells);
    }
    std::vector<std::pair<int, std::string>> rows;
    if (lines.size() < 2) return rows;
    std::map<std::string, std::size_t> column;
    for (std::size_t c = 0; c < lines[1].size(); ++c) column[lines[1][c]] = c;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const auto& r = lines[i];
        if (r.size() <= column.at("LoadMode") || r[0].empty() || r[column.at("LoadMode")] != "0") continue;
        rows.emplace_back(std::stoi(r[0]), r[column.at("Model")]);
    }
    return rows;
}

class ShippedTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Install(world.Engine());
        core::GameShaders::Register();
        engine::Paths::SetResourcesPath(kResources);
    }
    void TearDown() override { engine::Paths::SetResourcesPath(world.Root() / "resources"); }

    engine::GameObject* Make(const std::string& path) {
        auto templ = engine::Resources::Load<engine::Template>(path);
        EXPECT_TRUE(templ) << path;
        return templ ? templ->Instantiate(nullptr, false) : nullptr;
    }

    core::testing::TestWorld world;
};

// Warning lines, leaving out the rider's hit sounds: the audio comes from the music build and is
// absent from a build without it.
std::string Warnings(const test_support::ExpectedErrors& log) {
    std::string out;
    for (const auto& line : log.Lines()) {
        if (line.channel != engine::LogChannel::Warning || line.text.find("[assets] asset missing: hit") != std::string::npos) continue;
        out += line.text + "\n";
    }
    return out;
}

TEST_F(ShippedTemplatesTest, EveryShippedItemRowInstantiatesWithItsReferencesIntoTheModel) {
    test_support::ExpectedErrors log;
    const auto actors = ShippedRows("Actors"), skates = ShippedRows("Skates"), swords = ShippedRows("Swords");
    ASSERT_FALSE(actors.empty());
    ASSERT_FALSE(skates.empty());
    ASSERT_FALSE(swords.empty());

    for (const auto& [id, model] : actors) {
        SCOPED_TRACE(model);
        engine::GameObject* go = Make("Prefabs/Characters/" + model);
        ASSERT_NE(go, nullptr);
        auto* human = go->GetComponent<PlayerHuman>();
        ASSERT_NE(human, nullptr);
        ASSERT_TRUE(human->ModelTs);
        // The level's surface rides are measured from this pose.
        EXPECT_NEAR(glm::distance(human->ModelTs->LocalPosition(), engine::Vector3(0.0f, 0.02f, 3.965f)), 0.0f, 1e-4f);
        EXPECT_NEAR(human->ModelTs->LocalEulerAngles().z, 90.0f, 1e-3f);
        for (engine::Transform* anchor : {human->WeaponParent.Get(), human->SkateParent.Get(), human->ClothParent.Get()}) {
            ASSERT_NE(anchor, nullptr);
            EXPECT_TRUE(anchor->IsChildOf(*human->ModelTs)) << anchor->GetGameObject().Name();
        }
        EXPECT_EQ(human->WeaponParent->GetGameObject().Name(), "WeaponPoint");
        ASSERT_TRUE(human->BodyRenderer);
        EXPECT_EQ(human->BodyRenderer->GetGameObject().Name(), "Body");
        ASSERT_EQ(human->ClothBodyObjs.size(), 3u);
        for (const auto& part : human->ClothBodyObjs) EXPECT_TRUE(part);
        ASSERT_TRUE(human->animator);
        EXPECT_TRUE(human->animator->Controller());
        EXPECT_TRUE(human->ChangeSwordEffect);
        EXPECT_TRUE(human->ChangeSkateEffect);
        EXPECT_TRUE(human->m_antlerParentGo);
        gameplay::PlayerBinding* binding = human->PlayerBinding();
        ASSERT_NE(binding, nullptr);
        EXPECT_NE(binding->ExplodeParent(), nullptr);
        EXPECT_NE(binding->CorrectTs(), nullptr);
        EXPECT_NE(binding->DiMeshRenderer(), nullptr);
        EXPECT_NE(binding->ChangeClothEffect(), nullptr);
        EXPECT_NE(binding->HitLeft(), nullptr);
        EXPECT_NE(binding->HitRight(), nullptr);
    }

    for (const auto& [id, model] : skates) {
        SCOPED_TRACE(model);
        engine::GameObject* go = Make("Prefabs/Models/Skates/" + model);
        ASSERT_NE(go, nullptr);
        auto* skate = go->GetComponent<ISkate>();
        ASSERT_NE(skate, nullptr);
        EXPECT_TRUE(skate->m_renderer);
        EXPECT_TRUE(skate->m_trailGo);
        EXPECT_TRUE(skate->m_shopEffect);
        if (auto* array = go->GetComponent<SkateArrayBase>()) {
            EXPECT_GT(static_cast<int>(array->m_matArr.size()), array->DefaultSpriteIdx());
            for (const auto& m : array->m_matArr) EXPECT_TRUE(m);
        }
        EXPECT_NE(go->GetComponent<ModifyColorObj>(), nullptr);
    }

    for (const auto& [id, model] : swords) {
        SCOPED_TRACE(model);
        engine::GameObject* go = Make("Prefabs/Models/Swords/" + model);
        ASSERT_NE(go, nullptr);
        auto* sword = go->GetComponent<ISword>();
        ASSERT_NE(sword, nullptr);
        // Swords 4101.. carry Sower0, Sword1, Sword2, ... in order.
        EXPECT_EQ(sword->GetType().Name(), id == 4101 ? std::string("Sower0") : "Sword" + std::to_string(id - 4101));
        ASSERT_TRUE(sword->renderer);
        EXPECT_EQ(sword->renderer->GetGameObject().Name(), "Edge");
        EXPECT_TRUE(sword->m_childTs);
        if (auto* sower = go->GetComponent<Sower0>()) {
            EXPECT_TRUE(sower->renderer2);
            EXPECT_TRUE(sower->effectRender);
        }
        if (auto* e1 = go->GetComponent<SwordE1>()) {
            EXPECT_TRUE(e1->m_effectRender);
            EXPECT_TRUE(e1->m_effectMat);
        }
        EXPECT_NE(go->GetComponent<ModifyColorObj>(), nullptr);
    }
    world.Step(2);
    EXPECT_EQ(log.Errors(), 0) << log.All();
    EXPECT_EQ(Warnings(log), "");
}

TEST_F(ShippedTemplatesTest, EveryCharacterModelAndEffectTemplateLoadsWithoutAnErrorLine) {
    test_support::ExpectedErrors log;
    int count = 0;
    for (const char* folder : {"Prefabs/Characters", "Prefabs/Models", "Prefabs/Effects"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kResources / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::string path = fs::relative(entry.path(), kResources).generic_string();
            path.resize(path.size() - 5);
            EXPECT_NE(Make(path), nullptr) << path;
            ++count;
        }
    }
    EXPECT_GT(count, 0);
    // The level's bursts: the first child of each holder carries the particle system it plays.
    std::vector<std::string> bursts = {"FeverAir", "FailEffect"};
    for (int i = 0; i < 9; ++i) bursts.push_back("Explode" + std::to_string(i));
    for (const std::string& name : bursts) {
        engine::GameObject* go = Make("Prefabs/Effects/" + name);
        ASSERT_NE(go, nullptr) << name;
        ASSERT_GT(go->GetTransform().ChildCount(), 0) << name;
        EXPECT_NE(go->GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::ParticleSystem>(), nullptr) << name;
    }
    world.Step(2);
    EXPECT_EQ(log.Errors(), 0) << log.All();
    EXPECT_EQ(Warnings(log), "");
}

}  // namespace
}  // namespace gameplay::skins
