#pragma once
// src/ui/WindowBase.h — the base of every window: a logic object, one per window class, over a
// window object made from the class's template.
//
//     class LoadingWnd : public ui::WindowBase<LoadingWnd> {
//     public:
//         static constexpr std::string_view WindowPrefab = core::str::kPrefabLoadingWnd;
//     };
//     LoadingWnd::Instance().Open();
//
// Instance() makes the logic object on first use and forgets it once its window object is gone
// (also before the first Open), so the next read yields a fresh one: keep the object you set
// data on and open that one. A forgotten object stays alive until the one after it is forgotten
// too, so a reference taken from Instance() is good until the window's next Close. Open() makes the window object from the template (loaded once per
// class) under the interface root and registers the window; Close() destroys the object (at the
// end of the frame) and unregisters it. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "src/core/AppConst.h"
#include "src/core/Strings.h"
#include "src/ui/IWindow.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowRegistry.h"
#include "src/ui/internal/Fader.h"
#include "src/ui/internal/FindChild.h"

namespace ui {

template <typename T>
class WindowBase : public IWindow {
public:
    // The window of class T, made when there is none with a window object.
    static T& Instance() {
        if (instance_ && !instance_->wndObject_) retired_ = std::move(instance_);
        if (!instance_) instance_ = std::make_shared<T>();
        return *instance_;
    }
    // Whether the window exists with its window object.
    static bool Exist() { return instance_ && static_cast<bool>(instance_->wndObject_); }
    // The singleton as it is, made when there is none, never replaced for lacking its object
    // (a window queued before it opens is the one its queue opens later).
    static T& InstanceNoWndObj() {
        if (!instance_) instance_ = std::make_shared<T>();
        return *instance_;
    }

    WindowOptions& WinStyle() final { return winStyle_; }
    // The interface root's layer object for the window's layer; under a root without layers the
    // object the window lives under; null without a window object.
    engine::GameObject* OwnCanvas() const override {
        if (!wndObject_) return nullptr;
        if (UIRoot* root = engine::FindObjectOfType<UIRoot>(true)) {
            const auto& layers = root->AllUICanvas();
            if (auto it = layers.find(this->CanvasLayer()); it != layers.end()) return it->second;
        }
        engine::Transform* parent = wndObject_->GetTransform().Parent();
        return parent != nullptr ? &parent->GetGameObject() : nullptr;
    }
    // Moves the window object last among its siblings; the drawing order is then re-sorted.
    void SetAsLastSibling() {
        if (!wndObject_) return;
        wndObject_->GetTransform().SetAsLastSibling();
        WindowRegistry::SetSortingOrderDirty();
    }
    // The first child of the window object with that name, or null.
    engine::GameObject* Control(const std::string& name, bool includeInactive = true) const {
        if (!wndObject_) return nullptr;
        return internal::FindChild(wndObject_->GetTransform(), name, includeInactive);
    }
    // Activate or deactivate the window object, switching the active window when it changed.
    void Show() override {
        if (!wndObject_) return;
        IWindow* before = WindowRegistry::ActiveWindow();
        wndObject_->SetActive(true);
        WindowRegistry::SetSortingOrderDirty();
        OnShow();
        SwitchActive(before);
    }
    void Hide() override {
        if (!wndObject_) return;
        IWindow* before = WindowRegistry::ActiveWindow();
        wndObject_->SetActive(false);
        WindowRegistry::SetSortingOrderDirty();
        SwitchActive(before);
    }
    void Active() override { OnActive(); }

    engine::GameObject* WndObject() const final { return wndObject_.Get(); }
    std::string PrefabName() const final { return std::string(T::WindowPrefab); }
    bool Visible() const final { return wndObject_ && wndObject_->ActiveSelf(); }
    bool CanBeActiveWindow() const override { return true; }

