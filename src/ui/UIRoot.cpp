/*
 * Holds the interface's canvas layers and the elements shared by all windows. Awake settles which
 * root is in charge and fills the layer map, which the layer lookups, PutOnCanvas and
 * CreateCommonComponent then rely on. The shared elements exist as unattached objects from
 * construction on and are replaced by attached ones in CreateCommonComponent. Update watches for
 * new touches, to note their time and play the click effect.
 */
#include "src/ui/UIRoot.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeImpl.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/app/GameHelper.h"
#include "src/core/GameTuning.h"
#include "src/core/GameUtils.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/diy/SearchWnd.h"
#include "src/services/AdsManager.h"
#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/ui/WindowRegistry.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(UIRoot, engine::Component)

UIRoot::UIRoot()
    : resourceBar_(std::make_unique<UIResourceBar>()),
      mainMenu_(std::make_unique<UIMainMenu>()),
      commonReturn_(std::make_unique<UICommonReturn>()),
      qvm_(std::make_unique<UIQvm>()),
      fps_(std::make_unique<UIFps>()) {}
UIRoot::~UIRoot() = default;

void UIRoot::DeclareFields(engine::FieldList<UIRoot>& f) {
    f.Add("mSubWindowCanvas", &UIRoot::mSubWindowCanvas);
    f.Add("mMainCanvas", &UIRoot::mMainCanvas);
    f.Add("mPopupCanvas", &UIRoot::mPopupCanvas);
    f.Add("mMsgBoxCanvas", &UIRoot::mMsgBoxCanvas);
    f.Add("mGuideCanvas", &UIRoot::mGuideCanvas);
    f.Add("mCommonCanvas", &UIRoot::mCommonCanvas);
    f.Add("m_subWindowRts", &UIRoot::m_subWindowRts);
    f.Add("mGuideRts", &UIRoot::mGuideRts);
    f.Add("mClickEffect", &UIRoot::mClickEffect);
    f.Add("mClickEffectRts", &UIRoot::mClickEffectRts);
    f.Add("mBannerBottom", &UIRoot::mBannerBottom);
}

// ---- Creation -------------------------------------------------------------------------------------

void UIRoot::Awake() {
    UIRoot* known = engine::FindObjectOfType<UIRoot>(true);
    // Another root wins only if it is active in the hierarchy; an inactive one doesn't stop this
    // one from taking over.
    if (known != nullptr && known != this && known->GetGameObject().ActiveInHierarchy()) {
        engine::Log::Warning(std::string(core::str::kWarnSecondUIRoot) + GetGameObject().Name());
        engine::Destroy(&GetGameObject());
        // Leaves before the singleton step, so the duplicate never registers itself or fills its
        // layers.
        return;
    }
    BehaviourSingleton<UIRoot>::Awake();
    // The base class may have kept a different instance; only the accepted one goes on.
    if (Instance() != this) return;
    registered_ = this;
    const std::pair<ui::CanvasLayer, engine::GameObject*> layers[] = {
        {ui::CanvasLayer::SubWindow, mSubWindowCanvas.Get()}, {ui::CanvasLayer::Main, mMainCanvas.Get()},
        {ui::CanvasLayer::Common, mCommonCanvas.Get()},       {ui::CanvasLayer::Popup, mPopupCanvas.Get()},
        {ui::CanvasLayer::MessageBox, mMsgBoxCanvas.Get()},   {ui::CanvasLayer::Guide, mGuideCanvas.Get()},
    };
    for (const auto& [layer, object] : layers) {
        // Canvases that are not set are skipped, so the map holds no null when filled.
        // ApplyPadAdjust and RootLayer dereference its entries on that ground.
        if (object != nullptr) allUICanvas_[layer] = object;
    }
    engine::Log::Info(std::string(core::str::kLogUIRootReady));
    // Must follow the loop above, because it walks the filled map.
    ApplyPadAdjust();
}

void UIRoot::ApplyPadAdjust() {
    if (!core::GameUtils::IsPad()) return;
    for (const auto& [layer, object] : allUICanvas_) {
        if (auto* scaler = object->GetComponent<engine::ui::CanvasScaler>()) scaler->matchWidthOrHeight = 1.0f;
    }
    if (mBannerBottom) {
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&mBannerBottom->GetTransform())) {
            const engine::Vector2 size = rect->SizeDelta();
            // Cuts the banner's height to 60 %, for example from 100 to 60, and keeps its width.
            // The factor applies to the present size, so a second call would shrink it again to
            // 36.
            rect->SetSizeDelta({size.x, size.y * 0.6f});
        }
    }
}

// ---- Layers ---------------------------------------------------------------------------------------

engine::Transform* UIRoot::RootLayer(ui::CanvasLayer layer) const {
    auto it = allUICanvas_.find(layer);
    if (it == allUICanvas_.end()) {
        engine::Log::Error(std::string(core::str::kErrNoLayer) + std::to_string(static_cast<int>(layer)));
        // Callers have to handle null: SafeLayer passes it on and PutOnCanvas then leaves its
        // target where it is.
        return nullptr;
    }
    return &it->second->GetTransform();
}

engine::Transform* UIRoot::SafeLayer(ui::CanvasLayer layer) const {
    engine::Transform* root = RootLayer(layer);
    if (root == nullptr) return nullptr;
    // Looks at direct children only and takes the first with the safe-area name. A layer without
    // one serves as its own safe area.
    for (int i = 0; i < root->ChildCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (child->GetGameObject().Name() == core::str::kSafeAreaName) return child;
    }
    return root;
}

