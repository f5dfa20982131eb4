#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeImpl.h"
#include "engine/core/Workers.h"
#include "PlatformFixture.h"

namespace engine {

// Stands in for the game's components that the native side answers by method name.
class NativeHandlers : public Component {
    ENGINE_COMPONENT(NativeHandlers)
public:
    // One list for all handlers, so a test can compare the order of different kinds of calls as
    // well as their texts.
    std::vector<std::string> calls;
    void Loaded(const std::string& t) { calls.push_back("Loaded:" + t); }
    void LoadError(const std::string& t) { calls.push_back("LoadError:" + t); }
    void Shown(const std::string& t) { calls.push_back("Shown:" + t); }
    void Closed(const std::string& t) { calls.push_back("Closed:" + t); }
    void CanShow(const std::string& t) { calls.push_back("CanShow:" + t); }
    // The rewarded interstitial handlers leave out the text, so tests of them check just which
    // calls came and in what order.
    void InterLoaded(const std::string&) { calls.push_back("InterLoaded"); }
    void InterShowed(const std::string&) { calls.push_back("InterShowed"); }
    void InterShowFailed(const std::string&) { calls.push_back("InterShowFailed"); }
    void InterReward(const std::string&) { calls.push_back("InterReward"); }
    void InterDismissed(const std::string&) { calls.push_back("InterDismissed"); }
    void Tracking(const std::string& t) { calls.push_back("Tracking:" + t); }
    // The names come from the interfaces' own constants, so the binding follows if a constant
    // changes. A handler left out here could not be reached by name.
    static void DeclareMethods(MethodList<NativeHandlers>& m) {
        m.Add(INativeAdPlugin::kLoaded, &NativeHandlers::Loaded)
            .Add(INativeAdPlugin::kLoadError, &NativeHandlers::LoadError)
            .Add(INativeAdPlugin::kShown, &NativeHandlers::Shown)
            .Add(INativeAdPlugin::kClosed, &NativeHandlers::Closed)
            .Add(INativeAdPlugin::kCanShow, &NativeHandlers::CanShow)
            .Add(IRewardedInterstitial::kLoaded, &NativeHandlers::InterLoaded)
            .Add(IRewardedInterstitial::kShowed, &NativeHandlers::InterShowed)
            .Add(IRewardedInterstitial::kShowFailed, &NativeHandlers::InterShowFailed)
            .Add(IRewardedInterstitial::kEarnedReward, &NativeHandlers::InterReward)
            .Add(IRewardedInterstitial::kDismissed, &NativeHandlers::InterDismissed)
            .Add(ITrackingAuthorization::kReceiverMethod, &NativeHandlers::Tracking);
    }
};
ENGINE_DEFINE_COMPONENT(NativeHandlers, Component)

namespace {

TEST_F(PlatformTest, NativeAdvertPluginAnswersWithStarJoinedTexts) {
    auto* handlers = GameObject::Create("NativeAdReceiver")->AddComponent<NativeHandlers>();
    auto& plugin = Use<DesktopNativeAdPlugin>(Platform::SetNativeAds);
    // Sets what native-3 reports. The number and the text return in its answers, as in
    // 0.015*NetB*native-3.
    plugin.SetUnit("native-3", 0.015, "NetB");
    plugin.FailNextLoad("native-4");
    // The receiver is named by its GameObject, so this text must match the name given to Create
    // above.
    Platform::NativeAds().SetReceiver("NativeAdReceiver");
    EXPECT_TRUE(Platform::NativeAds().Call(INativeAdPlugin::kInitialize));
    EXPECT_TRUE(Platform::NativeAds().Call(INativeAdPlugin::kLoad, {std::string("native-3")}));
    // True means that the call was accepted, not that the load worked: native-4 is set to fail and
    // reports that later through LoadError.
    EXPECT_TRUE(Platform::NativeAds().Call(INativeAdPlugin::kLoad, {std::string("native-4")}));
    Run(0.6f);
    // The parts are joined with stars, but their order depends on the message: a load puts the
    // unit last, while an error starts with it.
    EXPECT_EQ(handlers->calls, (std::vector<std::string>{"Loaded:0.015*NetB*native-3", "LoadError:native-4*no fill"}));

    handlers->calls.clear();
    EXPECT_TRUE(Platform::NativeAds().Call(INativeAdPlugin::kShow, {std::string("native-3"), 3}));
    // native-4 never loaded, so showing it does not produce Shown. The receiver gets CanShow with
    // 0 and the unit instead.
    EXPECT_TRUE(Platform::NativeAds().Call(INativeAdPlugin::kShow, {std::string("native-4"), 3}));
    Run(0.1f);
    EXPECT_EQ(handlers->calls, (std::vector<std::string>{"Shown:0.015*NetB*native-3", "CanShow:0*native-4"}));
    Run(3.0f);
    // Closed starts with its own number and puts the unit before the network text, the reverse of
    // Shown. A receiver has to split each message by its own layout.
    EXPECT_EQ(handlers->calls.back(), "Closed:0*native-3*NetB");

    LogCapture log;
    EXPECT_FALSE(Platform::NativeAds().Call("fly"));
    // The unit is given but the number after it is missing, so the call is refused at once and
    // reported, and no message goes to the receiver.
    EXPECT_FALSE(Platform::NativeAds().Call(INativeAdPlugin::kShow, {std::string("native-3")}));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[platform] the native advert plug-in has no method: fly"));
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[platform] bad arguments for the native advert plug-in: showAd"));
    // The debug switch arrives by name with a number; anything else is refused and changes nothing.
    EXPECT_TRUE(Platform::NativeAds().Call(INativeAdPlugin::kSetDebug, {1}));
    EXPECT_EQ(plugin.DebugLevel(), 1);
    EXPECT_FALSE(Platform::NativeAds().Call(INativeAdPlugin::kSetDebug, {std::string("loud")}));
    // The refused text left the level at 1, so arguments are checked before anything is stored.
    EXPECT_EQ(plugin.DebugLevel(), 1);
}

TEST_F(PlatformTest, RewardedInterstitialReportsToItsReceiver) {
    auto* handlers = GameObject::Create("AdsManager")->AddComponent<NativeHandlers>();
    // Without Use, the test works on the service that Platform supplies by itself.
    Platform::RewardedInterstitial().SetReceiver("AdsManager");
    // Nothing is loaded yet, so this show fails. It is the reason why InterShowFailed comes first
    // in the expected list.
    Platform::RewardedInterstitial().Show();
    Platform::RewardedInterstitial().Load();
    Run(0.6f);
    Platform::RewardedInterstitial().Show();
    Run(1.1f);
    // In a normal show the reward comes before the dismissal.
    EXPECT_EQ(handlers->calls, (std::vector<std::string>{"InterShowFailed", "InterLoaded", "InterShowed", "InterReward",
                                                         "InterDismissed"}));
}

TEST_F(PlatformTest, NativeAdvertOutcomesForTests) {
    auto* handlers = GameObject::Create("Receiver")->AddComponent<NativeHandlers>();
    auto& inter = Use<DesktopRewardedInterstitial>(Platform::SetRewardedInterstitial);
    auto& plugin = Use<DesktopNativeAdPlugin>(Platform::SetNativeAds);
    Platform::RewardedInterstitial().SetReceiver("Receiver");
    Platform::NativeAds().SetReceiver("Receiver");
    Platform::NativeAds().Call(INativeAdPlugin::kInitialize);

    struct Case {
        const char* name;
        // Sets up the outcome of the next show. It runs after the load and just before Show.
        std::function<void()> control;
        std::vector<std::string> calls;
    };
    // The plain case comes last on purpose: it also shows that the two special outcomes before it
    // applied to one show each and did not stick.
    const std::vector<Case> cases = {
        {"closed early", [&] { inter.CloseNextShowWithoutReward(0.3f); }, {"InterShowed", "InterDismissed"}},
        {"late reward", [&] { inter.RewardNextShowLate(0.5f); }, {"InterShowed", "InterDismissed", "InterReward"}},
        {"as usual", [] {}, {"InterShowed", "InterReward", "InterDismissed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every round loads again, so each show starts from a fresh advert.
        Platform::RewardedInterstitial().Load();
        Run(0.6f);
        // Drops InterLoaded, so the expected lists hold just what the show itself causes.
        handlers->calls.clear();
        c.control();
        Platform::RewardedInterstitial().Show();
        // Two seconds leave room for the 0.3 s early close and for the reward that arrives 0.5 s
        // late.
        Run(2.0f);
        EXPECT_EQ(handlers->calls, c.calls);
    }

    handlers->calls.clear();
    inter.HangNextLoad();
    Platform::RewardedInterstitial().Load();
    // native-1 loads normally beside the hung ones. Its answer proves that the plug-in still works
    // while native-2 stays silent.
    Platform::NativeAds().Call(INativeAdPlugin::kLoad, {std::string("native-1")});
    plugin.HangNextLoad("native-2");
    Platform::NativeAds().Call(INativeAdPlugin::kLoad, {std::string("native-2")});
    // Other loads in these tests are given 0.6 s, so five seconds without an answer count as hung.
    Run(5.0f);
    Platform::RewardedInterstitial().Load();
    // The unit still waits for its first load, so this second one is ignored and does not start
    // over.
    Platform::NativeAds().Call(INativeAdPlugin::kLoad, {std::string("native-2")});
    Run(1.0f);
    EXPECT_EQ(handlers->calls, (std::vector<std::string>{"Loaded:0.01*DesktopNative*native-1"}))
        << "hung loads never answer, and loads after them are ignored";
    EXPECT_FALSE(inter.Loaded());

    handlers->calls.clear();
    plugin.CloseNextShowEarly("native-1");
    // native-1 is still loaded from the step above, so it can be shown without another load.
    Platform::NativeAds().Call(INativeAdPlugin::kShow, {std::string("native-1"), 3});
    // Five frames are enough for both Shown and Closed here; an ordinary show was still open after
    // the same time in the plug-in test.
    Run(0.1f);
    EXPECT_EQ(handlers->calls, (std::vector<std::string>{"Shown:0.01*DesktopNative*native-1",
                                                         "Closed:0*native-1*DesktopNative"}));
}

TEST_F(PlatformTest, LeaderboardReadsTheWeeklyBestOnlyWhenSignedIn) {
    auto& games = Use<DesktopGameServices>(Platform::SetGameServices);
    // The same moment as the fixture's clock start, so the ages of the scores are exact and do not
    // depend on the day the test runs.
    const DateTime now(2024, 3, 7, 11, 59);
    games.AddScore("song-1", "u-old", "Old", 9000, now.AddDays(-8));  // outside the week
    games.AddScore("song-1", "u-anna", "Anna", 700, now.AddDays(-1));
    // Ben has two scores inside the week. The older one is the higher, so taking the latest
    // instead of the best would give 650 and fail.
    games.AddScore("song-1", "u-ben", "Ben", 650, now.AddDays(-2));
    games.AddScore("song-1", "u-ben", "Ben", 800, now.AddDays(-3));

    bool called = false;
    Platform::GameServices().LoadScores("song-1", LeaderboardStart::TopScores, 1, LeaderboardCollection::Public,
                                        LeaderboardTimeScope::Week, [&](const LeaderboardScoreData& d) {
                                            called = true;
                                            // Without a sign-in the callback still comes, but with
                                            // data marked as not valid.
                                            EXPECT_FALSE(d.valid);
                                        });
    Platform::GameServices().ReportScore(5, "song-1", [](bool ok) { EXPECT_FALSE(ok); });
    Run(0.4f);
    EXPECT_TRUE(called);

    // Starts at a value other than Success, so the check below passes only if the callback has
    // run.
    SignInStatus status = SignInStatus::Other;
    Platform::GameServices().Authenticate([&](SignInStatus s) { status = s; });
    Run(0.4f);
    ASSERT_EQ(status, SignInStatus::Success);
    EXPECT_EQ(Platform::GameServices().LocalUser().userName, "Player");

    bool posted = false;
    // 750 is picked to land between Ben's 800 and Anna's 700, which makes the order of the list
    // tell.
    Platform::GameServices().ReportScore(750, "song-1", [&](bool ok) { posted = ok; });
    Run(0.4f);
    EXPECT_TRUE(posted);

    LeaderboardScoreData week;
    Platform::GameServices().LoadScores("song-1", LeaderboardStart::TopScores, 10, LeaderboardCollection::Public,
                                        LeaderboardTimeScope::Week, [&](const LeaderboardScoreData& d) { week = d; });
    Run(0.4f);
    ASSERT_TRUE(week.valid);
    // Five scores become three rows: 9000 is older than a week and Ben's 650 gives way to his 800.
    // That leaves 800, 750 and 700.
    ASSERT_EQ(week.scores.size(), 3u);
    EXPECT_EQ(week.scores[0].userId, "u-ben");
    EXPECT_EQ(week.scores[0].value, 800) << "a player's best in the span";
    EXPECT_EQ(week.scores[0].rank, 1);
    EXPECT_EQ(week.scores[1].userId, Platform::GameServices().LocalUser().userId);
    EXPECT_EQ(week.scores[2].formattedValue, "700");

    std::vector<std::shared_ptr<PlayerProfile>> profiles;
    Platform::GameServices().LoadUsers({"u-ben", "u-nobody"}, [&](const auto& p) { profiles = p; });
    // The unknown user is left out of the result, so its size may be smaller than the number of
    // ids asked for.
    Run(0.4f);
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0]->userName, "Ben");
    EXPECT_EQ(profiles[0]->picture, nullptr) << "pictures arrive after the profile";
    // No second LoadUsers is made: the picture turns up in the profiles already held, so a caller
    // must cope with a null picture until then.
    Run(0.6f);
    ASSERT_NE(profiles[0]->picture, nullptr);
    EXPECT_EQ(profiles[0]->picture->Width(), 32);

    // The posted score is kept by the service between runs.
    DesktopGameServices reopened;
    // Sign-in accepts a null callback. It is needed again, as a new object starts without a
    // signed-in user.
    reopened.Authenticate(nullptr);
    Run(0.4f);
    // Frames move the clock but do not poll this object, which is outside Platform's slot. Its
    // answers come out when Poll is called after the wait.
    reopened.Poll();
    LeaderboardScoreData all;
    reopened.LoadScores("song-1", LeaderboardStart::TopScores, 10, LeaderboardCollection::Social,
                        LeaderboardTimeScope::AllTime, [&](const LeaderboardScoreData& d) { all = d; });
    Run(0.4f);
    reopened.Poll();
    // Just the posted 750 comes back; the scores that AddScore put into the other object do not
    // appear.
    ASSERT_EQ(all.scores.size(), 1u);
    EXPECT_EQ(all.scores[0].value, 750);
}

TEST_F(PlatformTest, FailedSignInReportsItsStatus) {
    auto& games = Use<DesktopGameServices>(Platform::SetGameServices);
    games.SetSignInAnswer(SignInStatus::Canceled);
    // Both results start at the opposite of what is expected, so a callback that never ran would
    // fail the test.
    SignInStatus status = SignInStatus::Success;
    Platform::GameServices().Authenticate([&](SignInStatus s) { status = s; });
    UiStatus ui = UiStatus::Valid;
    // Asked for while the sign-in is still pending. It is answered with NotAuthorized, and no
    // board is recorded as shown.
    Platform::GameServices().ShowLeaderboardUi("song-1", LeaderboardTimeScope::Week, [&](UiStatus s) { ui = s; });
    Run(0.4f);
    EXPECT_EQ(status, SignInStatus::Canceled);
    EXPECT_FALSE(Platform::GameServices().IsAuthenticated());
    EXPECT_EQ(ui, UiStatus::NotAuthorized);
    EXPECT_TRUE(games.ShownBoards().empty());
}

TEST_F(PlatformTest, ShareSheetRecordsWhatWasSharedAndAnswersLater) {
    auto& share = Use<DesktopShare>(Platform::SetShare);
    const auto shot = dir / "shot.png";
    // The file has to exist for the share to go through. Its content is not a real picture, and
    // the share still succeeds.
    std::ofstream(shot) << "png";
    ShareResult result = ShareResult::Unknown;
    std::string target;
    Platform::Share().Share({shot.string(), "My score", "I scored 9000", "https://store.example.test/app"},
                            [&](ShareResult r, const std::string& t) {
                                result = r;
                                target = t;
                            });
    // The callback must not run inside Share, so the starting value is still there.
    EXPECT_EQ(result, ShareResult::Unknown);
    Run(0.6f);
    EXPECT_EQ(result, ShareResult::Shared);
    EXPECT_EQ(target, "desktop");
    ASSERT_EQ(share.Shared().size(), 1u);
    EXPECT_EQ(share.Shared()[0].text, "I scored 9000");

    LogCapture log;
    // A path that is given but does not exist makes the whole share fail. The result changes from
    // Shared to NotShared, which proves the second callback ran.
    Platform::Share().Share({(dir / "missing.png").string(), "", "", ""}, [&](ShareResult r, const std::string&) { result = r; });
    Run(0.6f);
    EXPECT_EQ(result, ShareResult::NotShared);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[platform] share file missing:"));
}

TEST_F(PlatformTest, MediaScanListsAudioFilesOfItsFolder) {
    auto& media = Use<DesktopMediaLibrary>(Platform::SetMedia);
    const auto music = dir / "Music";
    std::filesystem::create_directories(music / "album");
    // .m4a and .aac are audio too, but the decoder cannot read them: they are not listed.
    for (const char* name : {"b.mp3", "a.WAV", "album/c.ogg", "notes.txt", "cover.png", "d.m4a", "album/e.AAC"}) {
        // Upper-case endings are part of the set: a.WAV has to be found although its ending is not
        // in lower case, and e.AAC has to be left out.
        std::ofstream(music / name) << "x";
    }
    media.SetFolder(music);
    // The three are a.WAV, album/c.ogg and b.mp3. Subfolders are searched too, and the list is
    // sorted by path rather than by the order the files were made.
    EXPECT_EQ(Platform::Media().ScanAudioFiles(), 3);
    EXPECT_EQ(Platform::Media().AudioFilePath(0), (music / "a.WAV").string());
    EXPECT_EQ(Platform::Media().AudioFilePath(2), (music / "b.mp3").string());
    LogCapture log;
    // Valid indexes run from 0 to 2 here. One past the end gives an empty path and an error
    // instead of failing hard.
    EXPECT_EQ(Platform::Media().AudioFilePath(3), "");
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[platform] audio file index out of range: AudioFilePath (3 of 3)"));

    // The scan above worked although permission was never asked for: this service keeps the state
    // but does not make the scan depend on it.
    EXPECT_EQ(Platform::Media().StoragePermissionState(), IMediaLibrary::kNeverAsked);
    Platform::Media().RequestStoragePermission();
    Run(0.4f);
    EXPECT_EQ(Platform::Media().StoragePermissionState(), IMediaLibrary::kGranted);
}

TEST_F(PlatformTest, MediaScanRunsOffTheMainThreadAndReportsOnIt) {
    auto& media = Use<DesktopMediaLibrary>(Platform::SetMedia);
    const auto music = dir / "Music";
    std::filesystem::create_directories(music / "album");
    for (const char* name : {"b.mp3", "album/c.flac", "d.m4a"}) std::ofstream(music / name) << "x";
    media.SetFolder(music);
    LogCapture log;

    auto scan = Platform::Media().ScanAudioFilesAsync();
    // The second call returns the same handle, so callers that ask twice share one answer.
    EXPECT_EQ(Platform::Media().ScanAudioFilesAsync(), scan) << "one scan at a time";
    // Waiting here makes the next check certain: the worker has finished, so a handle that is not
    // done can only be waiting for the main thread.
    Workers::WaitIdle(Workers::kMediaScan);
    EXPECT_FALSE(scan->IsDone()) << "the answer waits for the main thread's poll";
    EXPECT_EQ(Platform::Media().AudioFileCount(), 0);
    // The step polls the service. The handle completes and the file list is filled here, on the
    // thread that reads them.
    engine.Step(0.02f);
    ASSERT_TRUE(scan->Succeeded());
    // Two of three files count, since d.m4a is not listed. The file in album sorts before b.mp3
    // and so has index 0.
    EXPECT_EQ(scan->Value(), 2);
    EXPECT_EQ(Platform::Media().AudioFilePath(0), (music / "album" / "c.flac").string());

    // A synchronous scan meanwhile wins; the pending one is cancelled.
    auto pending = Platform::Media().ScanAudioFilesAsync();
    // Added after the pending scan began, which may or may not have seen it. The synchronous scan
    // must find it: b.mp3, c.flac and e.ogg make three.
    std::ofstream(music / "e.ogg") << "x";
    EXPECT_EQ(Platform::Media().ScanAudioFiles(), 3);
    EXPECT_TRUE(pending->Cancelled());
    Workers::WaitIdle(Workers::kMediaScan);
    // Gives a late result from the cancelled scan the chance to arrive. The count must stay at 3,
    // so that result may not replace the newer list.
    engine.Step(0.02f);
    EXPECT_EQ(Platform::Media().AudioFileCount(), 3);

    // A missing folder is named by its role: the path is the player's.
    media.SetFolder(music / "gone");
    auto none = Platform::Media().ScanAudioFilesAsync();
    Workers::WaitIdle(Workers::kMediaScan);
    engine.Step(0.02f);
    ASSERT_TRUE(none->Succeeded());
    // A missing folder is no failure for the caller: the scan succeeds with no files and leaves a
    // warning.
    EXPECT_EQ(none->Value(), 0);
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "[platform] the music folder is not there"));
    // The capture has been open since the start, so this covers the messages of every scan in the
    // test.
    EXPECT_FALSE(log.Contains(dir.string()));
}

