/*
 * Checks the tables by constructing them: the list pairs each class name with a function that
 * makes a new instance, and CheckAllTables walks that list in order. The work happens inside the
 * constructors, so nothing is read from the instances afterwards.
 */
#include "src/data/TableCheckStarter.h"

#include "engine/core/TypeImpl.h"
#include "src/core/GameLog.h"
#include "src/data/AchievementTable.h"
#include "src/data/ActorTable.h"
#include "src/data/AdConfigTable.h"
#include "src/data/CardRuleTable.h"
#include "src/data/ChallengeRewardTable.h"
#include "src/data/ChallengeSongTable.h"
#include "src/data/ChannelTable.h"
#include "src/data/ChestCardTable.h"
#include "src/data/ChestTable.h"
#include "src/data/ClothTable.h"
#include "src/data/DataHooks.h"
#include "src/data/DataStrings.h"
#include "src/data/GroupThemeTable.h"
#include "src/data/HolidayTable.h"
#include "src/data/OfferPackTable.h"
#include "src/data/PlayerLevelTable.h"
#include "src/data/SceneTable.h"
#include "src/data/SignRewardTable.h"
#include "src/data/SkateTable.h"
#include "src/data/SongConfigTable.h"
#include "src/data/SongManager.h"
#include "src/data/SwordTable.h"

namespace data {

namespace {

template <typename Table>
TableCheckStarter::TableClass Entry(std::string_view name) {
    // The table is built only when the function is called, so filling the list parses nothing. The
    // name is held as a view and must outlive the list, which the string literals below do.
    return {name, [] { return std::unique_ptr<IConfigTable>(new Table()); }};
}

}  // namespace

const std::vector<TableCheckStarter::TableClass>& TableCheckStarter::TableClasses() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<TableClass> classes{
        Entry<AchievementTable>("AchievementTable"),
        Entry<ActorTable>("ActorTable"),
        Entry<AdConfigTable>("AdConfigTable"),
        Entry<CardRuleTable>("CardRuleTable"),
        Entry<ChallengeRewardTable>("ChallengeRewardTable"),
        Entry<ChallengeSongTable>("ChallengeSongTable"),
        Entry<ChannelTable>("ChannelTable"),
        Entry<ChestCardTable>("ChestCardTable"),
        Entry<ChestTable>("ChestTable"),
        Entry<ClothTable>("ClothTable"),
        Entry<GroupThemeTable>("GroupThemeTable"),
        Entry<HolidayTable>("HolidayTable"),
        Entry<OfferPackTable>("OfferPackTable"),
        Entry<PlayerLevelTable>("PlayerLevelTable"),
        Entry<SceneTable>("SceneTable"),
        Entry<SignRewardTable>("SignRewardTable"),
        Entry<SkateTable>("SkateTable"),
        Entry<SongConfigTable>("SongConfigTable"),
        Entry<SongManager>("SongManager"),
        Entry<SwordTable>("SwordTable"),
    };
    return classes;
}

void TableCheckStarter::CheckAllTables() {
    for (const TableClass& table : TableClasses()) {
        // The result is a temporary: the instance is destroyed at the end of this statement,
        // before the next table is made. The log line below follows whatever the constructor
        // found, so it says that the table was tried, not that it was good.
        table.create();
        core::GameLog::Info(str::kLogTableChecked, table.name);
    }
}

void TableCheckStarter::Start() {
    // The checks finish within this call, so the song list opens after the last table.
    CheckAllTables();
    hooks::OpenSongList();
}

ENGINE_DEFINE_COMPONENT(TableCheckStarter, engine::Component)

}  // namespace data
