// One frame of a busy screen on the software GL the CI machine has: 2,000 sprites, 20 meshes of
// 5,000 triangles and 200 interface images at 720x1280, drawn off-screen and finished (glFinish)
// each iteration. Reports the frame's draw calls. Needs a display (Xvfb).

#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

#include "engine/backend/Gpu.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/Window.h"
#include "engine/content/Texture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/Renderer.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/scene3d/Screen.h"
#ifdef GAME_BACKEND_WITH_UI
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#endif

namespace {

using namespace engine;

// Size in pixels of the off-screen target, of Screen's resolution and of the interface's screen.
// The three must agree, or the layout would be computed for one size and drawn at another.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// A wavy grid of `quads` x `quads` cells: 2 * quads^2 triangles.
std::shared_ptr<Mesh> Grid(int quads) {
    auto mesh = Mesh::Create("grid");
    std::vector<Vector3> v;
    std::vector<std::uint32_t> t;
    for (int y = 0; y <= quads; ++y) {
        for (int x = 0; x <= quads; ++x) {
            // Runs from -0.5 to 0.5 at any grid size, so a mesh is one unit wide before its
            // object's scale.
            const float fx = static_cast<float>(x) / quads - 0.5f;
            const float fy = static_cast<float>(y) / quads - 0.5f;
            v.emplace_back(fx, fy, 0.05f * std::sin(fx * 20.0f) * std::cos(fy * 20.0f));
        }
    }
    // Cells share corners, so a row holds one vertex more than it has cells: 50 quads need 51 x 51
    // = 2,601 vertices.
    const auto row = static_cast<std::uint32_t>(quads + 1);
    for (int y = 0; y < quads; ++y) {
        for (int x = 0; x < quads; ++x) {
            const std::uint32_t a = static_cast<std::uint32_t>(y) * row + static_cast<std::uint32_t>(x);
            // Both triangles share the diagonal from a to a + row + 1. With 50 quads the first
            // cell gives 0, 51, 52 and 52, 1, 0. The cross product of either triangle's edges
            // points to -z, the side the camera is placed on.
            t.insert(t.end(), {a, a + row, a + row + 1, a + row + 1, a + 1, a});
        }
    }
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(t));
    // Comes last because normals are derived from the positions and triangles set above.
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Texture> Atlas() {
    auto atlas = Texture::Create(64, 64);
    std::vector<Color32> pixels(64 * 64);
    for (int i = 0; i < 64 * 64; ++i) {
        // The casts wrap modulo 256, which makes a varied pattern: pixel 100 gets red 700 - 512 =
        // 188 and green 1300 - 1280 = 20. Alpha is 255 throughout.
        pixels[i] = Color32{static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 13), 200, 255};
    }
    atlas->SetPixels(std::move(pixels));
    return atlas;
}

