#pragma once
// src/ui/WindowBase.h — the base of every window: a logic object, one per window class, over a
// window object made from the class's template.
//
//     class LoadingWnd : public ui::WindowBase<LoadingWnd> {
//     public:
//         static constexpr std::string_view PrefabeName = core::str::kPrefabLoadingWnd;
//     };
//     LoadingWnd::Instance().Open();
//
// Lifetime. Instance() makes the logic object on first use and forgets it once its window object
// is gone (also before the first Open), so the next read yields a fresh one: keep the object you
// set data on and open that one; Open makes the opened object its class's singleton. A forgotten
// object stays alive until the one after it is forgotten too, so a reference taken from
// Instance() is good until the window's next Close. InstanceNoWndObj() and IsVisible() only read:
// they make and drop nothing. A window queued before it opens is made by EnsureInstance().
//
// Life cycle. Open makes the window object from the template (loaded once per class; a failed
// load stays failed) under the interface root, runs OnCreate, registers the window, places the
// dimmed and blurred backgrounds by the style and switches the active window; Show and Hide
// (de)activate the object with the same background and switch steps; Close runs OnClose (which
// may CancelClose), restores the culling mask, unregisters, destroys the object (at the end of the
// frame), re-places the backgrounds and switches. When the active window changes the old one's
// Deactive runs before the new one's Active; the default OnActive places the resource bar, the
// return button and the main menu by the style and reports the first show once per class and
// device. Open and Show report the window-open event. Main thread only.
//
// Sections: singleton · IWindow · life cycle · fades and navigation · hooks

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/store/Prefs.h"
#include "engine/platform/Service.h"
#include "src/core/AppConst.h"
#include "src/core/GameLog.h"
#include "src/core/Strings.h"
#include "src/ui/BackgroundBlurWnd.h"
#include "src/ui/BackgroundExtWnd.h"
#include "src/ui/IWindow.h"
#include "src/ui/UIElementBase.h"
#include "src/ui/UIRoot.h"
#include "src/ui/UiStrings.h"
#include "src/ui/WindowRegistry.h"
#include "src/ui/internal/Fader.h"
#include "src/ui/internal/FindChild.h"
#include "src/ui/internal/WindowSupport.h"

namespace ui {

template <typename T>
class WindowBase : public IWindow {
public:
    // ---- Singleton --------------------------------------------------------------------------------
    // The window of class T, made when there is none with a window object.
    static T& Instance() {
        if (instance_ && !instance_->wndObject_) retired_ = std::move(instance_);
        if (!instance_) {
            std::lock_guard<std::mutex> guard(msInstanceLock);
            if (!instance_) instance_ = std::make_shared<T>();
        }
        return *instance_;
    }
    // Whether the window exists with its window object.
    static bool Exist() { return instance_ && static_cast<bool>(instance_->wndObject_); }
    // The singleton as it is, or null: nothing is made or dropped, with or without its object.
    static T* InstanceNoWndObj() { return instance_.get(); }
    // The singleton as it is, made when there is none, never replaced for lacking its object:
    // for a window queued before it opens (the queue later opens that very object).
    static T& EnsureInstance() {
        if (!instance_) {
            std::lock_guard<std::mutex> guard(msInstanceLock);
            if (!instance_) instance_ = std::make_shared<T>();
        }
        return *instance_;
    }
    // Whether the window is shown: its window object exists and is itself active. Makes nothing.
    static bool IsVisible() {
        const T* window = InstanceNoWndObj();
        return window != nullptr && window->Visible();
    }
    // The registry's open windows, the live list.
    static const std::vector<IWindow*>& AllWindows() { return WindowRegistry::AllWindows(); }

