#pragma once
// src/services/AnalyticDataHelper.h — behaviour analytics: named events with properties, and the
// user properties the game keeps up to date.
//
// While tracking is on, an event's name is written to the engine's log and the event goes to
// the behaviour-analytics service; while it is off, nothing is sent. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Service.h"
#include "src/core/Strings.h"

namespace services {

// User properties by their names (the value names are what the service receives).
enum class UserPropertyType : int { last_Song_id = 9, lv = 13, ram = 14 };

inline std::string_view UserPropertyName(UserPropertyType type) {
    switch (type) {
        case UserPropertyType::last_Song_id: return "last_Song_id";
        case UserPropertyType::lv: return "lv";
        case UserPropertyType::ram: return "ram";
    }
    return "unknown";
}

class AnalyticDataHelper {
public:
    static bool IsTracking() { return tracking_; }
    static void SetTracking(bool on) { tracking_ = on; }

    static void Track(std::string_view eventName, const engine::Properties& properties = {}) {
        if (!tracking_) return;
        engine::Log::Info(std::string(core::str::kLogAnalyticEvent) + std::string(eventName));
        engine::Platform::BehaviourAnalytics().Track(std::string(eventName), properties);
    }

    static void SetUserProperty(UserPropertyType type, const engine::PropertyValue& value) {
        if (!tracking_) return;
        engine::Properties properties;
        properties.Assign(std::string(UserPropertyName(type)), value);
        engine::Platform::BehaviourAnalytics().UserSet(properties);
    }

    // Kept for the screens that report totals; the services take these from events instead.
    static void SetTotalDiamond(int /*value*/) {}
    static void SetAddTotalSong(int /*value*/) {}

private:
    static inline bool tracking_ = true;
};

}  // namespace services
