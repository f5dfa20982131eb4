/*
 * Adds shared entries to events, passes them to event analytics, install attribution or both, and
 * counts play sessions. Both FireEvent overloads complete the property map and hand it to
 * SendEvent, which makes the service calls. SetLocaltion supplies the page that later paged events
 * carry and Initialize the returning-user flag, so each has to run before the events that need it.
 * Session counting belongs to the component: OnPause adds up foreground time and OnReturn decides
 * whether a new session begins.
 */
#include "src/services/AnalyticHelper.h"

#include <variant>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "src/core/GameLog.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/services/CloudServiceStarter.h"
#include "src/services/ServiceStrings.h"
#include "src/ui/UiStrings.h"

namespace services {

ENGINE_DEFINE_COMPONENT(AnalyticHelper, engine::Component)

namespace {

const char* CloudStatusName() {
    const CloudServiceStarter* starter = CloudServiceStarter::Instance();
    // A starter that does not exist yet is reported as INIT, just like one that has not finished.
    const CloudServiceStatus status = starter != nullptr ? starter->cloudStatus : CloudServiceStatus::INIT;
    switch (status) {
        case CloudServiceStatus::READY: return "READY";
        case CloudServiceStatus::FAILED: return "FAILED";
        case CloudServiceStatus::INIT: break;
    }
    return "INIT";
}

bool CloudReady() {
    const CloudServiceStarter* starter = CloudServiceStarter::Instance();
    return starter != nullptr && starter->cloudStatus == CloudServiceStatus::READY;
}

void AddReturningUser(engine::Properties& map, bool keepCallers) {
    const std::string key(core::str::kAnalyticReturningUser);
    if (keepCallers && map.Contains(key)) return;
    map.Assign(key, static_cast<std::int32_t>(AnalyticHelper::returningUser()));
}

}  // namespace

// ---- Sending ------------------------------------------------------------------------------------

void AnalyticHelper::FireEvent(AnalyticEvent type, engine::Properties* data, bool paged, bool report) {
    engine::Properties own;
    // The entries are written into the caller's own map when there is one. A map used again for a
    // second event therefore keeps the location of the first here, whereas the overload by name
    // writes the current one.
    engine::Properties& map = data != nullptr ? *data : own;
    AddReturningUser(map, true);
    const std::string location(str::kAnalyticLocation);
    if (paged && !currentLocation_.empty() && !map.Contains(location)) {
        map.Assign(location, engine::ToLowerAscii(currentLocation_));
    }
    SendEvent(std::string(AnalyticEventName(type)), &map, report);
}

void AnalyticHelper::FireEvent(const std::string& name, engine::Properties* data, bool paged, bool report,
                               bool /*social*/) {
    engine::Properties own;
    engine::Properties& map = data != nullptr ? *data : own;
    // Callers never set the flag on a named event: it is written over whatever the map holds.
    AddReturningUser(map, false);
    if (paged && !currentLocation_.empty()) {
        map.Assign(std::string(str::kAnalyticLocation), engine::ToLowerAscii(currentLocation_));
    }
    SendEvent(name, &map, report);
}

void AnalyticHelper::SendEvent(const std::string& name, const engine::Properties* data, bool report) {
    const bool ready = CloudReady();
    if (data == nullptr) {
        core::GameLog::Debug(str::kLogAnalyticNamed, name);
        core::GameLog::Debug(str::kLogAnalyticCloud, CloudStatusName());
        if (ready) engine::Platform::EventAnalytics().LogEvent(name);
        if (report) engine::Platform::Attribution().LogEvent(name, {});
        return;
    }
    core::GameLog::Debug(str::kLogAnalyticCloud, CloudStatusName());
    if (ready) {
        std::vector<engine::AnalyticsParameter> parameters;
        parameters.reserve(data->Size());
        for (const auto& [key, value] : *data) {
            // get_if matches only the type the value holds and converts nothing: 2.5 held as a
            // double stays a number, while a value held as neither of the two tested types goes
            // out as text.
            if (const double* d = std::get_if<double>(&value)) {
                parameters.push_back({key, *d});
            } else if (const std::int64_t* i = std::get_if<std::int64_t>(&value)) {
                parameters.push_back({key, *i});
            } else {
                parameters.push_back({key, engine::PropertyText(value)});
            }
        }
        core::GameLog::Debug(str::kLogAnalyticSend, name, parameters.size());
        engine::Platform::EventAnalytics().LogEvent(name, parameters);
    }
    // Independent of the cloud status: with the cloud FAILED the event still reaches attribution.
    // Every value becomes text here, numbers included.
    if (report) {
        engine::TextValues texts;
        for (const auto& [key, value] : *data) texts.Assign(key, engine::PropertyText(value));
        core::GameLog::Debug(str::kLogAnalyticAttribution, name);
        engine::Platform::Attribution().LogEvent(name, texts);
    }
}

// No record of shown windows is kept here, so calling this only for the first showing is up to the
// caller.
void AnalyticHelper::FirstShowWndEvnet(const std::string& name) {
    SendEvent(std::string(ui::str::kWindowEventPrefix) + name + std::string(ui::str::kFirstShowSuffix), nullptr, false);
}

void AnalyticHelper::SetLocaltion(const std::string& page) {
    // Stored before sending because the location itself is the event's name. Only the page is put
    // in lower case here; FireEvent lowers the whole text, the format's own letters included.
    currentLocation_ = engine::Format(str::kLocationFormat, engine::ToLowerAscii(page));
    SendEvent(currentLocation_, nullptr, false);
}

void AnalyticHelper::Initialize() {
    core::GameLog::Warn(str::kLogAnalyticChannel, data::GameState::OtherChannel());
    // The old day must be read before today's is written. A first run finds nothing, reads 0 and
    // gets flag 0; the next run finds the saved day, say 65, and gets 1. A second call in the same
    // run would find the day just saved.
    returningUser_ = engine::Prefs::GetInt(str::kKeyAnalyticStartDay, 0) > 0 ? 1 : 0;
    engine::Prefs::SetInt(str::kKeyAnalyticStartDay, data::Now().DayOfYear());
    initialized_ = true;
}

void AnalyticHelper::ResetRunState() {
    currentLocation_.clear();
    returningUser_ = 0;
    initialized_ = false;
}

// ---- Sessions -----------------------------------------------------------------------------------

void AnalyticHelper::Awake() {
    // The first component stays. A later one destroys its whole game object, so anything else on
    // that object goes with it.
    if (instance_ && instance_.Get() != this) {
        engine::Destroy(&GetGameObject());
        return;
    }
    instance_ = this;
    // Both marks start at now, so the OnReturn made from Start measures a gap of about zero and
    // opens no session.
    lastActiveTime = startActiveTime = data::Now();
}

// The platform reports a return once right after the component is made.
void AnalyticHelper::Start() {
    if (instance_.Get() == this) OnReturn();
}

void AnalyticHelper::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the component that stays.
    if (instance_.Get() == this) instance_.Reset();
}

