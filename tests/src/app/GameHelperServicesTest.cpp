// The facade's shared services: diamonds and icons, the rate-us rule, links from settings, the
// device song scan, the song order, the way back to the main window and the reward windows.

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <thread>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/WebRequests.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "src/app/FacadeStrings.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/diy/SearchWnd.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/PlayerResources.h"
#include "src/data/SavedValues.h"
#include "src/data/SongConfigTable.h"
#include "src/data/SongManager.h"
#include "src/screens/progress/ChallengeWnd.h"
#include "src/screens/progress/RateUsWnd.h"
#include "src/ui/ToastWnd.h"
#include "src/ui/UIMainMenu.h"
#include "src/screens/shop/RewardPopWnd.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/screens/songs/SongSearchWnd.h"
#include "src/screens/songs/SongTypeWnd.h"
#include "src/ui/ToastWnd.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowRegistry.h"
#include "tests/src/assets/BundleMaker.h"
#include "tests/support/TestHttpServer.h"
#include "tests/src/core/TestWorld.h"

namespace app {
namespace {

// Calls GameHelper's static functions inside a TestWorld and checks what they leave behind in
// saved values, sent messages, open windows, opened links and web requests. A typical test writes
// the tables or prefabs it needs into the world, makes the call, then reads the state through the
// managers that the game itself uses. Much of that state is static and outlives a test, so SetUp
// clears the run counters and TearDown restores the resource path and the song table. Tests that
// load another config table or open windows undo that themselves at their end.
class GameHelperServicesTest : public ::testing::Test {
protected:
    // The world member is already built when this runs, so the resets act inside it. Both
    // GameState fields are static: a value left by an earlier test in the same process would
    // otherwise change the rate-us rule or the window that BackToMainWnd picks.
    void SetUp() override {
        GameHelper::ResetRunState();
        data::GameState::PopRateUsTimesDuringThisRunning = 0;
        data::GameState::IsShowSearchWnd = false;
    }
    // Runs before the world member is destroyed. The resource path is emptied first, so the reload
    // does not go by a path set for the test. Reload without a name also takes the place of the
    // SongsOrder table that WriteSongs loads.
    void TearDown() override {
        engine::Paths::SetResourcesPath({});
        data::SongManager::Instance().Reload();
    }

    core::testing::TestWorld world;
};

// The return value, the balance and the refresh message must agree: a paid cost gives true, the
// lower balance and exactly one refresh, while a refusal gives false and leaves both the balance
// and the resource bar alone.
TEST_F(GameHelperServicesTest, CostGemSpendsOnlyWhatThereIs) {
    struct Case {
        int have;
        int cost;
        bool spent;
        int left;
    };
    // Having 5 and paying 5 leaves 0, so the whole balance may be spent, while 4 against 5 stays
    // at 4. A cost of 0 counts as spent and still refreshes the bar. With a plain "have >= cost"
    // test, 3 against -2 would pass and leave 5, which the fourth row rules out.
    const Case cases[] = {{5, 5, true, 0}, {4, 5, false, 4}, {3, 0, true, 3}, {3, -2, false, 3}, {0, -1, false, 0}};
    int refreshes = 0;
    core::MessageDispatcher::AddListener(core::str::kMsgUpdateResourceBar, [&](core::Message&) { ++refreshes; }, true);
    data::PlayerResources account;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.have << " diamonds, cost " << c.cost);
        account.SetGem(c.have);
        // Cleared after SetGem, so a refresh sent by setting up the balance would not be counted
        // as one from CostGem.
        refreshes = 0;
        // A new capture for each case keeps the error count to this one call.
        engine::LogCapture log;
        EXPECT_EQ(GameHelper::CostGem(c.cost), c.spent);
        EXPECT_EQ(account.Gem(), c.left);
        EXPECT_EQ(refreshes, c.spent ? 1 : 0);
        // A negative cost would add diamonds: refused with an error line.
        EXPECT_EQ(log.Count(engine::LogChannel::Error), c.cost < 0 ? 1 : 0);
    }
}

