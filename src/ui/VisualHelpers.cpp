/*
 * Holds small visual components that work independently of each other: texture scrolling, particle
 * sorting, an on/off object pair, a size fitter and a pooled ring effect. The sorting part turns
 * ParticleSortingLayer values into names, which are registered as one ordered list and then used
 * by the particle renderers. The ring effect is split in two: KeloEffect spawns a ring from the
 * pool for each message it accepts, and Kelo animates that ring and hands it back to the pool when
 * the outer fade ends.
 */
#include "src/ui/VisualHelpers.h"

#include <cmath>
#include <type_traits>

#include "engine/anim/Tween.h"
#include "engine/content/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UI.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/ui/lists/ListStrings.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(UVMover, engine::Component)
ENGINE_DEFINE_COMPONENT(ParticleSystemDepth, engine::Component)
ENGINE_DEFINE_COMPONENT(ParticleSystemDepthAuto, engine::Component)
ENGINE_DEFINE_COMPONENT(Switcher, engine::Component)
ENGINE_DEFINE_COMPONENT(ContentSizeFilterEx, engine::Component)
ENGINE_DEFINE_COMPONENT(Kelo, engine::Component)
ENGINE_DEFINE_COMPONENT(KeloEffect, engine::Component)

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;

// ---- UVMover --------------------------------------------------------------------------------------

void UVMover::DeclareFields(engine::FieldList<UVMover>& f) {
    f.Add("materials", &UVMover::materials);
    f.Add("mainTexNames", &UVMover::mainTexNames);
    f.Add("horizontalSpeed", &UVMover::horizontalSpeed);
    f.Add("verticalSpeed", &UVMover::verticalSpeed);
}

namespace {
int MainTexId() {
    // The name is turned into an id on the first call only; later calls reuse it.
    static const int id = engine::Shader::PropertyToID(std::string(lists::str::kUVMoverTexture));
    return id;
}
}  // namespace

void UVMover::Start() {
    if (auto* renderer = GetComponent<engine::Renderer>()) material_ = renderer->GetSharedMaterial();
    // The vertical speed counts double: speeds of 0.01 and 0.01 give a step of 0.01 across and
    // 0.02 up. The step is fixed here, so later changes to the speed fields have no effect on it.
    step_ = {horizontalSpeed, verticalSpeed * 2.0f};
    if (material_) {
        texture_ = material_->GetTexture(MainTexId());
        if (texture_) offset_ = {0.0f, 0.0f};
    }
    wrap_ = std::make_shared<core::TimedAction>(0.0f, [this] { Wrap(); }, -1, 5.0f);
    // The manager is remembered so that OnDisable can take the event off the same one, without
    // asking Instance() again.
    timer_ = core::TimeEventManager::Instance();
    if (core::TimeEventManager* timer = timer_.Get()) timer->AddTimeEvent(wrap_);
}

// Drops whole texture repeats and keeps the sign: 2.25 becomes 0.25 and -1.25 becomes -0.25. On a
// repeating texture the picture does not jump, and the offset stays small enough for float steps
// to remain exact enough.
Vector2 UVMover::Wrapped(Vector2 o) { return {std::fmod(o.x, 1.0f), std::fmod(o.y, 1.0f)}; }

void UVMover::LateUpdate() {
    if (materials.empty()) return;
    // The step is added once per call and is not scaled by frame time, so the scrolling speed
    // follows the frame rate.
    offset_ = offset_ + step_;
    // Materials and names are paired by index and the shorter list ends the loop: with three
    // materials and two names the third stays still. A null material is skipped without shifting
    // the pairs after it.
    for (std::size_t i = 0; i < materials.size() && i < mainTexNames.size(); ++i) {
        if (materials[i]) materials[i]->SetTextureOffset(mainTexNames[i], offset_);
    }
}

void UVMover::OnDisable() {
    if (core::TimeEventManager* timer = timer_.Get(); timer != nullptr && wrap_) timer->RemoveTimeEvent(wrap_);
}

// ---- particle sorting -------------------------------------------------------------------------------

