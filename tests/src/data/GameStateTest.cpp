/*
 * Checks how game settings, balances and per-day values are stored, limited, reset and announced.
 * The fixture gives each test an empty settings store, so a getter first answers with its default.
 * Many tests write to the store directly, to plant values that the setters would not produce or to
 * see what a setter really stored. Where the date matters, an engine with a stepped clock supplies
 * it.
 */
#include "src/data/GameState.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "DataTestSupport.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/Prefs.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/DataStrings.h"
#include "src/data/PlayerResources.h"
#include "src/data/ProductTable.h"
#include "src/data/SongManager.h"

namespace data {
namespace {

using engine::DateTime;
using engine::LogCapture;
using engine::LogChannel;

// An engine whose clock reads the given local date and time, with the modules' systems.
std::unique_ptr<engine::Engine> MakeEngine(const DateTime& now) {
    auto made = test::MakeEngine(now);
    // The shared helper only provides the engine and its clock; the systems of the modules are
    // installed here.
    engine::Runtime::Install(*made);
    return made;
}

// Counts the messages of one name sent while it is alive.
class MessageCounter {
public:
    explicit MessageCounter(std::string_view name) : name_(name) {
        core::MessageDispatcher::AddListener(name_, handler_, true);
    }
    // The handler captures this object, so it must be taken off before the object is gone. The
    // arguments are the same as when it was added.
    ~MessageCounter() { core::MessageDispatcher::RemoveListener(name_, handler_, true); }
    int count = 0;

private:
    // An own copy, because the view passed to the constructor may not live as long as this object
    // and the destructor needs the name again.
    std::string name_;
    core::MessageHandler handler_{[this](core::Message&) { ++count; }};
};

// Needs nothing beyond the base fixture: a fresh store, and the log kept off stderr.
class GameStateTest : public test::DataTest {};

TEST_F(GameStateTest, SavedValuesSurviveARestartOfTheEngine) {
    // A separate file in the test's folder, opened once for each of the two sessions. It goes away
    // with the folder.
    const auto path = dir_ / "restart.sqlite";
    {
        engine::Prefs::Open(path);
        auto engine = MakeEngine(DateTime(2025, 3, 14, 10, 0, 0));
        GameState::SetIsSoundOn(0);
        GameState::SetDelayVibrate(0.4f);
        GameState::SetUseGreenScene(true);
        GameState::SetLanguage("Russian");
        GameState::SetSettlementTimes(7);
        GameState::SetDailyFreeSongTime(DateTime(2025, 3, 13));
        GameState::SetADGetFreeSongCount(2);
        PlayerResources account;
        account.SetGem(1234);
        account.SetShield(4);
        account.SetChestKeyNum(2);
        account.SetTotalStar(17);
        const auto song = SongManager::Instance().GetSongBySongId(8001);
        ASSERT_NE(song, nullptr);
        song->SetHighScore(98765);
        song->SetFevorite(1);
        engine->Step(1.0f / 60.0f);
        // Ends the first session completely before the same file is opened again. The checks below
        // are then made with a new engine and a new account object.
        engine.reset();
        engine::Runtime::Shutdown();
    }
    engine::Prefs::Open(path);
    // Five minutes later on the same date, so the value saved for that day still counts.
    auto engine = MakeEngine(DateTime(2025, 3, 14, 10, 5, 0));
    EXPECT_EQ(GameState::IsSoundOn(), 0);
    EXPECT_FLOAT_EQ(GameState::DelayVibrate(), 0.4f);
    EXPECT_TRUE(GameState::UseGreenScene());
    EXPECT_EQ(GameState::Language(), "Russian");
    EXPECT_EQ(GameState::SettlementTimes(), 7);
    EXPECT_EQ(GameState::DailyFreeSongTime(), DateTime(2025, 3, 13));
    EXPECT_EQ(GameState::ADGetFreeSongCount(), 2) << "a per-day value holds on the same day";
    PlayerResources account;
    EXPECT_EQ(account.Gem(), 1234);
    EXPECT_EQ(account.Shield(), 4);
    EXPECT_EQ(account.ChestKeyNum(), 2);
    EXPECT_EQ(account.TotalStar(), 17);
    EXPECT_EQ(SongManager::Instance().GetSongBySongId(8001)->HighScore(), 98765);
    EXPECT_EQ(SongManager::Instance().GetSongBySongId(8001)->Fevorite(), 1);
}

TEST_F(GameStateTest, FreshInstallDefaults) {
    EXPECT_EQ(GameState::NeedTutorial(), 1);
    EXPECT_TRUE(GameState::IsNeedTutorial());
    EXPECT_EQ(GameState::IsSoundOn(), 1);
    EXPECT_EQ(GameState::IsVibrate(), 1);
    EXPECT_EQ(GameState::FreeReviveCount(), 1);
    EXPECT_EQ(GameState::GetDailyFreeSongID(), -1);
    EXPECT_EQ(GameState::GetDailyFreeSongID2(), -1);
    // Both stored ids are -1 at this point, so comparing ids alone would answer true. The value
    // for "none chosen" has to be excluded.
    EXPECT_FALSE(GameState::isDailyFreeSong(-1)) << "no free song chosen yet";
    EXPECT_EQ(GameState::DayAdiUnlockSongTimes(), 1);
    EXPECT_EQ(GameState::DailyFreeSongTime(), DateTime(2000, 1, 1));
    EXPECT_EQ(GameState::SelectedPlayerId(), 3033);
    EXPECT_EQ(GameState::LastPlaySongId(), 0);
    PlayerResources account;
    EXPECT_EQ(account.Gem(), 0);
    EXPECT_EQ(account.Flash(), 1);
    EXPECT_EQ(account.Shield(), 1);
    EXPECT_EQ(account.AdTicket(), 0);
    EXPECT_EQ(account.ChestKeyNum(), 0);
}

TEST_F(GameStateTest, StorageRules) {
    // Written past the setter, which takes a bool and so has no way to ask for a 2.
    engine::Prefs::SetInt(str::kGsUseGreenScene, 2);
    EXPECT_FALSE(GameState::UseGreenScene()) << "a flag is true only for exactly 1";

    PlayerResources account;
    account.SetFlash(5);
    EXPECT_EQ(account.Flash(), 0) << "flashes are always stored as 0";
    {
        // Lives only in this block, so it counts the message of this one write.
        MessageCounter tickets(core::EventNames::ChangeAdTicketNum);
        account.SetAdTicket(2);
        EXPECT_EQ(tickets.count, 1);
    }
    // The write does reach the store, although the getter below ignores it. That is why ad tickets
    // are checked through the store here and further down.
    EXPECT_EQ(engine::Prefs::GetInt(str::kKeyAdTicket, 0), 2);
    EXPECT_EQ(account.AdTicket(), 0) << "advert tickets always read 0";
    account.SetChestKeyNum(7);
    // Chest keys have an upper limit of 3, so 7 is cut down to it.
    EXPECT_EQ(account.ChestKeyNum(), 3);

    // Starts from positive balances. The zeros expected below then show that a negative write
    // replaces the old amount with 0: a gem balance of 30 becomes 0 after -5 and does not stay 30.
    engine::Prefs::SetInt(str::kKeyGem, 30);
    engine::Prefs::SetInt(str::kKeyShield, 2);
    {
        LogCapture log;
        account.SetChestKeyNum(-1);
        account.SetGem(-5);
        account.SetShield(-1);
        account.SetAdTicket(-2);
        EXPECT_EQ(account.ChestKeyNum(), 0);
        EXPECT_EQ(account.Gem(), 0);
        EXPECT_EQ(account.Shield(), 0);
        // The default of 7 tells a stored 0 from a missing entry, which would read 7.
        EXPECT_EQ(engine::Prefs::GetInt(str::kKeyAdTicket, 7), 0);
        EXPECT_EQ(log.Count(LogChannel::Error), 1) << "the first refused write is logged, not each";
        EXPECT_TRUE(log.Contains(LogChannel::Error, "negative balance refused"));
    }
    {
        // Found stored (an old build, a damaged file): read as 0, as a write would have made it.
        LogCapture log;
        // The setters turn negative amounts into 0, so negative ones can only be planted directly
        // in the store.
        engine::Prefs::SetInt(str::kKeyGem, -500);
        engine::Prefs::SetInt(str::kKeyShield, -1);
        engine::Prefs::SetInt(str::kKeyChestKeys, -2);
        engine::Prefs::SetInt(str::kKeyFlash, -3);
        EXPECT_EQ(account.Gem(), 0);
        EXPECT_EQ(account.Shield(), 0);
        EXPECT_EQ(account.ChestKeyNum(), 0);
        EXPECT_EQ(account.Flash(), 0);
        EXPECT_EQ(account.Gem(), 0);
        EXPECT_EQ(log.Count(LogChannel::Error), 1) << "the first such read is logged, not each";
        EXPECT_TRUE(log.Contains(LogChannel::Error, "negative balance read as 0: " + std::string(str::kKeyGem) + " (-500"));
    }

    engine::Prefs::SetInt(str::kGsLastPlaySongId, -5);
    // A negative id is answered with the first song of the list. This differs from a missing
    // entry, which reads 0 in the test of the defaults.
    EXPECT_EQ(GameState::LastPlaySongId(), SongManager::Instance().GetSongByIndex(0)->SongId);

    // While this flag is set, the 4 written next does not come through. The flag is static, so it
    // is switched off again before the second write, which does take effect.
    GameState::IsRetryToPrepareWnd = true;
    GameState::SetReplayTime(4);
    GameState::IsRetryToPrepareWnd = false;
    EXPECT_EQ(GameState::ReplayTime(), 0);
    GameState::SetReplayTime(4);
    EXPECT_EQ(GameState::ReplayTime(), 4);

    MessageCounter selected(core::EventNames::SelectActor);
    // Writes back the value just read, so nothing changes and no message may go out. The next
    // write picks another player and sends one.
    GameState::SetSelectedPlayerId(GameState::SelectedPlayerId());
    EXPECT_EQ(selected.count, 0) << "no message when the selection stays";
    GameState::SetSelectedPlayerId(3001);
    EXPECT_EQ(selected.count, 1);
}

TEST_F(GameStateTest, UnreadableSavedValuesFallBackToTheirDefaults) {
    // Has to exist before the reads below, since the warnings are logged while the bad values are
    // being read.
    LogCapture log;
    engine::Prefs::SetString(str::kGsDailyFreeSongTime, "not a date");
    EXPECT_EQ(GameState::DailyFreeSongTime(), DateTime(2000, 1, 1));
    // Shaped like a date, but there is no month 31. This value falls back to the smallest date,
    // while the one above falls back to the first of January 2000.
    engine::Prefs::SetString(str::kGsLastPrePareWndDate, "31/31/2020");
    EXPECT_EQ(GameState::LastPrePareWndDate(), DateTime::MinValue());
    engine::Prefs::SetString(str::kGsLanguage, "Klingon");
    // Only the converted value falls back to English; the warning names the text that was found.
    EXPECT_EQ(GameState::SystemLanguage(), SystemLanguage::English);
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "saved date unreadable"));
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "unknown language: \"Klingon\""));
}

