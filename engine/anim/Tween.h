#pragma once
// engine/anim/Tween.h — tweens and sequences of tweens.
//
// A Tween moves a value from its start (read through a getter when the tween starts, after its
// delay) to an end value over a duration, writing it through a setter, with an easing curve
// (tweeny's easing functions; the default is Ease::OutQuad), optional loops (restart or yoyo),
// callbacks (OnStart, OnUpdate after each write, OnComplete, OnKill) and an optional target
// object: once the target is destroyed the tween is killed without completing. A Sequence places
// tweens and callbacks on one timeline (Append, Join, Insert, AppendCallback, AppendInterval)
// and plays them as one tween; tweens put in a sequence belong to it.
//
// Ownership and lifetime: the tween system keeps every tween alive from creation until it is
// killed; callers hold a TweenPtr (std::shared_ptr) to control it later, which reads !IsActive()
// once killed. A tween completes when its last loop ends; with auto-kill on (the default) it is
// then killed, with auto-kill off it stays and can Restart. Killing never completes unless asked.
//
// Where in the frame: the Tweens slot (Anim::Install registers Tweens::Update) advances every
// playing tween by the scaled frame time (unscaled with SetIgnoreTimeScale(true)). A tween made
// before the slot is first advanced in it, by that frame's whole time. Callbacks run inside the
// slot. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Material;
class SpriteRenderer;
class Transform;

// ---- Easing --------------------------------------------------------------------------------

enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for progress `t` in 0..1 (Back and Elastic leave 0..1 on the way).
float EaseValue(Ease ease, float t);

enum class LoopType : std::uint8_t { Restart, Yoyo };

// ---- Tween ---------------------------------------------------------------------------------

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- Settings (each returns the tween for chaining) ----
    Tween& SetEase(Ease ease);
    // Eases by a curve over 0..1 instead.
    Tween& SetEase(AnimationCurve curve);
    // Seconds before the first loop starts.
    Tween& SetDelay(float seconds);
    // -1 loops forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetIgnoreTimeScale(bool ignore);
    // Killed (without completing) once `target` is destroyed; null clears.
    Tween& SetTarget(Object* target);
    Tween& SetId(std::string id);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // ---- Control ----
    void Play();
    void Pause();
    void TogglePause();
    // Back to the start (start values written again) and playing; with includeDelay the delay
    // is waited again.
    void Restart(bool includeDelay = true);
    // Jumps to the end of the last loop (OnComplete runs); nothing for infinite loops.
    void Complete();
    // Stops for good; with `complete` it first jumps to the end.
    void Kill(bool complete = false);

    // ---- State ----
    // Not killed yet.
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return playing_ && !killed_ && !complete_; }
    bool IsComplete() const { return complete_; }
    // Seconds of one loop, or of every loop (infinite for endless loops); delay excluded.
    float Duration(bool includeLoops = true) const;
    float Delay() const { return delay_; }
    // Seconds played since the start, delay excluded.
    float Elapsed() const;
    int CompletedLoops() const { return completedLoops_; }
    const std::string& Id() const { return id_; }
    Object* Target() const { return hasTarget_ ? target_.Get() : nullptr; }
    bool IsInSequence() const { return nested_; }

protected:
    explicit Tween(float duration);
    // Reads the start values; called once, when the tween first starts.
    virtual void Capture() {}
    // Writes the value for one loop at `loopTime` seconds (0..duration), `backward` on yoyo returns.
    virtual void RenderLoop(double loopTime, bool backward, bool newLoop);
    // Writes the value for eased progress `t`.
    virtual void Apply(float /*t*/) {}
    // Called when the tween goes back to its start (Restart or a sequence rewinding).
    virtual void OnRewind() {}
    // Shows the start values after a rewind.
    virtual void RenderStart() { RenderLoop(0.0, false, true); }
    float Ease01(float t) const;

    float duration_ = 0.0f;

private:
    friend class Sequence;
    friend class Tweens;

    // Moves to `position` seconds since the start (delay included) and writes the values.
    void Seek(double position);
    void Advance(float dt);
    double TotalLength() const;
    bool TargetLost() const { return hasTarget_ && !target_; }

    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    bool hasCurve_ = false;
    AnimationCurve easeCurve_;
    bool autoKill_ = true;
    bool ignoreTimeScale_ = false;
    bool hasTarget_ = false;
    Ref<Object> target_;
    std::string id_;
    std::function<void()> onStart_, onUpdate_, onComplete_, onKill_;

    double position_ = 0.0;
    int completedLoops_ = 0;
    int lastLoop_ = -1;
    bool playing_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool nested_ = false;
};

// ---- Value tweens --------------------------------------------------------------------------

