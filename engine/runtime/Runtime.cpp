#include "engine/runtime/Runtime.h"

#include "engine/audio/AudioMixer.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequests.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"

namespace engine {

void Runtime::Install(Engine& engine) {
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
