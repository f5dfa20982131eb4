#include "engine/content/Content.h"

#include <memory>

#include "engine/content/internal/ContentState.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {
namespace content_detail {
namespace {
// The state lives inside the system's closure, so it dies with the Engine's system list; this
// weak view tells whether the current Engine still has it.
std::weak_ptr<State> g_state;
}  // namespace

State::~State() {
    // The Engine is being torn down: its scene objects are gone, so templates that owned some
    // must leave the cache before anyone instantiates them.
    DropSceneBoundAssets();
}

Scene* State::HiddenScene() {
    if (hidden == nullptr) hidden = Scene::CreateHidden("Content");
    return hidden;
}

Transform* State::Staging() {
    if (!staging) staging = GameObject::CreateInScene("PoolStaging", HiddenScene(), Transform::StaticType());
    return staging ? &staging->GetTransform() : nullptr;
}

State* Current() {
    Engine* engine = Engine::Instance();
    if (engine == nullptr) return nullptr;
    auto state = g_state.lock();
    if (!state || state->engine != engine) {
        Content::Install(*engine);
        state = g_state.lock();
    }
    return state.get();
}

}  // namespace content_detail

void Content::Install(Engine& engine) {
    using content_detail::g_state;
    if (auto existing = g_state.lock(); existing && existing->engine == &engine) return;
    auto state = std::make_shared<content_detail::State>();
    state->engine = &engine;
    g_state = state;
    engine.AddSystem(FrameSlot::MainThreadQueue, "content", [state] {
        content_detail::PollResources(*state);
        content_detail::PollScenes(*state);
    });
}

bool Content::Installed() {
    auto state = content_detail::g_state.lock();
    return state && Engine::Instance() != nullptr && state->engine == Engine::Instance();
}

}  // namespace engine