namespace tween_detail {
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Mix(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
inline Vector3 Mix(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
inline Vector4 Mix(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }
inline Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Quaternion Mix(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, t); }
}  // namespace tween_detail

// Tweens a value of type T (float, Vector2/3/4, Color, Quaternion) through a getter and a setter.
template <typename T>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, const T& end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    // Runs from `end` to the value the getter gives when the tween starts.
    ValueTween& From() {
        from_ = true;
        return *this;
    }
    // Runs from a given value instead of the getter's.
    ValueTween& From(const T& start) {
        hasStart_ = true;
        start_ = start;
        return *this;
    }
    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void Capture() override {
        const T current = getter_ ? getter_() : T{};
        if (from_) {
            start_ = end_;
            end_ = current;
        } else if (!hasStart_) {
            start_ = current;
        }
    }
    void Apply(float t) override {
        if (setter_) setter_(tween_detail::Mix(start_, end_, t));
    }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T start_{};
    T end_{};
    bool from_ = false;
    bool hasStart_ = false;
};

// ---- Sequence ------------------------------------------------------------------------------

// Tweens and callbacks on one timeline. Items keep their own delays, eases and loops (endless
// loops count as one); the sequence's own ease is ignored (its time runs linearly).
class Sequence final : public Tween {
public:
    Sequence() : Tween(0.0f) {}

    // At the current end of the sequence.
    Sequence& Append(const TweenPtr& tween);
    // At the start of the item appended last (0 when nothing was appended).
    Sequence& Join(const TweenPtr& tween);
    // At `time` seconds.
    Sequence& Insert(float time, const TweenPtr& tween);
    // Moves everything later by the tween's length and puts the tween at 0.
    Sequence& Prepend(const TweenPtr& tween);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);

protected:
    void RenderLoop(double loopTime, bool backward, bool newLoop) override;
    void OnRewind() override;
    // Rewound children already show their start values.
    void RenderStart() override {}

private:
    struct Item {
        double start = 0.0;
        TweenPtr tween;
        std::function<void()> callback;
    };
    bool Adopt(const TweenPtr& tween);
    void Place(double start, const TweenPtr& tween);

    std::vector<Item> items_;
    double lastAppendStart_ = 0.0;
    double lastTime_ = -1.0;
};

// ---- The tween system ----------------------------------------------------------------------

class Tweens {
public:
    // Advances every playing tween (the Tweens slot calls it).
    static void Update();
    // Tweens alive (not killed), sequences' members excluded.
    static int ActiveCount();
    // Kills every tween of that target; returns how many.
    static int Kill(const Object* target, bool complete = false);
    // Kills every tween with that id.
    static int Kill(const std::string& id, bool complete = false);
    // Kills every tween: OnKill runs for each, OnComplete only with `complete`.
    static void KillAll(bool complete = false);
    // Forgets every tween without running callbacks (when an engine shuts down).
    static void Reset();

    // A tween of any value through a getter and a setter.
    template <typename T>
    static std::shared_ptr<ValueTween<T>> To(std::type_identity_t<std::function<T()>> getter,
                                             std::type_identity_t<std::function<void(const T&)>> setter, const T& end,
                                             float duration) {
        auto t = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
        Register(t);
        return t;
    }
    // A new empty sequence (it plays as soon as the Tweens slot runs).
    static std::shared_ptr<Sequence> NewSequence();
    // A tween that only waits (use with OnComplete as a timer).
    static TweenPtr Interval(float seconds);

    // ---- Shorthands; each targets the object it moves ----
    static std::shared_ptr<ValueTween<Vector3>> Move(Transform& t, const Vector3& to, float duration);
    static std::shared_ptr<ValueTween<Vector3>> LocalMove(Transform& t, const Vector3& to, float duration);
    static std::shared_ptr<ValueTween<Vector3>> Scale(Transform& t, const Vector3& to, float duration);
    static std::shared_ptr<ValueTween<Vector3>> Scale(Transform& t, float to, float duration) {
        return Scale(t, Vector3(to), duration);
    }
    // To world / local Euler degrees, along the shortest turn.
    static std::shared_ptr<ValueTween<Quaternion>> Rotate(Transform& t, const Vector3& eulerDegrees, float duration);
    static std::shared_ptr<ValueTween<Quaternion>> LocalRotate(Transform& t, const Vector3& eulerDegrees, float duration);
    // A colour property of a material ("_Color" by default); no target (materials are assets).
    static std::shared_ptr<ValueTween<Color>> MaterialColor(const std::shared_ptr<Material>& material, const Color& to,
                                                            float duration, const std::string& property = "_Color");
    // Only the alpha of that colour.
    static std::shared_ptr<ValueTween<float>> MaterialFade(const std::shared_ptr<Material>& material, float alpha,
                                                           float duration, const std::string& property = "_Color");
    static std::shared_ptr<ValueTween<Color>> SpriteColor(SpriteRenderer& sprite, const Color& to, float duration);
    static std::shared_ptr<ValueTween<float>> SpriteFade(SpriteRenderer& sprite, float alpha, float duration);

private:
    friend class Sequence;
    static void Register(const TweenPtr& tween);
};

}  // namespace engine
