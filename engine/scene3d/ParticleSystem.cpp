/*
 * Simulates particles on the CPU, reads their settings from JSON templates and reports their
 * bounds for rendering. UpdateAll steps the active systems; a Step ages and moves the living
 * particles, then uses up the start delay and emits for the rest of the time. Four pieces of state
 * steer this: playing_ lets a Step run, paused_ holds it, emitting_ allows new particles and time_
 * is the place in the cycle. Play, Stop, Pause and Simulate only change that state or call Step.
 * Random values come from the shared Random, so the order of draws matters for replays.
 */
#include "engine/scene3d/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"

namespace engine {

// ---- Value sources -------------------------------------------------------------------------

float MinMaxCurve::Evaluate(float t, float lerp) const {
    // The caller supplies the random lerp, so a value kept per particle picks the same place
    // between the two bounds for its whole life. With constants 2 and 6, a lerp of 0.25 gives 3 at
    // any t.
    switch (mode) {
        case ParticleSystemCurveMode::Constant:
            return constant;
        case ParticleSystemCurveMode::TwoConstants:
            return constantMin + (constantMax - constantMin) * lerp;
        case ParticleSystemCurveMode::Curve:
            return curve.Evaluate(t) * curveMultiplier;
        case ParticleSystemCurveMode::TwoCurves: {
            const float a = curveMin.Evaluate(t), b = curveMax.Evaluate(t);
            // The multiplier scales the blended result and applies to the curve modes only. Curve
            // values 1 and 3 with lerp 0.5 and multiplier 2 give 4.
            return (a + (b - a) * lerp) * curveMultiplier;
        }
    }
    return constant;
}

Color MinMaxGradient::Evaluate(float t, float lerp) const {
    switch (mode) {
        case ParticleSystemGradientMode::Color:
            return color;
        case ParticleSystemGradientMode::Gradient:
            return gradient.Evaluate(t);
        case ParticleSystemGradientMode::TwoColors:
            return Lerp(colorMin, colorMax, lerp);
        case ParticleSystemGradientMode::TwoGradients:
            return Lerp(gradientMin.Evaluate(t), gradientMax.Evaluate(t), lerp);
        case ParticleSystemGradientMode::RandomColor:
            // The gradient is sampled at the random value instead of at t, so the colour does not
            // change with time while lerp stays the same.
            return gradient.Evaluate(lerp);
    }
    return color;
}

// ---- Template fields -----------------------------------------------------------------------

inline auto EnumNames(ParticleSystemShapeType) {
    // The parameter's value is unused; its type selects the overload. The strings are the names
    // paired with each enumerator, and the array size must grow with the list.
    return std::array<std::pair<const char*, ParticleSystemShapeType>, 6>{{{"Sphere", ParticleSystemShapeType::Sphere},
                                                                          {"Hemisphere", ParticleSystemShapeType::Hemisphere},
                                                                          {"Cone", ParticleSystemShapeType::Cone},
                                                                          {"Box", ParticleSystemShapeType::Box},
                                                                          {"Circle", ParticleSystemShapeType::Circle},
                                                                          {"Edge", ParticleSystemShapeType::Edge}}};
}
inline auto EnumNames(ParticleSystemSimulationSpace) {
    return std::array<std::pair<const char*, ParticleSystemSimulationSpace>, 2>{
        {{"Local", ParticleSystemSimulationSpace::Local}, {"World", ParticleSystemSimulationSpace::World}}};
}

namespace {
// Reads `key` of an object into `value` when present.
template <typename T>
bool ReadKey(const nlohmann::json& j, const char* key, T& value, FieldReader& reader, std::string& error) {
    // A missing key counts as success and leaves the value as it was, which is how defaults
    // survive a partial object.
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!FieldTraits<T>::Read(value, *it, reader, error)) {
        // Each level puts its key in front, so a bad value reads like "startSize: expected a
        // number, [min, max] or a curve object".
        error = std::string(key) + ": " + error;
        return false;
    }
    return true;
}

bool ExpectObject(const nlohmann::json& j, std::string& error) {
    if (j.is_object()) return true;
    error = "expected an object";
    return false;
}
}  // namespace