TEST_F(GameHelperServicesTest, CurrencyIconsByAmount) {
    // The last two columns are indexes into kDiamondIcons and kReviveIcons. The amounts sit on
    // both sides of each step: revive icons change at 10 and 50, diamond icons at 100 and 500, and
    // the lower bound belongs to the higher icon. So 99 gives diamond icon 0 and revive icon 2,
    // while 100 gives diamond icon 1.
    const struct {
        int num;
        int diamond;
        int revive;
    } cases[] = {{0, 0, 0}, {9, 0, 0}, {10, 0, 1}, {49, 0, 1}, {50, 0, 2}, {99, 0, 2}, {100, 1, 2}, {499, 1, 2}, {500, 2, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(GameHelper::GetDiamondIconName(c.num), str::kDiamondIcons[c.diamond]) << c.num;
        EXPECT_EQ(GameHelper::GetReviveIconName(c.num), str::kReviveIcons[c.revive]) << c.num;
    }
}

// A record is the date of the last showing as month/day/year, then # and the number of showings. A
// rating or a showing in this run blocks the window outright. Otherwise a count below two lets it
// through, and from there the day number must differ from today's: "04/02/2024#3" has day 2
// against today's 1 and is queued, "04/01/2024#3" has day 1 and is not.
TEST_F(GameHelperServicesTest, RateUsIsQueuedByDayOfMonthAndOncePerRun) {
    // Today is 1 May 2024.
    struct Case {
        const char* record;
        int shownThisRun;
        int rated;
        bool queued;
    };
    const Case cases[] = {
        {"04/01/2024#3", 0, 0, false},  // third showing, same day of the month (a month ago)
        {"04/02/2024#3", 0, 0, true},   // another day of the month
        {"05/01/2024#1", 0, 0, true},   // fewer than two showings: any day
        {"04/02/2024#3", 1, 0, false},  // already shown in this run
        {"04/02/2024#3", 0, 1, false},  // already rated
        {"01/01/1970#0", 0, 0, true},   // the default record
        {"no date#5", 0, 0, false},     // an unreadable date is the smallest date, 1 January of year 1: day 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // All three inputs of the rule are set again for each row, because the row before may have
        // changed them by opening the window.
        data::GameState::SetPopRateUsDateAndTimes(c.record);
        data::GameState::PopRateUsTimesDuringThisRunning = c.shownThisRun;
        data::GameState::SetRateUsIsAlready(c.rated);
        // The window has to exist before the rule runs, since the queue is searched for this very
        // object by its address.
        screens::RateUsWnd& window = screens::RateUsWnd::EnsureInstance();
        GameHelper::JudgePopRateUs();
        GameHelper::JudgePopRateUs();  // never queued twice
        EXPECT_EQ(ui::WindowRegistry::PopWindosContains(&window, ui::PopListType::songlistWnd), c.queued);
        // Taking one entry must leave the window out of the queue. Had the two calls above queued
        // it twice, the second entry would still be found by the next check.
        ui::WindowRegistry::GetPopWnd(ui::PopListType::songlistWnd);  // opens the first, if any
        EXPECT_FALSE(ui::WindowRegistry::PopWindosContains(&window, ui::PopListType::songlistWnd));
        // Rows that queue nothing may leave no window to close, hence the test for existence.
        // Closing it keeps an open window from reaching the next row.
        if (screens::RateUsWnd::Exist()) screens::RateUsWnd::Instance().Close();
    }
}

TEST_F(GameHelperServicesTest, LinksComeFromSettings) {
    // The cast relies on the tests running on the desktop application, which keeps a list of the
    // addresses it was asked to open.
    auto& app = static_cast<engine::DesktopApplication&>(engine::Platform::App());
    engine::Platform::SetSetting(std::string(str::kSettingAppId), "org.test.game");
    data::GameState::SetRateUsIsAlready(0);
    // Rating also stores the flag that keeps JudgePopRateUs from queuing the window again, which
    // is why the flag is set to 0 just before.
    GameHelper::RateUs();
    EXPECT_EQ(data::GameState::RateUsIsAlready(), 1);
    EXPECT_EQ(GameHelper::GetAppUrl(), "https://play.google.com/store/apps/details?id=org.test.game");
    engine::Platform::SetSetting(std::string(str::kSettingPrivacyLink), "https://policy.test/privacy");
    GameHelper::Privacy();
    GameHelper::TermOfService();
    GameHelper::OpenGooglePlay();
    // The list holds the addresses in call order, and GetAppUrl adds nothing to it because it only
    // returns text. RateUs opens the web page while OpenGooglePlay uses the market scheme, both
    // with the same app id. No terms link was set, so the built-in default is opened.
    EXPECT_EQ(app.OpenedUrls(), (std::vector<std::string>{"https://play.google.com/store/apps/details?id=org.test.game",
                                                          "https://policy.test/privacy",
                                                          std::string(str::kDefaultTermsLink),
                                                          "market://details?id=org.test.game"}));
}

TEST_F(GameHelperServicesTest, DeviceSongsKeepTheFirstPathOfAName) {
    const std::filesystem::path music = world.Root() / "music";
    // Two files share the name "song" but differ in folder and extension. Their content is a
    // single letter, so the scan has to list files without decoding them as audio.
    for (const char* file : {"a/song.mp3", "b/song.wav", "c/other.ogg"}) {
        std::filesystem::create_directories((music / file).parent_path());
        std::ofstream(music / file) << "x";
    }
    engine::Platform::SetSetting("media.audio_folder", music.string());
    // A leftover entry shows that a scan replaces the whole map instead of adding to it.
    GameHelper::songsDIY = {{"stale", "gone"}};
    GameHelper::ScanningSongs();
    // The key is the file name without its extension. Thus a/song.mp3 and b/song.wav both want
    // "song", and the one in folder a keeps it.
    EXPECT_EQ(GameHelper::songsDIY, (std::map<std::string, std::string>{{"song", (music / "a/song.mp3").string()},
                                                                         {"other", (music / "c/other.ogg").string()}}));
    // The same rule holds for a direct call: a name that is already there keeps its path, and the
    // new one is dropped.
    GameHelper::AddToDictionary("song", "elsewhere");
    EXPECT_EQ(GameHelper::songsDIY["song"], (music / "a/song.mp3").string());
}

// Songs 1..6 in table order; 5 is never listed, 2 and 4 are locked.
void WriteSongs(const core::testing::TestWorld& world) {
    // The table must be on disk before Reload reads it by name. Columns are split by tabs, and the
    // header is the second line. SortId is ten times the SongId, which makes expected orders easy
    // to read. UnlockType 0 is available from the start, 1 and 2 are locked, and 99 keeps a song
    // out of the lists.
    world.WriteResource("Tables/SongsOrder.txt",
                        "x\nSongId\tSortId\tUnlockType\tFile\n"
                        "1\t10\t0\ta\n2\t20\t1\tb\n3\t30\t0\tc\n4\t40\t2\td\n5\t50\t99\te\n6\t60\t0\tf\n");
    data::SongManager::Instance().Reload("SongsOrder");
}

// A missing song becomes 0, so a null result shows up as a plain mismatch in the expected list
// instead of a crash.
std::vector<int> Ids(const std::vector<std::shared_ptr<data::SongData>>& songs) {
    std::vector<int> ids;
    for (const auto& song : songs) ids.push_back(song ? song->SongId : 0);
    return ids;
}

TEST_F(GameHelperServicesTest, SongOrder) {
    WriteSongs(world);
    data::SongManager& songs = data::SongManager::Instance();
    ASSERT_EQ(songs.GetAllCount(), 6);
    // With no current song the search starts at the top of the table.
    EXPECT_EQ(Ids({GameHelper::GetNextSong(nullptr)}), std::vector<int>{1});
    EXPECT_EQ(Ids({GameHelper::GetNextSong(songs.GetItem(1))}), std::vector<int>{3});  // 2 is locked
    EXPECT_EQ(Ids({GameHelper::GetNextSong(songs.GetItem(3))}), std::vector<int>{6});  // 4 locked, 5 never listed
    EXPECT_EQ(Ids({GameHelper::GetNextSong(songs.GetItem(6))}), std::vector<int>{1});  // the last: back to the first
    // The unlock is made on the record the manager holds, so the next search sees it at once:
    // after song 1 now comes 2 where it was 3. Song 2 stays available for the rest of this test.
    songs.GetItem(2)->SetIsUnLock(1);
    EXPECT_EQ(Ids({GameHelper::GetNextSong(songs.GetItem(1))}), std::vector<int>{2});

    const std::vector<std::shared_ptr<data::SongData>> mixed = {songs.GetItem(6), nullptr, songs.GetItem(5),
                                                                songs.GetItem(3)};
    // Null entries and song 5 are dropped in both modes. With false the input order stays, 6 then
    // 3; with true song 3 comes first, as its SortId 30 is below 60.
    EXPECT_EQ(Ids(GameHelper::GetCorrectList(mixed, false)), (std::vector<int>{6, 3}));
    EXPECT_EQ(Ids(GameHelper::GetCorrectList(mixed, true)), (std::vector<int>{3, 6}));
    // Song 5 is passed over as unlisted, but 4 is returned although it is locked: being locked
    // does not matter here.
    EXPECT_EQ(Ids({GameHelper::GetFirstSong({songs.GetItem(5), songs.GetItem(4)})}), std::vector<int>{4});

    // Locked first (hot list, then the rest by SortId), then the available ones; sData counts as available.
    world.WriteResource("Tables/SongConfigOrder.txt", "x\nRegion\tHotList\n" + data::GameState::Language() + "\t6|4|9|5\n");
    data::SongConfigTable::Instance().Reload("SongConfigOrder");
    engine::LogCapture log;
    // Song 4 is the only locked one left, as 2 was unlocked above and 5 is not listed, so it
    // leads. Of the available songs, 6 comes first from the hot list, then 1, 2 and 3 follow by
    // SortId. Id 9 has no song and is skipped with an error line.
    EXPECT_EQ(Ids(GameHelper::GetAllLockMusic(songs.GetItem(3))), (std::vector<int>{4, 6, 1, 2, 3}));
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "9")) << "a hot-list id without a song is logged";
    // The config table is shared, so the default one is loaded again for the tests that follow.
    data::SongConfigTable::Instance().Reload();
}

