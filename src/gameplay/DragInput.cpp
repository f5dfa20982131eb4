/*
 * Measures how far the first touch moved sideways since the previous frame and passes that on as a
 * share of the screen width. A zero lastPosition marks that no drag is running, and an input
 * message can switch the whole thing off.
 */
#include "src/gameplay/DragInput.h"

#include <any>

#include "engine/core/TypeImpl.h"
#include "engine/input/Input.h"
#include "engine/scene3d/Screen.h"
#include "src/core/EventNames.h"
#include "src/gameplay/Gamer.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(DragInput, engine::Component)

void DragInput::Start() {
    core::MessageDispatcher::AddListener(core::EventNames::InputIsEnable,
                                         core::MessageHandler(this, &DragInput::OnInputSwitch), true);
    listening_ = true;
}

void DragInput::OnDestroy() {
    BehaviourSingleton::OnDestroy();
    // Only a listener that Start added is removed, with the same arguments it was added with.
    if (listening_) {
        core::MessageDispatcher::RemoveListener(core::EventNames::InputIsEnable,
                                                core::MessageHandler(this, &DragInput::OnInputSwitch), true);
    }
}

void DragInput::OnInputSwitch(core::Message& message) {
    // The pointer form of any_cast gives null for data that is not a bool, so such a message
    // changes nothing.
    if (const bool* on = std::any_cast<bool>(&message.Data)) inputEnabled = *on;
}

void DragInput::Update() {
    Gamer* gamer = Gamer::Instance();
    if (gamer == nullptr || !gamer->isPlaying || !inputEnabled || engine::Input::TouchCount() == 0) {
        // Forgetting the position means a finger held through a pause starts a new drag where it
        // is then, without a jump.
        lastPosition = engine::Vector3(0.0f);
        return;
    }
    const engine::Touch touch = engine::Input::GetTouch(0);
    // The first frame of a drag starts from the touch itself, so its delta is 0.
    if (glm::dot(lastPosition, lastPosition) < 1e-10f) lastPosition = {touch.position.x, touch.position.y, 0.0f};
    lastDelta = touch.position.x - lastPosition.x;
    const float width = static_cast<float>(engine::Screen::Width());
    if (lastDelta > width) return;
    // On a 1080-pixel-wide screen, a move from x 300 to 354 hands over 54 / 1080 = 0.05.
    if (dragHandler_) dragHandler_(lastDelta / width);
    lastPosition = {touch.position.x, touch.position.y, 0.0f};
}

}  // namespace gameplay
