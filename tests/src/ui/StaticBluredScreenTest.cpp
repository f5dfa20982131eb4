// The blurred still: settings held in range, target sizes by rate, and the passes recorded into
// the capture buffer (which target the result is read from, with and without a material).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/scene3d/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/StaticBluredScreen.h"
#include "src/ui/UiStrings.h"
#include "tests/src/core/TestWorld.h"

namespace ui {
namespace {

// Checks the blurred still by reading what it records, not by looking at pixels. The fixture
// builds a camera with a 1080 x 1920 target and a canvas that uses it, and the tests put their
// screens under that canvas. Capture records commands into a buffer and makes the captured
// texture; stepping the world ends the frame, after which the buffer is gone and GetTexture
// returns the captured texture. Commands therefore have to be read between Capture and the step.
// Release drops the texture, so a screen can be emptied before the next case.
class StaticBluredScreenTest : public ::testing::Test {
protected:
    StaticBluredScreenTest() {
        engine::GameObject* cameraObject = engine::GameObject::Create("BlurCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetTargetTexture(engine::RenderTexture::Create(1080, 1920));
        canvasObject = engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::ui::RectTransform>();
        canvasObject->AddComponent<engine::ui::Canvas>()->SetWorldCamera(camera);
    }
    // The object goes under the canvas before the component is added, so the screen already has a
    // canvas with a world camera above it when it is created.
    StaticBluredScreen* MakeScreen() {
        engine::GameObject* go = engine::GameObject::Create("Blur");
        go->AddComponent<engine::ui::RectTransform>();
        go->GetTransform().SetParent(&canvasObject->GetTransform(), false);
        return go->AddComponent<StaticBluredScreen>();
    }
    static int Id(std::string_view name) { return engine::Shader::PropertyToID(std::string(name)); }

    core::testing::TestWorld world;
    engine::Camera* camera = nullptr;
    engine::GameObject* canvasObject = nullptr;
};

TEST_F(StaticBluredScreenTest, SettingsAreHeldInRange) {
    StaticBluredScreen* screen = MakeScreen();
    struct Case {
        int iterations, heldIterations;
        float blur, heldBlur;
    };
    // Blur is clamped to 0..4, so -1 becomes 0 and 7 becomes 4, while 2.5 passes unchanged.
    // Iterations have a floor of 1: -3 and 0 both read back as 1, and 5 is kept.
    for (const Case& c : {Case{-3, 1, -1.0f, 0.0f}, Case{0, 1, 7.0f, 4.0f}, Case{1, 1, 2.5f, 2.5f}, Case{5, 5, 4.0f, 4.0f}}) {
        SCOPED_TRACE(c.iterations);
        screen->setIterations(c.iterations);
        screen->setBlur(c.blur);
        EXPECT_EQ(screen->iterations(), c.heldIterations);
        EXPECT_FLOAT_EQ(screen->blur(), c.heldBlur);
    }
    // A template is held to the same ranges.
    world.WriteResource("Prefabs/Test/Blur.json",
                        R"({"name": "Blur", "transform": {"type": "RectTransform"},
                            "components": [{"type": "StaticBluredScreen", "fields": {"m_Iterations": 0, "m_Blur": 9}}]})");
    auto prefab = engine::Resources::Load<engine::Template>("Prefabs/Test/Blur");
    ASSERT_TRUE(prefab);
    engine::GameObject* made = prefab->Instantiate(&canvasObject->GetTransform(), false);
    ASSERT_NE(made, nullptr);
    auto* fromTemplate = made->GetComponent<StaticBluredScreen>();
    ASSERT_NE(fromTemplate, nullptr);
    // The template's 0 iterations and blur of 9 read back as 1 and 4, although no setter was
    // called here.
    EXPECT_EQ(fromTemplate->iterations(), 1);
    EXPECT_FLOAT_EQ(fromTemplate->blur(), 4.0f);
}

TEST_F(StaticBluredScreenTest, SizesAreNearestPowersOfTwoOfTheCameraByRate) {
    struct Case {
        DesamplingRate rate;
        int w, h;
    };
    // None keeps the camera's size. The other rates divide it first and then round each side to
    // the nearest power of two, up or down: for x2, 540 is 28 from 512 and goes down, while 960 is
    // 64 from 1024 and goes up.
    const Case cases[] = {
        {DesamplingRate::None, 1080, 1920},
        {DesamplingRate::x1, 1024, 2048},
        {DesamplingRate::x2, 512, 1024},  // of 540 and 960
        {DesamplingRate::x4, 256, 512},   // of 270 and 480
        {DesamplingRate::x8, 128, 256},   // of 135 and 240
    };
    // One screen serves all five rates, so from the second case on Capture finds a texture of the
    // previous size and has to replace it.
    StaticBluredScreen* screen = MakeScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rate));
        EXPECT_EQ(screen->GetDesamplingSize(c.rate), std::make_pair(c.w, c.h));
        // The captured texture takes that size; one of another size is replaced at the frame end.
        screen->setDesamplingRate(c.rate);
        screen->Capture(camera);
        ASSERT_TRUE(screen->capturedTexture());
        EXPECT_EQ(screen->capturedTexture()->Width(), c.w);
        EXPECT_EQ(screen->capturedTexture()->Height(), c.h);
        // The frame has to end before the next two checks: the result is then published through
        // GetTexture and the camera holds no buffer at the capture event.
        world.Step();
        EXPECT_EQ(screen->GetTexture(), screen->capturedTexture());
        EXPECT_TRUE(camera->GetCommandBuffers(StaticBluredScreen::kCaptureEvent).empty());
    }
    screen->Release();
    EXPECT_EQ(screen->GetTexture(), nullptr);
    EXPECT_FALSE(screen->capturedTexture());
}