// A number; [min, max]; or {"curve": <curve>, "multiplier": m} / {"min": <curve>, "max": <curve>}.
template <>
struct FieldTraits<MinMaxCurve> {
    static const char* Name() { return "min-max curve"; }
    static void Copy(MinMaxCurve& dst, const MinMaxCurve& src, const CloneMap&) { dst = src; }
    static bool Read(MinMaxCurve& dst, const nlohmann::json& j, FieldReader& reader, std::string& error) {
        // The forms are told apart by JSON type: 3 is a constant, [2, 5] a random value between
        // two constants, and an object one or two curves.
        if (j.is_number()) {
            dst = MinMaxCurve(j.get<float>());
            return true;
        }
        if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
            dst = MinMaxCurve(j[0].get<float>(), j[1].get<float>());
            return true;
        }
        if (!j.is_object()) {
            error = "expected a number, [min, max] or a curve object";
            return false;
        }
        // The object is read into a local copy, so dst keeps its old value if a key fails.
        MinMaxCurve out;
        out.curveMultiplier = 1.0f;
        if (!ReadKey(j, "multiplier", out.curveMultiplier, reader, error)) return false;
        // "curve" is tested first, so "min" and "max" are ignored when it is present. One of "min"
        // and "max" alone is an error.
        if (j.contains("curve")) {
            out.mode = ParticleSystemCurveMode::Curve;
            if (!ReadKey(j, "curve", out.curve, reader, error)) return false;
        } else if (j.contains("min") && j.contains("max")) {
            out.mode = ParticleSystemCurveMode::TwoCurves;
            if (!ReadKey(j, "min", out.curveMin, reader, error) || !ReadKey(j, "max", out.curveMax, reader, error)) {
                return false;
            }
        } else {
            error = "curve object needs \"curve\" or \"min\" and \"max\"";
            return false;
        }
        dst = std::move(out);
        return true;
    }
};

// A colour; {"gradient": g}; {"min": colour, "max": colour}; {"random": g}.
template <>
struct FieldTraits<MinMaxGradient> {
    static const char* Name() { return "min-max gradient"; }
    static void Copy(MinMaxGradient& dst, const MinMaxGradient& src, const CloneMap&) { dst = src; }
    static bool Read(MinMaxGradient& dst, const nlohmann::json& j, FieldReader& reader, std::string& error) {
        // Anything that is not an object goes to the Color reader, which decides what a valid
        // colour looks like.
        if (!j.is_object()) {
            Color c;
            if (!FieldTraits<Color>::Read(c, j, reader, error)) return false;
            dst = MinMaxGradient(c);
            return true;
        }
        MinMaxGradient out;
        // With several keys present, "gradient" wins over "random", and "random" over "min" and
        // "max". Both of the first two fill the same gradient; only the mode tells whether it is
        // sampled by time or at random.
        if (j.contains("gradient")) {
            out.mode = ParticleSystemGradientMode::Gradient;
            if (!ReadKey(j, "gradient", out.gradient, reader, error)) return false;
        } else if (j.contains("random")) {
            out.mode = ParticleSystemGradientMode::RandomColor;
            if (!ReadKey(j, "random", out.gradient, reader, error)) return false;
        } else if (j.contains("min") && j.contains("max")) {
            out.mode = ParticleSystemGradientMode::TwoColors;
            if (!ReadKey(j, "min", out.colorMin, reader, error) || !ReadKey(j, "max", out.colorMax, reader, error)) {
                return false;
            }
        } else {
            error = "gradient object needs \"gradient\", \"random\" or \"min\" and \"max\"";
            return false;
        }
        dst = std::move(out);
        return true;
    }
};

