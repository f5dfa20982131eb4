// Materials from their .mat.json form (the format is in Material.h).
#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"
#include "engine/content/Texture.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Material.h"

namespace engine {
namespace {

using nlohmann::json;

// Adapter that lets the shared FieldTraits readers work on a material file: it is passed to them
// as the FieldReader. A bad value is logged and skipped on its own, so one mistake costs one
// property and the rest of the material still loads.
class MaterialReader final : public FieldReader {
public:
    // Keeps a reference to the material, so the reader must not outlive it.
    MaterialReader(Material& material, std::string where) : m_(material), where_(std::move(where)) {}

    Object* ResolveReference(const json&, std::string& error) override {
        error = "a material holds no references";
        return nullptr;
    }
    std::shared_ptr<Asset> LoadAsset(const std::string& path, const std::string& kind, std::string& error) override {
        return Resources::TryLoad(path, kind, error);
    }

    // Only logs; the caller must skip the value itself. Public because FromJson reports
    // renderQueue and keywords through it too.
    void Bad(const std::string& property, const std::string& detail) const {
        Log::Error("[scene3d] bad material property: " + where_ + " " + property + " (" + detail + ")");
    }

    // Checks the declared type; unknown names are kept (a later shader may read them).
    bool Fits(const std::string& name, ShaderPropertyType type, const char* group) const {
        const Shader* shader = m_.GetShader();
        const ShaderProperty* declared = shader->FindProperty(Shader::PropertyToID(name));
        if (declared == nullptr) {
            Log::Warning("[scene3d] material property not in its shader: " + where_ + " " + name + " (" +
                         shader->Name() + " declares none of that name)");
            return true;
        }
        // Int and Float pass for each other, so a number under "ints" may fill a property declared
        // Float. Other mismatches are logged and refused, and the caller then leaves the property
        // alone.
        const bool same = declared->type == type ||
                          // Ints are stored as floats, and colours and vectors are both four numbers.
                          (type == ShaderPropertyType::Int && declared->type == ShaderPropertyType::Float) ||
                          (type == ShaderPropertyType::Float && declared->type == ShaderPropertyType::Int);
        if (!same) Bad(name, std::string("listed under ") + group + ", but the shader has another type");
        return same;
    }

    // Reads one group of the document, such as "floats". T picks the FieldTraits reader, type is
    // what the shader should declare, and set writes the result to the material. A missing group
    // is fine; one that is not an object is reported once and skipped whole.
    template <typename T, typename Set>
    void Values(const json& doc, const char* group, ShaderPropertyType type, Set set) {
        auto it = doc.find(group);
        if (it == doc.end()) return;
        if (!it->is_object()) {
            Bad(group, "expected an object of property values");
            return;
        }
        for (const auto& item : it->items()) {
            T value{};
            std::string error;
            if (!FieldTraits<T>::Read(value, item.value(), *this, error)) {
                Bad(item.key(), error);
                continue;
            }
            if (Fits(item.key(), type, group)) set(item.key(), value);
        }
    }

