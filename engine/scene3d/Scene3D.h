#pragma once
// engine/scene3d/Scene3D.h — the 3D world module: what it holds and where its work runs.
//
// What it is for: everything the game draws outside the interface. Meshes (Mesh.h) and materials
// on named shaders (Material.h); renderers for meshes, skinned meshes, sprites, lines and trails
// (Renderer.h, LineRenderer.h); cameras with their targets, command buffers and image effects
// (Camera.h, RenderTexture.h, CommandBuffer.h) and the pipeline that culls, sorts and records what
// each camera draws (RenderPipeline.h); lights and scene-wide settings (Light.h); particle systems
// (ParticleSystem.h); virtual cameras and the camera brain (VirtualCamera.h); glTF models
// (Model.h); meshes, materials and models as resources by path (MeshResources.h, Material.h);
// the screen size (Screen.h).
//
// Ownership and lifetime: renderers, cameras, lights, particle systems and virtual cameras are
// components owned by their objects; meshes, materials, textures and models are shared assets
// held by std::shared_ptr; shaders live for the whole run.
//
// Threads: main thread only.
//
// Where in the frame (Install registers these systems, in this order within each slot):
//   Particles    ParticleSystem::UpdateAll    particles age, move and emit (scaled time)
//   CameraBrain  CameraBrain::UpdateAll       virtual cameras move, brains place real cameras
//   Render       TrailRenderer::UpdateAll     trails record the positions of their objects
//   Render       RenderPipeline::RenderFrame  every enabled camera renders in depth order
// Headless nothing is drawn, but every hook, command buffer and image effect runs and the draw
// lists are kept in RenderPipeline::Current().LastFrame().

#include <vector>

namespace engine {

class Engine;

class Scene3D {
public:
    // Registers the module's per-frame systems on `engine` and its resource kinds (Mesh, Material,
    // Model; once per run), and resets process-wide render state
    // (temporary target pool, shader globals, inverted culling); returns the system tokens.
    static std::vector<int> Install(Engine& engine);
    // Registers every component type of the module by name (Install does it too), so templates
    // can create them even in programs that never name them in code.
    static void RegisterTypes();
};

}  // namespace engine