    // ---- IWindow ----------------------------------------------------------------------------------
    engine::GameObject* WndObject() const final { return wndObject_.Get(); }
    std::string PrefabName() const final {
        static_assert(requires { T::PrefabeName; }, "a window class declares its template as PrefabeName");
        return std::string(T::PrefabeName);
    }
    bool Visible() const final { return wndObject_ && wndObject_->ActiveSelf(); }
    bool CanBeActiveWindow() const override { return true; }
    WindowOptions& WinStyle() final { return mWinStyle; }
    // The interface root's layer object for the window's layer; under a root without layers the
    // object the window lives under; null without a window object.
    engine::GameObject* OwnCanvas() const final {
        if (!wndObject_) return nullptr;
        if (UIRoot* root = UIRoot::Existing()) {
            const auto& layers = root->AllUICanvas();
            if (auto it = layers.find(this->CanvasLayer()); it != layers.end()) return it->second;
        }
        engine::Transform* parent = wndObject_->GetTransform().Parent();
        return parent != nullptr ? &parent->GetGameObject() : nullptr;
    }
    void Active() final { OnActive(); }
    void Deactive() final { OnDeactive(); }

    // ---- Life cycle ---------------------------------------------------------------------------------
    // Makes the window object (or activates and raises the existing one) and registers the window;
    // logs and does nothing when the template is missing.
    void Open() final {
        // The opened object is its class's singleton, also when it was queued as an older one.
        if (instance_.get() != this && retired_.get() == this) std::swap(instance_, retired_);
        if (wndObject_) {
            if (!wndObject_->ActiveInHierarchy()) wndObject_->SetActive(true);
            IWindow* before = WindowRegistry::ActiveWindow();
            SetAsLastSibling();
            WindowRegistry::Add(this);
            SwitchActive(before, WindowRegistry::ActiveWindow());
            EventSubmit();
            return;
        }
        const std::string path = PrefabName();
        std::shared_ptr<engine::Template> prefab = internal::WindowTemplate(path);
        if (!prefab) return;
        engine::GameObject* made = prefab->Instantiate(LayerParent(), false);
        if (made == nullptr) return;
        made->SetName(path);
        wndObject_ = made;
        OnCreate();
        engine::Camera* camera = internal::UICamera();
        if (camera != nullptr) msCullingMask = camera->CullingMask().value;
        if (mWinStyle.Contains(WindowOptions::CullingMask)) internal::ApplyCullingMask(camera);
        IWindow* before = WindowRegistry::ActiveWindow();
        WindowRegistry::Add(this);
        IWindow* after = WindowRegistry::ActiveWindow();
        if (mWinStyle.Contains(WindowOptions::Background)) BackgroundExtWnd::Locate();
        PlaceBlurOnShow();
        SwitchActive(before, after);
        EventSubmit();
    }
    // Activates a hidden window object, placing the backgrounds; reports the open event always.
    void Show() override {
        OnShow();
        IWindow* before = WindowRegistry::ActiveWindow();
        if (wndObject_ && !wndObject_->ActiveSelf()) {
            wndObject_->SetActive(true);
            WindowRegistry::SetSortingOrderDirty();
            IWindow* after = WindowRegistry::ActiveWindow();
            if (mWinStyle.Contains(WindowOptions::Background)) BackgroundExtWnd::Locate();
            PlaceBlurOnShow();
            SwitchActive(before, after);
        }
        EventSubmit();
    }
    void Hide() override {
        if (wndObject_ && wndObject_->ActiveSelf()) {
            IWindow* before = WindowRegistry::ActiveWindow();
            wndObject_->SetActive(false);
            WindowRegistry::SetSortingOrderDirty();
            IWindow* after = WindowRegistry::ActiveWindow();
            PlaceBackgroundsOnHide();
            SwitchActive(before, after);
        }
        OnHide();
    }
    // Unregisters the window and destroys its object, unless OnClose called CancelClose.
    void Close() override {
        mCloseAllowed = true;
        OnClose();
        if (!mCloseAllowed) return;
        if (mWinStyle.Contains(WindowOptions::CullingMask)) {
            if (engine::Camera* camera = internal::UICamera()) camera->SetCullingMask(engine::LayerMask(msCullingMask));
        }
        IWindow* before = WindowRegistry::ActiveWindow();
        WindowRegistry::Remove(this);
        IWindow* after = WindowRegistry::ActiveWindow();
        if (wndObject_) engine::Destroy(wndObject_.Get());
        wndObject_.Reset();
        PlaceBackgroundsOnHide();
        SwitchActive(before, after);
        while (!mSubElements.empty()) {
            mSubElements.back()->Close();
            mSubElements.pop_back();
        }
    }
    // Called from OnClose: the window stays open, registered and active.
    void CancelClose() { mCloseAllowed = false; }

