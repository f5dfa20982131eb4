#pragma once
// src/screens/ingame/ReviveWnd.h — the revive windows after a failure: ReviveWnd (normal play)
// and ReviveExpertWnd (expert play), each a window with its view (ReviveWndMono,
// ReviveExpertWndMono). The view shows progress, stars and diamonds, counts 5 s down on its own
// UpdateDispatcher (so the count-down dies with the window) and revives for an advert ticket or
// a rewarded advert; the count-down's end or the back button ends the level as failed.
//
// Late callbacks: every action the view leaves with the advert manager or the facade holds a
// weak handle of the view and does nothing once the window is gone. Main thread only.
//
// Sections: ReviveWndBaseMono (the shared view) · the two views · the two windows

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/core/MessageDispatcher.h"
#include "src/screens/ingame/IngameStrings.h"
#include "src/ui/WindowBase.h"

namespace core {
class UpdateDispatcher;
}

namespace screens {

class ComStar;

// ---- ReviveWndBaseMono --------------------------------------------------------------------------

// What both views share. The template sets the fields; Start runs the view's start step.
class ReviveWndBaseMono : public engine::Component {
    ENGINE_COMPONENT(ReviveWndBaseMono)
public:
    engine::Ref<engine::ui::RectTransform> m_rts;
    engine::Ref<engine::GameObject> m_adIconGo, m_adTicketIconGo;
    engine::Ref<engine::GameObject> m_adBtn, m_backBtn;
    engine::Ref<engine::ui::Image> m_countDownImg;
    engine::Ref<engine::ui::Text> m_countDownTxt, m_progressTxt, m_diamondTxt;
    engine::Ref<engine::ui::Slider> m_progressBar;
    engine::Ref<engine::ui::RectTransform> m_progressRts;
    std::vector<engine::Ref<ComStar>> m_comStars;
    std::vector<engine::Ref<engine::ui::RectTransform>> m_comStarsRts;

    // A new count-down over `time` seconds, not started (every caller passes 5).
    engine::Task CountDown(float time);
    void StopCountDown();
    // Always from 5 with a full image; a running count-down is stopped first.
    void RestartCountDown();
    void StopTimingByClickResource() { StopCountDown(); }
    void SendReviveMessage();
    void OnClickAdRevive();
    void OnClickBack();
    // The revive kinds of the revive event.
    enum class ReviveKind { AdTicket, Advert };
    void ReviveWith(ReviveKind kind);
    bool CountingDown() const;
    // The number or end text shown (for tests and the template).
    const std::string& CountDownText() const;

    void Start() override;
    void OnDestroy() override;
    static void DeclareFields(engine::FieldList<ReviveWndBaseMono>& f);

protected:
    // The variant's parts of the start step and the differences of the two windows.
    virtual bool IsExpertView() const { return false; }
    virtual void SetupButtons() {}
    virtual void ShowProgress();
    virtual void ShowAdTicketIcon();
    virtual void CloseOwnWindow() {}
    virtual void FailAtEnd() {}
    void ShowProgressOn(const std::vector<engine::Ref<ComStar>>& marks,
                        const std::vector<engine::Ref<engine::ui::RectTransform>>& rects);
    void TryOpeningInterstitial();
    void OpenMessageBox();

private:
    void OnViewStart();
    void ShowDiamonds();
    engine::Task FillRoutine(float total);
    void OnNotEnoughClosed(core::Message&) { RestartCountDown(); }
    void OnAdUnlockOpened(core::Message&) { StopCountDown(); }
    void OnAdUnlockClosed(core::Message&) { RestartCountDown(); }

    engine::TaskHandle countDownTask_, fillTask_;
    engine::Ref<core::UpdateDispatcher> dispatcher_;
    bool listening_ = false;
};

// ---- The two views ------------------------------------------------------------------------------

class ReviveWndMono : public ReviveWndBaseMono {
    ENGINE_COMPONENT(ReviveWndMono)
public:
    engine::Ref<engine::ui::RectTransform> m_adBtnRts;
    std::vector<engine::Ref<ComStar>> m_comStars_Expert;
    std::vector<engine::Ref<engine::ui::RectTransform>> m_comStarsRts_Expert;
    engine::Ref<engine::GameObject> m_starPanelGo, m_starPanel_ExpertGo, m_adTicketGuideGo;
    static void DeclareFields(engine::FieldList<ReviveWndMono>& f);

protected:
    void SetupButtons() override;
    void ShowProgress() override;
    void ShowAdTicketIcon() override;
    void CloseOwnWindow() override;
    void FailAtEnd() override;
};

class ReviveExpertWndMono : public ReviveWndBaseMono {
    ENGINE_COMPONENT(ReviveExpertWndMono)
public:
    engine::Ref<engine::GameObject> m_retryBtn;
    void OnClickRetry();
    static void DeclareFields(engine::FieldList<ReviveExpertWndMono>& f);

protected:
    bool IsExpertView() const override { return true; }
    void SetupButtons() override;
    void CloseOwnWindow() override;
    void FailAtEnd() override;
};

// ---- The two windows ----------------------------------------------------------------------------

// Fires the guided first game's revive event (both windows) after the window-open event.
void SubmitReviveGuideEvent();

template <typename T, typename Mono>
class ReviveWndBase : public ui::WindowBase<T> {
public:
    Mono* View() const { return view_.Get(); }
    // Stops the count-down and the image fill (the resource bar's tap while the window stands).
    void StopTiming() {
        if (Mono* view = View()) view->StopCountDown();
    }
    // Counts down from 5 again.
    void RestartTiming() {
        if (Mono* view = View()) view->RestartCountDown();
    }
    void EventSubmit(engine::Properties* data = nullptr) override {
        ui::WindowBase<T>::EventSubmit(data);
        SubmitReviveGuideEvent();
    }

protected:
    void OnCreate() override {
        this->WinStyle() = this->WinStyle() + ui::WindowOptions::HideResources;
        if (engine::GameObject* root = this->WndObject()) view_ = root->template GetComponent<Mono>();
        ui::WindowBase<T>::OnCreate();
    }
    void OnClose() override;

private:
    engine::Ref<Mono> view_;
};

// Clears the advert callbacks the revive views left (their own and the facade's).
void ClearReviveAdCallbacks();

template <typename T, typename Mono>
void ReviveWndBase<T, Mono>::OnClose() {
    ClearReviveAdCallbacks();
    ui::WindowBase<T>::OnClose();
}

class ReviveWnd : public ReviveWndBase<ReviveWnd, ReviveWndMono> {
public:
    static constexpr std::string_view PrefabeName = str::kPrefabReviveWnd;
    // Closes the window and ends the level as failed.
    void CloseReviveWndAndFail();

protected:
    void OnCreate() override;
};

class ReviveExpertWnd : public ReviveWndBase<ReviveExpertWnd, ReviveExpertWndMono> {
public:
    static constexpr std::string_view PrefabeName = str::kPrefabReviveExpertWnd;
    void CloseReviveWndAndFail();
};

}  // namespace screens
