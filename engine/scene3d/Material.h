#pragma once
// engine/scene3d/Material.h — shaders by name, materials and global shader values.
//
// A Shader is a named record with its property list, render queue and pass count; headless that
// is all there is, and the window backend compiles real programs for the same names. Shaders live
// for the whole run in one registry (Shader::Find); the game may Register more, and may give a
// shader its own GLSL program (RegisterProgram, see "Game programs" below).
// A Material is a shared asset (std::shared_ptr) holding values for its shader's properties by
// property id (Shader::PropertyToID), keywords and a render queue. Renderers share materials:
// Renderer::GetMaterial() gives a renderer its own copy the first time, GetSharedMaterial() never
// copies. Global shader values (Shader::SetGlobal*) are read by every material that lacks its own.
// Main thread only.
//
// As a resource, a material is a .mat.json file (Resources::Load<Material>("Materials/Tunnel"),
// shared through the cache; a renderer's GetMaterial still makes its own copy). Every key but
// "shader" may be left out:
//   {"shader": "Game/Scenery", "renderQueue": 2000, "keywords": ["FOG"],
//    "colors":   {"_ColorA": [1, 0, 0, 1], "_ColorB": "#00FF80"},
//    "floats":   {"_Blend": 0.5},         "ints": {"_Flip": 1},
//    "vectors":  {"_PlayerPos": [0, 0, 0, 0]},
//    "textures": {"_MainTex": "Sprites/Tunnel"  or  {"texture": "Sprites/Tunnel" (or null),
//                                                     "offset": [0, 0], "scale": [1, 1]}}}
// An unknown shader fails the load; a bad value, or a property the shader declares with another
// type, is logged with the file and property and skipped; a property the shader does not
// declare is kept and logged as a warning.
//
// Sections: properties · game programs · Shader · global values · Material.
//
// Game programs
//   A shader registered with a ShaderProgramSource is drawn by the window backend with that
//   program, on meshes and sprites in the world and on canvas graphics whose material it is.
//   Bodies are GLSL without a #version line, written to the common subset of GLSL 3.30 core and
//   GLSL ES 3.00 (the backend adds the #version line and default precisions); the backend's ES
//   test builds every registered program. Inputs the engine provides:
//     attributes  layout(location = 0) in vec3 aPosition; 1 vec2 aUv; 2 vec4 aColor;
//                 3 vec3 aNormal (meshes only); 4 vec4 aClip (canvases: clip rect in
//                 framebuffer pixels, discard outside it to honour rect masks)
//     uniforms    mat4 uModel, mat4 uViewProjection, mat3 uNormalMatrix, float uTime (scaled
//                 seconds since start); vec3 uCameraPosition on meshes
//   Blend and depth state apply everywhere; the cull state on meshes only (sprites, particles,
//   lines and canvas graphics are never culled).
//   Each property binds to the uniform of the same name: Float `float`, Int `int`, Color and
//   Vector `vec4`, Texture `sampler2D` plus `vec4 <name>_ST` (scale xy, offset zw). On canvases,
//   sprites and particles, the first texture property samples the drawn image's texture. Values a
//   material sets for names its shader does not declare are logged once per shader and name.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {

class Texture;

// ---- Properties ----------------------------------------------------------------------------

enum class ShaderPropertyType : std::uint8_t { Float, Color, Vector, Texture, Int };

struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    // Default of a float (x), colour or vector; textures default to none.
    Vector4 defaultValue{0.0f};
};

// Render queues: opaque up to 2500 is drawn front to back, above it back to front.
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int GeometryLast = 2500;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

// ---- Game programs -------------------------------------------------------------------------

enum class ShaderBlend : std::uint8_t { Opaque, Alpha, Additive, Premultiplied, Multiply };
enum class ShaderCull : std::uint8_t { Back, Front, Off };

// A shader's own GLSL program and the fixed-function state it draws with.
struct ShaderProgramSource {
    std::string vertex;
    std::string fragment;
    ShaderBlend blend = ShaderBlend::Opaque;
    bool depthTest = true;
    bool depthWrite = true;
    ShaderCull cull = ShaderCull::Back;
};

// ---- Shader --------------------------------------------------------------------------------

