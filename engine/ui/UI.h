#pragma once
// engine/ui/UI.h — the interface module: drawing layers, rect layout, graphics and draw lists,
// texts, widgets, pointer events, scroll views and the recycling list package.
//
// What it is for: everything a window of the game is made of. Interface objects are ordinary
// GameObjects whose Transform is a RectTransform, under a Canvas. Components of this module:
//   layers      Canvas, CanvasScaler, SafeAreaFitter, CanvasGroup          (Canvas.h)
//   layout      RectTransform (RectTransform.h); LayoutElement, Horizontal/Vertical/Grid
//               layout groups, ContentSizeFitter, AspectRatioFitter        (Layout.h)
//   graphics    Graphic, VertexHelper, mesh modifiers (Shadow, Outline), HitArea (Graphic.h);
//               Image, RawImage, SpriteAtlas (Image.h); Mask, RectMask2D (Mask.h)
//   texts       Font, FontLibrary (Font.h); Text, WorldText (Text.h); RtlText (RtlText.h)
//   events      EventSystem, GraphicRaycaster, event data and handler interfaces (EventSystem.h)
//   widgets     Selectable, Button (Selectable.h); Toggle, ToggleGroup (Toggle.h); Slider,
//               Scrollbar (Slider.h); InputField (InputField.h); ScrollRect (ScrollRect.h)
//   lists       the recycling list and grid package (lists/RecycledList.h, lists/RecycledGrid.h)
// What the backend draws: each canvas's DrawList (DrawList.h), listed by UI::DrawLists().
//
// Ownership and lifetime: components belong to their objects; the module keeps only weak
// registrations (enabled canvases, ray casters, event systems) that components add in OnEnable
// and drop in OnDisable. Fonts and textures are shared assets (std::shared_ptr).
//
// Threads: main thread only.
//
// Where in the frame the work happens (Install registers both systems):
//   EventDispatch  every enabled EventSystem reads the pointers fed to it (mouse, touches, tests)
//                  and sends pointer, drag, scroll and selection events. Ray casts use what the
//                  previous frame's Layout slot laid out and drew.
//   Layout         every canvas is sized to the screen (scaler, safe area), rectangles are
//                  brought up to date, dirty layouts are rebuilt (once each), dirty graphics
//                  rebuild their meshes, every canvas rebuilds its draw list, and every
//                  WorldText rebuilds its own.
// Install also registers the "Font" resource kind (.ttf/.otf) with engine/content.
// Scroll views and widgets move in Update/LateUpdate like other components.
//
// Errors: bad input (a missing font file, a malformed tag, a missing sprite) is logged as
// "[ui] what failed: where (detail)" and the call goes on with a neutral result.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
class Component;
}  // namespace engine

namespace engine::ui {

class Canvas;
struct DrawList;

// Conversions through a camera component (the scene module's Camera); until one is installed
// every canvas behaves as a screen-space overlay, where world units are screen pixels.
struct CameraBridge {
    // A world-space ray through a screen point (pixels from the bottom left); false when none.
    std::function<bool(const Component* camera, Vector2 screenPoint, Vector3& origin, Vector3& direction)>
        screenPointToRay;
    // A world point as a screen point in pixels.
    std::function<Vector2(const Component* camera, const Vector3& world)> worldToScreenPoint;
    // The camera's world placement, for camera-space canvases (position, rotation, and the
    // world height the view covers at one unit of distance; 0 for an orthographic camera,
    // then `orthoHeight` is the view's world height).
    std::function<bool(const Component* camera, Vector3& position, Quaternion& rotation, float& heightAtUnitDistance,
                       float& orthoHeight)>
        placement;
};

class UI {
public:
    // Registers the event system (EventDispatch slot) and the layout/canvas rebuild (Layout slot).
    static void Install(Engine& engine);

    // ---- Screen ----
    // The screen size in pixels; canvases follow it in the next Layout slot.
    static void SetScreenSize(Vector2 pixels);
    static Vector2 ScreenSize();
    // The safe area in pixels (bottom-left origin); the whole screen unless set.
    static void SetSafeArea(const Rect& pixels);
    static Rect SafeArea();
    static void SetDpi(float dpi);
    static float Dpi();

    static void SetCameraBridge(CameraBridge bridge);

    // ---- Sorting layers ----
    // Sets the sorting layer names, bottom first ("Default" is always known).
    static void SetSortingLayers(const std::vector<std::string>& names);
    // The drawing rank of a sorting layer name; unknown names are added at the top.
    static int SortingLayerRank(const std::string& name);

    // ---- The frame's work ----
    // Runs the Layout slot's work now (sizes canvases, rebuilds layouts and meshes); draw lists
    // are rebuilt only when something drawn changed since the last call, or a root canvas moved.
    static void UpdateCanvases();
    // How many root canvas draw lists UpdateCanvases has built (tests and benchmarks).
    static std::uint64_t DrawListBuilds();
    // The draw lists of every enabled root canvas and every nested canvas that overrides
    // sorting, in drawing order (sorting layer, then sorting order, then enable order).
    static std::vector<const DrawList*> DrawLists();
};

}  // namespace engine::ui
