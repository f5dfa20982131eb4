/*
 * Animates values over time. A global list shares ownership of running tweens; Tweens::Update
 * gives each top-level one its frame time, Advance adds that to a position which includes the
 * delay, and Seek turns the position into a loop and a time within it. RenderLoop then eases and
 * applies a value or, in a Sequence, seeks the child tweens and fires the callbacks passed since
 * the last render. Killing a tween only marks it, and a later sweep drops it from the list. User
 * callbacks may kill or restart the tween that is calling them, so the order of flags and calls
 * matters throughout.
 */
#include "engine/anim/Tween.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"

namespace engine {

// ---- Easing --------------------------------------------------------------------------------

float EaseValue(Ease ease, float t) {
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear: return E::linear.run(t, 0.0f, 1.0f);
        case Ease::InSine: return E::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::OutSine: return E::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine: return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuad: return E::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad: return E::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad: return E::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InCubic: return E::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::OutCubic: return E::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCubic: return E::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuart: return E::quarticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuart: return E::quarticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuart: return E::quarticInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuint: return E::quinticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuint: return E::quinticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuint: return E::quinticInOut.run(t, 0.0f, 1.0f);
        // The exponential curves only approach their ends: 2^(10(t-1)) is still about 0.001 at t =
        // 0. The explicit cases pin the exact start and end, so a tween lands on its target value.
        case Ease::InExpo: return t <= 0.0f ? 0.0f : E::exponentialIn.run(t, 0.0f, 1.0f);
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : E::exponentialOut.run(t, 0.0f, 1.0f);
        case Ease::InOutExpo: return t <= 0.0f ? 0.0f : t >= 1.0f ? 1.0f : E::exponentialInOut.run(t, 0.0f, 1.0f);
        case Ease::InCirc: return E::circularIn.run(t, 0.0f, 1.0f);
        case Ease::OutCirc: return E::circularOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCirc: return E::circularInOut.run(t, 0.0f, 1.0f);
        case Ease::InBack: return E::backIn.run(t, 0.0f, 1.0f);
        case Ease::OutBack: return E::backOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBack: return E::backInOut.run(t, 0.0f, 1.0f);
        case Ease::InElastic: return E::elasticIn.run(t, 0.0f, 1.0f);
        case Ease::OutElastic: return E::elasticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutElastic: return E::elasticInOut.run(t, 0.0f, 1.0f);
        case Ease::InBounce: return E::bounceIn.run(t, 0.0f, 1.0f);
        case Ease::OutBounce: return E::bounceOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBounce: return E::bounceInOut.run(t, 0.0f, 1.0f);
    }
    // Reached only by a value outside the listed enumerators, which then eases linearly.
    return t;
}

// ---- Registry ------------------------------------------------------------------------------

namespace {
// Built on first use, so a tween made during static initialisation finds a constructed list. The
// shared pointers keep a tween running when its creator drops the handle.
std::vector<TweenPtr>& Live() {
    static std::vector<TweenPtr> live;
    return live;
}
}  // namespace

void Tweens::Register(const TweenPtr& tween) { Live().push_back(tween); }

// ---- Tween ---------------------------------------------------------------------------------

Tween::Tween(float duration) : duration_(std::max(0.0f, duration)) {}

// The last SetEase wins: this one switches a custom curve off, the overload below switches it on.
Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    hasCurve_ = false;
    return *this;
}
Tween& Tween::SetEase(AnimationCurve curve) {
    easeCurve_ = std::move(curve);
    hasCurve_ = true;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count becomes -1, the endless marker tested elsewhere; 0 becomes 1, so a tween
    // plays at least once.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}
Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}
Tween& Tween::SetTarget(Object* target) {
    // Remembers that a target was given, apart from the reference itself, so a tween that never
    // had one differs from one whose reference now reads null.
    hasTarget_ = target != nullptr;
    target_ = target;
    return *this;
}
Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
    onStart_ = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    onKill_ = std::move(callback);
    return *this;
}

float Tween::Ease01(float t) const { return hasCurve_ ? easeCurve_.Evaluate(t) : EaseValue(ease_, t); }

// The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5. Endless tweens
// report infinity, so callers that jump to the end check loops_ first.
double Tween::TotalLength() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    return loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * static_cast<float>(loops_);
}

// Time since the delay ended, summed over loops; 0 while still waiting.
float Tween::Elapsed() const { return static_cast<float>(std::max(0.0, position_ - delay_)); }

