/*
 * Shows short messages one after another as toasts that rise, stay and fade. Enqueue fills
 * waiting_; Tick, run by the dispatcher that OnCreate attaches, takes out one message at a time,
 * pushes the older toasts up and has Build make the new one. shown_ and sequences_ run newest
 * first, and an index means the same toast in both as far as sequences_ reaches; toasts being
 * faded out early stay at the end of shown_ without a sequence. A toast leaves the lists through
 * Drop at the end of its sequence, or through the early fade in Tick.
 */
#include "src/ui/ToastWnd.h"

#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/app/GameHelper.h"
#include "src/core/UpdateDispatcher.h"

namespace ui {

namespace {

// Moves `rect` up by `units` relative to wherever it is while the tween runs.
engine::TweenPtr RiseBy(engine::ui::RectTransform& rect, float units, float seconds) {
    engine::Ref<engine::ui::RectTransform> ref(&rect);
    // Each step adds only the change since the last one, so two rises on the same toast add up
    // instead of overwriting each other: values 20 and then 35 move it by 20 and then 15.
    auto done = std::make_shared<float>(0.0f);
    auto tween = engine::Tweens::To<float>([] { return 0.0f; },
                                           [ref, done](const float& v) {
                                               if (!ref) return;
                                               engine::Vector2 p = ref->AnchoredPosition();
                                               p.y += v - *done;
                                               *done = v;
                                               ref->SetAnchoredPosition(p);
                                           },
                                           units, seconds);
    tween->SetEase(engine::Ease::OutQuad).SetTarget(&rect.GetGameObject());
    return tween;
}

engine::TweenPtr FadeTo(engine::ui::CanvasGroup& group, float alpha, float seconds) {
    engine::Ref<engine::ui::CanvasGroup> ref(&group);
    // Reading the present alpha lets a toast that is pushed out while half faded go on from there
    // without a jump.
    auto tween = engine::Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                                           [ref](const float& a) {
                                               if (ref) ref->SetAlpha(a);
                                           },
                                           alpha, seconds);
    tween->SetTarget(&group.GetGameObject());
    return tween;
}

engine::ui::CanvasGroup& GroupOf(engine::GameObject& go) {
    auto* group = go.GetComponent<engine::ui::CanvasGroup>();
    return group != nullptr ? *group : *go.AddComponent<engine::ui::CanvasGroup>();
}

}  // namespace

void ToastWnd::Show(std::string msg, bool middle) {
    app::GameHelper::OpenWnd<ToastWnd>([msg = std::move(msg), middle] {
        if (!Exist()) return;
        ToastWnd& window = Instance();
        window.middle_ = middle;
        window.Enqueue(msg);
        // Back on its own layer, whatever moved it.
        if (engine::GameObject* canvas = window.OwnCanvas(); canvas != nullptr && window.WndObject() != nullptr &&
                                                             window.WndObject() != canvas) {
            window.WndObject()->GetTransform().SetParent(&canvas->GetTransform(), false);
        }
    });
}

void ToastWnd::OnCreate() {
    WindowBase::OnCreate();
    template_ = Control(std::string(kToastTemplate));
    if (template_) template_->SetActive(false);
    // Captures nothing and looks the window up on each call, so an update after the window is gone
    // does nothing.
    if (auto* dispatcher = core::UpdateDispatcher::Attach(WndObject())) dispatcher->OnUpdate = [] {
        if (Exist()) Instance().Tick();
    };
    if (auto* own = WndObject()->GetComponent<engine::ui::Canvas>()) {
        if (engine::GameObject* canvas = OwnCanvas(); canvas != nullptr && canvas != WndObject()) {
            if (auto* layer = canvas->GetComponent<engine::ui::Canvas>()) own->SetSortingLayerName(layer->SortingLayerName());
        }
    }
}

void ToastWnd::Enqueue(std::string msg) {
    if (waiting_.size() >= 3) return;
    // With no sequence running, the next Tick shows the message at once; a spacing left from
    // earlier would delay it.
    if (sequences_.empty()) waitTimer_ = 0.0f;
    waiting_.push_back(std::move(msg));
}

