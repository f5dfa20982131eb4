#pragma once
// engine/ui/Graphic.h — drawable interface elements and the mesh they build.
//
// A Graphic builds a mesh in its RectTransform's local space when it is dirty: OnPopulateMesh
// fills a VertexHelper, then every enabled mesh modifier on the same object (IMeshModifier:
// Shadow, Outline, or a game's own effect) may rewrite it. The canvas walk of the Layout slot
// rebuilds dirty meshes, places them in world space and appends them to the canvas's DrawList
// (DrawList.h). A mesh is rebuilt when SetVerticesDirty was called or the rectangle's size
// changed; colours of canvas groups and the renderer alpha are applied when drawing, without a
// rebuild.
//
// Subclasses override OnPopulateMesh (what to draw), SetVerticesDirty / SetLayoutDirty (to do more
// on invalidation, calling the base), MainTexture, and Raycast (a finer hit test). HitArea is a
// graphic that draws nothing and only takes pointer hits.
//
// One Graphic per object. Main thread only. Sections: UIVertex · VertexHelper · Graphic ·
// Mesh modifiers · HitArea

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class Texture;
class Material;
}  // namespace engine

namespace engine::ui {

class Canvas;
class RectTransform;
namespace internal {
struct CanvasBuilder;
}

enum class DrawShader : std::uint8_t {
    Default,            // texture (white when none) times vertex colour
    DistanceFieldText,  // alpha from a distance field (see above)
    AlphaText,          // coverage in the texture's alpha channel, colour from the vertex
};

// Outline and underlay of distance-field text, in distance units (0.5 = the glyph's edge).
struct SdfStyle {
    float outlineWidth = 0.0f;  // 0..0.5: how far outside the edge the outline reaches
    Color32 outlineColor{0, 0, 0, 255};
    float underlayDilate = 0.0f;  // 0: no underlay
    float underlaySoftness = 0.0f;
    Vector2 underlayOffset{0.0f, 0.0f};  // in pixels of the atlas glyph size
    Color32 underlayColor{0, 0, 0, 128};
    float sdfSpread = 0.0f;  // the atlas' spread in pixels
    bool operator==(const SdfStyle&) const = default;
};


// ---- UIVertex -----------------------------------------------------------------------------

struct UIVertex {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0{0.0f};
    Vector4 uv1{0.0f};
    Vector4 uv2{0.0f};
    Vector4 uv3{0.0f};
    // Which of the mesh's textures the vertex's triangles use (0: the graphic's MainTexture).
    std::uint8_t textureSlot = 0;
};

// ---- VertexHelper -------------------------------------------------------------------------

class VertexHelper {
public:
    // Drops vertices and triangles; the texture slot table stays (mesh modifiers rebuild meshes
    // with Clear and keep the slots their vertices name).
    void Clear();
    // Drops everything, texture slots included.
    void Reset();
    int CurrentVertCount() const { return static_cast<int>(vertices_.size()); }
    int CurrentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    void AddVert(const Vector3& position, Color32 color, const Vector2& uv0);
    void AddTriangle(int a, int b, int c);
    // Four corners in order; triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const UIVertex quad[4]);
    // Copies vertex i into `v` / overwrites vertex i; out-of-range indices are ignored.
    void PopulateUIVertex(UIVertex& v, int i) const;
    void SetUIVertex(const UIVertex& v, int i);
    UIVertex& Vertex(int i) { return vertices_[static_cast<std::size_t>(i)]; }
    const std::vector<UIVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }

    // The mesh as a triangle list (three vertices per triangle) appended to `stream`'s cleared content.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    // Replaces nothing: appends the triangle list as new vertices and triangles.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    // Appends vertices and indices (relative to the first appended vertex).
    void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);

    // The slot for an extra texture of this mesh (1..255), added when new; slot 0 is the
    // graphic's own texture. 0 when the table is full (logged).
    std::uint8_t TextureSlot(const Texture* texture);
    // The texture of a slot (null for slot 0 and unknown slots).
    const Texture* SlotTexture(int slot) const;
    void SetSlotCount(std::size_t n) { textures_.resize(n); }
    std::size_t SlotCount() const { return textures_.size(); }

private:
    std::vector<UIVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<const Texture*> textures_{nullptr};
};

// ---- Graphic ------------------------------------------------------------------------------

class Graphic : public Component {
    ENGINE_COMPONENT(Graphic)
public:
    Graphic();
    ~Graphic() override;