void Tween::RenderLoop(double loopTime, bool backward, bool /*newLoop*/) {
    // A zero duration renders the end value and avoids dividing by zero.
    float p = duration_ > 0.0f ? static_cast<float>(loopTime / duration_) : 1.0f;
    p = std::clamp(p, 0.0f, 1.0f);
    // The flip comes before easing, so a Yoyo return retraces the outward curve. With InQuad, a
    // quarter into the way back p is 0.75 and the eased value 0.5625.
    if (backward) p = 1.0f - p;
    Apply(Ease01(p));
}

// Renders the state at an absolute position, delay included, without touching position_; callers
// that move the clock set that themselves. It works on a paused tween too, which is how a Sequence
// drives its children.
void Tween::Seek(double position) {
    if (killed_) return;
    // A shared copy: callbacks may drop the last outside handle.
    const TweenPtr keep = shared_from_this();
    const double local = position - delay_;
    if (local < 0.0) {
        // Before the start: only a tween that already started goes back to its start values.
        if (started_) {
            complete_ = false;
            completedLoops_ = 0;
            if (lastLoop_ != 0) OnRewind();
            lastLoop_ = 0;
            RenderStart();
        }
        return;
    }
    // Capture and onStart_ run once, at the first position past the delay rather than at creation.
    // onStart_ may kill the tween, hence the check before anything is rendered.
    if (!started_) {
        started_ = true;
        Capture();
        if (onStart_) onStart_();
        if (killed_) return;
    }
    const double total = loops_ < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration_) * loops_;
    // An endless tween has an infinite total and never gets here; a zero-duration one with finite
    // loops gets here on its first step. Further seeks past the end return early, so the callbacks
    // do not repeat.
    if (local >= total) {
        if (complete_) return;
        completedLoops_ = loops_;
        // With an even Yoyo count the last pass runs backward: 2 loops finish on the start value,
        // 3 on the end value.
        const bool backward = loopType_ == LoopType::Yoyo && loops_ % 2 == 0;
        RenderLoop(duration_, backward, lastLoop_ != loops_ - 1);
        lastLoop_ = loops_ - 1;
        // Set before the callbacks, so Complete or Kill(true) called from them does not seek to
        // the end again. A Restart from onComplete_ clears it, and Advance then does not
        // auto-kill.
        complete_ = true;
        if (onUpdate_) onUpdate_();
        if (onComplete_) onComplete_();
        return;
    }
    complete_ = false;
    // Duration 2 and local 5 give loop 2 and loopTime 1. Exactly on an inner boundary the next
    // loop begins at 0, so only the final boundary shows the end of a pass.
    const int loop = duration_ > 0.0f ? static_cast<int>(std::floor(local / duration_)) : 0;
    const double loopTime = local - static_cast<double>(loop) * duration_;
    completedLoops_ = loop;
    const bool newLoop = loop != lastLoop_;
    // Restart loops rewind first, which lets a Sequence put its children back and re-arm its
    // callbacks before the new pass. Yoyo passes continue from where the last one ended.
    if (newLoop && lastLoop_ >= 0 && loopType_ == LoopType::Restart) OnRewind();
    lastLoop_ = loop;
    const bool backward = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    RenderLoop(loopTime, backward, newLoop);
    if (onUpdate_) onUpdate_();
}

void Tween::Advance(float dt) {
    if (killed_ || !playing_ || complete_) return;
    // A lost target ends the tween without a last render: onKill_ fires, onComplete_ does not.
    if (TargetLost()) {
        Kill(false);
        return;
    }
    position_ += dt;
    Seek(position_);
    // Nested tweens are spared because their sequence may rewind and play them again.
    if (complete_ && autoKill_ && !nested_) Kill(false);
}

// Does not revive a finished tween, since Advance still returns on complete_; Restart does.
void Tween::Play() { playing_ = true; }
void Tween::Pause() { playing_ = false; }
void Tween::TogglePause() { playing_ = !playing_; }

// started_ stays true, so the captured start values are reused and onStart_ does not fire again.
// With includeDelay the start values show at once and hold until the delay has passed again.
void Tween::Restart(bool includeDelay) {
    if (killed_) return;
    position_ = includeDelay ? 0.0 : static_cast<double>(delay_);
    complete_ = false;
    playing_ = true;
    if (started_) {
        OnRewind();
        lastLoop_ = 0;
        completedLoops_ = 0;
        RenderStart();
    }
}

