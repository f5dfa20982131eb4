/*
 * Exercises the platform services that need no advert or store back end: permissions, device ids,
 * settings, native messages, sharing and the application itself. A test usually puts a desktop
 * service in its Platform slot with Use, keeps the reference to steer it, and then calls through
 * Platform as game code would. Answers arrive while the engine steps, so a test checks once before
 * running frames and once after. Replacing a slot or building a second object on the same folder
 * stands for a later run.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeImpl.h"
#include "PlatformFixture.h"

namespace engine {

// A receiver of native messages, as the game's advert and push components are.
class NativeReceiver : public Component {
    ENGINE_COMPONENT(NativeReceiver)
public:
    std::vector<std::string> texts;
    void OnMessage(const std::string& text) { texts.push_back(text); }
    // Delivery finds a method by its text name, so a name that is not added here counts as not
    // found, even if the class has such a function.
    static void DeclareMethods(MethodList<NativeReceiver>& m) { m.Add("OnMessage", &NativeReceiver::OnMessage); }
};
ENGINE_DEFINE_COMPONENT(NativeReceiver, Component)

namespace {

// The normal path: ask for permissions, let frames pass, read the answers.
TEST_F(PlatformTest, PermissionRequestIsAnsweredInALaterFrame) {
    auto& permissions = Use<DesktopPermissions>(Platform::SetPermissions);
    permissions.SetAnswer("read_audio", PermissionResult::Denied);
    permissions.SetAnswer("microphone", PermissionResult::AskAgain);

    auto request = Platform::Permissions().Request({"storage", "read_audio", "microphone"});
    EXPECT_FALSE(request->IsDone());
    Run(0.2f);
    EXPECT_FALSE(request->IsDone()) << "the prompt takes 0.3 s";
    // Twenty frames make 0.4 s in total, past the 0.3 s prompt; the first ten stopped at 0.2 s.
    Run(0.2f);
    ASSERT_TRUE(request->Succeeded());
    const std::vector<PermissionAnswer>& answers = request->Value();
    ASSERT_EQ(answers.size(), 3u);
    // Answers keep the order of the request. No answer was set for storage, and it comes back
    // granted.
    EXPECT_EQ(answers[0].permission, "storage");
    EXPECT_EQ(answers[0].result, PermissionResult::Granted);
    EXPECT_EQ(answers[1].result, PermissionResult::Denied);
    EXPECT_EQ(answers[2].result, PermissionResult::AskAgain);
    EXPECT_TRUE(Platform::Permissions().Check("storage"));
    EXPECT_FALSE(Platform::Permissions().Check("read_audio"));

    // Refused for good: asked again, it answers without a prompt, also in a later run.
    Platform::SetPermissions(nullptr);
    // The slot now holds a new service, so the old reference must not be used from here on.
    // Whatever this one knows about read_audio and storage comes from the stored answers.
    auto again = Platform::Permissions().Request({"read_audio", "storage"});
    // A single frame is far shorter than the prompt, so being done after it means no prompt was
    // shown.
    Run(0.02f);
    ASSERT_TRUE(again->IsDone());
    EXPECT_EQ(again->Value()[0].result, PermissionResult::Denied);
    EXPECT_EQ(again->Value()[1].result, PermissionResult::Granted);
    EXPECT_EQ(static_cast<DesktopPermissions&>(Platform::Permissions()).Prompts(), 0);
}

TEST_F(PlatformTest, DeviceKeepsItsIdsAndAnswersTheAdvertisingIdLater) {
    auto& device = Use<DesktopDeviceInfo>(Platform::SetDevice);
    const std::string unique = device.DeviceUniqueIdentifier();
    const std::string advertising = device.Values().advertisingId;
    EXPECT_EQ(unique.size(), 36u);
    EXPECT_NE(unique, advertising);
    // Values() gives access to the live data of the installed service, so a change here is seen
    // through Platform::Device() at once.
    device.Values().simCountryCode = "BR";
    device.Values().systemMemoryMb = 3072;
    EXPECT_EQ(Platform::Device().SimCountryCode(), "BR");
    EXPECT_EQ(Platform::Device().SystemMemorySizeMb(), 3072);

    std::string answered = "none";
    Platform::Device().RequestAdvertisingIdentifier([&](const std::string& id, bool enabled, const std::string& error) {
        answered = id;
        EXPECT_TRUE(enabled);
        EXPECT_TRUE(error.empty());
    });
    // The callback must not run inside the request call, so the starting text is still there.
    EXPECT_EQ(answered, "none");
    Run(0.2f);
    EXPECT_EQ(answered, advertising);

    device.Values().trackingEnabled = false;
    Platform::Device().RequestAdvertisingIdentifier([&](const std::string& id, bool, const std::string&) { answered = id; });
    Run(0.2f);
    EXPECT_EQ(answered, "") << "a user who limits tracking has no advertising id";

    // A second object on the same folder has to find the ids that the first one stored.
    DesktopDeviceInfo reopened;
    EXPECT_EQ(reopened.DeviceUniqueIdentifier(), unique);
    EXPECT_EQ(reopened.Values().advertisingId, advertising);

    // A damaged id file is set aside and the device makes new ids.
    std::ofstream(dir / "platform" / "device.json") << R"({"uniqueIdentifier": "x", "advertisingId": 3})";
    // Capturing starts before the constructor, which does the loading and logs the error. The file
    // is valid JSON, but advertisingId is a number.
    LogCapture log;
    DesktopDeviceInfo fresh;
    EXPECT_NE(fresh.DeviceUniqueIdentifier(), unique);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[platform] malformed state file:"));
}

TEST_F(PlatformTest, SettingsComeFromOverridesThenEnvironmentThenFile) {
    std::ofstream(dir / "platform" / "settings.json") << R"({"ads.account_key": "from-file", "games.player_name": 7})";
    EXPECT_EQ(Platform::Setting("ads.account_key"), "from-file");
    // The variable name is the key in upper case, with dots turned into underscores, after GAME_:
    // ads.account_key becomes GAME_ADS_ACCOUNT_KEY.
    setenv("GAME_ADS_ACCOUNT_KEY", "from-env", 1);
    EXPECT_EQ(Platform::Setting("ads.account_key"), "from-env");
    Platform::SetSetting("ads.account_key", "from-code");
    EXPECT_EQ(Platform::Setting("ads.account_key"), "from-code");
    // Setting an empty text takes the override away, so the lower layers show again.
    Platform::SetSetting("ads.account_key", "");
    // The environment belongs to the whole process and TearDown does not restore it, so the test
    // removes the variable itself.
    unsetenv("GAME_ADS_ACCOUNT_KEY");
    EXPECT_EQ(Platform::Setting("ads.account_key"), "from-file");

    LogCapture log;
    // A value of the wrong type is reported and then treated like a missing one: the number 7
    // gives way to the default.
    EXPECT_EQ(Platform::Setting("games.player_name", "Player"), "Player");
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[platform] setting is not a text: games.player_name"));
    EXPECT_EQ(Platform::Setting("missing", "fallback"), "fallback");
}

TEST_F(PlatformTest, NativeMessagesReachTheNamedObjectInTheNextUpdate) {
    auto* receiver = GameObject::Create("NativeBridge")->AddComponent<NativeReceiver>();
    NativeMessages::Post("NativeBridge", "OnMessage", "first");
    NativeMessages::Post("NativeBridge", "OnMessage", "second");
    // Post just queues; the receiver is called in the engine's step, in posting order.
    EXPECT_TRUE(receiver->texts.empty());
    engine.Step(0.02f);
    EXPECT_EQ(receiver->texts, (std::vector<std::string>{"first", "second"}));

    LogCapture log;
    NativeMessages::Post("Nobody", "OnMessage", "x");
    NativeMessages::Post("NativeBridge", "NoSuchMethod", "x");
    engine.Step(0.02f);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[platform] native message has no receiver: Nobody.OnMessage"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[platform] native message method not found: NativeBridge.NoSuchMethod"));
    // Messages that could not be delivered are dropped, not kept for another try.
    EXPECT_EQ(NativeMessages::Pending(), 0u);
}

TEST_F(PlatformTest, CallbackMayReplaceTheServiceThatCalledIt) {
    auto& share = Use<DesktopShare>(Platform::SetShare);
    share.answerDelay = 0.0f;
    bool called = false;
    Platform::Share().Share({"", "subject", "text", "https://example.test/game"}, [&](ShareResult, const std::string&) {
        // This ends the service while its own callback is still running, so the service may not
        // touch its members afterwards. The test too leaves the share reference alone from here
        // and asks Platform again.
        Platform::SetShare(nullptr);
        called = true;
    });
    engine.Step(0.02f);
    EXPECT_TRUE(called);
    EXPECT_NE(dynamic_cast<DesktopShare*>(&Platform::Share()), nullptr) << "a fresh desktop sheet took its place";
}

TEST_F(PlatformTest, QuitEndsTheRunAndLinksAreOnlyRecorded) {
    auto& app = Use<DesktopApplication>(Platform::SetApp);
    EXPECT_TRUE(Platform::App().OpenUrl("https://store.example.test/app?id=desktop.game"));
    EXPECT_FALSE(Platform::App().OpenUrl("not a link"));
    // The refused text is absent: a link is recorded when it is accepted.
    EXPECT_EQ(app.OpenedUrls(), (std::vector<std::string>{"https://store.example.test/app?id=desktop.game"}));
    Platform::App().HandOverChannel("store-a");
    EXPECT_EQ(app.Channels(), (std::vector<std::string>{"store-a"}));
    Platform::Permissions().OpenSettings();
    // The permissions service passes the request on to the application service, which counts it.
    EXPECT_EQ(app.SettingsPageOpened(), 1);
    Platform::App().Quit();
    // Quit raises a flag on the engine that the fixture installed; the process itself carries on.
    EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
}  // namespace engine
