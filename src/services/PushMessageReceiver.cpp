/*
 * Two components, kept across scenes, that offer push-message handlers under fixed names. The
 * handlers of PushMessageReceiver write the event id to the log and change no state.
 */
#include "src/services/PushMessageReceiver.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/services/ServiceStrings.h"

namespace services {

ENGINE_DEFINE_COMPONENT(PushMessageReceiver, engine::Component)
ENGINE_DEFINE_COMPONENT(PushMessageBackgroundReceiver, engine::Component)

void PushMessageReceiver::DeclareMethods(engine::MethodList<PushMessageReceiver>& m) {
    // The text is the name a caller must use, so renaming the method alone leaves callers working,
    // while changing the text does not.
    m.Add("OnPushMsgReceive", &PushMessageReceiver::OnPushMsgReceive);
    m.Add("OnPushMsgClick", &PushMessageReceiver::OnPushMsgClick);
}

void PushMessageReceiver::Awake() { engine::DontDestroyOnLoad(&GetGameObject()); }

// Set in Start, which follows Awake, so instance_ does not yet point to this component during its
// own Awake.
void PushMessageReceiver::Start() { instance_ = this; }

void PushMessageReceiver::OnPushMsgReceive(const std::string& eventId) {
    engine::Log::Info(engine::Format(str::kLogPushMessage, "received", eventId));
}

void PushMessageReceiver::OnPushMsgClick(const std::string& eventId) {
    engine::Log::Info(engine::Format(str::kLogPushMessage, "tapped", eventId));
}

void PushMessageBackgroundReceiver::DeclareMethods(engine::MethodList<PushMessageBackgroundReceiver>& m) {
    m.Add("OnPushMsgReceiveForeground", &PushMessageBackgroundReceiver::OnPushMsgReceiveForeground);
    m.Add("OnPushMsgClickBackground", &PushMessageBackgroundReceiver::OnPushMsgClickBackground);
}

void PushMessageBackgroundReceiver::Awake() { engine::DontDestroyOnLoad(&GetGameObject()); }

}  // namespace services
