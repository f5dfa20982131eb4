// The renderer drawing a small world into an off-screen screen: a lit mesh, a sprite, a trail
// and particles, checked pixel by pixel; then the sorting, culling, target and effect rules a
// camera frame must honour.

#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include "DisplayFixture.h"
#include "engine/backend/Renderer.h"
#include "engine/content/Texture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/CommandBuffer.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/RenderPipeline.h"
#include "engine/scene3d/Renderer.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/scene3d/Screen.h"

namespace engine::backend {
namespace {

using testing::ColorNear;

// The square screen's side in pixels, used for the framebuffer and for Screen's resolution alike.
// From 10 units away a 60 degree view shows 2 * 10 * tan(30) = 11.5 units of the z = 0 plane, so
// one unit there is about 13.9 pixels and a 2-unit square about 28. The positions chosen in the
// tests below rely on this scale.
constexpr int kSize = 160;

// The pixel vector must hold width x height entries, here 4 x 4 = 16. With every texel alike,
// neither filtering nor the exact sampling position can change the colour a test reads.
std::shared_ptr<Texture> SolidTexture(Color32 c) {
    auto t = Texture::Create(4, 4);
    t->SetPixels(std::vector<Color32>(16, c));
    return t;
}

// A square facing the camera (normal -Z), 2 units wide, wound as the engine's front faces are.
std::shared_ptr<Mesh> Square() {
    // Normals are worked out from the triangles, so RecalculateNormals has to come after both the
    // vertices and the indices are set. The two triangles share the diagonal from corner 0 to
    // corner 2.
    auto mesh = Mesh::Create("square");
    mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    // Listed in the same corner order as the vertices, so u grows with x and v with y. The
    // square's centre therefore samples (0.5, 0.5) before any tiling.
    mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});
    mesh->RecalculateNormals();
    return mesh;
}

// Runs a real engine whose Render slot calls a renderer that draws into screen_, an off-screen
// target. A test adds objects to the world, calls Frame to step the engine and draw once, then
// reads colours back by world point or by pixel. SetUp leaves a camera at z = -10 looking along
// +Z, a dark blue background and a weak ambient light, which the expected colours build on.
class SceneRenderTest : public testing::DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it must
        // be checked here before anything touches GL. TearDown still runs in that case; resetting
        // the empty pointers does nothing.
        if (IsSkipped() || HasFatalFailure()) return;
        engine_ = std::make_unique<Engine>();
        Scene3D::Install(*engine_);
        renderer_ = std::make_unique<Renderer>(GlProfile::Core33);
        ASSERT_TRUE(renderer_->Valid());
        ASSERT_TRUE(screen_.Create(kSize, kSize));
        renderer_->SetScreen(screen_.Framebuffer(), kSize, kSize);
        Screen::SetResolution(kSize, kSize);
        // The callback reaches the renderer through `this`, so it may run only while renderer_ is
        // set. Drawing as an engine system means the renderer sees the world as the same step left
        // it.
        engine_->AddSystem(FrameSlot::Render, "test renderer", [this] { renderer_->RenderFrame(); });
        // The settings are static and can carry values over from an earlier test. Reset has to
        // come before the ambient light is set, or it would wipe it.
        RenderSettings::Reset();
        RenderSettings::SetAmbientLight(Color(0.25f, 0.25f, 0.25f));

        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->GetTransform().SetPosition({0, 0, -10});
        camera_ = go->AddComponent<Camera>();
        camera_->SetFieldOfView(60.0f);
        camera_->SetClearFlags(CameraClearFlags::SolidColor);
        // Blue 0.2 reads back as 0.2 * 255 = 51, which is why (0, 0, 51) stands for "nothing drawn
        // here" throughout these tests.
        camera_->SetBackgroundColor(Color(0.0f, 0.0f, 0.2f, 1.0f));
    }
    // The renderer goes first, while the engine whose world it draws still exists. Screen is
    // static, so its size is put back to keep 160 x 160 from reaching the next test.
    void TearDown() override {
        renderer_.reset();
        engine_.reset();
        Screen::Reset();
    }

    // The screen pixel where a world point lands.
    Color32 PixelAt(const Vector3& world) {
        // Uses the main camera and the resolution given to Screen, which must equal the target's
        // size for the two to agree. The cast truncates: world (2, 0, 0) lands at x = 80 + 27.7
        // and reads column 107. Depth plays no part, so (0, 0, 5) and (0, 0, 0) read the same
        // pixel.
        const Vector3 p = camera_->WorldToScreenPoint(world);
        return screen_.ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    void Frame() { engine_->Step(1.0f / 60.0f); }

    // The mesh spans one unit to each side of `at`. Each call builds a Square of its own, so
    // objects made here share a material at most.
    GameObject* AddMesh(const Vector3& at, std::shared_ptr<Material> material) {
        GameObject* go = GameObject::Create("mesh");
        go->GetTransform().SetPosition(at);
        go->AddComponent<MeshFilter>()->SetSharedMesh(Square());
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
        return go;
    }
    // Each call makes its own texture and material, so two sprites from here share neither. The
    // batching test builds its sprites by hand for that reason.
    GameObject* AddSprite(const Vector3& at, Color32 color, int order = 0) {
        GameObject* go = GameObject::Create("sprite");
        go->GetTransform().SetPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::Create(SolidTexture(color), Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4.0f));
        r->SetSharedMaterial(Material::Create("Sprites/Default"));
        r->SetSortingOrder(order);
        return go;
    }

    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Renderer> renderer_;
    GpuTarget screen_;
    // Not owned by the fixture: AddComponent returns it in SetUp, and it must not be used once
    // TearDown has reset the engine.
    Camera* camera_ = nullptr;
};

