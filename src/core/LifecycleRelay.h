#pragma once
// src/core/LifecycleRelay.h — passes its component's creation and first run on to callbacks.

#include <functional>

#include "engine/core/Component.h"

namespace core {

class LifecycleRelay : public engine::Component {
    ENGINE_COMPONENT(LifecycleRelay)
public:
    std::function<void()> onAwake;  // when the component is created, if set
    std::function<void()> onStart;  // when it first runs, if set

    void Awake() override;
    void Start() override;
};

}  // namespace core
