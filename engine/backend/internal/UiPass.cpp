/*
 * Turns the interface's draw lists into batcher vertices and indices along two routes.
 * DrawOverlayCanvases binds the screen and appends overlay lists at once, while AddCanvasItems
 * queues draw items that point at their list for a later AppendCanvas call. Both routes meet in
 * AppendCanvas, which expects the target viewport to be bound already, because it converts clip
 * rects to pixels of that viewport. Queued lists are not copied, so a list has to stay alive and
 * unchanged until its items are drawn.
 */
#include "engine/backend/internal/UiPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <limits>

#include "engine/backend/internal/RenderCore.h"
#include "engine/content/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/RenderPipeline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace engine::backend::internal {
namespace {

// A canvas-space rect as the framebuffer pixels it covers (the box around its projected corners).
Vector4 ClipToPixels(const Rect& r, const Matrix4x4& canvasToClip, const Viewport& v) {
    // The bounds start inverted, so the first projected corner replaces all four.
    float xmin = std::numeric_limits<float>::max(), ymin = xmin;
    float xmax = -xmin, ymax = -xmin;
    const Vector2 corners[4] = {r.Min(), {r.x, r.YMax()}, r.Max(), {r.XMax(), r.y}};
    for (const Vector2& c : corners) {
        const Vector4 p = canvasToClip * Vector4(c, 0.0f, 1.0f);
        // Dividing by a zero or negative w would fail or mirror the corner, so a rect that reaches
        // behind the eye is left unclipped instead of being cut in the wrong place.
        if (p.w <= 0.0f) return kNoClip;
        // Maps -1..1 to pixels: with v.x = 0 and v.width = 800, a p.x / p.w of -0.5 gives (-0.25 +
        // 0.5) * 800 = 200.
        const float x = v.x + (p.x / p.w * 0.5f + 0.5f) * v.width;
        const float y = v.y + (p.y / p.w * 0.5f + 0.5f) * v.height;
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
    return {xmin, ymin, xmax, ymax};
}

TextStyle StyleOf(const ui::SdfStyle& sdf, const Texture* atlas) {
    auto color = [](Color32 c) { return ToColor(c); };
    TextStyle t;
    t.outlineWidth = sdf.outlineWidth;
    t.outlineColor = color(sdf.outlineColor);
    t.underlayDilate = sdf.underlayDilate;
    t.underlaySoftness = sdf.underlaySoftness;
    t.underlayOffset = sdf.underlayOffset;
    // Without dilation, softness or an offset the underlay becomes transparent, and the text
    // shader then skips its second atlas read. A negative dilation alone does not switch it on.
    t.underlayColor = (sdf.underlayDilate > 0.0f || sdf.underlaySoftness > 0.0f || sdf.underlayOffset != Vector2(0.0f))
                          ? color(sdf.underlayColor)
                          : Color(0, 0, 0, 0);
    // The shader multiplies the underlay offset by this to go from texels to UV, so a 512 pixel
    // wide atlas gives 1/512. The size check avoids a division by zero.
    if (atlas != nullptr && atlas->Width() > 0 && atlas->Height() > 0) {
        t.texelSize = Vector2(1.0f / atlas->Width(), 1.0f / atlas->Height());
    }
    return t;
}

}  // namespace

void AppendCanvas(RenderCore& core, const void* drawList, const Matrix4x4& viewProjection, bool depthTest) {
    const auto& list = *static_cast<const ui::DrawList*>(drawList);
    // Needed for the clip rects, which are in canvas space. Vertex positions are copied below
    // without this matrix, so they must already be in the space that viewProjection expects.
    const Matrix4x4 canvasToClip = viewProjection * list.canvasToWorld;
    Batcher& batcher = core.batcher;
    for (const ui::DrawCommand& cmd : list.commands) {
        // An empty command has no idx[0] to read below, and a range past the end of the index
        // array would be read out of bounds.
        if (cmd.indexCount == 0 || cmd.firstIndex + cmd.indexCount > list.indices.size()) continue;
        BatchState state;
        state.pipeline = cmd.shader == ui::DrawShader::DistanceFieldText ? Pipeline::Text : Pipeline::Quad;
        state.texture = core.TextureName(cmd.texture);
        state.blend = BlendMode::Alpha;
        state.depthTest = depthTest;
        state.colorWrites = cmd.colorWrites;
        // A mask at depth 0 writes 1, and content inside it, at depth 1, tests against 1. Writing
        // and popping are checked before the plain test because a nested mask command can have a
        // depth above 0 as well.
        if (cmd.writesStencil) {
            state.stencil = StencilMode::Write;
            state.stencilRef = static_cast<std::uint8_t>(cmd.stencilDepth + 1);
        } else if (cmd.popsStencil) {
            state.stencil = StencilMode::Erase;
            state.stencilRef = static_cast<std::uint8_t>(cmd.stencilDepth);
        } else if (cmd.stencilDepth > 0) {
            state.stencil = StencilMode::Test;
            state.stencilRef = static_cast<std::uint8_t>(cmd.stencilDepth);
        }
        if (cmd.material != nullptr) {
            // A canvas material of a game shader draws with its program; the built-in looks
            // only tint.
            const Look look = LookOf(cmd.material, cmd.material->GetRenderQueue());
            state.tint = look.color;
            // Text commands keep their own pipeline and never take a game program. If a quad's
            // program does not build, just this command is dropped and the loop goes on with the
            // next.
            if (state.pipeline == Pipeline::Quad && !core.ApplyGameProgram(state, look, cmd.material)) continue;
        }
        if (state.pipeline == Pipeline::Text) state.textStyle = batcher.AddTextStyle(StyleOf(cmd.sdf, cmd.texture));
        const Vector4 clip = cmd.clipEnabled ? ClipToPixels(cmd.clipRect, canvasToClip, core.CurrentViewport()) : kNoClip;
        const float alphaOnly = cmd.shader == ui::DrawShader::AlphaText ? 1.0f : 0.0f;

        // The command's triangles index the list's vertices; copy the span they use.
        const std::uint32_t* idx = list.indices.data() + cmd.firstIndex;
        // Finds the vertex span in use: indices 40, 41, 42, 42, 43, 40 give lo = 40 and hi = 43,
        // so four vertices are copied.
        std::uint32_t lo = idx[0];
        std::uint32_t hi = idx[0];
        for (std::uint32_t i = 0; i < cmd.indexCount; ++i) {
            lo = std::min(lo, idx[i]);
            hi = std::max(hi, idx[i]);
        }
        // The copy below runs from lo to hi, so checking the highest index covers every vertex it
        // reads.
        if (hi >= list.vertices.size()) continue;
        const int count = static_cast<int>(hi - lo + 1);
        // Asks for count vertices without indices and fills them through the returned pointer. The
        // indices follow in AddIndices, which gets lo because they still count from the start of
        // the list.
        QuadVertex* out = batcher.Add(state, count, nullptr, 0);
        for (int i = 0; i < count; ++i) {
            const ui::UIVertex& v = list.vertices[lo + static_cast<std::uint32_t>(i)];
            out[i].position = v.position;
            out[i].uv = Vector2(v.uv0.x, v.uv0.y);
            out[i].color = v.color;
            out[i].clip = clip;
            // One slot with two meanings: the text shader reads it as extra dilation of the glyph,
            // the quad shader as the flag for taking only alpha from the texture.
            out[i].extra = Vector2(state.pipeline == Pipeline::Text ? v.uv1.x : alphaOnly, 0.0f);
        }
        batcher.AddIndices(idx, static_cast<int>(cmd.indexCount), lo, count);
    }
}

int DrawOverlayCanvases(RenderCore& core) {
    int drawn = 0;
    const Viewport screen{0, 0, core.screenWidth, core.screenHeight};
    // One unit is one pixel with the origin at the bottom left, and the wide depth range keeps
    // elements with a z offset from being cut off.
    const Matrix4x4 ortho =
        glm::ortho(0.0f, static_cast<float>(core.screenWidth), 0.0f, static_cast<float>(core.screenHeight), -1e5f, 1e5f);
    for (const ui::DrawList* list : ui::UI::DrawLists()) {
        if (list == nullptr || list->renderMode != ui::RenderMode::ScreenSpaceOverlay || list->commands.empty()) continue;
        // Setup waits for the first list that really draws, so a frame without overlays neither
        // changes the binding nor clears the stencil. glClear obeys the stencil mask, hence the
        // mask is opened first.
        if (drawn == 0) {
            core.Bind(core.screenFramebuffer, screen);
            // Masks of the overlays start from an empty stencil, whatever the cameras left.
            glStencilMask(0xff);
            glClearStencil(0);
            glClear(GL_STENCIL_BUFFER_BIT);
            core.batcher.Begin(ortho);
        }
        AppendCanvas(core, list, ortho, false);
        ++drawn;
    }
    if (drawn > 0) core.batcher.Flush();
    return drawn;
}

void AddCanvasItems(Camera& camera, std::vector<DrawItem>& items) {
    const Vector3 eye = camera.GetTransform().Position();
    Camera* main = nullptr;
    bool mainKnown = false;
    for (const ui::DrawList* list : ui::UI::DrawLists()) {
        if (list == nullptr || list->renderMode == ui::RenderMode::ScreenSpaceOverlay || list->commands.empty()) continue;
        bool mine = false;
        // An explicit camera wins. Without one, a world-space canvas goes to each camera whose
        // culling mask has its layer, and the remaining canvases go to the main camera.
        if (list->camera != nullptr) {
            mine = list->camera == &camera;
        } else if (list->renderMode == ui::RenderMode::WorldSpace && list->canvas != nullptr) {
            mine = camera.CullingMask().Contains(list->canvas->GetGameObject().Layer());
        } else {
            // The flag is separate from the pointer because null is a valid answer, which then
            // matches no camera and is not looked up again.
            if (!mainKnown) {
                main = Camera::Main();
                mainKnown = true;
            }
            mine = main == &camera;
        }
        if (!mine) continue;
        DrawItem item;
        item.custom = list;
        item.customKind = kCanvasItemKind;
        item.queue = RenderQueue::Transparent;
        item.sortingLayer = list->sortingLayerRank;
        item.sortingOrder = list->sortingOrder;
        // Column 3 of the matrix is the canvas origin in world space, so a large canvas is sorted
        // by that one point.
        item.distance = glm::length(Vector3(list->canvasToWorld[3]) - eye);
        items.push_back(item);
    }
    // Texts on plain objects draw in world space with the renderers.
    for (const ui::WorldText* text : ui::WorldText::All()) {
        const ui::DrawList& list = text->GetDrawList();
        // A world text names no camera; its layer alone decides, so several cameras can each add
        // the same text.
        if (list.commands.empty() || !camera.CullingMask().Contains(text->GetGameObject().Layer())) continue;
        DrawItem item;
        item.custom = &list;
        item.customKind = kCanvasItemKind;
        item.queue = RenderQueue::Transparent;
        item.sortingLayer = ui::UI::SortingLayerRank(text->sortingLayerName);
        item.sortingOrder = text->sortingOrder;
        item.distance = glm::length(text->GetTransform().Position() - eye);
        items.push_back(item);
    }
}

}  // namespace engine::backend::internal