TEST_F(PlatformTest, RemoteStoreGivesAddressesOfItsFilesOnly) {
    auto& cloud = Use<DesktopCloudServices>(Platform::SetCloud);
    // Asserted, since the address check below needs this file in the store.
    ASSERT_TRUE(cloud.Put("models/skate_7.bundle", "bytes"));
    auto check = Platform::Cloud().CheckDependencies();
    auto url = Platform::Cloud().GetDownloadUrl("models/skate_7.bundle");
    auto missing = Platform::Cloud().GetDownloadUrl("models/none.bundle");
    LogCapture log;
    // The path climbs out of the store's folder. It is refused with an error in the log, and the
    // request fails like one for a missing file.
    auto escape = Platform::Cloud().GetDownloadUrl("../../etc/passwd");
    Run(0.3f);
    EXPECT_EQ(check->Value(), DependencyStatus::Available);
    ASSERT_TRUE(url->Succeeded());
    // Just the start and the end are compared, because the folder between them has a random name
    // in each run.
    EXPECT_TRUE(url->Value().starts_with("file://"));
    EXPECT_TRUE(url->Value().ends_with("remote-store/models/skate_7.bundle"));
    EXPECT_TRUE(missing->Failed());
    EXPECT_TRUE(escape->Failed());
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[platform] remote file path refused: ../../etc/passwd"));

    // Put into a broken state first, so that the repair has something to change. The check
    // afterwards must report Available.
    cloud.SetStatus(DependencyStatus::UnavailableUpdateRequired);
    auto fix = Platform::Cloud().FixDependencies();
    Run(0.3f);
    EXPECT_TRUE(fix->Succeeded());
    auto after = Platform::Cloud().CheckDependencies();
    Run(0.3f);
    EXPECT_EQ(after->Value(), DependencyStatus::Available);
}

