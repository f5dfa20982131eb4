#pragma once
// engine/scene3d/Renderer.h — components that put something on screen.
//
// A Renderer draws its object with one material per sub-mesh. It is drawn by every camera whose
// culling mask holds the object's layer while the renderer is enabled and its object active; the
// render pipeline (RenderPipeline.h) culls, sorts and hands the list to the backend in the Render
// slot. Sorting: opaque queues by queue, then sorting layer and order, then near to far;
// transparent queues by sorting layer, order, queue, then far to near. A SortingGroup above a
// renderer makes its subtree sort as one item under the group's layer and order.
//
// Materials: GetSharedMaterial() is the asset others may share; GetMaterial() gives the renderer
// its own copy on first use (later changes touch only this renderer). MeshFilter::GetMesh() does
// the same for meshes. Just before a camera draws a renderer, WillRender fires with that camera
// (Camera::Current() is set), so components can render reflections for it.
// Main thread only.
//
// Sections: sorting layers · Renderer · MeshFilter/MeshRenderer · SkinnedMeshRenderer ·
// SpriteRenderer · SortingGroup.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Mesh.h"

namespace engine {

class Camera;
class Sprite;

// ---- Sorting layers ------------------------------------------------------------------------

// The ordered list of sorting layer names; a layer's value is its position (0 "Default" first
// unless the game sets another list).
class SortingLayer {
public:
    // Replaces the list; "Default" is added first when missing.
    static void SetLayers(std::vector<std::string> names);
    static const std::vector<std::string>& Layers();
    // Position of a name, or -1 when unknown.
    static int GetLayerValueFromName(const std::string& name);
    static std::string GetLayerName(int value);
};

// ---- Renderer ------------------------------------------------------------------------------

class Renderer : public Component {
    ENGINE_COMPONENT(Renderer)
public:
    ~Renderer() override;

    // ---- Materials ----
    // The first shared material, or null.
    std::shared_ptr<Material> GetSharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The renderer's own copy of the first material, made on first use; null without a material.
    std::shared_ptr<Material> GetMaterial();
    // Own copies of every material (made on first use).
    const std::vector<std::shared_ptr<Material>>& GetMaterials();
    // Sets the first material (the renderer treats it as its own from now on).
    void SetMaterial(std::shared_ptr<Material> material);

    // ---- Sorting ----
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    // An unknown name is logged and falls back to "Default".
    void SetSortingLayerName(const std::string& name);
    // The layer's position in SortingLayer::Layers().
    int SortingLayerValue() const;
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // ---- Visibility ----
    // World-space bounds of what this renderer draws (empty box at the object when nothing).
    virtual Bounds GetBounds() const;
    // False when the renderer has nothing to draw (no mesh, no sprite, no points).
    virtual bool HasGeometry() const { return true; }
    // Whether some camera drew it in the last rendered frame.
    bool IsVisible() const { return visible_; }

    // Fired before each camera draws this renderer; Camera::Current() is that camera.
    Event<Camera&> WillRender;

    // ---- Registry (for the pipeline) ----
    // Every renderer that exists and is not destroyed, in creation order.
    static const std::vector<Renderer*>& All();

    static void DeclareFields(FieldList<Renderer>& f);

protected:
    Renderer();

private:
    friend class RenderPipeline;

    std::vector<std::shared_ptr<Material>> materials_;
    // Which entries of materials_ are this renderer's own copies.
    std::vector<bool> ownMaterial_;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    bool visible_ = false;
};

// ---- MeshFilter and MeshRenderer -----------------------------------------------------------

class MeshFilter : public Component {
    ENGINE_COMPONENT(MeshFilter)
public:
    // The mesh as assigned (shared with others).
    const std::shared_ptr<Mesh>& GetSharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // The object's own copy of the shared mesh, made on first read; the shared mesh stays as it
    // was. Without a mesh, a new empty one becomes the object's own.
    std::shared_ptr<Mesh> GetMesh();
    // Assigns a mesh as this object's own (GetMesh returns it without copying).
    void SetMesh(std::shared_ptr<Mesh> mesh);

    static void DeclareFields(FieldList<MeshFilter>& f);

private:
    std::shared_ptr<Mesh> mesh_;
    bool ownMesh_ = false;
};

// Draws the MeshFilter's mesh of the same object.
class MeshRenderer : public Renderer {
    ENGINE_COMPONENT(MeshRenderer)
public:
    Bounds GetBounds() const override;
    bool HasGeometry() const override;
    // The mesh it draws (from the MeshFilter), or null.
    std::shared_ptr<Mesh> DrawnMesh() const;
};

// ---- SkinnedMeshRenderer -------------------------------------------------------------------

// Draws a mesh deformed by bone transforms: vertex = sum of weight * bone.localToWorld *
// bindpose * position, taken into the renderer's own space.
class SkinnedMeshRenderer : public Renderer {
    ENGINE_COMPONENT(SkinnedMeshRenderer)
public:
    const std::shared_ptr<Mesh>& GetSharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // The object's own copy (as MeshFilter::GetMesh).
    std::shared_ptr<Mesh> GetMesh();

    // Bones in the order the mesh's bone indices and bind poses use.
    const std::vector<Ref<Transform>>& Bones() const { return bones_; }
    void SetBones(std::vector<Ref<Transform>> bones) { bones_ = std::move(bones); }
    Transform* RootBone() const { return rootBone_.Get(); }
    void SetRootBone(Transform* bone) { rootBone_ = bone; }

    // Writes the current deformed mesh into `out` (positions and normals; other arrays copied).
    // Bones missing or destroyed count as the bind pose.
    void BakeMesh(Mesh& out) const;

    Bounds GetBounds() const override;
    bool HasGeometry() const override { return mesh_ != nullptr && mesh_->VertexCount() > 0; }

    static void DeclareFields(FieldList<SkinnedMeshRenderer>& f);

private:
    std::shared_ptr<Mesh> mesh_;
    bool ownMesh_ = false;
    std::vector<Ref<Transform>> bones_;
    Ref<Transform> rootBone_;
};

// ---- SpriteRenderer ------------------------------------------------------------------------

// Draws a sprite as a quad in the object's XY plane, sized rect / pixelsPerUnit, around its pivot.
class SpriteRenderer : public Renderer {
    ENGINE_COMPONENT(SpriteRenderer)
public:
    SpriteRenderer();
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool v) { flipX_ = v; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool v) { flipY_ = v; }
    // Size of the drawn quad in local units ((0, 0) without a sprite).
    Vector2 Size() const;

    Bounds GetBounds() const override;
    bool HasGeometry() const override { return sprite_ != nullptr; }

    static void DeclareFields(FieldList<SpriteRenderer>& f);

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

// ---- SortingGroup --------------------------------------------------------------------------

// Renderers below this object sort as one item with the group's layer and order, keeping their
// own order inside the group.
class SortingGroup : public Component {
    ENGINE_COMPONENT(SortingGroup)
public:
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(const std::string& name);
    int SortingLayerValue() const;
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // The nearest enabled group at or above the object, or null.
    static SortingGroup* Of(const GameObject& object);

    static void DeclareFields(FieldList<SortingGroup>& f);

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace engine
