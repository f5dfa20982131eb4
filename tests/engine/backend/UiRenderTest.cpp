// The interface's draw lists on screen: a panel with an image, a masked scroll view whose content
// reaches beyond its viewport, rect-mask clipping, and overlay canvases drawn over the cameras in
// canvas order.

#include <gtest/gtest.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include "DisplayFixture.h"
#include "engine/backend/InputBridge.h"
#include "engine/backend/Renderer.h"
#include "engine/content/Texture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/scene3d/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RtlText.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace engine::backend {
namespace {

using testing::ColorNear;

// Screen and interface are both given this size, so one interface unit is one pixel and the rects
// below can be compared directly with the pixels read by At.
constexpr int kSize = 160;
constexpr Color32 kBackground{0, 0, 0, 255};

// Engine, interface and renderer work together on an off-screen target, with one canvas of order 0
// ready and no camera. A test builds elements under a canvas with Element or Panel, calls Frame,
// and reads pixels counted from the lower left. Where no element draws, the black that Frame
// clears to remains.
class UiRenderTest : public testing::DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine_ = std::make_unique<Engine>();
        Scene3D::Install(*engine_);
        ui::UI::Install(*engine_);
        renderer_ = std::make_unique<Renderer>(GlProfile::Core33);
        ASSERT_TRUE(screen_.Create(kSize, kSize));
        renderer_->SetScreen(screen_.Framebuffer(), kSize, kSize);
        Screen::SetResolution(kSize, kSize);
        // The interface keeps a screen size of its own, apart from Screen's. The two must match,
        // or the elements would be laid out for another size than the one drawn.
        ui::UI::SetScreenSize(Vector2(kSize, kSize));
        // The callback looks up renderer_ on every frame, so a test may replace the renderer
        // without registering the system again.
        engine_->AddSystem(FrameSlot::Render, "test renderer", [this] { renderer_->RenderFrame(); });
        canvas_ = NewCanvas(0);
    }
    void TearDown() override {
        renderer_.reset();
        engine_.reset();
        Screen::Reset();
    }

    GameObject* NewCanvas(int order) {
        // The object is created with a RectTransform as its transform type, which the elements
        // placed under it need as a parent rect.
        GameObject* go = GameObject::Create("canvas", nullptr, ui::RectTransform::StaticType());
        go->AddComponent<ui::Canvas>()->SetSortingOrder(order);
        return go;
    }
    // An element at (x, y) of size (w, h) in its parent's rect, from the parent's lower left.
    GameObject* Element(GameObject* parent, const Rect& r) {
        GameObject* go = GameObject::Create("element", &parent->GetTransform(), ui::RectTransform::StaticType());
        // The cast succeeds because the line above asked for a RectTransform; with a plain
        // Transform it would give null.
        auto* rt = dynamic_cast<ui::RectTransform*>(&go->GetTransform());
        // With both anchors and the pivot at zero, the anchored position is the lower left corner
        // and the size delta is the full size. Rect(20, 20, 20, 20) inside a panel at (10, 10)
        // thus covers pixels 30 to 50 both ways.
        rt->SetAnchors(Vector2(0.0f), Vector2(0.0f));
        rt->SetPivot(Vector2(0.0f));
        rt->SetAnchoredPosition(Vector2(r.x, r.y));
        rt->SetSizeDelta(Vector2(r.width, r.height));
        return go;
    }
    ui::Image* Panel(GameObject* parent, const Rect& r, const Color& color) {
        auto* image = Element(parent, r)->AddComponent<ui::Image>();
        image->SetColor(color);
        return image;
    }
    Color32 At(int x, int y) { return screen_.ReadPixel(x, y); }
    // Like the window between frames, the screen starts black where no camera clears it.
    void Frame() {
        // glClear acts on the framebuffer that is bound, so the target must be bound first. The
        // stencil is cleared too, so a mask from one frame leaves nothing behind for the next.
        screen_.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        engine_->Step(1.0f / 60.0f);
    }

    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Renderer> renderer_;
    GpuTarget screen_;
    GameObject* canvas_ = nullptr;
};