    // A slot is either a bare texture value or an object with texture, offset and scale. All of it
    // is read and checked before the first setter runs, so a slot is applied in full or left
    // untouched.
    void Textures(const json& doc) {
        auto it = doc.find("textures");
        if (it == doc.end()) return;
        if (!it->is_object()) {
            Bad("textures", "expected an object of texture slots");
            return;
        }
        for (const auto& item : it->items()) {
            const std::string& name = item.key();
            const json* path = &item.value();
            Vector2 offset(0.0f), scale(1.0f);
            std::string error;
            if (item.value().is_object()) {
                // Static because path still points at it after this block ends. It is JSON null,
                // so an object without "texture" is read the same way as one that says null.
                static const json none;
                auto t = item.value().find("texture");
                path = t == item.value().end() ? &none : &*t;
                auto o = item.value().find("offset");
                auto s = item.value().find("scale");
                // Offset and scale come before the texture, so a slot with a bad one is dropped
                // without loading an asset. The || stops at the first failure, and error holds the
                // text of that one.
                if ((o != item.value().end() && !FieldTraits<Vector2>::Read(offset, *o, *this, error)) ||
                    (s != item.value().end() && !FieldTraits<Vector2>::Read(scale, *s, *this, error))) {
                    Bad(name, error);
                    continue;
                }
            }
            std::shared_ptr<Texture> texture;
            if (!FieldTraits<std::shared_ptr<Texture>>::Read(texture, *path, *this, error)) {
                Bad(name, error);
                continue;
            }
            if (!Fits(name, ShaderPropertyType::Texture, "textures")) continue;
            m_.SetTexture(name, std::move(texture));
            m_.SetTextureOffset(name, offset);
            m_.SetTextureScale(name, scale);
        }
    }

private:
    Material& m_;
    std::string where_;
};

}  // namespace

// Returns null, with one logged error, when the text does not parse, the top level is not an
// object, or the shader is missing or unknown. Later problems are only logged, and the material
// comes back without the bad parts.
std::shared_ptr<Material> Material::FromJson(std::string_view text, const std::string& where) {
    auto fail = [&](const std::string& why) {
        Log::Error("[scene3d] cannot load material: " + where + " (" + why + ")");
        return nullptr;
    };
    std::string parseError;
    std::optional<json> parsed = ParseJson(text, &parseError);
    if (!parsed) return fail(parseError);
    const json doc = std::move(*parsed);
    if (!doc.is_object()) return fail("the top level is not an object");
    auto shaderName = doc.find("shader");
    if (shaderName == doc.end() || !shaderName->is_string()) return fail("no shader name");
    const Shader* shader = Shader::Find(shaderName->get<std::string>());
    if (shader == nullptr) return fail("unknown shader '" + shaderName->get<std::string>() + "'");

    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string is kept.
    // "props/wood.mat.json" becomes "wood.mat.json", then the 9 characters of the ending are cut
    // to leave "wood".
    std::string name = where.substr(where.rfind('/') + 1);
    if (name.ends_with(".mat.json")) name.resize(name.size() - 9);
    auto material = Create(shader, name);
    MaterialReader reader(*material, where);
    if (auto queue = doc.find("renderQueue"); queue != doc.end()) {
        // 0 is accepted; -1 is reported, and the queue stays as Create left it.
        if (const auto number = JsonInteger<int>(*queue); number && *number >= 0) {
            material->SetRenderQueue(*number);
        } else {
            reader.Bad("renderQueue", "expected a whole number from 0");
        }
    }
    if (auto keywords = doc.find("keywords"); keywords != doc.end()) {
        std::vector<std::string> list;
        std::string error;
        // Keywords are enabled only after the whole list has been read, so a failed read enables
        // none.
        if (FieldTraits<std::vector<std::string>>::Read(list, *keywords, reader, error)) {
            for (const auto& k : list) material->EnableKeyword(k);
        } else {
            reader.Bad("keywords", error);
        }
    }
    using T = ShaderPropertyType;
    reader.Values<Color>(doc, "colors", T::Color, [&](const std::string& n, const Color& c) { material->SetColor(n, c); });
    reader.Values<float>(doc, "floats", T::Float, [&](const std::string& n, float v) { material->SetFloat(n, v); });
    reader.Values<int>(doc, "ints", T::Int, [&](const std::string& n, int v) { material->SetInt(n, v); });
    reader.Values<Vector4>(doc, "vectors", T::Vector,
                           [&](const std::string& n, const Vector4& v) { material->SetVector(n, v); });
    reader.Textures(doc);
    for (const auto& item : doc.items()) {
        // Must name each key read above; a new group left out here would be read and still warned
        // about as ignored.
        static const char* known[] = {"shader", "renderQueue", "keywords", "colors", "floats",
                                      "ints",   "vectors",     "textures"};
        if (std::find(std::begin(known), std::end(known), item.key()) == std::end(known)) {
            Log::Warning("[scene3d] unknown key ignored: " + where + " (" + item.key() + ")");
        }
    }
    return material;
}

}  // namespace engine
