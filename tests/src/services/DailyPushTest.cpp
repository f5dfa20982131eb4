/*
 * Checks the hour calculation alone, then the component that keeps a noon and an evening reminder
 * scheduled. The fixture's world supplies the clock, and the platform's notification service holds
 * what is pending, so tests compare that list before and after a pause and return, which makes the
 * component check its reminders again. The last test swaps in a service that is unavailable, which
 * has to happen before the component is created.
 */
#include "src/services/DailyPush.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "tests/src/core/TestWorld.h"

namespace services {
namespace {

using engine::DateTime;
using engine::NotificationStatus;

// The hour itself counts as already gone: at 11:59:59 the noon reminder is one second away, at
// 12:00:00 it is a day away. The 31 December row shows the roll-over of day, month and year
// together.
TEST(DailyPushTimeTest, EachReminderFiresAtTheNextComingOfItsHour) {
    struct Case {
        DateTime now;
        int hour;
        DateTime fire;
    };
    const Case cases[] = {
        {DateTime(2024, 5, 1, 11, 59, 59), 12, DateTime(2024, 5, 1, 12, 0, 0)},
        {DateTime(2024, 5, 1, 12, 0, 0), 12, DateTime(2024, 5, 2, 12, 0, 0)},
        {DateTime(2024, 5, 1, 18, 59, 0), 19, DateTime(2024, 5, 1, 19, 0, 0)},
        {DateTime(2024, 5, 1, 19, 0, 0), 19, DateTime(2024, 5, 2, 19, 0, 0)},
        {DateTime(2024, 12, 31, 23, 0, 0), 19, DateTime(2025, 1, 1, 19, 0, 0)},
        {DateTime(2024, 5, 1, 0, 0, 0), 12, DateTime(2024, 5, 1, 12, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DailyPush::NextFireTime(c.now, c.hour).ToString(), c.fire.ToString()) << c.now.ToString();
    }
}

class DailyPushTest : public ::testing::Test {
protected:
    // One frame passes before the component is returned, which is enough for its first reminders
    // to be pending.
    DailyPush* Start() {
        engine::GameObject* object = engine::GameObject::Create("Push");
        DailyPush* push = object->AddComponent<DailyPush>();
        world.Step();
        return push;
    }
    std::vector<engine::ScheduledNotification> Pending() { return engine::Platform::Notifications().Pending(); }
    // No frame is stepped here, and callers read the result at once, so the component's check has
    // to run inside these two calls.
    void PauseAndReturn() {
        world.Engine().SetPaused(true);
        world.Engine().SetPaused(false);
    }

    core::testing::TestWorld world;  // 1 May 2024, 12:00
};

// The world starts at exactly noon, so the noon reminder already belongs to 2 May, while the
// evening one is still due on 1 May and stands first in the list.
TEST_F(DailyPushTest, OneReminderOfEachKindIsEverPending) {
    DailyPush* push = Start();
    auto pending = Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].notification.fireTime.ToString(), DateTime(2024, 5, 1, 19, 0, 0).ToString());
    EXPECT_EQ(pending[1].notification.fireTime.ToString(), DateTime(2024, 5, 2, 12, 0, 0).ToString());
    EXPECT_EQ(pending[0].notification.number, 1);
    EXPECT_TRUE(pending[0].notification.shouldAutoCancel);
    // Kept to tell a reminder left alone from one cancelled and sent again: both leave two
    // pending, but a new one would change the id.
    const int music = push->MusicPushID;

    PauseAndReturn();
    EXPECT_EQ(Pending().size(), 2u);
    EXPECT_EQ(push->MusicPushID, music) << "a pending reminder is left alone";

    // The evening reminder is delivered; the next check cancels it and schedules tomorrow's.
    world.Clock().Advance(7 * 3600 + 1);
    // Noon plus 7 hours and 1 second is just past 19:00, so the evening reminder has come due by
    // this frame, while tomorrow's noon one has not.
    world.Step();
    EXPECT_EQ(engine::Platform::Notifications().Status(music), NotificationStatus::Delivered);
    PauseAndReturn();
    EXPECT_EQ(engine::Platform::Notifications().Status(music), NotificationStatus::Unknown);
    pending = Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[1].notification.fireTime.ToString(), DateTime(2024, 5, 2, 19, 0, 0).ToString());

    // A new run on the same folder: the phone kept both, the game knows their ids.
    engine::DestroyImmediate(&push->GetGameObject());
    engine::Platform::SetNotifications(nullptr);
    Start();
    PauseAndReturn();
    // Had the new run not recalled the stored ids, it would have scheduled its own pair beside the
    // kept one, making four.
    EXPECT_EQ(Pending().size(), 2u);
}

// A phone whose notification service is not there answers unavailable for every id.
class UnavailableNotifications final : public engine::INotifications {
public:
    // Counts the sends and also serves as the returned id, so the first notification would get 1.
    int sent = 0;
    void RegisterChannel(const engine::NotificationChannel&) override {}
    std::vector<engine::NotificationChannel> Channels() const override { return {}; }
    int Send(const engine::Notification&, const std::string&) override { return ++sent; }
    void Cancel(int) override {}
    void CancelAll() override {}
    NotificationStatus Status(int) const override { return NotificationStatus::Unavailable; }
    std::vector<engine::ScheduledNotification> Pending() const override { return {}; }
    std::optional<engine::ScheduledNotification> LastOpened() const override { return std::nullopt; }
};

// Both moments at which reminders are scheduled, start and return from pause, are passed through,
// and neither may send. The raw pointer is taken before the service is moved into the platform, to
// read the count afterwards.
TEST_F(DailyPushTest, AnUnavailableServiceSchedulesNothing) {
    auto service = std::make_unique<UnavailableNotifications>();
    UnavailableNotifications* unavailable = service.get();
    engine::Platform::SetNotifications(std::move(service));
    Start();
    PauseAndReturn();
    EXPECT_EQ(unavailable->sent, 0);
}

}  // namespace
}  // namespace services