// A player types into a field of the real window: SDL's text and key events pass through its
// queue and the input bridge to the focused field, and the field's caret is drawn where the
// typing goes on.
TEST_F(UiRenderTest, TypingInAFieldShowsTheTextAndABlinkingCaret) {
    // Events are only queued by the helpers below; nothing reaches the field until the bridge's
    // Pump takes them from SDL's queue.
    InputBridge bridge(*engine_, *window_);
    std::vector<int> gameKeys;
    bridge.onKey = [&](const KeyEvent& e) { gameKeys.push_back(e.key); };
    ui::Image* background = Panel(canvas_, Rect(10, 10, 140, 40), Color(0, 0, 0.5f, 1));
    auto* field = background->GetGameObject().AddComponent<ui::InputField>();
    auto* label = Element(&background->GetGameObject(), Rect(0, 0, 140, 40))->AddComponent<ui::Text>();
    label->SetFontSize(14);
    label->SetAlignment(ui::TextAnchor::MiddleLeft);
    label->SetHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
    // The label lies over the whole background. As a raycast target it would take the click meant
    // for the field.
    label->SetRaycastTarget(false);
    field->SetTextComponent(label);
    std::vector<std::string> submitted;
    field->onSubmit.AddListener([&](std::string text) { submitted.push_back(text); });

    // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
    // number on failure, so 1 is the one good result.
    auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); };
    auto text = [&](const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = window_->Id();
        // SDL's text event has a fixed buffer of 32 bytes, and a longer string would be cut short.
        // The pieces typed below fit: the Russian word with its space takes 13 bytes in UTF-8.
        SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
        push(e);
    };
    auto key = [&](SDL_Keycode code, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = window_->Id();
        e.key.keysym.sym = code;
        e.key.keysym.mod = mod;
        push(e);
        e.type = SDL_KEYUP;
        push(e);
    };

    // The click reaches the interface as the runtime hands it on: the bridge's touches feed the
    // event system.
    auto* events = GameObject::Create("events")->AddComponent<ui::EventSystem>();
    canvas_->AddComponent<ui::GraphicRaycaster>();
    bridge.onPointer = [&](const PointerEvent& e) {
        // The pointer counts as pressed while its phase is Began or Moved; any other phase feeds a
        // release.
        events->FeedPointer(e.id, e.position, e.phase == PointerPhase::Began || e.phase == PointerPhase::Moved);
    };
    auto click = [&](int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = window_->Id();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        push(e);
        // Press and release are each pumped and followed by a frame of their own, so the event
        // system meets them in two separate steps, as with a real click.
        bridge.Pump();
        Frame();
        e.type = SDL_MOUSEBUTTONUP;
        push(e);
        bridge.Pump();
        Frame();
    };

    Frame();
    EXPECT_FALSE(SDL_IsTextInputActive()) << "no text input without a focused field";
    // Window (20, H - 30) is screen (20, 30), inside the field.
    click(20, window_->Height() - 30);
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(SDL_IsTextInputActive());
    text("Hi ");
    text("Привет ");
    text("مرحبا");
    // Backspace drops the last Arabic letter, two bytes in UTF-8. Home and Delete then drop the H,
    // leaving "i " at the front, and the paste puts "Oh" before it: "Ohi ", the Russian word, and
    // the Arabic one without its last letter.
    key(SDLK_BACKSPACE);
    key(SDLK_HOME);
    key(SDLK_DELETE);
    // The clipboard changes at once, while the keys are still waiting in the queue. It has to be
    // set before Pump, which is when the paste reads it.
    ASSERT_EQ(SDL_SetClipboardText("Oh"), 0);
    key(SDLK_v, KMOD_LCTRL);
    bridge.Pump();
    EXPECT_EQ(field->GetText(), "Ohi Привет مرحب");
    EXPECT_TRUE(gameKeys.empty()) << "keys that edit the field do not reach the game";

    key(SDLK_END);
    bridge.Pump();
    Frame();
    const Rect bar = label->GetGameObject().GetComponentInChildren<ui::InputCaret>()->Bar();
    // Bar gives the caret's place within the label, whose corner is the panel's corner at (10,
    // 10), hence the added 10. Half the bar's size moves the point to its middle.
    const int x = 10 + static_cast<int>(bar.x + bar.width * 0.5f);
    const int y = 10 + static_cast<int>(bar.y + bar.height * 0.5f);
    EXPECT_GT(bar.x, 100.0f) << "the caret stands after the text";
    EXPECT_TRUE(ColorNear(At(x, y), Color32{255, 255, 255, 255})) << "caret shown";
    // Forty steps of 1/60 second are about 0.67 seconds, which must fall in the dark part of the
    // blink. A different blink time would need a different count. What remains is the panel's
    // blue, 0.5 * 255 = 128.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_TRUE(ColorNear(At(x, y), Color32{0, 0, 128, 255})) << "caret blinked off";

    key(SDLK_RETURN);
    bridge.Pump();
    // Exactly one entry: Return submits once, and the clicks and edits before it submit nothing.
    EXPECT_EQ(submitted, (std::vector<std::string>{field->GetText()}));
    EXPECT_FALSE(SDL_IsTextInputActive()) << "text input stops with the focus";
}

