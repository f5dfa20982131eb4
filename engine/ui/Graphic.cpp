/*
 * Turns a rectangle and a colour into a triangle mesh, and tracks when the mesh, layout or
 * material is out of date. Setters raise the dirty state and mark the interface as changed;
 * Rebuild later resets the VertexHelper, lets OnPopulateMesh fill it and passes it through the
 * active modifiers in turn. Shadow and Outline flatten that mesh to a triangle stream, duplicate
 * it and load it back. Hit tests read the placement stored by the last canvas walk, so they don't
 * reflect changes made since.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/internal/UIState.h"

namespace engine::ui {

ENGINE_DEFINE_COMPONENT(Graphic, Component)
ENGINE_DEFINE_COMPONENT(BaseMeshEffect, Component)
ENGINE_DEFINE_COMPONENT(Shadow, BaseMeshEffect)
ENGINE_DEFINE_COMPONENT(Outline, Shadow)
ENGINE_DEFINE_COMPONENT(HitArea, Graphic)

// ---- VertexHelper -------------------------------------------------------------------------

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::Reset() {
    Clear();
    // Slot 0 stays for the graphic's own texture, so slots handed out afterwards start at 1 again.
    textures_.resize(1);
}

void VertexHelper::AddVert(const Vector3& position, Color32 color, const Vector2& uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = Vector4(uv0, 0.0f, 0.0f);
    vertices_.push_back(v);
}

// Indices are absolute and stored unchecked. GetUIVertexStream later reads vertices_ through them,
// so each must name a vertex that exists by then.
void VertexHelper::AddTriangle(int a, int b, int c) {
    indices_.push_back(static_cast<std::uint32_t>(a));
    indices_.push_back(static_cast<std::uint32_t>(b));
    indices_.push_back(static_cast<std::uint32_t>(c));
}

void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
    const int start = CurrentVertCount();
    for (int i = 0; i < 4; ++i) vertices_.push_back(quad[i]);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::PopulateUIVertex(UIVertex& v, int i) const {
    if (i < 0 || i >= CurrentVertCount()) return;
    v = vertices_[static_cast<std::size_t>(i)];
}

void VertexHelper::SetUIVertex(const UIVertex& v, int i) {
    if (i < 0 || i >= CurrentVertCount()) return;
    vertices_[static_cast<std::size_t>(i)] = v;
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    // Shared vertices are written out once per use: a quad with 4 vertices and 6 indices gives a
    // stream of 6.
    stream.reserve(indices_.size());
    for (std::uint32_t i : indices_) stream.push_back(vertices_[i]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    // Drops a trailing partial triangle: 7 vertices give whole = 6, and the last one is ignored.
    const std::size_t whole = stream.size() - stream.size() % 3;
    const int start = CurrentVertCount();
    for (std::size_t i = 0; i < whole; ++i) vertices_.push_back(stream[i]);
    for (std::size_t i = 0; i < whole; ++i) indices_.push_back(static_cast<std::uint32_t>(start + static_cast<int>(i)));
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices) {
    const int start = CurrentVertCount();
    for (const UIVertex& v : vertices) vertices_.push_back(v);
    for (int i : indices) {
        if (i < 0 || i >= static_cast<int>(vertices.size())) continue;
        indices_.push_back(static_cast<std::uint32_t>(start + i));
    }
}

std::uint8_t VertexHelper::TextureSlot(const Texture* texture) {
    for (std::size_t i = 1; i < textures_.size(); ++i) {
        if (textures_[i] == texture) return static_cast<std::uint8_t>(i);
    }
    // At size 256 the slots 0 to 255 are taken, and 255 is the largest value the 8-bit slot number
    // can hold.
    if (textures_.size() >= 256) {
        Log::Error("[ui] mesh texture slots full: a mesh draws from more than 255 textures");
        return 0;
    }
    textures_.push_back(texture);
    return static_cast<std::uint8_t>(textures_.size() - 1);
}

const Texture* VertexHelper::SlotTexture(int slot) const {
    if (slot <= 0 || slot >= static_cast<int>(textures_.size())) return nullptr;
    return textures_[static_cast<std::size_t>(slot)];
}

// ---- Graphic ------------------------------------------------------------------------------

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

void Graphic::DeclareFields(FieldList<Graphic>& f) {
    f.Add("color", &Graphic::color_);
    f.Add("raycastTarget", &Graphic::raycastTarget_);
    f.Add("raycastPadding", &Graphic::raycastPadding_);
}

void Graphic::SetColor(const Color& c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> m) {
    if (m == material_) return;
    material_ = std::move(m);
    SetMaterialDirty();
}

void Graphic::SetRendererAlpha(float a) {
    // Alpha and tint share one fade, so setting the alpha directly also stops a tint fade where it
    // stands.
    fade_.active = false;
    rendererAlpha_ = a;
    internal::MarkUIChanged();
}

void Graphic::SetRendererTint(const Color& c) {
    fade_.active = false;
    rendererTint_ = c;
    internal::MarkUIChanged();
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    if (duration <= 0.0f) {
        SetRendererAlpha(alpha);
        return;
    }
    // Replaces a fade in progress and starts from the current alpha. Both ends of the tint are set
    // to its current value, so it holds still meanwhile.
    fade_ = Fade{};
    fade_.active = true;
    fade_.ignoreTimeScale = ignoreTimeScale;
    fade_.duration = duration;
    fade_.fromAlpha = rendererAlpha_;
    fade_.toAlpha = alpha;
    fade_.fromTint = fade_.toTint = rendererTint_;
    internal::MarkUIChanged();
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    Color to = target;
    // Without useAlpha the current alpha replaces the target's, so only red, green and blue
    // change.
    if (!useAlpha) to.a = rendererTint_.a;
    if (duration <= 0.0f) {
        SetRendererTint(to);
        return;
    }
    fade_ = Fade{};
    fade_.active = true;
    fade_.tint = true;
    fade_.ignoreTimeScale = ignoreTimeScale;
    fade_.duration = duration;
    fade_.fromTint = rendererTint_;
    fade_.toTint = to;
    fade_.fromAlpha = fade_.toAlpha = rendererAlpha_;
    internal::MarkUIChanged();
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetVerticesDirty() {
    // Set before the event fires, so listeners already see VerticesDirty as true.
    verticesDirty_ = true;
    internal::MarkUIChanged();
    DirtyVertices.Invoke();
}

void Graphic::SetLayoutDirty() {
    if (auto* rt = AsRect(&GetTransform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
    DirtyLayout.Invoke();
}

void Graphic::SetMaterialDirty() {
    internal::MarkUIChanged();
    DirtyMaterial.Invoke();
}

// May add a component although it is const. SetLayoutDirty, Rebuild and OnDisable use AsRect
// instead and cope with null.
RectTransform& Graphic::GetRectTransform() const {
    if (auto* rt = AsRect(&GetTransform())) return *rt;
    // Interface elements need a RectTransform: an object made with a plain Transform gets one.
    return *GetGameObject().AddComponent<RectTransform>();
}

Rect Graphic::GetPixelAdjustedRect() const { return GetRectTransform().GetRect(); }

void Graphic::Rebuild() {
    auto* rt = AsRect(&GetTransform());
    if (rt == nullptr) return;
    // Comparing versions catches a changed rectangle even when nobody called SetVerticesDirty.
    const std::uint32_t version = rt->Validate();
    if (!verticesDirty_ && version == builtRectVersion_) return;
    // Cleared before the mesh is filled, so a SetVerticesDirty call made during OnPopulateMesh or
    // by a modifier survives and causes another rebuild.
    verticesDirty_ = false;
    builtRectVersion_ = version;
    // Clear would not be enough here: texture slots of earlier builds would stay in the table and
    // pile up.
    mesh_.Reset();
    OnPopulateMesh(mesh_);
    if (GetComponent<IMeshModifier>() != nullptr) {
        // Modifiers run one after another on the same mesh, each working on the result of the one
        // before.
        for (IMeshModifier* m : GetComponents<IMeshModifier>()) {
            auto* c = dynamic_cast<Component*>(m);
            if (c != nullptr && !c->IsActiveAndEnabled()) continue;
            m->ModifyMesh(mesh_);
        }
    }
    MeshRebuilt.Invoke();
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const Color32 c = ToColor32(color_);
    vh.AddVert(Vector3(r.x, r.y, 0.0f), c, Vector2(0.0f, 0.0f));
    vh.AddVert(Vector3(r.x, r.YMax(), 0.0f), c, Vector2(0.0f, 1.0f));
    vh.AddVert(Vector3(r.XMax(), r.YMax(), 0.0f), c, Vector2(1.0f, 1.0f));
    vh.AddVert(Vector3(r.XMax(), r.y, 0.0f), c, Vector2(1.0f, 0.0f));
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

Canvas* Graphic::GetCanvas() const {
    // The canvas stored by the last walk comes first; the parent search serves graphics that have
    // none stored, such as those just moved to another parent.
    if (Canvas* c = canvas_.Get()) return c;
    return GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(Vector2, const Component*) const { return true; }

bool Graphic::ScreenToWorld(Vector2 screenPoint, const Component* camera, Vector3& world) const {
    Vector3 origin, direction;
    if (!internal::ScreenRay(camera, screenPoint, origin, direction)) return false;
    const Matrix4x4& m = worldMatrix_;
    const Vector3 planePoint(m[3]);
    // The x and y columns of the matrix span the plane. The normal need not have unit length,
    // since it scales the numerator and denominator of t alike.
    const Vector3 normal = glm::cross(Vector3(m[0]), Vector3(m[1]));
    const float denom = glm::dot(normal, direction);
    // A ray parallel to the plane, or an axis scaled to zero, brings the denominator to about 0
    // and leaves no usable point.
    if (std::fabs(denom) < 1e-12f) return false;
    const float t = glm::dot(planePoint - origin, normal) / denom;
    if (t < 0.0f) return false;
    world = origin + direction * t;
    return true;
}

bool Graphic::ScreenToLocal(Vector2 screenPoint, const Component* camera, Vector2& local) const {
    Vector3 world;
    if (!ScreenToWorld(screenPoint, camera, world)) return false;
    // The inverse is computed on the first query and then reused, so code that changes
    // worldMatrix_ must also clear worldInverseValid_.
    if (!worldInverseValid_) {
        worldInverse_ = glm::inverse(worldMatrix_);
        worldInverseValid_ = true;
    }
    local = Vector2(worldInverse_ * Vector4(world, 1.0f));
    return true;
}

bool Graphic::ClipContains(const Vector3& world) const {
    if (!clipEnabled_) return true;
    // The clip rectangle is compared in canvas space, so the world point is converted first.
    // Points exactly on an edge count as inside.
    const Vector2 p = Vector2(canvasWorldInverse_ * Vector4(world, 1.0f));
    return p.x >= clipRect_.x && p.x <= clipRect_.XMax() && p.y >= clipRect_.y && p.y <= clipRect_.YMax();
}

void Graphic::Awake() { GetRectTransform(); }

void Graphic::OnEnable() {
    GetRectTransform();
    SetAllDirty();
}

void Graphic::OnDisable() {
    depth_ = -1;
    internal::MarkUIChanged();
    // Goes to the rebuilder directly, so DirtyLayout does not fire and overrides of SetLayoutDirty
    // do not run.
    if (auto* rt = AsRect(&GetTransform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void Graphic::OnTransformParentChanged() {
    // The stored canvas may belong to the old parents; without the reset GetCanvas would keep
    // returning it.
    canvas_.Reset();
    if (IsActiveAndEnabled()) SetAllDirty();
}

// ---- Mesh modifiers -----------------------------------------------------------------------

Graphic* BaseMeshEffect::GetGraphic() const { return GetComponent<Graphic>(); }

void BaseMeshEffect::OnEnable() {
    if (Graphic* g = GetGraphic()) g->SetVerticesDirty();
}

// The effect is baked into the built mesh, so switching it off takes a rebuild that leaves it out.
void BaseMeshEffect::OnDisable() {
    if (Graphic* g = GetGraphic()) g->SetVerticesDirty();
}

void Shadow::DeclareFields(FieldList<Shadow>& f) {
    f.Add("effectColor", &Shadow::effectColor_);
    f.Add("effectDistance", &Shadow::effectDistance_);
    f.Add("useGraphicAlpha", &Shadow::useGraphicAlpha);
}

void Shadow::SetEffectColor(Color c) {
    effectColor_ = c;
    if (Graphic* g = GetGraphic()) g->SetVerticesDirty();
}

void Shadow::SetEffectDistance(Vector2 d) {
    effectDistance_ = d;
    if (Graphic* g = GetGraphic()) g->SetVerticesDirty();
}

// The stream grows by end - start vertices while the loop runs; end is a copy, so the bound stays
// fixed even when the caller passes stream.size().
void Shadow::ApplyShadow(std::vector<UIVertex>& stream, std::size_t start, std::size_t end, Vector2 offset) const {
    const Color32 shadow = ToColor32(effectColor_);
    // The range becomes the shadow and the original is appended after it, so it draws on top.
    for (std::size_t i = start; i < end; ++i) {
        UIVertex v = stream[i];
        stream.push_back(v);
        v.position.x += offset.x;
        v.position.y += offset.y;
        Color32 c = shadow;
        // Alphas multiply on the 0 to 255 scale: 128 over a vertex alpha of 128 gives 128 * 128 /
        // 255 = 64.
        if (useGraphicAlpha) c.a = static_cast<std::uint8_t>((c.a * stream[i].color.a) / 255);
        v.color = c;
        stream[i] = v;
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!IsActiveAndEnabled()) return;
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ApplyShadow(stream, 0, stream.size(), effectDistance_);
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!IsActiveAndEnabled()) return;
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    // Four passes each add one copy of the mesh, which ends at five times its size.
    stream.reserve(stream.size() * 5);
    const Vector2 d = effectDistance_;
    const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    std::size_t start = 0;
    std::size_t end = stream.size();
    // Each pass turns the newest plain copy into a shadow and appends another. With 6 vertices the
    // passes cover 0-6, 6-12, 12-18 and 18-24, and 24-30 remains as the original on top.
    for (const Vector2& o : offsets) {
        ApplyShadow(stream, start, stream.size(), o);
        start = end;
        end = stream.size();
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

// The hit tests work from the stored placement and never read the mesh, so an empty one still
// takes hits.
void HitArea::OnPopulateMesh(VertexHelper& vh) { vh.Clear(); }

}  // namespace engine::ui