void UIRoot::PutOnCanvas(ui::CanvasLayer dest, engine::GameObject* target) const {
    if (target == nullptr) return;
    if (engine::Transform* parent = SafeLayer(dest)) target->GetTransform().SetParent(parent, true);
}

engine::Camera* UIRoot::MainUICamera() {
    // The camera is cached after the first successful search. While none is found, each call
    // searches and logs again.
    if (!mCamera) {
        if (engine::GameObject* go = engine::GameObject::Find(std::string(core::str::kUICameraName))) {
            mCamera = go->GetComponent<engine::Camera>();
        }
        if (!mCamera) engine::Log::Info(std::string(core::str::kErrNoUICamera));
    }
    return mCamera.Get();
}

// ---- Common components ------------------------------------------------------------------------------

void UIRoot::CreateCommonComponent() {
    auto objectOf = [](engine::Transform* t) { return t != nullptr ? &t->GetGameObject() : nullptr; };
    // Also false before Awake has filled the map, in which case the elements go directly under
    // this object.
    const bool layered = !allUICanvas_.empty();
    // A bare root (no layers) keeps its elements directly under itself.
    auto safe = [&](ui::CanvasLayer l) { return layered ? objectOf(SafeLayer(l)) : &GetGameObject(); };
    auto root = [&](ui::CanvasLayer l) { return layered ? objectOf(RootLayer(l)) : &GetGameObject(); };
    // The new element is built before the assignment destroys the old one, so for a moment both
    // exist. References taken from the earlier elements are invalid afterwards.
    resourceBar_ = std::make_unique<UIResourceBar>(safe(ui::CanvasLayer::MessageBox));
    mainMenu_ = std::make_unique<UIMainMenu>(safe(ui::CanvasLayer::Common));
    commonReturn_ = std::make_unique<UICommonReturn>(root(ui::CanvasLayer::Common));
    qvm_ = std::make_unique<UIQvm>(root(ui::CanvasLayer::Guide));
    fps_ = std::make_unique<UIFps>(root(ui::CanvasLayer::Guide));
    resourceBar_->Hide();
    mainMenu_->Hide();
    commonReturn_->Hide();
    core::GameTuning* tuning = core::GameTuning::Instance();
    // Without a tuning object the frame counter stays off.
    fps_->SetActive(tuning != nullptr && tuning->showFps());
    commonComponentExists_ = true;
}

void UIRoot::DestroyCommonComponent() {
    // The elements are closed but not released, so the pointers stay valid until
    // CreateCommonComponent replaces them.
    resourceBar_->Close();
    mainMenu_->Close();
    commonReturn_->Close();
    commonComponentExists_ = false;
}

// Call it after CreateCommonComponent: that puts a new bar in place, which starts out not
// listening, and the old bar's destructor removes its handlers.
void UIRoot::AddMessageListener() { resourceBar_->AddMessageListener(); }

void UIRoot::SetMainActivityWindow(IWindow* window) {
    // Searches the scene for the root, and does nothing when there is none.
    if (auto* root = engine::FindObjectOfType<UIRoot>(true)) root->MainMenu().mainActivityWindow = window;
}

void UIRoot::DelaySetCanShowOpenNativeAd() { StartTask(DelaySetCanShowOpenNativeAdTask()); }

engine::Task UIRoot::DelaySetCanShowOpenNativeAdTask() {
    co_await engine::WaitForSeconds(0.1f);
    // The manager is fetched after the wait, so it is the one present at that time, if any.
    if (services::AdsManager* ads = services::AdsManager::instance()) ads->SetCanShowOpenNativeAd(true);
}

// ---- Touch effect -----------------------------------------------------------------------------------

void UIRoot::Update() {
    ShowClickEffect();
    if (screens::SettlementWnd::IsVisible()) {
        // Repeated on every update for as long as the settlement window is visible.
        screens::SettlementWnd::Instance().CloseGuide();
    }
}

void UIRoot::ShowClickEffect() {
    if (engine::Input::TouchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    // Began is reported once per touch, so holding or moving a finger doesn't replay the effect.
    // Only the first touch is looked at.
    if (touch.phase != engine::TouchPhase::Began) return;
    // Noted before the checks below, so touches during play count as well.
    data::GameState::SetLastClickAppTime(data::Now());
    // No effect during play: the heads-up window is up.
    if (screens::IngameWnd::IsVisible()) return;
    if (!mClickEffect || !mClickEffectRts || !mGuideRts) return;
    auto* guide = dynamic_cast<engine::ui::RectTransform*>(&mGuideRts->GetTransform());
    auto* effect = dynamic_cast<engine::ui::RectTransform*>(&mClickEffectRts->GetTransform());
    if (guide == nullptr || effect == nullptr) return;
    // Stays null when there is no guide canvas, and the conversion below is then made without a
    // camera.
    const engine::Component* camera = nullptr;
    if (mGuideCanvas) {
        if (auto* canvas = mGuideCanvas->GetComponent<engine::ui::Canvas>()) camera = canvas->WorldCamera();
    }
    engine::Vector2 local{0.0f};
    // Converts the screen point into the guide layer's own coordinates, which the anchored
    // position needs.
    if (engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*guide, touch.position, camera, local)) {
        effect->SetAnchoredPosition(local);
    }
    // A random turn in whole degrees about the z axis makes successive effects look different.
    effect->SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(engine::Random::Range(-90, 90))});
    mClickEffect->Play();
}

}  // namespace ui

namespace ui {

void UIRoot::OpenDIYSearchWndDirect(const std::string& /*text*/) { app::GameHelper::OpenWnd<diy::SearchWnd>(); }

}  // namespace ui
