/*
 * Keeps notification channels and scheduled notifications in memory and mirrors them to a JSON
 * state file, so both survive a restart. The constructor loads that file through Validate, and
 * each method that changes the two lists writes the whole document back with Save. A notification
 * enters as Scheduled in Send, turns Delivered in DeliverDue once the engine clock reaches its
 * fire time, and can then be opened with Tap. Poll drives delivery while the game runs and raises
 * Received; Tap raises Opened. In both, the state is updated and saved before the event goes out.
 */
#include "engine/platform/Notifications.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/internal/StateFile.h"

namespace engine {

using nlohmann::json;

namespace {

constexpr const char* kFile = "notifications.json";

DateTime Now() { return DateTime::FromTimePoint(Time::Now()); }

// Fire times are stored as whole milliseconds since the system clock's epoch; anything finer is
// cut off. FromMillis is the inverse used on loading, so the two must keep the same unit.
std::int64_t ToMillis(const DateTime& t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.ToTimePoint().time_since_epoch()).count();
}

DateTime FromMillis(std::int64_t ms) {
    return DateTime::FromTimePoint(std::chrono::system_clock::time_point(std::chrono::milliseconds(ms)));
}

// The keys and value types written here are the ones Validate demands and ChannelFrom reads. A
// field added in one place has to be added in all three, and files written before that would then
// fail Validate.
json ChannelJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", static_cast<int>(c.importance)},
            {"showBadge", c.showBadge},
            {"enableLights", c.enableLights},
            {"enableVibration", c.enableVibration},
            {"canBypassDnd", c.canBypassDnd},
            {"lockScreenVisibility", static_cast<int>(c.lockScreenVisibility)},
            {"vibrationPattern", c.vibrationPattern},
            {"group", c.group}};
}

// A kept document is read only after Validate has accepted it, so these reads cannot fail.
NotificationChannel ChannelFrom(const json& j) {
    NotificationChannel c;
    c.id = j["id"].get<std::string>();
    c.name = j["name"].get<std::string>();
    c.description = j["description"].get<std::string>();
    c.importance = static_cast<NotificationImportance>(j["importance"].get<int>());
    c.showBadge = j["showBadge"].get<bool>();
    c.enableLights = j["enableLights"].get<bool>();
    c.enableVibration = j["enableVibration"].get<bool>();
    c.canBypassDnd = j["canBypassDnd"].get<bool>();
    c.lockScreenVisibility = static_cast<LockScreenVisibility>(j["lockScreenVisibility"].get<int>());
    c.vibrationPattern = j["vibrationPattern"].get<std::vector<std::int64_t>>();
    c.group = j["group"].get<std::string>();
    return c;
}

// Flattens the notification and its bookkeeping into one object. Some keys differ from the member
// names ("channel" for channelId, "autoCancel" for shouldAutoCancel), so NotificationFrom and
// Validate must use the same spelling.
json NotificationJson(const ScheduledNotification& s) {
    const Notification& n = s.notification;
    return {{"id", s.id},
            {"channel", s.channelId},
            {"title", n.title},
            {"text", n.text},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"fireTime", ToMillis(n.fireTime)},
            {"number", n.number},
            {"autoCancel", n.shouldAutoCancel},
            {"status", static_cast<int>(s.status)}};
}

ScheduledNotification NotificationFrom(const json& j) {
    ScheduledNotification s;
    s.id = j["id"].get<int>();
    s.channelId = j["channel"].get<std::string>();
    s.notification.title = j["title"].get<std::string>();
    s.notification.text = j["text"].get<std::string>();
    s.notification.smallIcon = j["smallIcon"].get<std::string>();
    s.notification.largeIcon = j["largeIcon"].get<std::string>();
    s.notification.fireTime = FromMillis(j["fireTime"].get<std::int64_t>());
    s.notification.number = j["number"].get<int>();
    s.notification.shouldAutoCancel = j["autoCancel"].get<bool>();
    s.status = static_cast<NotificationStatus>(j["status"].get<int>());
    return s;
}

