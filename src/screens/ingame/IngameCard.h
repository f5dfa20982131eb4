#pragma once
// src/screens/ingame/IngameCard.h — the card pop of the heads-up display: a card picture with a
// number, a card marker flown to the display's key icon (whose landing refreshes the card
// counter through the in-game-card message) and the number floating away. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace screens {

class IngameCard : public engine::Component {
    ENGINE_COMPONENT(IngameCard)
public:
    engine::Ref<engine::ui::Text> m_txt;
    engine::Ref<engine::ui::RectTransform> m_txtRts;
    engine::Ref<engine::GameObject> m_cardGo;
    engine::Ref<engine::ParticleSystem> m_effect;
    engine::Vector2 m_txtStartPos{};

    // Shows the card with `num` and starts its flight.
    void Show(int num);

    void Start() override;
    static void DeclareFields(engine::FieldList<IngameCard>& f);

private:
    engine::Task FlyToChestRoutine();
};

}  // namespace screens
