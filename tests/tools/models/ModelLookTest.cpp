// The shipped looks in a window: an actor in its default cloth riding the default board with the
// default sword, inside the tunnel of each environment, drawn with the game's shaders. The
// screenshots land in the build folder (screenshots/) for people to look at.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include "engine/anim/Animator.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/Screenshot.h"
#include "engine/backend/Window.h"
#include "engine/content/Texture.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"
#include "src/core/Strings.h"
#include "tests/engine/backend/DisplayFixture.h"
#include "tests/tools/models/DrawnFixture.h"
#include "tests/tools/models/ModelFixture.h"
#include "tools/models/Rig.h"

namespace models::testing {
namespace {

using engine::GameObject;
using engine::Material;
using engine::Resources;

class ModelLookTest : public DrawnFixture {
protected:
    // A model's renderers on a game shader, keeping each one's own texture.
    static void Dress(GameObject& root, const std::string& path, const std::shared_ptr<Material>& look) {
        GameObject* go = Child(root, path);
        ASSERT_NE(go, nullptr) << path;
        auto* renderer = go->GetComponent<engine::Renderer>();
        ASSERT_NE(renderer, nullptr) << path;
        auto own = look->Clone();
        if (auto old = renderer->GetSharedMaterial(); old && old->MainTexture()) own->SetMainTexture(old->MainTexture());
        renderer->SetSharedMaterial(own);
    }

    GameObject* Instance(const fs::path& file, engine::Transform* parent) {
        auto model = LoadModel(file);
        EXPECT_NE(model, nullptr) << file;
        models_.push_back(model);
        return model ? model->Instantiate(parent) : nullptr;
    }

    std::vector<std::shared_ptr<engine::Model>> models_;
};

TEST_F(ModelLookTest, ActorOnABoardWithASwordInEveryTunnel) {
    engine::LogCapture log;
    const fs::path shipped = kSource / "resources";
    GameObject* tunnel = Instance(shipped / "Models/Scenery/Tunnel.glb", nullptr);
    ASSERT_NE(tunnel, nullptr);
    // The night dome beyond the tunnel's far end, and a pillar of scenery out there.
    GameObject* universe = Instance(shipped / "Models/Scenery/Universe.glb", nullptr);
    ASSERT_NE(universe, nullptr);
    GameObject* pillar = Instance(shipped / "Models/Scenery/Pillar.glb", nullptr);
    ASSERT_NE(pillar, nullptr);
    pillar->GetTransform().SetPosition({2.5f, -6.0f, 60.0f});

    // The actor faces the camera three-quarters on, riding.
    GameObject* actor = GameObject::Create("Actor");
    actor->GetTransform().SetPosition({0.0f, -1.6f, 5.5f});
    actor->GetTransform().SetEulerAngles({0.0f, 200.0f, 0.0f});
    GameObject* rig = Instance(shipped / kActorFolder / "actor_tala.glb", &actor->GetTransform());
    ASSERT_NE(rig, nullptr);
    auto toon = Resources::Load<Material>("Materials/Characters/Toon");
    auto head = Resources::Load<Material>("Materials/Characters/Head");
    ASSERT_TRUE(toon && head);
    Dress(*rig, "Body", head);
    Dress(*rig, "Hair", toon);
    for (const char* part : kClothParts) Dress(*rig, part, toon);
    auto* animator = actor->AddComponent<engine::Animator>();
    animator->SetController(Resources::Load<engine::AnimatorController>(std::string(kClipFolder) + kControllerName));
    animator->SetTrigger("run");
    for (int i = 0; i < 20; ++i) animator->Advance(1.0f / 60.0f);

    // The attachment point in the character manager's riding pose of this actor's board.
    engine::Transform& point = Child(*rig, "SkateMount/SkatePoint")->GetTransform();
    point.SetLocalPosition({0.0f, 0.009f, 0.111f});
    point.SetLocalEulerAngles({0.0f, 0.0f, 5.5f});
    point.SetLocalScale(engine::Vector3(0.3f));
    GameObject* board = Instance(shipped / "Models/Skates/skate_5101.glb", &point);
    ASSERT_NE(board, nullptr);
    Child(*board, "Board/Deck")->GetComponent<engine::Renderer>()->SetSharedMaterial(
        Resources::Load<Material>("Models/Skates/Colors/skate_5101_1"));
    Dress(*board, "Board/Parts", toon);
    const std::string hand = "Hips/Spine/Chest/Shoulder.R/UpperArm.R/LowerArm.R/Hand.R/WeaponPoint";
    GameObject* sword = Instance(shipped / "Models/Swords/sword_4101.glb", &Child(*rig, hand)->GetTransform());
    ASSERT_NE(sword, nullptr);
    sword->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto blade = Material::Create(std::string(core::str::kShaderSwordTint), "Blade");
    blade->SetMainTexture(Resources::Load<engine::Texture>("Textures/Swords/4101/2"));
    Child(*sword, "Blade/Edge")->GetComponent<engine::Renderer>()->SetSharedMaterial(blade);
    Dress(*sword, "Blade/Hilt", toon);

    GameObject* cam = GameObject::Create("Main Camera");
    cam->GetTransform().SetPosition({0.0f, 0.0f, 1.0f});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0, 0, 0, 1));

