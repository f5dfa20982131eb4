/*
 * Declares the contracts and components that turn reported sizes into child rectangles. An axis is
 * an int here, 0 for horizontal and 1 for vertical, and indexes the two-element arrays in which
 * groups keep totals and per-axis settings. A group is element and controller at once: the
 * calculate step stores its totals, an enclosing group can read them through the size getters, and
 * the set step places its children. Since those getters return stored totals, the calculate step
 * of an axis has to run before its sizes are read and before the matching set step.
 */
#pragma once
// engine/ui/Layout.h — automatic layout: element sizes, layout groups and fitters.
//
// Layout elements report minimum, preferred and flexible sizes (ILayoutElement: Text, Image,
// LayoutElement, layout groups); layout controllers set sizes and positions (ILayoutController:
// the groups set their children, ILayoutSelfController: ContentSizeFitter and AspectRatioFitter
// set their own rectangle). A layout is marked dirty (LayoutRebuilder::MarkLayoutForRebuild) when
// an element's content or a group's settings change; the marks gather at the topmost enclosing
// layout group, and each marked root is rebuilt once in the Layout slot, before drawing:
// horizontal inputs bottom-up, horizontal sizes top-down, then the same vertically.
// Marks made while a rebuild runs are ignored (the rebuild already covers them).
//
// Negative values of LayoutElement properties mean "not set". Main thread only.
// Sections: interfaces · LayoutElement · LayoutUtility · LayoutGroup and its kinds · fitters ·
// LayoutRebuilder

#include <array>
#include <utility>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

// Used here by pointer and reference, so the forward declaration is enough and this header need
// not include RectTransform.h.
class RectTransform;

// ---- Interfaces ---------------------------------------------------------------------------

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Split by axis so that the vertical call can rely on widths already set by the horizontal
    // pass, as a wrapped text needs: its height follows from its width.
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    // Among several elements on one object the highest priority wins.
    virtual int LayoutPriority() const = 0;
};

// The two kinds derived from this add no methods. They are tags which RectTransform::Links tests
// with dynamic_cast to record whether a controller sizes itself or lays out children, so a new
// controller has to derive from the right one to be sorted correctly.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
// A controller that lays out its children.
class ILayoutGroup : public ILayoutController {};
// A controller that sizes its own rectangle.
class ILayoutSelfController : public ILayoutController {};

// Separate from ILayoutElement so that a component can opt its object out without reporting sizes.
// RectTransform::Links keeps the first ignorer it finds on an object; a second one there is not
// recorded.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

// Where content sits in its box (also the alignment of texts).
enum class TextAnchor {
    // The order is row by row, so the value divided by 3 is the row and the remainder is the
    // column: MiddleRight is 5, which gives row 1 and column 2. Reordering the names would also
    // change the meaning of anchors written as numbers.
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
// Templates may name the anchor ("MiddleCenter") as well as number it.
inline auto EnumNames(TextAnchor) {
    using A = TextAnchor;
    // The length has to follow the enum. With an anchor added to the count but not to the list,
    // the last entry would be value-initialized: a null name paired with UpperLeft.
    return std::array<std::pair<const char*, A>, 9>{{{"UpperLeft", A::UpperLeft},
                                                     {"UpperCenter", A::UpperCenter},
                                                     {"UpperRight", A::UpperRight},
                                                     {"MiddleLeft", A::MiddleLeft},
                                                     {"MiddleCenter", A::MiddleCenter},
                                                     {"MiddleRight", A::MiddleRight},
                                                     {"LowerLeft", A::LowerLeft},
                                                     {"LowerCenter", A::LowerCenter},
                                                     {"LowerRight", A::LowerRight}}};
}

// Whole units per side. Nothing clamps them, so a negative side reduces the sum: left 10 and right
// -4 make Horizontal() return 6.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

// ---- LayoutElement ------------------------------------------------------------------------

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
    ENGINE_COMPONENT(LayoutElement)
public:
    // The flag sits beside the sizes, so one component can both describe an object and take it out
    // of its group without losing the values set on it.
    bool IgnoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool v);
    float MinWidth() const override { return minWidth_; }
    void SetMinWidth(float v);
    float MinHeight() const override { return minHeight_; }
    void SetMinHeight(float v);
    float PreferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v);
    float PreferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v);
    float FlexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v);
    float FlexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v);
    int LayoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int v);

    // Nothing to calculate in either step: the sizes are stored by the setters and the getters
    // return them as they are.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    void OnEnable() override;
    void OnDisable() override;
    static void DeclareFields(FieldList<LayoutElement>& f);

