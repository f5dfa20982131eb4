/*
 * Awake loads the two saved notification ids, Start registers the channel and runs the first
 * Check, and every pause or return runs Check again. Check asks the platform for the status of
 * each id and calls Schedule for a reminder the platform no longer knows. Schedule sends a
 * notification for the hour worked out by NextFireTime, and Check saves the id it gets back at
 * once. The channel has to be registered before the first Check, because Schedule sends under the
 * channel's id.
 */
#include "src/services/DailyPush.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "src/data/LanguageManager.h"
#include "src/data/SavedValues.h"
#include "src/services/ServiceStrings.h"

namespace services {

ENGINE_DEFINE_COMPONENT(DailyPush, engine::Component)

namespace {

// Hours of the 24-hour clock that data::Now() follows, since Schedule compares them with that
// time.
constexpr int kUniversalHour = 12;
constexpr int kMusicHour = 19;

}  // namespace

// The hour itself counts as passed: for hour 12, 11:59 gives today at 12:00, while 12:00 and 12:30
// both give tomorrow. AddDays carries over the end of a month, so 31 January after the hour gives
// 1 February.
engine::DateTime DailyPush::NextFireTime(const engine::DateTime& now, int hour) {
    const engine::DateTime today = now.Date();
    const engine::DateTime day = now.Hour() >= hour ? today.AddDays(1) : today;
    return engine::DateTime(day.Year(), day.Month(), day.Day(), hour, 0, 0);
}

// The ids must be in place before Start calls Check. With nothing saved an id is 0, and Check asks
// for its status like that of any other id.
void DailyPush::Awake() {
    UniversalPushID = engine::Prefs::GetInt(str::kKeyUniversalPushId, 0);
    MusicPushID = engine::Prefs::GetInt(str::kKeyMusicPushId, 0);
}

void DailyPush::Start() {
    engine::DontDestroyOnLoad(&GetGameObject());
    engine::NotificationChannel& channel = defaultNotificationChannel;
    channel.id = std::string(str::kPushChannelId);
    channel.name = std::string(str::kPushChannelName);
    channel.description = std::string(str::kPushChannelDescription);
    channel.importance = engine::NotificationImportance::High;
    channel.showBadge = true;
    channel.enableLights = true;
    channel.enableVibration = true;
    channel.canBypassDnd = false;
    channel.vibrationPattern.clear();
    channel.group.clear();
    channel.lockScreenVisibility = engine::LockScreenVisibility::Private;
    auto& notifications = engine::Platform::Notifications();
    notifications.RegisterChannel(channel);
    receivedToken_ = notifications.Received.Add([](const engine::ScheduledNotification& n) {
        engine::Log::Info(engine::Format(str::kLogPushReceived, n.id, n.notification.title, n.notification.text, n.channelId));
    });
    engine::Log::Info(std::string(notifications.LastOpened() ? str::kLogPushOpenedByReminder : str::kLogPushOpenedNormally));
    // The platform reports a return when the component starts.
    Check(false);
}

void DailyPush::OnDestroy() {
    // A token of 0 means Start has not subscribed yet, as when the component is destroyed before
    // it starts.
    if (receivedToken_ != 0) engine::Platform::Notifications().Received.Remove(receivedToken_);
}

void DailyPush::OnApplicationPause(bool paused) { Check(paused); }

void DailyPush::Check(bool paused) {
    auto& notifications = engine::Platform::Notifications();
    using Status = engine::NotificationStatus;
    Status universal = notifications.Status(UniversalPushID);
    Status music = notifications.Status(MusicPushID);
    engine::Log::Info(engine::Format(str::kLogPushStatus, paused, static_cast<int>(universal), static_cast<int>(music)));
    if (universal == Status::Delivered) notifications.Cancel(UniversalPushID);
    // The statuses are read again because the cancel may have changed them: a delivered reminder
    // is replaced in this same pass only if it now reads Unknown.
    universal = notifications.Status(UniversalPushID);
    music = notifications.Status(MusicPushID);
    engine::Log::Info(engine::Format(str::kLogPushStatus, paused, static_cast<int>(universal), static_cast<int>(music)));
    if (universal == Status::Unknown) {
        UniversalPushID = Schedule(kUniversalHour, str::kKeyPushUniversalTitle, str::kKeyPushUniversalText);
        engine::Prefs::SetInt(str::kKeyUniversalPushId, UniversalPushID);
    }
    if (music == Status::Delivered) notifications.Cancel(MusicPushID);
    if (notifications.Status(MusicPushID) != Status::Unknown) return;
    MusicPushID = Schedule(kMusicHour, str::kKeyPushMusicTitle, str::kKeyPushMusicText);
    engine::Prefs::SetInt(str::kKeyMusicPushId, MusicPushID);
}

int DailyPush::Schedule(int hour, std::string_view titleKey, std::string_view textKey) {
    engine::Notification n;
    // The words are looked up at scheduling time, so a pending reminder keeps the language of that
    // moment.
    n.title = data::TextLookup::Name(titleKey);
    n.text = data::TextLookup::Name(textKey);
    n.smallIcon = n.largeIcon = std::string(str::kPushIcon);
    n.fireTime = NextFireTime(data::Now(), hour);
    n.number = 1;
    n.shouldAutoCancel = true;
    const engine::DateTime& t = n.fireTime;
    engine::Log::Info(engine::Format(str::kLogPushScheduled, t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute()));
    return engine::Platform::Notifications().Send(n, defaultNotificationChannel.id);
}

}  // namespace services
