/*
 * Keeps one shared background object directly behind the topmost visible window that asks for one.
 * Locate picks that window from WindowRegistry, moves the background under the same parent and
 * switches raycasters so that windows beneath it stop taking input. The chosen window is
 * remembered in lastReference_, which OnClick uses to close it. PlayVisiable fades the object
 * through its CanvasGroup.
 */
#include "src/ui/BackgroundExtWnd.h"

#include <algorithm>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/IWindow.h"
#include "src/ui/UIGradient.h"
#include "src/ui/UIRoot.h"
#include "src/ui/UiStrings.h"
#include "src/ui/WindowRegistry.h"

namespace ui {

namespace {
engine::Ref<engine::GameObject> background;
// The window object last placed against, compared in Locate along with lastReference_.
engine::Ref<engine::GameObject> lastObject_;

engine::GameObject* Instantiate(std::string_view path, engine::GameObject* parent) {
    std::string error;
    auto prefab = std::dynamic_pointer_cast<engine::Template>(
        engine::Resources::TryLoad(std::string(path), engine::Template::StaticKind(), error));
    if (!prefab) {
        engine::Log::Error(std::string(str::kErrBackgroundTemplate) + std::string(path));
        return nullptr;
    }
    return prefab->Instantiate(parent != nullptr ? &parent->GetTransform() : nullptr, false);
}

// Passing true includes casters on inactive children, so parts shown later already have the right
// state.
void SetRaycasters(engine::GameObject& object, bool on) {
    for (auto* caster : object.GetComponentsInChildren<engine::ui::GraphicRaycaster>(true)) caster->SetEnabled(on);
}

engine::ui::RectTransform* RectOf(engine::GameObject& object) {
    return dynamic_cast<engine::ui::RectTransform*>(&object.GetTransform());
}
}  // namespace

engine::GameObject* BackgroundExtWnd::ExtBackground() {
    // The reference reads null once the object is destroyed, so the next call builds a new one and
    // attaches the click handler again.
    if (background) return background.Get();
    UIRoot* root = UIRoot::Existing();
    engine::GameObject* made = Instantiate(str::kPrefabBackgroundExt, root != nullptr ? root->MainCanvas() : nullptr);
    if (made == nullptr) return nullptr;
    background = made;
    EventTriggerListener::Get(made)->onPointerClick = [](engine::ui::PointerEventData& e) { OnClick(e); };
    return made;
}

engine::ui::CanvasGroup* BackgroundExtWnd::CanvasGroup() {
    engine::GameObject* object = ExtBackground();
    if (object == nullptr) return nullptr;
    auto* group = object->GetComponent<engine::ui::CanvasGroup>();
    // Adding a missing group means callers that already hold a background can use the result
    // without a null check.
    return group != nullptr ? group : object->AddComponent<engine::ui::CanvasGroup>();
}

void BackgroundExtWnd::Locate(int depth) {
    const std::vector<IWindow*>& windows = WindowRegistry::AllWindows();
    IWindow* reference = nullptr;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        IWindow* w = windows[i];
        // There is no break, so the last match wins, which is the topmost window. With matches at
        // 1 and 3, a depth of 0 or 2 picks 3, while a depth of 4 finds none and hides the
        // background.
        if (static_cast<int>(i) >= depth && w->WinStyle().Contains(WindowOptions::Background) && w->Visible()) {
            reference = w;
        }
    }
    engine::GameObject* bg = ExtBackground();
    if (bg == nullptr) return;
    // A window reopened on the same logic object has a new object: that counts as another window.
    if (reference != nullptr && (reference != lastReference_ || reference->WndObject() != lastObject_.Get())) {
        engine::Transform& wnd = reference->WndObject()->GetTransform();
        engine::Transform* parent = wnd.Parent();
        engine::Transform& self = bg->GetTransform();
        self.SetParent(parent, false);
        // Moving to the front first makes the window's index count the background before it. From
        // [A, W, bg] this gives [bg, A, W] with W at 2, and the next line moves the background to
        // 1: [A, bg, W].
        self.SetAsFirstSibling();
        self.SetSiblingIndex(std::max(0, wnd.GetSiblingIndex() - 1));
        auto* bgRect = RectOf(*bg);
        auto* wndRect = RectOf(reference->WndObject()->GetTransform().GetGameObject());
        if (bgRect != nullptr && wndRect != nullptr) {
            bgRect->SetAnchoredPosition3D(wndRect->AnchoredPosition3D() + engine::Vector3(0.0f, 0.0f, 2.0f));
        }
        if (parent != nullptr) {
            const int below = self.GetSiblingIndex();
            const int at = wnd.GetSiblingIndex();
            for (int i = 0; i < parent->ChildCount(); ++i) {
                engine::GameObject& sibling = parent->GetChild(i)->GetGameObject();
                if (!sibling.ActiveSelf()) continue;
                // In [A, bg, W, B] the background is at 1 and W at 2, so A is switched off while W
                // and B are switched on. When W closes and A becomes the reference, A is switched
                // on again.
                if (i < below) SetRaycasters(sibling, false);
                else if (i >= at) SetRaycasters(sibling, true);
            }
        }
        lastReference_ = reference;
        lastObject_ = reference->WndObject();
    }
    bg->SetActive(reference != nullptr);
    // A finished fade-out leaves alpha at 0, so it has to be restored or the background would be
    // active but invisible.
    if (reference != nullptr) CanvasGroup()->SetAlpha(1.0f);
}

