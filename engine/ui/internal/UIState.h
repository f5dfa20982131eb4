#pragma once
// The UI module's shared private state. Not part of the public API.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"

namespace engine {
class Component;
}

namespace engine::ui {
class Canvas;
class GraphicRaycaster;
class RectTransform;
class EventSystem;
}  // namespace engine::ui

namespace engine::ui::internal {

struct UIState {
    CameraBridge cameraBridge;
    Vector2 screenSize{1080.0f, 1920.0f};
    Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
    float dpi = 160.0f;
    bool safeAreaSet = false;
    // Enabled canvases, in the order they were enabled.
    std::vector<Canvas*> canvases;
    std::vector<GraphicRaycaster*> raycasters;
    std::vector<EventSystem*> eventSystems;
    // Layout roots waiting for a rebuild.
    std::vector<Ref<RectTransform>> layoutQueue;
    bool performingLayout = false;
    // Set by anything that changes what is drawn; cleared after the Layout slot's rebuild.
    bool changed = true;
    // Root canvas draw lists built so far (UI::DrawListBuilds).
    std::uint64_t drawListBuilds = 0;
    // Moves on with every change a rectangle can depend on (a driving value, a placement, a
    // parent): a rectangle validated in the current epoch is up to date without looking up.
    std::uint64_t layoutEpoch = 1;
    std::vector<std::string> sortingLayers{"Default"};
};

UIState& State();
// The world ray through a screen point for a canvas camera (null: overlay, along +z).
bool ScreenRay(const Component* camera, Vector2 screenPoint, Vector3& origin, Vector3& direction);
inline void MarkUIChanged() { State().changed = true; }
inline void MarkLayoutChanged() { ++State().layoutEpoch; }

}  // namespace engine::ui::internal
