// The shipped note tables as the game reads them: each is what the generator makes from the
// committed grids today, loads and builds a level without a complaint, ranks where its song row
// says, and uses every ring kind and scene command somewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Log.h"
#include "src/data/TableParser.h"
#include "src/gameplay/GameplayStrings.h"
#include "src/gameplay/RingData.h"
#include "tests/src/gameplay/LevelFixture.h"
#include "tools/music/Manifest.h"
#include "tools/music/SongRows.h"
#include "tools/notes/Hardness.h"
#include "tools/notes/NoteGen.h"

namespace fs = std::filesystem;
namespace gs = gameplay::str;

namespace {

// Both paths hang off the source tree the build passes in, so the tests read the committed files
// whatever folder they are started from.
const fs::path kSource = GAME_SOURCE_DIR;
const fs::path kNotes = kSource / "resources" / "Notes";

// One non-empty note column of one song row. It keeps its own copy of the row, so a test can look
// up the song's file and table after the list from Rows() is gone.
struct Table {
    std::string name;
    music::SongRow row;
    int level = 0;  // 0 Note, 1..3 NoteExpert..NoteExpert3
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of Table.
// Without it a failing case would print the raw bytes of the struct.
void PrintTo(const Table& t, std::ostream* os) { *os << t.name; }

// Reads the song tables afresh at each call. A read error is a non-fatal failure, so callers still
// go on with the rows that came back.
std::vector<music::SongRow> Rows() {
    std::string error;
    auto rows = music::ReadSongRows(kSource / "resources" / "Tables", error);
    EXPECT_TRUE(error.empty()) << error;
    return rows;
}

// Gives one entry per filled column: a row with only Note and NoteExpert yields two entries,
// levels 0 and 1. The level is the column's index, so the order of the names in the array matters.
std::vector<Table> Tables() {
    std::vector<Table> out;
    for (const auto& row : Rows()) {
        const char* columns[] = {"Note", "NoteExpert", "NoteExpert2", "NoteExpert3"};
        for (int level = 0; level < 4; ++level)
            if (!row.Cell(columns[level]).empty()) out.push_back({row.Cell(columns[level]), row, level});
    }
    return out;
}

// A table that does not parse comes back as an empty list, and loops over it then see no rows. The
// parse itself is asserted in LoadsAndBuildsItsLevelWithoutAComplaint.
std::vector<gameplay::RingData> Load(const std::string& name) {
    auto rows = data::TableParser::ParseValue<gameplay::RingData>(music::ReadFile(kNotes / (name + ".txt")), name);
    return rows ? *rows : std::vector<gameplay::RingData>{};
}

// An empty or non-numeric cell reads as 0, so a row with a blank Expert cell counts as one without
// expert tables.
int Int(const music::SongRow& row, const char* field) { return std::atoi(row.Cell(field).c_str()); }

// A short table of every ring kind and scene command, in the shipped tables' own form: what the
// level says while building it comes from the level's own content, not from a table.
std::string EveryKindTable() {
    // A title line, a line of column names, then the rows. Each row must fill all 15 columns, so
    // an unused RotateInfo or Action still needs its tab.
    std::string t = "every kind\nType\tTime\tMidAngle\tAngleArea\tPerfectAngleArea\tRotateSpeed\tMinAngleArea\t"
                    "FlexSpeed\tSupplyNum\tRangeStart\tCorrectDivNum\tOtherDivNum\tRotateInfo\tAction\tSoundEff\n";
    const std::string bar = std::string(gs::kActionSeparator);
    // Four commands in one Action cell. The universe value 0 opens a span and the 1 in the closing
    // row below ends it, which is how the scene command test reads them too.
    const std::string scene = std::string(gs::kSceneryMarker) + "2" + bar + std::string(gs::kUniverseMarker) + "0" + bar +
                              std::string(gs::kLightSwitchMarker) + "0" + bar + std::string(gs::kSecondSwitchMarker) + "2";
    const std::string close = std::string(gs::kUniverseMarker) + "1" + bar + std::string(gs::kLightSwitchMarker) +
                              std::string(gs::kOpenText);
    // Two value pairs, 20 with 500 and then -20 with 500. Building them from the game's separators
    // keeps this table readable if those constants change.
    const std::string rotate = "20" + std::string(gs::kRotateInfoValueSeparator) + "500" +
                               std::string(gs::kRotateInfoSegmentSeparator) + "-20" +
                               std::string(gs::kRotateInfoValueSeparator) + "500";
    // Type 5 comes twice, to open and to close the scene commands, and 9 is left out. Types 11, 10
    // and 12 stay next to each other in that order as one surface ride. The row with Time 0 is an
    // extra ring, not a point of its own. The plain literals are wrapped in std::string because a
    // braced list in a range-for needs elements of one type.
    for (const std::string& row : {"1\t1000\t270\t120\t60\t0\t0\t0\t0\t0\t0\t0\t\t" + std::string(gs::kActionStarToken) + "\t0",
                                   "5\t1600\t270\t360\t360\t0\t0\t0\t0\t0\t0\t0\t\t" + scene + "\t1",
                                   std::string("2\t2200\t270\t120\t60\t60\t0\t0\t0\t0\t0\t0\t\t\t2"),
                                   std::string("13\t0\t90\t40\t40\t0\t0\t0\t0\t0\t0\t0\t\t\t2"),
                                   std::string("3\t2800\t270\t160\t40\t0\t80\t60\t0\t0\t0\t0\t\t\t3"),
                                   std::string("6\t3400\t270\t120\t60\t40\t0\t0\t0\t20\t0\t0\t\t\t4"),
                                   std::string("8\t4000\t270\t60\t40\t0\t0\t0\t2\t0\t1\t1\t\t\t5"),
                                   std::string("4\t4600\t270\t180\t90\t0\t0\t0\t0\t0\t0\t0\t\t\t6"),
                                   "5\t5400\t270\t360\t360\t0\t0\t0\t0\t0\t0\t0\t\t" + close + "\t7",
                                   std::string("11\t6000\t270\t120\t60\t0\t0\t0\t0\t0\t0\t0\t\t\t8"),
                                   "10\t6500\t270\t110\t60\t0\t0\t0\t0\t0\t0\t0\t" + rotate + "\t\t9",
                                   std::string("12\t7750\t270\t120\t60\t0\t0\t0\t0\t0\t0\t0\t\t\t0"),
                                   std::string("7\t8400\t270\t40\t40\t0\t0\t0\t0\t0\t0\t0\t\t\t0")})
        t += row + "\n";
    return t;
}

// A log line with its numbers taken out: ring names and point numbers differ from level to level.
std::string Shape(const std::string& line) {
    // Only digits go: "ring 12 at 3.5" becomes "ring  at .". Signs and points stay, so a line with
    // -5 and one with 5 have different shapes.
    std::string out;
    for (char c : line)
        if (c < '0' || c > '9') out += c;
    return out;
}

// Joins the level fixture, which supplies Build and gamer, with one Table per case, so each TEST_P
// below runs once for every filled note column.
class NoteTable : public gameplay::testing::LevelFixture, public testing::WithParamInterface<Table> {};

TEST_P(NoteTable, LoadsAndBuildsItsLevelWithoutAComplaint) {
    const Table& t = GetParam();
    ASSERT_TRUE(fs::exists(kNotes / (t.name + ".txt"))) << "the row's table is missing";
    // Shapes of the lines that building the all-kinds level logs. The shipped table's level may
    // repeat these and no other warnings or errors.
    std::set<std::string> expected;
    {
        // The inner scope ends this capture before the one for the shipped table begins.
        engine::LogCapture log;
        Build(EveryKindTable(), "EveryKind");
        ASSERT_TRUE(gamer && !gamer->points.empty());
        for (const auto& line : log.Lines()) expected.insert(Shape(line.text));
    }
    // Resets the fixture by hand, so the second level is not built on top of the first. googletest
    // still runs its own TearDown after the test.
    TearDown();
    SetUp();
    engine::LogCapture log;
    const std::string text = music::ReadFile(kNotes / (t.name + ".txt"));
    auto rows = data::TableParser::ParseValue<gameplay::RingData>(text, t.name);
    ASSERT_TRUE(rows);
    // Has to be checked before Build: the same capture goes on to collect the level's lines, and
    // here it holds only what parsing logged.
    EXPECT_EQ(log.Count(engine::LogChannel::Warning) + log.Count(engine::LogChannel::Error), 0) << "the table does not read cleanly";
    Build(text, t.name);
    ASSERT_TRUE(gamer);
    EXPECT_FALSE(gamer->points.empty());
    EXPECT_GT(gamer->LastNoteTime, 60.0f);
    for (const auto& line : log.Lines())
        EXPECT_TRUE(line.channel == engine::LogChannel::Plain || expected.count(Shape(line.text))) << line.text;
}

TEST_P(NoteTable, PointsSitOnHalfOrQuarterBeatsAndSoundByTheirInstrument) {
    const Table& t = GetParam();
    notes::BeatGrid grid;
    std::string error;
    const fs::path gridPath = kSource / "tools" / "music" / "grids" / (t.row.Cell("File") + ".json");
    ASSERT_TRUE(notes::ParseGrid(music::ReadFile(gridPath), gridPath.string(), grid, error)) << error;
    // Length of a quarter beat in seconds: 0.125 at 120 bpm.
    const double quarter = 60.0 / grid.bpm / 4.0;
    std::set<double> sectionStarts;
    for (const auto& s : grid.sections) sectionStarts.insert(s.start);
    for (const auto& r : Load(t.name)) {
        EXPECT_GE(r.SoundEff, 0);
        EXPECT_LE(r.SoundEff, 9);
        EXPECT_NE(r.Type, 9);
        // Extra rings carry Time 0 and have no place on the grid. The sound and type checks above
        // still cover them.
        if (r.Time == 0.0f) continue;
        const double t0 = r.Time / 1000.0;
        const double k = (t0 - grid.firstBeat) / quarter;
        // The tolerance is 1 ms expressed in quarter beats. At 120 bpm with firstBeat 0.5, a point
        // at 2125 ms gives k = 13 and passes; one at 2130 ms gives 13.04, beyond the allowed
        // 0.008.
        EXPECT_NEAR(k, std::round(k), 0.001 / quarter) << "point at " << r.Time << " ms is off the quarter beats";
        if (r.Type == 5) {
            // Finds the first section start no earlier than 1 ms before the point, then requires
            // it to be less than 1 ms after. For a point at 30 s, a start at 30.0005 matches and
            // one at 30.002 does not.
            auto it = sectionStarts.lower_bound(t0 - 0.001);
            EXPECT_TRUE(it != sectionStarts.end() && *it < t0 + 0.001) << "colour switch at " << r.Time << " ms is no section change";
        }
    }
}

TEST_P(NoteTable, OnlyASongsNormalTableCarriesChestKeysTwoOnPlainArcs) {
    const Table& t = GetParam();
    std::vector<float> keyTimes;
    for (const auto& r : Load(t.name)) {
        if (r.ChestKey == 0) continue;
        EXPECT_EQ(r.ChestKey, 1);
        EXPECT_EQ(r.Type, 1) << "key at " << r.Time << " ms";
        EXPECT_GT(r.Time, 0.0f) << "a key on a point's extra ring";
        keyTimes.push_back(r.Time);
    }
    // Expert tables and all tables from other song lists, the challenge songs included, must carry
    // no key.
    const bool normalSong = t.level == 0 && t.row.table == "Songs.txt";
    // Fatal on purpose: the comparison below indexes two entries.
    ASSERT_EQ(keyTimes.size(), normalSong ? 2u : 0u);
    if (normalSong) {
        EXPECT_LT(keyTimes[0], keyTimes[1]);
    }
}

// The table name becomes part of the test name, so googletest needs it to be unique and made of
// letters, digits and underscores.
std::string Name(const testing::TestParamInfo<Table>& info) { return info.param.name; }

// Tables() runs while googletest registers the tests, before any test body.
INSTANTIATE_TEST_SUITE_P(EveryTable, NoteTable, testing::ValuesIn(Tables()), Name);

TEST(NoteTables, CommittedTablesAreWhatTheGeneratorMakesToday) {
    std::string error;
    const auto made = notes::MakeAll(kSource, error);
    ASSERT_TRUE(error.empty()) << error;
    std::set<std::string> named;
    for (const auto& m : made) {
        named.insert(m.plan.name + ".txt");
        // Compares hashes, so a failure prints two numbers instead of two whole tables.
        EXPECT_EQ(music::Fnv1a(music::ReadFile(kNotes / (m.plan.name + ".txt"))), music::Fnv1a(m.text))
            << m.plan.name << " is stale: run build/tools/notes/note_tool --source . --out resources/Notes";
    }
    // The other direction: a file left behind after its row was renamed or removed fails here.
    for (const auto& e : fs::directory_iterator(kNotes))
        EXPECT_TRUE(named.count(e.path().filename().string())) << "no row names " << e.path().filename();
    // Rows without expert tables name none and get none.
    for (const auto& row : Rows())
        if (Int(row, "Expert") == 0) {
            for (const char* column : {"NoteExpert", "NoteExpert2", "NoteExpert3"}) {
                EXPECT_TRUE(row.Cell(column).empty() || !fs::exists(kNotes / (row.Cell(column) + ".txt"))) << row.Cell("File");
            }
        }
}

TEST(NoteTables, HardnessFollowsLevelDifficultyAndLineOrder) {
    std::map<std::string, double> hard;
    // Keyed by table name. Looking up a name that is not in the map would add it with hardness 0.
    for (const auto& t : Tables()) hard[t.name] = notes::MeasureHardness(Load(t.name)).index;
    // (Lv, Hard, SortId) of the regular songs, 8001 to 8030; the rest of Songs.txt follows its own Lv and Hard.
    using Key = std::tuple<int, int, int>;
    // Tuples compare field by field, so Lv decides first, then Hard, then SortId: (2, 1, 9) sorts
    // before (2, 2, 1).
    std::vector<std::pair<Key, std::string>> regular, special;
    std::vector<std::string> challenge;
    for (const auto& row : Rows()) {
        const std::string note = row.Cell("Note");
        if (row.table == "ChallengeSongs.txt") {
            challenge.push_back(note);
        } else {
            const int id = Int(row, "SongId");
            const Key key{Int(row, "Lv"), Int(row, "Hard"), Int(row, "SortId")};
            (id >= 8001 && id <= 8030 ? regular : special).push_back({key, note});
        }
        // Experts above their song's normal table, and each expert level above the one before.
        double below = hard[note];
        // An empty column is skipped and the bar stays where it was. With a normal table at 10 and
        // no NoteExpert, NoteExpert2 must still exceed 10.
        for (const char* column : {"NoteExpert", "NoteExpert2", "NoteExpert3"}) {
            if (row.Cell(column).empty()) continue;
            EXPECT_GT(hard[row.Cell(column)], below) << row.Cell(column);
            below = hard[row.Cell(column)];
        }
    }
    // Once sorted, comparing neighbours is enough to prove the whole order, as "greater than"
    // carries along the chain.
    std::sort(regular.begin(), regular.end());
    for (size_t i = 1; i < regular.size(); ++i)
        EXPECT_GT(hard[regular[i].second], hard[regular[i - 1].second]) << regular[i].second << " after " << regular[i - 1].second;
    // Special songs are held against every regular song by Lv and Hard alone. One at (3, 2) must
    // be harder than a regular at (3, 1) and easier than one at (4, 1); against another (3, 2) it
    // is free.
    for (const auto& [key, note] : special) {
        for (const auto& [rkey, rnote] : regular) {
            const auto lvHard = [](const Key& k) { return std::make_pair(std::get<0>(k), std::get<1>(k)); };
            if (lvHard(rkey) < lvHard(key)) {
                EXPECT_GT(hard[note], hard[rnote]) << note << " vs " << rnote;
            }
            if (lvHard(key) < lvHard(rkey)) {
                EXPECT_LT(hard[note], hard[rnote]) << note << " vs " << rnote;
            }
        }
    }
    // Challenge songs are not sorted: the order of their rows is the order of hardness required.
    for (size_t i = 1; i < challenge.size(); ++i) EXPECT_GT(hard[challenge[i]], hard[challenge[i - 1]]) << challenge[i];
}

// A table uses a ring kind or a scene command when some row shows it in its proper form.
TEST(NoteTables, EveryRingKindAndSceneCommandPlaysInSeveralSongs) {
    // Holds songs, not tables, so a kind used in a song's normal and expert tables counts once.
    std::map<std::string, std::set<std::string>> songsWith;  // what -> song files
    const auto starts = [](const std::string& token, std::string_view marker) { return token.rfind(marker, 0) == 0; };
    for (const auto& t : Tables()) {
        const auto rows = Load(t.name);
        const std::string song = t.row.Cell("File");
        int stars = 0;
        bool universeOpen = false;
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto& r = rows[i];
            // Types without a condition below count as proper whenever they appear.
            bool proper = true;
            if (r.Type == 3) proper = r.FlexSpeed != 0.0f && r.MinAngleArea < r.AngleArea;
            if (r.Type == 6) proper = r.RotateSpeed != 0.0f && r.RangeStart != 0.0f;
            if (r.Type == 2) proper = r.RotateSpeed != 0.0f;
            if (r.Type == 8) proper = r.SupplyNum > 0.0f && r.CorrectDivNum >= 1 && r.OtherDivNum >= 1;
            // A surface ride: start, a path with its turns, end, in this order.
            if (r.Type == 11) proper = i + 2 < rows.size() && rows[i + 1].Type == 10 && rows[i + 2].Type == 12;
            if (r.Type == 10) proper = !r.RotateInfo.empty();
            EXPECT_TRUE(proper) << t.name << " row " << i + 3 << " of Type " << r.Type;
            if (proper) songsWith["type " + std::to_string(r.Type)].insert(song);
            std::string token;
            // The added separator ends the last token too, so the loop needs no special case after
            // it. An empty Action yields one empty token, which is skipped. The erase steps over
            // one character, so the separator must be one character long.
            std::string action = r.Action + std::string(gs::kActionSeparator);
            for (size_t at; (at = action.find(gs::kActionSeparator)) != std::string::npos; action.erase(0, at + 1)) {
                token = action.substr(0, at);
                if (token.empty()) continue;
                if (token == gs::kActionStarToken) {
                    ++stars;
                } else if (starts(token, gs::kSceneryMarker)) {
                    songsWith["scenery"].insert(song);
                } else if (token == std::string(gs::kUniverseMarker) + "0") {
                    universeOpen = true;
                } else if (token == std::string(gs::kUniverseMarker) + "1") {
                    // A span counts for the song only when it closes after an opening in the same
                    // table; one left open adds nothing to the tally.
                    EXPECT_TRUE(universeOpen) << t.name << ": universe closed before it opened";
                    if (universeOpen) songsWith["universe span"].insert(song);
                    universeOpen = false;
                } else if (starts(token, gs::kLightSwitchMarker)) {
                    // Only the token's last character is compared with that of the open text; any
                    // other ending counts as switching the light off.
                    songsWith[token.back() == gs::kOpenText.back() ? "light on" : "light off"].insert(song);
                } else if (starts(token, gs::kSecondSwitchMarker)) {
                    // Reads the number right after the marker. Text that is no number reads as 0
                    // and fails.
                    EXPECT_GT(std::atof(token.c_str() + gs::kSecondSwitchMarker.size()), 0.0) << token;
                    songsWith["second switch"].insert(song);
                } else {
                    ADD_FAILURE() << t.name << ": token " << token << " means nothing to the game";
                }
            }
        }
        // The stars are counted over the whole table, and every table, normal or expert, must have
        // exactly three.
        EXPECT_EQ(stars, 3) << t.name;
    }
    // A kind no song uses gets an empty set from the lookup, so it is reported as 0 songs.
    for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13})
        EXPECT_GE(songsWith["type " + std::to_string(type)].size(), 3u) << "ring type " << type;
    EXPECT_TRUE(songsWith["type 9"].empty());
    for (const char* what : {"scenery", "universe span", "light on", "light off", "second switch"})
        EXPECT_GE(songsWith[what].size(), 3u) << what;
}

}  // namespace