// Each of the four kinds of drawing gets a spot of its own: mesh upper left, sprite upper right,
// trail across y = -2, particle below it. A wrong pixel then points to one drawing path.
TEST_F(SceneRenderTest, DrawsALitMeshASpriteATrailAndParticles) {
    GameObject* sun = GameObject::Create("sun");
    // The light shines along +Z, straight against the square's -Z normal, which gives the full
    // facing factor of 1. The expected red is 255 * (0.25 + 0.5) = 191.
    sun->GetTransform().LookAt(Vector3(0, 0, 1));
    auto* light = sun->AddComponent<Light>();
    light->intensity = 0.5f;
    auto lit = Material::Create("Lit");
    lit->SetMainColor(Color::Red());
    AddMesh({-2, 2, 0}, lit);

    AddSprite({2, 2, 0}, Color32{0, 255, 0, 255});

    GameObject* trailObject = GameObject::Create("trail");
    auto* trail = trailObject->AddComponent<TrailRenderer>();
    // With emission off, the trail consists of just the points added by hand. The loop adds 13 of
    // them, from x = -3 to 3; the 0.01 in its bound keeps the last one in.
    trail->SetEmitting(false);
    // A width of 0.6 covers y from -2.3 to -1.7. The check at y = -2.6 is therefore 0.3 units,
    // about 4 pixels, clear of the lower edge.
    trail->SetWidth(0.6f, 0.6f);
    auto trailMaterial = Material::Create("Trail");
    trailMaterial->SetColor(ShaderProps::TintColor, Color(0.5f, 0.5f, 0.0f, 0.5f));
    trail->SetSharedMaterial(trailMaterial);
    for (float x = -3.0f; x <= 3.01f; x += 0.5f) trail->AddPosition({x, -2, 0});

    GameObject* sparks = GameObject::Create("sparks");
    sparks->GetTransform().SetPosition({-2, -3.5f, 0});
    auto* system = sparks->AddComponent<ParticleSystem>();
    // No automatic start, no speed, no shape and a lifetime far longer than one step: the single
    // particle from Emit(1) stays where the object is, so its pixel is known in advance.
    system->main.playOnAwake = false;
    system->main.startSpeed = 0.0f;
    system->main.startSize = 1.0f;
    system->main.startLifetime = 100.0f;
    system->main.startColor = MinMaxGradient(Color(0, 1, 1, 1));
    system->shape.enabled = false;
    system->Emit(1);
    auto sparkMaterial = Material::Create("Particles/AlphaBlended");
    // Doubling turns this tint into plain white, which leaves the particle's own cyan start colour
    // as the one seen.
    sparkMaterial->SetColor(ShaderProps::TintColor, Color(0.5f, 0.5f, 0.5f, 0.5f));
    sparks->GetComponent<ParticleSystemRenderer>()->SetSharedMaterial(sparkMaterial);

    Frame();
    EXPECT_TRUE(ColorNear(PixelAt({0, 0, 5}), Color32{0, 0, 51, 255})) << "background";
    // Lit: red × (ambient 0.25 + light 0.5 × facing 1).
    EXPECT_TRUE(ColorNear(PixelAt({-2, 2, 0}), Color32{191, 0, 0, 255}));
    EXPECT_TRUE(ColorNear(PixelAt({2, 2, 0}), Color32{0, 255, 0, 255}));
    EXPECT_TRUE(ColorNear(PixelAt({0.2f, -2, 0}), Color32{255, 255, 0, 255})) << "trail, tint 0.5 doubled";
    EXPECT_TRUE(ColorNear(PixelAt({0.2f, -2.6f, 0}), Color32{0, 0, 51, 255})) << "beside the trail";
    EXPECT_TRUE(ColorNear(PixelAt({-2, -3.5f, 0}), Color32{0, 255, 255, 255})) << "particle";
    EXPECT_GE(renderer_->LastFrame().cameras, 1);
}


