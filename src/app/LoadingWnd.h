#pragma once
// src/app/LoadingWnd.h — the loading window that covers a scene change or a level set-up: a
// guide page, the song about to play, a progress bar, a reload button for loads that hang, and
// the banner advert while it is up.
//
//     GameHelper::ShowLoading(true);              // opens it, or shows it again
//     LoadingWnd::Instance().UpdateProgress(40);
//     GameHelper::ShowLoading(false);             // HideRoutine on the interface root
//
// The window logic lives for the run; its object (from the template, with a LoadingWndMono on
// it) is made at each open after a close. Each creation saves the first-open date once per device
// and fires the return events of the 1st, 3rd and 7th day after it, once each. HideRoutine keeps
// the window at least about 2 s on screen (a warm window), waits up to 5 s for the cold-start
// app-open advert still loading (not on a fresh installation, which is never held for one) and
// up to 5 s for the advert provider, then hides. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/Strings.h"
#include "src/ui/WindowBase.h"

namespace engine {
class Template;
}

namespace app {

// The guide panel: one guide page at a time, the song's cover, name and author, the progress.
class LoadingGuidPanel : public engine::Component {
    ENGINE_COMPONENT(LoadingGuidPanel)
public:
    static void DeclareFields(engine::FieldList<LoadingGuidPanel>& f);

    std::vector<engine::Ref<engine::GameObject>> m_guideGoArr;
    engine::Ref<engine::ui::Text> m_progressTxt;
    engine::Ref<engine::GameObject> m_blueAnimGo;
    engine::Ref<engine::GameObject> m_yellowAnimGo;
    engine::Ref<engine::ui::RectTransform> _barRts;
    engine::Ref<engine::ui::Image> _songCover;
    engine::Ref<engine::GameObject> _coverBg;
    engine::Ref<engine::ui::Text> _nameTxt;
    engine::Ref<engine::ui::Text> _authorTxt;

    // Shows (choosing a page) or hides the panel; the song information is refreshed either way.
    void SetActive(bool active);
    // The progress label and percentage (at most 100) and the bar, 8.92 units wide a percent.
    void UpdateProgress(float value);
    // Chooses the next guide page by the player's counters and shows it.
    void ChooseGuidePage();
    // Shows only page `index` (none when out of range), hiding the two animation objects.
    void ShowPage(int index);
    // The cover background of the song's grade, its name, author and cover, when a song is set.
    void RefreshSong();

    // The page a new player (counter `c`) or a returning player (counter `r`) sees, with the
    // counter's next value; `random` stands in for a uniform page 0 to pages - 1.
    static int NewPlayerPage(int& c, int pages, int random);
    static int ReturningPlayerPage(int& r, int pages, int random);

    static constexpr float kBarWidthPerPercent = 8.92f;
    static constexpr float kBarHeight = 66.0f;
};

// The sword panel: shows a sword model and its bonus whenever it is enabled.
class LoadingSwordGuide : public engine::Component {
    ENGINE_COMPONENT(LoadingSwordGuide)
public:
    static void DeclareFields(engine::FieldList<LoadingSwordGuide>& f);

    int m_id = 0;
    engine::Ref<engine::ui::RectTransform> m_modelPosRts;
    engine::Vector3 m_position{0.0f, 0.0f, 0.0f};
    engine::Vector3 m_rotation{0.0f, 0.0f, 0.0f};
    engine::Vector3 m_scale{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::ui::Text> m_addTxt;
    engine::Ref<engine::GameObject> model;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Puts the model under m_modelPosRts as set; a missing template is logged by `name`.
    void Place(const std::shared_ptr<engine::Template>& templ, const std::string& name);
    // Counts enables and disables: a store load placed only by the enable that asked for it.
    int shown_ = 0;
};

// The view on the window's template.
class LoadingWndMono : public engine::Component {
    ENGINE_COMPONENT(LoadingWndMono)
public:
    static void DeclareFields(engine::FieldList<LoadingWndMono>& f);

    engine::Ref<LoadingGuidPanel> m_loadingGuidePanel;
    engine::Ref<engine::GameObject> m_loadingBg;

    void ShowLoadingBg();
    void ShowStartUpBg();
    void UpdateProgress(float value);
    // Seconds since the view was last enabled.
    float Timing() const { return timing_; }
    bool GuideShown() const { return guideShown_; }

    void OnEnable() override;
    void Update() override;

private:
    bool guideShown_ = false;
    float timing_ = 0.0f;
};

class LoadingWnd : public ui::WindowBase<LoadingWnd> {
public:
    static constexpr std::string_view PrefabeName = core::str::kPrefabLoadingWnd;
    // The flag value of KeepOriginal, Background, HideResources and InRootLayer.
    static constexpr int kStyle = 197;
    // Set before the first open: the layer parent depends on InRootLayer.
    LoadingWnd() { WinStyle() = WinStyle() + kStyle; }
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::Guide; }

    void UpdateProgress(int value);
    // Shows or hides the reload button.
    void ShowReturn(bool show);
    float Timing() const;
    // Hides the banner unless a banner-keeping window is up, then hides the window.
    void Hide() override;
    LoadingWndMono* View() const { return view_.Get(); }

    // Progress 100, then the waits of a hide (see the header notes), then Hide; ends without
    // hiding when the window was asked to show again within the first second.
    engine::Task HideRoutine();

    // The first-open date and the return events, as a creation on `today` runs them.
    static void RecordOpen(const engine::DateTime& today, bool firstCreation);

    // Frame time the hide waits for the app-open advert and for the advert provider.
    static constexpr float kAdvertWaitSeconds = 5.0f;

protected:
    void OnCreate() override;
    void OnActive() override;
    void OnShow() override;

private:
    engine::Ref<LoadingWndMono> view_;
    engine::Ref<engine::GameObject> reloadBtn_;
};

}  // namespace app
