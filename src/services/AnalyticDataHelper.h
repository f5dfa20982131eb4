#pragma once
// src/services/AnalyticDataHelper.h — the second analytics front end: tracked events with
// properties for the behaviour analytics service, the player's user properties, the super
// properties sent with every tracked event, foreground time, and the start of install attribution.
//
//     services::AnalyticDataHelper::Track("shop_open", properties);
//
// Tracking is decided once per installation: the first start saves the component's DefaultOpen,
// later starts read it back. While it is off nothing at all reaches the behaviour service. The
// component rides on the start-up object's tracker child, which the start-up component activates
// when the game is ready; its start sequence then runs once. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/platform/Service.h"

namespace services {

// User properties; a property is sent under its value's name.
enum class UserPropertyType : int {
    total_game_time = 0,
    total_game_play = 1,
    total_star = 2,
    diamond = 3,
    total_adv_show = 4,
    total_adi_show = 5,
    total_song = 6,
    last_Song_id = 9,
    total_car = 10,
    idfa_status = 11,
    version = 12,
    lv = 13,
    ram = 14,
};
std::string_view UserPropertyName(UserPropertyType type);

// The built-in tracked events, sent under their values' names.
enum class TrackEventType : int { device_active, game_start, page_show };
std::string_view TrackEventName(TrackEventType type);

class AnalyticDataHelper : public engine::Component {
    ENGINE_COMPONENT(AnalyticDataHelper)
public:
    static void DeclareFields(engine::FieldList<AnalyticDataHelper>& f);

    // The tracking state saved on the very first start.
    bool DefaultOpen = true;

    static inline bool OpenTrack = false;
    static inline engine::DateTime TimeGameStart;
    static inline bool IsGameStart = false;
    static inline std::int32_t pauseCount = 0;

    static void Track(std::string_view eventName, const engine::Properties& properties = {});
    static void SetUserProperty(UserPropertyType type, const engine::PropertyValue& value);
    // `page_show`: with no map, the page and (for a song id other than 0) the song's id and name.
    static void SetPageShow(const std::string& pageName, const engine::Properties* properties, int songId);
    // The song-fail event for sort ids up to 5, with the time of death.
    static void SongFail(int sortId, float deathSeconds);
    // Sends the foreground seconds since the last measurement.
    static void RecordGameTime();

    // Kept for the callers that report totals; the services take these from events instead.
    static void SetAddTotalAdvShow(int /*value*/) {}
    static void SetAddTotalAdiShow(int /*value*/) {}
    static void SetAddTotalSong(int /*value*/) {}
    static void SetTotalDiamond(int /*value*/) {}

    // Forgets what a run learned (tests that start the game twice in one process).
    static void ResetRunState();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void StartSequence();
    static void StartAttribution();
    static void SendReturn();
    void OnReturn();
};

}  // namespace services