void Tween::Complete() {
    // An endless tween has no end to jump to, so the call is ignored.
    if (killed_ || complete_ || loops_ < 0) return;
    const TweenPtr keep = shared_from_this();
    position_ = TotalLength();
    Seek(position_);
    if (complete_ && autoKill_ && !nested_) Kill(false);
}

// With complete set, a finite tween first jumps to its end and fires its usual callbacks; an
// endless one just stops. The list entry stays until a sweep.
void Tween::Kill(bool complete) {
    if (killed_) return;
    const TweenPtr keep = shared_from_this();
    if (complete && !complete_ && loops_ >= 0) {
        position_ = TotalLength();
        Seek(position_);
    }
    // A callback run by the Seek above may already have killed this tween. Checking again, and
    // setting killed_ before onKill_, makes onKill_ fire once.
    if (killed_) return;
    killed_ = true;
    playing_ = false;
    if (onKill_) onKill_();
}

// ---- Sequence ------------------------------------------------------------------------------

bool Sequence::Adopt(const TweenPtr& tween) {
    if (!tween || tween.get() == this) return false;
    // Only an unstarted tween can join, because the sequence decides when it captures its start
    // values.
    if (tween->nested_ || tween->started_ || tween->killed_) {
        Log::Error("[anim] tween cannot join a sequence: " + (tween->id_.empty() ? std::string("(no id)") : tween->id_) +
                   " (already started, killed or in a sequence)");
        return false;
    }
    if (tween->loops_ < 0) {
        Log::Warning("[anim] endless loops inside a sequence play once");
        // An endless child would make the sequence's own duration infinite.
        tween->loops_ = 1;
    }
    // From here Tweens::Update skips the tween and drops it from the live list; the sequence's
    // item keeps it alive.
    tween->nested_ = true;
    return true;
}

void Sequence::Place(double start, const TweenPtr& tween) {
    items_.push_back({start, tween, nullptr});
    // The sequence lasts until its latest end: a child of length 2 placed at 1 stretches a
    // duration of 2 to 3 but leaves 5 alone.
    duration_ = std::max(duration_, static_cast<float>(start + tween->TotalLength()));
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    if (!Adopt(tween)) return *this;
    // Must be read before Place grows duration_, as Join starts its tween here. Append A (2 s),
    // Append B (1 s), Join C (3 s): B and C both start at 2 and the sequence lasts 5.
    lastAppendStart_ = duration_;
    Place(duration_, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    if (!Adopt(tween)) return *this;
    Place(lastAppendStart_, tween);
    return *this;
}

// Leaves lastAppendStart_ alone, so a later Join still lines up with the last appended tween.
Sequence& Sequence::Insert(float time, const TweenPtr& tween) {
    if (!Adopt(tween)) return *this;
    Place(std::max(0.0f, time), tween);
    return *this;
}

Sequence& Sequence::Prepend(const TweenPtr& tween) {
    if (!Adopt(tween)) return *this;
    // The whole length, delay and loops included, pushes back every item and the Join point alike,
    // keeping their relative timing.
    const double shift = tween->TotalLength();
    for (Item& i : items_) i.start += shift;
    lastAppendStart_ += shift;
    duration_ += static_cast<float>(shift);
    items_.insert(items_.begin(), Item{0.0, tween, nullptr});
    return *this;
}

// Takes no time: a tween appended next starts at the same moment, and the callback, added earlier,
// is handled first.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    items_.push_back({duration_, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    items_.push_back({std::max(0.0f, time), nullptr, std::move(callback)});
    // Without this a callback beyond the last tween would lie outside the pass and never come due.
    duration_ = std::max(duration_, std::max(0.0f, time));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    const double shift = std::max(0.0f, seconds);
    for (Item& i : items_) i.start += shift;
    lastAppendStart_ += shift;
    duration_ += static_cast<float>(shift);
    return *this;
}

void Sequence::OnRewind() {
    // Later items first, so earlier ones leave their start values on shared properties.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        // Any negative position selects Seek's before-start branch, which restores the start
        // values.
        if (it->tween && it->tween->started_) it->tween->Seek(-1.0);
    }
    // A negative time means nothing has played yet, so callbacks at time 0 come due again.
    lastTime_ = -1.0;
}

