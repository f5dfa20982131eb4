/*
 * Keeps the shader records, the table of property names and the global values in function-local
 * statics, and builds materials as sparse overrides on top of them. PropertyToID turns a property
 * name into an int, and the value tables are keyed by that id. A vector, colour or float is looked
 * up in the material, then in the globals, then in the shader's defaults; a texture lookup ends at
 * the globals. Materials hold plain pointers to shaders, which stay valid because the registry
 * never removes a record and Register overwrites an existing one in place.
 */
#include "engine/scene3d/Material.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

#include "engine/content/Texture.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

struct ShaderRegistry {
    // Held by unique_ptr so that a record keeps its address when the vector grows; materials and
    // callers of Find store that address.
    std::vector<std::unique_ptr<Shader>> shaders;
    // Names Find has already logged, so a lookup repeated every frame reports once.
    std::unordered_set<std::string> reportedMissing;
};

struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

// Built on first use, which matters because the Shader constructors running inside the registry's
// initialiser already need this table.
PropertyNames& Names() {
    static PropertyNames n;
    return n;
}

struct Globals {
    // Floats and colours are stored here too, widened to four components, so one id has one global
    // value whatever its type.
    std::unordered_map<int, Vector4> vectors;
    std::unordered_map<int, std::shared_ptr<Texture>> textures;
};

Globals& GlobalValues() {
    static Globals g;
    return g;
}

ShaderProperty Tex(const char* name) { return {name, ShaderPropertyType::Texture, Vector4(0.0f)}; }
ShaderProperty Col(const char* name, Color c = Color::White()) { return {name, ShaderPropertyType::Color, c.ToVector()}; }
// The value sits in x, the component GetFloat reads back.
ShaderProperty Flt(const char* name, float v = 0.0f) { return {name, ShaderPropertyType::Float, Vector4(v, 0, 0, 0)}; }
ShaderProperty Vec(const char* name, Vector4 v = Vector4(0.0f)) { return {name, ShaderPropertyType::Vector, v}; }

// The stencil and colour-mask properties every interface shader carries (masks write them).
void AddUiStencil(std::vector<ShaderProperty>& p) {
    p.push_back(Flt("_Stencil"));
    p.push_back(Flt("_StencilComp", 8.0f));
    p.push_back(Flt("_StencilOp"));
    p.push_back(Flt("_StencilReadMask", 255.0f));
    p.push_back(Flt("_StencilWriteMask", 255.0f));
    p.push_back(Flt("_ColorMask", 15.0f));
}