// A game program on meshes and sprites: every property type bound by name, texture tiling
// through <name>_ST, the sprite's own texture in the first texture slot, and the program's cull.
TEST_F(SceneRenderTest, GameProgramsDrawMeshesAndSpritesWithTheirValues) {
    ShaderProgramSource source;
    // Neither uModel nor uViewProjection appears in the property list below, so their values have
    // to come from the renderer and not from the material. Position and uv are read at attribute
    // locations 0 and 1.
    source.vertex = R"GLSL(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)GLSL";
    // Each uniform has a visible share in the result. _Mode works as a switch: with any value but
    // 2 the output is magenta, which no check here expects, so an integer bound wrongly shows at
    // once.
    source.fragment = R"GLSL(
in vec2 vUv;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Tint;
uniform float _Gain;
uniform int _Mode;
uniform vec4 _Shift;
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 t = texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw).rgb;
    fragColor = _Mode == 2 ? vec4(t * _Tint.rgb * _Gain + _Shift.rgb, 1.0) : vec4(1.0, 0.0, 1.0, 1.0);
}
)GLSL";
    // One property of each type, with the value used when a material sets none. _MainTex_ST is not
    // listed: it follows from the main texture's scale and offset.
    const std::vector<ShaderProperty> properties{{"_MainTex", ShaderPropertyType::Texture, Vector4(0.0f)},
                                                 {"_Tint", ShaderPropertyType::Color, Vector4(1.0f)},
                                                 {"_Gain", ShaderPropertyType::Float, Vector4(1, 0, 0, 0)},
                                                 {"_Mode", ShaderPropertyType::Int, Vector4(0.0f)},
                                                 {"_Shift", ShaderPropertyType::Vector, Vector4(0.0f)}};
    Shader::RegisterProgram("Test/Mix", properties, RenderQueue::Geometry, source);
    // The second program differs from Test/Mix in its culling alone. The source is changed after
    // the first registration, and the test expects Test/Mix to go on drawing its front faces.
    source.cull = ShaderCull::Front;
    Shader::RegisterProgram("Test/MixFrontCulled", properties, RenderQueue::Geometry, source);

    // Left half red, right half green; the material shows only the right half.
    auto halves = Texture::Create(2, 1);
    // Point filtering keeps the two texels apart; smoothing would mix red into the green that is
    // checked.
    halves->filterMode = FilterMode::Point;
    halves->SetPixels({Color32{255, 0, 0, 255}, Color32{0, 255, 0, 255}});
    auto mix = Material::Create("Test/Mix");
    mix->SetMainTexture(halves);
    // Scale 0.5 and offset 0.5 map u from 0..1 to 0.5..1, so the square's centre samples u = 0.75,
    // the green texel. Then (0, 1, 0) * (1, 0.5, 1) * 2 + (0, 0, 0.5) = (0, 1, 0.5), read back as
    // (0, 255, 128).
    mix->SetMainTextureScale({0.5f, 1.0f});
    mix->SetMainTextureOffset({0.5f, 0.0f});
    mix->SetColor("_Tint", Color(1, 0.5f, 1, 1));
    mix->SetFloat("_Gain", 2.0f);
    mix->SetInt("_Mode", 2);
    mix->SetVector("_Shift", Vector4(0, 0, 0.5f, 0));
    AddMesh({-2, 2, 0}, mix);
    // This material keeps the default _Mode of 0, so a square drawn in spite of the culling would
    // show magenta and not the background.
    auto culled = Material::Create("Test/MixFrontCulled");
    AddMesh({2, 2, 0}, culled);
    // The sprite's own (blue) texture stands in for _MainTex.
    GameObject* sprite = AddSprite({0, -2, 0}, Color32{0, 0, 255, 255});
    // The same material still holds the red and green texture. If that were bound in place of the
    // sprite's own, green would show here; with the blue one, blue is 1 * 1 * 2 + 0.5, clamped to
    // 1.
    sprite->GetComponent<SpriteRenderer>()->SetSharedMaterial(mix);
    Frame();
    EXPECT_TRUE(ColorNear(PixelAt({-2, 2, 0}), Color32{0, 255, 128, 255})) << "green * tint * gain + shift";
    EXPECT_TRUE(ColorNear(PixelAt({2, 2, 0}), Color32{0, 0, 51, 255})) << "front faces culled: the background";
    EXPECT_TRUE(ColorNear(PixelAt({0, -2, 0}), Color32{0, 0, 255, 255})) << "the sprite's texture, doubled, clamped";
}
TEST_F(SceneRenderTest, SkinnedMeshesAndLinesDraw) {
    // A skinned square without bones stays in its bind pose.
    GameObject* skinnedObject = GameObject::Create("skinned");
    skinnedObject->GetTransform().SetPosition({-2, 0, 0});
    auto* skinned = skinnedObject->AddComponent<SkinnedMeshRenderer>();
    skinned->SetSharedMesh(Square());
    auto blue = Material::Create("Unlit/Color");
    blue->SetMainColor(Color::Blue());
    skinned->SetSharedMaterial(blue);

    GameObject* lineObject = GameObject::Create("line");
    auto* line = lineObject->AddComponent<LineRenderer>();
    // The line goes up from (1, -1) to (1, 1), then right to (3, 1). The point (2, 0) is one unit
    // from both segments, far beyond the half width of 0.2, and lies midway between the first and
    // last points, so a line wrongly closed or filled would show there.
    line->SetPositions({{1, -1, 0}, {1, 1, 0}, {3, 1, 0}});
    line->SetWidth(0.4f, 0.4f);
    line->SetColors(Color::White(), Color::White());
    line->SetSharedMaterial(Material::Create("Unlit/Transparent"));
    Frame();
    EXPECT_TRUE(ColorNear(PixelAt({-2, 0, 0}), Color32{0, 0, 255, 255}));
    EXPECT_TRUE(ColorNear(PixelAt({1, 0, 0}), Color32{255, 255, 255, 255})) << "first segment";
    EXPECT_TRUE(ColorNear(PixelAt({2, 1, 0}), Color32{255, 255, 255, 255})) << "second segment";
    EXPECT_TRUE(ColorNear(PixelAt({2, 0, 0}), Color32{0, 0, 51, 255})) << "inside the bend";
}

