#pragma once
// src/app/StartUpWndMono.h — the view component of the start-up window.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace app {

class StartUpWndMono : public engine::Component {
    ENGINE_COMPONENT(StartUpWndMono)
public:
    // The start-up window's view while that window exists, else null.
    static StartUpWndMono* Instance() { return instance_.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<StartUpWndMono> instance_;
};

}  // namespace app
