/*
 * Checks that desktop notifications are stored, delivered by the engine's clock and cancelled.
 * Some tests build DesktopNotifications objects directly, one after another over the same
 * persistent folder, so the second has to learn what it knows from disk. The delivery test
 * installs one in Platform's slot instead, where engine frames drive it. A channel has to be
 * registered before Send accepts its name, and Send hands back the id that Status, Tap and Cancel
 * take.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "PlatformFixture.h"

namespace engine {
namespace {

class NotificationsTest : public PlatformTest {
protected:
    static NotificationChannel Channel() {
        NotificationChannel c;
        c.id = "daily";
        c.name = "Daily reminders";
        c.description = "Twice a day";
        c.importance = NotificationImportance::High;
        c.enableLights = true;
        c.enableVibration = true;
        return c;
    }
    // Fires on the day the fixture's clock starts at 11:59, so hour 12 lies one minute ahead and
    // hour 19 a little over seven hours.
    static Notification At(int hour, const std::string& title) {
        Notification n;
        n.title = title;
        n.text = title + " text";
        n.smallIcon = n.largeIcon = "icon_0";
        n.fireTime = DateTime(2024, 3, 7, hour, 0);
        n.number = 1;
        n.shouldAutoCancel = true;
        return n;
    }
    // Moves time without stepping the engine. The cast relies on the fixture's Config, which gives
    // the engine a SteppedClock.
    void AdvanceClock(double seconds) { static_cast<SteppedClock&>(Time::GetClock()).Advance(seconds); }
};

TEST_F(NotificationsTest, ScheduledNotificationsSurviveAReopen) {
    int noon = 0, evening = 0;
    {
        // The inner scope destroys this object before the second one opens the same folder.
        DesktopNotifications first;
        first.RegisterChannel(Channel());
        noon = first.Send(At(12, "Noon"), "daily");
        evening = first.Send(At(19, "Evening"), "daily");
        EXPECT_GT(noon, 0);
        EXPECT_EQ(first.Status(noon), NotificationStatus::Scheduled);
    }
    DesktopNotifications reopened;
    ASSERT_EQ(reopened.Channels().size(), 1u);
    EXPECT_EQ(reopened.Channels()[0].name, "Daily reminders");
    EXPECT_EQ(reopened.Channels()[0].importance, NotificationImportance::High);
    const auto pending = reopened.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].id, noon);
    EXPECT_EQ(pending[0].notification.title, "Noon");
    EXPECT_EQ(pending[0].notification.fireTime, DateTime(2024, 3, 7, 12, 0));
    EXPECT_TRUE(pending[0].notification.shouldAutoCancel);
    EXPECT_EQ(pending[1].id, evening);
    EXPECT_EQ(reopened.Status(evening), NotificationStatus::Scheduled);
    EXPECT_GT(reopened.Send(At(20, "Later"), "daily"), evening) << "ids are not reused";
    EXPECT_EQ(reopened.Status(12345), NotificationStatus::Unknown);
}

TEST_F(NotificationsTest, DeliveryFollowsTheEngineClock) {
    auto& notifications = Use<DesktopNotifications>(Platform::SetNotifications);
    notifications.RegisterChannel(Channel());
    std::vector<int> received, opened;
    notifications.Received.Add([&](const ScheduledNotification& n) { received.push_back(n.id); });
    notifications.Opened.Add([&](const ScheduledNotification& n) { opened.push_back(n.id); });
    const int noon = Platform::Notifications().Send(At(12, "Noon"), "daily");

    Run(30.0f);  // 11:59:30
    EXPECT_EQ(Platform::Notifications().Status(noon), NotificationStatus::Scheduled);
    // 1501 frames of 0.02 s bring the total to 60.02 s, one frame beyond noon, so the check does
    // not hang on the exact boundary.
    Run(30.02f);  // just past noon
    EXPECT_EQ(Platform::Notifications().Status(noon), NotificationStatus::Delivered);
    EXPECT_EQ(received, std::vector<int>{noon});
    EXPECT_TRUE(Platform::Notifications().Pending().empty());

    EXPECT_TRUE(notifications.Tap(noon));
    EXPECT_EQ(opened, std::vector<int>{noon});
    ASSERT_TRUE(Platform::Notifications().LastOpened().has_value());
    EXPECT_EQ(Platform::Notifications().LastOpened()->notification.title, "Noon");
    EXPECT_EQ(Platform::Notifications().Status(noon), NotificationStatus::Unknown) << "it cancels itself when tapped";
    // The first tap removed the notification because At sets shouldAutoCancel, so a second tap
    // finds nothing to open.
    EXPECT_FALSE(notifications.Tap(noon));
}

TEST_F(NotificationsTest, NotificationDueWhileClosedIsDeliveredWithoutAnEvent) {
    int evening = 0;
    {
        DesktopNotifications closing;
        closing.RegisterChannel(Channel());
        evening = closing.Send(At(19, "Evening"), "daily");
    }
    AdvanceClock(8 * 3600.0);  // 19:59
    DesktopNotifications reopened;
    int received = 0;
    // Subscribed before Poll, so an event raised by Poll would be counted.
    reopened.Received.Add([&](const ScheduledNotification&) { ++received; });
    // This object is not in Platform's slot, so the test polls it by hand.
    reopened.Poll();
    EXPECT_EQ(reopened.Status(evening), NotificationStatus::Delivered);
    EXPECT_EQ(received, 0);
    reopened.Cancel(evening);
    // A new object reads the folder again, which shows that Cancel changed the stored state and
    // not just memory.
    EXPECT_EQ(DesktopNotifications().Status(evening), NotificationStatus::Unknown);
}

TEST_F(NotificationsTest, MalformedFileIsSetAsideAndBadSendsAreRefused) {
    // The JSON parses, but title is a number. The temporary stream closes at the end of the
    // statement, so the file is complete before the constructor reads it.
    std::ofstream(dir / "platform" / "notifications.json")
        << R"({"nextId": 2, "channels": [], "notifications": [{"id": 5, "title": 3}]})";
    // The capture has to exist before the constructor runs, because loading is what logs the
    // error.
    LogCapture log;
    DesktopNotifications notifications;
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[platform] malformed state file:"));
    EXPECT_TRUE(log.Contains("notifications.json"));
    EXPECT_TRUE(notifications.Channels().empty());
    bool setAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "platform")) {
        setAside = setAside || entry.path().filename().string().starts_with("notifications.json.corrupt-");
    }
    EXPECT_TRUE(setAside);

    EXPECT_EQ(notifications.Send(At(12, "Noon"), "nowhere"), -1);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[platform] notification channel not registered: nowhere"));
}

}  // namespace
}  // namespace engine