TEST_F(GameHelperServicesTest, BackToMainWndOpensTheWindowThePlayerCameFrom) {
    // Each window that may open gets a minimal prefab holding just its name.
    for (const char* name : {"SongListWnd", "SongTypeWnd", "SongSearchWnd", "ChallengeWnd"}) {
        world.WriteResource(std::string("Prefabs/UI/") + name + ".json", std::string(R"({"name": ")") + name + "\"}");
    }
    struct Case {
        bool fromSearch;
        bool configCopy;
        bool challenge;
        const char* opened;
        bool actionRuns;
    };
    // The search flag decides first. Without it, the challenge argument picks ChallengeWnd or
    // SongListWnd. With it, the challenge argument is ignored and the config-copy flag picks
    // SongSearchWnd over SongTypeWnd. The callback runs in every row except the one that opens
    // ChallengeWnd.
    const Case cases[] = {
        {false, false, false, "SongListWnd", true},  {false, false, true, "ChallengeWnd", false},
        {true, false, true, "SongTypeWnd", true},    {true, true, false, "SongSearchWnd", true},
        {true, true, true, "SongSearchWnd", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        data::GameState::IsShowSearchWnd = c.fromSearch;
        data::SongConfigTable::Instance().SetIsReadConfigCopy(c.configCopy);
        int actions = 0;
        GameHelper::BackToMainWnd(c.challenge, [&] { ++actions; });
        EXPECT_EQ(actions, c.actionRuns ? 1 : 0);
        const std::vector<std::pair<std::string, bool>> open = {
            {"SongListWnd", screens::SongListWnd::Exist()},
            {"SongTypeWnd", screens::SongTypeWnd::Exist()},
            {"SongSearchWnd", screens::SongSearchWnd::Exist()},
            {"ChallengeWnd", screens::ChallengeWnd::Exist()},
        };
        // Checks all four windows, so opening a second one beside the expected one fails too.
        for (const auto& [name, exists] : open) EXPECT_EQ(exists, name == c.opened) << name;
        // All four are closed whichever one was opened, and a frame passes before the next case
        // looks at what exists.
        screens::SongListWnd::Instance().Close();
        screens::SongTypeWnd::Instance().Close();
        screens::SongSearchWnd::Instance().Close();
        screens::ChallengeWnd::Instance().Close();
        world.Step();
    }
    // The flag lives in the shared table and would steer later tests to the search window.
    data::SongConfigTable::Instance().SetIsReadConfigCopy(false);
}

TEST_F(GameHelperServicesTest, BackToMainWndRunsTheMenuTabAgain) {
    for (const char* name : {"SongListWnd", "ChallengeWnd"}) {
        world.WriteResource(std::string("Prefabs/UI/") + name + ".json", std::string(R"({"name": ")") + name + "\"}");
    }
    world.WriteResource("Prefabs/UI/Common/UIMainMenu.json", R"({"name": "UIMainMenu", "children": [
        {"name": "MainToggle", "components": [{"type": "Toggle"}]},
        {"name": "ChallengeToggle", "components": [{"type": "Toggle"}]}]})");
    // Order matters here: the root component is added, one frame runs and Instance() must then
    // return it, and after that CreateCommonComponent provides the menu whose toggles are used
    // below.
    auto* root = engine::GameObject::Create("UIRoot")->AddComponent<ui::UIRoot>();
    world.Step();
    ASSERT_EQ(ui::UIRoot::Instance(), root);
    root->CreateCommonComponent();
    ui::UIMainMenu& menu = root->MainMenu();
    ASSERT_NE(menu.MainToggle(), nullptr);
    ASSERT_NE(menu.ChallengeToggle(), nullptr);
    std::vector<std::string> changes;
    // The listeners are added before the calls and record each change in order, so switching off
    // and on again can be told apart from a single change.
    menu.MainToggle()->onValueChanged.AddListener([&](bool on) { changes.push_back(on ? "main on" : "main off"); });
    menu.ChallengeToggle()->onValueChanged.AddListener([&](bool on) { changes.push_back(on ? "challenge on" : "challenge off"); });
    // An empty callback is accepted for both kinds of return.
    GameHelper::BackToMainWnd(false, {});
    GameHelper::BackToMainWnd(true, {});
    // Each return switches its own tab off and then on. A toggle that is already on reports no
    // change when set on again, so without the step through off the tab's listeners would not run.
    // The other tab is left untouched by each call.
    EXPECT_EQ(changes, (std::vector<std::string>{"main off", "main on", "challenge off", "challenge on"}));
    screens::SongListWnd::Instance().Close();
    screens::ChallengeWnd::Instance().Close();
}

