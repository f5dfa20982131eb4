#pragma once
// src/app/StartUpWndMono.h — the start-up window of a cold start, in the start-up scene: an intro
// of its information panel, the loading text in the player's language, and the home scene loaded
// beside the start-up scene. Once the song list or the preparation window exists, the start-up
// scene is folded into the level scene (when one is loaded) and the start-up visuals go.
//
// Instance is set while the window exists and cleared when its home-loading task ends (merged or
// not): from then on the run is no longer a cold start, so later scene loads replace the loaded
// scenes and a level entry shows the loading window. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/Strings.h"
#include "src/ui/WindowBase.h"

namespace app {

class StartUpWndMono : public engine::Component {
    ENGINE_COMPONENT(StartUpWndMono)
public:
    static void DeclareFields(engine::FieldList<StartUpWndMono>& f);

    // The start-up window while the cold start lasts, else null.
    static StartUpWndMono* Instance() { return instance_.Get(); }

    engine::Ref<engine::ui::Text> m_loadingTxt;
    engine::Ref<engine::ui::RectTransform> m_startUpGameInfoRts;
    engine::Ref<engine::ui::CanvasGroup> m_startUpGameCG;
    engine::Ref<engine::GameObject> m_destroyOnLoad;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    // Seconds of the information panel's intro.
    static constexpr float kIntroSeconds = 0.8f;

private:
    engine::Task LanguageTask();
    engine::Task HomeLoadingTask();

    static inline engine::Ref<StartUpWndMono> instance_;
};

// A small window of the topmost layer that survives scene changes with the loading window; the
// preparation window's view closes it.
class TransitionWnd : public ui::WindowBase<TransitionWnd> {
public:
    static constexpr std::string_view PrefabeName = "Prefabs/UI/TransitionWnd";
    // The flag value of KeepOriginal, HideResources and InRootLayer.
    static constexpr int kStyle = 193;
    TransitionWnd() { WinStyle() = WinStyle() + kStyle; }
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::Guide; }
};

}  // namespace app