TEST_F(UiRenderTest, PanelWithAnImage) {
    ui::Image* panel = Panel(canvas_, Rect(10, 10, 80, 60), Color(0, 0, 1, 1));
    auto texture = Texture::Create(2, 2);
    texture->SetPixels(std::vector<Color32>(4, Color32{255, 0, 0, 255}));
    auto* image = Element(&panel->GetGameObject(), Rect(20, 20, 20, 20))->AddComponent<ui::Image>();
    image->SetSprite(Sprite::Create(texture, Rect(0, 0, 2, 2)));
    Frame();
    EXPECT_TRUE(ColorNear(At(15, 15), Color32{0, 0, 255, 255})) << "panel";
    // The image covers 30 to 50 in both directions, so (40, 40) is its middle, while (15, 15) is
    // on the panel but outside the image.
    EXPECT_TRUE(ColorNear(At(40, 40), Color32{255, 0, 0, 255})) << "image inside the panel, at panel + (20, 20)";
    EXPECT_TRUE(ColorNear(At(95, 15), kBackground)) << "outside the panel";
    EXPECT_EQ(renderer_->LastFrame().canvases, 1);
}

// A canvas graphic whose material has a game program draws with that program, not just its tint.
TEST_F(UiRenderTest, CanvasMaterialOfAGameShaderDrawsWithItsProgram) {
    ShaderProgramSource source;
    // There is no uModel here, unlike in a mesh program: the positions go through uViewProjection
    // alone.
    source.vertex = R"GLSL(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)GLSL";
    source.fragment = R"GLSL(
in vec2 vUv;
uniform vec4 _Low;
uniform vec4 _High;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = vUv.y < 0.5 ? _Low : _High; }
)GLSL";
    source.blend = ShaderBlend::Alpha;
    source.depthTest = false;
    source.depthWrite = false;
    source.cull = ShaderCull::Off;
    Shader::RegisterProgram("Test/UiSplit",
                            {{"_Low", ShaderPropertyType::Color, Vector4(1, 0, 0, 1)},
                             {"_High", ShaderPropertyType::Color, Vector4(0, 1, 0, 1)}},
                            RenderQueue::Transparent, source);
    // This renderer is made after the program is registered. It knows nothing of the old one's
    // settings, so SetScreen has to be called again.
    renderer_ = std::make_unique<Renderer>(GlProfile::Core33);
    renderer_->SetScreen(screen_.Framebuffer(), kSize, kSize);
    auto split = Material::Create("Test/UiSplit", "split");
    // The material overrides _High alone. _Low stays at the shader's default red, so one image
    // shows both where a default is used and where a material's value wins.
    split->SetColor("_High", Color(0, 0, 1, 1));
    split->SetFloat("_Nothing", 1.0f);
    ui::Image* image = Panel(canvas_, Rect(10, 10, 40, 40), Color(1, 1, 1, 1));
    image->SetMaterial(split);
    // Drawn after the image with the program, so it shows whether the usual interface drawing is
    // restored afterwards.
    Panel(canvas_, Rect(60, 10, 20, 20), Color(1, 1, 0, 1));

    LogCapture log;
    Frame();
    // The second frame gives a repeated warning its chance to appear; with one frame, the count of
    // 1 below would prove little.
    Frame();
    // The image covers y from 10 to 50 and the shader splits it at uv 0.5, which is y = 30. Pixel
    // row 15 is in the low half and row 45 in the high half.
    EXPECT_TRUE(ColorNear(At(30, 15), Color32{255, 0, 0, 255})) << "the shader's default low colour";
    EXPECT_TRUE(ColorNear(At(30, 45), Color32{0, 0, 255, 255})) << "the material's high colour";
    EXPECT_TRUE(ColorNear(At(70, 15), Color32{255, 255, 0, 255})) << "a plain image next to it";
    int unknown = 0;
    for (const auto& line : log.Lines()) unknown += line.text.find("split _Nothing (Test/UiSplit") != std::string::npos;
    EXPECT_EQ(unknown, 1) << "a property the shader lacks is logged once";
}

