// The game's look: the shipped sample template (resources/Prefabs/LookSample.json) holds a model
// instance, materials by path on the game's shaders, a mesh by path, a model's mesh and a
// primitive; it instantiates headless with its node references remapped, and draws in a window
// with the game's scenery shader. Every game shader builds on desktop GL and GLES 3.0.

#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <filesystem>

#include "engine/backend/Renderer.h"
#include "engine/backend/Screenshot.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/MeshResources.h"
#include "engine/scene3d/Model.h"
#include "engine/scene3d/RenderPipeline.h"
#include "engine/scene3d/Renderer.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/scene3d/Screen.h"
#include "engine/scene3d/VirtualCamera.h"
#include "engine/store/Paths.h"
#include "src/core/GameShaders.h"
#include "src/core/Strings.h"
#include "tests/engine/backend/DisplayFixture.h"

namespace core {
namespace {

using engine::GameObject;
using engine::Material;
using engine::Mesh;
using engine::Resources;

// Gives each test a new engine with the 3D scene installed, the game's shaders registered and
// resources read from the source tree. The shaders are registered before anything is loaded,
// because the sample's materials refer to them by name.
class GameLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>();
        engine::Scene3D::Install(*engine_);
        GameShaders::Register();
        engine::Paths::SetResourcesPath(std::filesystem::path(GAME_SOURCE_DIR) / "resources");
    }
    void TearDown() override {
        // The engine goes first, while the resources path is still set. The path and the screen
        // size are shared by the whole process and are put back for the next test.
        engine_.reset();
        engine::Paths::SetResourcesPath({});
        engine::Screen::Reset();
    }