    // Whether the window class has not yet been the active window on this device (1) or has (0).
    virtual int IsFirstShow() const { return engine::Prefs::GetInt(FirstShowKey(), 1); }
    virtual void SetIsFirstShow(int value) { engine::Prefs::SetInt(FirstShowKey(), value); }

    // Moves the window object last among its siblings; the drawing order is then re-sorted.
    void SetAsLastSibling() {
        if (!wndObject_) return;
        wndObject_->GetTransform().SetAsLastSibling();
        WindowRegistry::SetSortingOrderDirty();
    }
    // The first object named `name` (letter case ignored) in the window object's tree, inactive
    // ones included, or null (silently without a window object).
    engine::GameObject* Control(const std::string& name) const {
        if (!wndObject_) return nullptr;
        return internal::FindControl(wndObject_.Get(), name, true);
    }
    // The same, inactive objects only with `includeInactive`; logs when there is no window object.
    engine::GameObject* Control(const std::string& name, bool includeInactive) const {
        if (!wndObject_) {
            engine::Log::Error(std::string(str::kErrNoWindowObject) + PrefabName());
            return nullptr;
        }
        return internal::FindControl(wndObject_.Get(), name, includeInactive);
    }
    // The same under `parent` (itself included); null, silently, without a window object or parent.
    engine::GameObject* Control(const std::string& name, engine::GameObject* parent, bool includeInactive = true) const {
        if (!wndObject_ || parent == nullptr) return nullptr;
        return internal::FindControl(parent, name, includeInactive);
    }

    // ---- Fades and navigation -----------------------------------------------------------------------
    // Fades the window object in over the interface fade time (from 0 unless partly faded).
    void FadeShow() {
        if (!wndObject_) return;
        engine::ui::CanvasGroup& group = internal::GroupOf(*wndObject_);
        if (group.Alpha() >= 1.0f) group.SetAlpha(0.0f);
        internal::FadeGroupTo(*wndObject_, 1.0f, core::AppConst::UI_Fade_Time, {});
    }
    // Fades the window object out over the interface fade time; then closes the window when
    // `needClose` is true, and then runs `fadeOverFunc` when given. The window stays active meanwhile.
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
    // The windows GotoPrevWindow shows again.
    std::vector<IWindow*>& PrevWindow() { return mPrevWindow; }
    // Shows the remembered windows again, forgets them and closes this one.
    virtual void GotoPrevWindow() {
        core::GameLog::Debug(std::string(str::kLogPrevWindows) + std::to_string(mPrevWindow.size()));
        for (IWindow* window : mPrevWindow) {
            if (window == nullptr) continue;
            core::GameLog::Debug(std::string(str::kLogPrevWindow) + window->PrefabName());
            window->Show();
        }
        mPrevWindow.clear();
        Close();
    }
    // Reports the window-open event; without data, whether the player is new and the kind 2.
    virtual void EventSubmit(engine::Properties* data = nullptr) {
        internal::SubmitWindowEvent(wndObject_ ? wndObject_->Name() : PrefabName(), data);
    }