void BackgroundExtWnd::OnClick(engine::ui::PointerEventData&) {
    // The window decides through CloseByClickBackground whether a click outside closes it.
    if (lastReference_ != nullptr && lastReference_->CloseByClickBackground()) lastReference_->Close();
}

void BackgroundExtWnd::PlayVisiable(bool visible, float duration, float delay) {
    engine::GameObject* bg = ExtBackground();
    if (bg == nullptr) return;
    engine::ui::CanvasGroup* group = CanvasGroup();
    // Without a duration the change is immediate and the delay is ignored.
    if (duration <= 0.0f) {
        bg->SetActive(visible);
        if (visible) group->SetAlpha(1.0f);
        return;
    }
    // The tween outlives this call, so its callbacks hold references they can test in case the
    // background is destroyed midway.
    engine::Ref<engine::ui::CanvasGroup> ref(group);
    engine::Ref<engine::GameObject> object(bg);
    if (visible) {
        bg->SetActive(true);
        // Set before the delay begins, so the background stays transparent until the fade starts.
        group->SetAlpha(0.0f);
    }
    auto tween = engine::Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                                           [ref](const float& a) {
                                               if (ref) ref->SetAlpha(a);
                                           },
                                           visible ? 1.0f : 0.0f, duration);
    tween->SetDelay(delay);
    tween->SetTarget(bg);
    if (!visible) {
        // Deactivating only on completion keeps the object visible while it fades out.
        tween->OnComplete([object] {
            if (object) object->SetActive(false);
        });
    }
}

IWindow* BackgroundExtWnd::GetPrevRefWindow() {
    if (lastReference_ == nullptr) return nullptr;
    for (IWindow* w : WindowRegistry::AllWindows()) {
        // The list is walked from the front, so with several candidates the earliest is returned.
        if (w != lastReference_ && w->WinStyle().Contains(WindowOptions::Background) && w->Visible()) return w;
    }
    return nullptr;
}

namespace {
// Re-applies the dim's gradient colours; never makes the object.
void ApplyGradient() {
    if (!background) return;
    if (auto* gradient = background->GetComponent<UIGradient2>()) gradient->ApplyColor();
}
}  // namespace

// Takes effect at once, whatever duration and delay are given.
void BackgroundExtWnd::FadeVisiable(float /*duration*/, float /*delay*/) { ApplyGradient(); }
void BackgroundExtWnd::SetInitBackGroud(const std::shared_ptr<engine::Texture>& /*texture*/) { ApplyGradient(); }

}  // namespace ui