    // Looks a node up by its slash-separated path below root and gives null when there is none, so
    // a node missing from the template can be caught by an assertion.
    static GameObject* Child(GameObject& root, const std::string& path) {
        engine::Transform* t = root.GetTransform().Find(path);
        return t != nullptr ? &t->GetGameObject() : nullptr;
    }

    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(GameLookTest, SampleTemplateInstantiatesWithItsNodeReferencesRemapped) {
    engine::LogCapture log;
    auto sample = Resources::Load<engine::Template>("Prefabs/LookSample");
    ASSERT_NE(sample, nullptr);
    GameObject* a = sample->Instantiate();
    // Two copies are needed: with a single one, a reference that still pointed at a shared node
    // would look correct.
    GameObject* b = sample->Instantiate();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Warnings count as well as errors: loading and both copies must stay silent.
    EXPECT_EQ(log.Count(engine::LogChannel::Error) + log.Count(engine::LogChannel::Warning), 0);

    // The camera of each copy follows the foot node of its own copy of the model.
    for (GameObject* copy : {a, b}) {
        GameObject* foot = Child(*copy, "Skater/Root/Hips/Foot.L");
        GameObject* gem = Child(*copy, "Skater/Root/Gem");
        ASSERT_NE(foot, nullptr);
        ASSERT_NE(gem, nullptr);
        auto* camera = Child(*copy, "SkateCamera")->GetComponent<engine::VirtualCamera>();
        ASSERT_NE(camera, nullptr);
        // Each camera is compared with the nodes of its own copy. A reference that was not
        // remapped would fail for at least one of them.
        EXPECT_EQ(camera->follow.Get(), &foot->GetTransform());
        EXPECT_EQ(camera->lookAt.Get(), &gem->GetTransform());
    }
    // Were the two feet the same node, the checks in the loop would hold without any remapping.
    EXPECT_NE(Child(*a, "Skater/Root/Hips/Foot.L"), Child(*b, "Skater/Root/Hips/Foot.L"));

    // Meshes by path are the shared resources: the primitive, the JSON strip and the model's mesh,
    // which is the very mesh the model instance draws.
    auto meshOf = [](GameObject* go) { return go->GetComponent<engine::MeshFilter>()->GetSharedMesh(); };
    EXPECT_EQ(meshOf(Child(*a, "Tunnel")), Resources::Load<Mesh>("Primitives/Quad"));
    EXPECT_EQ(meshOf(Child(*a, "Strip"))->VertexCount(), 4);
    auto model = Resources::Load<engine::Model>("Models/Diamond");
    ASSERT_NE(model, nullptr);
    // Compares pointers, so an equal but separate mesh would fail.
    EXPECT_EQ(meshOf(Child(*a, "Sword")), model->FindMesh("Diamond"));
    EXPECT_EQ(meshOf(Child(*a, "Skater/Root/Gem")), model->FindMesh("Diamond"));

    // Materials are shared until a renderer writes to its own.
    auto tunnel = Resources::Load<Material>("Materials/Samples/Tunnel");
    ASSERT_NE(tunnel, nullptr);
    EXPECT_EQ(tunnel->GetShader()->Name(), str::kShaderScenery);
    EXPECT_EQ(tunnel->GetColor(std::string(str::kPropBottomColor)), engine::Color(1, 0, 0, 1));
    auto* rendererA = Child(*a, "Tunnel")->GetComponent<engine::MeshRenderer>();
    auto* rendererB = Child(*b, "Tunnel")->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(rendererA->GetSharedMaterial(), tunnel);
    EXPECT_EQ(rendererB->GetSharedMaterial(), tunnel);
    // Asking for the renderer's own material splits it from the shared one, and the height of 3
    // lands in that copy. The loaded material keeps its height of 1, and the second copy's
    // renderer still uses it.
    rendererA->GetMaterial()->SetFloat(std::string(str::kPropHeight), 3.0f);
    EXPECT_NE(rendererA->GetSharedMaterial(), tunnel);
    EXPECT_EQ(tunnel->GetFloat(std::string(str::kPropHeight)), 1.0f);
    EXPECT_EQ(rendererB->GetSharedMaterial(), tunnel);
}

TEST_F(GameLookTest, HeadlessTheSampleIsRecordedWithItsGameMaterials) {
    auto sample = Resources::Load<engine::Template>("Prefabs/LookSample");
    ASSERT_NE(sample, nullptr);
    sample->Instantiate();
    GameObject* go = GameObject::Create("Main Camera");
    go->GetTransform().SetPosition({0, 0, -10});
    go->AddComponent<engine::Camera>();
    // One step runs a whole frame. No window is open, so the test reads the draw lists the
    // pipeline recorded instead of pixels.
    engine_->Step(1.0f / 60.0f);
    const auto& frames = engine::RenderPipeline::Current().LastFrame();
    // One camera gives one recorded frame.
    ASSERT_EQ(frames.size(), 1u);
    std::vector<std::string> shaders;
    // Both lists are joined and the names sorted, so the result depends neither on draw order nor
    // on which list an item went to.
    for (const auto* list : {&frames[0].opaque, &frames[0].transparent}) {
        for (const engine::DrawItem& item : *list) shaders.push_back(item.material->GetShader()->Name());
    }
    std::sort(shaders.begin(), shaders.end());
    // The model's own gem keeps the glTF material on "Lit".
    EXPECT_EQ(shaders, (std::vector<std::string>{"Game/Scenery", "Game/Surface", "Game/SwordTint", "Lit"}));
}

// Adds a window and its GL context to the engine set up by the base class, for tests that read
// real pixels.
class GameLookDrawTest : public GameLookTest {
protected:
    void SetUp() override {
        // Skipping returns before the engine or window exists. TearDown still runs, and resetting
        // empty pointers does nothing.
        if (!engine::backend::testing::HaveDisplay()) GTEST_SKIP() << "DISPLAY is not set: this test draws";
        GameLookTest::SetUp();
        engine::backend::WindowConfig config;
        // The window stays hidden and serves only for its context; the picture is drawn into a
        // separate target.
        config.width = 64;
        config.height = 64;
        config.fitToDisplay = false;
        config.visible = false;
        window_ = engine::backend::Window::Open(config);
        ASSERT_NE(window_, nullptr);
        // The context must be current before the test creates the renderer and its target.
        window_->MakeCurrent();
    }
    void TearDown() override {
        // The renderer's GL objects belong to the window's context, so the renderer must go before
        // the window.
        renderer_.reset();
        window_.reset();
        GameLookTest::TearDown();
    }
    std::unique_ptr<engine::backend::Window> window_;
    std::unique_ptr<engine::backend::Renderer> renderer_;
};

TEST_F(GameLookDrawTest, ScreenshotShowsTheSceneryShadersColours) {
    constexpr int kSize = 96;
    engine::LogCapture log;
    renderer_ = std::make_unique<engine::backend::Renderer>(engine::backend::GlProfile::Core33);
    ASSERT_TRUE(renderer_->Valid());
    // A local, so it is released at the end of the test body, while the window and its context
    // still exist.
    engine::backend::GpuTarget screen;
    ASSERT_TRUE(screen.Create(kSize, kSize));
    renderer_->SetScreen(screen.Framebuffer(), kSize, kSize);
    // Kept equal to the target's size, so that the camera works with the same square shape as the
    // picture.
    engine::Screen::SetResolution(kSize, kSize);
    // Runs inside Step and uses renderer_ through this, so the engine must not be stepped after
    // the renderer is reset.
    engine_->AddSystem(engine::FrameSlot::Render, "test renderer", [this] { renderer_->RenderFrame(); });

    Resources::Load<engine::Template>("Prefabs/LookSample")->Instantiate();
    GameObject* go = GameObject::Create("Main Camera");
    go->GetTransform().SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    // Black adds no red or blue, so the colours checked below must come from something drawn.
    camera->SetBackgroundColor(engine::Color(0, 0, 0, 1));
    engine_->Step(1.0f / 60.0f);
    EXPECT_EQ(log.Count(engine::LogChannel::Error), 0);

    const std::string path = (std::filesystem::path(::testing::TempDir()) / "game-look.png").string();
    ASSERT_TRUE(engine::backend::Screenshot::Capture(screen.Framebuffer(), kSize, kSize, path));
    int w = 0, h = 0, n = 0;
    // Asks for 3 channels whatever the file holds; n receives the file's own count and is not used
    // for indexing.
    stbi_uc* png = stbi_load(path.c_str(), &w, &h, &n, 3);
    ASSERT_NE(png, nullptr);
    auto pixel = [&](int x, int yFromTop) {
        // Rows start at the top, 3 bytes to a pixel: pixel(1, 48) in a 96 wide picture begins at
        // byte (48 * 96 + 1) * 3 = 13827.
        const stbi_uc* p = png + (static_cast<std::size_t>(yFromTop) * w + x) * 3;
        return engine::Color32{p[0], p[1], p[2], 255};
    };
    // The tunnel fills the view behind everything: red at its bottom, blue at its top, an even
    // blend halfway up. The left edge of the middle row shows nothing else.
    EXPECT_TRUE(engine::backend::testing::ColorNear(pixel(1, kSize / 2), {128, 0, 128, 255}, 8));
    // Near the edges only the leading channel is checked, not an exact colour.
    const engine::Color32 top = pixel(1, 1);
    const engine::Color32 bottom = pixel(1, kSize - 2);
    EXPECT_GT(top.b, top.r);
    EXPECT_GT(bottom.r, bottom.b);
    // The pixel function reads this buffer, so it may be freed only after the last call; top and
    // bottom hold copies.
    stbi_image_free(png);
    std::filesystem::remove(path);
}

TEST(GameShadersTest, EveryGameShaderBuildsOnDesktopGlAndGles3) {
    if (!engine::backend::testing::HaveDisplay()) GTEST_SKIP() << "DISPLAY is not set: this test compiles GLSL";
    GameShaders::Register();
    std::vector<const engine::Shader*> ours;
    for (const engine::Shader* shader : engine::Shader::All()) {
        // A shader without a program has no source to build, and the test of Program() here keeps
        // the dereference further down valid. The prefix leaves out the engine's own shaders.
        if (shader->Program() != nullptr && shader->Name().starts_with("Game/")) ours.push_back(shader);
    }
    // Without a count, an empty list would pass the loops below unnoticed. Adding or removing a
    // game shader means changing this number.
    EXPECT_EQ(ours.size(), 15u);
    for (auto profile : {engine::backend::GlProfile::Core33, engine::backend::GlProfile::Es30}) {
        engine::backend::WindowConfig config;
        config.width = 16;
        config.height = 16;
        config.fitToDisplay = false;
        config.visible = false;
        config.profile = profile;
        // Lives for one round of the loop, so the context of one profile is closed before the next
        // is opened.
        auto window = engine::backend::Window::Open(config);
        if (!window) {
            // A machine without GLES 3.0 skips that half of the test, but a missing desktop
            // context is a failure.
            EXPECT_EQ(profile, engine::backend::GlProfile::Es30) << "no desktop GL 3.3 context";
            continue;
        }
        for (const engine::Shader* shader : ours) {
            // A new program for each shader, destroyed while the window is still open.
            engine::backend::ShaderProgram program;
            EXPECT_TRUE(program.Build(shader->Name(), shader->Program()->vertex, shader->Program()->fragment, profile))
                << shader->Name() << (profile == engine::backend::GlProfile::Es30 ? " on GLES 3.0" : " on GL 3.3");
        }
    }
}

}  // namespace
}  // namespace core
