#pragma once
// src/services/AnalyticHelper.h — the one entry point through which screens report what the
// player does to the analytics services.
//
// Every event carries the returning-user flag; a paged event also carries the page the player is
// on (in lower case) when one is known. Events go to the event analytics service, and to the
// install-attribution service when the caller asks for it. Main thread only.

#include <string>
#include <string_view>

#include "engine/platform/Service.h"
#include "src/services/AnalyticEvent.h"

namespace services {

class AnalyticHelper {
public:
    // Sends `type` under its name with `data` (made when none is given; the entries added go
    // into the given map).
    static void FireEvent(AnalyticEvent type, engine::Properties* data, bool paged, bool report);
    // The same for an event by name; `social` asks for the social-network service too, which this
    // platform does not have.
    static void FireEvent(const std::string& name, engine::Properties* data, bool paged, bool report, bool social);
    // The first showing of a window on this device: an event named by the window-event prefix,
    // the name and the first-show suffix (the words of the window's saved first-show key),
    // without data, to the event analytics service only.
    static void FirstShowWndEvnet(const std::string& name);
    // Marks the front end as set up; called once the tables are in.
    static void Initialize();
    static bool Initialized() { return initialized_; }
    // The user id the cloud services hand over; nothing here keeps it.
    static void SetUserProperty(const std::string& /*userId*/) {}

    // The page the player is on; empty while none is known.
    static const std::string& currentLocation() { return currentLocation_; }
    // 1 when an earlier run has already stored a start day.
    static int returningUser() { return returningUser_; }

private:
    static void SendEvent(const std::string& name, const engine::Properties& data, bool report);

    static inline std::string currentLocation_;
    static inline int returningUser_ = 0;
    static inline bool initialized_ = false;
};

}  // namespace services