private:
    void SetDirty();
    bool ignoreLayout_ = false;
    // The unset mark lies below zero so that zero stays a real request: a minimum width of 0 asks
    // for no width, while -1 leaves the question to other elements on the object.
    float minWidth_ = -1.0f, minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f, preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f, flexibleHeight_ = -1.0f;
    // One above the 0 that LayoutGroup reports, so a LayoutElement placed on the same object as a
    // group takes precedence over the group's calculated totals by default.
    int layoutPriority_ = 1;
};

// ---- LayoutUtility ------------------------------------------------------------------------

namespace LayoutUtility {
// The winning value among the object's enabled layout elements (0 when none sets it).
float GetMinSize(const RectTransform& rect, int axis);
// The axis is 0 for width and 1 for height, as the named wrappers below pass it.
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
inline float GetMinWidth(const RectTransform& r) { return GetMinSize(r, 0); }
inline float GetMinHeight(const RectTransform& r) { return GetMinSize(r, 1); }
inline float GetPreferredWidth(const RectTransform& r) { return GetPreferredSize(r, 0); }
inline float GetPreferredHeight(const RectTransform& r) { return GetPreferredSize(r, 1); }
inline float GetFlexibleWidth(const RectTransform& r) { return GetFlexibleSize(r, 0); }
inline float GetFlexibleHeight(const RectTransform& r) { return GetFlexibleSize(r, 1); }
}  // namespace LayoutUtility

// ---- LayoutGroup --------------------------------------------------------------------------

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
    ENGINE_COMPONENT(LayoutGroup)
public:
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(const RectOffset& p);
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a);

    void CalculateLayoutInputHorizontal() override;
    // Empty in the base, like both set steps below, so a derived group that needs the vertical
    // pass has to override it; otherwise the vertical totals keep their earlier values.
    void CalculateLayoutInputVertical() override {}
    // The six size getters return what was last stored for their axis and calculate nothing. Read
    // before the calculate step of the current rebuild, they give the totals of the previous one,
    // or 0 if there was none.
    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }
    // Lowest of the two priorities in this header, which lets explicit values from a LayoutElement
    // on the same object override the group's own totals.
    int LayoutPriority() const override { return 0; }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChildrenChanged() override;
    static void DeclareFields(FieldList<LayoutGroup>& f);

protected:
    // Protected, so a plain LayoutGroup can't be constructed directly; it exists as the base of
    // the concrete groups.
    LayoutGroup() = default;
    RectTransform& OwnRect() const;
    void SetDirty();
    // The axis indexes the array unchecked, here and in the two getters below, so anything but 0
    // or 1 reads out of bounds.
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // The axis comes last, after three floats. Numbers convert implicitly between float and int,
    // so a call with the arguments in the wrong order can still compile.
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    void SetChildAlongAxis(RectTransform& child, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
    // Mind the last float when switching between the two families: in this four-argument form it
    // is the scale factor, while in the four-argument SetChildAlongAxis it is the size.
    void SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float scaleFactor) const;
    void SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float size, float scaleFactor) const;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    // Active children that take part in the layout, in sibling order.
    std::vector<RectTransform*> rectChildren_;