template <>
struct FieldTraits<ParticleBurst> {
    static const char* Name() { return "burst"; }
    static void Copy(ParticleBurst& dst, const ParticleBurst& src, const CloneMap&) { dst = src; }
    static bool Read(ParticleBurst& dst, const nlohmann::json& j, FieldReader& reader, std::string& error) {
        if (!ExpectObject(j, error)) return false;
        ParticleBurst b;
        // -1 means that "count" was not given. A count of 0 or more overrides both bounds, so
        // count 5 beside minCount 2 still gives exactly 5.
        int count = -1;
        if (!ReadKey(j, "time", b.time, reader, error) || !ReadKey(j, "count", count, reader, error) ||
            !ReadKey(j, "minCount", b.minCount, reader, error) || !ReadKey(j, "maxCount", b.maxCount, reader, error) ||
            !ReadKey(j, "cycles", b.cycleCount, reader, error) || !ReadKey(j, "interval", b.repeatInterval, reader, error) ||
            !ReadKey(j, "probability", b.probability, reader, error)) {
            return false;
        }
        if (count >= 0) b.minCount = b.maxCount = count;
        dst = b;
        return true;
    }
};

template <>
struct FieldTraits<ParticleSystem::MainModule> {
    static const char* Name() { return "main module"; }
    static void Copy(ParticleSystem::MainModule& dst, const ParticleSystem::MainModule& src, const CloneMap&) { dst = src; }
    static bool Read(ParticleSystem::MainModule& m, const nlohmann::json& j, FieldReader& r, std::string& e) {
        // The chain stops at the first key that fails, with its error in e. Values go straight
        // into m, so keys read before the failing one have already taken effect.
        return ExpectObject(j, e) && ReadKey(j, "duration", m.duration, r, e) && ReadKey(j, "loop", m.loop, r, e) &&
               ReadKey(j, "startDelay", m.startDelay, r, e) && ReadKey(j, "startLifetime", m.startLifetime, r, e) &&
               ReadKey(j, "startSpeed", m.startSpeed, r, e) && ReadKey(j, "startSize", m.startSize, r, e) &&
               ReadKey(j, "startRotation", m.startRotation, r, e) && ReadKey(j, "startColor", m.startColor, r, e) &&
               ReadKey(j, "gravityModifier", m.gravityModifier, r, e) &&
               ReadKey(j, "simulationSpace", m.simulationSpace, r, e) &&
               ReadKey(j, "simulationSpeed", m.simulationSpeed, r, e) && ReadKey(j, "playOnAwake", m.playOnAwake, r, e) &&
               ReadKey(j, "maxParticles", m.maxParticles, r, e) && ReadKey(j, "useUnscaledTime", m.useUnscaledTime, r, e);
    }
};

template <>
struct FieldTraits<ParticleSystem::EmissionModule> {
    static const char* Name() { return "emission module"; }
    static void Copy(ParticleSystem::EmissionModule& dst, const ParticleSystem::EmissionModule& src, const CloneMap&) {
        dst = src;
    }
    static bool Read(ParticleSystem::EmissionModule& m, const nlohmann::json& j, FieldReader& r, std::string& e) {
        // "bursts" is read as a whole field of the module, while the keys of a single burst are
        // handled by the ParticleBurst reader above.
        return ExpectObject(j, e) && ReadKey(j, "enabled", m.enabled, r, e) &&
               ReadKey(j, "rateOverTime", m.rateOverTime, r, e) && ReadKey(j, "bursts", m.bursts, r, e);
    }
};

template <>
struct FieldTraits<ParticleSystem::ShapeModule> {
    static const char* Name() { return "shape module"; }
    static void Copy(ParticleSystem::ShapeModule& dst, const ParticleSystem::ShapeModule& src, const CloneMap&) {
        dst = src;
    }
    static bool Read(ParticleSystem::ShapeModule& m, const nlohmann::json& j, FieldReader& r, std::string& e) {
        return ExpectObject(j, e) && ReadKey(j, "enabled", m.enabled, r, e) && ReadKey(j, "shapeType", m.shapeType, r, e) &&
               ReadKey(j, "angle", m.angle, r, e) && ReadKey(j, "radius", m.radius, r, e) &&
               ReadKey(j, "radiusThickness", m.radiusThickness, r, e) && ReadKey(j, "arc", m.arc, r, e) &&
               ReadKey(j, "position", m.position, r, e) && ReadKey(j, "rotation", m.rotation, r, e) &&
               ReadKey(j, "scale", m.scale, r, e) && ReadKey(j, "randomDirectionAmount", m.randomDirectionAmount, r, e);
    }
};

