/*
 * Sends tracked events and user properties to the behaviour analytics service, with one static
 * switch deciding whether anything goes out. Awake settles the switch from the saved value and
 * initialises the service, Start then runs the start sequence once, and pause, return and quit
 * measure foreground time. The static senders share OpenTrack, TimeGameStart, IsGameStart and
 * pauseCount with the component. OpenTrack is false until Awake has run, so an event sent earlier
 * is dropped, not queued.
 */
#include "src/services/AnalyticDataHelper.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "src/app/AppStrings.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/SavedValues.h"
#include "src/data/SongManager.h"
#include "src/services/DeviceTypeHelper.h"
#include "src/services/ServiceStrings.h"

namespace services {

ENGINE_DEFINE_COMPONENT(AnalyticDataHelper, engine::Component)

std::string_view UserPropertyName(UserPropertyType type) {
    switch (type) {
        case UserPropertyType::total_game_time: return "total_game_time";
        case UserPropertyType::total_game_play: return "total_game_play";
        case UserPropertyType::total_star: return "total_star";
        case UserPropertyType::diamond: return "diamond";
        case UserPropertyType::total_adv_show: return "total_adv_show";
        case UserPropertyType::total_adi_show: return "total_adi_show";
        case UserPropertyType::total_song: return "total_song";
        case UserPropertyType::last_Song_id: return "last_Song_id";
        case UserPropertyType::total_car: return "total_car";
        case UserPropertyType::idfa_status: return "idfa_status";
        case UserPropertyType::version: return "version";
        case UserPropertyType::lv: return "lv";
        case UserPropertyType::ram: return "ram";
    }
    // Reached only by a number that has no enumerator, such as 7 or 8, which the enumeration
    // leaves out.
    return "unknown";
}

std::string_view TrackEventName(TrackEventType type) {
    switch (type) {
        case TrackEventType::device_active: return "device_active";
        case TrackEventType::game_start: return "game_start";
        case TrackEventType::page_show: return "page_show";
    }
    return "unknown";
}

namespace {

std::string DateText(const engine::DateTime& t) {
    // A four-digit year gives ten characters, as in 2024-03-05, so the text and its terminator
    // fit; the zero padding keeps the width fixed.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", t.Year(), t.Month(), t.Day());
    return buffer;
}

std::string DateTimeText(const engine::DateTime& t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.Year(), t.Month(), t.Day(), t.Hour(),
                  t.Minute(), t.Second());
    return buffer;
}

}  // namespace

void AnalyticDataHelper::DeclareFields(engine::FieldList<AnalyticDataHelper>& f) {
    f.Add("DefaultOpen", &AnalyticDataHelper::DefaultOpen);
}

// ---- Sending ------------------------------------------------------------------------------------

void AnalyticDataHelper::Track(std::string_view eventName, const engine::Properties& properties) {
    // SongFail and SendReturn have no test of their own and rely on this one.
    if (!OpenTrack) return;
    engine::Log::Info(std::string(core::str::kLogAnalyticEvent) + std::string(eventName));
    engine::Platform::BehaviourAnalytics().Track(std::string(eventName), properties);
}

void AnalyticDataHelper::SetUserProperty(UserPropertyType type, const engine::PropertyValue& value) {
    // UserSet does not pass through Track, so the switch has to be tested here as well.
    if (!OpenTrack) return;
    engine::Properties properties;
    properties.Assign(std::string(UserPropertyName(type)), value);
    engine::Platform::BehaviourAnalytics().UserSet(properties);
}

void AnalyticDataHelper::SetPageShow(const std::string& pageName, const engine::Properties* properties, int songId) {
    if (!OpenTrack) return;
    // A given map is sent exactly as it is: pageName and songId are then ignored, so a caller who
    // wants them sent puts them into the map.
    if (properties != nullptr) {
        Track(TrackEventName(TrackEventType::page_show), *properties);
        return;
    }
    engine::Properties map;
    map.Assign(std::string(str::kPropPageName), pageName);
    if (songId != 0) {
        map.Assign(std::string(str::kPropSongId), static_cast<std::int32_t>(songId));
        const auto song = data::SongManager::Instance().GetItem(songId);
        // An id for which the song manager has no song still sends the event, with an empty name
        // beside the id.
        map.Assign(std::string(str::kPropSongName), song ? song->Name : std::string());
    }
    Track(TrackEventName(TrackEventType::page_show), map);
}