void AnalyticHelper::OnApplicationPause(bool paused) {
    if (instance_.Get() != this) return;
    if (paused) OnPause();
    else OnReturn();
}

void AnalyticHelper::OnPause() {
    const engine::DateTime now = data::Now();
    lastActiveTime = now;
    // Adds only the stretch since the last return: 120 seconds of play, a short break and 60 more
    // seconds give 180.
    sessionDuration += static_cast<float>(now.SecondsSince(startActiveTime));
    engine::Prefs::SetFloat(str::kKeySessionDuration, sessionDuration);
    engine::Prefs::SetFloat(str::kKeyPlayDuration, playDuration);
}

void AnalyticHelper::OnReturn() {
    const engine::DateTime now = data::Now();
    // The limit of 30 minutes is 1800 seconds and the test is strict. After a pause at 12:00:00, a
    // return at 12:30:00 continues the session and one at 12:30:01 starts a new one. The zeroed
    // durations are saved only at the next pause.
    if (now.SecondsSince(lastActiveTime) > static_cast<double>(sessionTimeMinutes) * 60.0) {
        sessionDuration = 0.0f;
        playDuration = 0.0f;
        ++sessionID;
        engine::Prefs::SetInt(str::kKeySessionNumber, sessionID);
        lastActiveTime = now;
        core::GameLog::Debug(str::kLogAnalyticSession, sessionID);
    }
    // Moved on every return, new session or not, so that time in the background is not added to
    // the session.
    startActiveTime = now;
}

}  // namespace services