void Sequence::RenderLoop(double loopTime, bool backward, bool /*newLoop*/) {
    const double t = backward ? duration_ - loopTime : loopTime;
    // Items in time order; ties keep the order they were added in.
    std::vector<const Item*> order;
    order.reserve(items_.size());
    for (const Item& i : items_) order.push_back(&i);
    std::stable_sort(order.begin(), order.end(), [](const Item* a, const Item* b) { return a->start < b->start; });
    const double from = lastTime_;
    for (const Item* i : order) {
        if (i->tween) {
            Tween& child = *i->tween;
            if (child.killed_ || child.TargetLost()) continue;
            // The child's position counts from its own start and includes its delay. A started
            // child with a negative local is still sought, which returns it to its start values
            // when a Yoyo pass runs back over it.
            const double local = t - i->start;
            // Children that have not begun yet stay untouched.
            if (local < 0.0 && !child.started_) continue;
            child.position_ = local;
            child.Seek(local);
        } else if (i->callback && !backward) {
            // The window excludes the previous time and includes the current one, so a callback
            // fires once per forward pass. Going from 0.5 to 1.0 fires one at 1.0 but not one at
            // 0.5.
            const bool due = (from < 0.0 && i->start <= t && i->start >= 0.0) || (i->start > from && i->start <= t);
            if (due) i->callback();
            if (killed_) return;
        }
    }
    lastTime_ = t;
}

// ---- The tween system ----------------------------------------------------------------------

void Tweens::Update() {
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    auto& live = Live();
    // Tweens made while we walk start next frame.
    const std::size_t n = live.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Looked up by index each time because a callback that registers a tween may reallocate
        // the vector.
        Tween* t = live[i].get();
        if (t->killed_ || t->nested_) continue;
        t->Advance(t->ignoreTimeScale_ ? unscaled : scaled);
    }
    std::erase_if(live, [](const TweenPtr& t) { return t->killed_ || t->nested_; });
}

// Paused tweens count, and so do finished ones kept by SetAutoKill(false).
int Tweens::ActiveCount() {
    int count = 0;
    for (const auto& t : Live()) count += (!t->killed_ && !t->nested_) ? 1 : 0;
    return count;
}

int Tweens::Kill(const Object* target, bool complete) {
    int count = 0;
    // Walks a copy, since callbacks run by Kill may change the live list.
    const auto live = Live();
    for (const auto& t : live) {
        // The target must be the very object given to SetTarget; for Move and its siblings that is
        // the Transform. The hasTarget_ test keeps a null argument from matching tweens that never
        // had a target.
        if (!t->killed_ && !t->nested_ && t->hasTarget_ && t->target_.Get() == target) {
            t->Kill(complete);
            ++count;
        }
    }
    return count;
}

int Tweens::Kill(const std::string& id, bool complete) {
    int count = 0;
    const auto live = Live();
    for (const auto& t : live) {
        if (!t->killed_ && !t->nested_ && t->id_ == id) {
            t->Kill(complete);
            ++count;
        }
    }
    return count;
}

// Tweens registered by callbacks during the walk are not in the copy and survive. Unlike the
// selective kills, this sweeps the list at once.
void Tweens::KillAll(bool complete) {
    const auto live = Live();
    for (const auto& t : live) {
        if (!t->nested_) t->Kill(complete);
    }
    std::erase_if(Live(), [](const TweenPtr& t) { return t->killed_ || t->nested_; });
}

// Drops everything without running callbacks. The killed_ mark makes handles still held elsewhere
// inert: Seek, Advance and Restart return at once.
void Tweens::Reset() {
    for (const auto& t : Live()) t->killed_ = true;
    Live().clear();
}

std::shared_ptr<Sequence> Tweens::NewSequence() {
    auto s = std::make_shared<Sequence>();
    Register(s);
    return s;
}

// Has no getter or setter, so only its length and callbacks matter.
TweenPtr Tweens::Interval(float seconds) {
    auto t = std::make_shared<ValueTween<float>>(nullptr, nullptr, 0.0f, seconds);
    Register(t);
    return t;
}

std::shared_ptr<ValueTween<Vector3>> Tweens::Move(Transform& t, const Vector3& to, float duration) {
    // The lambdas hold a Ref and test it on every call, falling back to a neutral value when it is
    // empty. SetTarget below also lets Advance stop the tween and Tweens::Kill find it.
    Ref<Transform> ref(&t);
    auto tw = To<Vector3>([ref] { return ref ? ref->Position() : Vector3(0.0f); },
                          [ref](const Vector3& v) { if (ref) ref->SetPosition(v); }, to, duration);
    tw->SetTarget(&t);
    return tw;
}