void AnalyticDataHelper::SongFail(int sortId, float deathSeconds) {
    // Sort id 5 is the last one sent, under the prefix followed by 5; sort id 6 sends nothing.
    if (sortId > 5) return;
    engine::Properties map;
    map.Assign(std::string(str::kPropDeathTime), static_cast<double>(deathSeconds));
    // Track keeps to the tracking switch: with tracking off nothing reaches the service.
    Track(std::string(str::kEventSongFailPrefix) + std::to_string(sortId), map);
}

// Measures from TimeGameStart and then moves that mark to now, so no stretch is counted twice.
// With a start at 10:00:00, a pause at 10:05:00 sends 300 seconds; a return at 10:20:00 sets a new
// mark, and a quit at 10:21:00 sends 60, leaving the quarter of an hour in the background out.
void AnalyticDataHelper::RecordGameTime() {
    if (!OpenTrack || !IsGameStart) return;
    const engine::DateTime now = data::Now();
    const double seconds = now.SecondsSince(TimeGameStart);
    TimeGameStart = now;
    engine::Properties map;
    map.Assign(std::string(str::kPropGameSeconds), seconds);
    Track(str::kEventGameTime, map);
}

void AnalyticDataHelper::SendReturn() {
    engine::Properties map;
    // The count rises on a pause, before the matching return, so the return events of a normal
    // start-up carry false and those after a real pause carry true.
    map.Assign(std::string(str::kPropHasPaused), pauseCount > 0);
    Track(str::kEventReturn, map);
}

// The choice saved in Prefs stays, so the next Awake reads the same switch again. TimeGameStart
// keeps its old value, which RecordGameTime does not use while IsGameStart is false.
void AnalyticDataHelper::ResetRunState() {
    OpenTrack = false;
    IsGameStart = false;
    pauseCount = 0;
}

// ---- Life -----------------------------------------------------------------------------------------

void AnalyticDataHelper::Awake() {
    // Written only while the key is absent, so changing DefaultOpen has no effect on an
    // installation that has already started once.
    if (!engine::Prefs::HasKey(str::kKeyTrackState)) engine::Prefs::SetInt(str::kKeyTrackState, DefaultOpen ? 1 : 0);
    // Only a saved 1 switches tracking on; any other number leaves it off.
    OpenTrack = engine::Prefs::GetInt(str::kKeyTrackState, -1) == 1;
    if (!OpenTrack) {
        engine::Log::Info(std::string(str::kLogTrackOff));
        return;
    }
    auto& behaviour = engine::Platform::BehaviourAnalytics();
    // Done in Awake because the start sequence, which runs from Start, already uses the service.
    behaviour.Initialize(engine::Platform::Setting(engine::IBehaviourAnalytics::kAppIdSetting));
    behaviour.CalibrateTime(
        engine::Platform::Setting(std::string(str::kSettingTimeServer), std::string(str::kDefaultTimeServer)));
}

void AnalyticDataHelper::Start() {
    // IsGameStart is static, so a second component in the same run does not repeat the sequence.
    if (OpenTrack && !IsGameStart) StartSequence();
    // The platform reports a return when the component starts: the return event goes out a
    // second time at start-up, as the platform reports it.
    OnReturn();
}

