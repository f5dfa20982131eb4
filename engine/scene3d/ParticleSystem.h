#pragma once
// engine/scene3d/ParticleSystem.h — particle emitters and their renderer.
//
// A ParticleSystem emits particles from a shape (cone, sphere, hemisphere, box, circle, edge) at a
// rate over time and in bursts, moves them with their start speed and gravity, and ages them
// through their lifetime; size and colour may follow curves and gradients over the lifetime. It
// simulates in the Particles slot (Scene3D::Install registers ParticleSystem::UpdateAll) with the
// scaled frame time, or unscaled time when main.useUnscaledTime is set. Every random choice draws
// from engine::Random in a fixed order, so a fixed seed gives the same particles.
// The ParticleSystemRenderer on the same object (added on Awake when missing) carries the
// material, sorting layer and order and the min/max particle size. Main thread only.
//
// Lifecycle: Play starts (or resumes) emitting; Stop ends emitting (particles live on, or are
// cleared with StopEmittingAndClear); a system whose emission ended and whose particles died is
// stopped. playOnAwake plays whenever the component becomes enabled and is not playing.
// Simulate(t) fast-forwards (restart: from the beginning) and leaves the system paused.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene3d/Renderer.h"

namespace engine {

// ---- Value sources -------------------------------------------------------------------------

enum class ParticleSystemCurveMode : std::uint8_t { Constant, Curve, TwoCurves, TwoConstants };

// A number that may be constant, random between two constants, or a curve over the system's
// (or the particle's) normalised time, or random between two curves.
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0.0f;
    float constantMin = 0.0f, constantMax = 0.0f;
    float curveMultiplier = 1.0f;
    AnimationCurve curve, curveMin, curveMax;

    MinMaxCurve() = default;
    MinMaxCurve(float value) : constant(value) {}  // NOLINT: a number reads as a constant
    MinMaxCurve(float min, float max)
        : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}
    MinMaxCurve(float multiplier, AnimationCurve c)
        : mode(ParticleSystemCurveMode::Curve), curveMultiplier(multiplier), curve(std::move(c)) {}
    // `t` is normalised time 0..1, `lerp` picks between the two ends of a random mode.
    float Evaluate(float t, float lerp = 0.0f) const;
};

enum class ParticleSystemGradientMode : std::uint8_t { Color, Gradient, TwoColors, TwoGradients, RandomColor };

struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    engine::Color color = engine::Color::White();
    engine::Color colorMin = engine::Color::White(), colorMax = engine::Color::White();
    engine::Gradient gradient, gradientMin, gradientMax;

    MinMaxGradient() = default;
    MinMaxGradient(const engine::Color& c) : color(c) {}  // NOLINT
    MinMaxGradient(const engine::Gradient& g) : mode(ParticleSystemGradientMode::Gradient), gradient(g) {}  // NOLINT
    MinMaxGradient(const engine::Color& a, const engine::Color& b)
        : mode(ParticleSystemGradientMode::TwoColors), colorMin(a), colorMax(b) {}
    // RandomColor picks a point of `gradient` by `lerp`.
    engine::Color Evaluate(float t, float lerp = 0.0f) const;
};

struct ParticleBurst {
    // Seconds into the system's cycle.
    float time = 0.0f;
    int minCount = 30, maxCount = 30;
    // How often it repeats within a cycle, `repeatInterval` seconds apart.
    int cycleCount = 1;
    float repeatInterval = 0.01f;
    // Chance 0..1 that a cycle fires.
    float probability = 1.0f;
};

enum class ParticleSystemShapeType : std::uint8_t { Sphere, Hemisphere, Cone, Box, Circle, Edge };
enum class ParticleSystemSimulationSpace : std::uint8_t { Local, World };
enum class ParticleSystemStopBehavior : std::uint8_t { StopEmittingAndClear, StopEmitting };

struct Particle {
    // In the system's space (local or world, by main.simulationSpace).
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    float startSize = 1.0f;
    // The size and colour now (lifetime modules applied).
    float size = 1.0f;
    Color startColor = Color::White();
    Color color = Color::White();
    // Degrees about the view axis.
    float rotation = 0.0f;
    // Picks between the ends of random lifetime curves, fixed per particle.
    float randomLerp = 0.0f;
    // 0 when born, 1 at the end of its life.
    float NormalizedAge() const {
        return startLifetime > 0.0f ? 1.0f - remainingLifetime / startLifetime : 1.0f;
    }
};

