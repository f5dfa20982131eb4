/*
 * Runs the show of a collected card as one coroutine. Start hides the object and stores the text's
 * resting place; Show restores opacity and switches everything on before starting ShowRoutine,
 * which ends by undoing its own changes so the next Show begins from the same state.
 */
#include "src/gameplay/rings/CardOnPlayerHead.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/core/EventNames.h"
#include "src/core/GameUtils.h"
#include "src/core/MessageDispatcher.h"
#include "src/screens/ingame/IngameWnd.h"
#include "src/ui/UIRoot.h"

namespace gameplay::rings {

ENGINE_DEFINE_COMPONENT(CardOnPlayerHead, engine::Component)

namespace {
// The reward kind of a card: its icon flies to the in-game window's key icon.
constexpr int kCardKind = 64;
// Full opacity lasts about 50 frames, so at 60 frames a second the fade ends the loop before
// kRiseTime does; at 30 the time limit comes first.
constexpr float kFadePerFrame = 0.02f;
constexpr float kRiseSpeed = 0.5f;
constexpr float kRiseTime = 1.0f;
}  // namespace

void CardOnPlayerHead::Start() {
    GetGameObject().SetActive(false);
    if (m_txtTs) textStartPosition = m_txtTs->LocalPosition();
}

float CardOnPlayerHead::TextAlpha() const { return m_txt ? m_txt->GetColor().a : 0.0f; }

void CardOnPlayerHead::SetTextAlpha(float alpha) {
    if (!m_txt) return;
    engine::Color c = m_txt->GetColor();
    c.a = alpha;
    m_txt->SetColor(c);
}

void CardOnPlayerHead::Show() {
    SetTextAlpha(1.0f);
    GetGameObject().SetActive(true);
    if (m_cardGo) m_cardGo->SetActive(true);
    if (m_txt) m_txt->GetGameObject().SetActive(true);
    StartTask(ShowRoutine());
}

engine::Task CardOnPlayerHead::ShowRoutine() {
    co_await engine::WaitForSeconds(showWait);
    if (m_cardGo) m_cardGo->SetActive(false);
    // Without an in-game window the flight starts from the origin.
    engine::Vector3 start(0.0f);
    if (screens::IngameWnd::Exist()) {
        if (engine::GameObject* wnd = screens::IngameWnd::Instance().WndObject()) start = wnd->GetTransform().Position();
    }
    if (ui::UIRoot* root = ui::UIRoot::Instance()) {
        root->StartTask(core::GameUtils::DelayGetChestView(
            kCardKind, start, 1, [] { core::MessageDispatcher::SendMessage(core::EventNames::GetCardNumIngame); },
            true));
    }
    float elapsed = 0.0f;
    for (;;) {
        co_await engine::NextFrame();
        const float dt = engine::Time::DeltaTime();
        elapsed += dt;
        // The alpha is read back from the text, so two routines running together fade it twice as
        // fast. With no text it reads as 0 and the loop ends after one frame.
        SetTextAlpha(TextAlpha() - kFadePerFrame);
        if (m_txtTs) m_txtTs->Translate({0.0f, kRiseSpeed * dt, 0.0f}, engine::Space::Self);
        if (elapsed > kRiseTime || TextAlpha() <= 0.0f) break;
    }
    SetTextAlpha(0.0f);
    if (m_txtTs) m_txtTs->SetLocalPosition(textStartPosition);
    GetGameObject().SetActive(false);
}

}  // namespace gameplay::rings