void BM_BusyFrame720x1280(benchmark::State& state) {
    // Checked before a window is opened, so a machine without a display reports a skipped
    // benchmark. An empty value counts as unset.
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        state.SkipWithError("DISPLAY is not set: the benchmark draws with a real GL context (run under Xvfb)");
        return;
    }
    // This small hidden window only supplies the GL context; the frame goes to the 720x1280 target
    // below. Vsync is off so that waiting for a display refresh can't enter the timing.
    backend::WindowConfig config;
    config.width = 64;
    config.height = 64;
    config.fitToDisplay = false;
    config.visible = false;
    config.vsync = false;
    auto window = backend::Window::Open(config);
    if (!window) {
        state.SkipWithError("no GL 3.3 core context");
        return;
    }
    {
        // The inner scope makes the engine, renderer, target and scene objects end before
        // window.reset(), while the GL context their cleanup may need still exists.
        Engine engine;
        Scene3D::Install(engine);
#ifdef GAME_BACKEND_WITH_UI
        ui::UI::Install(engine);
        ui::UI::SetScreenSize(Vector2(kWidth, kHeight));
#endif
        backend::Renderer renderer(backend::GlProfile::Core33);
        backend::GpuTarget screen;
        screen.Create(kWidth, kHeight);
        renderer.SetScreen(screen.Framebuffer(), kWidth, kHeight);
        Screen::SetResolution(kWidth, kHeight);
        // Step reaches the renderer through this system. The lambda holds the renderer by
        // reference, so the engine must not step once the renderer is destroyed.
        engine.AddSystem(FrameSlot::Render, "bench renderer", [&] { renderer.RenderFrame(); });

        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->GetTransform().SetPosition({0, 0, -20});
        auto* camera = cam->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        GameObject* sun = GameObject::Create("sun");
        sun->GetTransform().LookAt(Vector3(0.3f, -0.5f, 1.0f));
        sun->AddComponent<Light>();

        auto atlas = Atlas();
        auto spriteMaterial = Material::Create("Sprites/Default");
        for (int i = 0; i < 2000; ++i) {
            GameObject* go = GameObject::Create("sprite");
            // 40 columns by 50 rows, each sprite a little further along z than the last, up to
            // 3.998. Sprite 85 is in column 5, row 2: x = -3.75, y = -8.28, z = 0.17.
            go->GetTransform().SetPosition({-5.0f + 0.25f * (i % 40), -9.0f + 0.36f * (i / 40), 0.002f * i});
            auto* r = go->AddComponent<SpriteRenderer>();
            // Steps through the atlas's 64 cells of 8x8 pixels and repeats after 64 sprites.
            // Sprite 85 takes the cell at (40, 16). The texture and material are the same for all
            // 2,000.
            r->SetSprite(Sprite::Create(atlas, Rect(8.0f * (i % 8), 8.0f * (i / 8 % 8), 8, 8), {0.5f, 0.5f}, 32.0f));
            r->SetSharedMaterial(spriteMaterial);
        }
        auto lit = Material::Create("Lit");
        lit->SetMainColor(Color(0.8f, 0.6f, 0.3f));
        for (int i = 0; i < 20; ++i) {
            GameObject* go = GameObject::Create("mesh");
            go->GetTransform().SetPosition({-4.0f + 2.0f * (i % 5), -6.0f + 3.0f * (i / 5), 2.0f});
            go->GetTransform().SetLocalScale({1.8f, 1.8f, 1.8f});
            // Every call builds a separate Mesh, so the 20 objects share a material but no
            // geometry, even though their shapes are equal.
            go->AddComponent<MeshFilter>()->SetSharedMesh(Grid(50));  // 5,000 triangles
            go->AddComponent<MeshRenderer>()->SetSharedMaterial(lit);
        }
#ifdef GAME_BACKEND_WITH_UI
        GameObject* canvasObject = GameObject::Create("canvas", nullptr, ui::RectTransform::StaticType());
        canvasObject->AddComponent<ui::Canvas>();
        auto uiSprite = Sprite::Create(atlas, Rect(0, 0, 16, 16));
        for (int i = 0; i < 200; ++i) {
            // Asking for a RectTransform here is what lets the cast below succeed; its result is
            // used without a null check.
            GameObject* go = GameObject::Create("image", &canvasObject->GetTransform(), ui::RectTransform::StaticType());
            auto* rt = dynamic_cast<ui::RectTransform*>(&go->GetTransform());
            rt->SetAnchors(Vector2(0.0f), Vector2(0.0f));
            // 20 columns by 10 rows, spaced 34 and 60 apart, so images 30 wide leave gaps of 4.
            // Image 45 is in column 5, row 2: (190, 160).
            rt->SetAnchoredPosition(Vector2(20.0f + 34.0f * (i % 20), 40.0f + 60.0f * (i / 20)));
            rt->SetSizeDelta(Vector2(30.0f, 30.0f));
            go->AddComponent<ui::Image>()->SetSprite(uiSprite);
        }
#endif
        // An untimed frame takes the first-use work, and glFinish keeps its remaining GL commands
        // from spilling into the first measured iteration.
        engine.Step(1.0f / 60.0f);
        glFinish();
        for (auto _ : state) {
            engine.Step(1.0f / 60.0f);
            // GL may queue commands and return early; waiting here makes the time cover the
            // drawing itself as well as its submission.
            glFinish();
        }
        // Read from the last frame only, which stands for the others because the benchmark changes
        // nothing in the scene between steps.
        state.counters["drawCalls"] = renderer.LastFrame().drawCalls;
        state.counters["canvases"] = renderer.LastFrame().canvases;
    }
    // Closed only after everything that used its context is gone.
    window.reset();
}
// A frame can take many milliseconds, so a minimum of two seconds gathers more iterations to
// average.
BENCHMARK(BM_BusyFrame720x1280)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