// Two things over one pixel, the near one made first so creation order decides nothing: the
// pixel shows what the sorting, depth and blending rules leave on top.
TEST_F(SceneRenderTest, OverlapsShowWhatTheRulesPutOnTop) {
    struct Item {
        const char* shader;  // a sprite for "Sprites/Default", else a square mesh
        Color color;
        // The camera stands at z = -10 and looks along +Z, so a larger z is farther away.
        float z;
        int order;
    };
    struct Case {
        const char* what;
        Item nearItem, farItem;
        Color32 expected;
    };
    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1), green(0, 1, 0, 1);
    // Both items of a case sit at x = y = 0 and so cover the screen's centre, whatever their
    // depth. For "alpha blends" that pixel is 0.5 * red + 0.5 * green = (128, 128, 0); for "lit
    // shades" it is 0.25 * 255 = 64.
    const Case cases[] = {
        {"transparent items draw back to front", {"Sprites/Default", blue, 0, 0}, {"Sprites/Default", red, 3, 0},
         Color32{0, 0, 255, 255}},
        {"sorting order wins over distance", {"Sprites/Default", blue, 0, 0}, {"Sprites/Default", red, 3, 5},
         Color32{255, 0, 0, 255}},
        {"opaque depth hides what is behind", {"Unlit/Color", green, 0, 0}, {"Unlit/Color", red, 2, 0},
         Color32{0, 255, 0, 255}},
        // Half-transparent red over opaque green: blended, added, or the alpha ignored.
        {"alpha blends", {"Unlit/Transparent", Color(1, 0, 0, 0.5f), 0, 0}, {"Unlit/Color", green, 2, 0},
         Color32{128, 128, 0, 255}},
        {"additive adds", {"Additive", Color(1, 0, 0, 0.5f), 0, 0}, {"Unlit/Color", green, 2, 0},
         Color32{255, 255, 0, 255}},
        {"opaque ignores alpha", {"Unlit/Color", Color(1, 0, 0, 0.5f), 0, 0}, {"Unlit/Color", green, 2, 0},
         Color32{255, 0, 0, 255}},
        // Lit, with no light but the ambient quarter: a dark red.
        {"lit shades", {"Lit", red, 0, 0}, {"Unlit/Color", green, 2, 0}, Color32{64, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<GameObject*> made;
        // The braces keep the order near, then far. Drawing in creation order would leave the far
        // sprite on top in the first case, so that case fails unless the renderer sorts.
        for (const Item& item : {c.nearItem, c.farItem}) {
            if (std::string(item.shader) == "Sprites/Default") {
                made.push_back(AddSprite({0, 0, item.z}, ToColor32(item.color), item.order));
            } else {
                auto material = Material::Create(item.shader);
                // Additive shaders take their colour from the tint, the others from the main colour.
                material->SetMainColor(item.color);
                material->SetColor(ShaderProps::TintColor, item.color);
                made.push_back(AddMesh({0, 0, item.z}, material));
            }
        }
        Frame();
        // The colour seen; what alpha the screen's target keeps is not.
        Color32 seen = PixelAt({0, 0, 0});
        seen.a = 255;
        EXPECT_TRUE(ColorNear(seen, c.expected));
        // Destroyed at once, so the next case starts with the camera alone. Items left over would
        // cover the very pixel it reads.
        for (GameObject* go : made) DestroyImmediate(go);
    }
}

// The 300 sprites share one texture and one material, but each has its own object, Sprite and
// depth. A single draw call is possible only if batches are formed by texture and material and the
// sorted order does not split them.
TEST_F(SceneRenderTest, SpritesOfOneTextureAndMaterialDrawInOneBatch) {
    auto atlas = SolidTexture(Color32{255, 255, 255, 255});
    auto material = Material::Create("Sprites/Default");
    for (int i = 0; i < 300; ++i) {
        GameObject* go = GameObject::Create("sprite");
        // Every sprite gets a different z, from 0 to 0.299, so the sort has real work to do. In x
        // they run from -4 to about 4.07, a step of 0.027 apart, with one within 0.004 of the
        // centre that is read below.
        go->GetTransform().SetPosition({-4.0f + 0.027f * i, 0.01f * (i % 7), 0.001f * i});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::Create(atlas, Rect(0, 0, 2, 2), {0.5f, 0.5f}, 8.0f));
        r->SetSharedMaterial(material);
    }
    Frame();
    EXPECT_EQ(renderer_->LastFrame().drawCalls, 1);
    EXPECT_TRUE(ColorNear(PixelAt({0, 0, 0}), Color32{255, 255, 255, 255}));
}

