/*
 * Spawns pooled pop texts, flying icons and bursts, and reports their end through callbacks. An
 * icon request starts SpawnRun, which calls LaunchOne per icon; the TrackMover then flies itself
 * frame by frame, and its destroyEvent leads back to OnArrive. Runs and landings meet in two
 * shared flags: lastArrived, set when a last icon lands, and cleared, set by ClearAllTrackMover.
 * Tasks and tweens outlive the frame they start in, so they hold objects as Ref and test them
 * again before use. A mover must be placed and given its camera and destroyEvent before StartMove,
 * which measures the distance.
 */
#include "src/ui/FlyEffectManager.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tween.h"
#include "engine/content/ObjectPool.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeImpl.h"
#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/ui/UIResourceBar.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WidgetStrings.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(TrackMover, engine::Component)
ENGINE_DEFINE_COMPONENT(PopTxt, engine::Component)
ENGINE_DEFINE_COMPONENT(FlyEffectManager, engine::Component)

namespace {

// Lengths up to 0.00001 give the zero vector instead of a division by almost nothing; SetForward
// then leaves the rotation alone.
engine::Vector3 Normalised(const engine::Vector3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : engine::Vector3(0.0f);
}

// Degrees between two vectors; 0 when either is (nearly) zero.
float AngleBetween(const engine::Vector3& a, const engine::Vector3& b) {
    const float root = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (root < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1, where acos gives NaN, hence the clamp.
    // Perpendicular vectors give a dot product of 0, acos 1.5708 and so 90 degrees.
    return std::acos(std::clamp(glm::dot(a, b) / root, -1.0f, 1.0f)) * 57.29578f;
}

// Turns `t` so its forward is `forward`.
void SetForward(engine::Transform& t, const engine::Vector3& forward) {
    if (glm::dot(forward, forward) <= 0.0f) return;
    // Looking along a direction needs an up vector that is not parallel to it. Straight up or down
    // makes the cross product zero, so Back takes the place of Up.
    const engine::Vector3 up =
        glm::length(glm::cross(forward, engine::vec3::Up)) < 1e-6f ? engine::vec3::Back : engine::vec3::Up;
    t.LookAt(t.Position() + forward, up);
}

void PlaySound(std::string_view name) {
    if (auto* music = gameplay::MusicPlayer::Instance()) music->PlaySound(name);
}

}  // namespace

// ---- TrackMover -------------------------------------------------------------------------------------

void TrackMover::DeclareFields(engine::FieldList<TrackMover>& f) {
    // Tuning values only: flight state such as endPos, curVelocity and lastDistance is left out
    // because StartMove sets it anew for each launch.
    f.Add("startTransform", &TrackMover::startTransform);
    f.Add("moveVelocity", &TrackMover::moveVelocity);
    f.Add("maxVelocity", &TrackMover::maxVelocity);
    f.Add("minVelocity", &TrackMover::minVelocity);
    f.Add("acceleration", &TrackMover::acceleration);
    f.Add("rotateVelocity", &TrackMover::rotateVelocity);
    f.Add("screenDelta", &TrackMover::screenDelta);
    f.Add("maxSize", &TrackMover::maxSize);
}

void TrackMover::FindRenderers() {
    // Start and StartMove both come here, and the first call does the lookup. It must not be
    // repeated later: Finish sets the trail's time to 0, and a second reading would store that 0
    // as trailTime.
    if (renderersFound_) return;
    renderersFound_ = true;
    particleRenderer = GetComponent<engine::ParticleSystemRenderer>();
    if (GetTransform().ChildCount() > 0) {
        trailRenderer = GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::TrailRenderer>();
    }
    if (trailRenderer) trailTime = trailRenderer->Time();
}

void TrackMover::Start() { FindRenderers(); }

void TrackMover::StartMove(engine::Transform* target, TrackEndType type) {
    FindRenderers();
    endTF = target;
    curVelocity = moveVelocity;
    isMoving = true;
    endType = type;
    if (type == TrackEndType::UI_TF) {
        if (target == nullptr) {
            Finish();
            return;
        }
        // Finish left a reused icon's trail at length 0. Restoring it a moment after the launch
        // keeps the jump from the old place to the new one from drawing a streak.
        StartTask(RestoreTrail());
        const engine::Camera* targetCamera = target->Root()->GetGameObject().GetComponentInChildren<engine::Camera>(true);
        if (targetCamera != nullptr && mCamera) {
            // Screen space links the two cameras: the target is projected through its own camera
            // and unprojected through the icon's, so the icon heads for the spot where the target
            // appears. This is worked out once per launch; a target that moves later is not
            // followed.
            const engine::Vector3 screen = targetCamera->WorldToScreenPoint(target->Position()) + screenDelta;
            endPos = mCamera->ScreenToWorldPoint(screen);
        } else {
            // Without cameras the target's world is the icon's own.
            endPos = target->Position();
        }
        endPos.z -= 10.0f;
    } else {
        endPos = engine::Vector3(0.0f);
    }
    lastDistance = glm::distance(Moved().Position(), endPos);
    accelDistance = lastDistance * 2.0f / 3.0f;
}

bool TrackMover::Advance(float dt) {
    engine::Transform& moved = Moved();
    // The heading is read before SetForward turns the icon, and the step below uses this older
    // value. The path therefore bends towards the target instead of snapping onto the straight
    // line.
    direction = Normalised(moved.Forward());
    const engine::Vector3 toTarget = Normalised(endPos - moved.Position());
    // Seconds the turn would take at rotateVelocity degrees per second. At 360, the 0.01 limit
    // below means the heading is less than 3.6 degrees off.
    rotateTime = AngleBetween(direction, toTarget) / rotateVelocity;
    SetForward(moved, toTarget);
    moved.SetPosition(moved.Position() + direction * curVelocity * dt);
    // Stays 0 until less than accelDistance remains, then rises to 1 at the target. A start
    // distance of 9 gives accelDistance 6, so with 3 left progress is 0.5. A start right on the
    // target has accelDistance 0 and counts as 1, which avoids dividing by zero.
    const float progress =
        accelDistance > 0.0f ? std::clamp((accelDistance - lastDistance) / accelDistance, 0.0f, 1.0f) : 1.0f;
    if (progress > 0.0f) curVelocity = std::min(curVelocity + acceleration * dt, maxVelocity);
    if (rotateTime < 0.01f && particleRenderer) {
        // Shrinks the particle from maxSize to 0.01 as progress grows: with maxSize 0.2 and
        // progress 0.5 it is 0.105.
        particleRenderer->minParticleSize = maxSize + progress * (0.01f - maxSize);
    }
    curDistance = glm::distance(moved.Position(), endPos);
    // The distance grew, so the icon is flying past or away from the target. Braking tightens the
    // curve, since the heading is corrected once a frame; minVelocity keeps the icon from
    // stalling.
    if (curDistance > lastDistance) curVelocity = std::max(curVelocity - acceleration * dt, minVelocity);
    lastDistance = curDistance;
    // The next step would cover all that remains, so the flight ends here rather than overshoot.
    // At speed 12 and a frame of 0.02 s that means within 0.24 units.
    if (curDistance < curVelocity * dt) {
        Finish();
        return false;
    }
    return true;
}

void TrackMover::Update() {
    if (isMoving) Advance(engine::Time::DeltaTime());
}

void TrackMover::Finish() {
    if (trailRenderer) trailRenderer->SetTime(0.0f);
    // The callback may launch this very icon again: take it before the object goes back.
    std::function<void()> done = destroyEvent;
    engine::ObjectPool::Recycle(&GetGameObject());
    if (done) done();
}

engine::Task TrackMover::RestoreTrail() {
    co_await engine::WaitForSeconds(0.05f);
    if (trailRenderer) trailRenderer->SetTime(trailTime);
}

// ---- PopTxt -----------------------------------------------------------------------------------------

void PopTxt::DeclareFields(engine::FieldList<PopTxt>& f) {
    f.Add("m_text", &PopTxt::m_text);
    f.Add("m_textMesh", &PopTxt::m_textMesh);
}

void PopTxt::UpdateText(const std::string& text) {
    // Each overload hides the other text object, because a pop text from the pool may still show
    // what its last use left on.
    if (m_text) m_text->GetGameObject().SetActive(false);
    if (m_textMesh) {
        m_textMesh->GetGameObject().SetActive(true);
        m_textMesh->SetText(text);
    }
}

void PopTxt::UpdateText(int amount) {
    if (m_textMesh) m_textMesh->GetGameObject().SetActive(false);
    if (m_text) {
        m_text->GetGameObject().SetActive(true);
        m_text->SetText(std::string(str::kPopTextPrefix) + std::to_string(amount));
    }
}

void PopTxt::PlayAnim(std::function<void()> callback) {
    engine::Transform& t = GetTransform();
    engine::Ref<engine::GameObject> self(&GetGameObject());
    // The end point is taken from the position at this call, so the text must be placed first, as
    // PopAt does.
    engine::Tweens::Move(t, t.Position() + engine::vec3::Up * 0.2f, 0.8f)
        ->SetTarget(&GetGameObject())
        .OnComplete([self, callback = std::move(callback)] {
            if (callback) callback();
            // The callback has just run and may have destroyed the object, so the reference is
            // tested before the object goes back.
            if (self) engine::ObjectPool::Recycle(self.Get());
        });
}

// ---- FlyEffectManager: set-up and targets -----------------------------------------------------------

std::shared_ptr<engine::Template> FlyEffectManager::Load(std::string_view path) {
    std::string error;
    // A failed load and a resource of another type both end as null here. That is logged but not
    // fatal: the spawning methods test their template before using it.
    auto loaded = std::dynamic_pointer_cast<engine::Template>(
        engine::Resources::TryLoad(std::string(path), engine::Template::StaticKind(), error));
    if (!loaded) engine::Log::Warning(std::string(str::kWarnFlyTemplate) + std::string(path));
    return loaded;
}

void FlyEffectManager::Init() {
    BehaviourSingleton::Init();
    diamondIcon = Load(str::kFlyDiamondIcon);
    flashIcon = Load(str::kFlyFlashIcon);
    adTicketIcon = Load(str::kFlyAdTicketIcon);
    keyIcon = Load(str::kFlyKeyIcon);
    cardIcon = Load(str::kFlyCardIcon);
    popText = Load(str::kFlyPopText);
    arriveEffect = Load(str::kFlyArriveEffect);
    gemBurst = Load(str::kFlyGemBurst);
    flashBurst = Load(str::kFlyFlashBurst);
    adTicketBurst = Load(str::kFlyAdTicketBurst);
    movers.clear();
    movers.reserve(64);
}

const std::shared_ptr<engine::Template>& FlyEffectManager::IconOf(int kind) const {
    // The method returns a reference, so the empty result needs an object that outlives the call.
    static const std::shared_ptr<engine::Template> none;
    switch (kind) {
        case ResourceBarFlags::Flash: return flashIcon;
        case ResourceBarFlags::Shield: return none;
        case ResourceBarFlags::Key: return keyIcon;
        case ResourceBarFlags::Card: return cardIcon;
        case ResourceBarFlags::AdTicket: return adTicketIcon;
        default: return diamondIcon;
    }
}

engine::Transform* FlyEffectManager::TargetOf(int kind) {
    UIRoot* root = UIRoot::Instance();
    switch (kind) {
        case ResourceBarFlags::Flash: return root != nullptr ? root->ResourceBar().GetFlashTF() : nullptr;
        case ResourceBarFlags::Shield: return nullptr;
        case ResourceBarFlags::Key:
        case ResourceBarFlags::Card:
            return screens::IngameWnd::Exist() ? screens::IngameWnd::Instance().KeyIcon() : nullptr;
        case ResourceBarFlags::GemSettlement: {
            if (!screens::SettlementWnd::Exist()) return nullptr;
            engine::GameObject* go = screens::SettlementWnd::Instance().DiamondGo();
            return go != nullptr ? &go->GetTransform() : nullptr;
        }
        case ResourceBarFlags::AdTicket: return root != nullptr ? root->ResourceBar().GetAdTicketTF() : nullptr;
        default: return root != nullptr ? root->ResourceBar().GetDiamondTF() : nullptr;
    }
}

// ---- Pop texts --------------------------------------------------------------------------------------

void FlyEffectManager::PopAt(engine::Vector3 pos, const std::function<void(PopTxt&)>& fill,
                             std::function<void()> callback) {
    // Nothing to pop still ends at once: callers wait for the end (input switched off meanwhile).
    engine::GameObject* made = popText ? engine::ObjectPool::Spawn(popText, &GetTransform()) : nullptr;
    // Every path through this method either hands the callback to PlayAnim or runs it here, never
    // both.
    if (made == nullptr) {
        if (callback) callback();
        return;
    }
    made->GetTransform().SetPosition(pos);
    if (auto* pop = made->GetComponent<PopTxt>()) {
        fill(*pop);
        pop->PlayAnim(std::move(callback));
    } else {
        engine::ObjectPool::Recycle(made);
        if (callback) callback();
    }
}

void FlyEffectManager::CreatePopTxt(int amount, engine::Vector3 pos, std::function<void()> callback) {
    PopAt(pos, [amount](PopTxt& pop) { pop.UpdateText(amount); }, std::move(callback));
}

void FlyEffectManager::CreatePopStrTxt(const std::string& text, engine::Vector3 pos, std::function<void()> callback) {
    // Capturing the text by reference works because PopAt calls fill before it returns and does
    // not keep it.
    PopAt(pos, [&text](PopTxt& pop) { pop.UpdateText(text); }, std::move(callback));
}

// ---- Flying icons -----------------------------------------------------------------------------------

void FlyEffectManager::CreateDiamondOrReviveCoinTrackMover(int kind, int count, engine::Vector3 pos,
                                                           std::function<void()> overEvent, bool playSound) {
    // ClearAllTrackMover leaves this flag set, and a run started with it set would launch nothing.
    cleared = false;
    if (playSound) PlaySound(core::GameConst::Add_Diamond_Sound);
    StartTask(SpawnRun(kind, count, pos, std::move(overEvent)));
}

engine::Task FlyEffectManager::SpawnRun(int kind, int count, engine::Vector3 pos, std::function<void()> overEvent) {
    // Nothing to fly ends the run in its first frame, not at some other run's landing.
    if (count <= 0) {
        if (overEvent) overEvent();
        co_return;
    }
    const engine::WaitForSeconds step(kIconStep);
    int remaining = count;
    while (remaining > 0 && !cleared) {
        // Only the final icon is marked as last. With a count of 3 the icons leave at about 0,
        // 0.15 and 0.3 s, and the third one's landing ends the wait below.
        LaunchOne(kind, pos, remaining == 1);
        co_await step;
        --remaining;
    }
    while (!lastArrived && !cleared) co_await engine::NextFrame();
    if (overEvent) overEvent();
}

void FlyEffectManager::LaunchOne(int kind, engine::Vector3 pos, bool last) {
    // Reset before the launch, or the true left by an earlier landing would end SpawnRun's wait
    // while this icon is still in the air.
    if (last) lastArrived = false;
    const std::shared_ptr<engine::Template>& icon = IconOf(kind);
    engine::Transform* target = icon ? TargetOf(kind) : nullptr;
    engine::GameObject* made = target != nullptr ? engine::ObjectPool::Spawn(icon, &GetTransform()) : nullptr;
    auto* mover = made != nullptr ? made->GetComponent<TrackMover>() : nullptr;
    if (mover == nullptr) {
        if (made != nullptr) engine::ObjectPool::Recycle(made);
        // A last icon that cannot fly counts as landed; otherwise SpawnRun would go on waiting for
        // a landing that never comes.
        lastArrived = last;
        return;
    }
    made->GetTransform().SetPosition(pos);
    // Sets the heading for the first step, since Advance moves along the old heading before it
    // turns.
    made->GetTransform().SetEulerAngles({270.0f, 90.0f, 0.0f});
    movers.emplace_back(made);
    UIRoot* root = UIRoot::Instance();
    mover->mCamera = root != nullptr ? root->MainUICamera() : nullptr;
    engine::Ref<engine::Transform> landing(target);
    engine::Ref<engine::GameObject> flying(made);
    // The target may be destroyed during the flight; its Ref then yields null and OnArrive skips
    // the effect but still records the landing. The sweep also drops entries whose objects no
    // longer exist.
    mover->destroyEvent = [this, landing, flying, last] {
        OnArrive(landing.Get(), last);
        std::erase_if(movers, [&](const engine::Ref<engine::GameObject>& m) { return !m || m == flying; });
    };
    mover->StartMove(target, TrackEndType::UI_TF);
}

void FlyEffectManager::OnArrive(engine::Transform* target, bool last) {
    // Created at the first landing and then moved and replayed, so a landing soon after another
    // takes the effect over.
    if (!arriveEffectObj && arriveEffect) arriveEffectObj = arriveEffect->Instantiate(&GetTransform(), false);
    if (arriveEffectObj && target != nullptr) {
        engine::Transform& t = arriveEffectObj->GetTransform();
        t.SetPosition(target->Position());
        engine::Vector3 local = t.LocalPosition();
        local.z -= 10.0f;
        t.SetLocalPosition(local);
        if (auto* particles = arriveEffectObj->GetComponent<engine::ParticleSystem>()) particles->Play();
    }
    if (last) lastArrived = true;
}

void FlyEffectManager::ClearAllTrackMover() {
    // Destroyed icons never reach Finish, so their destroyEvent does not run and lastArrived is
    // not set. This flag is what lets waiting runs end.
    cleared = true;
    for (const engine::Ref<engine::GameObject>& m : movers) {
        if (m) engine::Destroy(m.Get());
    }
    movers.clear();
}

// ---- Bursts -----------------------------------------------------------------------------------------

void FlyEffectManager::CreateAnim(int kind, engine::Vector3 pos, std::function<void()> first,
                                  std::function<void()> second, float delay) {
    const std::shared_ptr<engine::Template>* burst = nullptr;
    if (kind == ResourceBarFlags::Flash) burst = &flashBurst;
    else if (kind == ResourceBarFlags::Gem || kind == ResourceBarFlags::GemSettlement) burst = &gemBurst;
    else if (kind == ResourceBarFlags::AdTicket) burst = &adTicketBurst;
    // A kind with no burst, or a template that did not load, stops here: no sound plays and
    // neither callback runs.
    if (burst == nullptr || !*burst) return;
    engine::GameObject* made = engine::ObjectPool::Spawn(*burst, &GetTransform());
    if (made == nullptr) return;
    made->SetActive(true);
    made->GetTransform().SetPosition(pos);
    made->GetTransform().SetLocalScale(engine::Vector3(0.12195122f));
    StartTask(BurstRun(kind, engine::Ref<engine::GameObject>(made), std::move(first), std::move(second), delay));
}

engine::Task FlyEffectManager::BurstRun(int kind, engine::Ref<engine::GameObject> burst, std::function<void()> first,
                                        std::function<void()> second, float delay) {
    PlaySound(core::GameConst::Add_Diamond_Sound_2);
    co_await engine::WaitForSeconds(0.33f);
    if (burst) {
        engine::Transform& t = burst->GetTransform();
        // kBurstDelays has six entries, so children beyond the sixth are not started.
        const int n = std::min(t.ChildCount(), 6);
        for (int i = 0; i < n; ++i) {
            StartTask(BurstChild(kind, kBurstDelays[i], engine::Ref<engine::GameObject>(&t.GetChild(i)->GetGameObject())));
        }
    }
    // Counted from the sound, children start from 0.34 s, the burst is recycled at about 1.68 s,
    // first runs at 2.68 s and second follows after delay. The waits go on even if the burst
    // object is gone, so the callbacks still come.
    co_await engine::WaitForSeconds(1.35f);
    if (burst) {
        engine::Transform& t = burst->GetTransform();
        // BurstChild switched the children off one by one; they are switched on again so that the
        // pool gets back a complete burst.
        for (int i = 0; i < t.ChildCount(); ++i) t.GetChild(i)->GetGameObject().SetActive(true);
        engine::ObjectPool::Recycle(burst.Get());
    }
    co_await engine::WaitForSeconds(1.0f);
    if (first) first();
    if (second) {
        co_await engine::WaitForSeconds(delay);
        second();
    }
}

engine::Task FlyEffectManager::BurstChild(int kind, float wait, engine::Ref<engine::GameObject> child) {
    // The child at index 4 has a delay of 0.09, so it acts 0.1 s after BurstRun starts it and is
    // hidden 0.15 s later, well before the burst is recycled.
    co_await engine::WaitForSeconds(wait + 0.01f);
    if (!child) co_return;
    switch (kind) {
        case ResourceBarFlags::Flash:
        case ResourceBarFlags::Gem:
        case ResourceBarFlags::Shield:
        case ResourceBarFlags::Key:
        case ResourceBarFlags::Card:
        case ResourceBarFlags::GemSettlement:
        case ResourceBarFlags::AdTicket:
            StartTask(core::GameUtils::DelayGetChestView(kind, child->GetTransform().Position(), 1, {}, true));
            break;
        default: break;
    }
    co_await engine::WaitForSeconds(0.15f);
    if (child) child->SetActive(false);
}

}  // namespace ui