class Shader {
public:
    // The shader of that name, or null (logged once per name) when none is registered.
    static const Shader* Find(const std::string& name);
    // Adds or replaces a shader record; returns the registered record.
    static const Shader* Register(std::string name, std::vector<ShaderProperty> properties, int renderQueue,
                                  int passCount = 1);
    // The same with a program of its own (see "Game programs"); replacing a shader's record keeps
    // materials pointing at it, and the backend rebuilds its program.
    static const Shader* RegisterProgram(std::string name, std::vector<ShaderProperty> properties, int renderQueue,
                                         ShaderProgramSource program);
    // Every registered shader, in registration order.
    static std::vector<const Shader*> All();
    // A stable id for a property name (the same name always gives the same id in a run).
    static int PropertyToID(const std::string& name);
    // The name of an id, empty when unknown.
    static const std::string& IDToName(int id);

    const std::string& Name() const { return name_; }
    const std::vector<ShaderProperty>& Properties() const { return properties_; }
    // The property with that id, or null.
    const ShaderProperty* FindProperty(int id) const;
    int RenderQueue() const { return renderQueue_; }
    int PassCount() const { return passCount_; }
    // The shader's own program, or null for the backend's built-in looks.
    const ShaderProgramSource* Program() const { return program_.get(); }
    // Differs for every record made, so a replaced record reads as new.
    std::uint64_t Version() const { return version_; }

    // ---- Global values (read by every material without its own value) ----
    static void SetGlobalTexture(int id, std::shared_ptr<Texture> texture);
    static void SetGlobalTexture(const std::string& name, std::shared_ptr<Texture> texture) {
        SetGlobalTexture(PropertyToID(name), std::move(texture));
    }
    static std::shared_ptr<Texture> GetGlobalTexture(int id);
    static void SetGlobalVector(int id, const Vector4& value);
    static void SetGlobalVector(const std::string& name, const Vector4& value) { SetGlobalVector(PropertyToID(name), value); }
    // (0, 0, 0, 0) when never set.
    static Vector4 GetGlobalVector(int id);
    static void SetGlobalFloat(int id, float value) { SetGlobalVector(id, Vector4(value, 0, 0, 0)); }
    static float GetGlobalFloat(int id) { return GetGlobalVector(id).x; }
    static void SetGlobalColor(int id, const Color& c) { SetGlobalVector(id, c.ToVector()); }
    static Color GetGlobalColor(int id) {
        const Vector4 v = GetGlobalVector(id);
        return {v.x, v.y, v.z, v.w};
    }
    // Forgets every global value (used when an engine shuts down).
    static void ClearGlobals();

    Shader(std::string name, std::vector<ShaderProperty> properties, int renderQueue, int passCount);

private:
    std::string name_;
    std::vector<ShaderProperty> properties_;
    std::vector<int> propertyIds_;
    int renderQueue_ = RenderQueue::Geometry;
    int passCount_ = 1;
    std::shared_ptr<const ShaderProgramSource> program_;
    std::uint64_t version_ = 0;
};

// Well-known property names used by the built-in shaders.
namespace ShaderProps {
inline constexpr const char* MainTex = "_MainTex";
inline constexpr const char* Color = "_Color";
inline constexpr const char* TintColor = "_TintColor";
}  // namespace ShaderProps

// ---- Material ------------------------------------------------------------------------------

class Material final : public Asset {
    ENGINE_ASSET(Material)
public:
    // A material of that shader (null shader: logged, the material has no properties).
    static std::shared_ptr<Material> Create(const Shader* shader, const std::string& name = "Material");
    // Finds the shader by name first.
    static std::shared_ptr<Material> Create(const std::string& shaderName, const std::string& name = "Material");
    // A material from the .mat.json form (above); null (logged with `where`) when the text is
    // not a JSON object or names no registered shader.
    static std::shared_ptr<Material> FromJson(std::string_view json, const std::string& where);
    // A copy of every value, keyword and setting; named "<name> (Instance)" unless `name` is given.
    std::shared_ptr<Material> Clone(const std::string& name = {}) const;

    const Shader* GetShader() const { return shader_; }
    // Changes the shader; values of properties the new shader lacks are kept but unused.
    void SetShader(const Shader* shader);