private:
    // Indexed by axis, width first. They start at 0 and not at the negative unset mark, so a group
    // that was never calculated reports real zero sizes. Being private, they are reached from
    // derived groups through the protected accessors above.
    float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
    int dimensionsToken_ = 0;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(HorizontalOrVerticalLayoutGroup)
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float s);
    bool ChildForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool v);
    bool ChildForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool v);
    bool ChildControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool v);
    bool ChildControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool v);
    bool ChildScaleWidth() const { return scale_[0]; }
    void SetChildScaleWidth(bool v);
    bool ChildScaleHeight() const { return scale_[1]; }
    void SetChildScaleHeight(bool v);
    bool ReverseArrangement() const { return reverse_; }
    void SetReverseArrangement(bool v);
    static void DeclareFields(FieldList<HorizontalOrVerticalLayoutGroup>& f);

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    // The axis being worked on and the direction in which the children run are separate arguments,
    // so one routine can serve both the horizontal and the vertical group, along the row or column
    // as well as across it.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    // The results come back through the three reference arguments. The control and expand choices
    // are passed in, so the caller picks the entries for the axis it is working on.
    void GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                       float& flexible) const;
    float spacing_ = 0.0f;
    // Entry 0 is for width and entry 1 for height in these three arrays, as the getters above read
    // them. By default the group controls child sizes and forces expansion on both axes, and
    // leaves child scale out.
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
    bool scale_[2] = {false, false};
    bool reverse_ = false;
};

// Overrides the four layout steps because LayoutGroup leaves three of them empty. Dropping one of
// those overrides would still compile, but that step would then silently do nothing.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(HorizontalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class GridLayoutGroup : public LayoutGroup {
    ENGINE_COMPONENT(GridLayoutGroup)
public:
    // Ordered so that the value modulo 2 tells left from right and the value divided by 2 tells
    // upper from lower: LowerLeft is 2, which gives left (0) and lower (1).
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner c);
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis a);
    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s);
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 s);
    // Carries a Get prefix, unlike its neighbours, since the plain name already belongs to the
    // nested enum.
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint c);
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // Both passes share one routine and differ just in the axis, so a change to the cell
    // arrangement belongs in SetCellsAlongAxis, where it reaches both.
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }
    static void DeclareFields(FieldList<GridLayoutGroup>& f);

private:
    void SetCellsAlongAxis(int axis);
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

// ---- Fitters ------------------------------------------------------------------------------

class ContentSizeFitter : public Component, public ILayoutSelfController {
    ENGINE_COMPONENT(ContentSizeFitter)
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode HorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode m);
    FitMode VerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode m);

    // Each pass fits its own axis. Fitting the height in the vertical pass means the width is
    // already settled when a height that depends on it is asked for.
    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void OnEnable() override;
    void OnDisable() override;
    static void DeclareFields(FieldList<ContentSizeFitter>& f);

private:
    void Fit(int axis);
    void SetDirty();
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
    int dimensionsToken_ = 0;
};

class AspectRatioFitter : public Component, public ILayoutSelfController {
    ENGINE_COMPONENT(AspectRatioFitter)
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
    AspectMode GetAspectMode() const { return aspectMode_; }
    void SetAspectMode(AspectMode m);
    // Width divided by height.
    float AspectRatio() const { return aspectRatio_; }
    void SetAspectRatio(float r);

    // The ratio ties both sides together, so UpdateRect takes no axis and runs once, in the
    // horizontal pass; the vertical step stays empty.
    void SetLayoutHorizontal() override { UpdateRect(); }
    void SetLayoutVertical() override {}
    void OnEnable() override;
    void OnDisable() override;
    static void DeclareFields(FieldList<AspectRatioFitter>& f);

private:
    void UpdateRect();
    void SetDirty();
    AspectMode aspectMode_ = AspectMode::None;
    // Starts square. With a ratio of 1.5, a height of 200 goes with a width of 300.
    float aspectRatio_ = 1.0f;
    int dimensionsToken_ = 0;
    bool updating_ = false;
};

// ---- LayoutRebuilder ----------------------------------------------------------------------

class LayoutRebuilder {
public:
    // Marks the layout around `rect` for a rebuild in the next Layout slot (ignored while one runs).
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Rebuilds the layout rooted at `rect` now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Rebuilds every marked root (the Layout slot calls it).
    static void RebuildQueued();
};

}  // namespace engine::ui