void ToastWnd::Tick() {
    if (waiting_.empty()) return;
    while (waiting_.size() > static_cast<std::size_t>(kKept)) waiting_.pop_front();
    // The timer runs only while something waits, and the frame that brings it to 0 or below still
    // returns, so the message comes one frame later.
    if (waitTimer_ > 0.0f) {
        waitTimer_ -= engine::Time::DeltaTime();
        return;
    }
    waitTimer_ = kSpacing;
    const std::string msg = std::move(waiting_.front());
    waiting_.pop_front();
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        engine::ui::RectTransform* toast = shown_[i].Get();
        if (toast == nullptr) continue;
        // i counts from the newest toast before the new one is inserted, so up to kKept older
        // toasts stay beside it.
        if (i < static_cast<std::size_t>(kKept)) {
            RiseBy(*toast, 50.0f, 0.15f);
        } else if (i < sequences_.size()) {
            // The toast's own sequence must not finish as well, since it would fade and destroy
            // the toast a second time.
            sequences_[i]->Kill(false);
            sequences_.erase(sequences_.begin() + static_cast<std::ptrdiff_t>(i));
            RiseBy(*toast, 50.0f, 0.15f);
            engine::Ref<engine::ui::RectTransform> ref(toast);
            FadeTo(GroupOf(toast->GetGameObject()), 0.0f, 0.3f)->OnComplete([ref] {
                if (!Exist() || !ref) return;
                ToastWnd& window = Instance();
                // Removed by reference, as newer toasts may have moved its index during the 0.3 s.
                std::erase(window.shown_, ref);
                engine::Destroy(&ref->GetGameObject());
            });
        }
    }
    Build(msg);
}

void ToastWnd::Build(const std::string& msg) {
    if (!template_ || !WndObject()) return;
    engine::GameObject* copy = engine::Instantiate(*template_, &WndObject()->GetTransform(), false);
    if (copy == nullptr) return;
    copy->SetActive(true);
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(&copy->GetTransform());
    if (rect == nullptr) {
        engine::Destroy(copy);
        return;
    }
    if (middle_) {
        rect->SetLocalPosition({0.0f, 0.0f, 0.0f});
        rect->SetSizeDelta({3000.0f, 200.0f});
    } else {
        rect->SetLocalPosition({0.0f, -250.0f, 0.0f});
    }
    rect->SetLocalScale(engine::Vector3(1.0f));
    if (engine::GameObject* text = UIElementBase::Control(kToastText, copy)) {
        if (auto* label = text->GetComponent<engine::ui::Text>()) label->SetText(msg);
    }
    engine::ui::CanvasGroup& group = GroupOf(*copy);
    group.SetAlpha(0.0f);
    engine::Ref<engine::ui::RectTransform> ref(rect);
    auto sequence = engine::Tweens::NewSequence();
    // Join plays the rise alongside the fade-in, so the toast lasts 0.15 + 1.5 + 0.15 = 1.8 s.
    sequence->Append(FadeTo(group, 1.0f, 0.15f));
    sequence->Join(RiseBy(*rect, 50.0f, 0.15f));
    sequence->AppendInterval(1.5f);
    sequence->Append(FadeTo(group, 0.0f, 0.15f));
    engine::TweenPtr handle = sequence;
    // The sequence owns this callback; a strong pointer to itself would keep it alive for good.
    sequence->AppendCallback([ref, weak = std::weak_ptr<engine::Tween>(handle)] {
        if (!Exist()) return;
        Instance().Drop(ref.Get(), weak.lock());
        if (ref) engine::Destroy(&ref->GetGameObject());
    });
    sequence->SetIgnoreTimeScale(false);
    shown_.insert(shown_.begin(), ref);
    sequences_.insert(sequences_.begin(), handle);
}

// Also clears out references whose toast has been destroyed; a null sequence leaves sequences_ as
// it is.
void ToastWnd::Drop(engine::ui::RectTransform* toast, const engine::TweenPtr& sequence) {
    std::erase_if(shown_, [&](const engine::Ref<engine::ui::RectTransform>& r) { return !r || r.Get() == toast; });
    if (sequence) std::erase(sequences_, sequence);
}

}  // namespace ui
