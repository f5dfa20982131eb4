/*
 * Keeps a process-wide registry of lights and two sets of global values, one for the scene's look
 * and one for quality. Lights enter the registry when constructed and leave it when destructed,
 * and AllLights() filters it on request. The settings classes hold no state themselves: their
 * static methods read and write function-local statics, which are built with their defaults on
 * first use and replaced whole by Reset().
 */
#include "engine/scene3d/Light.h"

#include <algorithm>

#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Material.h"

namespace engine {

namespace {
// Non-owning pointers. Being function-local, the list exists before the first Light registers,
// even one built during static initialisation.
std::vector<Light*>& LightList() {
    static std::vector<Light*> list;
    return list;
}
}  // namespace

// The unnamed parameter just selects the overload by type. A new LightType needs an entry here and
// a larger array size.
inline auto EnumNames(LightType) {
    return std::array<std::pair<const char*, LightType>, 3>{
        {{"Directional", LightType::Directional}, {"Point", LightType::Point}, {"Spot", LightType::Spot}}};
}

ENGINE_DEFINE_COMPONENT(Light, Component)

Light::Light() { LightList().push_back(this); }
// std::erase keeps the order of the remaining entries, so the list stays in creation order.
Light::~Light() { std::erase(LightList(), this); }

std::vector<Light*> Light::AllLights() {
    std::vector<Light*> out;
    for (Light* l : LightList()) {
        // A light marked destroyed stays listed until its destructor runs, so it has to be skipped
        // here.
        if (!l->IsDestroyed() && l->IsActiveAndEnabled()) out.push_back(l);
    }
    return out;
}

void Light::DeclareFields(FieldList<Light>& f) {
    f.Add("type", &Light::type);
    f.Add("color", &Light::color);
    f.Add("intensity", &Light::intensity);
    f.Add("range", &Light::range);
    f.Add("spotAngle", &Light::spotAngle);
    f.Add("cullingMask", &Light::cullingMask);
}

namespace {
struct RenderValues {
    bool fog = false;
    FogMode mode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float density = 0.01f;
    float start = 0.0f;
    float end = 300.0f;
    Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
    std::shared_ptr<Material> skybox;
};
RenderValues& RV() {
    static RenderValues v;
    return v;
}

struct QualityValues {
    std::vector<std::string> names{"Low", "Medium", "High"};
    int level = 2;
    int pixelLights = 2;
};
QualityValues& QV() {
    static QualityValues v;
    return v;
}
}  // namespace

bool RenderSettings::Fog() { return RV().fog; }
void RenderSettings::SetFog(bool on) { RV().fog = on; }
FogMode RenderSettings::GetFogMode() { return RV().mode; }
void RenderSettings::SetFogMode(FogMode mode) { RV().mode = mode; }
Color RenderSettings::FogColor() { return RV().fogColor; }
void RenderSettings::SetFogColor(const Color& c) { RV().fogColor = c; }
float RenderSettings::FogDensity() { return RV().density; }
// Negative densities become 0. The fog distances below are stored as given, with no check that
// start precedes end.
void RenderSettings::SetFogDensity(float d) { RV().density = std::max(0.0f, d); }
float RenderSettings::FogStartDistance() { return RV().start; }
void RenderSettings::SetFogStartDistance(float d) { RV().start = d; }
float RenderSettings::FogEndDistance() { return RV().end; }
void RenderSettings::SetFogEndDistance(float d) { RV().end = d; }
Color RenderSettings::AmbientLight() { return RV().ambient; }
void RenderSettings::SetAmbientLight(const Color& c) { RV().ambient = c; }
std::shared_ptr<Material> RenderSettings::Skybox() { return RV().skybox; }
void RenderSettings::SetSkybox(std::shared_ptr<Material> material) { RV().skybox = std::move(material); }
// Assigning a fresh value restores every field, including ones added later, and drops the
// reference to the skybox material.
void RenderSettings::Reset() { RV() = RenderValues{}; }

const std::vector<std::string>& QualitySettings::Names() { return QV().names; }
void QualitySettings::SetNames(std::vector<std::string> names) {
    // The list must never be empty: SetQualityLevel() would otherwise clamp to an upper bound of
    // -1, below its lower bound, which std::clamp doesn't allow.
    if (names.empty()) names.push_back("Default");
    QV().names = std::move(names);
    // Clamps the old level again, after the new names are in place. Level 2 with two names becomes
    // 1, and a longer list set later doesn't bring 2 back.
    SetQualityLevel(QV().level);
}
int QualitySettings::GetQualityLevel() { return QV().level; }
// Changes the level alone; the pixel light count is independent of it.
void QualitySettings::SetQualityLevel(int level) {
    QV().level = std::clamp(level, 0, static_cast<int>(QV().names.size()) - 1);
}
int QualitySettings::PixelLightCount() { return QV().pixelLights; }
void QualitySettings::SetPixelLightCount(int count) { QV().pixelLights = std::max(0, count); }
void QualitySettings::Reset() { QV() = QualityValues{}; }

}  // namespace engine
