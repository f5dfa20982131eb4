#pragma once
// src/services/DailyPush.h — keeps two local reminders pending on the phone: a general one at
// 12:00 and a music one at 19:00, each for the next time its hour comes.
//
// At start, at every pause and at every return the two are checked: a delivered reminder is
// cancelled and replaced by the next one; a pending one is left alone; an unavailable status
// schedules nothing. The pending ids are saved, because the phone keeps its notifications past
// the run: a new run checks the ones it left instead of scheduling a second of each kind.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/platform/Notifications.h"

namespace services {

class DailyPush : public engine::Component {
    ENGINE_COMPONENT(DailyPush)
public:
    engine::NotificationChannel defaultNotificationChannel;
    std::int32_t UniversalPushID = 0;
    std::int32_t MusicPushID = 0;

    // The next `hour`:00:00 after `now` (today when the hour has not come yet).
    static engine::DateTime NextFireTime(const engine::DateTime& now, int hour);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void Check(bool paused);
    int Schedule(int hour, std::string_view titleKey, std::string_view textKey);

    int receivedToken_ = 0;
};

}  // namespace services
