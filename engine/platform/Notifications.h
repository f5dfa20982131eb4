#pragma once
// engine/platform/Notifications.h — local notifications: channels, scheduling, status, and the
// events of notifications that arrive or are tapped while the game runs.
//
// Times are local wall-clock dates (engine::DateTime) on the engine's clock (Time::Now), so a
// test's stepped clock moves them. The desktop service keeps channels and notifications in
// platform/notifications.json, as the phone keeps them across runs: a notification whose time
// passes while the game is closed is delivered when it opens again (without a Received event:
// the game was not there to receive it).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/platform/Service.h"

namespace engine {

enum class NotificationImportance : std::uint8_t { None, Low, Default, High };
enum class LockScreenVisibility : std::uint8_t { Public, Private, Secret };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool showBadge = true;
    bool enableLights = false;
    bool enableVibration = false;
    bool canBypassDnd = false;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
    std::vector<std::int64_t> vibrationPattern;  // empty: the phone's own
    std::string group;                           // empty: none
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;        // local time at which it is shown
    int number = 0;           // the badge number
    bool shouldAutoCancel = false;  // removed when the player taps it
};

enum class NotificationStatus : int { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    Notification notification;
    NotificationStatus status = NotificationStatus::Unknown;
};

class INotifications : public PlatformService {
public:
    // Registers (or updates) a channel by its id.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual std::vector<NotificationChannel> Channels() const = 0;
    // Schedules a notification on a registered channel; returns its id (> 0), or -1 (logged)
    // for a channel never registered.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    // Removes a scheduled or delivered notification; unknown ids are ignored.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // Unknown for ids the phone does not hold.
    virtual NotificationStatus Status(int id) const = 0;
    // Scheduled and not yet delivered, in the order they fire.
    virtual std::vector<ScheduledNotification> Pending() const = 0;
    // The notification whose tap opened the game in this run, if any.
    virtual std::optional<ScheduledNotification> LastOpened() const = 0;

    Event<const ScheduledNotification&> Received;  // delivered while the game runs (in Poll)
    Event<const ScheduledNotification&> Opened;    // tapped by the player while the game runs
};

class DesktopNotifications final : public INotifications {
public:
    // Loads the kept channels and notifications (a malformed file is logged and set aside).
    DesktopNotifications();

    // The player taps a delivered notification: Opened fires, it becomes LastOpened and, when
    // it auto-cancels, it is removed. False for an id that is not delivered.
    bool Tap(int id);

    void RegisterChannel(const NotificationChannel& channel) override;
    std::vector<NotificationChannel> Channels() const override { return channels_; }
    int Send(const Notification& notification, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelAll() override;
    NotificationStatus Status(int id) const override;
    std::vector<ScheduledNotification> Pending() const override;
    std::optional<ScheduledNotification> LastOpened() const override { return lastOpened_; }
    // Delivers what has fallen due on the engine clock.
    void Poll() override;

private:
    void Load();
    void Save() const;
    // Marks due notifications delivered; returns them.
    std::vector<ScheduledNotification> DeliverDue();

    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> notifications_;
    std::optional<ScheduledNotification> lastOpened_;
    int nextId_ = 1;
};

}  // namespace engine