TEST_F(PlatformTest, TrackingPromptAsksOnceAndAnswersItsReceiver) {
    auto* handlers = GameObject::Create("TrackingPrompt")->AddComponent<NativeHandlers>();
    auto& tracking = Use<DesktopTrackingAuthorization>(Platform::SetTracking);
    tracking.SetAnswer(TrackingStatus::Denied);
    Platform::Tracking().SetReceiver("TrackingPrompt");
    // Setting the answer decides what the prompt will say, but does not count as an answer before
    // it is asked.
    EXPECT_EQ(Platform::Tracking().Status(), TrackingStatus::NotDetermined);
    Platform::Tracking().Request();
    Run(0.4f);
    // The question is already settled, so the stored answer goes to the receiver again without a
    // prompt. This gives two messages but one prompt.
    Platform::Tracking().Request();
    Run(0.1f);
    EXPECT_EQ(handlers->calls, (std::vector<std::string>{"Tracking:Denied", "Tracking:Denied"}));
    EXPECT_EQ(tracking.Prompts(), 1);
    EXPECT_EQ(DesktopTrackingAuthorization().Status(), TrackingStatus::Denied) << "the answer is kept";

    DesktopTrackingAuthorization unsupported;
    unsupported.SetSupported(false);
    // The stored answer is Denied, yet an unsupported device reports NotDetermined: support is
    // looked at before the stored answer.
    EXPECT_EQ(unsupported.Status(), TrackingStatus::NotDetermined);
}

