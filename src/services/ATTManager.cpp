/*
 * Connects the game to the platform's tracking permission prompt and turns the answer into one
 * saved flag and one analytics event. Awake registers this object's name as the receiver, so it
 * has to run before a request can be answered. The answer comes back later through the method
 * bound in DeclareMethods, while the static functions talk to the platform and the saved day
 * without needing an instance.
 */
#include "src/services/ATTManager.h"

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/services/AnalyticHelper.h"
#include "src/services/ServiceStrings.h"

namespace services {

ENGINE_DEFINE_COMPONENT(ATTManager, engine::Component)

namespace {

void Fire(std::string_view name) {
    AnalyticHelper::FireEvent(std::string(name), nullptr, true, false, false);
}

}  // namespace

void ATTManager::DeclareMethods(engine::MethodList<ATTManager>& m) {
    // Binds the text name the platform calls to the member function; without this entry the answer
    // has no handler here.
    m.Add(engine::ITrackingAuthorization::kReceiverMethod, &ATTManager::OnReceiveCallback);
}

void ATTManager::Awake() {
    engine::DontDestroyOnLoad(&GetGameObject());
    engine::Platform::Tracking().SetReceiver(GetGameObject().Name());
}

void ATTManager::Start() { Fire(str::kEventAttStart); }

void ATTManager::OnReceiveCallback(const std::string& status) {
    engine::Log::Info(engine::Format(str::kLogAttAnswer, status));
    // Any status text other than the authorised one, including an empty or unknown one, is
    // reported as denied and saved as 0.
    const bool authorised = status == engine::TrackingStatusText(engine::TrackingStatus::Authorized);
    const std::string_view event = authorised ? str::kEventAttAuthorized : str::kEventAttDenied;
    engine::Log::Info(engine::Format(str::kLogAttEvent, event));
    Fire(event);
    data::GameState::SetATTResult(authorised ? 1 : 0);
}

void ATTManager::RequestAuthorizationTracking() {
    engine::Log::Info(engine::Format(str::kLogAttRequest, engine::TrackingStatusText(GetAuthorizationTrackingStatus())));
    engine::Platform::Tracking().Request();
}

// The 15th of a month in 2024 gives 2024 x 100 + 15 = 202415.
int ATTManager::DayCode(const engine::DateTime& date) { return date.Year() * 100 + date.Day(); }

bool ATTManager::CheckRequestAtt() {
    const int today = DayCode(data::Now());
    engine::Log::Info(engine::Format(str::kLogAttDay, today));
    // With no saved day the -1 differs from any real code, so the first check passes. Nothing is
    // stored here: the result stays true until RecordRequestAtt runs.
    return engine::Prefs::GetInt(str::kKeyAttRequestDay, -1) != today;
}

void ATTManager::RecordRequestAtt() {
    const int today = DayCode(data::Now());
    engine::Log::Info(engine::Format(str::kLogAttDay, today));
    engine::Prefs::SetInt(str::kKeyAttRequestDay, today);
}

engine::TrackingStatus ATTManager::GetAuthorizationTrackingStatus() { return engine::Platform::Tracking().Status(); }

}  // namespace services