TEST_F(SceneRenderTest, CullingMaskAndCameraDepthOrder) {
    GameObject* hidden = AddSprite({-2, 0, 0}, Color32{255, 0, 0, 255});
    hidden->SetLayer(5);
    // A mask with every bit set but bit 5, the layer just given to the sprite. The sprite would
    // otherwise show red at its place.
    camera_->SetCullingMask(LayerMask(~(1u << 5)));
    // A second camera drawn later (higher depth) over the right half, clearing to white.
    GameObject* go = GameObject::Create("overlay camera");
    go->GetTransform().SetPosition({0, 0, -10});
    auto* second = go->AddComponent<Camera>();
    second->SetDepth(1.0f);
    // The right half is columns 80 to 159. The masked sprite's pixel, column 52, lies in the left
    // half, so this camera's white clear cannot hide a sprite that was drawn by mistake.
    second->SetViewportRect(Rect(0.5f, 0.0f, 0.5f, 1.0f));
    second->SetClearFlags(CameraClearFlags::SolidColor);
    second->SetBackgroundColor(Color::White());
    // With nothing to draw, the camera's clear is its whole effect.
    second->SetCullingMask(LayerMask::Nothing());
    Frame();
    EXPECT_TRUE(ColorNear(PixelAt({-2, 0, 0}), Color32{0, 0, 51, 255})) << "culled layer";
    EXPECT_TRUE(ColorNear(screen_.ReadPixel(kSize - 5, kSize / 2), Color32{255, 255, 255, 255}));
    EXPECT_TRUE(ColorNear(screen_.ReadPixel(5, kSize / 2), Color32{0, 0, 51, 255}));
}

