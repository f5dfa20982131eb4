#include "src/core/Delay.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace core {

ENGINE_DEFINE_COMPONENT(Delay, engine::Component)

namespace {
// The object and every object below it, each with its own flag, so that children hidden with
// it come back with it.
void SetTreeActive(engine::GameObject& root, bool active) {
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& go) {
        go.SetActive(active);
        for (engine::Transform* child : go.GetTransform().Children()) walk(child->GetGameObject());
    };
    walk(root);
}
}  // namespace

void Delay::Start() {
    SetTreeActive(GetGameObject(), false);
    Invoke("DelayFunc", delayTime);
}

void Delay::DelayFunc() { SetTreeActive(GetGameObject(), true); }

}  // namespace core
