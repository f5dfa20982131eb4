/*
 * Runs three scene components through the real engine loop: a texture scroller, an active-state
 * toggle and a planar mirror. The fixture installs the 3D scene first, then hands out renderers
 * that share one quad mesh and cameras aimed at the origin. Tests advance time in fixed frames of
 * a sixtieth of a second and read the results back from the component, the material or the global
 * render settings.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/Renderer.h"
#include "engine/scene3d/Scene3D.h"
#include "src/tools/SceneBehaviours.h"

namespace tools {
namespace {

using engine::Vector2;
using engine::Vector3;

class SceneBehavioursTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Scene3D::Install(engine);
        quad = engine::Mesh::Create("Quad");
        // A unit square at y = 0, centred on the origin. The mirror test's arithmetic relies on
        // this, since the mirror's plane then differs from y = 0 only by the clip offset.
        quad->SetVertices({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}});
        // Both triangles wind so that their first edge crossed with their second points to +Y:
        // (1,0,1) × (1,0,0) = (0,1,0). Reversing the order would turn the quad to face down, away
        // from the cameras above it.
        quad->SetTriangles({0, 2, 1, 0, 3, 2});
    }
    // The quality settings are static and outlive the engine member, so a pixel light count set by
    // one test would otherwise carry into the next.
    void TearDown() override { engine::QualitySettings::Reset(); }
    // Each call makes its own material over the shared mesh, so a texture or offset written by one
    // test object does not show on another.
    engine::MeshRenderer* MakeQuad(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(quad);
        auto* r = go->AddComponent<engine::MeshRenderer>();
        r->SetSharedMaterial(engine::Material::Create("Lit"));
        return r;
    }
    engine::Camera* MakeCamera(const char* name, const Vector3& at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->GetTransform().SetPosition(at);
        // The position must be set first: the look direction is worked out from where the camera
        // stands at this moment.
        go->GetTransform().LookAt(Vector3(0.0f));
        return go->AddComponent<engine::Camera>();
    }
    // The frame length is fixed, so a frame count converts exactly to time: 60 frames are 1 s and
    // 30 are 0.5 s, the sums the expected offsets are built on.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60.0f);
    }

    // Declared before the mesh, so members are destroyed in the reverse order and the fixture lets
    // go of its mesh while the engine still exists.
    engine::Engine engine;
    std::shared_ptr<engine::Mesh> quad;
};

TEST_F(SceneBehavioursTest, TheOffsetGrowsBySummedFrameTimeAndReachesTheMaterialOnlyWhileTheRendererIsEnabled) {
    engine::MeshRenderer* r = MakeQuad("water");
    auto* uv = r->GetGameObject().AddComponent<uvAnimation>();
    Step(60);
    // 60 × 1/60 s gives 1.0, so by default x moves one unit a second. The tolerance absorbs the
    // rounding of sixty float additions.
    EXPECT_NEAR(uv->Offset().x, 1.0f, 1e-4f);
    EXPECT_EQ(uv->Offset().y, 0.0f);
    EXPECT_NEAR(r->GetMaterials()[0]->GetTextureOffset(uv->textureName).x, 1.0f, 1e-4f);
    // Disabled: it keeps counting, and the material keeps its last offset until it is enabled.
    r->SetEnabled(false);
    Step(30);
    EXPECT_NEAR(uv->Offset().x, 1.5f, 1e-4f);
    // The two values part here: the component has counted on to 1.5 while the material still holds
    // the 1.0 from its last enabled frame.
    EXPECT_NEAR(r->GetMaterials()[0]->GetTextureOffset(uv->textureName).x, 1.0f, 1e-4f);
    r->SetEnabled(true);
    // The half second while disabled is not lost: 1.5 + 0.5 = 2.0 reaches the material. Had the
    // count paused, it would read 1.5.
    Step(30);
    // Never wrapped into 0..1.
    EXPECT_NEAR(r->GetMaterials()[0]->GetTextureOffset(uv->textureName).x, 2.0f, 1e-4f);
}

TEST_F(SceneBehavioursTest, ToggleActiveShowsOnItsFirstCallWhateverTheStateThenFlips) {
    // The start that tells the behaviours apart is true: a plain flip would hide an already active
    // object on the first call.
    for (const bool startActive : {true, false}) {
        SCOPED_TRACE(startActive);
        engine::GameObject* host = engine::GameObject::Create("root");
        engine::GameObject* go = engine::GameObject::Create("panel", &host->GetTransform());
        auto* toggle = go->AddComponent<ActiveToggle>();
        go->SetActive(startActive);
        toggle->ToggleActive();
        EXPECT_TRUE(go->ActiveSelf());
        toggle->ToggleActive();
        EXPECT_FALSE(go->ActiveSelf());
    }
}

TEST_F(SceneBehavioursTest, AMirrorSeenByTwoCamerasKeepsOneReflectionCameraEachAndFeedsItsMaterials) {
    engine::MeshRenderer* r = MakeQuad("mirror");
    // A 1×1 placeholder cannot be mistaken for the mirror's 256-wide texture, so the later
    // equality check proves that the mirror replaced it.
    r->GetSharedMaterial()->SetTexture("_ReflectionTex", engine::RenderTexture::Create(1, 1));
    auto* mirror = r->GetGameObject().AddComponent<MirrorReflection>();
    // A known value set before any drawing, to be compared after the steps: rendering a reflection
    // must leave this global as it was.
    engine::QualitySettings::SetPixelLightCount(4);
    engine::Camera* a = MakeCamera("a", {0.0f, 5.0f, -5.0f});
    engine::Camera* b = MakeCamera("b", {3.0f, 4.0f, -4.0f});
    b->SetDepth(1.0f);
    // A reflection camera that draws the mirror again (here: asked from inside its own render)
    // meets the guard: nothing is made for it and nothing recurses.
    int reentered = 0;
    // The event also fires for the reflection cameras. These are disabled, so the early return for
    // enabled cameras leaves only reflection renders in the count.
    const int hook = engine::Camera::OnPreRenderEvent().Add([&](engine::Camera& c) {
        if (c.Enabled()) return;
        ++reentered;
        mirror->OnWillRenderObject();
    });
    Step(3);
    // The hook captures locals by reference and would go on counting in the later steps, so it is
    // removed before the checks.
    engine::Camera::OnPreRenderEvent().Remove(hook);
    // 3 frames × 2 scene cameras = 6 reflection renders, each of which re-entered the mirror once.
    EXPECT_EQ(reentered, 6);

    // One each, never one for a reflection camera (the guard), and none renders by itself.
    ASSERT_EQ(mirror->ReflectionCameraCount(), 2);
    engine::Camera* ra = mirror->ReflectionCamera(*a);
    ASSERT_NE(ra, nullptr);
    ASSERT_NE(mirror->ReflectionCamera(*b), nullptr);
    EXPECT_NE(ra, mirror->ReflectionCamera(*b));
    EXPECT_FALSE(ra->Enabled());
    EXPECT_EQ(engine::QualitySettings::PixelLightCount(), 4);
    // A reflection reverses triangle winding. If the inverted culling stayed on after the mirror's
    // pass, whatever is drawn next would show its back faces.
    EXPECT_FALSE(engine::Camera::InvertCulling());

    ASSERT_NE(mirror->ReflectionTexture(), nullptr);
    EXPECT_EQ(mirror->ReflectionTexture()->Width(), 256);
    EXPECT_EQ(mirror->ReflectionTexture()->DepthBits(), 16);
    EXPECT_EQ(r->GetSharedMaterial()->GetTexture("_ReflectionTex"), mirror->ReflectionTexture());
    EXPECT_EQ(ra->TargetTexture(), mirror->ReflectionTexture());
    EXPECT_FALSE(ra->CullingMask().Contains(MirrorReflection::kHiddenLayer));
    EXPECT_TRUE(ra->CullingMask().Contains(0));

    // The plane moved off the mirror by the clip distance (y = 0.07) reflects the camera below it.
    const Vector3 reflected = ra->GetTransform().Position();
    EXPECT_NEAR(reflected.x, 0.0f, 1e-4f);
    // Height 5 mirrored at y = 0.07 gives 2 × 0.07 - 5 = -4.86. The plane is horizontal, so x and
    // z stay as they were.
    EXPECT_NEAR(reflected.y, -5.0f + 2.0f * mirror->m_ClipPlaneOffset, 1e-4f);
    EXPECT_NEAR(reflected.z, -5.0f, 1e-4f);
    // The plane is given as normal and distance, with normal · p + d = 0 on it. Up with d = -0.07
    // therefore describes y = 0.07.
    const engine::Matrix4x4 reflect =
        MirrorReflection::CalculateReflectionMatrix({0.0f, 1.0f, 0.0f, -mirror->m_ClipPlaneOffset});
    // The reflection stands on the right, so a world point is mirrored first and then taken into
    // the view of camera a.
    const engine::Matrix4x4 expected = a->WorldToCameraMatrix() * reflect;
    const engine::Matrix4x4 actual = ra->WorldToCameraMatrix();
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) EXPECT_NEAR(actual[c][row], expected[c][row], 1e-4f);
    }
    EXPECT_NE(ra->ProjectionMatrix(), a->ProjectionMatrix());

    // A new size replaces the texture at the next drawing.
    const auto before = mirror->ReflectionTexture();
    mirror->m_TextureSize = 128;
    Step(1);
    EXPECT_NE(mirror->ReflectionTexture(), before);
    EXPECT_EQ(mirror->ReflectionTexture()->Width(), 128);

    // Disabled: texture and cameras are gone, and nothing is made again while it stays off.
    engine::Ref<engine::Camera> kept(ra);
    mirror->SetEnabled(false);
    Step(2);
    EXPECT_EQ(mirror->ReflectionTexture(), nullptr);
    EXPECT_EQ(mirror->ReflectionCameraCount(), 0);
    EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace tools