TEST_F(SceneRenderTest, CameraDrawsIntoARenderTextureThatMaterialsShow) {
    // A second camera renders green into a texture; a mesh in the main view shows that texture.
    auto target = RenderTexture::Create(32, 32, 24);
    GameObject* go = GameObject::Create("texture camera");
    auto* textureCamera = go->AddComponent<Camera>();
    // A lower depth draws this camera ahead of the main one. There is just one frame, so the
    // texture must be filled before the main view samples it.
    textureCamera->SetDepth(-1.0f);
    textureCamera->SetClearFlags(CameraClearFlags::SolidColor);
    textureCamera->SetBackgroundColor(Color::Green());
    // Besides leaving a plain green clear, the empty mask keeps the mesh out of this camera's
    // view, so the texture is not sampled while it is being drawn into.
    textureCamera->SetCullingMask(LayerMask::Nothing());
    textureCamera->SetTargetTexture(target);
    auto shows = Material::Create("Unlit/Texture");
    shows->SetMainTexture(target);
    AddMesh({0, 0, 0}, shows);
    Frame();
    const std::vector<Color32> pixels = renderer_->ReadPixels(*target);
    ASSERT_EQ(pixels.size(), 32u * 32u);
    // Pixels are stored row by row, so row 16, column 16 is at 16 * 32 + 16. The size is asserted
    // first because a failed read-back would make the index run past the end.
    EXPECT_TRUE(ColorNear(pixels[16 * 32 + 16], Color32{0, 255, 0, 255}));
    EXPECT_TRUE(ColorNear(PixelAt({0, 0, 0}), Color32{0, 255, 0, 255}));
}