    ~WindowBase() override {
        WindowRegistry::Forget(this);
        BackgroundExtWnd::Forget(this);
    }

protected:
    // ---- Hooks -------------------------------------------------------------------------------------
    // Runs once the window object is made; windows wire their view and add style flags here.
    virtual void OnCreate() {}
    // Runs first in Close; may call CancelClose.
    virtual void OnClose() {}
    // The window became the active one: places the common components by the style and reports
    // the first show. Overrides call it.
    virtual void OnActive() {
        internal::PlaceCommonComponents(*this);
        if (IsFirstShow() == 1) {
            internal::ReportFirstShow(PrefabName());
            SetIsFirstShow(0);
        }
    }
    // The window stopped being the active one.
    virtual void OnDeactive() {}
    // Runs first in Show.
    virtual void OnShow() {}
    // Runs last in Hide.
    virtual void OnHide() {}

    // Plays the window object's clip animation: the named clip, or the default one when the name
    // is empty; nothing without a window object or an animation on it.
    void PlayAnimation(const std::string& clipName = {}) {
        if (wndObject_) internal::PlayClip(*wndObject_, clipName);
    }

    WindowOptions mWinStyle;
    std::vector<IWindow*> mPrevWindow;
    // Elements the window owns; closed, last first, when the window closes.
    std::vector<std::unique_ptr<UIElementBase>> mSubElements;

private:
    // Where a new window object goes: the safe area of its layer, or the layer's root with
    // InRootLayer; the root object itself when the root has no such layer.
    engine::Transform* LayerParent() {
        UIRoot* root = UIRoot::Instance();
        if (root == nullptr) return nullptr;
        if (!root->AllUICanvas().contains(this->CanvasLayer())) return &root->GetTransform();
        return mWinStyle.Contains(WindowOptions::InRootLayer) ? root->RootLayer(this->CanvasLayer())
                                                              : root->SafeLayer(this->CanvasLayer());
    }
    void PlaceBlurOnShow() {
        if (mWinStyle.Contains(WindowOptions::BackgroundBlur)) BackgroundBlurWnd::Locate(true, nullptr);
        else if (!mWinStyle.Contains(WindowOptions::IgnoreBlur)) BackgroundBlurWnd::Locate(false, nullptr);
    }
    void PlaceBackgroundsOnHide() {
        if (mWinStyle.Contains(WindowOptions::Background)) BackgroundExtWnd::Locate();
        if (mWinStyle.Contains(WindowOptions::BackgroundBlur)) BackgroundBlurWnd::Locate(false, nullptr);
    }
    static void SwitchActive(IWindow* before, IWindow* after) {
        if (after == before) return;
        if (before != nullptr) before->Deactive();
        if (after != nullptr) after->Active();
    }
    // Saved per class under a name declared with it (its template's name), never compiler type text.
    std::string FirstShowKey() const {
        return std::string(str::kWindowEventPrefix) + internal::ClassName(PrefabName()) + std::string(str::kFirstShowSuffix);
    }

    engine::Ref<engine::GameObject> wndObject_;
    bool mCloseAllowed = true;
    static inline std::shared_ptr<T> instance_;
    static inline std::shared_ptr<T> retired_;
    static inline std::mutex msInstanceLock;
    // The interface camera's mask as the last fresh open of this class found it.
    static inline std::uint32_t msCullingMask = 0;
};

// ---- Typed registry look-ups --------------------------------------------------------------------------

// Closes every open window but the one of exactly class T, which is activated and stays listed;
// windows whose close was cancelled are unlisted too.
template <typename T>
void CloseAll() {
    const std::vector<IWindow*> copy = WindowRegistry::AllWindows();
    IWindow* kept = nullptr;
    for (IWindow* window : copy) {
        if (typeid(*window) == typeid(T)) kept = window;
        else window->Close();
    }
    WindowRegistry::ReplaceAll({});
    if (kept == nullptr) return;
    kept->Active();
    WindowRegistry::ReplaceAll({kept});
}

// The open window of exactly class T, or null.
template <typename T>
T* GetWindow() {
    for (IWindow* window : WindowRegistry::AllWindows()) {
        if (typeid(*window) == typeid(T)) return static_cast<T*>(window);
    }
    return nullptr;
}

}  // namespace ui
