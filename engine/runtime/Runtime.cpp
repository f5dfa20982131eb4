#include "engine/runtime/Runtime.h"

#include "engine/anim/Anim.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/Resources.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequests.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/scene3d/Model.h"
#include "engine/scene3d/Scene3D.h"
#include "engine/store/Prefs.h"

namespace engine {
namespace {

std::string AsText(std::span<const std::uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

// Asset kinds of the world modules, loaded by path like every other resource.
void RegisterWorldLoaders() {
    Resources::RegisterLoader("Model", {".gltf", ".glb"}, [](const std::string& file, std::span<const std::uint8_t> bytes) {
        const std::string hint = file.size() > 4 && file.ends_with(".glb") ? "glb" : "gltf";
        return std::static_pointer_cast<Asset>(Model::LoadFromMemory(bytes.data(), bytes.size(), hint, file));
    });
    Resources::RegisterLoader("AnimationClip", {".anim.json"}, [](const std::string& file, std::span<const std::uint8_t> bytes) {
        return std::static_pointer_cast<Asset>(AnimationClip::LoadFromJson(AsText(bytes), file));
    });
    Resources::RegisterLoader(
        "AnimatorController", {".controller.json"}, [](const std::string& file, std::span<const std::uint8_t> bytes) {
            // Clips named by a state and not embedded load from the controller's folder.
            const std::string folder = file.substr(0, file.find_last_of('/') + 1);
            auto resolver = [folder](const std::string& name) {
                return Resources::Load<AnimationClip>(folder + name);
            };
            return std::static_pointer_cast<Asset>(AnimatorController::LoadFromJson(AsText(bytes), file, resolver));
        });
}

}  // namespace

void Runtime::Install(Engine& engine) {
    RegisterWorldLoaders();
    Scene3D::Install(engine);
    Anim::Install(engine);
    Content::Install(engine);
    Input::Install(engine);
    Physics::Install(engine);
    Platform::Install(engine);
    engine.AddSystem(FrameSlot::WebPolling, "web requests", [] { WebRequests::Poll(); });
    // Headless, the mixer moves with the frame clock so song time in tests is exact; with a
    // device the device pulls the mixer and this does nothing.
    engine.AddSystem(FrameSlot::Time, "audio", [] { AudioMixer::Instance().Advance(Time::UnscaledDeltaTime()); });
    engine.AddSystem(FrameSlot::PrefsFlush, "saved settings", [] { Prefs::FlushFrame(); });
    engine.PauseChanged.Add([](bool paused) {
        if (paused) Prefs::FlushFrame();
    });
    engine.Quitting.Add([] {
        Prefs::FlushFrame();
        WebRequests::Shutdown();
    });
}

void Runtime::Shutdown() {
    WebRequests::Shutdown();
    Prefs::Close();
}

}  // namespace engine
