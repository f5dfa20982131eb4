/*
 * Runs the visible part of a cold start as separate tasks. Enabling sets the cold-open flag and
 * fetches the loading text; the first Start counts the opening, plays the intro and loads the home
 * scene beside this one. The static instance is the shared mark that the cold start still lasts:
 * the home task clears it as its last state change, and OnDestroy does so when the window goes
 * earlier.
 */
#include "src/app/StartUpWndMono.h"

#include "engine/anim/Tween.h"
#include "engine/content/SceneManager.h"
#include "engine/core/Log.h"
#include "src/app/AppStrings.h"
#include "src/app/GameHelper.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/songs/SongListWnd.h"

namespace app {

ENGINE_DEFINE_COMPONENT(StartUpWndMono, engine::Component)

void StartUpWndMono::DeclareFields(engine::FieldList<StartUpWndMono>& f) {
    f.Add("m_loadingTxt", &StartUpWndMono::m_loadingTxt);
    f.Add("m_startUpGameInfoRts", &StartUpWndMono::m_startUpGameInfoRts);
    f.Add("m_startUpGameCG", &StartUpWndMono::m_startUpGameCG);
    f.Add("m_destroyOnLoad", &StartUpWndMono::m_destroyOnLoad);
}

void StartUpWndMono::Awake() { instance_ = this; }

void StartUpWndMono::OnDestroy() {
    // The check keeps a window that is no longer the registered one from clearing the reference to
    // another.
    if (instance_.Get() == this) instance_.Reset();
}

void StartUpWndMono::OnEnable() {
    data::GameState::IsColdOpenLoadingWnd = data::GameState::isFirstLoading || data::GameState::IsNeedTutorial();
    StartTask(LanguageTask());
}

engine::Task StartUpWndMono::LanguageTask() {
    data::LanguageManager::Instance().InitLanguage();
    co_await engine::NextFrame();
    // Tested after the wait, because the label may have been destroyed during that frame.
    if (m_loadingTxt) m_loadingTxt->SetText(data::TextLookup::Name(str::kKeyStartUpLoading));
}

void StartUpWndMono::Start() {
    data::GameState::SetGameOpenTimes(data::GameState::GameOpenTimes() + 1);
    if (m_startUpGameInfoRts) {
        engine::Ref<engine::ui::RectTransform> rts = m_startUpGameInfoRts;
        rts->SetAnchoredPosition({0.0f, -800.0f});
        // The lambdas hold their own copy of the reference instead of this, and test it on each
        // call, as the panel can be destroyed before the 0.8 s are over.
        engine::Tweens::To<engine::Vector2>([rts] { return rts ? rts->AnchoredPosition() : engine::Vector2{}; },
                                            [rts](const engine::Vector2& v) {
                                                if (rts) rts->SetAnchoredPosition(v);
                                            },
                                            {0.0f, 0.0f}, kIntroSeconds)
            ->SetTarget(rts.Get());
    }
    if (m_startUpGameCG) {
        engine::Ref<engine::ui::CanvasGroup> group = m_startUpGameCG;
        group->SetAlpha(0.0f);
        engine::Tweens::To<float>([group] { return group ? group->Alpha() : 0.0f; },
                                  [group](const float& a) {
                                      if (group) group->SetAlpha(a);
                                  },
                                  1.0f, kIntroSeconds)
            ->SetTarget(group.Get());
    }
    StartTask(HomeLoadingTask());
}

engine::Task StartUpWndMono::HomeLoadingTask() {
    // Additive loading keeps the start-up scene, and with it this task, alive while the home scene
    // comes in.
    auto op = GameHelper::LoadScene(core::str::kHomeSceneName, engine::LoadSceneMode::Additive);
    if (op) co_await op;
    // There is no time limit: if neither window is ever made, the instance stays set and the run
    // goes on counting as a cold start.
    const engine::WaitUntil firstWindow([] { return screens::PrepareWnd::Exist() || screens::SongListWnd::Exist(); });
    co_await firstWindow;
    engine::Scene* level = engine::SceneManager::GetSceneByName(std::string(core::str::kGameSceneName));
    engine::Scene* startUp = engine::SceneManager::GetSceneByName(std::string(core::str::kStartUpSceneName));
    // The argument order matters: the level scene is the one that remains and takes in the
    // start-up objects. Both lookups must succeed, so with no level loaded the start-up scene is
    // left as it is.
    if (level != nullptr && startUp != nullptr) engine::SceneManager::MergeScenes(startUp, level);
    if (m_destroyOnLoad) engine::Destroy(m_destroyOnLoad.Get());
    m_destroyOnLoad.Reset();
    // The cold start ends here: later scene loads are single and a level entry shows the
    // loading window.
    if (instance_.Get() == this) instance_.Reset();
    engine::Log::Info(std::string(str::kLogColdStartEnded));
}

}  // namespace app