TEST_F(UiRenderTest, MaskedScrollViewShowsContentOnlyInsideItsViewport) {
    // Viewport (90..150, 20..80) masked by its own (hidden) graphic; content much taller.
    ui::Image* viewportImage = Panel(canvas_, Rect(90, 20, 60, 60), Color(1, 1, 1, 1));
    GameObject* viewport = &viewportImage->GetGameObject();
    viewport->AddComponent<ui::Mask>()->SetShowMaskGraphic(false);
    // Measured from the viewport's corner at (90, 20), the content covers x from 100 to 140 and y
    // from -80 to 220. It passes the viewport's edges above and below, so (120, 100) and (120, 10)
    // are black only through the mask, while (95, 50) is inside the viewport but left of the
    // content.
    ui::Image* content = Panel(viewport, Rect(10, -100, 40, 300), Color(0, 1, 0, 1));
    auto* scroll = viewport->AddComponent<ui::ScrollRect>();
    scroll->SetContent(dynamic_cast<ui::RectTransform*>(&content->GetTransform()));
    scroll->SetViewport(dynamic_cast<ui::RectTransform*>(&viewport->GetTransform()));
    // Drawn after the scroll view: the stencil must be back to normal for it.
    Panel(canvas_, Rect(5, 100, 40, 40), Color(1, 1, 0, 1));
    Frame();
    EXPECT_TRUE(ColorNear(At(120, 50), Color32{0, 255, 0, 255})) << "content inside the viewport";
    EXPECT_TRUE(ColorNear(At(95, 50), kBackground)) << "hidden mask graphic";
    EXPECT_TRUE(ColorNear(At(120, 100), kBackground)) << "content above the viewport is masked";
    EXPECT_TRUE(ColorNear(At(120, 10), kBackground)) << "content below the viewport is masked";
    EXPECT_TRUE(ColorNear(At(20, 120), Color32{255, 255, 0, 255})) << "after the mask";
}

TEST_F(UiRenderTest, RectMaskClipsChildren) {
    GameObject* clip = Element(canvas_, Rect(40, 40, 40, 40));
    clip->AddComponent<ui::RectMask2D>();
    // On screen the panel covers x from 10 to 110 and y from 50 to 70, and the clip rect 40 to 80.
    // The points at x = 30 and x = 90 are thus on the panel but outside the clip.
    Panel(clip, Rect(-30, 10, 100, 20), Color(1, 0, 1, 1));
    Frame();
    EXPECT_TRUE(ColorNear(At(60, 60), Color32{255, 0, 255, 255}));
    EXPECT_TRUE(ColorNear(At(30, 60), kBackground)) << "left of the clip rect";
    EXPECT_TRUE(ColorNear(At(90, 60), kBackground)) << "right of the clip rect";
}

TEST_F(UiRenderTest, OverlaysDrawOverCamerasInCanvasOrder) {
    GameObject* cam = GameObject::Create("camera");
    auto* camera = cam->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.2f, 0.2f, 0.2f, 1.0f));
    GameObject* top = NewCanvas(5);
    Panel(top, Rect(0, 0, 50, 50), Color(0, 1, 0, 1));
    Panel(canvas_, Rect(0, 0, 80, 80), Color(1, 0, 0, 1));  // canvas order 0: under `top`
    Frame();
    // Both panels cover (25, 25), where order 5 must win. (65, 65) is covered by the red one
    // alone, and (120, 120) by neither, which leaves the camera's grey of 0.2 * 255 = 51.
    EXPECT_TRUE(ColorNear(At(25, 25), Color32{0, 255, 0, 255}));
    EXPECT_TRUE(ColorNear(At(65, 65), Color32{255, 0, 0, 255}));
    EXPECT_TRUE(ColorNear(At(120, 120), Color32{51, 51, 51, 255})) << "the camera's clear";
    EXPECT_EQ(renderer_->LastFrame().canvases, 2);
}

// Pixels of a screen region that pass a test.
template <typename Pred>
int CountPixels(const GpuTarget& screen, const Rect& r, Pred pred) {
    // The rect's values are cut to whole pixels, so rects with whole numbers count exactly the
    // area they name.
    const auto pixels = screen.ReadPixels(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                                          static_cast<int>(r.height));
    int n = 0;
    for (const Color32& p : pixels) n += pred(p) ? 1 : 0;
    return n;
}