ShaderRegistry& Registry() {
    // The lambda fills in the built-in shaders while the static is being initialised, so Find and
    // Register never see a registry without them.
    static ShaderRegistry r = [] {
        ShaderRegistry reg;
        // Writes straight into reg. Calling Shader::Register here would enter Registry() again
        // while its static is still being initialised, which the language leaves undefined.
        auto add = [&](const char* name, std::vector<ShaderProperty> props, int queue, int passes = 1) {
            reg.shaders.push_back(std::make_unique<Shader>(name, std::move(props), queue, passes));
        };
        add("Unlit/Texture", {Tex("_MainTex")}, RenderQueue::Geometry);
        add("Unlit/Color", {Col("_Color")}, RenderQueue::Geometry);
        add("Unlit/Transparent", {Tex("_MainTex"), Col("_Color")}, RenderQueue::Transparent);
        add("Lit", {Col("_Color"), Tex("_MainTex"), Flt("_Glossiness", 0.5f), Flt("_Metallic"), Col("_EmissionColor", Color::Black())},
            RenderQueue::Geometry);
        add("Additive", {Tex("_MainTex"), Col("_TintColor", Color(0.5f, 0.5f, 0.5f, 0.5f))}, RenderQueue::Transparent);
        add("VertexColor", {Tex("_MainTex"), Col("_Color")}, RenderQueue::Transparent);
        add("Ring", {Tex("_MainTex"), Col("_Color"), Flt("_Alpha", 1.0f), Vec("_PlayerPos"), Col("_EmissionColor", Color::Black())},
            RenderQueue::Transparent);
        add("Trail", {Tex("_MainTex"), Col("_TintColor")}, RenderQueue::Transparent);
        add("Particles/Additive", {Tex("_MainTex"), Col("_TintColor", Color(0.5f, 0.5f, 0.5f, 0.5f))}, RenderQueue::Transparent);
        add("Particles/AlphaBlended", {Tex("_MainTex"), Col("_TintColor", Color(0.5f, 0.5f, 0.5f, 0.5f))},
            RenderQueue::Transparent);
        add("Sprites/Default", {Tex("_MainTex"), Col("_Color")}, RenderQueue::Transparent);
        {
            // Built as a named vector, unlike the entries above, so the stencil properties can be
            // appended before the list is moved into the record.
            std::vector<ShaderProperty> p{Tex("_MainTex"), Col("_Color"), Flt("_UseUIAlphaClip")};
            AddUiStencil(p);
            add("UI/Default", std::move(p), RenderQueue::Transparent);
        }
        {
            std::vector<ShaderProperty> p{Tex("_MainTex"),
                                          Col("_FaceColor"),
                                          Flt("_FaceDilate"),
                                          Col("_OutlineColor", Color::Black()),
                                          Flt("_OutlineWidth"),
                                          Flt("_OutlineSoftness"),
                                          Col("_UnderlayColor", Color(0, 0, 0, 0.5f)),
                                          Flt("_UnderlayOffsetX"),
                                          Flt("_UnderlayOffsetY"),
                                          Flt("_UnderlayDilate"),
                                          Flt("_UnderlaySoftness"),
                                          Flt("_WeightNormal"),
                                          Flt("_WeightBold", 0.5f),
                                          Flt("_GradientScale", 5.0f),
                                          Flt("_ScaleRatioA", 1.0f),
                                          Flt("_ScaleRatioB", 1.0f),
                                          Flt("_ScaleRatioC", 1.0f),
                                          Flt("_TextureWidth", 512.0f),
                                          Flt("_TextureHeight", 512.0f),
                                          Vec("_ClipRect", Vector4(-32767, -32767, 32767, 32767))};
            AddUiStencil(p);
            add("UI/DistanceFieldText", std::move(p), RenderQueue::Transparent);
        }
        {
            std::vector<ShaderProperty> p{Tex("_MainTex"), Col("_Color"), Col("_ColorTop"), Col("_ColorMiddle"),
                                          Col("_ColorBottom")};
            AddUiStencil(p);
            add("UI/Gradient", std::move(p), RenderQueue::Transparent);
        }
        // Post-processing: the blur reads a global blur vector; bloom has three passes
        // (reduce, blur, composite).
        add("Hidden/StaticBlur", {Tex("_MainTex"), Vec("_EffectFactor")}, RenderQueue::Overlay, 1);
        add("Hidden/Bloom",
            {Tex("_MainTex"), Tex("_BloomTex"), Flt("_BlurAmount", 2.0f), Col("_BloomColor"), Flt("_BloomAmount", 1.0f),
             Flt("_BloomThreshold", 0.2f)},
            RenderQueue::Overlay, 3);
        add("Hidden/BlitCopy", {Tex("_MainTex")}, RenderQueue::Overlay);
        add("Hidden/DepthCopy", {Tex("_MainTex")}, RenderQueue::Overlay);
        add("Skybox/Color", {Col("_Tint")}, RenderQueue::Background);
        return reg;
    }();
    return r;
}

}  // namespace

// ---- Shader --------------------------------------------------------------------------------

Shader::Shader(std::string name, std::vector<ShaderProperty> properties, int renderQueue, int passCount)
    : name_(std::move(name)), properties_(std::move(properties)), renderQueue_(renderQueue), passCount_(passCount) {
    // One counter for all shaders, so a replacement record has a higher version than the one it
    // overwrites. Moving a record carries its number along without counting again.
    static std::uint64_t made = 0;
    version_ = ++made;
    // Runs parallel to properties_: index i means the same property in both, which FindProperty
    // depends on.
    for (const ShaderProperty& p : properties_) propertyIds_.push_back(PropertyToID(p.name));
}

const Shader* Shader::Find(const std::string& name) {
    ShaderRegistry& reg = Registry();
    for (const auto& s : reg.shaders) {
        if (s->Name() == name) return s.get();
    }
    // insert reports true only when the name was not in the set yet, which limits the log to the
    // first miss.
    if (reg.reportedMissing.insert(name).second) Log::Error("[scene3d] shader not found: " + name);
    return nullptr;
}

const Shader* Shader::Register(std::string name, std::vector<ShaderProperty> properties, int renderQueue,
                               int passCount) {
    ShaderRegistry& reg = Registry();
    // The name is copied, not moved, because the search below still compares against it. A pass
    // count of 0 or less becomes 1.
    auto fresh = std::make_unique<Shader>(name, std::move(properties), renderQueue, std::max(1, passCount));
    // A match is overwritten whole, program_ included, so registering a name again through
    // Register alone drops a program it had before.
    for (auto& s : reg.shaders) {
        if (s->Name() == name) {
            // Replace in place: materials keep their pointer and see the new record.
            *s = std::move(*fresh);
            return s.get();
        }
    }
    reg.reportedMissing.erase(name);
    reg.shaders.push_back(std::move(fresh));
    return reg.shaders.back().get();
}