// ---- ParticleSystem ------------------------------------------------------------------------

class ParticleSystem : public Component {
    ENGINE_COMPONENT(ParticleSystem)
public:
    struct MainModule {
        // Seconds of one cycle.
        float duration = 5.0f;
        bool loop = true;
        MinMaxCurve startDelay = 0.0f;
        MinMaxCurve startLifetime = 5.0f;
        MinMaxCurve startSpeed = 5.0f;
        MinMaxCurve startSize = 1.0f;
        // Degrees.
        MinMaxCurve startRotation = 0.0f;
        MinMaxGradient startColor;
        // Times the world's gravity (0, -9.81, 0).
        float gravityModifier = 0.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1.0f;
        bool playOnAwake = true;
        int maxParticles = 1000;
        bool useUnscaledTime = false;
    };
    struct EmissionModule {
        bool enabled = true;
        // Particles a second, over the cycle's normalised time.
        MinMaxCurve rateOverTime = 10.0f;
        std::vector<ParticleBurst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        // Cone opening in degrees.
        float angle = 25.0f;
        float radius = 1.0f;
        // 0 emits from the rim only, 1 from the whole area or volume.
        float radiusThickness = 1.0f;
        // Degrees of the circle or cone used, from the +X axis.
        float arc = 360.0f;
        Vector3 position{0.0f};
        // Euler degrees.
        Vector3 rotation{0.0f};
        Vector3 scale{1.0f};
        // 0 keeps the shape's direction, 1 is fully random.
        float randomDirectionAmount = 0.0f;
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        // Multiplies the start size, over the particle's normalised age.
        MinMaxCurve size = 1.0f;
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        // Multiplies the start colour, over the particle's normalised age.
        MinMaxGradient color;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    SizeOverLifetimeModule sizeOverLifetime;
    ColorOverLifetimeModule colorOverLifetime;

    ParticleSystem();
    ~ParticleSystem() override;

    // ---- Control (withChildren: also every ParticleSystem below this object) ----
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes every particle (the play state stays).
    void Clear(bool withChildren = true);
    // Advances by `t` seconds now (in fixed steps of Time::FixedDeltaTime when fixedTimeStep), from
    // the start when `restart`; the system is paused afterwards.
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    // Emits `count` particles at once (even while stopped), up to maxParticles.
    void Emit(int count);

    // ---- State ----
    // Emitting, or particles still alive (of this system or, withChildren, of one below).
    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    bool IsStopped() const { return !playing_; }
    bool IsEmitting() const { return playing_ && emitting_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float Time() const { return time_; }
    const std::vector<Particle>& Particles() const { return particles_; }
    void SetParticles(std::vector<Particle> particles);

    // Advances every playing system (the Particles slot calls it).
    static void UpdateAll();
    // One step of this system by `dt` seconds (before simulationSpeed).
    void Step(float dt);

    void Awake() override;
    void OnEnable() override;

    static void DeclareFields(FieldList<ParticleSystem>& f);

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void EmitOne();
    void EmitBetween(float t0, float t1);
    void ResetCycle();

    std::vector<Particle> particles_;
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float emitCarry_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    bool delayPending_ = false;
};

// ---- ParticleSystemRenderer ----------------------------------------------------------------

enum class ParticleSystemRenderMode : std::uint8_t { Billboard, Stretch, HorizontalBillboard, VerticalBillboard, Mesh };

class ParticleSystemRenderer : public Renderer {
    ENGINE_COMPONENT(ParticleSystemRenderer)
public:
    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
    // Smallest and largest particle on screen, as fractions of the viewport height.
    float minParticleSize = 0.0f;
    float maxParticleSize = 0.5f;
    // Drawn per particle in Mesh mode.
    std::shared_ptr<Mesh> mesh;

    Bounds GetBounds() const override;
    bool HasGeometry() const override;

    static void DeclareFields(FieldList<ParticleSystemRenderer>& f);
};

}  // namespace engine