TEST_F(StaticBluredScreenTest, PassesAlternateTwoTargetsAndTheResultIsTheLastWritten) {
    const int copy = Id(str::kBlurCopyTarget), first = Id(str::kBlurTarget1), second = Id(str::kBlurTarget2);
    auto material = std::make_shared<engine::Material>();
    struct Case {
        bool withMaterial;
        int iterations;
        int passes;           // draws through the material
        int resultFrom;       // the target copied into the captured texture
        bool secondTarget;    // whether the second reduced target is made
    };
    // Odd passes write the first target and even passes the second, so the parity of the iteration
    // count picks the result: 3 passes go first, second, first, and 4 end in second. A single pass
    // never needs the second target.
    const Case cases[] = {
        {false, 3, 0, copy, false},  // an unblurred copy, one pass recorded
        {true, 1, 1, first, false},
        {true, 2, 2, second, true},
        {true, 3, 3, first, true},
        {true, 4, 4, second, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.iterations) + (c.withMaterial ? " with material" : " without"));
        StaticBluredScreen* screen = MakeScreen();
        if (c.withMaterial) screen->setEffectMaterial(material);
        screen->setIterations(c.iterations);
        screen->Capture(camera);
        ASSERT_TRUE(screen->Buffer());
        // Without a material the 3 iterations asked for are ignored and one pass is recorded.
        EXPECT_EQ(screen->PassesRecorded(), c.withMaterial ? c.iterations : 1);
        int materialBlits = 0, made2 = 0, released = 0, got = 0;
        const engine::RenderCommand* last = nullptr;
        for (const engine::RenderCommand& command : screen->Buffer()->Commands()) {
            if (command.type == engine::RenderCommandType::Blit) {
                if (command.material) {
                    ++materialBlits;
                    EXPECT_EQ(command.material, material);
                } else {
                    // Overwritten by each later blit without a material, so after the loop it
                    // holds the final one, the copy into the captured texture.
                    last = &command;
                }
            }
            if (command.type == engine::RenderCommandType::GetTemporaryRT) {
                ++got;
                if (command.nameId == second) ++made2;
            }
            if (command.type == engine::RenderCommandType::ReleaseTemporaryRT) ++released;
        }
        EXPECT_EQ(materialBlits, c.passes);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->source.nameId, c.resultFrom);
        EXPECT_EQ(last->target.texture, screen->capturedTexture());
        EXPECT_EQ(made2, c.secondTarget ? 1 : 0);
        EXPECT_EQ(released, got);  // every temporary target is given back
        // Everything read from the buffer is checked above, because this step lets go of it.
        world.Step();
        EXPECT_FALSE(screen->Buffer());
        screen->Release();
    }
}

}  // namespace
}  // namespace ui
