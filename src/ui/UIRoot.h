#pragma once
// src/ui/UIRoot.h — the interface root: lives for the whole run, owns the six drawing layers
// (each with a safe-area child), places windows on them, builds the shared elements (resource
// bar, main menu, return button, language switcher, frame-rate display), shows the touch effect
// and hosts the frame-spanning tasks of static code (song entry, skin changes, advert steps).
//
// The layer objects, effect and banner area are fields set in the interface template; a root made
// bare (no template) has no layers, and windows then go under the root object itself. A second
// root destroys its own object with a warning. Main thread only.

#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/ParticleSystem.h"
#include "src/core/BehaviourSingleton.h"
#include "src/ui/UICommonReturn.h"
#include "src/ui/UIFps.h"
#include "src/ui/UIMainMenu.h"
#include "src/ui/UIQvm.h"
#include "src/ui/UIResourceBar.h"
#include "src/ui/WindowOptions.h"

namespace ui {

class IWindow;

class UIRoot : public core::BehaviourSingleton<UIRoot> {
    ENGINE_COMPONENT(UIRoot)
public:
    UIRoot();
    ~UIRoot() override;
    static void DeclareFields(engine::FieldList<UIRoot>& f);

    // The registered root, or null; never makes one (Instance() does).
    static UIRoot* Existing() { return registered_.Get(); }

    // ---- Layers -----------------------------------------------------------------------------------
    // The layer objects by layer (SubWindow, Main, Common, Popup, MessageBox, Guide); `unknown`
    // has none.
    const std::map<ui::CanvasLayer, engine::GameObject*>& AllUICanvas() const { return allUICanvas_; }
    engine::GameObject* MainCanvas() const { return mMainCanvas.Get(); }
    engine::GameObject* SubWindowRts() const { return m_subWindowRts.Get(); }
    engine::GameObject* BannerBottom() const { return mBannerBottom.Get(); }
    // The safe-area child of the layer's object (the object itself when it has none); null, with
    // an error line, for a layer without an object.
    engine::Transform* SafeLayer(ui::CanvasLayer layer) const;
    // The layer object's own transform; null, with an error line, for a layer without an object.
    engine::Transform* RootLayer(ui::CanvasLayer layer) const;
    // Moves `target` under the layer's safe area, keeping its world position; null does nothing.
    void PutOnCanvas(ui::CanvasLayer dest, engine::GameObject* target) const;
    // The interface camera, looked up by name until found; null with a log line meanwhile.
    engine::Camera* MainUICamera();

    // ---- Common components ------------------------------------------------------------------------
    UIResourceBar& ResourceBar() { return *resourceBar_; }
    UIMainMenu& MainMenu() { return *mainMenu_; }
    UICommonReturn& CommonReturn() { return *commonReturn_; }
    UIQvm& Qvm() { return *qvm_; }
    UIFps& Fps() { return *fps_; }
    bool CommonComponentExists() const { return commonComponentExists_; }
    // Builds the shared elements on their layers, hidden but for the switcher (and the frame-rate
    // display when the tuning shows it). A second call builds a second set; the newest is kept.
    void CreateCommonComponent();
    // Closes the bar, the menu and the return button; the switcher and frame-rate display stay.
    void DestroyCommonComponent();
    // The resource bar registers its message listeners.
    void AddMessageListener();
    // When a root exists, hands `window` to the main menu as its main activity window.
    static void SetMainActivityWindow(IWindow* window);
    // 0.1 s later the advert manager may show its open native advert; each call has its own wait.
    void DelaySetCanShowOpenNativeAd();
    // Opens the song search window through the facade, with no open callback; the text is unused.
    void OpenDIYSearchWndDirect(const std::string& text);
    // Hooks with nothing to do.
    void ShowLoading(bool) {}
    void UpdateResource(int) {}

    // ---- Engine calls -----------------------------------------------------------------------------
    void Awake() override;
    void Update() override;

    // Set in the interface template.
    engine::Ref<engine::GameObject> mSubWindowCanvas;
    engine::Ref<engine::GameObject> mMainCanvas;
    engine::Ref<engine::GameObject> mPopupCanvas;
    engine::Ref<engine::GameObject> mMsgBoxCanvas;
    engine::Ref<engine::GameObject> mGuideCanvas;
    engine::Ref<engine::GameObject> mCommonCanvas;
    engine::Ref<engine::GameObject> m_subWindowRts;
    engine::Ref<engine::GameObject> mGuideRts;
    engine::Ref<engine::ParticleSystem> mClickEffect;
    engine::Ref<engine::GameObject> mClickEffectRts;
    engine::Ref<engine::GameObject> mBannerBottom;

private:
    void ApplyPadAdjust();
    void ShowClickEffect();
    engine::Task DelaySetCanShowOpenNativeAdTask();

    static inline engine::Ref<UIRoot> registered_;
    std::map<ui::CanvasLayer, engine::GameObject*> allUICanvas_;
    engine::Ref<engine::Camera> mCamera;
    std::unique_ptr<UIResourceBar> resourceBar_;
    std::unique_ptr<UIMainMenu> mainMenu_;
    std::unique_ptr<UICommonReturn> commonReturn_;
    std::unique_ptr<UIQvm> qvm_;
    std::unique_ptr<UIFps> fps_;
    bool commonComponentExists_ = false;
};

}  // namespace ui
