#pragma once
// engine/ui/Canvas.h — drawing layers: canvases, their scalers, safe-area frames and group faders.
//
// A Canvas marks the root of a drawing layer (or a nested layer inside one). In the Layout slot a
// root canvas is sized and placed (screen-space overlay: it covers the screen and world units are
// pixels; camera space: it faces the canvas camera at planeDistance; world space: it stays where
// it is), then its elements are drawn in hierarchy order (parents before children, siblings in
// sibling order: SetAsLastSibling draws on top) into its DrawList. A nested canvas that overrides
// sorting gets a DrawList of its own, ordered by its sorting layer and order; other nested
// canvases draw inside their parent's list. Ray casts reach a graphic only through a
// GraphicRaycaster on its nearest canvas.
//
// CanvasScaler sets a root canvas's scale factor (constant pixel size, or scaled to a reference
// resolution matching width or height). SafeAreaFitter makes its rectangle cover the screen's
// safe area. CanvasGroup fades, disables and lets hits through a whole subtree (inherited by
// nested groups unless ignoreParentGroups).
//
// Main thread only. Sections: Canvas · CanvasScaler · SafeAreaFitter · CanvasGroup

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/DrawList.h"

namespace engine::ui {

class Graphic;
class RectTransform;
namespace internal {
struct CanvasBuilder;
}

// ---- Canvas -------------------------------------------------------------------------------

class Canvas : public Component {
    ENGINE_COMPONENT(Canvas)
public:
    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    // The camera of a camera-space or world-space canvas (the scene module's Camera component).
    Component* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Component* camera);
    // Distance of a camera-space canvas from its camera, in world units.
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d);

    // A nested canvas that overrides sorting draws in its own list with its own layer and order.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(const std::string& name);
    // The drawing rank of the sorting layer (UI::SortingLayerRank).
    int SortingLayerRank() const;

    // Canvas units per screen pixel's inverse: 2 draws everything twice as large.
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f);
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v);

    // True when no enabled canvas stands above this one.
    bool IsRootCanvas() const;
    // The top canvas of this one's tree (itself for a root).
    Canvas* RootCanvas() const;
    // The canvas whose DrawList holds this canvas's elements.
    Canvas* DrawOwner() const;
    // Whether this canvas sorts (and draws) on its own: a root, or a nested canvas overriding sorting.
    bool OwnsDrawList() const { return IsRootCanvas() || overrideSorting_; }
    // The last built draw list (empty for a canvas that draws inside its parent's list).
    const DrawList& GetDrawList() const { return drawList_; }
    // Graphics drawn in the last build in draw order (module use: ray casts).
    const std::vector<Ref<Graphic>>& DrawnGraphics() const { return graphics_; }
    int EnableOrder() const { return enableOrder_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnFieldAnimated() override;
    static void DeclareFields(FieldList<Canvas>& f);

private:
    friend struct internal::CanvasBuilder;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Component> worldCamera_;
    float planeDistance_ = 100.0f;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    std::string sortingLayerName_ = "Default";
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;

    DrawList drawList_;
    std::vector<Ref<Graphic>> graphics_;
    int enableOrder_ = 0;
};

// ---- CanvasScaler -------------------------------------------------------------------------

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// Sets the scale factor of the root canvas on its object every Layout slot.
class CanvasScaler : public Component {
    ENGINE_COMPONENT(CanvasScaler)
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // ConstantPixelSize: the factor used as it is.
    float scaleFactor = 1.0f;
    // ScaleWithScreenSize: the resolution the layout was designed for, in pixels.
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height, between them a logarithmic blend.
    float matchWidthOrHeight = 0.0f;
    // ConstantPhysicalSize: the dpi the layout was designed for.
    float defaultSpriteDpi = 96.0f;
    float referencePixelsPerUnit = 100.0f;

    // The factor for a screen of that size (pixels) and dpi.
    float ComputeScaleFactor(Vector2 screenSize, float dpi) const;

    static void DeclareFields(FieldList<CanvasScaler>& f);
};

// ---- SafeAreaFitter -----------------------------------------------------------------------

// Sets its RectTransform's anchors to the screen's safe area (UI::SafeArea) every Layout slot and
// zeroes its offsets; meant as a full-screen child of a root canvas.
class SafeAreaFitter : public Component {
    ENGINE_COMPONENT(SafeAreaFitter)
public:
    void OnEnable() override;
    void OnDisable() override;
    // Applies the current safe area now.
    void Apply();
};

// ---- CanvasGroup --------------------------------------------------------------------------

class CanvasGroup : public Component {
    ENGINE_COMPONENT(CanvasGroup)
public:
    // Multiplies the alpha of everything below (0..1).
    float Alpha() const { return alpha_; }
    void SetAlpha(float a);
    // When false, selectables below ignore input and show their disabled look.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // When false, ray casts pass through everything below.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on);
    // When true, groups above this one do not apply below it.
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on);

    // Whether the groups above (and on) `t` allow interaction.
    static bool AllowsInteraction(const Transform& t);
    // Whether the groups above (and on) `t` let ray casts hit.
    static bool AllowsRaycasts(const Transform& t);

    void OnEnable() override;
    void OnDisable() override;
    void OnFieldAnimated() override;
    static void DeclareFields(FieldList<CanvasGroup>& f);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