TEST_F(GameHelperServicesTest, SongListShowsItsListAndHeaders) {
    // All four children start inactive, so any that are active later were switched on by the code
    // under test. "Other" shows that it does not simply switch on everything.
    world.WriteResource("Prefabs/UI/SongListWnd.json", R"({"name": "SongListWnd", "children": [
        {"name": "HeaderTop", "active": false}, {"name": "HeaderTabs", "active": false},
        {"name": "SearchBtn", "active": false}, {"name": "Other", "active": false}]})");
    // The callback reaches the window through Instance(), so OpenWnd may run it only once the
    // window is there.
    GameHelper::OpenWnd<screens::SongListWnd>([] { screens::SongListWnd::Instance().ShowSongDatas(); });
    screens::SongListWnd& list = screens::SongListWnd::Instance();
    for (const char* name : {"HeaderTop", "HeaderTabs", "SearchBtn"}) {
        ASSERT_NE(list.Control(name), nullptr) << name;
        EXPECT_TRUE(list.Control(name)->ActiveSelf()) << name;
    }
    EXPECT_FALSE(list.Control("Other")->ActiveSelf());
    list.Close();
}

TEST_F(GameHelperServicesTest, RewardPopUpGetsItsDataAndRunsItsCloseEventOnce) {
    world.WriteResource("Prefabs/UI/RewardPopWnd.json", R"({"name": "RewardPopWnd"})");
    int closes = 0;
    // Types and amounts must reach the window in the order given. The counter rises only when the
    // window closes.
    GameHelper::OpenRewardPopWnd({1, 2}, {50, 3}, {}, [&] { ++closes; });
    screens::RewardPopWnd& window = screens::RewardPopWnd::Instance();
    EXPECT_EQ(window.rewardTypes, (std::vector<int>{1, 2}));
    EXPECT_EQ(window.rewardNums, (std::vector<int>{50, 3}));
    window.Close();
    // The second Close checks that the event is used up by the first one; running it twice would
    // repeat whatever the caller attached to it.
    window.Close();
    EXPECT_EQ(closes, 1);
    GameHelper::OpenRewardPopWndHumanHead();
    EXPECT_TRUE(screens::RewardPopWnd::Instance().humanHead);
    screens::RewardPopWnd::Instance().Close();
}

