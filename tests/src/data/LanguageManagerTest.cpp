/*
 * Checks how a LanguageManager loads a tab-separated text table, answers keys with texts and
 * announces a change of language. The first test walks one manager through the shipped table's
 * languages, counting a direct callback and a dispatcher message for each load. The second writes
 * small tables of its own and shows that a load that fails leaves the earlier texts in place.
 */
#include "src/data/LanguageManager.h"

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/core/Log.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/GameState.h"

namespace data {
namespace {

using engine::LogCapture;
using engine::LogChannel;

class LanguageManagerTest : public test::DataTest {};

TEST_F(LanguageManagerTest, SwitchingLanguageReloadsTextsAndTellsListeners) {
    LanguageManager languages;
    EXPECT_EQ(languages.Name("btn_play"), "btn_play") << "before the first load a key answers itself";

    int changes = 0;
    int messages = 0;
    languages.Initialize(languages.TableName(), "English");
    EXPECT_EQ(changes, 0);
    // Added after the first load, so just the Russian and the Arabic load count, which gives the 2
    // expected below.
    const int token = languages.OnLanguageChange.Add([&changes] { ++changes; });
    // Kept in a named variable because RemoveListener takes the same handler again. It refers to a
    // local counter, so it must be removed before the test returns.
    core::MessageHandler onMessage([&messages](core::Message&) { ++messages; });
    core::MessageDispatcher::AddListener(core::EventNames::LanguagleChangeUI, onMessage, true);

    EXPECT_EQ(languages.Name("btn_play"), "Play");
    GameState::SetLanguage("Russian");
    // Takes the language from GameState, unlike Initialize, which is told it.
    languages.InitLanguage();
    EXPECT_EQ(languages.Name("btn_play"), "Играть");
    EXPECT_EQ(languages.Name("result_score", 1250), "Очки: 1250");
    languages.Initialize(languages.TableName(), "Arabic");
    // In display form: joined letters, each line right to left; the table's line-break escape
    // splits the text, and the placeholder is filled after the shaping.
    EXPECT_EQ(languages.Name("tutorial_drag"), "ﻥﺍﺭﻭﺪﻠﻟ ﺐﺤﺳﺍ\nﺔﻘﻠﺣ ﻞﻛ ﺓﺎﻗﻼﻣﻭ");
    EXPECT_EQ(languages.Name("level_up", 7), "!7 ﻯﻮﺘﺴﻤﻟﺍ ﻰﻟﺇ ﺖﻠﺻﻭ");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(messages, 2);

    languages.OnLanguageChange.Remove(token);
    core::MessageDispatcher::RemoveListener(core::EventNames::LanguagleChangeUI, onMessage, true);
    languages.Initialize(languages.TableName(), "English");
    EXPECT_EQ(messages, 2) << "no message without a handler";

    // A key without a text comes back with each # turned into a space.
    EXPECT_EQ(languages.Name("no#such#key"), "no such key");
    EXPECT_EQ(languages.SupportedList(), (std::vector<std::string>{"English", "Spanish", "Russian", "Arabic"}));
    EXPECT_EQ(languages.SupportedListShow()[2], "Русский");
}

TEST_F(LanguageManagerTest, BadInputKeepsTheGameReadable) {
    const auto root = UseFixtureResources();
    // The first line is skipped, the second names the languages, and the texts follow.
    test::WriteFile(root / "Tables/Lang.txt", "x\nKey\tEnglish\tRussian\nLanguageName\tEnglish\tРусский\nhello\tHello\tПривет\n");
    test::WriteFile(root / "Tables/Twice.txt", "x\nKey\tEnglish\nLanguageName\tEnglish\nhello\tHello\nhello\tHi\n");
    LanguageManager languages;
    LogCapture log;
    languages.Initialize("Lang", "Klingon");
    EXPECT_EQ(languages.Name("hello"), "Hello") << "an unknown language loads the default";
    EXPECT_TRUE(log.Contains(LogChannel::Warning, "language not in the table: Klingon"));

    // Russian is loaded first so that texts kept after a failed load ("Привет") differ from
    // anything in the table Twice.
    languages.Initialize("Lang", "Russian");
    languages.Initialize("Twice", "English");
    EXPECT_EQ(languages.Name("hello"), "Привет") << "a table with a key twice keeps the texts";
    EXPECT_TRUE(log.Contains(LogChannel::Error, "key given twice"));
    languages.Initialize("Missing", "English");
    EXPECT_EQ(languages.Name("hello"), "Привет");
    EXPECT_TRUE(log.Contains(LogChannel::Error, "language table not loaded"));
}

}  // namespace
}  // namespace data
