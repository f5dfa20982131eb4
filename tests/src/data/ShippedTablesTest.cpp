// The shipped content: every table loads without an error line, and the content holds together
// (ids in their ranges, the records the code names by id, songs across every list).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "DataTestSupport.h"
#include "engine/core/Log.h"
#include "src/data/AchievementTable.h"
#include "src/data/ActorTable.h"
#include "src/data/AdConfigTable.h"
#include "src/data/ChallengeSongTable.h"
#include "src/data/ClothTable.h"
#include "src/data/LanguageManager.h"
#include "src/data/PlayerLevelTable.h"
#include "src/data/SkateTable.h"
#include "src/data/SongConfigTable.h"
#include "src/data/SongManager.h"
#include "src/data/SwordTable.h"
#include "src/data/TableCheckStarter.h"
#include "src/screens/ingame/IngameStrings.h"

namespace data {
namespace {

using engine::LogCapture;
using engine::LogChannel;

class ShippedTablesTest : public test::DataTest {};

// Joins the error lines so that a failed count shows which tables complained.
std::string ErrorLines(const LogCapture& log) {
    std::string lines;
    for (const auto& line : log.Lines()) {
        if (line.channel == LogChannel::Error) lines += line.text + "\n";
    }
    return lines;
}

TEST_F(ShippedTablesTest, EveryTableAndLanguageLoadsWithoutAnErrorLine) {
    // Must exist before the first table is created, since the tables log while they load.
    LogCapture log;
    for (const auto& table : TableCheckStarter::TableClasses()) {
        const auto manager = table.create();
        // An empty table may load without an error line, so the count is checked as well.
        EXPECT_GT(manager->GetAllCount(), 0) << table.name;
    }
    LanguageManager& languages = LanguageManager::Instance();
    languages.Initialize(languages.TableName(), "English");
    ASSERT_GE(languages.SupportedList().size(), 4u);
    // Walks a copy, so a load inside the loop cannot change the list under the iteration.
    for (const std::string& language : std::vector<std::string>(languages.SupportedList())) {
        languages.Initialize(languages.TableName(), language);
        // An unknown language falls back to the default, so the loaded name is compared and not
        // just the log.
        EXPECT_EQ(languages.LoadedLanguage(), language);
    }
    EXPECT_EQ(log.Count(LogChannel::Error), 0) << ErrorLines(log);
    EXPECT_EQ(log.Count(LogChannel::Warning), 0);
}

TEST_F(ShippedTablesTest, ContentHoldsTogether) {
    const SongManager songs;
    EXPECT_GE(songs.GetAllCount(), 30);
    // Gathered over all songs and compared after the loop: the difficulties must be exactly 0, 1
    // and 2, while further unlock types beyond 0 to 3 are allowed.
    std::set<int> hards, lockTypes;
    for (const auto& song : songs.GetAllItem()) {
        hards.insert(song->Hard);
        lockTypes.insert(song->UnlockType);
        EXPECT_FALSE(song->Note.empty()) << song->SongId;
        EXPECT_FALSE(song->File.empty()) << song->SongId;
        EXPECT_NE(song->Genres, "TEST") << "the hidden genre is dropped";
    }
    EXPECT_EQ(hards, (std::set<int>{0, 1, 2}));
    EXPECT_TRUE(lockTypes.contains(0) && lockTypes.contains(1) && lockTypes.contains(2) && lockTypes.contains(3));
    EXPECT_NE(songs.GetSongBySongId(SongManager::HiddenSongId1), nullptr);

    const SongConfigTable config;
    for (const auto& record : config.GetAllItem()) {
        for (int id : record->GetHotList()) EXPECT_NE(songs.GetItem(id), nullptr) << "hot " << id;
        // An assertion that ends the test, unlike the id checks around it, which report each bad
        // id and go on.
        ASSERT_EQ(record->GetDailyList().size(), 7u) << record->Region;
        for (int id : record->GetDailyList()) EXPECT_NE(songs.GetItem(id), nullptr) << "daily " << id;
    }

    const ChallengeSongTable challenges;
    // Both ends belong to the range, so a gap anywhere in it fails.
    for (int id = ChallengeSongTable::FirstChallengeSongId; id <= ChallengeSongTable::LastChallengeSongId; ++id) {
        EXPECT_NE(challenges.GetItem(id), nullptr) << id;
    }

    const ActorTable actors;
    const ClothTable cloths;
    for (const auto& actor : actors.GetAllItem()) {
        // Actor ids stay below 3100, where the cloth ids begin. Items of all kinds are looked up
        // by id alone, so the ranges must not overlap.
        EXPECT_LT(actor->Id, 3100);
        // Checked in both directions: the default cloth must exist, and it must name this actor as
        // its owner. The null check ends the test before the cloth is read.
        const auto cloth = cloths.GetItem(actor->DefaultClothId);
        ASSERT_NE(cloth, nullptr) << actor->Id;
        EXPECT_EQ(cloth->PlayerId, actor->Id);
    }
    EXPECT_NE(actors.GetItem(3001), nullptr);
    EXPECT_NE(actors.GetItem(3033), nullptr);
    for (const auto& cloth : cloths.GetAllItem()) {
        EXPECT_TRUE(cloth->Id >= 3100 && cloth->Id <= 3999);
        EXPECT_NE(actors.GetItem(cloth->PlayerId), nullptr) << cloth->Id;
    }
    EXPECT_NE(cloths.GetItem(ClothTable::DefaultClothId), nullptr);
    const SkateTable skates;
    const SwordTable swords;
    EXPECT_NE(skates.GetItem(SkateTable::DefaultSkateId), nullptr);
    EXPECT_NE(swords.GetItem(SwordTable::DefaultSwordId), nullptr);
    for (const auto& skate : skates.GetAllItem()) EXPECT_GE(skate->Id, 5000);
    for (const auto& sword : swords.GetAllItem()) EXPECT_TRUE(sword->Id >= 4000 && sword->Id <= 4999);

    // A score or diamond bonus is the percentage of the gain that remains (100 leaves it as it is),
    // so a shipped skin never takes from the player.
    const auto keepsTheGain = [](const ShopItemData& record) {
        if (record.AddType == 2 || record.AddType == 3) {
            EXPECT_GE(record.AddNum, 100) << record.Id;
        } else {
            // The other kinds are not percentages, so 0 is a valid bonus and just a negative one
            // fails.
            EXPECT_GE(record.AddNum, 0) << record.Id;
        }
    };
    for (const auto& actor : actors.GetAllItem()) keepsTheGain(*actor);
    for (const auto& cloth : cloths.GetAllItem()) keepsTheGain(*cloth);
    for (const auto& skate : skates.GetAllItem()) keepsTheGain(*skate);
    for (const auto& sword : swords.GetAllItem()) keepsTheGain(*sword);

    const AdConfigTable adverts;
    // The 20 ids from 7003 to 7022 must all be there, without a gap.
    for (int id = 7003; id <= 7022; ++id) EXPECT_TRUE(adverts.ContainsItem(id)) << id;
    EXPECT_GT(adverts.Slot(7020).cd, 0) << "the fever gauge needs a positive count";

    const PlayerLevelTable levels;
    const auto last = levels.GetAllItem().back();
    EXPECT_TRUE(last->IsEndLevel());
    EXPECT_EQ(last->Lv, levels.MaxLevel());
    // Starts below zero so that a first level needing 0 stars passes. The comparison is strict, so
    // two levels with the same number fail.
    int previous = -1;
    for (const auto& level : levels.GetAllItem()) {
        EXPECT_GT(level->LvUpNum, previous) << "levels need more stars as they rise";
        previous = level->LvUpNum;
        EXPECT_FALSE(level->LvRewardDic.Empty()) << level->Lv;
    }

    const AchievementTable achievements;
    // Loads English explicitly, so the name checks below do not depend on the language another
    // test left in the shared instance.
    LanguageManager::Instance().Initialize(LanguageManager::Instance().TableName(), "English");
    for (int id : {1001, 1002, 1003, 1004, 1005, 1006, 1007, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008}) {
        const auto achievement = achievements.GetItem(id);
        ASSERT_NE(achievement, nullptr) << id;
        // Name answers a key without a text with the key itself, so a differing answer means that
        // the text exists.
        EXPECT_NE(LanguageManager::Instance().Name(achievement->NameKey), achievement->NameKey) << id;
    }
    // The revive window's end text and the texts it writes into the message box.
    namespace ingame = screens::str;
    for (std::string_view key : {ingame::kKeyReviveEnd, ingame::kKeyReviveBoxTitle, ingame::kKeyReviveBoxInfo,
                                 ingame::kKeyReviveBoxClose, ingame::kKeyReviveBoxShow}) {
        EXPECT_NE(LanguageManager::Instance().Name(key), key);
    }
}

// Every key a shipped interface template shows through LocalizationText has a text in each
// language, and the English one is what the template itself holds.
TEST_F(ShippedTablesTest, EveryTemplateTextKeyHasItsTexts) {
    namespace fs = std::filesystem;
    const fs::path resources = fs::path(GAME_SOURCE_DIR) / "resources";
    // The table is read directly here, as a loaded LanguageManager answers in one language at a
    // time and this test needs all four texts of a key side by side.
    std::map<std::string, std::vector<std::string>> rows;  // key -> the texts of its languages
    std::ifstream table(resources / "Tables/Languages.txt");
    std::string line;
    std::size_t languages = 0;
    for (int number = 1; std::getline(table, line); ++number) {
        std::vector<std::string> cells;
        std::stringstream cellsIn(line);
        // getline yields no cell after a final tab: "key", three texts and a trailing tab give 4
        // cells, not 5. A row whose last text is empty therefore comes out one text short and
        // fails the size check below.
        for (std::string cell; std::getline(cellsIn, cell, '\t');) cells.push_back(cell);
        // The second line is the header, and its first cell heads the key column: 5 cells make 4
        // languages.
        if (number == 2) languages = cells.size() - 1;
        // A blank line has no cells and is skipped, since cells[0] would not exist.
        if (number >= 3 && !cells.empty()) rows[cells[0]] = std::vector<std::string>(cells.begin() + 1, cells.end());
    }
    ASSERT_EQ(languages, 4u);

    int seen = 0;
    // Walks a node and its children. A lambda cannot name itself, so it is handed itself as self.
    // The return type is written out because the recursive call needs it known, and because ASSERT
    // macros work just in functions returning void.
    const auto check = [&](const fs::path& file, const nlohmann::json& node, const auto& self) -> void {
        const nlohmann::json components = node.value("components", nlohmann::json::array());
        for (const auto& component : components) {
            if (component.value("type", "") != "LocalizationText") continue;
            ++seen;
            const std::string key = component["fields"].value("key", "");
            const std::string where = file.filename().string() + " " + node.value("name", "") + " " + key;
            const auto row = rows.find(key);
            // Leaves this call of the lambda only: the rest of the node and its children are
            // skipped, while its siblings and the other templates are still checked.
            ASSERT_NE(row, rows.end()) << where;
            ASSERT_EQ(row->second.size(), languages) << where;
            for (const std::string& text : row->second) EXPECT_FALSE(text.empty()) << where;
            // The shown text sits in a separate Text component on the same node. It is compared
            // with the first text column, the English one; a node without a Text component has
            // nothing to compare.
            for (const auto& other : components) {
                if (other.value("type", "") == "Text") {
                    EXPECT_EQ(other["fields"].value("text", ""), row->second[0]) << where;
                }
            }
        }
        for (const auto& child : node.value("children", nlohmann::json::array())) self(file, child, self);
    };
    for (const auto& entry : fs::recursive_directory_iterator(resources / "Prefabs/UI")) {
        if (entry.path().extension() != ".json") continue;
        // A template that is not valid JSON throws in parse, which fails the test.
        std::ifstream in(entry.path());
        check(entry.path(), nlohmann::json::parse(in), check);
    }
    // Without this the test would pass if the walk found no LocalizationText at all, for example
    // after a change of folder or component name.
    EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace data
