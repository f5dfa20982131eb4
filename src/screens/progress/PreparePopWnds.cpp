/*
 * Holds two pop-ups that lead into the level and two components that animate the guide's views.
 * Both pop-ups close first and then go through StartPreparedLevel to the preparation window.
 * GuidePopWnd also hides the banner on creation, asks for it again in Close, and sends its shown
 * message from a coroutine one frame later. TutorialWndMono chains two coroutines that start
 * tweens, while FlashImage loops on frame time; both look their parts up through Refs, so an
 * absent part is skipped.
 */
#include "src/screens/progress/PreparePopWnds.h"

#include <any>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Time.h"
#include "src/app/LoadingWnd.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/core/MessageDispatcher.h"
#include "src/core/TransformHelper.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/screens/progress/ProgressWidgets.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticHelper.h"
#include "src/ui/UIRoot.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(TutorialWndMono, engine::Component)
ENGINE_DEFINE_COMPONENT(FlashImage, engine::Component)

namespace {

// Without a preparation window nothing starts, and the tap has merely closed the pop-up.
void StartPreparedLevel() {
    if (PrepareWnd::Exist()) PrepareWnd::Instance().StartGame();
}

}  // namespace

// ---- Guide pop-up ----

void GuidePopWnd::OnCreate() {
    OnTap(Control(std::string(str::kGuidePopBackBtn)), [this] { Back(); });
    hint_ = Control(std::string(str::kGuidePopHint));
    content_ = RectOf(Control(std::string(str::kGuidePopContent)));
    if (engine::GameObject* hint = hint_.Get()) hint->SetActive(true);
    // The routine is static and runs on the interface root, so it can outlast this window; it gets
    // a Ref to the window object to check after its wait.
    if (ui::UIRoot* root = ui::UIRoot::Instance()) root->StartTask(MessageRoutine(WndObject()));
    services::AdsManager::Instance().HideBanner();
    // On a pad the hint shrinks to 70 percent, and the content is set to x 0 with y raised by 200:
    // (35, -100) becomes (0, 100).
    if (core::GameUtils::IsPad()) {
        if (engine::GameObject* hint = hint_.Get()) core::TransformHelper::SetScale(hint->GetTransform(), 0.7f);
        if (engine::ui::RectTransform* content = content_.Get()) {
            content->SetAnchoredPosition(engine::Vector2(0.0f, content->AnchoredPosition().y + 200.0f));
        }
    }
    WindowBase::OnCreate();
}

engine::Task GuidePopWnd::MessageRoutine(engine::Ref<engine::GameObject> window) {
    co_await engine::NextFrame();
    // The message goes from the window that made it, only while that window is there.
    if (!window || !Exist() || Instance().WndObject() != window.Get()) co_return;
    // The any holds exactly a ui::IWindow*, because of the cast; a receiver must any_cast to that
    // type, as a cast to GuidePopWnd* would not match.
    core::MessageDispatcher::SendMessage(std::any(static_cast<ui::IWindow*>(&Instance())), core::EventNames::GuidePopShown,
                                         std::any(), core::MessageDelay::IMMEDIATE);
}

// The caller's properties are ignored; the event carries only its own pair, "from" with "prepare".
void GuidePopWnd::EventSubmit(engine::Properties*) {
    engine::Properties properties;
    properties[std::string(str::kGuideEventKey)] = std::string(str::kGuideEventValue);
    services::AnalyticHelper::FireEvent(services::AnalyticEvent::vk_guide, &properties, true, false);
}

void GuidePopWnd::Close() {
    // Exist() is asked first, so Instance() is used only when there is a preparation window. While
    // its skin list shows, the banner is not requested.
    const bool skinList = PrepareWnd::Exist() && PrepareWnd::Instance().IsShowList;
    if (!skinList) services::AdsManager::Instance().ShowBannerNotFirst();
    WindowBase::Close();
}

void GuidePopWnd::Back() {
    // This is the override above, so the banner request comes before the level start.
    Close();
    StartPreparedLevel();
}

// ---- Start-game pop-up ----

void StartGamePopWnd::OnCreate() { OnTap(Control(std::string(str::kStartGamePopBtn)), [this] { OnStartClick(); }); }

void StartGamePopWnd::OnStartClick() {
    Close();
    StartPreparedLevel();
}

// ---- Tutorial panel ----