template <>
struct FieldTraits<ParticleSystem::SizeOverLifetimeModule> {
    static const char* Name() { return "size module"; }
    static void Copy(ParticleSystem::SizeOverLifetimeModule& dst, const ParticleSystem::SizeOverLifetimeModule& src,
                     const CloneMap&) {
        dst = src;
    }
    static bool Read(ParticleSystem::SizeOverLifetimeModule& m, const nlohmann::json& j, FieldReader& r, std::string& e) {
        return ExpectObject(j, e) && ReadKey(j, "enabled", m.enabled, r, e) && ReadKey(j, "size", m.size, r, e);
    }
};

template <>
struct FieldTraits<ParticleSystem::ColorOverLifetimeModule> {
    static const char* Name() { return "colour module"; }
    static void Copy(ParticleSystem::ColorOverLifetimeModule& dst, const ParticleSystem::ColorOverLifetimeModule& src,
                     const CloneMap&) {
        dst = src;
    }
    static bool Read(ParticleSystem::ColorOverLifetimeModule& m, const nlohmann::json& j, FieldReader& r,
                     std::string& e) {
        return ExpectObject(j, e) && ReadKey(j, "enabled", m.enabled, r, e) && ReadKey(j, "color", m.color, r, e);
    }
};

// ---- ParticleSystem ------------------------------------------------------------------------

namespace {
// Systems that currently exist, entered by the constructor and removed by the destructor. The list
// is created on first use, so it does not depend on the initialization order of other files.
std::vector<ParticleSystem*>& SystemList() {
    static std::vector<ParticleSystem*> list;
    return list;
}
constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};
}  // namespace

ENGINE_DEFINE_COMPONENT(ParticleSystem, Component)

ParticleSystem::ParticleSystem() { SystemList().push_back(this); }
ParticleSystem::~ParticleSystem() { std::erase(SystemList(), this); }

