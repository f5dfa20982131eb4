#pragma once
// src/gameplay/DragInput.h — turns the first touch's sideways drag into a fraction of the screen
// width once a frame and hands it to the drag handler. Lives for the whole run.

#include <functional>

#include "engine/core/Math.h"
#include "src/core/BehaviourSingleton.h"
#include "src/core/MessageDispatcher.h"

namespace gameplay {

class DragInput : public core::BehaviourSingleton<DragInput> {
    ENGINE_COMPONENT(DragInput)
public:
    engine::Vector3 lastPosition{0.0f, 0.0f, 0.0f};  // zero: no drag in progress
    bool inputEnabled = true;
    float lastDelta = 0.0f;  // pixels

    void SetDragHandler(std::function<void(float)> handler) { dragHandler_ = std::move(handler); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnInputSwitch(core::Message& message);

    std::function<void(float)> dragHandler_;
    bool listening_ = false;
};

}  // namespace gameplay
