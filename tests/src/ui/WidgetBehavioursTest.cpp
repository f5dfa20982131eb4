// More small template behaviours: the material's camera offset, the fever effect switches, the
// repeated animation with its pause, and the size setter the spawner calls.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/ui/WidgetHelpers.h"
#include "src/ui/WidgetStrings.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/core/TestWorld.h"
#include "tests/src/ui/UiTestRoot.h"

namespace ui {
namespace {

class WidgetBehavioursTest : public ::testing::Test {
protected:
    // The switches are static and outlive the test, so they are put back to true for the tests
    // that follow. This body runs before the world member is destroyed, so the windows close while
    // the engine still exists.
    ~WidgetBehavioursTest() override {
        WindowRegistry::CloseAll();
        data::GameState::FeverQiLiuEffectSwitch = true;
        data::GameState::FeverQiLiu2EffectSwitch = true;
        data::GameState::FeverSDEffectSwitch = true;
    }
    core::testing::TestWorld world;
};

// The vector written is the object's position less the camera's, axis by axis: 11 - 1, 22 - 2 and
// 33 - 3 give (10, 20, 30), with 1 as the fourth part.
TEST_F(WidgetBehavioursTest, MaterialCameraOffsetHandsTheOffsetFromTheInterfaceCamera) {
    testing::WriteRootTemplates(world);
    UIRoot* root = testing::MakeRoot();
    ASSERT_NE(root, nullptr);
    // The camera carries the name the game uses for its interface camera.
    engine::GameObject* cameraObject = engine::GameObject::Create(std::string(core::str::kUICameraName));
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});

    engine::GameObject* go = engine::GameObject::Create("glow");
    go->AddComponent<engine::ui::RectTransform>();
    // The test keeps its own pointer to the material. The component has to write into this very
    // object for the value to be seen here.
    auto material = std::make_shared<engine::Material>();
    go->AddComponent<engine::ui::Image>()->SetMaterial(material);
    go->GetTransform().SetPosition({11.0f, 22.0f, 33.0f});
    // Capturing starts before the component is added, so a line logged during its creation would
    // be caught too.
    engine::LogCapture log;
    go->AddComponent<MaterialCameraOffset>();
    world.Step();
    EXPECT_EQ(material->GetVector(std::string(str::kMaterialCameraOffsetProperty)), engine::Vector4(10.0f, 20.0f, 30.0f, 1.0f));
    // The line goes out on the error channel on the normal path, together with the write, so it is
    // no sign of a failure.
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, str::kLogMaterialCameraOffset));

    // Without an image nothing is written or logged.
    log.Clear();
    // Without the clearing above, the line of the first object would still be found.
    engine::GameObject::Create("bare")->AddComponent<MaterialCameraOffset>();
    world.Step();
    EXPECT_FALSE(log.Contains(str::kLogMaterialCameraOffset));
}

