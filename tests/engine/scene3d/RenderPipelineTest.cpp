/*
 * Checks what the render pipeline records for each camera: sorted draw lists, the order of steps
 * and callbacks, blits and render targets. The fixture supplies a quad, two materials and small
 * builders for cameras and quads; a test sets up a scene, steps the engine and compares the
 * resulting CameraFrame with the expected one. Callbacks write to one shared call log, which is
 * emptied before each test. Sorting layers, camera events and inverted culling are global state,
 * so whatever changes them also puts them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/RenderPipeline.h"
#include "engine/scene3d/Renderer.h"
#include "engine/scene3d/Scene3D.h"

namespace engine {
namespace {

// A function-local static, so the log exists by the time a component or lambda first writes to it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class HookRecorder : public Component {
    ENGINE_COMPONENT(HookRecorder)
public:
    void OnPreRender() override { Calls().push_back("OnPreRender"); }
    void OnPostRender() override { Calls().push_back("OnPostRender"); }
};
ENGINE_DEFINE_COMPONENT(HookRecorder, Component)

// Halves the image through a material pass, as a bloom-like effect would.
class HalfBlit : public Component, public ImageEffect {
    ENGINE_COMPONENT(HalfBlit)
public:
    std::shared_ptr<Material> material = Material::Create("Hidden/Bloom");
    // Goes down to half size with pass 0 and back up with pass 2, so one run leaves two blits in
    // the frame. A null destination stands for the screen. The half-size target must be released
    // here, or the pool would still count it as in use.
    void ProcessImage(RenderTexture& source, RenderTexture* destination) override {
        Calls().push_back("ProcessImage " + std::to_string(source.Width()));
        auto half = RenderTexture::GetTemporary(source.Width() / 2, source.Height() / 2, 0, source.Format());
        Graphics::Blit(&source, half.get(), material.get(), 0);
        Graphics::Blit(half.get(), destination, material.get(), 2);
        RenderTexture::ReleaseTemporary(half);
    }
};
ENGINE_DEFINE_COMPONENT(HalfBlit, Component)

class RenderPipelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Calls().clear();
        Scene3D::Install(engine);
        // The position in this list is the drawing order: Popup comes after Default whatever the
        // sorting orders say.
        SortingLayer::SetLayers({"Default", "SubWindow", "Popup"});
        quad = Mesh::Create("Quad");
        quad->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
        // Seen with x to the right and y up, both triangles run clockwise.
        quad->SetTriangles({0, 2, 1, 0, 3, 2});
        opaque = Material::Create("Lit");
        transparent = Material::Create("Unlit/Transparent");
    }
    // Layers are shared by the whole process, so the default list is restored for the tests that
    // follow.
    void TearDown() override { SortingLayer::SetLayers({"Default"}); }

    Camera* MakeCamera(const std::string& name, float depth) {
        GameObject* go = GameObject::Create(name);
        auto* c = go->AddComponent<Camera>();
        c->SetDepth(depth);
        return c;
    }
    MeshRenderer* MakeQuad(const std::string& name, const Vector3& position, const std::shared_ptr<Material>& m,
                           Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        // Set after parenting and in world space, so quads inside a group are also placed by world
        // coordinates.
        go->GetTransform().SetPosition(position);
        go->AddComponent<MeshFilter>()->SetSharedMesh(quad);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(m);
        return r;
    }
    // Turns draw items into names for easy comparison. Items from a draw source have no renderer
    // and appear as "custom".
    static std::vector<std::string> Names(const std::vector<DrawItem>& items) {
        std::vector<std::string> out;
        for (const DrawItem& i : items) out.push_back(i.renderer ? i.renderer->GetGameObject().Name() : "custom");
        return out;
    }

    Engine engine;
    std::shared_ptr<Mesh> quad;
    std::shared_ptr<Material> opaque, transparent;
};

TEST_F(RenderPipelineTest, ListsFollowDepthQueueSortingLayerOrderAndDistance) {
    // Created first but with the higher depth, so it must still render second.
    Camera* late = MakeCamera("late", 1.0f);
    Camera* early = MakeCamera("early", -1.0f);
    // Clears bit 5 only, so this camera skips the "ui" quad while the other one draws it.
    late->SetCullingMask(LayerMask(~(1u << 5)));

    MakeQuad("opaqueFar", {0, 0, 10}, opaque);
    MakeQuad("opaqueNear", {0, 0, 5}, opaque);
    auto background = Material::Create("Lit");
    // The farthest opaque quad, yet it must come first, because the queue is compared before
    // distance.
    background->SetRenderQueue(RenderQueue::Background);
    MakeQuad("background", {0, 0, 20}, background);
    MakeQuad("glassNear", {0, 0.5f, 4}, transparent);
    MakeQuad("glassFar", {0, 0.5f, 8}, transparent);
    MakeQuad("glassOrder1", {0, 0.5f, 9}, transparent)->SetSortingOrder(1);
    auto* popup = MakeQuad("popup", {0, 0.5f, 3}, transparent);
    popup->SetSortingLayerName("Popup");
    // A negative order on a later layer: popup is still drawn last, since the layer outranks the
    // order.
    popup->SetSortingOrder(-5);
    // A group sorts as one item (order 2) and keeps its members' own order inside.
    GameObject* group = GameObject::Create("group");
    group->GetTransform().SetPosition({0, 0, 6});
    group->AddComponent<SortingGroup>()->SetSortingOrder(2);
    MakeQuad("groupB", {0, 0, 6}, transparent, &group->GetTransform())->SetSortingOrder(1);
    MakeQuad("groupA", {0, 0, 7}, transparent, &group->GetTransform())->SetSortingOrder(0);
    // Culled: behind the cameras, and (for "late") on a masked layer.
    MakeQuad("behind", {0, 0, -5}, opaque);
    MakeQuad("ui", {0, 0, 5}, opaque)->GetGameObject().SetLayer(5);

    engine.Step(0.125f);

    const auto& frames = RenderPipeline::Current().LastFrame();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].camera.Get(), early);
    EXPECT_EQ(frames[1].camera.Get(), late);
    // Within a queue, opaque items run from near to far.
    EXPECT_EQ(Names(frames[1].opaque), (std::vector<std::string>{"background", "opaqueNear", "opaqueFar"}));
    // Transparent items run from far to near when layer and order are equal, so glassFar at 8
    // precedes glassNear at 4. The group then follows glassOrder1, as 2 follows 1, with its
    // members kept together.
    EXPECT_EQ(Names(frames[1].transparent), (std::vector<std::string>{"glassFar", "glassNear", "glassOrder1", "groupA",
                                                                       "groupB", "popup"}));
    // opaqueNear and ui are both at z 5 and appear in the order they were created.
    EXPECT_EQ(Names(frames[0].opaque), (std::vector<std::string>{"background", "opaqueNear", "ui", "opaqueFar"}));
}

TEST_F(RenderPipelineTest, CameraFrameRunsHooksBuffersAndEffectsInOrder) {
    Camera* camera = MakeCamera("cam", 0.0f);
    camera->GetGameObject().AddComponent<HookRecorder>();
    camera->GetGameObject().AddComponent<HalfBlit>();
    auto* renderer = MakeQuad("mirror", {0, 0, 5}, opaque);
    renderer->WillRender.Add([](Camera& c) { Calls().push_back("WillRender " + c.GetGameObject().Name()); });
    // The event is static and outlives this camera, so the id is kept to remove the handler after
    // the step.
    const int preRender = Camera::OnPreRenderEvent().Add([](Camera&) { Calls().push_back("PreRenderEvent"); });

    const int copyId = Shader::PropertyToID("_ColorCopy");
    auto copy = std::make_shared<CommandBuffer>("CopyColor");
    // Negative sizes divide the camera's size: -2 on a width of 1080 gives 540. The same id names
    // the temporary target and, two lines down, the global shader texture.
    copy->GetTemporaryRT(copyId, -2, -2);
    copy->Blit(BuiltinTarget::CurrentActive, copyId);
    copy->SetGlobalTexture(copyId, copyId);
    auto present = std::make_shared<CommandBuffer>("Present");
    auto target = RenderTexture::Create(64, 64);
    present->Blit(target, RenderTarget::Screen());
    camera->AddCommandBuffer(CameraEvent::AfterForwardOpaque, copy);
    camera->AddCommandBuffer(CameraEvent::AfterEverything, present);

    engine.Step(0.125f);
    Camera::OnPreRenderEvent().Remove(preRender);

    // The renderer's callback comes first, then the component's pre-render hook, then the static
    // event; the image effect runs before OnPostRender.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"WillRender cam", "OnPreRender", "PreRenderEvent", "ProcessImage 1080",
                                                 "OnPostRender"}));
    const CameraFrame* f = RenderPipeline::Current().LastFrameOf(*camera);
    ASSERT_NE(f, nullptr);
    // The opaque copy is taken before the skybox and transparent items are drawn, and
    // AfterEverything still comes before PostRender.
    EXPECT_EQ(f->steps, (std::vector<std::string>{"Clear", "Opaque", "Event:AfterForwardOpaque:CopyColor", "Skybox",
                                                  "Transparent", "ImageEffect:HalfBlit", "Event:AfterEverything:Present",
                                                  "PostRender"}));
    // One blit from the copy buffer, two from the effect, one from the present buffer. The indices
    // below rely on this count.
    ASSERT_EQ(f->blits.size(), 4u);
    // The copy reads the camera's image at half size; the effect goes image -> half -> screen.
    EXPECT_EQ(f->blits[0].destination->Width(), 540);
    EXPECT_EQ(f->blits[1].pass, 0);
    EXPECT_EQ(f->blits[2].destination, nullptr);
    EXPECT_EQ(f->blits[2].pass, 2);
    EXPECT_EQ(f->blits[3].source, target.get());
    EXPECT_NE(Shader::GetGlobalTexture(copyId), nullptr);
    // Every temporary target of the frame went back to the pool.
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);

    camera->RemoveCommandBuffer(CameraEvent::AfterForwardOpaque, copy);
    engine.Step(0.125f);
    // Without the copy buffer, the effect's two blits and the present blit remain. The frame is
    // fetched again because the step recorded a new one.
    EXPECT_EQ(RenderPipeline::Current().LastFrameOf(*camera)->blits.size(), 3u);
}

TEST_F(RenderPipelineTest, DisabledCameraRendersOnlyWhenAskedIntoItsTarget) {
    Camera* mirror = MakeCamera("mirror", 0.0f);
    mirror->SetEnabled(false);
    auto texture = RenderTexture::Create(256, 256, 16);
    mirror->SetTargetTexture(texture);
    MakeQuad("thing", {0, 0, 5}, opaque);

    engine.Step(0.125f);
    // A step skips the disabled camera altogether: no frame is recorded and its texture stays at
    // version 0.
    EXPECT_EQ(RenderPipeline::Current().LastFrameOf(*mirror), nullptr);
    EXPECT_EQ(texture->ContentVersion(), 0u);

    // A global switch, turned on just around this one render; the frame must remember the value it
    // was drawn with.
    Camera::SetInvertCulling(true);
    mirror->Render();
    Camera::SetInvertCulling(false);
    const CameraFrame* f = RenderPipeline::Current().LastFrameOf(*mirror);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->target, texture);
    EXPECT_EQ(f->pixelWidth, 256);
    EXPECT_TRUE(f->invertCulling);
    EXPECT_EQ(f->opaque.size(), 1u);
    EXPECT_GT(texture->ContentVersion(), 0u);
}

TEST_F(RenderPipelineTest, CaptureCopiesTheNextFrameOnce) {
    Camera* camera = MakeCamera("cam", 0.0f);
    auto still = RenderTexture::Create(270, 480);
    camera->CaptureNextFrame(still);
    engine.Step(0.125f);
    EXPECT_EQ(still->ContentVersion(), 1u);
    engine.Step(0.125f);
    // The request is used up by the first frame, so the second leaves the version at 1.
    EXPECT_EQ(still->ContentVersion(), 1u);
}

TEST_F(RenderPipelineTest, TemporaryTargetsAreReusedAfterRelease) {
    auto a = RenderTexture::GetTemporary(128, 64, 0, RenderTextureFormat::RGB111110Float);
    auto b = RenderTexture::GetTemporary(128, 64, 0, RenderTextureFormat::RGB111110Float);
    EXPECT_NE(a, b);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 2);
    RenderTexture::ReleaseTemporary(a);
    auto c = RenderTexture::GetTemporary(128, 64, 0, RenderTextureFormat::RGB111110Float);
    // b is still held, so the released a is the one that a matching request can get back.
    EXPECT_EQ(c, a);
    auto d = RenderTexture::GetTemporary(128, 64, 24, RenderTextureFormat::RGB111110Float);
    EXPECT_NE(d, a);
    EXPECT_EQ(d->DepthBits(), 24);
    // a is left out because c is the same target; listing both would release it twice.
    for (const auto& t : {b, c, d}) RenderTexture::ReleaseTemporary(t);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
}

TEST_F(RenderPipelineTest, DrawSourcesSortWithRenderers) {
    Camera* camera = MakeCamera("cam", 0.0f);
    MakeQuad("glass", {0, 0, 5}, transparent)->SetSortingOrder(1);
    // Only the address matters, as a tag to recognise the item by. Being static, it can be used in
    // the lambda without a capture.
    static const int canvas = 0;
    const int token = RenderPipeline::Current().AddDrawSource([](Camera&, std::vector<DrawItem>& items) {
        DrawItem item;
        item.custom = &canvas;
        item.queue = RenderQueue::Transparent;
        // Order 0 against the quad's 1 puts the custom item first, which shows that both kinds
        // share one sort.
        item.sortingOrder = 0;
        item.distance = 10.0f;
        items.push_back(item);
    });
    engine.Step(0.125f);
    // The source is removed before the checks; the recorded frame keeps the items it added.
    RenderPipeline::Current().RemoveDrawSource(token);
    const CameraFrame* f = RenderPipeline::Current().LastFrameOf(*camera);
    ASSERT_EQ(f->transparent.size(), 2u);
    EXPECT_EQ(f->transparent[0].custom, &canvas);
}

}  // namespace
}  // namespace engine
