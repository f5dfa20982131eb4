#pragma once
// tools/notes/NoteGen.h — note tables from the songs' beat grids.
//
// Every table a song row names (Note; NoteExpert, NoteExpert2, NoteExpert3 when the row's Expert
// is set) is made from the row's committed beat grid: ring points on the grid's onsets at half or
// quarter beats, colour switches at section changes, surface rides over held chords, scene
// commands at the song's sections, hit sounds by the instrument heard at each point, two chest
// keys on each Songs.txt row's normal table. One knob
// scales how dense, narrow, fast-turning and varied a table is; it is searched so each table's
// hardness (Hardness.h) meets a target set by its row:
//   Songs.txt rows: 26 + 0.8 x (3 (Lv - 1) + Hard + 0.12 j), j the row's place by SortId among
//                   rows of the same Lv and Hard;
//   ChallengeSongs.txt rows: 48 + 3 x (line number - 1);
//   expert tables: the normal table's target + 7 (NoteExpert), + 11 (NoteExpert2), + 15 (NoteExpert3).
// Same inputs, same bytes: randomness comes from a hash of the table's name and the point's place.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "src/gameplay/RingData.h"
#include "tools/music/SongRows.h"
#include "tools/notes/Hardness.h"

namespace notes {

struct BeatGrid {
    struct Section {
        double start = 0.0;
        int bar = 0;
        std::string kind;
    };
    struct Onset {
        double t = 0.0;
        std::string inst;
    };
    double bpm = 0.0;
    double firstBeat = 0.0;
    double length = 0.0;
    int beatsPerBar = 4;
    std::vector<double> bars;
    std::vector<Section> sections;
    std::vector<Onset> onsets;
};

// False with `error` naming `where` when the text is not a beat grid.
bool ParseGrid(const std::string& text, const std::string& where, BeatGrid& grid, std::string& error);

struct TablePlan {
    std::string name;     // the table's name, as the row's cell holds it
    std::string file;     // the row's File: the grid's name
    std::string songTable;
    int songId = 0;
    int level = 0;        // 0 Note, 1..3 NoteExpert..NoteExpert3
    double target = 0.0;  // hardness to meet
};

// The tables every row names, in table order, with their targets.
std::vector<TablePlan> PlanTables(const std::vector<music::SongRow>& rows);

// One table at knob `knob` (0 easy .. 1 hard; a little outside still plays), its ring widths
// scaled by `widthScale`.
std::vector<gameplay::RingData> Generate(const BeatGrid& grid, const std::string& name, double knob, double widthScale);

struct Made {
    TablePlan plan;
    std::vector<gameplay::RingData> rows;
    Hardness hardness;
    double knob = 0.0;
    double widthScale = 1.0;
    std::string text;  // the file's bytes
};

// Two chest keys on the plain arcs without an action nearest a third and two thirds of the last
// point's time (the star rings keep their stars alone).
void PlaceChestKeys(std::vector<gameplay::RingData>& rows);

// The table whose hardness comes nearest its plan's target; a Songs.txt row's normal table
// carries two chest keys (PlaceChestKeys), expert and challenge tables none.
Made MakeTable(const BeatGrid& grid, const TablePlan& plan);

// The file's text: a title line, the header, one TAB-separated line per row.
std::string WriteTable(const std::vector<gameplay::RingData>& rows, const std::string& title);

// Every table of the checkout `source` (tables from resources/Tables, grids from
// tools/music/grids); empty with `error` when an input is missing or bad.
std::vector<Made> MakeAll(const std::filesystem::path& source, std::string& error);

// The first broken rule of the hardness order, or empty.
std::string CheckOrder(const std::vector<Made>& tables);

}  // namespace notes
