#include "src/app/StartUpWndMono.h"

#include "engine/core/TypeImpl.h"

namespace app {

ENGINE_DEFINE_COMPONENT(StartUpWndMono, engine::Component)

void StartUpWndMono::Awake() { instance_ = this; }

void StartUpWndMono::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

}  // namespace app