    // Makes the window object (or activates the existing one) and registers the window; logs and
    // does nothing when the template is missing.
    void Open() final {
        // The opened object is its class's singleton, also when it was queued as an older one.
        if (instance_.get() != this && retired_.get() == this) std::swap(instance_, retired_);
        IWindow* before = WindowRegistry::ActiveWindow();
        if (wndObject_) {
            if (!wndObject_->ActiveInHierarchy()) wndObject_->SetActive(true);
            SetAsLastSibling();
            WindowRegistry::Add(this);
            SwitchActive(before);
            return;
        }
        const std::string path = PrefabName();
        // A template loaded by an engine that has since gone has no tree left: load it again.
        std::shared_ptr<engine::Template>& prefab_ = Prefab();
        if (prefab_ && prefab_->Root() == nullptr) {
            engine::Resources::Release(prefab_);
            prefab_.reset();
        }
        if (!prefab_) prefab_ = engine::Resources::Load<engine::Template>(path);
        if (!prefab_) {
            engine::Log::Error(std::string(core::str::kErrWindowTemplate) + path);
            return;
        }
        engine::GameObject* made = prefab_->Instantiate(LayerParent(), false);
        if (made == nullptr) return;
        made->SetName(path);
        wndObject_ = made;
        OnCreate();
        WindowRegistry::Add(this);
        SwitchActive(before);
    }

    // Unregisters the window and destroys its object.
    void Close() override {
        IWindow* before = WindowRegistry::ActiveWindow();
        OnClose();
        WindowRegistry::Remove(this);
        if (wndObject_) engine::Destroy(wndObject_.Get());
        wndObject_.Reset();
        SwitchActive(before == this ? nullptr : before);
    }

    // Fades the window object out over the interface fade time; then closes the window when
    // `needClose` is true, and then runs `fadeOverFunc` when given.
    virtual void FadeClose(bool needClose, std::function<void()> fadeOverFunc) {
        if (!wndObject_) return;
        // The fade holds the logic object, so the close at its end finds it alive.
        std::shared_ptr<T> self = instance_.get() == this ? instance_ : retired_.get() == this ? retired_ : nullptr;
        internal::FadeGroupTo(*wndObject_, 0.0f, core::AppConst::UI_Fade_Time,
                              [self, needClose, fadeOverFunc = std::move(fadeOverFunc)] {
                                  if (needClose && self) self->Close();
                                  if (fadeOverFunc) fadeOverFunc();
                              });
    }

    ~WindowBase() override { WindowRegistry::Forget(this); }

protected:
    // Runs once the window object is made; windows wire their view here.
    virtual void OnCreate() {}
    // Runs first in Close.
    virtual void OnClose() {}
    // The window became the active one.
    virtual void OnActive() {}
    // The window object was shown again.
    virtual void OnShow() {}

private:
    // Where a new window object goes: the safe area of its layer, or the layer's root with
    // InRootLayer; the root object itself when the root has no such layer.
    engine::Transform* LayerParent() {
        UIRoot* root = UIRoot::Instance();
        if (root == nullptr) return nullptr;
        if (!root->AllUICanvas().contains(this->CanvasLayer())) return &root->GetTransform();
        return winStyle_.Contains(WindowOptions::InRootLayer) ? root->RootLayer(this->CanvasLayer())
                                                              : root->SafeLayer(this->CanvasLayer());
    }
    // When the active window changed from `before`, the old one is deactivated and the new one
    // activated. `before` must be null when it has just been closed.
    static void SwitchActive(IWindow* before) {
        IWindow* after = WindowRegistry::ActiveWindow();
        if (after == before) return;
        if (before != nullptr) before->Deactive();
        if (after != nullptr) after->Active();
    }

    WindowOptions winStyle_;
    engine::Ref<engine::GameObject> wndObject_;
    static inline std::shared_ptr<T> instance_;
    static inline std::shared_ptr<T> retired_;
    // The class's template, loaded once; never destroyed, as a template must not be let go after
    // the engine's registry at exit.
    static std::shared_ptr<engine::Template>& Prefab() {
        static auto* prefab = new std::shared_ptr<engine::Template>();
        return *prefab;
    }
};

}  // namespace ui