const Shader* Shader::RegisterProgram(std::string name, std::vector<ShaderProperty> properties, int renderQueue,
                                      ShaderProgramSource program) {
    // The cast is legal because the records are created non-const and only the return type adds
    // const. The program is attached after Register, since the fresh record arrives without one.
    auto* shader = const_cast<Shader*>(Register(std::move(name), std::move(properties), renderQueue, 1));
    shader->program_ = std::make_shared<const ShaderProgramSource>(std::move(program));
    return shader;
}

std::vector<const Shader*> Shader::All() {
    // A snapshot: shaders registered later are not in it, though its pointers stay valid.
    std::vector<const Shader*> out;
    for (const auto& s : Registry().shaders) out.push_back(s.get());
    return out;
}

int Shader::PropertyToID(const std::string& name) {
    PropertyNames& n = Names();
    auto it = n.ids.find(name);
    if (it != n.ids.end()) return it->second;
    // Ids start at 1 so a zero id reads as "not looked up yet".
    const int id = static_cast<int>(n.names.size()) + 1;
    // Both tables must grow together, as the next id comes from names.size() and IDToName indexes
    // by id - 1. The third name gets id 3 and lands in names[2].
    n.ids.emplace(name, id);
    n.names.push_back(name);
    return id;
}

const std::string& Shader::IDToName(int id) {
    // Static, so the reference returned for an unknown id outlives the call.
    static const std::string empty;
    const PropertyNames& n = Names();
    if (id < 1 || id > static_cast<int>(n.names.size())) return empty;
    // This refers into the vector, so copy the string if it must last beyond the next new property
    // name, which can move the storage.
    return n.names[static_cast<std::size_t>(id - 1)];
}

const ShaderProperty* Shader::FindProperty(int id) const {
    for (std::size_t i = 0; i < propertyIds_.size(); ++i) {
        if (propertyIds_[i] == id) return &properties_[i];
    }
    return nullptr;
}

void Shader::SetGlobalTexture(int id, std::shared_ptr<Texture> texture) {
    // A null texture leaves an entry behind, but GetGlobalTexture reads it the same as one never
    // set.
    GlobalValues().textures[id] = std::move(texture);
}

std::shared_ptr<Texture> Shader::GetGlobalTexture(int id) {
    const auto& t = GlobalValues().textures;
    auto it = t.find(id);
    return it == t.end() ? nullptr : it->second;
}

void Shader::SetGlobalVector(int id, const Vector4& value) { GlobalValues().vectors[id] = value; }

Vector4 Shader::GetGlobalVector(int id) {
    const auto& v = GlobalValues().vectors;
    auto it = v.find(id);
    return it == v.end() ? Vector4(0.0f) : it->second;
}

void Shader::ClearGlobals() {
    // Names, ids and shaders stay, so ids cached elsewhere, such as the one in MainColorId, remain
    // right. Clearing the textures gives up the references held here.
    GlobalValues().vectors.clear();
    GlobalValues().textures.clear();
}

// ---- Material ------------------------------------------------------------------------------

int Material::MainColorId() {
    // Looked up once and kept, which works because an id never changes during a run.
    static const int id = Shader::PropertyToID(ShaderProps::Color);
    return id;
}

int Material::MainTexId() {
    static const int id = Shader::PropertyToID(ShaderProps::MainTex);
    return id;
}

std::shared_ptr<Material> Material::Create(const Shader* shader, const std::string& name) {
    auto m = std::make_shared<Material>();
    m->SetName(name);
    // A null shader is logged but still yields a material, so the caller gets a usable pointer
    // whose lookups rest on its own values and the globals.
    if (shader == nullptr) Log::Error("[scene3d] material made without a shader: " + name);
    m->shader_ = shader;
    return m;
}

std::shared_ptr<Material> Material::Create(const std::string& shaderName, const std::string& name) {
    return Create(Shader::Find(shaderName), name);
}

std::shared_ptr<Material> Material::Clone(const std::string& name) const {
    // Copies the value tables, but textures are shared pointers, so both materials use the same
    // texture objects.
    auto m = std::make_shared<Material>(*this);
    // "Rock" becomes "Rock (Instance)", and a clone of that clone gets the suffix twice.
    m->SetName(name.empty() ? Name() + " (Instance)" : name);
    m->SetPath({});
    // The count restarts, so versions can be compared only within one material, not between a
    // clone and its source.
    m->version_ = 1;
    return m;
}