    // The colour multiplied into every vertex (by OnPopulateMesh implementations).
    const Color& GetColor() const { return color_; }
    virtual void SetColor(const Color& c);
    // Whether pointer ray casts can hit this graphic.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    // Extra space around the rectangle for hits: left, bottom, right, top (negative shrinks).
    Vector4 RaycastPadding() const { return raycastPadding_; }
    void SetRaycastPadding(Vector4 p) { raycastPadding_ = p; }
    // A material for the backend (shared; null: the default interface material).
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m);

    // The texture drawn with slot 0 (null: plain white).
    virtual const Texture* MainTexture() const { return nullptr; }
    // The shader the draw list uses for this graphic, and its distance-field style.
    virtual DrawShader Shader() const { return DrawShader::Default; }
    virtual SdfStyle Sdf() const { return {}; }

    // Extra alpha applied when drawing, without a mesh rebuild (the "renderer alpha").
    float RendererAlpha() const { return rendererAlpha_; }
    void SetRendererAlpha(float a);
    // Fades the renderer alpha to `alpha` over `duration` seconds (0: at once).
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // A tint multiplied into the colour when drawing (transitions of selectables use it).
    Color RendererTint() const { return rendererTint_; }
    void SetRendererTint(const Color& c);
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);

    // ---- Invalidation ----
    virtual void SetAllDirty();
    // The mesh must be rebuilt; fires DirtyVertices.
    virtual void SetVerticesDirty();
    // The layout around the graphic must be rebuilt; fires DirtyLayout.
    virtual void SetLayoutDirty();
    virtual void SetMaterialDirty();
    bool VerticesDirty() const { return verticesDirty_; }
    Event<> DirtyVertices;
    Event<> DirtyLayout;
    Event<> DirtyMaterial;
    // Fired after the mesh was rebuilt (inside the Layout slot).
    Event<> MeshRebuilt;

    // Resizes the rectangle to the content's own pixel size (images, texts); does nothing here.
    virtual void SetNativeSize() {}

    // ---- Mesh ----
    // Rebuilds the mesh now when it is dirty or the rectangle changed size.
    void Rebuild();
    // The last built local mesh (after mesh modifiers).
    const VertexHelper& Mesh() const { return mesh_; }

    // ---- Hits and drawing state (from the last canvas rebuild) ----
    // Draw order within the root canvas; -1 when not drawn in the last rebuild.
    int Depth() const { return depth_; }
    // True when clipped away entirely by a rect mask in the last rebuild.
    bool Culled() const { return culled_; }
    // The canvas this graphic is drawn on (from the last rebuild), or the nearest in its parents.
    Canvas* GetCanvas() const;
    RectTransform& GetRectTransform() const;
    // A finer hit test after the rectangle test passed; true here.
    virtual bool Raycast(Vector2 screenPoint, const Component* camera) const;
    // The point under a screen point on the graphic's plane, in its local space and in world
    // space, from the placement of the last canvas rebuild; false when the ray misses the plane.
    bool ScreenToLocal(Vector2 screenPoint, const Component* camera, Vector2& local) const;
    bool ScreenToWorld(Vector2 screenPoint, const Component* camera, Vector3& world) const;
    // Whether the last rebuild's clip (rect masks) lets a world point through.
    bool ClipContains(const Vector3& world) const;
    // The local-to-world matrix of the last canvas rebuild.
    const Matrix4x4& WorldMatrix() const { return worldMatrix_; }
    bool BlocksRaycastsInGroups() const { return blocksRaycasts_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnFieldAnimated() override { SetAllDirty(); }

    static void DeclareFields(FieldList<Graphic>& f);

protected:
    // Fills the mesh in local space; the default draws the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // The rectangle snapped for drawing (the RectTransform's rect).
    Rect GetPixelAdjustedRect() const;

private:
    friend struct internal::CanvasBuilder;

    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget_ = true;
    Vector4 raycastPadding_{0.0f};
    std::shared_ptr<Material> material_;
    float rendererAlpha_ = 1.0f;
    Color rendererTint_{1.0f, 1.0f, 1.0f, 1.0f};

    struct Fade {
        bool active = false;
        bool ignoreTimeScale = false;
        float elapsed = 0.0f, duration = 0.0f;
        Color fromTint, toTint;
        float fromAlpha = 1.0f, toAlpha = 1.0f;
        bool tint = false;
    };
    Fade fade_;

    VertexHelper mesh_;
    bool verticesDirty_ = true;
    std::uint32_t builtRectVersion_ = 0;

    // Written by the canvas walk.
    int depth_ = -1;
    bool culled_ = false;
    bool blocksRaycasts_ = true;
    Ref<Canvas> canvas_;
    Matrix4x4 worldMatrix_{1.0f};
    mutable Matrix4x4 worldInverse_{1.0f};
    mutable bool worldInverseValid_ = false;
    bool clipEnabled_ = false;
    Rect clipRect_;
    Matrix4x4 canvasWorldInverse_{1.0f};
    int builtFrame_ = -1;
};

// ---- Mesh modifiers -----------------------------------------------------------------------

// A component that rewrites its object's graphic's mesh after OnPopulateMesh.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// A mesh modifier component that dirties its graphic when it is switched on or off.
class BaseMeshEffect : public Component, public IMeshModifier {
    ENGINE_COMPONENT(BaseMeshEffect)
public:
    void ModifyMesh(VertexHelper&) override {}
    // The graphic on the same object, or null.
    Graphic* GetGraphic() const;
    void OnEnable() override;
    void OnDisable() override;

protected:
    BaseMeshEffect() = default;
};

// Draws a copy of the mesh behind it, moved by effectDistance, in effectColor.
class Shadow : public BaseMeshEffect {
    ENGINE_COMPONENT(Shadow)
public:
    Color EffectColor() const { return effectColor_; }
    void SetEffectColor(Color c);
    Vector2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 d);
    // Multiply the effect's alpha by each vertex's own alpha.
    bool useGraphicAlpha = true;

    void ModifyMesh(VertexHelper& vh) override;
    static void DeclareFields(FieldList<Shadow>& f);

protected:
    // Appends a shifted, recoloured copy of stream[start, end) to the stream.
    void ApplyShadow(std::vector<UIVertex>& stream, std::size_t start, std::size_t end, Vector2 offset) const;

    Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance_{1.0f, -1.0f};
};

// Four shadows around the mesh (left-up, right-up, left-down, right-down).
class Outline : public Shadow {
    ENGINE_COMPONENT(Outline)
public:
    void ModifyMesh(VertexHelper& vh) override;
};

// ---- HitArea ------------------------------------------------------------------------------

// Takes pointer hits over its rectangle and draws nothing.
class HitArea : public Graphic {
    ENGINE_COMPONENT(HitArea)
protected:
    void OnPopulateMesh(VertexHelper& vh) override;
};

}  // namespace engine::ui