void ParticleSystemDepth::DeclareFields(engine::FieldList<ParticleSystemDepth>& f) {
    f.Add("layer", &ParticleSystemDepth::layer);
    f.Add("sortingOrder", &ParticleSystemDepth::sortingOrder);
}

const char* SortingLayerName(ParticleSortingLayer layer) {
    switch (layer) {
        case ParticleSortingLayer::SubWindow: return "SubWindow";
        case ParticleSortingLayer::Popup: return "Popup";
        case ParticleSortingLayer::MessageBox: return "MessageBox";
        case ParticleSortingLayer::Common: return "Common";
        case ParticleSortingLayer::Guide: return "Guide";
        case ParticleSortingLayer::Default: break;
    }
    // Default and any value outside the enum end up here.
    return "Default";
}

void RegisterSortingLayers() {
    std::vector<std::string> names;
    // Relies on the enum running from 0 to Guide without gaps; a layer added after Guide would not
    // be registered, and one without a case above would be registered as "Default".
    for (int v = 0; v <= static_cast<int>(ParticleSortingLayer::Guide); ++v) {
        names.emplace_back(SortingLayerName(static_cast<ParticleSortingLayer>(v)));
    }
    engine::ui::UI::SetSortingLayers(names);
    // The list is moved away here, so this call has to stay after the one that still reads it.
    engine::SortingLayer::SetLayers(std::move(names));
}

void ParticleSystemDepth::OnEnable() {
    auto* renderer = GetComponent<engine::ParticleSystemRenderer>();
    if (renderer == nullptr) return;
    renderer->SetSortingLayerName(SortingLayerName(layer));
    renderer->SetSortingOrder(sortingOrder);
}

void ParticleSystemDepthAuto::Start() {
    const auto* canvas = GetGameObject().GetComponentInParent<engine::ui::Canvas>();
    if (canvas == nullptr) return;
    for (auto* renderer : GetGameObject().GetComponentsInChildren<engine::ParticleSystemRenderer>(true)) {
        renderer->SetSortingLayerName(canvas->SortingLayerName());
        // One above the canvas in the same sorting layer, so a canvas at order 10 gets its
        // particles at 11. The values are read once at start; a later change of the canvas order
        // is not followed.
        renderer->SetSortingOrder(canvas->SortingOrder() + 1);
    }
}

// ---- Switcher ---------------------------------------------------------------------------------------

void Switcher::DeclareFields(engine::FieldList<Switcher>& f) {
    f.Add("turnOn", &Switcher::turnOn);
    f.Add("turnOff", &Switcher::turnOff);
    f.Add("_IsOn", &Switcher::_IsOn);
}

// Writing _IsOn directly shows nothing until this runs. Either object may be unset, and the other
// is still switched.
void Switcher::SetState() {
    if (GameObject* on = turnOn.Get()) on->SetActive(_IsOn);
    if (GameObject* off = turnOff.Get()) off->SetActive(!_IsOn);
}

void Switcher::SetIsOn(bool on) {
    _IsOn = on;
    SetState();
}

// ---- ContentSizeFilterEx ----------------------------------------------------------------------------

void ContentSizeFilterEx::DeclareFields(engine::FieldList<ContentSizeFilterEx>& f) {
    f.Add("parent", &ContentSizeFilterEx::parent);
    f.Add("child", &ContentSizeFilterEx::child);
    f.Add("filter", &ContentSizeFilterEx::filter);
}

namespace {
// The song list window's top area height, once its window has one; none until then.
template <typename P>
auto* PtrOf(P& p) {
    // Lets the caller treat a raw pointer member and a reference wrapper with Get() alike.
    if constexpr (std::is_pointer_v<P>) {
        return p;
    } else {
        return p.Get();
    }
}
template <typename W>
float TopAreaHeight(W& wnd) {
    // Keeps the template compiling for a window type without a TopRts member, which then yields
    // -1, the value for "no height".
    if constexpr (requires { wnd.TopRts; }) {
        if (auto* rts = PtrOf(wnd.TopRts)) return rts->GetRect().height;
    }
    return -1.0f;
}
}  // namespace

