/*
 * Connects the 3D module to an engine. Types and resource loaders are registered first, then
 * process-wide render state is reset, and last the per-frame systems are added and their tokens
 * handed back.
 */
#include "engine/scene3d/Scene3D.h"

#include "engine/core/Engine.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/LineRenderer.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/MeshResources.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/RenderPipeline.h"
#include "engine/scene3d/RenderTexture.h"
#include "engine/scene3d/Renderer.h"
#include "engine/scene3d/VirtualCamera.h"

namespace engine {

// The StaticType() calls in the initializer list do the work; the loop body only discards each
// pointer.
void Scene3D::RegisterTypes() {
    // Touching each type record links its object file in and registers the name for templates.
    for (const TypeInfo* type :
         {&Renderer::StaticType(), &MeshFilter::StaticType(), &MeshRenderer::StaticType(),
          &SkinnedMeshRenderer::StaticType(), &SpriteRenderer::StaticType(), &SortingGroup::StaticType(),
          &LineRenderer::StaticType(), &TrailRenderer::StaticType(), &Camera::StaticType(), &Light::StaticType(),
          &ParticleSystem::StaticType(), &ParticleSystemRenderer::StaticType(), &VirtualCamera::StaticType(),
          &CameraBrain::StaticType()}) {
        (void)type;
    }
}

// The resets act on the whole process, so installing a second engine also wipes the globals of one
// still running.
std::vector<int> Scene3D::Install(Engine& engine) {
    RegisterTypes();
    MeshResources::RegisterLoaders();
    // State left over from an earlier engine in the same process would leak into this one.
    RenderTexture::ClearTemporaryPool();
    Shader::ClearGlobals();
    Camera::SetInvertCulling(false);
    RenderPipeline::Current().ClearRecord();
    // A braced list is evaluated left to right, so trails are added before the renderer in their
    // shared slot and a frame draws the trail points recorded in it.
    return {
        engine.AddSystem(FrameSlot::Particles, "scene3d.particles", [] { ParticleSystem::UpdateAll(); }),
        engine.AddSystem(FrameSlot::CameraBrain, "scene3d.camera-brain", [] { CameraBrain::UpdateAll(); }),
        engine.AddSystem(FrameSlot::Render, "scene3d.trails", [] { TrailRenderer::UpdateAll(); }),
        engine.AddSystem(FrameSlot::Render, "scene3d.render", [] { RenderPipeline::Current().RenderFrame(); }),
    };
}

}  // namespace engine