TEST_F(SceneRenderTest, CommandBuffersRunAtTheirCameraEvents) {
    // After the opaque pass a buffer draws a red square into the camera's image; after
    // everything another copies that image into a texture: the copy holds the square.
    auto red = Material::Create("Unlit/Color");
    red->SetMainColor(Color::Red());
    auto draw = std::make_shared<CommandBuffer>("draw");
    Matrix4x4 at = glm::translate(Matrix4x4(1.0f), Vector3(0, 0, 0));
    draw->DrawMesh(Square(), at, red);
    // The scene holds no object at the centre, so red there can come from this buffer alone.
    camera_->AddCommandBuffer(CameraEvent::AfterForwardOpaque, draw);

    auto copy = RenderTexture::Create(kSize, kSize);
    auto present = std::make_shared<CommandBuffer>("copy");
    present->Blit(BuiltinTarget::CameraTarget, copy);
    camera_->AddCommandBuffer(CameraEvent::AfterEverything, present);
    Frame();
    EXPECT_TRUE(ColorNear(PixelAt({0, 0, 0}), Color32{255, 0, 0, 255}));
    const std::vector<Color32> copied = renderer_->ReadPixels(*copy);
    ASSERT_EQ(copied.size(), static_cast<std::size_t>(kSize * kSize));
    // Row 80, column 80 is the middle of the red square. Index 2 * kSize + 2 is near a corner,
    // where the copy has to show the background: the whole image is copied, not just the square.
    EXPECT_TRUE(ColorNear(copied[(kSize / 2) * kSize + kSize / 2], Color32{255, 0, 0, 255}));
    EXPECT_TRUE(ColorNear(copied[2 * kSize + 2], Color32{0, 0, 51, 255}));
}

TEST_F(SceneRenderTest, SeparateColourAndDepthTargetsWithCopiesAndAPresent) {
    // The camera draws colour and depth into targets of their own; buffers copy the colour after
    // the sky, the depth after the opaque pass (into a colour channel), and present the colour to
    // the screen after everything.
    auto green = Material::Create("Unlit/Color");
    green->SetMainColor(Color::Green());
    AddMesh({0, 0, 0}, green);
    // The colour texture is made with 0 depth bits and the depth one with 24. The camera needs
    // both at once, one for the image and one for hiding surfaces.
    auto color = RenderTexture::Create(kSize, kSize, 0, RenderTextureFormat::RGB111110Float);
    auto depth = RenderTexture::Create(kSize, kSize, 24, RenderTextureFormat::Depth);
    auto colorCopy = RenderTexture::Create(kSize, kSize, 0, RenderTextureFormat::RGB111110Float);
    auto depthCopy = RenderTexture::Create(kSize, kSize, 0, RenderTextureFormat::R16);
    camera_->SetTargetBuffers(color->ColorBuffer(), depth->DepthBuffer());
    auto copyColor = std::make_shared<CommandBuffer>("copy colour");
    copyColor->CopyTexture(color, colorCopy);
    // The copy is expected to hold the green square, so opaque meshes must already be drawn when
    // this event runs.
    camera_->AddCommandBuffer(CameraEvent::AfterSkybox, copyColor);
    auto copyDepth = std::make_shared<CommandBuffer>("copy depth");
    copyDepth->Blit(depth->DepthBuffer(), depthCopy);
    camera_->AddCommandBuffer(CameraEvent::AfterForwardOpaque, copyDepth);
    auto present = std::make_shared<CommandBuffer>("present");
    // The camera draws into its own targets, so the screen gets its picture from this blit; the
    // PixelAt check below depends on it.
    present->Blit(color, engine::RenderTarget::Screen());
    camera_->AddCommandBuffer(CameraEvent::AfterEverything, present);
    Frame();

    EXPECT_TRUE(ColorNear(PixelAt({0, 0, 0}), Color32{0, 255, 0, 255})) << "presented to the screen";
    EXPECT_TRUE(ColorNear(screen_.ReadPixel(2, 2), Color32{0, 0, 51, 255}));
    const auto copied = renderer_->ReadPixels(*colorCopy);
    ASSERT_EQ(copied.size(), static_cast<std::size_t>(kSize * kSize));
    EXPECT_EQ(copied[(kSize / 2) * kSize + kSize / 2].g, 255);
    const auto depths = renderer_->ReadPixels(*depthCopy);
    ASSERT_EQ(depths.size(), static_cast<std::size_t>(kSize * kSize));
    // Depth grows with distance and is cleared to 1, the far plane. The corner therefore reads 255
    // and the square in the middle something less.
    EXPECT_LT(depths[(kSize / 2) * kSize + kSize / 2].r, depths[2 * kSize + 2].r) << "the square is nearer than the far plane";
    EXPECT_EQ(depths[2 * kSize + 2].r, 255) << "nothing drawn: the far plane";
}

