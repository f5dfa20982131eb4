// Native adverts and the price comparison: the winner over the switches and priced sources, the
// ordering of prices, the price-result event, the plug-in's messages and the native occasions.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "src/data/AdConfigTable.h"
#include "src/data/DataHooks.h"
#include "src/data/SavedValues.h"
#include "src/services/ServiceStrings.h"
#include "tests/src/services/AdsWorld.h"
#include "tests/src/services/EventsFile.h"

namespace services {
namespace {

using testing::AdsWorld;
using testing::NativePlugin;
using testing::NativeUnit;

// A negative result puts a before b, so sorting with CompareTo brings the dearest entry to the
// front. Prices are kept as text but compared as numbers, which is why "0.10" equals "0.1". An
// empty price and one that is no number both rank behind a real price, and two such entries are
// equal.
TEST(NativeAdManagerTest, CompareToOrdersPricesBestFirst) {
    struct Case {
        const char* a;
        const char* b;
        int order;  // sign of a.CompareTo(b)
    };
    const Case cases[] = {{"0.2", "0.1", -1}, {"0.1", "0.2", 1}, {"0.10", "0.1", 0}, {"0.1", "", -1},
                          {"", "0.1", 1},     {"", "", 0},       {"0.01", "x", -1},  {"x", "0.01", 1},
                          {"x", "y", 0}};
    for (const Case& c : cases) {
        const int order = AdPriceEntry("a", c.a, "A", true).CompareTo(AdPriceEntry("b", c.b, "B", true));
        // Reduces the result to -1, 0 or 1, since only its sign matters.
        EXPECT_EQ((order > 0) - (order < 0), c.order) << "'" << c.a << "' vs '" << c.b << "'";
    }
}

// One row of the winner test. The four switches become table rows and global state, the three
// prices are written into the manager's entries with "" for unpriced, and useInter and useReward
// are passed on as arguments of the request.
struct PriceCase {
    const char* name;
    bool tables;
    bool nativeFirst;
    bool byIp;
    bool allCompare;
    const char* i1;
    const char* r;
    const char* native;  // the price of native unit 2
    bool useInter;
    bool useReward;
    const char* winner;  // flag, "" for none
};

TEST(NativeAdManagerTest, TheWinnerOverTheSwitches) {
    // The first row makes the rule visible: with natives first, a native at 0.01 wins over I1 at
    // 0.05. The second takes the native price away, and I1 wins as the fallback. The by-IP row has
    // the same prices as the first, but there the units compete at once and I1 wins. A request
    // with both use flags false gets no fallback, even with I1 and R priced.
    const PriceCase cases[] = {
        {"native first: native beats a dearer I1", true, true, false, false, "0.05", "", "0.01", true, false,
         "Native2"},
        {"native first, no native price: fallback to I1", true, true, false, false, "0.05", "", "", true, false,
         "Inter1"},
        {"all compete: R above the native", true, false, false, false, "", "0.02", "0.015", false, true, "Reward"},
        {"all compete: the native above R", true, false, false, false, "", "0.02", "0.03", false, true, "Native2"},
        {"a rewarded request with only I1 priced", true, true, false, false, "0.01", "", "", false, true,
         "Inter1"},
        {"by IP the mediation units compete at once", false, false, true, false, "0.05", "", "0.01", true, false,
         "Inter1"},
        {"before the tables natives come first", false, false, false, false, "0.05", "", "0.01", true, false,
         "Native2"},
        {"all-compare adds the mediation units", true, true, false, true, "", "0.001", "0.5", false, true, "Native2"},
        {"a native-only request never falls back", true, true, false, false, "0.05", "0.05", "", false, false, ""},
        {"nothing priced", true, false, false, false, "", "", "", true, false, ""},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdsWorld w;
        // Writes a tab-separated table whose CanOpenAd column carries two of the switches: record
        // 7010 for natives first and record 7022 for all-compare. The reload after it is what
        // brings the new rows into the table.
        w.world.WriteResource("Tables/AdConfigPrices.txt", std::string("x\nId\tCanOpenAd\tcd\n7010\t") +
                                                                (c.nativeFirst ? "1" : "0") + "\t0\n7022\t" +
                                                                (c.allCompare ? "1" : "0") + "\t0\n");
        data::AdConfigTable::Instance().Reload("AdConfigPrices");
        // The hook and isTableInited get the same value, so the code sees one answer whichever it
        // asks. The lambda keeps its own copy of the flag and does not refer to the loop's row.
        data::hooks::TablesInited.Install([tables = c.tables] { return tables; });
        app::MainScript::isTableInited = c.tables;
        // A by-IP row gets "RU". An all-compare row gets "US", a known country that does not
        // switch the by-IP rule on. The others run with no country.
        data::GameState::CountryCodeByIp = c.byIp ? "RU" : (c.allCompare ? "US" : "");
        NativeAdManager& natives = NativeAdManager::Instance();
        natives.interEntry1.Price = c.i1;
        natives.rewardEntry.Price = c.r;
        // Index 1 is native unit 2, which is why the expected flag is "Native2".
        natives.nativeEntries[1].Price = c.native;
        const std::optional<AdPriceEntry> winner = natives.NativeSDKPriceHigh(c.useInter, c.useReward, false);
        // No winner is turned into an empty string, to match rows that expect "".
        EXPECT_EQ(winner ? winner->Flag : std::string(), c.winner);
        data::GameState::CountryCodeByIp = std::string();
        // The path goes back before the reload; the other way round, the reload would read this
        // row's table again. Both are global state that outlasts w.
        engine::Paths::SetResourcesPath({});
        data::AdConfigTable::Instance().Reload();
    }
}

TEST(NativeAdManagerTest, EqualPricesKeepTheirOrderAndThePriceResultIsTracked) {
    AdsWorld w;
    NativeAdManager& natives = NativeAdManager::Instance();
    // Units 4 and 7 share the best price, and unit 9 is just below. The tie must go to the earlier
    // entry, so "Native4" is expected; an ordering that is not stable could return "Native7".
    natives.nativeEntries[3].Price = "0.02";
    natives.nativeEntries[6].Price = "0.02";
    natives.nativeEntries[8].Price = "0.019";
    const std::optional<AdPriceEntry> winner = natives.NativeSDKPriceHigh(false, true, false);
    ASSERT_TRUE(winner);
    EXPECT_EQ(winner->Flag, "Native4");
    // The second argument, useReward, decides both: the request is labelled rewarded, and it is
    // not native-only.
    EXPECT_EQ(natives.requestFormat, str::kFormatRewarded);
    EXPECT_FALSE(natives.nativeOnlyRequest);
    const auto lines = testing::EventLines("behaviour-analytics");
    ASSERT_FALSE(lines.empty());
    // The price result has to be the last line written; an event tracked after it would make these
    // checks read the wrong record.
    const auto& result = lines.back();
    EXPECT_EQ(result["name"], str::kEventPriceResult);
    EXPECT_EQ(result["properties"][std::string(str::kPropNative)], 1);
    EXPECT_EQ(result["properties"][std::string(str::kPropAdFormat)], str::kFormatRewarded);

    // Idle requests after the first since the last touch are not tracked.
    const int before = natives.priceResults;
    // An idle request with StayNativeInvokeTimes already at 1 is not the first since the last
    // touch. The comparison still runs, but priceResults must not move.
    natives.nativeType = std::string(str::kNativeLabelIdle);
    data::GameState::StayNativeInvokeTimes = 1;
    natives.NativeSDKPriceHigh(false, false, false);
    EXPECT_EQ(natives.priceResults, before);
}

TEST(NativeAdManagerTest, PluginMessagesSetAndClearPrices) {
    AdsWorld w;
    app::MainScript::isTableInited = true;
    NativeAdManager& natives = NativeAdManager::Instance();
    // Set before the steps, because the load that reads this price happens in them. Unit 3 is
    // nativeEntries[2].
    NativePlugin().SetUnit(NativeUnit(3), 0.07, "NetC");
    w.world.Step(20);  // the start task initialises the plug-in and loads every unit
    EXPECT_TRUE(NativePlugin().Initialized());
    EXPECT_EQ(natives.nativeEntries[2].Price, "0.07");
    EXPECT_TRUE(natives.anyNativeLoaded);
    // A message without a price, or for another unit, changes no price.
    natives.AdRequestLoadedCallBack("*NetX*" + NativeUnit(1));
    // In a load message field 0 is the price and field 2 the unit. The message before had an empty
    // field 0, this one has a price but an unknown unit, so unit 1 keeps the 0.01 it had.
    natives.AdRequestLoadedCallBack("0.5*NetX*other-unit");
    EXPECT_EQ(natives.nativeEntries[0].Price, "0.01");

    // A close reads its unit from field 1, clears that price and asks for it again.
    natives.AdCloseCallBack("0*" + NativeUnit(3) + "*NetC");
    EXPECT_EQ(natives.nativeEntries[2].Price, "");
    // The steps give the new request time to be answered; the plug-in still offers 0.07 for this
    // unit.
    w.world.Step(10);
    EXPECT_EQ(natives.nativeEntries[2].Price, "0.07");

    // Mediation records: only their own units take a price.
    engine::AdInfo info;
    info.adUnitIdentifier = testing::I2();
    // The price is the plain revenue as text, 0.03 becoming "0.03", without the factor of 1000
    // used for the day's eCPM.
    info.revenue = 0.03;
    natives.SetMaxInterPrice(info);
    EXPECT_EQ(natives.interEntry2.Price, "0.03");
    // The record names I2, so the rewarded entry must ignore it and stay unpriced.
    natives.SetMaxRewardPrice(info);
    EXPECT_EQ(natives.rewardEntry.Price, "");
    natives.SetMaxInterClosed(info);
    EXPECT_EQ(natives.interEntry2.Price, "");
}

TEST(NativeAdManagerTest, OccasionsAndTheirGaps) {
    AdsWorld w;
    // A display time of 3 s and no cool-down. The waits below depend on it: four seconds are
    // enough for the advert to close by itself.
    w.world.WriteResource("Tables/AdConfigNative.txt", "x\nId\tCanOpenAd\tcd\tShowTime\n7005\t1\t0\t3\n");
    data::AdConfigTable::Instance().Reload("AdConfigNative");
    app::MainScript::isTableInited = true;
    w.world.Step(30);
    NativeAdManager& natives = NativeAdManager::Instance();
    // The first start ever: no cold-start native advert.
    EXPECT_EQ(engine::Prefs::GetInt(str::kKeyNativeFirstStart, 1), 0);
    EXPECT_EQ(NativePlugin().Showing(), "");

    // Shop gap: 14 s after a close nothing, at 15 s the best native advert.
    natives.lastNativeCloseTime = data::Now().AddSeconds(-14.0);
    natives.ShowNativeIfExistWidthTimeExpand(std::string(str::kNativeLabelDefault));
    EXPECT_EQ(NativePlugin().Showing(), "");
    // The close time is moved back so that the test need not wait. The limit itself counts as
    // passed: exactly 15 s is enough.
    natives.lastNativeCloseTime = data::Now().AddSeconds(-15.0);
    natives.ShowNativeIfExistWidthTimeExpand(std::string(str::kNativeLabelDefault));
    EXPECT_EQ(NativePlugin().Showing(), NativeUnit(1));
    w.world.Step();
    EXPECT_FALSE(w.ads->CanShowOpenNativeAd());
    w.Seconds(4.0f);  // closed after its display time
    EXPECT_EQ(NativePlugin().Showing(), "");
    w.Seconds(1.0f);

    // Focus twice within 10 s asks once.
    static_cast<engine::Component&>(natives).OnApplicationFocus(true);
    // nativeType keeps the occasion of the last request, so it shows here whether a request was
    // made.
    EXPECT_EQ(natives.nativeType, str::kNativeLabelFocus);
    w.Seconds(4.0f);
    natives.nativeType.clear();
    // Only about 4 s after the first focus, so inside the 10 s gap. The label was cleared before,
    // and a request would have filled it again.
    static_cast<engine::Component&>(natives).OnApplicationFocus(true);
    EXPECT_EQ(natives.nativeType, "");

    // Idle: 30 s without a touch, once a second.
    data::GameState::SetLastClickAppTime(data::Now());
    // 29 s stays just under the limit, and the 3 s that follow pass it. The second check asks for
    // at least one call, because the exact count depends on where the once-a-second calls fall.
    w.Seconds(29.0f);
    EXPECT_EQ(data::GameState::StayNativeInvokeTimes, 0);
    w.Seconds(3.0f);
    EXPECT_GE(data::GameState::StayNativeInvokeTimes, 1);
    engine::Paths::SetResourcesPath({});
    data::AdConfigTable::Instance().Reload();
}

TEST(NativeAdManagerTest, ColdStartOnTheSecondStart) {
    AdsWorld w;
    // A stored 0 means that the game has been started before; a missing key is read as 1, the
    // first start. It must be written before the manager's start task runs in the steps below.
    engine::Prefs::SetInt(str::kKeyNativeFirstStart, 0);
    // Counts as a touch just now, so the idle occasion does not step in and replace the nativeType
    // checked below.
    data::GameState::SetLastClickAppTime(data::Now());
    // Shown for 3 s, so that it still shows when looked at.
    w.world.WriteResource("Tables/AdConfigNative.txt", "x\nId\tCanOpenAd\tcd\tShowTime\n7005\t1\t0\t3\n");
    data::AdConfigTable::Instance().Reload("AdConfigNative");
    app::MainScript::isTableInited = true;
    // Called only to create the manager, so that its start task is there when the world is
    // stepped.
    NativeAdManager::Instance();
    NativePlugin().SetUnit(NativeUnit(1), 0.05, "NetA");  // one native advert answers with a price
    w.world.Step(30);
    EXPECT_EQ(NativeAdManager::Instance().nativeType, str::kFormatAppOpen);
    // Which unit shows is left open; the test only needs some native advert on screen.
    EXPECT_NE(NativePlugin().Showing(), "");
    engine::Paths::SetResourcesPath({});
    data::AdConfigTable::Instance().Reload();
}

}  // namespace
}  // namespace services
