#pragma once
// engine/scene3d/Light.h — lights, scene-wide render settings and the quality level.
//
// Light is a component the backend reads when it draws lit materials; headless it is only data.
// RenderSettings (fog, ambient colour, skybox) and QualitySettings (level, pixel-light count) are
// process-wide values the backend reads every frame. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"

namespace engine {

class Material;

enum class LightType : std::uint8_t { Directional, Point, Spot };

class Light : public Component {
    ENGINE_COMPONENT(Light)
public:
    Light();
    ~Light() override;

    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.0f;
    // Reach of point and spot lights in world units.
    float range = 10.0f;
    // Cone angle of spot lights in degrees.
    float spotAngle = 30.0f;
    // Layers the light shines on.
    LayerMask cullingMask = LayerMask::Everything();

    // Enabled lights of active objects, in creation order.
    static std::vector<Light*> AllLights();

    static void DeclareFields(FieldList<Light>& f);
};

enum class FogMode : std::uint8_t { Linear, Exponential, ExponentialSquared };

class RenderSettings {
public:
    static bool Fog();
    static void SetFog(bool on);
    static FogMode GetFogMode();
    static void SetFogMode(FogMode mode);
    static Color FogColor();
    static void SetFogColor(const Color& c);
    // Density of the exponential modes.
    static float FogDensity();
    static void SetFogDensity(float d);
    // Start and end distances of the linear mode.
    static float FogStartDistance();
    static void SetFogStartDistance(float d);
    static float FogEndDistance();
    static void SetFogEndDistance(float d);
    static Color AmbientLight();
    static void SetAmbientLight(const Color& c);
    // Drawn by cameras that clear to the skybox; null: the background colour.
    static std::shared_ptr<Material> Skybox();
    static void SetSkybox(std::shared_ptr<Material> material);
    // Back to the defaults (no fog, grey ambient, no skybox).
    static void Reset();
};

class QualitySettings {
public:
    // Level names, lowest first ("Low", "Medium", "High" unless set).
    static const std::vector<std::string>& Names();
    static void SetNames(std::vector<std::string> names);
    // The level in use; out of range is clamped.
    static int GetQualityLevel();
    static void SetQualityLevel(int level);
    // Lights drawn per pixel; the rest per vertex.
    static int PixelLightCount();
    static void SetPixelLightCount(int count);
    static void Reset();
};

}  // namespace engine
