/*
 * Builds what the interface draws: each frame it places the root canvases, validates their rects,
 * runs queued layout and turns the graphics under them into draw lists of world-space vertices and
 * batched commands. Setters and enable hooks do no drawing work; they raise a shared changed flag
 * in the UI state, and UpdateCanvases reads it to decide whether the lists must be rebuilt. The
 * walk goes down the hierarchy carrying alpha, clip, stencil and raycast state, and starts a
 * separate list at a nested canvas that overrides sorting. UpdateCanvases has to run before
 * DrawLists, which only sorts lists already built.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/internal/UIState.h"

namespace engine::ui {

ENGINE_DEFINE_COMPONENT(Canvas, Component)
ENGINE_DEFINE_COMPONENT(CanvasScaler, Component)
ENGINE_DEFINE_COMPONENT(SafeAreaFitter, Component)
ENGINE_DEFINE_COMPONENT(CanvasGroup, Component)
ENGINE_DEFINE_COMPONENT(RectMask2D, Component)
ENGINE_DEFINE_COMPONENT(Mask, Component)

namespace internal {
// The function-local static is constructed on first use, so components enabled during start-up
// find it ready whatever the order of static initialisation.
UIState& State() {
    static UIState state;
    return state;
}
}  // namespace internal

namespace {
// Holds Ref handles rather than raw pointers, so an entry whose component has gone tests false and
// can be skipped or erased.
std::vector<Ref<SafeAreaFitter>>& SafeAreaFitters() {
    static std::vector<Ref<SafeAreaFitter>> fitters;
    return fitters;
}
// Returns the counter by reference so that Canvas::OnEnable can increment it in place; the first
// canvas enabled gets 1.
int& NextEnableOrder() {
    static int order = 0;
    return order;
}
}  // namespace

// ---- Canvas -------------------------------------------------------------------------------

void Canvas::DeclareFields(FieldList<Canvas>& f) {
    // The quoted names are separate from the member names, so renaming a member does not change
    // the name it is registered under.
    f.Add("renderMode", &Canvas::renderMode_);
    f.Add("planeDistance", &Canvas::planeDistance_);
    f.Add("overrideSorting", &Canvas::overrideSorting_);
    f.Add("sortingOrder", &Canvas::sortingOrder_);
    f.Add("sortingLayerName", &Canvas::sortingLayerName_);
    f.Add("scaleFactor", &Canvas::scaleFactor_);
    f.Add("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit_);
}

// Each setter marks the interface changed only when the value changes: the Layout slot places
// root canvases every frame, and an unchanged frame must not rebuild their draw lists.
namespace {
template <typename T>
void SetMarking(T& field, const T& value) {
    if (field == value) return;
    field = value;
    internal::MarkUIChanged();
}
}  // namespace

void Canvas::SetRenderMode(RenderMode mode) { SetMarking(renderMode_, mode); }
// Compares through Get because the field is a reference handle and the argument a plain pointer;
// assigning the camera already held marks nothing.
void Canvas::SetWorldCamera(Component* camera) {
    if (worldCamera_.Get() == camera) return;
    worldCamera_ = camera;
    internal::MarkUIChanged();
}
void Canvas::SetPlaneDistance(float d) { SetMarking(planeDistance_, d); }
void Canvas::SetOverrideSorting(bool on) { SetMarking(overrideSorting_, on); }
void Canvas::SetSortingOrder(int order) { SetMarking(sortingOrder_, order); }
// Zero, negative and NaN input all fail the comparison and become 1. PlaceRoot divides the screen
// size by this value, so it must stay positive.
void Canvas::SetScaleFactor(float f) { SetMarking(scaleFactor_, f > 0.0f ? f : 1.0f); }
void Canvas::SetReferencePixelsPerUnit(float v) { SetMarking(referencePixelsPerUnit_, v); }
// Fields registered by member pointer can be written without passing through a setter, so this
// hook marks the interface itself, with no comparison against an old value.
void Canvas::OnFieldAnimated() { internal::MarkUIChanged(); }

// The lookup is made for its side effect: an unknown name is appended to the layer table now, so
// its rank is settled here and not by whichever canvas happens to be sorted first.
void Canvas::SetSortingLayerName(const std::string& name) {
    SetMarking(sortingLayerName_, name);
    UI::SortingLayerRank(name);
}

int Canvas::SortingLayerRank() const { return UI::SortingLayerRank(sortingLayerName_); }

// Only active and enabled canvases above this one count, so disabling an outer canvas turns the
// inner ones into roots. The canvas's own enabled state is not looked at.
bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        const Canvas* c = t->GetGameObject().GetComponent<Canvas>();
        if (c != nullptr && c->IsActiveAndEnabled()) return false;
    }
    return true;
}

// Does not stop at the first canvas found: each enabled ancestor replaces the last, which leaves
// the topmost one, or this canvas when there is none above.
Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        Canvas* c = t->GetGameObject().GetComponent<Canvas>();
        if (c != nullptr && c->IsActiveAndEnabled()) root = c;
    }
    return root;
}

// Finds the canvas whose draw list receives this one's graphics. Ancestors that neither override
// sorting nor are roots are passed over, because Walk puts their graphics into a list further up.
// For example, with root A, plain B and plain C nested in that order, C is drawn by A; if B
// overrides sorting, C is drawn by B.
Canvas* Canvas::DrawOwner() const {
    if (overrideSorting_) return const_cast<Canvas*>(this);
    for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        Canvas* c = t->GetGameObject().GetComponent<Canvas>();
        if (c != nullptr && c->IsActiveAndEnabled() && (c->overrideSorting_ || c->IsRootCanvas())) return c;
    }
    return const_cast<Canvas*>(this);
}

// The canvas walk works on RectTransform nodes only, so a canvas on a plain transform is given one
// before it is registered.
void Canvas::OnEnable() {
    if (dynamic_cast<RectTransform*>(&GetTransform()) == nullptr) GetGameObject().AddComponent<RectTransform>();
    auto& list = internal::State().canvases;
    // The list must hold a canvas once at most, otherwise it would be placed and built twice a
    // frame.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    // A fresh number on every enable means that a canvas switched off and on again moves behind
    // its equals in the sort, and so is drawn after them.
    enableOrder_ = ++NextEnableOrder();
    internal::MarkUIChanged();
}

// Leaving the list stops placement and building. The draw list and the graphics list are emptied
// as well because both hold references to graphics that may not outlive the disabled canvas.
void Canvas::OnDisable() {
    std::erase(internal::State().canvases, this);
    drawList_.Clear();
    graphics_.clear();
    internal::MarkUIChanged();
}

// ---- CanvasScaler -------------------------------------------------------------------------

void CanvasScaler::DeclareFields(FieldList<CanvasScaler>& f) {
    f.Add("uiScaleMode", &CanvasScaler::uiScaleMode);
    f.Add("scaleFactor", &CanvasScaler::scaleFactor);
    f.Add("referenceResolution", &CanvasScaler::referenceResolution);
    f.Add("screenMatchMode", &CanvasScaler::screenMatchMode);
    f.Add("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    f.Add("defaultSpriteDpi", &CanvasScaler::defaultSpriteDpi);
    f.Add("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

// Returns how many screen pixels one canvas unit covers. With a reference of 800x600 and a screen
// of 1600x600 the ratios are 2 and 1: Expand gives 1, Shrink gives 2, and a match of 0.5 gives
// 2^0.5, about 1.41. Unusable input falls back to 1, so the result can be divided by.
float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor > 0.0f ? scaleFactor : 1.0f;
        case ScaleMode::ConstantPhysicalSize:
            // A screen of 192 dpi with a default of 96 gives 2. An unknown dpi, passed as zero or
            // less, leaves the scale at 1.
            return dpi > 0.0f && defaultSpriteDpi > 0.0f ? dpi / defaultSpriteDpi : 1.0f;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    // Keeps the divisions away from zero and the logarithms below within their domain.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) {
        return 1.0f;
    }
    const float wx = screen.x / referenceResolution.x;
    const float wy = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(wx, wy);
        case ScreenMatchMode::Shrink:
            return std::max(wx, wy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending in log space keeps a 2x wider and 2x taller screen symmetric around 1.
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With ratios of 2 and 0.5 the logarithms are 1 and -1, so a match of 0.5 gives 2^0 = 1, where
    // a plain average would give 1.25.
    const float logW = std::log2(wx);
    const float logH = std::log2(wy);
    return std::pow(2.0f, logW + (logH - logW) * m);
}

// ---- SafeAreaFitter -----------------------------------------------------------------------

void SafeAreaFitter::OnEnable() {
    auto& list = SafeAreaFitters();
    // Dead handles are swept out here and in OnDisable, so the list does not grow as fitters come
    // and go.
    std::erase_if(list, [](const Ref<SafeAreaFitter>& r) { return !r; });
    list.emplace_back(this);
    // Applied at once so the rect is right before the next layout pass; UpdateCanvases then
    // repeats it every frame to follow screen and safe area changes.
    Apply();
}

void SafeAreaFitter::OnDisable() {
    std::erase_if(SafeAreaFitters(), [this](const Ref<SafeAreaFitter>& r) { return !r || r.Get() == this; });
}

// Turns the safe area into anchor fractions: on a 1000x2000 screen a safe area from y 100 to y
// 1900 gives vertical anchors of 0.05 and 0.95. The fractions are of the screen, so the result
// fits only when the parent rect spans the whole screen.
void SafeAreaFitter::Apply() {
    auto* rt = dynamic_cast<RectTransform*>(&GetTransform());
    if (rt == nullptr) return;
    const Vector2 screen = UI::ScreenSize();
    if (screen.x <= 0.0f || screen.y <= 0.0f) return;
    const Rect safe = UI::SafeArea();
    const Vector2 min = safe.Min() / screen;
    const Vector2 max = safe.Max() / screen;
    // Runs every frame, so each property is written only when it differs; unconditional writes
    // would have the draw lists rebuilt all the time.
    if (rt->AnchorMin() != min || rt->AnchorMax() != max) rt->SetAnchors(min, max);
    // Zero size delta and zero offset leave the rect exactly on its anchors, and undo any other
    // values set on this node.
    if (rt->SizeDelta() != Vector2(0.0f)) rt->SetSizeDelta(Vector2(0.0f));
    if (rt->AnchoredPosition() != Vector2(0.0f)) rt->SetAnchoredPosition(Vector2(0.0f));
}

// ---- CanvasGroup --------------------------------------------------------------------------

void CanvasGroup::DeclareFields(FieldList<CanvasGroup>& f) {
    f.Add("alpha", &CanvasGroup::alpha_);
    f.Add("interactable", &CanvasGroup::interactable_);
    f.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
    f.Add("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

void CanvasGroup::SetAlpha(float a) { SetMarking(alpha_, std::clamp(a, 0.0f, 1.0f)); }
// Interactability is not part of a draw list, so the selectables below are told directly and the
// interface is not marked here.
void CanvasGroup::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    Selectable::OnCanvasGroupChanged(GetTransform());
}
// Raycast blocking and parent groups are written into each graphic by the canvas walk.
void CanvasGroup::SetBlocksRaycasts(bool on) { SetMarking(blocksRaycasts_, on); }
// The flag affects both sides: the mark makes the walk recompute alpha and raycast blocking, and
// the call lets selectables work out their state again.
void CanvasGroup::SetIgnoreParentGroups(bool on) {
    SetMarking(ignoreParentGroups_, on);
    Selectable::OnCanvasGroupChanged(GetTransform());
}

void CanvasGroup::OnEnable() {
    internal::MarkUIChanged();
    Selectable::OnCanvasGroupChanged(GetTransform());
}
void CanvasGroup::OnDisable() {
    internal::MarkUIChanged();
    Selectable::OnCanvasGroupChanged(GetTransform());
}
void CanvasGroup::OnFieldAnimated() { internal::MarkUIChanged(); }

// Walks from the node itself to the top. Each active group is asked first whether it forbids
// interaction and only then whether it cuts off its parents, so a group's own refusal holds even
// when it ignores parent groups. An interactable group that ignores its parents yields true under
// a non-interactable one. No group at all means allowed.
bool CanvasGroup::AllowsInteraction(const Transform& t) {
    for (const Transform* p = &t; p != nullptr; p = p->Parent()) {
        const CanvasGroup* g = p->GetGameObject().GetComponent<CanvasGroup>();
        if (g == nullptr || !g->IsActiveAndEnabled()) continue;
        if (!g->interactable_) return false;
        if (g->ignoreParentGroups_) return true;
    }
    return true;
}

// Same order of tests as AllowsInteraction, but on the raycast flag. It looks the answer up from
// the bottom for one node, where Walk gathers the flag on the way down.
bool CanvasGroup::AllowsRaycasts(const Transform& t) {
    for (const Transform* p = &t; p != nullptr; p = p->Parent()) {
        const CanvasGroup* g = p->GetGameObject().GetComponent<CanvasGroup>();
        if (g == nullptr || !g->IsActiveAndEnabled()) continue;
        if (!g->blocksRaycasts_) return false;
        if (g->ignoreParentGroups_) return true;
    }
    return true;
}

// ---- Masks --------------------------------------------------------------------------------

void RectMask2D::OnEnable() { internal::MarkUIChanged(); }
void RectMask2D::OnDisable() { internal::MarkUIChanged(); }

void Mask::DeclareFields(FieldList<Mask>& f) { f.Add("showMaskGraphic", &Mask::showMaskGraphic_); }
// Hiding the graphic does not stop it from being drawn: Walk passes the flag on as colour writes,
// and the mesh still goes to the stencil, since the children depend on it.
void Mask::SetShowMaskGraphic(bool show) {
    showMaskGraphic_ = show;
    internal::MarkUIChanged();
}
void Mask::OnEnable() { internal::MarkUIChanged(); }
void Mask::OnDisable() { internal::MarkUIChanged(); }

// ---- The canvas walk ----------------------------------------------------------------------

namespace internal {

// Static helpers for the per-frame passes. UpdateCanvases calls PlaceRoot, ValidateTree and
// BuildList; BuildList and Walk call each other where sorting canvases are nested.
struct CanvasBuilder {
    // State handed down the hierarchy. It is copied for each node, so changes made for one subtree
    // do not reach its siblings; the list, owner and depth counter are pointers and therefore
    // shared by all nodes of one list. The clip rect is in the space of the owning canvas, and
    // stencil counts the masks currently open.
    struct Ctx {
        DrawList* list = nullptr;
        Canvas* owner = nullptr;
        Canvas* nearest = nullptr;
        Matrix4x4 canvasToWorld{1.0f};
        Matrix4x4 canvasInverse{1.0f};
        float alpha = 1.0f;
        bool blocks = true;
        bool clip = false;
        Rect clipRect;
        int stencil = 0;
        int* depth = nullptr;
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
    };

    // Gives the axis-aligned box around the transformed rect, which is larger than the rect when
    // the node is rotated: a 100x100 square turned by 45 degrees yields a box about 141 wide.
    static Rect CanvasBounds(const RectTransform& rt, const Matrix4x4& nodeToCanvas) {
        const Rect r = rt.GetRect();
        const Vector2 corners[4] = {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
        Vector2 lo(1e30f), hi(-1e30f);
        for (const Vector2& c : corners) {
            const Vector2 p = Vector2(nodeToCanvas * Vector4(c, 0.0f, 1.0f));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
    }

    // Disjoint rects give an empty rect, not one of negative size: x ranges 0..10 and 20..30
    // produce 20..20.
    static Rect Intersect(const Rect& a, const Rect& b) {
        const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
        return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
    }

    // Steps the fade by one frame, so it must run once per list build. An alpha fade from 1 to 0
    // over 0.5 seconds with 0.2 elapsed has t = 0.4 and gives 0.6. A duration of zero or less
    // jumps straight to the end value.
    static void AdvanceFade(Graphic& g, const Ctx& ctx) {
        Graphic::Fade& f = g.fade_;
        if (!f.active) return;
        f.elapsed += f.ignoreTimeScale ? ctx.unscaledDeltaTime : ctx.deltaTime;
        const float t = f.duration > 0.0f ? std::clamp(f.elapsed / f.duration, 0.0f, 1.0f) : 1.0f;
        g.rendererAlpha_ = f.fromAlpha + (f.toAlpha - f.fromAlpha) * t;
        g.rendererTint_ = Lerp(f.fromTint, f.toTint, t);
        if (t >= 1.0f) f.active = false;
        // A running fade changes the next frame's draw list too.
        else MarkUIChanged();
    }

    // Tells whether triangles can join an existing command. The clip rect matters only while
    // clipping is on. A stencil pop is never extended, and a stencil-writing command accepts
    // triangles only from the graphic that began it, so masks are not merged with one another.
    static bool SameState(const DrawCommand& c, const Texture* tex, const Graphic& g, DrawShader shader,
                          const SdfStyle& sdf, const Ctx& ctx, bool writesStencil, bool colorWrites) {
        return c.texture == tex && c.material == g.GetMaterial().get() && c.shader == shader && c.sdf == sdf &&
               c.clipEnabled == ctx.clip && (!ctx.clip || c.clipRect == ctx.clipRect) &&
               c.stencilDepth == ctx.stencil && c.writesStencil == writesStencil && !c.popsStencil &&
               c.colorWrites == colorWrites && (!writesStencil || c.graphic == &g);
    }

    // Draws one graphic; returns the index range it took (for a mask's stencil pop).
    static std::pair<std::uint32_t, std::uint32_t> Append(Graphic& g, const RectTransform& rt,
                                                          const Matrix4x4& nodeToCanvas, const Ctx& ctx,
                                                          bool writesStencil, bool colorWrites) {
        // The fade and the mesh rebuild come first because the alpha, tint and vertices read below
        // depend on them.
        AdvanceFade(g, ctx);
        g.Rebuild();
        // Depth rises in drawing order, and it is taken before the cull test, so culled graphics
        // also use up a number.
        g.depth_ = (*ctx.depth)++;
        g.canvas_ = ctx.nearest;
        g.blocksRaycasts_ = ctx.blocks;
        g.clipEnabled_ = ctx.clip;
        g.clipRect_ = ctx.clipRect;
        g.worldMatrix_ = ctx.canvasToWorld * nodeToCanvas;
        // The world matrix has just been replaced, so an inverse cached from the old one must not
        // be used.
        g.worldInverseValid_ = false;
        g.canvasWorldInverse_ = ctx.canvasInverse;
        g.culled_ = ctx.clip && !CanvasBounds(rt, nodeToCanvas).Overlaps(ctx.clipRect);
        // Culled and empty graphics are registered too; only their geometry is left out.
        ctx.owner->graphics_.emplace_back(&g);
        DrawList& list = *ctx.list;
        const std::uint32_t firstIndex = static_cast<std::uint32_t>(list.indices.size());
        const VertexHelper& mesh = g.Mesh();
        // A count of zero tells Walk that this graphic wrote nothing, so no stencil pop is added
        // for it.
        if (g.culled_ || mesh.CurrentIndexCount() == 0) return {firstIndex, 0};

        const float alpha = ctx.alpha * g.rendererAlpha_;
        const Color tint = g.rendererTint_;
        // White at full alpha would leave the colours as they are, so the per-vertex
        // multiplication is skipped.
        const bool plainColor = alpha >= 1.0f && tint == Color::White();
        const std::uint32_t base = static_cast<std::uint32_t>(list.vertices.size());
        const Matrix4x4& m = g.worldMatrix_;
        for (const UIVertex& v : mesh.Vertices()) {
            UIVertex out = v;
            // Vertices are stored in world space, which lets graphics with different transforms
            // share one draw command.
            out.position = Vector3(m * Vector4(v.position, 1.0f));
            if (!plainColor) {
                // The factor is clamped to 0..1 so the product stays within a byte. An alpha of
                // 255 at half strength is 127.5 and rounds to 128.
                out.color.r = static_cast<std::uint8_t>(std::lround(v.color.r * std::clamp(tint.r, 0.0f, 1.0f)));
                out.color.g = static_cast<std::uint8_t>(std::lround(v.color.g * std::clamp(tint.g, 0.0f, 1.0f)));
                out.color.b = static_cast<std::uint8_t>(std::lround(v.color.b * std::clamp(tint.b, 0.0f, 1.0f)));
                out.color.a = static_cast<std::uint8_t>(
                    std::lround(v.color.a * std::clamp(tint.a * alpha, 0.0f, 1.0f)));
            }
            list.vertices.push_back(out);
        }
        const DrawShader shader = g.Shader();
        // Other shaders get a default style, so that a leftover text style cannot split batches
        // which would otherwise match.
        const SdfStyle sdf = shader == DrawShader::DistanceFieldText ? g.Sdf() : SdfStyle{};
        const std::vector<std::uint32_t>& idx = mesh.Indices();
        const std::vector<UIVertex>& verts = mesh.Vertices();
        const std::size_t slots = std::max<std::size_t>(1, mesh.SlotCount());
        // One pass over the indices per texture slot groups the triangles by texture: slots 0, 1,
        // 0 come out as 0, 0, 1 and need two commands instead of three. Triangles of a later slot
        // are therefore drawn after those of earlier ones.
        for (std::size_t slot = 0; slot < slots; ++slot) {
            const Texture* tex = slot == 0 ? g.MainTexture() : mesh.SlotTexture(static_cast<int>(slot));
            for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
                // The first vertex decides the slot of the whole triangle. With a single slot the
                // tags are ignored and every triangle is taken.
                if (verts[idx[t]].textureSlot != slot && !(slots == 1)) continue;
                // A command covers one unbroken index range, so besides matching state the last
                // command must end exactly where the new indices begin.
                if (list.commands.empty() ||
                    !SameState(list.commands.back(), tex, g, shader, sdf, ctx, writesStencil, colorWrites) ||
                    list.commands.back().firstIndex + list.commands.back().indexCount != list.indices.size()) {
                    DrawCommand c;
                    c.texture = tex;
                    c.material = g.GetMaterial().get();
                    c.shader = shader;
                    c.sdf = sdf;
                    c.clipEnabled = ctx.clip;
                    c.clipRect = ctx.clip ? ctx.clipRect : Rect{};
                    c.stencilDepth = ctx.stencil;
                    c.writesStencil = writesStencil;
                    c.colorWrites = colorWrites;
                    c.firstIndex = static_cast<std::uint32_t>(list.indices.size());
                    c.graphic = &g;
                    list.commands.push_back(c);
                }
                // Mesh indices count from the graphic's own first vertex, so they are shifted by
                // where its vertices start in the shared list.
                list.indices.push_back(base + idx[t]);
                list.indices.push_back(base + idx[t + 1]);
                list.indices.push_back(base + idx[t + 2]);
                list.commands.back().indexCount += 3;
            }
        }
        return {firstIndex, static_cast<std::uint32_t>(list.indices.size()) - firstIndex};
    }

    // Visits the node, then its children in order, so parents are drawn beneath children and
    // earlier siblings beneath later ones. ownerNode is true only for the node BuildList starts
    // from; without it a canvas that overrides sorting would start its own list again without end.
    static void Walk(RectTransform& rt, const Matrix4x4& nodeToCanvas, Ctx ctx, bool ownerNode) {
        const GameObject& go = rt.GetGameObject();
        if (!go.ActiveInHierarchy()) return;
        const NodeLinks& links = rt.Links();
        if (!ownerNode && IsAlive(links.canvas) && links.canvas->Enabled()) {
            if (links.canvas->OverrideSorting()) {
                // The nested canvas takes its whole subtree into its own list, hence the return.
                // This happens before the node's group is applied, because the nested walk starts
                // at this same node and would otherwise count its alpha twice.
                BuildList(*links.canvas, rt, ctx.canvasToWorld * nodeToCanvas, &ctx, nodeToCanvas);
                return;
            }
            // A canvas without its own sorting keeps drawing into the current list; only the
            // canvas recorded on its graphics changes.
            ctx.nearest = links.canvas;
        }
        if (IsAlive(links.group) && links.group->Enabled()) {
            const CanvasGroup& g = *links.group;
            // Alpha multiplies down the tree: 0.5 under 0.5 gives 0.25, while a group that ignores
            // its parents starts again from 1 and gives 0.5.
            ctx.alpha = (g.IgnoreParentGroups() ? 1.0f : ctx.alpha) * g.Alpha();
            ctx.blocks = (g.IgnoreParentGroups() ? true : ctx.blocks) && g.BlocksRaycasts();
        }
        Graphic* graphic = IsAlive(links.graphic) && links.graphic->Enabled() ? links.graphic : nullptr;
        // A mask needs an enabled graphic to write its shape; without one it neither touches the
        // stencil nor clips.
        const bool masking = graphic != nullptr && IsAlive(links.mask) && links.mask->Enabled();
        std::pair<std::uint32_t, std::uint32_t> maskRange{0, 0};
        const int stencilBefore = ctx.stencil;
        if (graphic != nullptr) {
            // The mask's graphic is drawn with the outer stencil depth and the outer clip. Both
            // are changed only afterwards, so they apply to its children and not to itself.
            maskRange = Append(*graphic, rt, nodeToCanvas, ctx, masking, !masking || links.mask->ShowMaskGraphic());
        }
        if (masking) ctx.stencil += 1;
        // A stencil mask clips to its bounding box as well, which lets Append cull children that
        // lie wholly outside it.
        if ((IsAlive(links.rectMask) && links.rectMask->Enabled()) || masking) {
            const Rect r = CanvasBounds(rt, nodeToCanvas);
            ctx.clipRect = ctx.clip ? Intersect(ctx.clipRect, r) : r;
            ctx.clip = true;
        }
        for (Transform* child : rt.Children()) {
            auto* crt = AsRect(child);
            // A child without a RectTransform is skipped along with everything below it.
            if (crt == nullptr) continue;
            Walk(*crt, nodeToCanvas * crt->LocalMatrix(), ctx, false);
        }
        // Once the children are drawn, the mask's own index range is drawn again to take its shape
        // back out of the stencil, so later siblings are tested at the outer depth. The indices
        // are reused, not copied.
        if (masking && maskRange.second > 0) {
            DrawCommand pop;
            pop.popsStencil = true;
            pop.colorWrites = false;
            pop.stencilDepth = stencilBefore + 1;
            pop.firstIndex = maskRange.first;
            pop.indexCount = maskRange.second;
            pop.graphic = graphic;
            ctx.list->commands.push_back(pop);
        }
    }

    // Builds the draw list of a canvas that owns one, starting at its own node.
    static void BuildList(Canvas& canvas, RectTransform& rt, const Matrix4x4& canvasToWorld, const Ctx* parent,
                          const Matrix4x4& parentNodeToCanvas) {
        DrawList& list = canvas.drawList_;
        list.Clear();
        canvas.graphics_.clear();
        const Canvas* root = canvas.RootCanvas();
        list.canvas = &canvas;
        list.renderMode = root->GetRenderMode();
        list.camera = root->WorldCamera();
        list.sortingLayerRank = canvas.SortingLayerRank();
        list.sortingOrder = canvas.SortingOrder();
        list.canvasToWorld = canvasToWorld;
        // Depth starts at 0 for each list. The counter lives on this stack frame, which is enough
        // because Walk finishes before it returns.
        int depth = 0;
        Ctx ctx;
        if (parent != nullptr) {
            ctx = *parent;
            if (ctx.clip) {
                // The parent's clip, brought into this canvas's space.
                const Matrix4x4 inv = glm::inverse(parentNodeToCanvas);
                // The corners go through the inverse of the nested node's matrix and are boxed
                // again. For a canvas shifted by 100 in x, a parent clip of 0..300 becomes
                // -100..200.
                const Rect& c = parent->clipRect;
                Vector2 lo(1e30f), hi(-1e30f);
                const Vector2 corners[4] = {{c.x, c.y}, {c.x, c.YMax()}, {c.XMax(), c.YMax()}, {c.XMax(), c.y}};
                for (const Vector2& p : corners) {
                    const Vector2 q = Vector2(inv * Vector4(p, 0.0f, 1.0f));
                    lo = glm::min(lo, q);
                    hi = glm::max(hi, q);
                }
                ctx.clipRect = Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
            }
        }
        ctx.list = &list;
        ctx.owner = &canvas;
        ctx.nearest = &canvas;
        ctx.canvasToWorld = canvasToWorld;
        ctx.canvasInverse = glm::inverse(canvasToWorld);
        ctx.depth = &depth;
        // Read only for root lists, as nested ones copy the values from their parent. With no
        // engine instance the times are zero and fades stand still.
        if (parent == nullptr) {
            ctx.deltaTime = Engine::Instance() != nullptr ? Time::DeltaTime() : 0.0f;
            ctx.unscaledDeltaTime = Engine::Instance() != nullptr ? Time::UnscaledDeltaTime() : 0.0f;
        }
        // The walk begins with the identity because positions are measured from this canvas's own
        // node; canvasToWorld then carries them into the world.
        Walk(rt, Matrix4x4(1.0f), ctx, true);
    }

    // Sizes and positions a root canvas to suit its render mode. An enabled scaler overrides the
    // canvas's own scale factor, and the result is written back to the canvas.
    static void PlaceRoot(Canvas& canvas, RectTransform& rt) {
        const UIState& s = State();
        const Vector2 screen = s.screenSize;
        float scale = canvas.ScaleFactor();
        if (const CanvasScaler* scaler = canvas.GetComponent<CanvasScaler>(); scaler != nullptr && scaler->Enabled()) {
            scale = scaler->ComputeScaleFactor(screen, s.dpi);
            canvas.SetScaleFactor(scale);
            canvas.SetReferencePixelsPerUnit(scaler->referencePixelsPerUnit);
        }
        RenderMode mode = canvas.GetRenderMode();
        // The user places world-space canvases, so the transform is left alone; the scaler's
        // values above have been applied by then.
        if (mode == RenderMode::WorldSpace) return;
        Vector3 camPos;
        Quaternion camRot;
        float heightAtUnit = 0.0f, orthoHeight = 0.0f;
        // Without a camera, a bridge, or a successful answer from the bridge, a camera canvas is
        // placed like an overlay one. The bridge fills in the position, rotation and view heights
        // used below.
        const bool cameraPlaced = mode == RenderMode::ScreenSpaceCamera && canvas.WorldCamera() != nullptr &&
                                  s.cameraBridge.placement &&
                                  s.cameraBridge.placement(canvas.WorldCamera(), camPos, camRot, heightAtUnit, orthoHeight);
        // The canvas is sized in its own units and scaled back up: 1920x1080 at scale 1.5 becomes
        // 1280x720.
        const Vector2 size = screen / scale;
        // With both anchors on one point the size delta is the full size, so the anchors are
        // settled before it is written.
        if (rt.AnchorMin() != Vector2(0.0f) || rt.AnchorMax() != Vector2(0.0f)) rt.SetAnchors(Vector2(0.0f), Vector2(0.0f));
        if (rt.Pivot() != Vector2(0.5f)) rt.SetPivot(Vector2(0.5f));
        if (rt.SizeDelta() != size) rt.SetSizeDelta(size);
        if (!cameraPlaced) {
            // World units are screen pixels: the canvas's centre sits at the screen's centre.
            const Vector3 pos(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
            if (rt.LocalPosition() != pos) rt.SetLocalPosition(pos);
            if (rt.LocalRotation() != QuaternionIdentity()) rt.SetLocalRotation(QuaternionIdentity());
            if (rt.LocalScale() != Vector3(scale)) rt.SetLocalScale(Vector3(scale));
            return;
        }
        // A positive height at unit distance grows with the plane distance; otherwise the
        // orthographic height is used as it is. At 1.08 per unit and a distance of 100 the view is
        // 108 units high, so a canvas 1080 units high is scaled by 0.1 to fill it.
        const float worldHeight = heightAtUnit > 0.0f ? heightAtUnit * canvas.PlaneDistance() : orthoHeight;
        const float unit = size.y > 0.0f ? worldHeight / size.y : 1.0f;
        // Set only when they differ: every placement marks the interface changed.
        const Vector3 pos = camPos + camRot * Vector3(0.0f, 0.0f, canvas.PlaneDistance());
        if (rt.Position() != pos) rt.SetPosition(pos);
        if (rt.Rotation() != glm::normalize(camRot)) rt.SetRotation(camRot);
        if (rt.LocalScale() != Vector3(unit)) rt.SetLocalScale(Vector3(unit));
    }

    // Stops at inactive nodes and at children without a RectTransform, the same nodes that Walk
    // leaves out.
    static void ValidateTree(const RectTransform& rt) {
        if (!rt.GetGameObject().ActiveInHierarchy()) return;
        rt.Validate();
        for (Transform* child : rt.Children()) {
            if (const auto* crt = AsRect(child)) ValidateTree(*crt);
        }
    }
};

}  // namespace internal

// ---- UI -----------------------------------------------------------------------------------

void UI::Install(Engine& engine) {
    FontLibrary::RegisterResourceLoader();
    engine.AddSystem(FrameSlot::EventDispatch, "ui.events", [] { EventSystem::ProcessAll(); });
    engine.AddSystem(FrameSlot::Layout, "ui.layout", [] { UI::UpdateCanvases(); });
}

void UI::SetScreenSize(Vector2 pixels) {
    auto& s = internal::State();
    // At least one pixel each way, because the screen size is used as a divisor and a minimised
    // window may report zero.
    s.screenSize = glm::max(pixels, Vector2(1.0f));
    // The safe area follows the screen size until SetSafeArea is called once; from then on the
    // caller must update it after a resize.
    if (!s.safeAreaSet) s.safeArea = Rect(0.0f, 0.0f, s.screenSize.x, s.screenSize.y);
    internal::MarkUIChanged();
}
Vector2 UI::ScreenSize() { return internal::State().screenSize; }
void UI::SetSafeArea(const Rect& pixels) {
    auto& s = internal::State();
    s.safeArea = pixels;
    s.safeAreaSet = true;
    internal::MarkUIChanged();
}
Rect UI::SafeArea() { return internal::State().safeArea; }
// Needs no mark: PlaceRoot computes the scale every frame, and the canvas setter marks the
// interface if the result differs.
void UI::SetDpi(float dpi) { internal::State().dpi = dpi; }
float UI::Dpi() { return internal::State().dpi; }
void UI::SetCameraBridge(CameraBridge bridge) { internal::State().cameraBridge = std::move(bridge); }

// Default always has rank 0 and repeated names keep their first place: Back, Default, Front gives
// Default 0, Back 1, Front 2. The table is replaced, so names registered by lookup before this
// call lose their rank and are appended again when next looked up.
void UI::SetSortingLayers(const std::vector<std::string>& names) {
    internal::MarkUIChanged();
    auto& layers = internal::State().sortingLayers;
    layers.assign(1, "Default");
    for (const std::string& n : names) {
        if (std::find(layers.begin(), layers.end(), n) == layers.end()) layers.push_back(n);
    }
}

// Never fails: an unknown name is added at the end and so sorts in front of the layers known so
// far. This makes the lookup a write to shared state.
int UI::SortingLayerRank(const std::string& name) {
    auto& layers = internal::State().sortingLayers;
    auto it = std::find(layers.begin(), layers.end(), name);
    if (it != layers.end()) return static_cast<int>(it - layers.begin());
    layers.push_back(name);
    return static_cast<int>(layers.size()) - 1;
}

// The order matters: safe areas and root placement settle the outer rects, validation and queued
// layout work from them, and the lists are built last from the final positions.
void UI::UpdateCanvases() {
    auto& s = internal::State();
    for (const Ref<SafeAreaFitter>& f : SafeAreaFitters()) {
        if (f && f->IsActiveAndEnabled()) f->Apply();
    }
    // Index loops: listeners of size changes may enable or disable canvases.
    for (std::size_t i = 0; i < s.canvases.size(); ++i) {
        Canvas* c = s.canvases[i];
        if (!c->IsRootCanvas()) continue;
        if (auto* rt = dynamic_cast<RectTransform*>(&c->GetTransform())) internal::CanvasBuilder::PlaceRoot(*c, *rt);
    }
    for (std::size_t i = 0; i < s.canvases.size(); ++i) {
        Canvas* c = s.canvases[i];
        if (!c->IsRootCanvas()) continue;
        if (auto* rt = dynamic_cast<RectTransform*>(&c->GetTransform())) internal::CanvasBuilder::ValidateTree(*rt);
    }
    LayoutRebuilder::RebuildQueued();
    // Whatever changes what is drawn marks the interface changed (setters, enabling, layout,
    // fades while they run); an unchanged frame keeps every draw list as it stands. A root
    // canvas moved by a plain parent marks nothing, so its placement is compared as well. Marks
    // made while the lists are built (a fade that goes on) count for the next frame.
    const bool changed = s.changed;
    s.changed = false;
    for (std::size_t i = 0; i < s.canvases.size(); ++i) {
        Canvas* c = s.canvases[i];
        if (!c->IsRootCanvas()) continue;
        auto* rt = dynamic_cast<RectTransform*>(&c->GetTransform());
        if (rt == nullptr) continue;
        const Matrix4x4 canvasToWorld = rt->LocalToWorldMatrix();
        const DrawList& built = c->GetDrawList();
        // The canvas pointer in a list is set by BuildList, so a mismatch means the list has not
        // been filled for this canvas yet.
        if (!changed && built.canvas == c && built.canvasToWorld == canvasToWorld) continue;
        internal::CanvasBuilder::BuildList(*c, *rt, canvasToWorld, nullptr, Matrix4x4(1.0f));
        // Counts root builds only; lists of nested canvases are rebuilt within their root's walk.
        ++s.drawListBuilds;
    }
    // Outside the changed test, so it is called every frame even when no draw list was rebuilt.
    WorldText::RebuildAll();
}

std::uint64_t UI::DrawListBuilds() { return internal::State().drawListBuilds; }

// Returns the lists from back to front: by layer rank, then sorting order, then the order of
// enabling. The pointers refer to lists inside the canvases, so they must not be kept beyond a
// canvas's life, and their contents change with the next build.
std::vector<const DrawList*> UI::DrawLists() {
    std::vector<Canvas*> owners;
    for (Canvas* c : internal::State().canvases) {
        if (c->IsActiveAndEnabled() && c->OwnsDrawList()) owners.push_back(c);
    }
    std::stable_sort(owners.begin(), owners.end(), [](const Canvas* a, const Canvas* b) {
        if (a->SortingLayerRank() != b->SortingLayerRank()) return a->SortingLayerRank() < b->SortingLayerRank();
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->EnableOrder() < b->EnableOrder();
    });
    std::vector<const DrawList*> out;
    out.reserve(owners.size());
    for (const Canvas* c : owners) out.push_back(&c->GetDrawList());
    return out;
}

}  // namespace engine::ui