// Tells whether the key exists with the given JSON type; a missing key and a wrong type both give
// false.
bool Has(const json& j, const char* key, json::value_t type) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    // The JSON parser stores a non-negative integer as number_unsigned, so comparing the exact
    // type would reject an ordinary value such as 5. is_number_integer accepts both the signed and
    // the unsigned form.
    if (type == json::value_t::number_integer) return it->is_number_integer();
    return it->type() == type;
}

// Checks the whole document before anything is loaded, so one bad entry rejects all of it instead
// of leaving half-filled lists. On failure, error receives the reason.
bool Validate(const json& doc, std::string& error) {
    using T = json::value_t;
    if (!doc.is_object() || !Has(doc, "nextId", T::number_integer) || !Has(doc, "channels", T::array) ||
        !Has(doc, "notifications", T::array)) {
        error = "expected nextId, channels and notifications";
        return false;
    }
    for (const json& c : doc["channels"]) {
        // The order of this chain matters: each && stops at the first failure, so the range tests
        // at the end read only values whose presence and type are already proven. The limits 0 to
        // 3 and 0 to 2 match the enumerators of NotificationImportance and LockScreenVisibility,
        // and must grow with them.
        const bool ok = c.is_object() && Has(c, "id", T::string) && Has(c, "name", T::string) &&
                        Has(c, "description", T::string) && Has(c, "importance", T::number_integer) &&
                        Has(c, "showBadge", T::boolean) && Has(c, "enableLights", T::boolean) &&
                        Has(c, "enableVibration", T::boolean) && Has(c, "canBypassDnd", T::boolean) &&
                        Has(c, "lockScreenVisibility", T::number_integer) && Has(c, "vibrationPattern", T::array) &&
                        Has(c, "group", T::string) &&
                        std::all_of(c["vibrationPattern"].begin(), c["vibrationPattern"].end(),
                                    [](const json& v) { return v.is_number_integer(); }) &&
                        c["importance"].get<int>() >= 0 && c["importance"].get<int>() <= 3 &&
                        c["lockScreenVisibility"].get<int>() >= 0 && c["lockScreenVisibility"].get<int>() <= 2;
        if (!ok) {
            error = "a channel is incomplete";
            return false;
        }
    }
    std::set<int> ids;
    const int nextId = doc["nextId"].get<int>();
    for (const json& n : doc["notifications"]) {
        const bool ok = n.is_object() && Has(n, "id", T::number_integer) && Has(n, "channel", T::string) &&
                        Has(n, "title", T::string) && Has(n, "text", T::string) && Has(n, "smallIcon", T::string) &&
                        Has(n, "largeIcon", T::string) && Has(n, "fireTime", T::number_integer) &&
                        Has(n, "number", T::number_integer) && Has(n, "autoCancel", T::boolean) &&
                        Has(n, "status", T::number_integer);
        if (!ok) {
            error = "a notification is incomplete";
            return false;
        }
        const int id = n["id"].get<int>();
        const int status = n["status"].get<int>();
        // Ids must be positive, unique and below nextId, or Send could hand out one that is
        // already taken. With nextId 5, ids 1 to 4 pass and 5 is refused; a second 3 fails because
        // insert reports it as present. Only Scheduled (1) and Delivered (2) are valid in a kept
        // entry.
        if (id <= 0 || id >= nextId || !ids.insert(id).second || (status != 1 && status != 2)) {
            error = "notification " + std::to_string(id) + " has a bad id or status";
            return false;
        }
    }
    return true;
}

}  // namespace

DesktopNotifications::DesktopNotifications() {
    Load();
    // What fell due while the game was closed has been shown without it.
    if (!DeliverDue().empty()) Save();
}

void DesktopNotifications::Load() {
    const auto doc = platform_detail::LoadState(kFile, Validate);
    // Without an accepted document the members keep their defaults: no channels, no notifications,
    // and ids starting at 1.
    if (!doc) return;
    nextId_ = (*doc)["nextId"].get<int>();
    for (const json& c : (*doc)["channels"]) channels_.push_back(ChannelFrom(c));
    for (const json& n : (*doc)["notifications"]) notifications_.push_back(NotificationFrom(n));
}