// An image effect that copies the camera's image to its destination: the blit from the camera's
// temporary image to the screen must see what the camera drew.
class CopyEffect : public Component, public ImageEffect {
    ENGINE_COMPONENT(CopyEffect)
public:
    void ProcessImage(RenderTexture& source, RenderTexture* destination) override {
        Graphics::Blit(&source, destination);
    }
};
ENGINE_DEFINE_COMPONENT(CopyEffect, Component)

// The bloom material's composite pass: the image plus the bloom texture tinted and scaled.
class BloomCompositeEffect : public Component, public ImageEffect {
    ENGINE_COMPONENT(BloomCompositeEffect)
public:
    // Set by the test after the component is added and before the first frame, since ProcessImage
    // passes it on without a check.
    std::shared_ptr<Material> material;
    void ProcessImage(RenderTexture& source, RenderTexture* destination) override {
        // The last argument picks the pass of the bloom material: 2 is the composite.
        Graphics::Blit(&source, destination, material.get(), 2);
    }
};
ENGINE_DEFINE_COMPONENT(BloomCompositeEffect, Component)

TEST_F(SceneRenderTest, ImageEffectsSeeTheCameraImage) {
    auto green = Material::Create("Unlit/Color");
    green->SetMainColor(Color::Green());
    AddMesh({0, 0, 0}, green);
    camera_->GetGameObject().AddComponent<CopyEffect>();
    Frame();
    EXPECT_TRUE(ColorNear(PixelAt({0, 0, 0}), Color32{0, 255, 0, 255}));
    // The corner shows that the background went through the effect too, and not the square alone.
    EXPECT_TRUE(ColorNear(screen_.ReadPixel(2, 2), Color32{0, 0, 51, 255}));
}

TEST_F(SceneRenderTest, BloomCompositeAddsTheTintedBloomTexture) {
    auto* effect = camera_->GetGameObject().AddComponent<BloomCompositeEffect>();
    effect->material = Material::Create("Hidden/Bloom");
    // A solid white bloom texture makes the result independent of where the pass samples it.
    effect->material->SetTexture("_BloomTex", SolidTexture(Color32{255, 255, 255, 255}));
    effect->material->SetColor("_BloomColor", Color(1.0f, 0.0f, 0.0f, 1.0f));
    effect->material->SetFloat("_BloomAmount", 0.5f);
    Frame();
    // Background (0, 0, 51) plus white x red x 0.5.
    EXPECT_TRUE(ColorNear(screen_.ReadPixel(kSize / 2, kSize / 2), Color32{128, 0, 51, 255}));
}

TEST_F(SceneRenderTest, SteadyFramesUploadNothingAgain) {
    auto lit = Material::Create("Lit");
    AddMesh({0, 0, 0}, lit);
    AddSprite({2, 2, 0}, Color32{0, 255, 0, 255});
    Frame();
    // The first frame may upload what it needs, so the count is taken after it. Five more frames
    // with an unchanged world must leave it as it is.
    const int uploads = renderer_->Textures().Uploads();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(renderer_->Textures().Uploads(), uploads);
}

}  // namespace
}  // namespace engine::backend

namespace engine::backend {
namespace {

TEST_F(SceneRenderTest, MeshDrawnAtOnceFromAPostRenderHook) {
    auto red = Material::Create("Unlit/Color");
    red->SetMainColor(Color::Red());
    auto square = Square();
    const int token = Camera::OnPostRenderEvent().Add([&](Camera&) {
        // If the hook never ran, this expectation would never be tested; the red pixel checked
        // after the frame covers that case.
        EXPECT_TRUE(Graphics::DrawMeshNow(square, Matrix4x4(1.0f), red, 0));
    });
    Frame();
    // The event is static and the hook holds references to this test's locals. Left in place, it
    // would be called by later tests' cameras after those locals are gone.
    Camera::OnPostRenderEvent().Remove(token);
    EXPECT_TRUE(ColorNear(PixelAt({0, 0, 0}), Color32{255, 0, 0, 255}));
    // Outside a camera's frame nothing is drawn.
    EXPECT_FALSE(Graphics::DrawMeshNow(square, Matrix4x4(1.0f), red, 0));
}

}  // namespace
}  // namespace engine::backend