void TutorialWndMono::DeclareFields(engine::FieldList<TutorialWndMono>& f) {
    f.Add("m_rts", &TutorialWndMono::m_rts);
    f.Add("m_goBtnRts", &TutorialWndMono::m_goBtnRts);
    f.Add("m_goBtnCG", &TutorialWndMono::m_goBtnCG);
}

void TutorialWndMono::Start() {
    // The template's position is saved before the button is moved away; in the other order the
    // slide would end at the start point. The button waits there fully transparent until
    // HintTweenRoutine brings it back.
    if (engine::ui::RectTransform* button = m_goBtnRts.Get()) home_ = button->AnchoredPosition();
    SetButtonPosition(engine::Vector2(0.0f, kGoBtnStartY));
    SetButtonAlpha(0.0f);
    StartTask(ShowRoutine());
}

engine::Task TutorialWndMono::ShowRoutine() {
    while (app::LoadingWnd::Exist() && app::LoadingWnd::IsVisible()) co_await engine::NextFrame();
    // Flattened to zero height only once the loading window is gone, then held so for half a
    // second before the sound and the 0.2 second opening.
    SetPanelScale(engine::Vector3(1.0f, 0.0f, 1.0f));
    co_await engine::WaitForSeconds(0.5f);
    gameplay::MusicPlayer::Instance()->PlaySound(core::GameConst::package);
    engine::Tweens::To<engine::Vector3>([this] { return PanelScale(); }, [this](const engine::Vector3& s) { SetPanelScale(s); },
                                        engine::Vector3(1.0f, 1.0f, 1.0f), 0.2f)
        ->SetTarget(this);
    // Started alongside the opening tween, not after it. The half-second wait there outlasts the
    // 0.2 seconds, so the panel has been open for about 0.3 seconds when the button begins to
    // move.
    StartTask(HintTweenRoutine());
}

engine::Task TutorialWndMono::HintTweenRoutine() {
    co_await engine::WaitForSeconds(0.5f);
    // The slide and the fade below start together and last 0.75 seconds each, so the button
    // arrives as it becomes opaque.
    engine::Tweens::To<engine::Vector2>([this] { return ButtonPosition(); },
                                        [this](const engine::Vector2& p) { SetButtonPosition(p); }, home_, 0.75f)
        ->SetTarget(this);
    engine::Tweens::To<float>([this] { return ButtonAlpha(); }, [this](const float& a) { SetButtonAlpha(a); }, 1.0f, 0.75f)
        ->SetTarget(this);
}

// The getters fall back to the value their tween ends at (full scale, home_, alpha 1), so a tween
// on an absent part has no distance to cover and its setter does nothing.
engine::Vector3 TutorialWndMono::PanelScale() const {
    return m_rts ? m_rts->LocalScale() : engine::Vector3(1.0f, 1.0f, 1.0f);
}
void TutorialWndMono::SetPanelScale(const engine::Vector3& s) {
    if (engine::ui::RectTransform* panel = m_rts.Get()) panel->SetLocalScale(s);
}
engine::Vector2 TutorialWndMono::ButtonPosition() const { return m_goBtnRts ? m_goBtnRts->AnchoredPosition() : home_; }
void TutorialWndMono::SetButtonPosition(const engine::Vector2& p) {
    if (engine::ui::RectTransform* button = m_goBtnRts.Get()) button->SetAnchoredPosition(p);
}
float TutorialWndMono::ButtonAlpha() const { return m_goBtnCG ? m_goBtnCG->Alpha() : 1.0f; }
void TutorialWndMono::SetButtonAlpha(const float& a) {
    if (engine::ui::CanvasGroup* group = m_goBtnCG.Get()) group->SetAlpha(a);
}

// ---- Blinking image ----

void FlashImage::Awake() { image_ = GetGameObject().GetComponent<engine::ui::Image>(); }

void FlashImage::Start() {
    // Only the image is disabled, not its object, so this component stays active to run the
    // blinking.
    if (engine::ui::Image* image = image_.Get()) image->SetEnabled(false);
    StartTask(BlinkRoutine());
}

engine::Task FlashImage::BlinkRoutine() {
    float elapsed = 0.0f;
    for (;;) {
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
        if (elapsed >= kInterval) {
            // Set to zero rather than reduced by the interval, so the overshoot is dropped: with
            // frames of 0.25 seconds the switch comes at 0.75. One very long frame causes a single
            // switch.
            elapsed = 0.0f;
            if (engine::ui::Image* image = image_.Get()) image->SetEnabled(!image->Enabled());
        }
    }
}

}  // namespace screens
