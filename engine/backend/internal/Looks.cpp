/*
 * Turns a material and its render queue into a Look, the plain record of blending, depth, culling,
 * colour and texture for a draw. LookOf starts from what the queue implies, adds the main texture
 * with its scale and offset, and then either takes the state from the shader's own program or
 * picks it by shader name. No GL call is made here; the state shared between calls is the set of
 * unknown names already logged, which a mutex guards.
 */
#include "engine/backend/internal/Looks.h"

#include <mutex>
#include <set>

#include "engine/core/Log.h"
#include "engine/scene3d/Material.h"

namespace engine::backend::internal {
namespace {

// Game programs name their blending with the engine's enum; the two lists match entry for entry.
static_assert(static_cast<int>(ShaderBlend::Opaque) == static_cast<int>(BlendMode::Opaque) &&
              static_cast<int>(ShaderBlend::Alpha) == static_cast<int>(BlendMode::Alpha) &&
              static_cast<int>(ShaderBlend::Additive) == static_cast<int>(BlendMode::Additive) &&
              static_cast<int>(ShaderBlend::Premultiplied) == static_cast<int>(BlendMode::Premultiplied) &&
              static_cast<int>(ShaderBlend::Multiply) == static_cast<int>(BlendMode::Multiply));

// Searching backwards from position 0 can only match at the start, so a long name is not scanned.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Particle and additive shaders follow the convention that a tint of 0.5 draws the texture as it is.
Color DoubledTint(const Material& m) {
    // Alpha is doubled as well, and nothing is clamped: a tint of 0.8 becomes 1.6.
    const Color t = m.GetColor(ShaderProps::TintColor);
    return {t.r * 2.0f, t.g * 2.0f, t.b * 2.0f, t.a * 2.0f};
}

// The first call for a name logs it; later ones find it in the set and stay silent, so calling
// this for every draw does not flood the log.
void LogUnknownOnce(const std::string& name) {
    static std::mutex mutex;
    static std::set<std::string> seen;
    std::lock_guard lock(mutex);
    if (seen.insert(name).second) {
        Log::Warning("[backend] shader has no program: " + name + " (drawn as unlit by its queue)");
    }
}

}  // namespace

// These names must stay in step with the branches of LookOf that set lit.
bool IsLitShader(const std::string& name) { return name == "Lit" || name == "Ring"; }

Look LookOf(const Material* material, int queue) {
    Look look;
    // Queue 2500 itself still counts as opaque; 2501 is the first to blend and to stop writing
    // depth.
    const bool transparent = queue > 2500;
    look.blend = transparent ? BlendMode::Alpha : BlendMode::Opaque;
    look.depthWrite = !transparent;
    // Without a material or shader the result is plain white, with blending and depth writes
    // chosen by the queue alone.
    if (material == nullptr || material->GetShader() == nullptr) return look;
    const Material& m = *material;
    const std::string& name = m.GetShader()->Name();
    look.texture = m.MainTexture();
    const Vector2 scale = m.MainTextureScale();
    const Vector2 offset = m.MainTextureOffset();
    look.textureST = Vector4(scale.x, scale.y, offset.x, offset.y);
    if (const ShaderProgramSource* program = m.GetShader()->Program()) {
        // The game's program says how it blends; the queue does not override it.
        look.program = m.GetShader();
        // The cast is sound only because the assertions at the top pin both enums to the same
        // values.
        look.blend = static_cast<BlendMode>(program->blend);
        look.depthTest = program->depthTest;
        look.depthWrite = program->depthWrite;
        // A cull value that is neither Back nor Front leaves both flags false, and both sides are
        // drawn.
        look.cullBack = program->cull == ShaderCull::Back;
        look.cullFront = program->cull == ShaderCull::Front;
        if (m.HasProperty(ShaderProps::Color)) look.color = m.GetColor(ShaderProps::Color);
        return look;
    }
    // An empty branch on purpose: the defaults fit, and naming the shader here keeps it from being
    // logged as unknown.
    if (name == "Unlit/Texture") {
    } else if (name == "Unlit/Color") {
        look.color = m.GetColor(ShaderProps::Color);
    } else if (name == "Unlit/Transparent" || name == "VertexColor" || name == "Sprites/Default") {
        look.color = m.GetColor(ShaderProps::Color);
        // Set whatever the queue is, so such a material blends and leaves depth alone even at
        // queue 2000.
        look.blend = BlendMode::Alpha;
        look.depthWrite = false;
        look.cullBack = name != "Sprites/Default";
    } else if (name == "Lit") {
        look.lit = true;
        look.color = m.GetColor(ShaderProps::Color);
        look.emission = m.GetColor("_EmissionColor");
    } else if (name == "Ring") {
        look.lit = true;
        look.color = m.GetColor(ShaderProps::Color);
        // The two opacities multiply: a colour alpha of 0.5 with _Alpha 0.5 gives 0.25.
        look.color.a *= m.GetFloat("_Alpha");
        look.emission = m.GetColor("_EmissionColor");
        look.blend = BlendMode::Alpha;
        look.depthWrite = false;
    } else if (name == "Additive" || name == "Particles/Additive") {
        look.color = DoubledTint(m);
        look.blend = BlendMode::Additive;
        look.depthWrite = false;
        look.cullBack = false;
    } else if (name == "Particles/AlphaBlended") {
        look.color = DoubledTint(m);
        look.blend = BlendMode::Alpha;
        look.depthWrite = false;
        look.cullBack = false;
    } else if (name == "Trail") {
        look.color = DoubledTint(m);
        look.blend = BlendMode::Alpha;
        look.depthWrite = false;
        look.cullBack = false;
    } else if (StartsWith(name, "UI/")) {
        // The colour property is optional here; a material without it is drawn untinted.
        look.color = m.HasProperty(ShaderProps::Color) ? m.GetColor(ShaderProps::Color) : Color::White();
        look.blend = BlendMode::Alpha;
        look.depthWrite = false;
        look.cullBack = false;
    } else if (name == "Hidden/Bloom") {
        look.blit = BlitKind::Bloom;
    } else if (name == "Hidden/StaticBlur") {
        look.blit = BlitKind::Blur;
    } else if (name == "Hidden/DepthCopy") {
        look.blit = BlitKind::DepthToRed;
    } else if (name == "Hidden/BlitCopy") {
    } else if (name == "Skybox/Color") {
        look.color = m.GetColor("_Tint");
    } else {
        // An unknown shader is still drawn: it keeps the state from its queue and the main
        // texture, and takes a colour if it has one.
        LogUnknownOnce(name);
        if (m.HasProperty(ShaderProps::Color)) look.color = m.GetColor(ShaderProps::Color);
    }
    // A queue set on the material wins over what the shader implies.
    if (transparent && look.blend == BlendMode::Opaque) {
        look.blend = BlendMode::Alpha;
        look.depthWrite = false;
    }
    return look;
}

}  // namespace engine::backend::internal