TEST_F(GameStateTest, DailyResetWritesTheResetValues) {
    // Apart from the lifetime counter, the values set here differ from what the reset writes, so
    // one that it forgets is noticed. DayCanLoadRatesJson is the one flag that goes back to true
    // and is therefore set to false.
    GameState::SetDayAutoPopLimitWnd(true);
    GameState::SetDaySettlementOpenTimes(4);
    GameState::SetDayOpenGameTimes(3);
    GameState::SetDayShopRedPointShowClick(true);
    GameState::SetDayCanLoadRatesJson(false);
    GameState::SetDaySetEcpm(true);
    GameState::SetSettlementTimes(9);
    auto& products = ProductTable::Instance();
    products.SetDayFreeFlashGetTimes(3);
    products.SetDayFreeDiamondGetTimes(2);
    products.SetDayFreeShieldGetTimes(1);

    GameState::ResetDailyValues();

    EXPECT_FALSE(GameState::DayAutoPopLimitWnd());
    EXPECT_EQ(GameState::DaySettlementOpenTimes(), 0);
    EXPECT_EQ(GameState::DayOpenGameTimes(), 0);
    EXPECT_FALSE(GameState::DayShopRedPointShowClick());
    EXPECT_TRUE(GameState::DayCanLoadRatesJson());
    EXPECT_FALSE(GameState::DaySetEcpm());
    EXPECT_EQ(GameState::DayAdiUnlockSongTimes(), 0) << "reset to 0 although its default is 1";
    // No fixed number is expected here: the reset has to leave a count from 1000 to 9998, both
    // included.
    EXPECT_GE(GameState::DayAddVirtualPlayerCount(), 1000);
    EXPECT_LE(GameState::DayAddVirtualPlayerCount(), 9998);
    EXPECT_EQ(GameState::SettlementTimes(), 9) << "lifetime counters are not daily values";
    EXPECT_EQ(products.DayFreeFlashGetTimes(), 0) << "used-up gifts come back the next day";
    EXPECT_EQ(products.DayFreeDiamondGetTimes(), 0);
    EXPECT_EQ(products.DayFreeShieldGetTimes(), 0);
}