std::shared_ptr<ValueTween<Vector3>> Tweens::LocalMove(Transform& t, const Vector3& to, float duration) {
    Ref<Transform> ref(&t);
    auto tw = To<Vector3>([ref] { return ref ? ref->LocalPosition() : Vector3(0.0f); },
                          [ref](const Vector3& v) { if (ref) ref->SetLocalPosition(v); }, to, duration);
    tw->SetTarget(&t);
    return tw;
}

std::shared_ptr<ValueTween<Vector3>> Tweens::Scale(Transform& t, const Vector3& to, float duration) {
    Ref<Transform> ref(&t);
    auto tw = To<Vector3>([ref] { return ref ? ref->LocalScale() : Vector3(1.0f); },
                          [ref](const Vector3& v) { if (ref) ref->SetLocalScale(v); }, to, duration);
    tw->SetTarget(&t);
    return tw;
}

// The angles become one orientation up front, so full turns are lost: 370 degrees ends in the same
// orientation as 10. The setter normalises, so the transform gets a unit quaternion whatever the
// blend yields.
std::shared_ptr<ValueTween<Quaternion>> Tweens::Rotate(Transform& t, const Vector3& eulerDegrees, float duration) {
    Ref<Transform> ref(&t);
    auto tw = To<Quaternion>([ref] { return ref ? ref->Rotation() : QuaternionIdentity(); },
                             [ref](const Quaternion& q) { if (ref) ref->SetRotation(glm::normalize(q)); },
                             QuaternionEuler(eulerDegrees), duration);
    tw->SetTarget(&t);
    return tw;
}

std::shared_ptr<ValueTween<Quaternion>> Tweens::LocalRotate(Transform& t, const Vector3& eulerDegrees, float duration) {
    Ref<Transform> ref(&t);
    auto tw = To<Quaternion>([ref] { return ref ? ref->LocalRotation() : QuaternionIdentity(); },
                             [ref](const Quaternion& q) { if (ref) ref->SetLocalRotation(glm::normalize(q)); },
                             QuaternionEuler(eulerDegrees), duration);
    tw->SetTarget(&t);
    return tw;
}

std::shared_ptr<ValueTween<Color>> Tweens::MaterialColor(const std::shared_ptr<Material>& material, const Color& to,
                                                         float duration, const std::string& property) {
    const int id = Shader::PropertyToID(property);
    // The weak pointer keeps the tween from prolonging the material's life; once it is gone the
    // setter does nothing. No target is set here, so killing by target needs a SetTarget by the
    // caller.
    std::weak_ptr<Material> weak = material;
    return To<Color>(
        [weak, id] {
            auto m = weak.lock();
            return m ? m->GetColor(id) : Color::White();
        },
        [weak, id](const Color& c) {
            if (auto m = weak.lock()) m->SetColor(id, c);
        },
        to, duration);
}

std::shared_ptr<ValueTween<float>> Tweens::MaterialFade(const std::shared_ptr<Material>& material, float alpha,
                                                        float duration, const std::string& property) {
    const int id = Shader::PropertyToID(property);
    std::weak_ptr<Material> weak = material;
    return To<float>(
        [weak, id] {
            auto m = weak.lock();
            return m ? m->GetColor(id).a : 1.0f;
        },
        [weak, id](const float& a) {
            if (auto m = weak.lock()) {
                // Reads the colour afresh on each step and replaces only alpha, so red, green and
                // blue changed meanwhile by other code are kept.
                Color c = m->GetColor(id);
                c.a = a;
                m->SetColor(id, c);
            }
        },
        alpha, duration);
}

std::shared_ptr<ValueTween<Color>> Tweens::SpriteColor(SpriteRenderer& sprite, const Color& to, float duration) {
    Ref<SpriteRenderer> ref(&sprite);
    auto tw = To<Color>([ref] { return ref ? ref->GetColor() : Color::White(); },
                        [ref](const Color& c) { if (ref) ref->SetColor(c); }, to, duration);
    tw->SetTarget(&sprite);
    return tw;
}

std::shared_ptr<ValueTween<float>> Tweens::SpriteFade(SpriteRenderer& sprite, float alpha, float duration) {
    Ref<SpriteRenderer> ref(&sprite);
    auto tw = To<float>([ref] { return ref ? ref->GetColor().a : 1.0f; },
                        [ref](const float& a) {
                            if (!ref) return;
                            // Re-read on each step, as in MaterialFade, so a fade can run beside
                            // code that changes the sprite's other channels.
                            Color c = ref->GetColor();
                            c.a = a;
                            ref->SetColor(c);
                        },
                        alpha, duration);
    tw->SetTarget(&sprite);
    return tw;
}

}  // namespace engine