    const char* environments[] = {"Neon", "Dusk", "Ice", "Halloween", "HalloweenOld", "Green"};
    std::vector<engine::Color32> walls;
    for (const char* env : environments) {
        auto wall = Resources::Load<Material>(std::string("Materials/Environments/") + env + "/Tunnel");
        ASSERT_NE(wall, nullptr) << env;
        Child(*tunnel, "Shell")->GetComponent<engine::Renderer>()->SetSharedMaterial(wall);
        auto scenery = Resources::Load<Material>(std::string("Materials/Environments/") + env + "/Scenery");
        ASSERT_NE(scenery, nullptr) << env;
        Child(*universe, "Mesh")->GetComponent<engine::Renderer>()->SetSharedMaterial(scenery);
        Child(*pillar, "Mesh")->GetComponent<engine::Renderer>()->SetSharedMaterial(scenery);
        engine_->Step(1.0f / 60.0f);
        const Image image = Capture(std::string("models_") + env);
        ASSERT_FALSE(image.rgb.empty());
        // The wall at the left edge, halfway up: the environment's strip, never the clear colour.
        walls.push_back(image.At(2, kHeight / 2));
        const engine::Color32 w = walls.back();
        EXPECT_GT(w.r + w.g + w.b, 30) << env << ": the tunnel was not drawn";
        // The actor stands in the middle of the frame: the cloth's shaded colours, not the wall.
        int actorPixels = 0;
        for (int y = kHeight / 3; y < kHeight * 5 / 6; ++y)
            for (int x = kWidth / 3; x < kWidth * 2 / 3; ++x) {
                const engine::Color32 p = image.At(x, y);
                actorPixels += std::abs(p.r - w.r) + std::abs(p.g - w.g) + std::abs(p.b - w.b) > 60 ? 1 : 0;
            }
        EXPECT_GT(actorPixels, 800) << env << ": the actor was not drawn";
    }
    // The wall's game shader scrolls its strip with the clock, which no built-in look does: half
    // a second later the wall shows other parts of the strip.
    const Image before = Capture("models_Green");
    for (int i = 0; i < 30; ++i) engine_->Step(1.0f / 60.0f);
    const Image after = Capture("models_GreenLater");
    int moved = 0;
    for (int y = 0; y < kHeight; y += 4)
        for (int x = 0; x < kWidth / 4; x += 4) {
            const engine::Color32 a = before.At(x, y), b = after.At(x, y);
            moved += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 12 ? 1 : 0;
        }
    EXPECT_GT(moved, 40) << "the tunnel strip did not move: not drawn by its game shader";
    // Each environment's strip tints its wall: the regular neon one is blue, Halloween's orange.
    EXPECT_GT(walls[0].b, walls[0].r);
    EXPECT_GT(walls[3].r, walls[3].b);
    EXPECT_FALSE(walls[0].r == walls[2].r && walls[0].g == walls[2].g && walls[0].b == walls[2].b);
    EXPECT_EQ(log.Count(engine::LogChannel::Error), 0);
}


// Every actor, board and sword row side by side on the toon look, one screenshot each kind; each
// slot of the line shows its model.
TEST_F(ModelLookTest, LineUpOfEveryActorBoardAndSword) {
    engine::LogCapture log;
    auto toon = Resources::Load<Material>("Materials/Characters/Toon");
    ASSERT_NE(toon, nullptr);
    GameObject* cam = GameObject::Create("Main Camera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0.1f, 0.1f, 0.12f, 1));
    // A grid of `columns`, `spacing` apart across and `rowHeight` down, the camera on its middle.
    struct Line {
        const char* table;
        const char* folder;
        int columns;
        float spacing, rowHeight;
    };
    for (const Line& line : {Line{"Actors", kActorFolder, 3, 0.6f, 2.0f}, Line{"Skates", "Models/Skates", 3, 1.1f, 0.8f},
                             Line{"Swords", "Models/Swords", 7, 0.3f, 1.1f}}) {
        const auto rows = ReadRows(line.table);
        GameObject* group = GameObject::Create(line.table);
        const int lines = (static_cast<int>(rows.size()) + line.columns - 1) / line.columns;
        const float width = line.spacing * static_cast<float>(line.columns - 1);
        const float height = line.rowHeight * static_cast<float>(lines);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int column = static_cast<int>(i) % line.columns, row = static_cast<int>(i) / line.columns;
            const float x = -width * 0.5f + line.spacing * static_cast<float>(column);
            const float y = height * 0.5f - line.rowHeight * (static_cast<float>(row) + 0.75f);
            GameObject* slot = GameObject::Create(rows[i].model, &group->GetTransform());
            slot->GetTransform().SetLocalPosition({x, y, 0.0f});
            slot->GetTransform().SetLocalEulerAngles({0.0f, line.table == std::string("Skates") ? 60.0f : 180.0f, 0.0f});
            GameObject* top = Instance(rows[i].File(line.folder), &slot->GetTransform());
            ASSERT_NE(top, nullptr) << rows[i].model;
            for (auto* r : top->GetComponentsInChildren<engine::Renderer>()) {
                auto own = toon->Clone();
                if (auto old = r->GetSharedMaterial()) {
                    own->SetMainTexture(old->MainTexture());
                    own->SetMainColor(old->GetMainColor());
                }
                r->SetSharedMaterial(own);
            }
        }
        // Far enough back for the grid's height to fill the portrait frame.
        cam->GetTransform().SetPosition({0.0f, 0.0f, -std::max(height * 1.25f, width * 2.0f)});
        engine_->Step(1.0f / 60.0f);
        const Image image = Capture(std::string("models_lineup_") + line.table);
        ASSERT_FALSE(image.rgb.empty());
        int drawn = 0;
        for (std::size_t p = 0; p + 2 < image.rgb.size(); p += 3) drawn += image.rgb[p] + image.rgb[p + 1] + image.rgb[p + 2] > 150 ? 1 : 0;
        EXPECT_GT(drawn, 300) << line.table;
        engine::DestroyImmediate(group);
    }
    EXPECT_EQ(log.Count(engine::LogChannel::Error), 0);
}

}  // namespace
}  // namespace models::testing