    // ---- Values by id or name ----
    // A property counts as present when the shader declares it or a value was set.
    bool HasProperty(int id) const;
    bool HasProperty(const std::string& name) const { return HasProperty(Shader::PropertyToID(name)); }

    void SetFloat(int id, float value);
    void SetFloat(const std::string& name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    // The material's value, else the global value, else the shader's default, else 0.
    float GetFloat(int id) const;
    float GetFloat(const std::string& name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }

    void SetColor(int id, const Color& value);
    void SetColor(const std::string& name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
    Color GetColor(int id) const;
    Color GetColor(const std::string& name) const { return GetColor(Shader::PropertyToID(name)); }

    void SetVector(int id, const Vector4& value);
    void SetVector(const std::string& name, const Vector4& value) { SetVector(Shader::PropertyToID(name), value); }
    Vector4 GetVector(int id) const;
    Vector4 GetVector(const std::string& name) const { return GetVector(Shader::PropertyToID(name)); }

    void SetTexture(int id, std::shared_ptr<Texture> texture);
    void SetTexture(const std::string& name, std::shared_ptr<Texture> texture) {
        SetTexture(Shader::PropertyToID(name), std::move(texture));
    }
    // The material's texture, else the global texture, else null.
    std::shared_ptr<Texture> GetTexture(int id) const;
    std::shared_ptr<Texture> GetTexture(const std::string& name) const { return GetTexture(Shader::PropertyToID(name)); }
    // Tiling offset and scale of a texture property ((0, 0) and (1, 1) by default).
    void SetTextureOffset(int id, const Vector2& offset);
    void SetTextureOffset(const std::string& name, const Vector2& offset) {
        SetTextureOffset(Shader::PropertyToID(name), offset);
    }
    Vector2 GetTextureOffset(int id) const;
    Vector2 GetTextureOffset(const std::string& name) const { return GetTextureOffset(Shader::PropertyToID(name)); }
    void SetTextureScale(int id, const Vector2& scale);
    void SetTextureScale(const std::string& name, const Vector2& scale) { SetTextureScale(Shader::PropertyToID(name), scale); }
    Vector2 GetTextureScale(int id) const;
    Vector2 GetTextureScale(const std::string& name) const { return GetTextureScale(Shader::PropertyToID(name)); }

    // ---- Shorthands for the main colour and texture ("_Color", "_MainTex") ----
    Color GetMainColor() const { return GetColor(MainColorId()); }
    void SetMainColor(const Color& c) { SetColor(MainColorId(), c); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(MainTexId()); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture(MainTexId(), std::move(t)); }
    Vector2 MainTextureOffset() const { return GetTextureOffset(MainTexId()); }
    void SetMainTextureOffset(const Vector2& o) { SetTextureOffset(MainTexId(), o); }
    Vector2 MainTextureScale() const { return GetTextureScale(MainTexId()); }
    void SetMainTextureScale(const Vector2& s) { SetTextureScale(MainTexId(), s); }

    // ---- Queue, passes, keywords ----
    // The queue set on the material, or the shader's when none (-1) was set.
    int GetRenderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    int PassCount() const { return shader_ ? shader_->PassCount() : 0; }
    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);
    bool IsKeywordEnabled(const std::string& keyword) const;
    const std::vector<std::string>& ShaderKeywords() const { return keywords_; }
    // Ids of every value and texture set on the material itself, in no particular order.
    std::vector<int> SetPropertyIds() const;
    // Copies every value and keyword of `other` (the shader stays).
    void CopyPropertiesFrom(const Material& other);

    // Moves on with every change (the backend re-uploads uniforms when it does).
    std::uint64_t Version() const { return version_; }

private:
    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 offset{0.0f};
        Vector2 scale{1.0f};
    };
    static int MainColorId();
    static int MainTexId();
    const TextureSlot* FindTexture(int id) const;

    const Shader* shader_ = nullptr;
    std::unordered_map<int, Vector4> values_;
    std::unordered_map<int, TextureSlot> textures_;
    std::vector<std::string> keywords_;
    int renderQueue_ = -1;
    std::uint64_t version_ = 1;
};

}  // namespace engine
