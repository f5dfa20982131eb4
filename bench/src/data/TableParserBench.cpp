// Table parsing and saved-value reads: the song table as shipped and at 10,000 rows, a note table
// of 2,000 rows, and one game-state read from the saved settings' memory.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "src/data/GameState.h"
#include "src/data/SongData.h"
#include "src/data/TableParser.h"
#include "src/data/TextResources.h"

namespace {

// The columns of a note-table row as the level reads them.
struct NoteRow {
    int Type = 0;
    int Color = 0;
    int Index = 0;
    float MidAngle = 0.0f;
    float AngleArea = 0.0f;
    float PerfectAngleArea = 0.0f;
    float Time = 0.0f;
    float TimeNext = 0.0f;
    float TimeLast = 0.0f;
    float PositionZ = 0.0f;
    float Speed = 0.0f;
    float RotateSpeed = 0.0f;
    float MinAngleArea = 0.0f;
    float FlexSpeed = 0.0f;
    float SupplyNum = 0.0f;
    float SupplySpace = 0.0f;
    float RangeStart = 0.0f;
    std::string RotateInfo;
    std::string Action;
    int SoundEff = 0;
    int During = 0;
    std::string PointCheck;
    int HardPoint = 0;

    // Five of these fields (TimeLast, PositionZ, Speed, PointCheck and HardPoint) have no column
    // in the table that NoteTable writes, so that benchmark also covers fields the header doesn't
    // name.
    TABLE_FIELDS(NoteRow, Type, Color, Index, MidAngle, AngleArea, PerfectAngleArea, Time, TimeNext, TimeLast,
                 PositionZ, Speed, RotateSpeed, MinAngleArea, FlexSpeed, SupplyNum, SupplySpace, RangeStart,
                 RotateInfo, Action, SoundEff, During, PointCheck, HardPoint)
};

// Mutes the default log sink for the rest of the process. A table that can't be loaded comes back
// as an empty string, not as an error.
std::string ShippedSongs() {
    engine::Log::SetDefaultSinkMuted(true);
    return data::LoadTableText("Songs").value_or(std::string());
}

// The shipped table's header and rows repeated, with fresh ids, to `rows` records.
std::string SyntheticSongs(int rows) {
    const std::string shipped = ShippedSongs();
    // The first two lines are the heading and the rest are data. At least one data row is needed,
    // since the loop divides by their number.
    const auto lines = data::TableParser::SplitLines(shipped);
    std::string text = std::string(lines[0]) + "\n" + std::string(lines[1]) + "\n";
    for (int i = 0; i < rows; ++i) {
        // Cycles through the data rows: with 12 lines there are 10, so i = 23 takes lines[2 + 3].
        const std::string_view row = lines[2 + static_cast<std::size_t>(i) % (lines.size() - 2)];
        text += std::to_string(100000 + i);
        // Keeps the row from its first tab on, so only the id changes: "7\tName" at i = 5 becomes
        // "100005\tName". A row without a tab would make substr throw.
        text += row.substr(row.find('\t'));
        text += '\n';
    }
    return text;
}

std::string NoteTable(int rows) {
    std::string text = "notes\nType\tColor\tIndex\tMidAngle\tAngleArea\tPerfectAngleArea\tTime\tTimeNext\tRotateSpeed\t"
                       "MinAngleArea\tFlexSpeed\tSupplyNum\tSupplySpace\tRangeStart\tRotateInfo\tAction\tSoundEff\tDuring\n";
    for (int i = 0; i < rows; ++i) {
        // Blank cells still get their tab, which keeps later cells under their headings. For i = 9
        // the row has Type 2, Color 1, MidAngle 333, Time 2750 and the RotateInfo list, while
        // Index, TimeNext, RotateSpeed, SupplyNum, RangeStart and Action stay blank.
        text += std::to_string(1 + i % 8) + "\t" + std::to_string(i % 4) + "\t\t" + std::to_string((i * 37) % 360) +
                "\t90\t60\t" + std::to_string(500 + i * 250) + "\t\t" + (i % 5 == 0 ? "45.5" : "") + "\t30\t12.5\t" +
                (i % 8 == 7 ? "2" : "") + "\t15\t\t" + (i % 10 == 9 ? "90|120;180|240" : "") + "\t" +
                (i % 6 == 0 ? "star|spark" : "") + "\t" + std::to_string(i % 3) + "\t0\n";
    }
    return text;
}

void BM_ParseShippedSongTable(benchmark::State& state) {
    // Loaded before the loop, so the timing covers parsing alone.
    const std::string text = ShippedSongs();
    for (auto _ : state) {
        auto rows = data::TableParser::ParseValue<data::SongData>(text, "Songs");
        benchmark::DoNotOptimize(rows);
    }
    // Less the two heading lines.
    state.counters["rows"] = static_cast<double>(data::TableParser::SplitLines(text).size() - 2);
}
BENCHMARK(BM_ParseShippedSongTable)->Unit(benchmark::kMicrosecond);

void BM_ParseSongTable10000(benchmark::State& state) {
    const std::string text = SyntheticSongs(10000);
    for (auto _ : state) {
        auto rows = data::TableParser::ParseValue<data::SongData>(text, "Songs10000");
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_ParseSongTable10000)->Unit(benchmark::kMillisecond);

void BM_ParseNoteTable2000(benchmark::State& state) {
    // Built once, outside the timed loop.
    const std::string text = NoteTable(2000);
    for (auto _ : state) {
        auto rows = data::TableParser::ParseValue<NoteRow>(text, "notes");
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_ParseNoteTable2000)->Unit(benchmark::kMicrosecond);

void BM_ReadGameStateValue(benchmark::State& state) {
    const auto path = std::filesystem::temp_directory_path() / "game_data_bench_prefs.sqlite";
    // The store must be open before the value is set; the loop then only reads it back.
    engine::Prefs::Open(path);
    data::GameState::SetSettlementTimes(12);
    int sum = 0;
    for (auto _ : state) {
        sum += data::GameState::SettlementTimes();
        benchmark::DoNotOptimize(sum);
    }
    // Clears the saved values and closes the store before its file is removed, so the next run
    // starts without them.
    engine::Prefs::DeleteAll();
    engine::Prefs::Close();
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadGameStateValue);

}  // namespace
