#pragma once
// src/gameplay/rings/CardOnPlayerHead.h — a collected card shown above the player's head.
//
// Show puts up the card picture and its count text; a second later the card flies as an icon to
// the in-game window's key icon while the text rises and fades out; when the icon arrives the
// in-game window is told to refresh its card count. The flight lives on the interface root and
// finishes even after this component has hidden itself. The fade is counted in frames (0.02 a
// frame) and the rise in seconds, as the look was tuned at 60 frames a second.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Text.h"

namespace gameplay::rings {

class CardOnPlayerHead : public engine::Component {
    ENGINE_COMPONENT(CardOnPlayerHead)
public:
    engine::Ref<engine::GameObject> m_cardGo;  // the card picture
    engine::Ref<engine::Transform> m_txtTs;    // the count text's transform
    engine::Ref<engine::ui::WorldText> m_txt;  // the count text
    float showWait = 1.0f;                     // seconds the card stands before it flies
    engine::Vector3 textStartPosition{0.0f};

    void Start() override;
    // Shows the card and its text and starts the show; a second Show runs beside the first.
    void Show();

    static void DeclareFields(engine::FieldList<CardOnPlayerHead>& f) {
        f.Add("m_cardGo", &CardOnPlayerHead::m_cardGo);
        f.Add("m_txtTs", &CardOnPlayerHead::m_txtTs);
        f.Add("m_txt", &CardOnPlayerHead::m_txt);
    }

private:
    engine::Task ShowRoutine();
    void SetTextAlpha(float alpha);
    float TextAlpha() const;
};

}  // namespace gameplay::rings