// The flags are applied in the order first, second, lightning, and each one set overwrites the
// result before it. With first off and lightning on, the first hides the object and the lightning
// shows it again, so it ends up shown.
TEST_F(WidgetBehavioursTest, FeverEffectShowFollowsItsSwitchesAndTheLastFlagDecides) {
    struct Case {
        const char* name;
        bool qiuliu1, qiuliu2, shandian;
        bool switch1, switch2, switchSD;
        bool shown;
    };
    // In the rows with one flag that end hidden, the switches of the other two effects are on, so
    // reading the wrong switch would show the object and fail the row.
    const Case cases[] = {
        {"no flag: untouched", false, false, false, false, false, false, true},
        {"first, on", true, false, false, true, false, false, true},
        {"first, off", true, false, false, false, true, true, false},
        {"second, off", false, true, false, true, false, true, false},
        {"lightning, off", false, false, true, true, true, false, false},
        {"first off, lightning on: lightning decides", true, false, true, false, true, true, true},
        {"first on, lightning off: lightning decides", true, false, true, true, true, false, false},
        {"all on", true, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data::GameState::FeverQiLiuEffectSwitch = c.switch1;
        data::GameState::FeverQiLiu2EffectSwitch = c.switch2;
        data::GameState::FeverSDEffectSwitch = c.switchSD;
        engine::GameObject* go = engine::GameObject::Create("fever");
        // The flags are filled while the object is inactive, since the component decides once the
        // object is shown. With no flag set it simply stays active.
        go->SetActive(false);
        auto* show = go->AddComponent<FeverEffectShow>();
        show->qiuliu1 = c.qiuliu1;
        show->qiuliu2 = c.qiuliu2;
        show->shandian = c.shandian;
        go->SetActive(true);
        world.Step();
        EXPECT_EQ(go->ActiveSelf(), c.shown);
    }
}

// One cycle is the play time plus the pause: 1 s at speed 2 lasts 0.5 s, and with the 2 s pause a
// new play begins every 2.5 s, or 50 frames of 0.05 s.
TEST_F(WidgetBehavioursTest, AnimatorSpacePlaysAgainAfterThePlayAndThePause) {
    // One long state: its play time restarts at each play.
    auto controller = engine::AnimatorController::LoadFromJson(R"({
        "clips": {"Long": {"length": 100, "loop": false, "curves": [
            {"type": "Transform", "property": "localPosition.z", "keys": [[0, 0], [100, 100]]}]}},
        "layers": [{"defaultState": "Long", "states": [{"name": "Long", "clip": "Long"}]}]
    })", "Long.controller");
    ASSERT_NE(controller, nullptr);
    // The animator sits on another object, so hiding the repeating component later doesn't stop
    // the animator itself.
    engine::GameObject* animObject = engine::GameObject::Create("anim");
    auto* animator = animObject->AddComponent<engine::Animator>();
    animator->SetController(controller);

    engine::GameObject* go = engine::GameObject::Create("space");
    auto* space = go->AddComponent<AnimatorSpace>();
    space->m_animator = animator;
    space->m_animDuration = 1.0f;
    space->m_speed = 2.0f;
    space->m_delayTime = 2.0f;

    // Frames of 0.05 s; a restart shows as the state's time dropping.
    constexpr float dt = 0.05f;
    std::vector<int> restarts;
    float before = -1.0f;
    for (int frame = 0; frame < 160; ++frame) {
        world.Step(1, dt);
        // Were the speed read again, a play would take 1 / 0.1 = 10 s and no further restart would
        // fit into the 8 s of this loop.
        if (frame == 10) space->m_speed = 0.1f;  // fixed at the start: changes nothing
        const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        // The normalized time is a fraction of the clip, so multiplying by the length gives
        // seconds. The clip of 100 s doesn't loop and is never played to its end here, so a drop
        // can only come from a new play.
        const float time = info.normalizedTime * info.length;
        // The small margin keeps rounding from counting as a drop, and the start value of -1 keeps
        // the first frame from counting.
        if (time + 1e-4f < before) restarts.push_back(frame);
        before = time;
    }
    // Played at 0, 2.5, 5 and 7.5 s: three restarts after the first play, 50 frames apart.
    ASSERT_EQ(restarts.size(), 3u);
    for (std::size_t i = 1; i < restarts.size(); ++i) EXPECT_NEAR(restarts[i] - restarts[i - 1], 50, 1);
    EXPECT_NEAR(restarts[0], 50, 2);

    // Deactivated, the loop ends and does not start again when shown.
    go->SetActive(false);
    // Three seconds hidden are longer than a whole cycle of 2.5 s, so the next play falls due
    // while the object is inactive.
    world.Step(60, dt);
    go->SetActive(true);
    before = -1.0f;
    int later = 0;
    // These 120 frames are 6 s, room for two full cycles, so a loop that resumed would show at
    // least one drop.
    for (int frame = 0; frame < 120; ++frame) {
        world.Step(1, dt);
        const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        const float time = info.normalizedTime * info.length;
        if (time + 1e-4f < before) ++later;
        before = time;
    }
    EXPECT_EQ(later, 0);
}

// The template links the particle field to the child whose id is fx, and the link must lead to a
// live component in the created copy.
TEST_F(WidgetBehavioursTest, SizeSetterKeepsItsTemplateFieldsAndSetSizeChangesNothing) {
    world.WriteResource("Prefabs/Test/Spawned.json",
                        R"({"name": "Spawned", "components": [{"type": "SizeSetter", "fields": {"particle": {"ref": "fx", "component": "ParticleSystem"}, "type": 3}}],
                            "children": [{"name": "fx", "id": "fx", "components": [{"type": "ParticleSystem"}]}]})");
    auto prefab = engine::Resources::Load<engine::Template>("Prefabs/Test/Spawned");
    ASSERT_TRUE(prefab);
    engine::GameObject* made = prefab->Instantiate(nullptr, false);
    ASSERT_NE(made, nullptr);
    auto* setter = made->GetComponent<SizeSetter>();
    ASSERT_NE(setter, nullptr);
    EXPECT_EQ(setter->type, 3);
    ASSERT_TRUE(setter->particle);
    const engine::Vector3 scale = made->GetTransform().LocalScale();
    const engine::Vector3 fxScale = setter->particle->GetTransform().LocalScale();
    // If the size were used as a scale, 0 would collapse the object and 5 would enlarge it; both
    // scales must stay as they were created.
    for (float size : {0.0f, 5.0f}) {
        setter->SetSize(size);
        EXPECT_EQ(made->GetTransform().LocalScale(), scale);
        EXPECT_EQ(setter->particle->GetTransform().LocalScale(), fxScale);
    }
}

}  // namespace
}  // namespace ui
