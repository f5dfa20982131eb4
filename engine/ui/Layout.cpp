/*
 * Computes sizes and positions for trees of UI rectangles from the minimum, preferred and flexible
 * sizes their components report. Setters, enable and disable hooks and dimension callbacks go
 * through MarkLayoutForRebuild, which queues the topmost rectangle of a chain of layout groups,
 * and RebuildQueued later rebuilds the queued roots. A rebuild handles the horizontal axis fully
 * before the vertical one: sizes are gathered from the leaves up, then applied from the root down.
 * Groups carry state between those steps in rectChildren_ and the per-axis totals, so calculation
 * has to precede control. The shared performingLayout flag stops changes made by a rebuild from
 * queuing another.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/Fields.h"
#include "engine/ui/internal/UIState.h"


namespace engine::ui {

ENGINE_DEFINE_COMPONENT(LayoutElement, Component)
ENGINE_DEFINE_COMPONENT(LayoutGroup, Component)
ENGINE_DEFINE_COMPONENT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
ENGINE_DEFINE_COMPONENT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
ENGINE_DEFINE_COMPONENT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
ENGINE_DEFINE_COMPONENT(GridLayoutGroup, LayoutGroup)
ENGINE_DEFINE_COMPONENT(ContentSizeFitter, Component)
ENGINE_DEFINE_COMPONENT(AspectRatioFitter, Component)

namespace {
// Yields null when the object's transform is not a RectTransform. Callers here either test for
// that or pass the result to MarkLayoutForRebuild, which accepts null.
RectTransform* RectOf(const Component& c) { return AsRect(&c.GetTransform()); }

}  // namespace

// ---- LayoutElement ------------------------------------------------------------------------

void LayoutElement::DeclareFields(FieldList<LayoutElement>& f) {
    f.Add("ignoreLayout", &LayoutElement::ignoreLayout_);
    f.Add("minWidth", &LayoutElement::minWidth_);
    f.Add("minHeight", &LayoutElement::minHeight_);
    f.Add("preferredWidth", &LayoutElement::preferredWidth_);
    f.Add("preferredHeight", &LayoutElement::preferredHeight_);
    f.Add("flexibleWidth", &LayoutElement::flexibleWidth_);
    f.Add("flexibleHeight", &LayoutElement::flexibleHeight_);
    f.Add("layoutPriority", &LayoutElement::layoutPriority_);
}

// A disabled element contributes nothing to GetLayoutProperty, so a change to it cannot alter the
// layout and needs no rebuild.
void LayoutElement::SetDirty() {
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(RectOf(*this));
}

// The generated setters return early on an unchanged value, so code that assigns the same size
// every frame does not trigger a rebuild every frame.
#define LAYOUT_SETTER(Name, field, Type)  \
    void LayoutElement::Set##Name(Type v) { \
        if (field == v) return;           \
        field = v;                        \
        SetDirty();                       \
    }
LAYOUT_SETTER(IgnoreLayout, ignoreLayout_, bool)
LAYOUT_SETTER(MinWidth, minWidth_, float)
LAYOUT_SETTER(MinHeight, minHeight_, float)
LAYOUT_SETTER(PreferredWidth, preferredWidth_, float)
LAYOUT_SETTER(PreferredHeight, preferredHeight_, float)
LAYOUT_SETTER(FlexibleWidth, flexibleWidth_, float)
LAYOUT_SETTER(FlexibleHeight, flexibleHeight_, float)
LAYOUT_SETTER(LayoutPriority, layoutPriority_, int)
#undef LAYOUT_SETTER

void LayoutElement::OnEnable() { SetDirty(); }
// Marks directly, without the IsActiveAndEnabled test in SetDirty, because losing this element's
// values changes the layout too.
void LayoutElement::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(RectOf(*this)); }

// ---- LayoutUtility ------------------------------------------------------------------------

namespace LayoutUtility {

namespace {
// Resolves one property over the layout elements on a rectangle. The highest priority that
// supplies a non-negative value wins, and among equal priorities the largest value wins. With
// priority 0 reporting 100 and 120 and priority 1 reporting 80, the result is 80; if priority 1
// reports -1 instead, it is 120. The default is returned when no enabled element supplies a value.
template <typename Getter>
float GetLayoutProperty(const RectTransform& rect, Getter property, float defaultValue) {
    float value = defaultValue;
    int maxPriority = std::numeric_limits<int>::min();
    const internal::NodeLinks& links = rect.Links();
    for (int i = 0; i < links.layoutElementCount; ++i) {
        if (!links.layoutElementOwners[i]->IsActiveAndEnabled()) continue;
        const ILayoutElement& e = *links.layoutElements[i];
        const int priority = e.LayoutPriority();
        if (priority < maxPriority) continue;
        // The value is read before maxPriority is touched, so an element that leaves the property
        // unset does not block lower priorities.
        const float prop = property(e);
        // Negative values mean "not set by this element".
        if (prop < 0.0f) continue;
        if (priority > maxPriority) {
            value = prop;
            maxPriority = priority;
        } else if (prop > value) {
            value = prop;
        }
    }
    return value;
}
}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f)
                     : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
}

// Takes the larger of minimum and preferred, because the two are resolved separately and may come
// from different elements. A minimum of 80 with a preferred size of 50 gives 80, so callers can
// interpolate from minimum to preferred without the size shrinking.
float GetPreferredSize(const RectTransform& rect, int axis) {
    if (axis == 0) {
        return std::max(GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f),
                        GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f));
    }
    return std::max(GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f),
                    GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f));
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f)
                     : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

}  // namespace LayoutUtility

// ---- LayoutGroup --------------------------------------------------------------------------

void LayoutGroup::DeclareFields(FieldList<LayoutGroup>& f) {
    f.Add("padding", &LayoutGroup::padding_);
    f.Add("childAlignment", &LayoutGroup::childAlignment_);
}

// Adds a RectTransform when the object has none, so even this const accessor can change the game
// object. OnDisable uses RectOf instead and does nothing when there is no rectangle.
RectTransform& LayoutGroup::OwnRect() const {
    if (RectTransform* rt = RectOf(*this)) return *rt;
    return *GetGameObject().AddComponent<RectTransform>();
}

// Has no equality test, unlike the other setters, so assigning the same padding still requests a
// rebuild.
void LayoutGroup::SetPadding(const RectOffset& p) {
    padding_ = p;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
    if (childAlignment_ == a) return;
    childAlignment_ = a;
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(&OwnRect());
}

void LayoutGroup::OnEnable() {
    RectTransform& rt = OwnRect();
    // A nonzero token means the callback is already registered; without the test, enabling twice
    // would subscribe twice. The callback makes an outside resize of this rectangle lay out the
    // children again, while resizes during a rebuild are ignored by MarkLayoutForRebuild.
    if (dimensionsToken_ == 0) {
        dimensionsToken_ = rt.DimensionsChanged.Add([this] { SetDirty(); }, this);
    }
    SetDirty();
}

void LayoutGroup::OnDisable() {
    if (RectTransform* rt = RectOf(*this)) {
        // The callback captures this, so it is removed by owner here, and the token is reset to
        // let the next OnEnable subscribe again.
        rt->DimensionsChanged.RemoveOwner(this);
        dimensionsToken_ = 0;
        LayoutRebuilder::MarkLayoutForRebuild(rt);
    }
}

void LayoutGroup::OnTransformChildrenChanged() { SetDirty(); }

// Rebuilds rectChildren_, the child list that the later steps on both axes read. Derived groups
// call this before their own horizontal calculation; otherwise they would measure and place a
// stale set of children. Inactive children, children without a RectTransform and ignored ones are
// left out.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Transform* child : OwnRect().Children()) {
        auto* rect = AsRect(child);
        if (rect == nullptr || !rect->GetGameObject().ActiveInHierarchy()) continue;
        const internal::NodeLinks& links = rect->Links();
        // A child is ignored only if its ignorer exists, is enabled and asks for it, so disabling
        // that component puts the child back into the layout.
        const bool ignored = links.ignorer != nullptr && links.ignorerOwner->IsActiveAndEnabled() && links.ignorer->IgnoreLayout();
        if (!ignored) rectChildren_.push_back(rect);
    }
}

// Returns the distance from the left or top edge at which content starts, with the leftover space
// split by alignment. For a width of 200, padding of 10 on both sides and content of 100, the
// surplus is 80, and centred alignment gives 10 + 80 * 0.5 = 50. When the content is too large the
// surplus is negative, so centred content overflows on both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const float available = OwnRect().GetRect().Size()[axis];
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

// Reads the anchor value as a row-major 3 by 3 grid: the remainder is the column and the quotient
// the row, each mapped to 0, 0.5 or 1. Value 5 gives column 2 and row 1, that is 1.0 horizontally
// and 0.5 vertically. Reordering the enum would break this.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

// This overload keeps the child's current size and only moves it; the one taking a size also
// writes sizeDelta.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) const {
    SetChildAlongAxisWithScale(child, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    SetChildAlongAxisWithScale(child, axis, pos, size, 1.0f);
}

// Places the child's near edge at pos, measured from the parent's left or top edge. The anchored
// position refers to the pivot, so the scaled distance from edge to pivot is added.
void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float scaleFactor) const {
    // Both anchors go to the parent's top left corner. With the anchors together, sizeDelta is the
    // actual size and does not depend on the parent's.
    child.SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    Vector2 p = child.AnchoredPosition();
    const float size = child.SizeDelta()[axis];
    // Layout positions grow downwards while anchored y grows upwards, hence the negation and the
    // use of 1 - pivot. On the vertical axis, pos 10, size 40, pivot 0.5 and scale 1 give -10 - 20
    // = -30.
    p[axis] = axis == 0 ? pos + size * child.Pivot()[axis] * scaleFactor
                        : -pos - size * (1.0f - child.Pivot()[axis]) * scaleFactor;
    child.SetAnchoredPosition(p);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& child, int axis, float pos, float size,
                                             float scaleFactor) const {
    child.SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    Vector2 d = child.SizeDelta();
    d[axis] = size;
    // Only the component for this axis changes, which keeps the size set by the other axis's pass.
    child.SetSizeDelta(d);
    Vector2 p = child.AnchoredPosition();
    p[axis] = axis == 0 ? pos + size * child.Pivot()[axis] * scaleFactor
                        : -pos - size * (1.0f - child.Pivot()[axis]) * scaleFactor;
    child.SetAnchoredPosition(p);
}

// ---- Horizontal and vertical groups -------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::DeclareFields(FieldList<HorizontalOrVerticalLayoutGroup>& f) {
    f.Add("spacing", &HorizontalOrVerticalLayoutGroup::spacing_);
    f.Add("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverse_);
    using G = HorizontalOrVerticalLayoutGroup;
    // These settings live in two-element arrays indexed by axis, and a pointer to member cannot
    // name a single array element, so they are declared through accessors.
    f.AddProperty("childControlWidth", &G::ChildControlWidth, &G::SetChildControlWidth);
    f.AddProperty("childControlHeight", &G::ChildControlHeight, &G::SetChildControlHeight);
    f.AddProperty("childForceExpandWidth", &G::ChildForceExpandWidth, &G::SetChildForceExpandWidth);
    f.AddProperty("childForceExpandHeight", &G::ChildForceExpandHeight, &G::SetChildForceExpandHeight);
    f.AddProperty("childScaleWidth", &G::ChildScaleWidth, &G::SetChildScaleWidth);
    f.AddProperty("childScaleHeight", &G::ChildScaleHeight, &G::SetChildScaleHeight);
}

#define HV_SETTER(Name, expr, Type) \
    void HorizontalOrVerticalLayoutGroup::Set##Name(Type v) { \
        if (expr == v) return;      \
        expr = v;                   \
        SetDirty();                 \
    }
// Index 0 is the horizontal axis and index 1 the vertical one, matching the axis argument used
// throughout the layout code.
HV_SETTER(Spacing, spacing_, float)
HV_SETTER(ChildForceExpandWidth, forceExpand_[0], bool)
HV_SETTER(ChildForceExpandHeight, forceExpand_[1], bool)
HV_SETTER(ChildControlWidth, control_[0], bool)
HV_SETTER(ChildControlHeight, control_[1], bool)
HV_SETTER(ChildScaleWidth, scale_[0], bool)
HV_SETTER(ChildScaleHeight, scale_[1], bool)
HV_SETTER(ReverseArrangement, reverse_, bool)
#undef HV_SETTER

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled counts as rigid at its current sizeDelta: minimum and
    // preferred are equal, and its own layout elements are not consulted.
    if (!controlSize) {
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Force expand guarantees a share of at least 1 and keeps larger ones: 0 becomes 1, while 3
    // stays 3.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

// Computes the group's own totals for one axis. Along the stacking direction child sizes and
// spacing add up; across it the largest child decides. Three children with a minimum of 50,
// spacing 10 and total padding 20 give 20 + 3 * 60 - 10 = 190 along the stack, but 70 across it.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
    // True when this axis is perpendicular to the stacking direction: axis 0 of a vertical group
    // or axis 1 of a horizontal one.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, control_[axis], forceExpand_[axis], min, preferred, flexible);
        if (scale_[axis]) {
            const float s = child->LocalScale()[axis];
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds spacing after every child, so the one after the last is taken off. An empty
    // group added none and keeps its padding as the total.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Rounding or a negative scale could leave preferred below minimum, which would upset the
    // interpolation in SetChildrenAlongAxis.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Places the children using the totals stored by CalcAlongAxis for the same axis. It reads this
// group's current rectangle, so the parent and any controller of the rectangle itself must have
// set its size first.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = OwnRect().GetRect().Size()[axis];
    const bool controlSize = control_[axis];
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const int count = static_cast<int>(rectChildren_.size());
    // Reversal only changes the order of visiting; the positions are still handed out from the
    // left or top.
    auto childAt = [&](int i) -> RectTransform& {
        return *rectChildren_[static_cast<std::size_t>(reverse_ ? count - 1 - i : i)];
    };
    if (alongOtherAxis) {
        const float inner = size - static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
        for (int i = 0; i < count; ++i) {
            RectTransform& child = childAt(i);
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand_[axis], min, preferred, flexible);
            const float s = scale_[axis] ? child.LocalScale()[axis] : 1.0f;
            // Across the stack a child fills the inner space if it is flexible and otherwise stops
            // at its preferred size, but never goes below its minimum. With size 200, inner space
            // 180, minimum 50 and preferred 100, a rigid child gets 100 and a flexible one 180.
            // The inner max keeps the upper bound at or above the lower one, which std::clamp
            // requires.
            const float required = std::clamp(inner, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float start = GetStartOffset(axis, required * s);
            if (controlSize) {
                SetChildAlongAxisWithScale(child, axis, start, required, s);
            } else {
                // An uncontrolled child keeps its size, so it is aligned inside the space reserved
                // for it; force expand can make that space larger than the child.
                const float offsetInCell = (required - child.SizeDelta()[axis]) * alignment;
                SetChildAlongAxisWithScale(child, axis, start + offsetInCell, s);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // With no flexible child to absorb the surplus, the whole stack moves according to the
        // alignment. GetStartOffset adds the padding itself, so it is taken out of the total
        // first.
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical()));
        } else if (GetTotalFlexibleSize(axis) > 0.0f) {
            // Surplus per unit of flexibility: 60 spare units and a total flexibility of 3 give
            // 20, so a child with flexibility 2 grows by 40.
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    // Tells how far the children grow from minimum to preferred when space is short. Totals of 100
    // and 300 in a size of 200 give 0.5, putting every child halfway between its two sizes. Equal
    // totals skip the division by zero, and 0 is then the right factor because there is nothing to
    // interpolate.
    float minMaxLerp = 0.0f;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                                0.0f, 1.0f);
    }
    for (int i = 0; i < count; ++i) {
        RectTransform& child = childAt(i);
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand_[axis], min, preferred, flexible);
        const float s = scale_[axis] ? child.LocalScale()[axis] : 1.0f;
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, pos, childSize, s);
        } else {
            const float offsetInCell = (childSize - child.SizeDelta()[axis]) * alignment;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, s);
        }
        // The size handed to the child is unscaled, but the room it takes is scaled, so the cursor
        // advances by the scaled size.
        pos += childSize * s + spacing_;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must run first, because CalcAlongAxis walks the child list this call rebuilds. The vertical
    // calculation reuses that list.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// ---- GridLayoutGroup ----------------------------------------------------------------------

void GridLayoutGroup::DeclareFields(FieldList<GridLayoutGroup>& f) {
    f.Add("startCorner", &GridLayoutGroup::startCorner_);
    f.Add("startAxis", &GridLayoutGroup::startAxis_);
    f.Add("cellSize", &GridLayoutGroup::cellSize_);
    f.Add("spacing", &GridLayoutGroup::spacing_);
    f.Add("constraint", &GridLayoutGroup::constraint_);
    f.Add("constraintCount", &GridLayoutGroup::constraintCount_);
}

#define GRID_SETTER(Name, field, Type)          \
    void GridLayoutGroup::Set##Name(Type v) { \
        if (field == v) return;             \
        field = v;                          \
        SetDirty();                         \
    }
GRID_SETTER(StartCorner, startCorner_, Corner)
GRID_SETTER(StartAxis, startAxis_, Axis)
GRID_SETTER(CellSize, cellSize_, Vector2)
GRID_SETTER(Spacing, spacing_, Vector2)
GRID_SETTER(Constraint, constraint_, Constraint)
#undef GRID_SETTER

void GridLayoutGroup::SetConstraintCount(int n) {
    // The count is used as a divisor when rows or columns are derived, so it is kept at 1 or more.
    // Clamping before the comparison means that setting 0 when it is already 1 changes nothing.
    n = std::max(1, n);
    if (constraintCount_ == n) return;
    constraintCount_ = n;
    SetDirty();
}

namespace {
// Rounds up, with a little slack so that a quotient a hair above a whole number through float
// error does not add a row or column. 7 items at 3 per line give ceil(2.332) = 3, and 6 give 2.
int CeilCount(std::size_t n, float per) { return static_cast<int>(std::ceil(static_cast<float>(n) / per - 0.001f)); }
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilCount(rectChildren_.size(), static_cast<float>(constraintCount_));
    } else {
        // With no fixed count the grid can shrink to one column and prefers a roughly square
        // shape: 5 children ask for ceil(2.24) = 3 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(rectChildren_.size()))));
    }
    const float pad = static_cast<float>(padding_.Horizontal());
    // Columns are counted with their spacing and the last gap is removed: 3 columns of 100 with
    // spacing 10 take 320 plus padding. The flexible size of -1 is negative, which
    // GetLayoutProperty treats as not set.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilCount(rectChildren_.size(), static_cast<float>(constraintCount_));
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // The row count depends on how many cells fit the width, so this needs the final width
        // from the horizontal control step. This is one reason the horizontal axis is finished
        // first.
        const float width = OwnRect().GetRect().width;
        // One spacing is added to the width because n cells have only n - 1 gaps. With cells of
        // 100 and spacing 10, a width of 320 gives 330 / 110 = 3 columns, and the 0.001 keeps an
        // exact fit from being rounded down.
        const int cellCountX = std::max(
            1, static_cast<int>(std::floor((width - static_cast<float>(padding_.Horizontal()) + spacing_.x + 0.001f) /
                                           (cellSize_.x + spacing_.x))));
        minRows = static_cast<int>(std::ceil(static_cast<float>(rectChildren_.size()) / static_cast<float>(cellCountX)));
    }
    const float space = static_cast<float>(padding_.Vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) -
                        spacing_.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int count = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Sizes only: positions need both axes and are set in the vertical pass.
        for (RectTransform* child : rectChildren_) {
            child->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    const Vector2 size = OwnRect().GetRect().Size();
    int cellCountX = 1, cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        // Integer division rounded up: 7 children in 3 columns make 2 full rows and one more for
        // the remainder, so 3.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // A cell plus spacing that is zero or negative cannot divide the space, so the count is
        // treated as unlimited and is later limited by the number of children.
        cellCountX = cellSize_.x + spacing_.x <= 0.0f
                         ? std::numeric_limits<int>::max()
                         : std::max(1, static_cast<int>(std::floor((size.x - static_cast<float>(padding_.Horizontal()) +
                                                                    spacing_.x + 0.001f) /
                                                                   (cellSize_.x + spacing_.x))));
        cellCountY = cellSize_.y + spacing_.y <= 0.0f
                         ? std::numeric_limits<int>::max()
                         : std::max(1, static_cast<int>(std::floor((size.y - static_cast<float>(padding_.Vertical()) +
                                                                    spacing_.y + 0.001f) /
                                                                   (cellSize_.y + spacing_.y))));
    }
    // The corner value is read as two bits: the remainder selects the right side and the quotient
    // the bottom. The numeric order of the enum therefore matters.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    const int safeCount = std::max(1, count);
    // The actual counts describe the block of cells in use, which can be smaller than the limits,
    // and it is this block that gets aligned. With 5 children, 4 fixed columns and filling by
    // column, there are 2 rows per column, so only 3 of the 4 columns are used.
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, safeCount);
        actualY = std::clamp(cellCountY, 1,
                             static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(perMainAxis))));
    } else {
        perMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, safeCount);
        actualX = std::clamp(cellCountX, 1,
                             static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(perMainAxis))));
    }
    const Vector2 required(static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                           static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        // Filling by row with 3 cells per row puts child 4 at x = 1, y = 1; filling by column
        // swaps the two roles.
        int x = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors the index within the used block, so with 3 columns in use the first child lands
        // in column 2, and the block stays where the alignment put it.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *rectChildren_[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

// ---- ContentSizeFitter --------------------------------------------------------------------

void ContentSizeFitter::DeclareFields(FieldList<ContentSizeFitter>& f) {
    f.Add("horizontalFit", &ContentSizeFitter::horizontalFit_);
    f.Add("verticalFit", &ContentSizeFitter::verticalFit_);
}

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    if (horizontalFit_ == m) return;
    horizontalFit_ = m;
    SetDirty();
}
void ContentSizeFitter::SetVerticalFit(FitMode m) {
    if (verticalFit_ == m) return;
    verticalFit_ = m;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(RectOf(*this));
}

void ContentSizeFitter::OnEnable() {
    // The dimension callback lets the fitter react when something else resizes the rectangle. The
    // fitter's own resizing during a rebuild comes back through the same callback but is dropped
    // while performingLayout is set.
    if (RectTransform* rt = RectOf(*this); rt != nullptr && dimensionsToken_ == 0) {
        dimensionsToken_ = rt->DimensionsChanged.Add([this] { SetDirty(); }, this);
    }
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    if (RectTransform* rt = RectOf(*this)) {
        rt->DimensionsChanged.RemoveOwner(this);
        LayoutRebuilder::MarkLayoutForRebuild(rt);
    }
    dimensionsToken_ = 0;
}

// Resizes this rectangle to the minimum or preferred size reported by the layout elements on it.
// Those must already be calculated for this axis, or the fit uses outdated totals.
void ContentSizeFitter::Fit(int axis) {
    RectTransform* rt = RectOf(*this);
    if (rt == nullptr) return;
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    if (mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

// ---- AspectRatioFitter --------------------------------------------------------------------

void AspectRatioFitter::DeclareFields(FieldList<AspectRatioFitter>& f) {
    f.Add("aspectMode", &AspectRatioFitter::aspectMode_);
    f.Add("aspectRatio", &AspectRatioFitter::aspectRatio_);
}

void AspectRatioFitter::SetAspectMode(AspectMode m) {
    if (aspectMode_ == m) return;
    aspectMode_ = m;
    SetDirty();
}
void AspectRatioFitter::SetAspectRatio(float r) {
    // The ratio is used as a divisor in UpdateRect, so zero and negative values are raised to
    // 0.001 before being compared and stored.
    r = std::max(0.001f, r);
    if (aspectRatio_ == r) return;
    aspectRatio_ = r;
    SetDirty();
}

void AspectRatioFitter::SetDirty() {
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(RectOf(*this));
}

void AspectRatioFitter::OnEnable() {
    if (RectTransform* rt = RectOf(*this); rt != nullptr && dimensionsToken_ == 0) {
        dimensionsToken_ = rt->DimensionsChanged.Add([this] { SetDirty(); }, this);
    }
    SetDirty();
}

void AspectRatioFitter::OnDisable() {
    if (RectTransform* rt = RectOf(*this)) rt->DimensionsChanged.RemoveOwner(this);
    dimensionsToken_ = 0;
}

// Derives one side from the other, or both from the parent, with the ratio meaning width divided
// by height.
void AspectRatioFitter::UpdateRect() {
    RectTransform* rt = RectOf(*this);
    // Resizing below can raise DimensionsChanged, so the flag turns a nested call into a no-op
    // instead of a recursion.
    if (rt == nullptr || updating_) return;
    updating_ = true;
    const auto* parent = dynamic_cast<const RectTransform*>(rt->Parent());
    // A missing parent, or one without a RectTransform, counts as having zero size.
    const Vector2 parentSize = parent != nullptr ? parent->GetRect().Size() : Vector2(0.0f);
    switch (aspectMode_) {
        case AspectMode::None:
            break;
        case AspectMode::HeightControlsWidth:
            // A height of 100 with ratio 1.5 gives a width of 150; the next case goes the other
            // way, from width 150 to height 100.
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rt->GetRect().height * aspectRatio_);
            break;
        case AspectMode::WidthControlsHeight:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rt->GetRect().width / aspectRatio_);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            // With the anchors stretched over the parent, sizeDelta is the difference from the
            // parent's size, so a delta of zero matches it exactly.
            rt->SetAnchors(Vector2(0.0f), Vector2(1.0f));
            rt->SetAnchoredPosition(Vector2(0.0f));
            Vector2 delta(0.0f);
            // Fit: the side that would overflow the parent limits; envelope: the other side.
            if ((parentSize.y * aspectRatio_ < parentSize.x) ^ (aspectMode_ == AspectMode::FitInParent)) {
                delta.y = parentSize.x / aspectRatio_ - parentSize.y;
            } else {
                delta.x = parentSize.y * aspectRatio_ - parentSize.x;
            }
            rt->SetSizeDelta(delta);
            break;
        }
    }
    updating_ = false;
}

// ---- LayoutRebuilder ----------------------------------------------------------------------

namespace {

// With groupsOnly set, fitters and other controllers that are not groups are passed over, since
// only a group makes a parent responsible for its children's layout.
bool HasEnabled(const RectTransform& rt, bool groupsOnly) {
    const internal::NodeLinks& links = rt.Links();
    for (int i = 0; i < links.layoutControllerCount; ++i) {
        if (groupsOnly && !links.layoutControllerIsGroup[i]) continue;
        if (links.layoutControllerOwners[i]->IsActiveAndEnabled()) return true;
    }
    return false;
}

// Visits children before the rectangle's own elements, because a group's totals are built from the
// sizes its children report.
void PerformCalculation(RectTransform& rect, bool horizontal) {
    const internal::NodeLinks& links = rect.Links();
    bool hasGroup = false;
    for (int i = 0; i < links.layoutControllerCount; ++i) hasGroup = hasGroup || links.layoutControllerIsGroup[i];
    // A subtree without layout components is skipped: deeper controllers are roots of their own.
    if (links.layoutElementCount == 0 && !hasGroup) return;
    for (Transform* child : rect.Children()) {
        if (RectTransform* c = AsRect(child)) PerformCalculation(*c, horizontal);
    }
    for (int i = 0; i < links.layoutElementCount; ++i) {
        if (!links.layoutElementOwners[i]->IsActiveAndEnabled()) continue;
        if (horizontal) {
            links.layoutElements[i]->CalculateLayoutInputHorizontal();
        } else {
            links.layoutElements[i]->CalculateLayoutInputVertical();
        }
    }
}

// Works from the parent down, the reverse of PerformCalculation, because a group gives its
// children their sizes and they can only lay out their own content after that.
void PerformControl(RectTransform& rect, bool horizontal) {
    const internal::NodeLinks& links = rect.Links();
    bool any = false;
    // Controllers of their own rectangle first; groups then lay out children in the final size.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < links.layoutControllerCount; ++i) {
            if (links.layoutControllerIsSelf[i] != (pass == 0)) continue;
            if (!links.layoutControllerOwners[i]->IsActiveAndEnabled()) continue;
            any = true;
            if (horizontal) {
                links.layoutControllers[i]->SetLayoutHorizontal();
            } else {
                links.layoutControllers[i]->SetLayoutVertical();
            }
        }
    }
    // Without an enabled controller here the descent stops, so anything below is left to its own
    // rebuild.
    if (!any) return;
    for (Transform* child : rect.Children()) {
        if (RectTransform* c = AsRect(child)) PerformControl(*c, horizontal);
    }
}

// Counts the node itself, so a root has depth 1, and null, as from a reference that no longer
// resolves, has depth 0.
int Depth(const Transform* t) {
    int d = 0;
    for (; t != nullptr; t = t->Parent()) ++d;
    return d;
}

}  // namespace

// Queues the rectangle whose rebuild covers the given one. Null, destroyed and inactive rectangles
// are ignored, as are requests made during a rebuild, since layout moves rectangles itself and
// would otherwise queue itself again.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    auto& s = internal::State();
    if (rect == nullptr || s.performingLayout || rect->IsDestroyed()) return;
    if (!rect->GetGameObject().ActiveInHierarchy()) return;
    RectTransform* root = rect;
    // Climbs while the direct parent has an enabled group, as a size change can spread through
    // each such parent. For a label in a row group inside a column group, the column is queued.
    // The first parent without an enabled group ends the climb, even if there are groups further
    // up.
    while (true) {
        auto* parent = AsRect(root->Parent());
        if (parent == nullptr || !HasEnabled(*parent, true)) break;
        root = parent;
    }
    // No group above and no enabled controller here means that nothing would react to a rebuild.
    if (root == rect && !HasEnabled(*root, false)) return;
    // Keeps one entry per root, so many changes under the same group cost one rebuild.
    for (const Ref<RectTransform>& r : s.layoutQueue) {
        if (r.Get() == root) return;
    }
    s.layoutQueue.emplace_back(root);
    internal::MarkUIChanged();
}

// Rebuilds this rectangle and what lies below it at once, without climbing to the parent groups as
// MarkLayoutForRebuild does.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect == nullptr || rect->IsDestroyed()) return;
    auto& s = internal::State();
    // Restoring the earlier value instead of clearing the flag keeps it set when this call is
    // nested inside another rebuild.
    const bool was = s.performingLayout;
    s.performingLayout = true;
    // The order of these four steps matters. Widths must be calculated before they are applied,
    // and heights may depend on the applied widths, as in a grid that wraps its cells.
    PerformCalculation(*rect, true);
    PerformControl(*rect, true);
    PerformCalculation(*rect, false);
    PerformControl(*rect, false);
    s.performingLayout = was;
}

void LayoutRebuilder::RebuildQueued() {
    auto& s = internal::State();
    if (s.layoutQueue.empty()) return;
    std::vector<Ref<RectTransform>> queue;
    // Takes the entries out first, so the loop walks a private list and requests arriving
    // meanwhile go into the now empty shared queue.
    queue.swap(s.layoutQueue);
    // Outer roots are rebuilt before those nested deeper, so an inner root works with the size its
    // ancestors have settled on. Roots of equal depth keep the order in which they were queued.
    std::stable_sort(queue.begin(), queue.end(), [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
        return Depth(a.Get()) < Depth(b.Get());
    });
    for (const Ref<RectTransform>& r : queue) {
        // An object may have been destroyed or deactivated since it was queued, so both are
        // checked again here.
        if (RectTransform* rt = r.Get(); rt != nullptr && rt->GetGameObject().ActiveInHierarchy()) {
            ForceRebuildLayoutImmediate(rt);
        }
    }
    // Keep the queue's storage for the next frame.
    queue.clear();
    // Swapped back only if nothing was queued in the meantime; otherwise those new requests would
    // be lost.
    if (s.layoutQueue.empty()) s.layoutQueue.swap(queue);
}

}  // namespace engine::ui
