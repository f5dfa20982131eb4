/*
 * Runs one timed sequence per call of Show: sound and text first, then a one-second hold, the
 * flight of the marker, and a number that drifts up while it fades. The object switches itself off
 * at the end, so Show has to activate it before starting the task. Start records the number's
 * resting position, which the sequence restores for the next use.
 */
#include "src/screens/ingame/IngameCard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/core/MessageDispatcher.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/ingame/IngameStrings.h"
#include "src/ui/UIRoot.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(IngameCard, engine::Component)

namespace {
constexpr int kFlyKindCard = 64;
}

void IngameCard::DeclareFields(engine::FieldList<IngameCard>& f) {
    f.Add("m_txt", &IngameCard::m_txt);
    f.Add("m_txtRts", &IngameCard::m_txtRts);
    f.Add("m_cardGo", &IngameCard::m_cardGo);
    f.Add("m_effect", &IngameCard::m_effect);
}

// Hidden until the first Show. The position is taken here, before a drift can change it.
void IngameCard::Start() {
    GetGameObject().SetActive(false);
    if (m_txtRts) m_txtStartPos = m_txtRts->AnchoredPosition();
}

void IngameCard::Show(int num) {
    if (gameplay::MusicPlayer* music = gameplay::MusicPlayer::Instance()) music->PlaySound(core::GameConst::Add_Diamond_Sound);
    if (m_txt) m_txt->SetText(std::string(str::kIngCardPrefix) + std::to_string(num));
    GetGameObject().SetActive(true);
    StartTask(FlyToChestRoutine());
}

engine::Task IngameCard::FlyToChestRoutine() {
    if (m_effect) m_effect->Play();
    if (m_cardGo) m_cardGo->SetActive(true);
    if (m_txt) m_txt->GetGameObject().SetActive(true);
    co_await engine::WaitForSeconds(1.0f);
    if (ui::UIRoot* root = ui::UIRoot::Existing()) {
        // The flight runs as a task of the UI root rather than of this card, which switches itself
        // off later in this routine.
        root->StartTask(core::GameUtils::DelayGetChestView(kFlyKindCard, GetTransform().Position(), 1,
                                                           [] { core::MessageDispatcher::SendMessage(core::EventNames::GetCardNumIngame); },
                                                           false));
    }
    co_await engine::WaitForSeconds(0.1f);
    if (m_cardGo) m_cardGo->SetActive(false);
    float elapsed = 0.0f;
    const float speed = 0.5f;
    float alpha = 1.0f;
    while (true) {
        co_await engine::NextFrame();
        const float dt = engine::Time::DeltaTime();
        elapsed += dt;
        // Kept as the game has it: the fade is counted per frame, the life in time.
        if (m_txt) {
            engine::Color c = m_txt->GetColor();
            c.a = alpha;
            m_txt->SetColor(c);
        }
        // At 60 frames per second alpha is about 0.4 when the one-second limit ends the loop;
        // above roughly 100 frames per second alpha runs out first.
        alpha -= 0.01f;
        if (m_txtRts) {
            const engine::Vector2 p = m_txtRts->AnchoredPosition();
            m_txtRts->SetAnchoredPosition({p.x, p.y + speed * dt});
        }
        if (elapsed > 1.0f || alpha <= 0.0f) break;
    }
    if (m_txt) {
        engine::Color c = m_txt->GetColor();
        // Undoes the fade and, below, the drift, so that the next Show starts opaque and in place.
        c.a = 1.0f;
        m_txt->SetColor(c);
    }
    if (m_txtRts) m_txtRts->SetAnchoredPosition(m_txtStartPos);
    GetGameObject().SetActive(false);
}

}  // namespace screens