// The strings are the keys of the modules in a template; each module is then read by its
// FieldTraits above.
void ParticleSystem::DeclareFields(FieldList<ParticleSystem>& f) {
    f.Add("main", &ParticleSystem::main);
    f.Add("emission", &ParticleSystem::emission);
    f.Add("shape", &ParticleSystem::shape);
    f.Add("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    f.Add("colorOverLifetime", &ParticleSystem::colorOverLifetime);
}

// Adds a renderer only if the object has none, so one configured beforehand is kept.
void ParticleSystem::Awake() {
    if (GetComponent<ParticleSystemRenderer>() == nullptr) GetGameObject().AddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
    // Starts this system alone, as children have an OnEnable of their own. A system still marked
    // as playing is left alone, so enabling it again goes on from where it stood.
    if (main.playOnAwake && !playing_) Play(false);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return GetGameObject().GetComponentsInChildren<ParticleSystem>(true);
}

namespace {

// Every system on `go` and below it, inactive ones included, depth first, as Family lists them,
// without gathering them: playing and stopping an effect allocate nothing. `act` must leave the
// hierarchy as it is.
template <typename F>
void VisitSystems(const GameObject& go, F& act) {
    // Components are fetched by index until null marks the end, which avoids building a list.
    for (std::size_t i = 0;; ++i) {
        Component* c = detail::ComponentAt(go, i);
        if (c == nullptr) break;
        if (auto* ps = dynamic_cast<ParticleSystem*>(c)) act(*ps);
    }
    for (Transform* child : go.GetTransform().Children()) VisitSystems(child->GetGameObject(), act);
}

template <typename F>
void ForFamily(ParticleSystem& self, bool withChildren, F act) {
    if (withChildren) {
        VisitSystems(self.GetGameObject(), act);
    } else {
        act(self);
    }
}

}  // namespace

// Puts the clock at the start of a cycle and asks the next emitting Step to draw a new start
// delay. Living particles are not touched.
void ParticleSystem::ResetCycle() {
    time_ = 0.0f;
    emitCarry_ = 0.0f;
    delayPending_ = true;
}

void ParticleSystem::Play(bool withChildren) {
    ForFamily(*this, withChildren, [](ParticleSystem& ps) {
        // A paused system resumes with its clock and particles intact. The return leaves only this
        // lambda call, so the rest of the family is still handled.
        if (ps.paused_ && ps.playing_) {
            ps.paused_ = false;
            return;
        }
        // A system that is already emitting keeps its clock, so repeated calls do not restart it.
        // One that was stopped but still has particles begins a new cycle while the old particles
        // live on.
        if (!ps.playing_ || !ps.emitting_) ps.ResetCycle();
        ps.playing_ = true;
        ps.paused_ = false;
        ps.emitting_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForFamily(*this, withChildren, [behavior](ParticleSystem& ps) {
        ps.emitting_ = false;
        ps.paused_ = false;
        // With particles left, playing_ stays true so that Step can age them out; Step clears it
        // after the last one. The pause is lifted above for the same reason, since a paused system
        // would keep them forever.
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear || ps.particles_.empty()) {
            ps.particles_.clear();
            ps.playing_ = false;
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForFamily(*this, withChildren, [](ParticleSystem& ps) {
        if (ps.playing_) ps.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    // Only the particles go; the clock and the emission carry on.
    ForFamily(*this, withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
    for (ParticleSystem* ps : Family(withChildren)) {
        if (restart) {
            ps->particles_.clear();
            ps->ResetCycle();
            ps->playing_ = true;
            ps->emitting_ = true;
        } else if (!ps->playing_) {
            ps->playing_ = true;
            ps->emitting_ = true;
        }
        ps->paused_ = false;
        // With fixed steps of 0.02, a t of 0.05 runs as 0.02, 0.02 and 0.01; otherwise the whole
        // time is one step.
        const float step = fixedTimeStep ? engine::Time::FixedDeltaTime() : t;
        float left = std::max(0.0f, t);
        // The small threshold stops a rounding remainder from causing one more step, and the test
        // of step prevents an endless loop when it is zero.
        while (left > 1e-6f && step > 0.0f) {
            const float dt = std::min(step, left);
            // Simulate moves its own clock: the simulation speed is part of what it replays.
            ps->Step(dt);
            left -= dt;
        }
        // Leaves the system paused so that UpdateAll does not move it on; Play resumes from here.
        // A system that ended during the replay is not paused.
        if (ps->playing_) ps->paused_ = true;
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // A paused system counts as alive, and so does one that only waits for its last particles to
    // die.
    if (playing_ && (emitting_ || !particles_.empty())) return true;
    if (!withChildren) return false;
    for (ParticleSystem* ps : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        // Children are asked about themselves only, because the list already holds the whole
        // subtree.
        if (ps != this && ps->IsAlive(false)) return true;
    }
    return false;
}

void ParticleSystem::SetParticles(std::vector<Particle> particles) {
    // Keeps the first maxParticles entries; a negative limit counts as zero.
    if (static_cast<int>(particles.size()) > main.maxParticles) particles.resize(static_cast<std::size_t>(std::max(0, main.maxParticles)));
    particles_ = std::move(particles);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the limit nothing is emitted and no random number is drawn, so reaching the limit also
    // changes what later draws return.
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    const float cycleT = main.duration > 0.0f ? std::clamp(time_ / main.duration, 0.0f, 1.0f) : 0.0f;
    // The draws happen in this fixed order so a seed replays exactly.
    Particle p;
    // Each value takes a draw even if its mode ignores it. Changing a speed from a constant to a
    // range therefore does not shift the draws that follow.
    p.startLifetime = std::max(0.0f, main.startLifetime.Evaluate(cycleT, Random::Value()));
    p.remainingLifetime = p.startLifetime;
    const float speed = main.startSpeed.Evaluate(cycleT, Random::Value());
    p.startSize = main.startSize.Evaluate(cycleT, Random::Value());
    p.size = p.startSize;
    p.startColor = main.startColor.Evaluate(cycleT, Random::Value());
    p.color = p.startColor;
    p.rotation = main.startRotation.Evaluate(cycleT, Random::Value());
    // Kept for the particle's life, so the size and colour modules blend between their bounds at
    // the same place in each Step.
    p.randomLerp = Random::Value();

    Vector3 pos(0.0f), dir(0.0f, 0.0f, 1.0f);
    if (shape.enabled) {
        const float thickness = std::clamp(shape.radiusThickness, 0.0f, 1.0f);
        const float radius = std::max(0.0f, shape.radius);
        switch (shape.shapeType) {
            case ParticleSystemShapeType::Cone:
            case ParticleSystemShapeType::Circle: {
                const float phi = glm::radians(Random::Range(0.0f, shape.arc));
                // Squaring and the square root below spread particles evenly over the ring's area
                // instead of crowding its centre. With radius 2 and thickness 0.5, inner is 0.25,
                // so draws of 0, 0.5 and 1 give distances of 1, about 1.58 and 2. Thickness 0
                // emits from the rim only.
                const float inner = (1.0f - thickness) * (1.0f - thickness);
                const float radial = radius * std::sqrt(inner + (1.0f - inner) * Random::Value());
                pos = Vector3(std::cos(phi) * radial, std::sin(phi) * radial, 0.0f);
                if (shape.shapeType == ParticleSystemShapeType::Circle) {
                    dir = Vector3(std::cos(phi), std::sin(phi), 0.0f);
                } else {
                    // Particles lean outwards by the cone angle in proportion to how far out they start.
                    const float lean = glm::radians(shape.angle) * (radius > 0.0f ? radial / radius : 1.0f);
                    dir = Vector3(std::sin(lean) * std::cos(phi), std::sin(lean) * std::sin(phi), std::cos(lean));
                }
                break;
            }
            case ParticleSystemShapeType::Sphere:
            case ParticleSystemShapeType::Hemisphere: {
                Vector3 d = Random::InsideUnitSphere();
                const float len = glm::length(d);
                // Only the direction of the random point is used; its distance is drawn again
                // below. A point too near the centre to normalize falls back to +Z.
                d = len > 1e-6f ? d / len : Vector3(0.0f, 0.0f, 1.0f);
                if (shape.shapeType == ParticleSystemShapeType::Hemisphere) d.z = std::abs(d.z);
                // The same idea as for the ring, with cubes because a shell's volume grows with
                // the cube of its radius. Thickness 0.5 gives inner 0.125, so the nearest start is
                // at half the radius.
                const float inner = std::pow(1.0f - thickness, 3.0f);
                const float dist = radius * std::cbrt(inner + (1.0f - inner) * Random::Value());
                pos = d * dist;
                dir = d;
                break;
            }
            case ParticleSystemShapeType::Box: {
                // Separate statements fix the order of the draws; as constructor arguments they
                // could be evaluated in any order, which would break replays. The box has side 1
                // here and gets its size from shape.scale below.
                const float x = Random::Value() - 0.5f;
                const float y = Random::Value() - 0.5f;
                const float z = Random::Value() - 0.5f;
                pos = Vector3(x, y, z);
                dir = Vector3(0.0f, 0.0f, 1.0f);
                break;
            }
            case ParticleSystemShapeType::Edge:
                // A line along X from -radius to radius, with particles leaving along +Y.
                pos = Vector3(Random::Range(-radius, radius), 0.0f, 0.0f);
                dir = Vector3(0.0f, 1.0f, 0.0f);
                break;
        }
        if (shape.randomDirectionAmount > 0.0f) {
            Vector3 r = Random::InsideUnitSphere();
            const float rl = glm::length(r);
            r = rl > 1e-6f ? r / rl : dir;
            // An amount of 0 keeps the shape's direction and 1 makes it fully random. If the two
            // directions nearly cancel out, the mix has no usable length and the shape's direction
            // is kept.
            const Vector3 mixed = dir + (r - dir) * std::clamp(shape.randomDirectionAmount, 0.0f, 1.0f);
            const float ml = glm::length(mixed);
            dir = ml > 1e-6f ? mixed / ml : dir;
        }
        const Quaternion shapeRotation = QuaternionEuler(shape.rotation);
        // Scale comes first, then rotation, then the offset, so the scale follows the shape's own
        // axes. The direction is only rotated, which keeps its length at 1 and leaves the speed
        // alone.
        pos = shapeRotation * (pos * shape.scale) + shape.position;
        dir = shapeRotation * dir;
    }
    // World-space particles are converted once, at birth, and do not follow the object afterwards.
    // Local ones stay relative to the transform.
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        const Transform& t = GetTransform();
        pos = t.TransformPoint(pos);
        dir = t.TransformDirection(dir);
    }
    p.position = pos;
    p.velocity = dir * speed;
    particles_.push_back(p);
}

void ParticleSystem::EmitBetween(float t0, float t1) {
    if (!emission.enabled) return;
    const float dt = t1 - t0;
    const float cycleT = main.duration > 0.0f ? std::clamp(t0 / main.duration, 0.0f, 1.0f) : 0.0f;
    // Fractions of a particle are carried over between calls. At 10 per second and steps of 0.016
    // s each call adds 0.16; the seventh reaches 1.12, emits one particle and keeps 0.12.
    emitCarry_ += std::max(0.0f, emission.rateOverTime.Evaluate(cycleT, Random::Value())) * dt;
    const int byRate = static_cast<int>(std::floor(emitCarry_));
    emitCarry_ -= static_cast<float>(byRate);
    for (const ParticleBurst& b : emission.bursts) {
        for (int c = 0; c < std::max(1, b.cycleCount); ++c) {
            const float at = b.time + static_cast<float>(c) * b.repeatInterval;
            // The window includes t0 but not t1, so a burst on the border of two segments fires
            // once. With time 0.5, interval 0.25 and three cycles, the window from 0.5 to 0.75
            // fires only the first.
            if (at < t0 || at >= t1) continue;
            // A burst with probability 1 or more takes no draw here.
            if (b.probability < 1.0f && Random::Value() > b.probability) continue;
            const int count = b.minCount >= b.maxCount ? b.minCount : Random::Range(b.minCount, b.maxCount + 1);
            Emit(count);
        }
    }
    // Bursts are emitted before the steady rate, so they get the free places first when the system
    // is near maxParticles.
    Emit(byRate);
}

void ParticleSystem::Step(float rawDt) {
    if (!playing_ || paused_) return;
    // A negative simulation speed is clamped to a standstill; time does not run backwards.
    const float dt = std::max(0.0f, rawDt * main.simulationSpeed);

    // Age, then move the survivors.
    std::erase_if(particles_, [dt](Particle& p) {
        p.remainingLifetime -= dt;
        return p.remainingLifetime <= 0.0f;
    });
    Vector3 gravity = kGravity * main.gravityModifier;
    // Local velocities are relative to the transform, so gravity is turned into that space;
    // otherwise a tilted object would have particles falling sideways.
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local) gravity = GetTransform().InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        // Velocity is updated before position. From rest, with full gravity and a dt of 0.1, the
        // velocity becomes -0.981 and the particle drops by 0.0981.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        const float age = p.NormalizedAge();
        // Size and colour are worked out from the start values each time, not from the previous
        // ones, so the factors do not build up. A start alpha of 0.5 and a module alpha of 0.5
        // give 0.25.
        p.size = p.startSize * (sizeOverLifetime.enabled ? sizeOverLifetime.size.Evaluate(age, p.randomLerp) : 1.0f);
        if (colorOverLifetime.enabled) {
            const Color k = colorOverLifetime.color.Evaluate(age, p.randomLerp);
            p.color = Color(p.startColor.r * k.r, p.startColor.g * k.g, p.startColor.b * k.b, p.startColor.a * k.a);
        } else {
            p.color = p.startColor;
        }
    }

    if (emitting_) {
        float left = dt;
        // The delay is drawn on the first emitting Step after ResetCycle. A loop only sets time_
        // back, so later cycles start without a delay.
        if (delayPending_) {
            delayLeft_ = std::max(0.0f, main.startDelay.Evaluate(0.0f, Random::Value()));
            delayPending_ = false;
        }
        if (delayLeft_ > 0.0f) {
            // Time beyond the delay is still used for emission. With 0.03 left and steps of 0.016,
            // the first step is used up whole, and the second spends 0.014 and emits for 0.002.
            const float used = std::min(delayLeft_, left);
            delayLeft_ -= used;
            left -= used;
        }
        // The lower bound guarantees that the loop below makes progress even with a duration of 0.
        const float duration = std::max(1e-4f, main.duration);
        while (emitting_ && left > 0.0f) {
            // Segments end at the cycle's end, so a long step can cross it. With a duration of 1,
            // time_ at 0.9 and 0.3 left, the windows are 0.9 to 1.0 and, when looping, 0 to 0.2.
            const float segment = std::min(left, duration - time_);
            EmitBetween(time_, time_ + segment);
            time_ += segment;
            left -= segment;
            if (time_ >= duration) {
                if (main.loop) {
                    time_ = 0.0f;
                } else {
                    time_ = duration;
                    // Only emission ends here; the remaining particles live out their time.
                    emitting_ = false;
                }
            }
        }
    }
    // The one place where playback ends by itself: nothing more will be emitted and the last
    // particle is gone.
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::UpdateAll() {
    const float scaled = engine::Time::DeltaTime();
    const float unscaled = engine::Time::UnscaledDeltaTime();
    // Iterates over a copy, so a system that registers itself meanwhile does not disturb the loop
    // and is first stepped by the next call.
    const auto systems = SystemList();
    for (ParticleSystem* ps : systems) {
        if (ps->IsDestroyed() || !ps->IsActiveAndEnabled()) continue;
        ps->Step(ps->main.useUnscaledTime ? unscaled : scaled);
    }
}

// ---- ParticleSystemRenderer ----------------------------------------------------------------

ENGINE_DEFINE_COMPONENT(ParticleSystemRenderer, Renderer)

Bounds ParticleSystemRenderer::GetBounds() const {
    const ParticleSystem* ps = GetComponent<ParticleSystem>();
    // Without particles there is nothing to enclose, so the base class supplies the bounds.
    if (ps == nullptr || ps->ParticleCount() == 0) return Renderer::GetBounds();
    const bool local = ps->main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    Bounds b;
    bool first = true;
    for (const Particle& p : ps->Particles()) {
        // Local positions are brought into world space first, while world-space particles are
        // there already.
        const Vector3 w = local ? Vector3(m * Vector4(p.position, 1.0f)) : p.position;
        const Bounds one(w, Vector3(p.size));
        // The first particle sets the box; growing a default one instead could pull in space that
        // no particle occupies.
        if (first) {
            b = one;
            first = false;
        } else {
            b.Encapsulate(one);
        }
    }
    return b;
}

// False while no particles are alive, even if the system is playing.
bool ParticleSystemRenderer::HasGeometry() const {
    const ParticleSystem* ps = GetComponent<ParticleSystem>();
    return ps != nullptr && ps->ParticleCount() > 0;
}

void ParticleSystemRenderer::DeclareFields(FieldList<ParticleSystemRenderer>& f) {
    f.Add("renderMode", &ParticleSystemRenderer::renderMode);
    f.Add("minParticleSize", &ParticleSystemRenderer::minParticleSize);
    f.Add("maxParticleSize", &ParticleSystemRenderer::maxParticleSize);
    f.Add("mesh", &ParticleSystemRenderer::mesh);
}

}  // namespace engine
