#pragma once
// src/services/AnalyticHelper.h — the one entry point through which screens report what the
// player does to the analytics services.
//
//     services::AnalyticHelper::FireEvent(services::AnalyticEvent::vk_start_play, &properties, true, false);
//
// Every event carries the returning-user flag; a paged event also carries the page the player is
// on (in lower case) when one is known. Events go to the event analytics service once the cloud
// services are READY (earlier ones are dropped, not kept), and to the install-attribution
// service whenever the caller asks for it. A double goes as a floating-point parameter, a 64-bit
// integer as an integer one, anything else as its text.
//
// The component (one for the run, on the start-up object) counts sessions: a return to the
// foreground more than 30 minutes after the last pause starts a new one. The static operations
// work without it. Main thread only.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/platform/Service.h"
#include "src/services/AnalyticEvent.h"

namespace services {

class AnalyticHelper : public engine::Component {
    ENGINE_COMPONENT(AnalyticHelper)
public:
    // The one component of the run, null before it is made.
    static AnalyticHelper* instance() { return instance_.Get(); }

    // Sends `type` under its name with `data` (made when none is given; the entries added go
    // into the given map). A returning-user entry the caller set is kept.
    static void FireEvent(AnalyticEvent type, engine::Properties* data, bool paged, bool report);
    // The same for an event by name; the returning-user entry is always written. `social` asks
    // for a social-network service, which this platform does not have.
    static void FireEvent(const std::string& name, engine::Properties* data, bool paged, bool report, bool social);
    // The common sending step; adds no entries. `data` may be null (an event without parameters).
    static void SendEvent(const std::string& name, const engine::Properties* data, bool report);
    // The first showing of a window on this device: an event named by the window-event prefix,
    // the name and the first-show suffix, without data, through SendEvent without attribution.
    static void FirstShowWndEvnet(const std::string& name);
    // Reads and saves the start day; called once after the game state is initialised.
    static void Initialize();
    static bool Initialized() { return initialized_; }
    // Makes `page` (through the location format, in lower case) the current location and sends it
    // as an event of its own.
    static void SetLocaltion(const std::string& page);
    // The user id the cloud services hand over; nothing here keeps it.
    static void SetUserProperty(const std::string& /*userId*/) {}

    // The page the player is on; empty while none is known.
    static const std::string& currentLocation() { return currentLocation_; }
    // 1 when an earlier run has already stored a start day.
    static int returningUser() { return returningUser_; }
    // Forgets what a run learned (tests that start the game twice in one process).
    static void ResetRunState();

    std::int32_t sessionID = 0;
    float sessionDuration = 0.0f;
    // Reset and saved with the session; nothing adds play time to it.
    float playDuration = 0.0f;
    engine::DateTime startActiveTime;
    engine::DateTime lastActiveTime;
    float sessionTimeMinutes = 30.0f;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnPause();
    void OnReturn();

    static inline engine::Ref<AnalyticHelper> instance_;
    static inline std::string currentLocation_;
    static inline int returningUser_ = 0;
    static inline bool initialized_ = false;
};

}  // namespace services