// One channel above 96 is enough, so white, yellow, red and blue ink all count, while the black
// background and the faintest edge pixels do not.
bool Lit(Color32 p) { return p.r > 96 || p.g > 96 || p.b > 96; }

class TextRenderTest : public UiRenderTest {
protected:
    void TearDown() override {
        // The engine and its texts go first, so the default font is dropped only after the objects
        // that draw with it.
        UiRenderTest::TearDown();
        // The default font goes before exit: the font library's static state must not outlive
        // HarfBuzz's, which ends first at exit.
        ui::FontLibrary::SetDefault(nullptr);
    }

    ui::Text* AddText(const Rect& r, const std::string& text, const Color& color) {
        auto* t = Element(canvas_, r)->AddComponent<ui::Text>();
        t->SetFontSize(28);
        t->SetAlignment(ui::TextAnchor::MiddleCenter);
        t->SetColor(color);
        t->SetText(text);
        return t;
    }
};

TEST_F(TextRenderTest, LatinAndArabicGlyphsLandInsideTheirRects) {
    // Capturing starts before the texts are made, so a missing glyph is caught whether it is
    // logged on setting the text or on drawing it.
    LogCapture log;
    const Rect latinRect(10, 100, 140, 40);
    const Rect arabicRect(10, 30, 140, 40);
    AddText(latinRect, "Hello", Color::White());
    AddText(arabicRect, ui::RtlText::Fix("مرحبا"), Color(1, 1, 0, 1));
    Frame();
    EXPECT_FALSE(log.Contains("[ui]")) << "every glyph was found";
    const int latinInk = CountPixels(screen_, latinRect, Lit);
    const int arabicInk = CountPixels(screen_, arabicRect, [](Color32 p) { return p.r > 96 && p.g > 96 && p.b < 64; });
    EXPECT_GT(latinInk, 60) << "the Latin glyphs drew";
    EXPECT_GT(arabicInk, 60) << "the Arabic glyphs drew, yellow";
    // Nothing outside the two rects.
    const int all = CountPixels(screen_, Rect(0, 0, kSize, kSize), Lit);
    // The whole screen's count must equal the sum of both rects, so one stray pixel elsewhere
    // fails the test. The Arabic rect is counted again with Lit because the yellow test above is
    // stricter and could miss edge pixels.
    EXPECT_EQ(all, latinInk + CountPixels(screen_, arabicRect, Lit));
    // Glyph edges are smooth: some pixels are between ink and background.
    const int edge = CountPixels(screen_, latinRect, [](Color32 p) { return p.r > 30 && p.r < 200; });
    EXPECT_GT(edge, 10);
}

// The same word is drawn plain and styled in one frame, so the plain one serves as the measure for
// what the style adds.
TEST_F(TextRenderTest, OutlineAndUnderlayComeFromTheDistanceField) {
    const Rect plainRect(10, 100, 140, 40);
    const Rect styledRect(10, 30, 140, 40);
    AddText(plainRect, "Hello", Color::White());
    ui::Text* styled = AddText(styledRect, "Hello", Color::White());
    styled->SetOutlineWidth(0.2f);
    styled->SetOutlineColor(Color::Red());
    // White ink and its grey edges have equal red, green and blue, so they can never pass this
    // test; red here has to come from the outline.
    auto red = [](Color32 p) { return p.r > 150 && p.g < 80 && p.b < 80; };
    Frame();
    EXPECT_EQ(CountPixels(screen_, plainRect, red), 0);
    const int outline = CountPixels(screen_, styledRect, red);
    EXPECT_GT(outline, 30) << "a red band around the white face";
    EXPECT_GT(CountPixels(screen_, styledRect, Lit), CountPixels(screen_, plainRect, Lit)) << "the outline widens";

    // The outline is taken off before the underlay goes on. The second frame then also shows that
    // a style changed after the text was drawn takes effect: no red may remain.
    styled->SetOutlineWidth(0.0f);
    styled->SetUnderlayColor(Color(0, 0, 1, 1));
    styled->SetUnderlayOffset(Vector2(3.0f, -3.0f));
    styled->SetUnderlayDilate(0.1f);
    Frame();
    EXPECT_EQ(CountPixels(screen_, styledRect, red), 0);
    // The white face has high red and fails this test, so the count holds just the blue that shows
    // beside the letters.
    EXPECT_GT(CountPixels(screen_, styledRect, [](Color32 p) { return p.b > 150 && p.r < 80; }), 30)
        << "a blue shadow beside the face";
}

}  // namespace
}  // namespace engine::backend