TEST_F(GameHelperServicesTest, NotEnoughIsOneToastWhateverTheCurrency) {
    world.WriteResource("Prefabs/UI/ToastWnd.json", R"({"name": "ToastWnd"})");
    bool opened = false;
    // The two calls differ in currency and amount, yet both must give the same text. The second
    // toast waits behind the first without replacing it, even though the message is equal, hence
    // the two entries below. The callback is not run by either call.
    GameHelper::OpenNotEnoughWnd(1, 10, [&] { opened = true; });
    GameHelper::OpenNotEnoughWnd(7, 999, [&] { opened = true; });
    ASSERT_TRUE(ui::ToastWnd::Exist());
    const auto& waiting = ui::ToastWnd::Instance().Waiting();
    ASSERT_EQ(waiting.size(), 2u);
    for (const std::string& msg : waiting) EXPECT_EQ(msg, data::TextLookup::Name("not_enough_resource"));
    EXPECT_FALSE(opened);
    ui::ToastWnd::Instance().Close();
}

}  // namespace
}  // namespace app

namespace app {
namespace {

TEST_F(GameHelperServicesTest, PreviewsAndBackgroundMusic) {
    // The file names match the File column of songs 1 and 3 in WriteSongs, the songs played below.
    world.WriteResource("Audio/Music/a.wav", assets_test::MakeWav(800));
    world.WriteResource("Audio/Music/c.wav", assets_test::MakeWav(800));
    WriteSongs(world);
    data::SongManager& songs = data::SongManager::Instance();
    std::vector<int> previews;
    std::vector<int> progress;
    // The message carries the song id as an int. any_cast throws on any other type, so the
    // listeners check the payload type as well as its value.
    core::MessageDispatcher::AddListener(core::EventNames::StartTryMusic,
                                         [&](core::Message& m) { previews.push_back(std::any_cast<int>(m.Data)); }, true);
    core::MessageDispatcher::AddListener(str::kMsgSongDownloadProgress,
                                         [&](core::Message& m) { progress.push_back(std::any_cast<int>(m.Data)); }, true);
    const auto song = songs.GetItem(3);
    // A value other than -1 is needed here, or the reset made by TryMusicStart could not be seen.
    song->downLoadProgress = 0.5f;
    GameHelper::TryMusicStart(song, true, 0.0f, 20.0f, {});
    EXPECT_EQ(previews, std::vector<int>{3});
    EXPECT_EQ(progress, std::vector<int>{-1});
    EXPECT_FLOAT_EQ(song->downLoadProgress, -1.0f);
    GameHelper::TryMusicEnd();
    // Ending a preview sends the same message as starting one, with -1 in place of a song id.
    EXPECT_EQ(previews, (std::vector<int>{3, -1}));

    // The challenge song id (and no song at all) stand for the table's first song.
    gameplay::MusicPlayer* player = gameplay::MusicPlayer::Instance();
    ASSERT_NE(player, nullptr);
    for (int last : {20001, 0}) {
        data::GameState::SetLastPlaySongId(last);
        // Stopping first means that music still playing from the round before cannot pass for a
        // successful start.
        GameHelper::StopBackMusic();
        GameHelper::PlayBackMusic();
        EXPECT_TRUE(player->GetIsPlaying()) << last;
    }
    GameHelper::StopMusic();
    EXPECT_FALSE(player->GetIsPlaying());
}

TEST_F(GameHelperServicesTest, ScanPermissionOpensTheSearchWindow) {
    world.WriteResource("Prefabs/UI/SearchWnd.json", R"({"name": "SearchWnd"})");
    GameHelper::GetPerMissionScanning();  // never asked: asked now, and the window opens
    EXPECT_TRUE(diy::SearchWnd::Exist());
    diy::SearchWnd::Instance().Close();
    // Own songs are read only with the storage permission.
    std::filesystem::create_directories(world.Root() / "persistent/DIYNotes");
    std::ofstream(world.Root() / "persistent/DIYNotes/mine.txt") << "x";
    // The file written above is really there, so the empty list comes from the permission and not
    // from an empty folder.
    EXPECT_TRUE(GameHelper::GetDIYSongsPermission().empty());
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// Runs against a local HTTP server, so the request, the parsing and the saving are all real.
// GameState keeps the rates twice: RatesJsonStr is the stored text and RatesJson the parsed object
// in use. The tests clear only the second to see whether it is filled from the answer or from the
// stored text.
TEST_F(GameHelperServicesTest, ExchangeRatesOnceADayWithTheStoredOnesAsFallback) {
    test_support::TestHttpServer server;
    ASSERT_TRUE(server.Start());
    server.AddFile("/rates.json", R"({"rates": {"EUR": 0.9, "USD": 1}, "note": "ignored"})", "application/json");
    // This is valid JSON and has a "rates" key, but its value is a string, so only a check of the
    // type can refuse it.
    server.AddFile("/norates.json", R"({"rates": "http://elsewhere.test/x"})", "application/json");
    engine::Platform::SetSetting(std::string(str::kSettingRatesUrl), server.Url("/rates.json"));
    engine::GameObject::Create("UIRoot")->AddComponent<ui::UIRoot>();
    // Requests move on only when polled, so without this system the frames run by fetch would
    // bring no answer.
    world.Engine().AddSystem(engine::FrameSlot::WebPolling, "web requests", [] { engine::WebRequests::Poll(); });
    world.Step();
    // Starts a load and runs frames until the day flag drops or rates appear. The fallback path
    // fills the rates but leaves the flag set, so either sign has to end the wait. After 2000
    // frames, each with a sleep of at least 1 ms, it gives up and the checks that follow fail.
    const auto fetch = [&] {
        GameHelper::LoadExchangeJson();
        for (int frame = 0; frame < 2000; ++frame) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (!data::GameState::DayCanLoadRatesJson() || !data::GameState::RatesJson.is_null()) break;
        }
    };
    // Both values are preset so that neither end condition of fetch holds before the answer
    // arrives.
    data::GameState::SetDayCanLoadRatesJson(true);
    data::GameState::RatesJson = nullptr;
    fetch();
    EXPECT_FALSE(data::GameState::DayCanLoadRatesJson());
    // Only the rates object is stored, written without spaces; the "note" beside it is dropped.
    EXPECT_EQ(data::GameState::RatesJsonStr(), R"({"EUR":0.9,"USD":1})");
    EXPECT_EQ(data::GameState::RatesJson["USD"], 1);

    // An answer without a rates object changes nothing stored: the stored rates are used.
    engine::Platform::SetSetting(std::string(str::kSettingRatesUrl), server.Url("/norates.json"));
    data::GameState::SetDayCanLoadRatesJson(true);
    data::GameState::RatesJson = nullptr;
    engine::LogCapture log;
    fetch();
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "no rates object"));
    // A refused answer does not use up the day, so a later call may ask again.
    EXPECT_TRUE(data::GameState::DayCanLoadRatesJson());
    EXPECT_EQ(data::GameState::RatesJsonStr(), R"({"EUR":0.9,"USD":1})");
    EXPECT_EQ(data::GameState::RatesJson["EUR"], 0.9);

    // An answer nested past the depth limit is refused the same way, the stored rates kept.
    server.AddFile("/deep.json", std::string(100000, '[') + std::string(100000, ']'), "application/json");
    engine::Platform::SetSetting(std::string(str::kSettingRatesUrl), server.Url("/deep.json"));
    data::GameState::SetDayCanLoadRatesJson(true);
    data::GameState::RatesJson = nullptr;
    // Cleared so that the next match can come only from the nested answer.
    log.Clear();
    fetch();
    EXPECT_TRUE(log.Contains(engine::LogChannel::Error, "nested deeper than"));
    EXPECT_EQ(data::GameState::RatesJson["EUR"], 0.9);

    // Done for the day: nothing is asked.
    data::GameState::SetDayCanLoadRatesJson(false);
    // Forgets the requests made by the loads above; the ten frames below then give an unwanted
    // request time to show up.
    server.ClearRequests();
    GameHelper::LoadExchangeJson();
    world.Step(10);
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace app