void DesktopNotifications::Save() const {
    // The explicit empty arrays matter when there is nothing to store: Validate requires both keys
    // to be arrays, even with no entries.
    json doc = {{"nextId", nextId_}, {"channels", json::array()}, {"notifications", json::array()}};
    for (const auto& c : channels_) doc["channels"].push_back(ChannelJson(c));
    for (const auto& n : notifications_) doc["notifications"].push_back(NotificationJson(n));
    platform_detail::SaveState(kFile, doc);
}

// Registering a known id replaces the whole channel in place, so its position in Channels stays
// the same and no field of the earlier registration survives. Notifications refer to a channel by
// id and stay attached to it.
void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    if (channel.id.empty()) {
        Log::Error("[platform] notification channel needs an id: RegisterChannel (" + channel.name + ")");
        return;
    }
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it != channels_.end()) {
        *it = channel;
    } else {
        channels_.push_back(channel);
    }
    Save();
}

int DesktopNotifications::Send(const Notification& notification, const std::string& channelId) {
    if (std::none_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channelId; })) {
        Log::Error("[platform] notification channel not registered: " + channelId);
        return -1;
    }
    // A fire time already in the past is accepted: the entry starts as Scheduled and the next
    // DeliverDue picks it up.
    ScheduledNotification s;
    s.id = nextId_++;
    s.channelId = channelId;
    s.notification = notification;
    s.status = NotificationStatus::Scheduled;
    notifications_.push_back(s);
    Save();
    return s.id;
}

void DesktopNotifications::Cancel(int id) {
    // The file is rewritten only if an entry was really removed.
    if (std::erase_if(notifications_, [id](const auto& n) { return n.id == id; }) > 0) Save();
}

void DesktopNotifications::CancelAll() {
    // nextId_ is left alone, so an id the caller still holds from before cannot come to mean a
    // newer notification.
    notifications_.clear();
    Save();
}

NotificationStatus DesktopNotifications::Status(int id) const {
    for (const auto& n : notifications_) {
        if (n.id == id) return n.status;
    }
    return NotificationStatus::Unknown;
}

std::vector<ScheduledNotification> DesktopNotifications::Pending() const {
    std::vector<ScheduledNotification> pending;
    for (const auto& n : notifications_) {
        if (n.status == NotificationStatus::Scheduled) pending.push_back(n);
    }
    // The sort is stable, so entries with equal times keep the order in which they were sent. Ids
    // 1, 2 and 3 firing at 12:30, 12:10 and 12:10 come out as 2, 3, 1.
    std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
        return a.notification.fireTime < b.notification.fireTime;
    });
    return pending;
}

std::vector<ScheduledNotification> DesktopNotifications::DeliverDue() {
    // The clock is read once, so all entries are judged against the same instant. A time equal to
    // now counts as due. The result holds copies in the order sent, not sorted by fire time.
    const DateTime now = Now();
    std::vector<ScheduledNotification> delivered;
    for (auto& n : notifications_) {
        if (n.status == NotificationStatus::Scheduled && n.notification.fireTime <= now) {
            n.status = NotificationStatus::Delivered;
            delivered.push_back(n);
        }
    }
    return delivered;
}

void DesktopNotifications::Poll() {
    const auto delivered = DeliverDue();
    if (delivered.empty()) return;
    // Saving comes first, so handlers run with the new status already stored. The loop walks the
    // returned copies, which lets a handler call Send or Cancel without invalidating it.
    Save();
    for (const auto& n : delivered) Received.Invoke(n);
}

bool DesktopNotifications::Tap(int id) {
    auto it = std::find_if(notifications_.begin(), notifications_.end(),
                           [id](const auto& n) { return n.id == id && n.status == NotificationStatus::Delivered; });
    if (it == notifications_.end()) return false;
    // The copy is needed because erase destroys the element that it points to, while Opened still
    // has to pass the notification on. For an auto-cancelling one, Status already gives Unknown
    // inside the handler and a second Tap returns false; others stay Delivered and can be tapped
    // again.
    const ScheduledNotification tapped = *it;
    lastOpened_ = tapped;
    if (tapped.notification.shouldAutoCancel) {
        notifications_.erase(it);
        Save();
    }
    Opened.Invoke(tapped);
    return true;
}

}  // namespace engine