void Material::SetShader(const Shader* shader) {
    shader_ = shader;
    ++version_;
}

bool Material::HasProperty(int id) const {
    if (shader_ != nullptr && shader_->FindProperty(id) != nullptr) return true;
    // A texture slot made by setting just an offset or scale counts as well, even though it holds
    // no texture.
    return values_.count(id) != 0 || textures_.count(id) != 0;
}

void Material::SetFloat(int id, float value) {
    // Floats, colours and vectors share one table, so the last write to an id wins whatever its
    // type: after SetFloat with 0.5, GetColor returns (0.5, 0, 0, 0).
    values_[id] = Vector4(value, 0, 0, 0);
    ++version_;
}

float Material::GetFloat(int id) const { return GetVector(id).x; }

void Material::SetColor(int id, const Color& value) {
    values_[id] = value.ToVector();
    ++version_;
}

Color Material::GetColor(int id) const {
    const Vector4 v = GetVector(id);
    return {v.x, v.y, v.z, v.w};
}

void Material::SetVector(int id, const Vector4& value) {
    values_[id] = value;
    ++version_;
}

Vector4 Material::GetVector(int id) const {
    auto it = values_.find(id);
    if (it != values_.end()) return it->second;
    // Searches the table directly because GetGlobalVector returns zeros for an unset id, which
    // would hide the shader's default. A global wins over that default: with _Glossiness declared
    // as 0.5 and a global of 0.2, the result is 0.2.
    const auto& globals = GlobalValues().vectors;
    auto g = globals.find(id);
    if (g != globals.end()) return g->second;
    if (shader_ != nullptr) {
        if (const ShaderProperty* p = shader_->FindProperty(id)) return p->defaultValue;
    }
    return Vector4(0.0f);
}

void Material::SetTexture(int id, std::shared_ptr<Texture> texture) {
    // Creates the slot if needed, with offset 0 and scale 1, and otherwise leaves its offset and
    // scale alone, so swapping or clearing a texture keeps the tiling.
    textures_[id].texture = std::move(texture);
    ++version_;
}

const Material::TextureSlot* Material::FindTexture(int id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : &it->second;
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
    const TextureSlot* slot = FindTexture(id);
    // A slot without a texture counts as unset, so setting null brings the global texture back.
    if (slot != nullptr && slot->texture) return slot->texture;
    return Shader::GetGlobalTexture(id);
}

void Material::SetTextureOffset(int id, const Vector2& offset) {
    textures_[id].offset = offset;
    ++version_;
}

Vector2 Material::GetTextureOffset(int id) const {
    const TextureSlot* slot = FindTexture(id);
    // Tiling has no global fallback: a texture taken from the globals is still used with this
    // material's offset and scale, or the defaults.
    return slot ? slot->offset : Vector2(0.0f);
}

void Material::SetTextureScale(int id, const Vector2& scale) {
    textures_[id].scale = scale;
    ++version_;
}

Vector2 Material::GetTextureScale(int id) const {
    const TextureSlot* slot = FindTexture(id);
    return slot ? slot->scale : Vector2(1.0f);
}

int Material::GetRenderQueue() const {
    // Zero is a real queue and any negative value means inherit. A material on "Unlit/Transparent"
    // without its own queue returns 3000.
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->RenderQueue() : RenderQueue::Geometry;
}

void Material::EnableKeyword(const std::string& keyword) {
    // The check keeps each keyword in the list once and leaves the version alone when nothing
    // changes.
    if (!IsKeywordEnabled(keyword)) {
        keywords_.push_back(keyword);
        ++version_;
    }
}

void Material::DisableKeyword(const std::string& keyword) {
    // std::erase returns how many entries it removed, so disabling a keyword that is not set does
    // not count as a change.
    if (std::erase(keywords_, keyword) > 0) ++version_;
}

bool Material::IsKeywordEnabled(const std::string& keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

std::vector<int> Material::SetPropertyIds() const {
    std::vector<int> ids;
    ids.reserve(values_.size() + textures_.size());
    for (const auto& [id, value] : values_) ids.push_back(id);
    // An id set both as a value and as a texture appears twice in the result.
    for (const auto& [id, slot] : textures_) ids.push_back(id);
    return ids;
}

void Material::CopyPropertiesFrom(const Material& other) {
    // The tables are replaced, not merged, so values only this material had are lost. The queue is
    // taken over too, including -1 for inherit.
    values_ = other.values_;
    textures_ = other.textures_;
    keywords_ = other.keywords_;
    renderQueue_ = other.renderQueue_;
    // Moves its own count on instead of copying the other's, which could repeat a version already
    // seen for this material.
    ++version_;
}

}  // namespace engine