TEST_F(GameStateTest, PerDayValuesStartAgainOnANewDay) {
    // One minute before midnight on the last day of the year. The step of 120 seconds below leads
    // to 00:01 on the first of January, so day, month and year all change at once.
    auto engine = MakeEngine(DateTime(2024, 12, 31, 23, 59, 0));
    GameState::SetDailyShowAdCount(3);
    // The third argument takes the place of the current date in the key. The 5 is therefore still
    // found after midnight under "someday", while the same name without it looks under the new day
    // and gets the default of 0.
    GameState::SetRecordDataForDayInt(core::GameConst::DailyEnterPrepareWndCount, 5, "someday");
    EXPECT_EQ(GameState::DailyShowAdCount(), 3);
    engine->Step(120.0f);
    EXPECT_EQ(GameState::DailyShowAdCount(), 0) << "the first of January has its own key";
    EXPECT_EQ(GameState::GetRecordDataForDayInt(core::GameConst::DailyEnterPrepareWndCount, 0, "someday"), 5);
    EXPECT_EQ(GameState::GetRecordDataForDayInt(core::GameConst::DailyEnterPrepareWndCount, 0), 0);
}

TEST_F(GameStateTest, FeverCountIsClampedAndAnnounced) {
    // The upper limit is read and not written as a number, so the test holds for whatever count
    // the game data give.
    const int full = GameState::FeverCount();
    ASSERT_GT(full, 0);
    MessageCounter fever(str::kMsgFeverCountChanged);
    GameState::SetcurFeverCount(-3);
    EXPECT_EQ(GameState::curFeverCount(), 0);
    GameState::SetcurFeverCount(full + 10);
    // Ten above the limit is cut back to the limit, which makes the progress exactly 1.
    EXPECT_EQ(GameState::curFeverCount(), full);
    EXPECT_FLOAT_EQ(GameState::FeverProgress(), 1.0f);
    GameState::SetcurFeverCount(full / 2);
    // The half is a whole-number division, so the same expression is used on both sides. With a
    // limit of 25, for example, it is 12 and the progress is 12 / 25 = 0.48.
    EXPECT_FLOAT_EQ(GameState::FeverProgress(), static_cast<float>(full / 2) / static_cast<float>(full));
    EXPECT_EQ(fever.count, 3) << "sent whether or not the count changed";
    // The count belongs to the static game state, so it is put back to 0 for the tests that
    // follow.
    GameState::SetcurFeverCount(0);
}

}  // namespace
}  // namespace data
