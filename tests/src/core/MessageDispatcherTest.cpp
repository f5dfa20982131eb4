/*
 * Drives the message bus through a real engine and records which handlers run and in what order.
 * Listeners can be registered at once or left for the next pump, and messages can be delivered
 * inside the send call or queued for a later frame. An engine step runs the pump, which first
 * delivers queued messages, then applies waiting removals and then waiting additions. A test
 * therefore registers, pumps, sends and compares the recorded list. The dispatcher is used through
 * static calls, so its listeners and queue are shared state and not part of the fixture.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"

namespace core {
namespace {

// Sixty frames make one second of unscaled time; the frame counts in the delay test rest on this.
constexpr float kDt = 1.0f / 60.0f;

// Holds the engine that pumps the bus, the captured log and the list of calls that the recorders
// fill.
class MessageDispatcherTest : public ::testing::Test {
protected:
    MessageDispatcherTest() {
        // Several tests cause warnings and errors on purpose. Muting the default output keeps them
        // off the console, and the destructor turns it on again for other tests.
        engine::Log::SetDefaultSinkMuted(true);
        engine.Step(kDt);
    }
    ~MessageDispatcherTest() override { engine::Log::SetDefaultSinkMuted(false); }

    // A handler that records "<tag>:<type>".
    MessageHandler Recorder(std::string tag) {
        // The tag is captured by value, since the parameter is gone when the handler runs. The
        // list is reached through the fixture, so every recorder writes to the same one and the
        // order across handlers is kept.
        return [this, tag](Message& m) { got.push_back(tag + ":" + m.Type); };
    }
    void Pump(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kDt);
    }

    engine::Engine engine;
    engine::LogCapture log;
    std::vector<std::string> got;
};

TEST_F(MessageDispatcherTest, ImmediateDeliveryToAnImmediateListener) {
    // The final true registers the listener at once, so the sends below find it without a pump in
    // between.
    MessageDispatcher::AddListener(EventNames::GameOver, Recorder("a"), true);
    float score = 0;
    MessageDispatcher::AddListener(
        EventNames::RefreshHP, [&](Message& m) { score = m.DataF; }, true);
    MessageDispatcher::SendMessage(EventNames::GameOver);
    // A number sent as the payload arrives in DataF.
    MessageDispatcher::SendMessage(nullptr, EventNames::RefreshHP, 7.5f, MessageDelay::IMMEDIATE);
    EXPECT_EQ(got, (std::vector<std::string>{"a:GameOver"}));
    EXPECT_EQ(score, 7.5f);
}

TEST_F(MessageDispatcherTest, PlainRegistrationWaitsForThePump) {
    MessageDispatcher::AddListener(EventNames::Revive, Recorder("a"));
    // The registration is still waiting, so this message finds nobody. It is dropped with a
    // warning and is not kept for the later listener, which is why only the second send is
    // recorded.
    MessageDispatcher::SendMessage(EventNames::Revive);
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(log.Contains(engine::LogChannel::Warning, "Revive"));  // no listener yet
    Pump();
    MessageDispatcher::SendMessage(EventNames::Revive);
    EXPECT_EQ(got, (std::vector<std::string>{"a:Revive"}));
}

TEST_F(MessageDispatcherTest, NextUpdateIsDeliveredByTheNextPumpEvenWithTimeStopped) {
    MessageDispatcher::AddListener(EventNames::StartGame, Recorder("a"), true);
    // Stops scaled time, which shows that NEXT_UPDATE counts pumps and not seconds.
    engine::Time::SetTimeScale(0.0f);
    MessageDispatcher::SendMessage(EventNames::StartGame, MessageDelay::NEXT_UPDATE);
    EXPECT_TRUE(got.empty());
    Pump();
    EXPECT_EQ(got.size(), 1u);
    // More pumps must not deliver the same message again.
    Pump(3);
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(MessageDispatcherTest, PositiveDelayFollowsScaledTime) {
    MessageDispatcher::AddListener(EventNames::CamMotion, Recorder("a"), true);
    engine::Time::SetTimeScale(0.5f);
    MessageDispatcher::SendMessage(EventNames::CamMotion, 1.5f);
    // 1.5 s of game time at half speed: 3 s of frames (180 at 60 a second).
    Pump(178);
    EXPECT_TRUE(got.empty());
    Pump(4);
    EXPECT_EQ(got.size(), 1u);

    // Frozen while the time scale is 0.
    MessageDispatcher::SendMessage(EventNames::CamMotion, MessageDelay::ONE_SECOND);
    engine::Time::SetTimeScale(0.0f);
    Pump(200);
    EXPECT_EQ(got.size(), 1u);
    engine::Time::SetTimeScale(1.0f);
    // None of the 200 frozen frames counted, so the full second is still to run: 60 frames and a
    // small margin.
    Pump(62);
    EXPECT_EQ(got.size(), 2u);
}

TEST_F(MessageDispatcherTest, FiltersMatchNameIgnoringCaseOrTag) {
    engine::GameObject* hud = engine::GameObject::Create("HUD");
    engine::GameObject* menu = engine::GameObject::Create("Menu");
    MessageDispatcher::AddListener(EventNames::RefreshHP, "hud", Recorder("named"));
    MessageDispatcher::AddListener(EventNames::RefreshHP, Recorder("everyone"));
    Pump();
    MessageDispatcher::SendMessage(nullptr, hud, EventNames::RefreshHP, {}, MessageDelay::IMMEDIATE);
    MessageDispatcher::SendMessage(nullptr, menu, EventNames::RefreshHP, {}, MessageDelay::IMMEDIATE);
    // Addresses by text and not by object; case is ignored on both sides. The unfiltered listener
    // hears all three sends and the named one only the two meant for the HUD, which makes five
    // entries.
    MessageDispatcher::SendMessage(EventNames::RefreshHP, std::string_view("HuD"));
    // (The two filters were added in one frame, so the later one comes first.)
    EXPECT_EQ(got, (std::vector<std::string>{"everyone:RefreshHP", "named:RefreshHP", "everyone:RefreshHP",
                                             "everyone:RefreshHP", "named:RefreshHP"}));

    got.clear();
    hud->SetTag("Player");
    // From here a recipient object is matched by its tag. The setting is shared by the whole bus,
    // so it is put back to NAME after the send.
    MessageDispatcher::SetRecipientType(MessageFilterType::TAG);
    MessageDispatcher::AddListener(EventNames::PlayerMiss, "player", Recorder("tagged"));
    Pump();
    MessageDispatcher::SendMessage(nullptr, hud, EventNames::PlayerMiss, {}, MessageDelay::IMMEDIATE);
    MessageDispatcher::SetRecipientType(MessageFilterType::NAME);
    EXPECT_EQ(got, (std::vector<std::string>{"tagged:PlayerMiss"}));
}

TEST_F(MessageDispatcherTest, OwnerFormsFilterByTheOwnersName) {
    engine::GameObject* owner = engine::GameObject::Create("Shop");
    // The handler is kept in a variable because the removal below must be given the same one that
    // was added.
    const MessageHandler handler = Recorder("owner");
    MessageDispatcher::AddListener(owner, EventNames::ResourceChanged, handler);
    Pump();
    MessageDispatcher::SendMessage(EventNames::ResourceChanged, std::string_view("SHOP"));
    // Another name does not match the owner, so the count stays at 1.
    MessageDispatcher::SendMessage(EventNames::ResourceChanged, std::string_view("bar"));
    EXPECT_EQ(got.size(), 1u);
    MessageDispatcher::RemoveListener(owner, EventNames::ResourceChanged, handler);
    // A plain removal waits for the pump just as a plain registration does.
    Pump();
    MessageDispatcher::SendMessage(EventNames::ResourceChanged, std::string_view("shop"));
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(MessageDispatcherTest, PlainAddsAndRemovesApplyInThePumpsOrder) {
    // Additions of one frame are applied last to first.
    MessageDispatcher::AddListener(EventNames::GetChestKey, Recorder("first"));
    MessageDispatcher::AddListener(EventNames::GetChestKey, Recorder("second"));
    // Removals are applied before additions: this handler stays.
    const MessageHandler kept = Recorder("kept");
    MessageDispatcher::AddListener(EventNames::GetChestKey, kept);
    // When the pump handles this removal the handler is not registered yet, so there is nothing to
    // take away and the addition then goes through.
    MessageDispatcher::RemoveListener(EventNames::GetChestKey, kept);
    Pump();
    MessageDispatcher::SendMessage(EventNames::GetChestKey);
    // Registered as first, second, kept; applied in reverse and so called in reverse.
    EXPECT_EQ(got, (std::vector<std::string>{"kept:GetChestKey", "second:GetChestKey", "first:GetChestKey"}));

    // An immediate removal takes effect at once.
    got.clear();
    MessageDispatcher::RemoveListener(EventNames::GetChestKey, kept, true);
    MessageDispatcher::SendMessage(EventNames::GetChestKey);
    EXPECT_EQ(got, (std::vector<std::string>{"second:GetChestKey", "first:GetChestKey"}));
}

TEST_F(MessageDispatcherTest, MemberHandlersAreRemovedByObjectAndFunction) {
    struct Hud {
        int calls = 0;
        void OnRevive(Message&) { ++calls; }
    } hud;
    MessageDispatcher::AddListener(EventNames::Revive, MessageHandler(&hud, &Hud::OnRevive), true);
    MessageDispatcher::SendMessage(EventNames::Revive);
    // This handler is built anew, yet it removes the earlier one: handlers made from an object and
    // a member function are equal when both parts are.
    MessageDispatcher::RemoveListener(EventNames::Revive, MessageHandler(&hud, &Hud::OnRevive), true);
    MessageDispatcher::SendMessage(EventNames::Revive);
    EXPECT_EQ(hud.calls, 1);
}

TEST_F(MessageDispatcherTest, QueuedRecordsOnceAndUnmatchedOnesStay) {
    // Gives SelectActor a listener that the later recipient does not match.
    MessageDispatcher::AddListener(EventNames::SelectActor, "nobody", Recorder("nobody"));
    MessageDispatcher::AddListener(EventNames::ChangePlayerId, Recorder("a"));
    Pump();

    Message own;
    own.Type = EventNames::ChangePlayerId;
    own.Delay = MessageDelay::NEXT_UPDATE;
    MessageDispatcher::SendMessage(own);
    // The record is already waiting, so sending it again does not queue it twice.
    MessageDispatcher::SendMessage(own);
    Pump();
    EXPECT_EQ(got, (std::vector<std::string>{"a:ChangePlayerId"}));
    // The flag is set on the caller's own object, so the bus works on that record and not on a
    // copy. It must stay alive until it has been delivered.
    EXPECT_TRUE(own.IsSent);

    // Listeners exist for the type, but none admits the recipient: offered at every pump.
    Message unmatched;
    unmatched.Type = EventNames::SelectActor;
    unmatched.Recipient = MessageRecipient(std::string_view("stranger"));
    unmatched.Delay = MessageDelay::NEXT_UPDATE;
    MessageDispatcher::SendMessage(unmatched);
    // Each pump offers the record again, and an offer that nobody accepts leaves it unsent and in
    // the queue.
    Pump(3);
    EXPECT_FALSE(unmatched.IsSent);
    EXPECT_EQ(got.size(), 1u);
    // Once a matching listener comes, the waiting record is delivered.
    MessageDispatcher::AddListener(EventNames::SelectActor, "Stranger", Recorder("stranger"));
    Pump();  // delivery comes before the pending additions in a pump
    EXPECT_FALSE(unmatched.IsSent);
    // The listener was added at the end of the last pump, so this is the first one in which the
    // record finds a match.
    Pump();
    EXPECT_TRUE(unmatched.IsSent);
    EXPECT_EQ(got.back(), "stranger:SelectActor");
}

TEST_F(MessageDispatcherTest, ThrowingHandlerInThePumpIsLoggedAndThePumpGoesOn) {
    MessageDispatcher::AddListener(EventNames::XmasGet, [](Message&) { throw std::runtime_error("bad gift"); });
    MessageDispatcher::AddListener(EventNames::XmasGet, Recorder("after"));
    MessageDispatcher::AddListener(EventNames::XmasTimeOut, Recorder("other"));
    Pump();
    MessageDispatcher::SendMessage(EventNames::XmasGet, MessageDelay::NEXT_UPDATE);
    MessageDispatcher::SendMessage(EventNames::XmasTimeOut, MessageDelay::NEXT_UPDATE);
    Pump();
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "bad gift"));
    // "after" was added later in the same frame and so runs before the handler that throws. It is
    // the XmasTimeOut entry that shows the pump going on past the failure.
    EXPECT_EQ(got, (std::vector<std::string>{"after:XmasGet", "other:XmasTimeOut"}));
    // During an immediate send the failure reaches the sender.
    EXPECT_THROW(MessageDispatcher::SendMessage(EventNames::XmasGet), std::runtime_error);
}

TEST_F(MessageDispatcherTest, ListenersRegisteredDuringDeliveryWaitForTheNextMessage) {
    MessageDispatcher::AddListener(
        EventNames::HalloweenGet,
        [&](Message&) {
            got.push_back("outer");
            MessageDispatcher::AddListener(EventNames::HalloweenGet, Recorder("inner"), true);
        },
        true);
    MessageDispatcher::SendMessage(EventNames::HalloweenGet);
    // The new listener was registered at once, but the walk over this filter's handlers had
    // already begun, so it is not called for this message.
    EXPECT_EQ(got, (std::vector<std::string>{"outer"}));
}

// Filters are visited in the order of their first registration, case variants of one name each
// on its own, and one registered during the delivery is still visited; a walk calls the handlers
// its filter had when the walk reached it, so an immediate removal spares one already reached.
TEST_F(MessageDispatcherTest, AddressedDeliveryKeepsRegistrationOrderThroughChanges) {
    const std::string_view type = EventNames::RefreshHP;
    // Pumping after each addition keeps registrations in separate frames. Added in one frame they
    // would be applied in reverse, and the order under test would be lost.
    auto add = [&](std::string_view filter, MessageHandler handler) {
        MessageDispatcher::AddListener(type, filter, std::move(handler));
        Pump();
    };
    add("Foo", Recorder("Foo"));
    add("bar", Recorder("bar"));
    add("FOO", [&](Message&) {
        got.push_back("FOO");
        // Brings in the unfiltered listener for the first time, in the middle of a delivery. It is
        // visited last in that same delivery, since its filter is the newest.
        MessageDispatcher::AddListener(type, Recorder("everyone"), true);
    });
    add("fOo", Recorder("fOo"));
    add("Fo", Recorder("Fo"));
    MessageDispatcher::SendMessage(type, std::string_view("foo"));
    // "bar" and "Fo" are missing: a filter has to match the whole name, not just its beginning.
    EXPECT_EQ(got, (std::vector<std::string>{"Foo:RefreshHP", "FOO", "fOo:RefreshHP", "everyone:RefreshHP"}));

    MessageHandler spared = Recorder("spared");
    MessageDispatcher::AddListener(type, [&](Message&) {
        got.push_back("remover");
        // The walk has already reached the unfiltered handlers, so "spared" is still called this
        // time and is gone from the next send on.
        MessageDispatcher::RemoveListener(type, spared, true);
    }, true);
    MessageDispatcher::AddListener(type, spared, true);
    got.clear();
    MessageDispatcher::SendMessage(type, std::string_view("BAR"));
    EXPECT_EQ(got, (std::vector<std::string>{"bar:RefreshHP", "everyone:RefreshHP", "remover", "spared:RefreshHP"}));
    got.clear();
    MessageDispatcher::SendMessage(type, std::string_view("BAR"));
    EXPECT_EQ(got, (std::vector<std::string>{"bar:RefreshHP", "everyone:RefreshHP", "remover"}));
}

TEST_F(MessageDispatcherTest, DestroyingThePumpClearsTheBus) {
    MessageDispatcher::AddListener(EventNames::RestartGame, Recorder("a"), true);
    // Leaves both a listener and a queued message behind for the destruction to clear.
    MessageDispatcher::SendMessage(EventNames::RestartGame, MessageDelay::NEXT_UPDATE);
    engine::DestroyImmediate(engine::GameObject::Find("MessageDispatcher"));
    // Registering again after the destruction must work, so the bus has to come back into use by
    // itself.
    MessageDispatcher::AddListener(EventNames::RestartGame, Recorder("b"), true);
    Pump(2);
    MessageDispatcher::SendMessage(EventNames::RestartGame);
    // One entry proves both halves: "a" is gone, and the queued message did not survive to reach
    // "b" during the two pumps.
    EXPECT_EQ(got, (std::vector<std::string>{"b:RestartGame"}));
}

// Saved listeners and tools name messages by their text, odd spellings included; names that
// differ by a word must never reach each other's listeners.
TEST_F(MessageDispatcherTest, MessagesReachOnlyTheListenersOfTheirName) {
    const std::string_view names[] = {EventNames::LanguagleChangeUI, EventNames::FeverState_Fill,
                                      EventNames::FeverState_Full,   EventNames::HalloweenGet,
                                      EventNames::XmasGet,           EventNames::AttributionDataLoaded};
    // All the recorders share one tag, so the message type in each entry tells which listener was
    // reached.
    for (std::string_view name : names) MessageDispatcher::AddListener(name, Recorder("on"), true);
    // Sent as plain text while the listener used the constant, so the constant's text has to match
    // this spelling letter for letter.
    MessageDispatcher::SendMessage(std::string_view("LanguagleChangeUI"));
    // FeverState_Fill differs from this name only in its last letters and has a listener too,
    // which must stay silent. HalloweenGet is set beside XmasGet in the same way.
    MessageDispatcher::SendMessage(EventNames::FeverState_Full);
    MessageDispatcher::SendMessage(EventNames::XmasGet);
    MessageDispatcher::SendMessage(std::string_view("AttributionDataLoaded"));
    EXPECT_EQ(got, (std::vector<std::string>{"on:LanguagleChangeUI", "on:FeverState_Full", "on:XmasGet",
                                             "on:AttributionDataLoaded"}));
}

}  // namespace
}  // namespace core
