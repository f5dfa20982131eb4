// Built without the interface module: there are no canvases to draw.
#include "engine/backend/internal/UiPass.h"

namespace engine::backend::internal {

int DrawOverlayCanvases(RenderCore& /*core*/) { return 0; }
void AddCanvasItems(Camera& /*camera*/, std::vector<DrawItem>& /*items*/) {}
void AppendCanvas(RenderCore& /*core*/, const void* /*drawList*/, const Matrix4x4& /*viewProjection*/,
                  bool /*depthTest*/) {}

}  // namespace engine::backend::internal
