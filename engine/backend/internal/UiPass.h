#pragma once
// Drawing the interface's draw lists with the batcher: overlay canvases after the cameras, and
// camera-space or world-space canvases as items sorted with a camera's renderers. Built without
// the interface module it draws nothing. Private to the backend.

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Camera;
struct DrawItem;
}  // namespace engine

namespace engine::backend::internal {

class RenderCore;

// Item kind of a canvas's draw list among a camera's draw items (DrawItem::custom is the list).
inline constexpr int kCanvasItemKind = 0x55490001;

// Draws every screen-space overlay canvas into the bound screen; returns how many were drawn.
int DrawOverlayCanvases(RenderCore& core);
// Adds the camera's camera-space and world-space canvases, and the world texts it sees, to its items.
void AddCanvasItems(Camera& camera, std::vector<DrawItem>& items);
// Appends one canvas's draw list (DrawItem::custom) to the batcher, which draws with
// `viewProjection` into the bound viewport; canvases among a camera's renderers are depth tested.
void AppendCanvas(RenderCore& core, const void* drawList, const Matrix4x4& viewProjection, bool depthTest);

}  // namespace engine::backend::internal
