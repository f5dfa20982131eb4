#pragma once
// engine/ui/DrawList.h — what a canvas hands to the renderer: vertices, indices and commands.
//
// One DrawList per root canvas (and per nested canvas that overrides sorting), rebuilt in the
// frame's Layout slot. Headless runs stop here: tests inspect the lists; the window backend draws
// them in the order UI::DrawLists() gives, each list's commands in order, each command as
// indexed triangles:
//
//   vertices   UIVertex (Graphic.h) in WORLD space. For a screen-space overlay canvas world
//              units are screen pixels, origin at the bottom left of the screen, y up; draw with
//              an orthographic projection of the screen. For a camera-space or world-space canvas
//              draw with the camera's view and projection (DrawList::camera; null: the main camera).
//              colour = the graphic's colour times the canvas group and renderer alphas (8 bits,
//              not premultiplied); uv0 = texture coordinates; uv1..uv3, normal and tangent as the
//              graphic (or its mesh modifiers) wrote them.
//   indices    32-bit, three per triangle, into `vertices`.
//   commands   one per run of triangles that share texture, material, shader, clip and stencil
//              state: draw indices [firstIndex, firstIndex + indexCount).
//
// Clip rectangles are in the canvas's own space (the root canvas's RectTransform space); map them
// with `canvasToWorld` (for an overlay canvas that gives screen pixels, i.e. a scissor box).
// Stencil: commands inside a Mask have stencilDepth > 0 (draw where stencil == depth); a mask's
// own graphic has writesStencil set (it increments the stencil where it draws, and is drawn with
// colour writes off when its showMaskGraphic is false); after a masked subtree a command with
// popsStencil set restores the stencil by redrawing the mask graphic with decrement.
//
// Text drawn from signed-distance-field atlases uses shader DistanceFieldText: the alpha channel
// of the texture holds the distance (0.5 at the glyph's edge, spread sdfSpread pixels either side
// at the atlas' glyph size); uv1.x carries an extra dilation for bold (0 plain), and the command's
// SdfStyle carries outline and underlay (shadow/glow) settings.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Texture;
class Material;
class Component;
}  // namespace engine

namespace engine::ui {

enum class RenderMode : std::uint8_t { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

struct DrawCommand {
    const Texture* texture = nullptr;  // null: plain white
    const Material* material = nullptr;  // null: the default interface material
    DrawShader shader = DrawShader::Default;
    SdfStyle sdf;
    bool clipEnabled = false;
    Rect clipRect;  // canvas space
    int stencilDepth = 0;
    bool writesStencil = false;
    bool popsStencil = false;
    bool colorWrites = true;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    // The first graphic drawn by this command (for tests and debugging; valid until the next rebuild).
    const Graphic* graphic = nullptr;
};

struct DrawList {
    const Canvas* canvas = nullptr;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    const Component* camera = nullptr;  // camera and world-space canvases
    int sortingLayerRank = 0;
    int sortingOrder = 0;
    Matrix4x4 canvasToWorld{1.0f};
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

}  // namespace engine::ui