void AnalyticDataHelper::StartSequence() {
    TimeGameStart = data::Now();
    IsGameStart = true;
    // The service's ids stay out of the log.
    engine::Log::Info(std::string(str::kLogTrackerStarted));
    auto& behaviour = engine::Platform::BehaviourAnalytics();
    const auto& device = engine::Platform::Device();
    // Without an account the star total is sent as 0.
    const int stars = data::GameState::mAccount ? data::GameState::mAccount->TotalStar() : 0;
    engine::Properties super;
    super.Assign(std::string(str::kSuperDeviceType), std::string(DeviceFormFactorName(DeviceTypeHelper::GetDeviceType())));
    super.Assign(std::string(str::kSuperDeviceModel), device.DeviceModel());
    super.Assign(std::string(str::kSuperRam), static_cast<std::int32_t>(device.SystemMemorySizeMb()));
    super.Assign(std::string(str::kSuperChannel), data::GameState::OtherChannel());
    super.Assign(std::string(str::kSuperFirstPlay), data::GameState::IsFirstPlayTime);
    super.Assign(std::string(str::kSuperActorId), static_cast<std::int32_t>(data::GameState::SelectedPlayerId()));
    super.Assign(std::string(str::kSuperTotalStar), static_cast<std::int32_t>(stars));
    super.Assign(std::string(str::kSuperFixedKey), std::string(str::kSuperFixedValue));
    // Set ahead of the first event of the sequence, so that device_active, game_start and the
    // return event carry these values. They are a snapshot: stars won later do not change the
    // total set here.
    behaviour.SetSuperProperties(super);

    if (!data::GameState::IsNoFirstGame()) {
        engine::Log::Error(std::string(str::kLogFirstGame));
        // Goes straight to the service and not through Track; Start has already tested the switch.
        behaviour.TrackFirst(std::string(TrackEventName(TrackEventType::device_active)));
    }

    engine::DateTime firstOpen;
    if (!engine::DateTime::TryParse(engine::Prefs::GetString(app::str::kKeyFirstOpenDate, str::kDateNeverRead), firstOpen)) {
        engine::DateTime::TryParse(str::kDateNeverRead, firstOpen);
    }
    // The year 2000 is taken to mean that no date was recorded. On 2024-03-05 a parsed 2000-01-01
    // is sent as 2024-03-05, while a parsed 2023-11-20 is sent unchanged.
    if (firstOpen.Year() == 2000) firstOpen = data::Now();
    engine::Properties once;
    once.Assign(std::string(str::kUserFirstOpenDate), DateText(firstOpen));
    behaviour.UserSetOnce(once);
    engine::Properties login;
    login.Assign(std::string(str::kUserLastLogin), DateTimeText(data::Now()));
    behaviour.UserSet(login);

    StartAttribution();

    engine::Properties start;
    start.Assign(std::string(str::kPropFirstPlay), data::GameState::IsFirstPlayTime);
    Track(TrackEventName(TrackEventType::game_start), start);
    SendReturn();
    // Automatic tracking is enabled last, after the super properties are set and the sequence has
    // issued its own events.
    behaviour.EnableAutoTrack(engine::IBehaviourAnalytics::AllAutoTrack);
}

// Runs only from StartSequence, so it depends on the tracking switch too. Both ids come from the
// behaviour service, which must be initialised by then, and they are handed over before Start so
// that attribution has them from the beginning.
void AnalyticDataHelper::StartAttribution() {
    auto& behaviour = engine::Platform::BehaviourAnalytics();
    engine::TextValues extra;
    extra.Assign(std::string(str::kAttributionDistinctId), behaviour.DistinctId());
    extra.Assign(std::string(str::kAttributionDeviceId), behaviour.DeviceId());
    auto& attribution = engine::Platform::Attribution();
    attribution.SetAdditionalData(extra);
    attribution.Start(engine::Platform::Setting(engine::IAttribution::kDevKeySetting));
}

void AnalyticDataHelper::OnApplicationPause(bool paused) {
    if (paused) {
        RecordGameTime();
        ++pauseCount;
    } else {
        OnReturn();
    }
}

void AnalyticDataHelper::OnReturn() {
    TimeGameStart = data::Now();
    SendReturn();
}

// Sends the last stretch of play, from the latest mark up to the quit.
void AnalyticDataHelper::OnApplicationQuit() { RecordGameTime(); }

}  // namespace services