void ContentSizeFilterEx::FixFreshRect() {
    float base = 530.0f;
    if (screens::SongListWnd::Exist()) {
        const float top = TopAreaHeight(screens::SongListWnd::Instance());
        if (top >= 0.0f) base = top <= 720.0f ? 480.0f : 530.0f;
    }
    RectTransform* p = parent.Get();
    RectTransform* c = child.Get();
    RectTransform* fl = filter.Get();
    if (p == nullptr || c == nullptr || fl == nullptr) return;
    // With a top height of 700 the base is 480; a parent of 1200 and a filter of 200 then give the
    // child 480 + 1000 = 1480. If the child sits at y -50, this object becomes 1430 high.
    const float h = base + (p->GetRect().height - fl->GetRect().height);
    c->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h);
    if (auto* own = dynamic_cast<RectTransform*>(&GetTransform())) {
        own->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, h + c->AnchoredPosition().y);
    }
}

// ---- the ring effect --------------------------------------------------------------------------------

void Kelo::DeclareFields(engine::FieldList<Kelo>& f) {
    f.Add("outer", &Kelo::outer);
    f.Add("inner", &Kelo::inner);
}

void Kelo::OnEnable() {
    // Being enabled again in the middle of the animation must not restart it; the flag is cleared
    // when the outer fade completes.
    if (playing_) return;
    playing_ = true;
    GetTransform().SetLocalScale(Vector3(15.0f));
    engine::SpriteRenderer* out = outer.Get();
    engine::SpriteRenderer* in = inner.Get();
    if (in != nullptr) in->GetTransform().SetLocalScale(Vector3(engine::Random::Range(0.1f, 0.3f)));
    // A ring coming back from the pool was left faded to zero, so both sprites are made opaque
    // before fading again.
    for (engine::SpriteRenderer* s : {out, in}) {
        if (s != nullptr) s->SetColor(engine::Color(1, 1, 1, 1));
    }
    engine::Tweens::Scale(GetTransform(), Vector3(19.0f), 2.0f);
    if (in != nullptr) engine::Tweens::SpriteFade(*in, 0.0f, 2.0f);
    if (out != nullptr) {
        engine::Ref<GameObject> self(&GetGameObject());
        engine::Tweens::SpriteFade(*out, 0.0f, 2.0f)->OnComplete([this, self] {
            // The object may be destroyed before the tween ends, so the reference is tested before
            // any member is touched.
            if (!self) return;
            // Cleared before recycling, so that the next spawn of this ring passes the check at
            // the top of OnEnable.
            playing_ = false;
            engine::ObjectPool::Recycle(self.Get());
        });
    }
}

// A fixed turn per update, not scaled by frame time: 60 updates add up to 30 degrees.
void Kelo::Update() { GetTransform().Rotate({0.0f, 0.0f, 0.5f}); }

void KeloEffect::Start() {
    core::MessageDispatcher::AddListener(lists::str::kKeloTriggerMessage, core::MessageHandler(this, &KeloEffect::OnTrigger),
                                         true);
}

void KeloEffect::OnTrigger(core::Message&) {
    // A message that arrives while the object is inactive is ignored and does not advance the
    // count.
    if (!GetGameObject().ActiveInHierarchy()) return;
    ++spawnCount_;
    // Inside this class Kelo means the field holding the ring template, which hides the class of
    // the same name.
    const GameObject* ring = Kelo.Get();
    if (ring == nullptr) return;
    GameObject* made = engine::ObjectPool::Spawn(*ring, &GetTransform(), Vector3(0.0f),
                                                 engine::QuaternionEuler({0.0f, 0.0f, static_cast<float>(spawnCount_) * 60.0f}),
                                                 Vector3(1.0f));
    // An inactive template can give an inactive copy, and the animation starts only from OnEnable.
    if (made != nullptr && !made->ActiveSelf()) made->SetActive(true);
}

}  // namespace ui