TEST_F(PlatformTest, VibrationAndScreenRecordWhatTheyAreAsked) {
    auto& vibration = Use<DesktopVibration>(Platform::SetVibration);
    Platform::Vibration().Vibrate(15);
    Platform::Vibration().Vibrate({0, 30, 50, 30}, -1);
    LogCapture log;
    Platform::Vibration().Vibrate({}, 0);
    Platform::Vibration().Vibrate(-4);
    Platform::Vibration().Cancel();
    // Two vibrations and the cancel are recorded. The empty pattern and the negative time are
    // refused, each with an error, and leave no entry.
    ASSERT_EQ(vibration.Calls().size(), 3u);
    EXPECT_EQ(vibration.Calls()[0].milliseconds, 15);
    EXPECT_EQ(vibration.Calls()[1].pattern.size(), 4u);
    EXPECT_EQ(log.Count(LogChannel::Error), 2);
    // A long run keeps only the latest calls, in order, in the storage it started with.
    const void* storage = vibration.Calls().data();
    for (int ms = 1; ms <= 200; ++ms) Platform::Vibration().Vibrate(ms);
    ASSERT_EQ(vibration.Calls().size(), DesktopVibration::kKeptCalls);
    // The last call is 200, so with kKeptCalls entries the first one kept is 201 minus that
    // number. This needs kKeptCalls to be at most 200.
    EXPECT_EQ(vibration.Calls().front().milliseconds, 200 - static_cast<int>(DesktopVibration::kKeptCalls) + 1);
    EXPECT_EQ(vibration.Calls().back().milliseconds, 200);
    EXPECT_EQ(vibration.Calls().data(), storage);

    auto& screen = Use<DesktopScreen>(Platform::SetScreen);
    // A sleep timeout that means nothing is refused, keeping the one asked for before.
    Platform::Screen().SetSleepTimeout(IScreen::NeverSleep);
    log.Clear();
    Platform::Screen().SetSleepTimeout(-7);
    EXPECT_EQ(Platform::Screen().SleepTimeout(), IScreen::NeverSleep);
    EXPECT_TRUE(log.Contains(LogChannel::Error, "[platform] sleep timeout ignored: SetSleepTimeout (-7)"));
    // The frame rate asked of the screen is the one the engine's frame loop aims at.
    Platform::Screen().SetTargetFrameRate(60);
    // The value is read from Time and not from the screen service, so the setting has to reach the
    // engine.
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    // Portrait lock: the game stays upright when the phone turns.
    Platform::Screen().SetAutorotation(true, false, false, false);
    Platform::Screen().SetOrientation(ScreenOrientation::AutoRotation);
    // Landscape is not among the allowed directions yet, so turning the device leaves the drawn
    // picture in portrait.
    screen.SimulateDeviceOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(screen.DrawnOrientation(), ScreenOrientation::Portrait);
    Platform::Screen().SetAutorotation(true, false, true, true);
    // Turned again after landscape was allowed, and now the picture follows the same movement.
    screen.SimulateDeviceOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(screen.DrawnOrientation(), ScreenOrientation::LandscapeLeft);
}

}  // namespace
}  // namespace engine
