// music_tool: renders the game's songs, beat grids, short sounds and calibration loop from the
// committed song files and the song tables. Deterministic: the same inputs give the same bytes.
//
//   music_tool song --source DIR --song FILE.json --audio OUT.ogg --grid OUT.json
//   music_tool sounds --source DIR --out DIR --grids DIR   (the short sounds and the calibration loop)
// DIR is the checkout: tables are read from DIR/resources/Tables, and the inputs' hash (see
// Manifest.h) is written beside each output as OUT.inputs.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Manifest.h"
#include "Master.h"
#include "Song.h"
#include "Sounds.h"
#include "SongRows.h"
#include "src/core/Strings.h"
#include "src/gameplay/GameplayStrings.h"

namespace fs = std::filesystem;
using namespace music;

namespace {

int Fail(const std::string& what) {
    std::fprintf(stderr, "[music] %s\n", what.c_str());
    return 1;
}

std::map<std::string, std::string> Options(int argc, char** argv, int from) {
    std::map<std::string, std::string> o;
    for (int i = from; i + 1 < argc; i += 2) o[argv[i]] = argv[i + 1];
    return o;
}

bool WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    return bool(out);
}

int Song(std::map<std::string, std::string> o) {
    const fs::path source = o["--source"];
    const fs::path songPath = o["--song"];
    const std::string text = ReadFile(songPath);
    SongFile song;
    std::string error;
    if (!ParseSongFile(text, songPath.string(), song, error)) return Fail(error);
    SongRow row;
    if (!FindSongRow(source / "resources" / "Tables", song.file, row, error)) return Fail(error);
    Arranged arranged;
    if (!Arrange(song, row.bpm, arranged, error)) return Fail(songPath.string() + ": " + error);
    if (arranged.grid.length < 90.0 || arranged.grid.length > 180.0)
        return Fail(songPath.string() + ": lasts " + std::to_string(arranged.grid.length) + " s, not 90..180 s");
    // A preview window must lie inside a chorus (or a drop) so the song shows its best part.
    if (row.tryEnd > row.tryStart && row.tryStart > 0) {
        bool covered = false;
        for (size_t i = 0; i < arranged.grid.sections.size(); ++i) {
            const auto& s = arranged.grid.sections[i];
            double end = i + 1 < arranged.grid.sections.size() ? arranged.grid.sections[i + 1].start : arranged.grid.length;
            if ((s.kind == "chorus" || s.kind == "drop") && s.start <= row.tryStart && end >= row.tryEnd) covered = true;
        }
        if (!covered) return Fail(songPath.string() + ": no chorus covers the preview window");
    }
    Stereo audio = RenderSong(song, arranged);
    Loudness decoded;
    fs::create_directories(fs::path(o["--audio"]).parent_path());
    if (!Finish(o["--audio"], std::move(audio), decoded, error)) return Fail(error);
    nlohmann::json grid = arranged.grid.ToJson();
    if (!WriteText(o["--grid"], grid.dump(1) + "\n")) return Fail("cannot write " + o["--grid"]);
    const std::string inputs = SongInputHash(source, text, row.RenderCells());
    if (!WriteText(o["--audio"] + ".inputs", inputs + "\n")) return Fail("cannot write " + o["--audio"] + ".inputs");
    std::printf("[music] %s: %.1f s, %.2f LUFS, peak %.2f dBTP\n", song.file.c_str(), arranged.grid.length,
                decoded.integratedLufs, decoded.truePeakDb);
    return 0;
}

std::string LowerAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return text;
}

int Sounds(std::map<std::string, std::string> o) {
    const fs::path source = o["--source"];
    const fs::path out = o["--out"];
    fs::create_directories(out);
    std::string error;
    // The hit sounds carry the name level play asks for: its prefix and the ring's sound number.
    // Files go under lower-case names, the form the game's audio loader looks them up by.
    for (auto& s : MakeSounds(std::string(gameplay::str::kHitSoundPrefix))) {
        Normalise(s.audio, -18.0, -3.0);
        if (!WriteAudio((out / (LowerAscii(s.name) + ".ogg")).string(), s.audio, error)) return Fail(error);
    }
    // The calibration loop stays WAV: a lossy codec pads the end and would break the seam.
    CalibrationLoop loop = MakeCalibrationLoop();
    const std::string clip(core::str::kCalibrationClip);
    if (!WriteAudio((out / (clip + ".wav")).string(), loop.audio, error)) return Fail(error);
    nlohmann::json grid{{"bpm", loop.bpm}, {"length", loop.length}, {"beats", loop.beats}};
    if (!WriteText(fs::path(o["--grids"]) / (clip + ".json"), grid.dump(1) + "\n")) return Fail("cannot write the calibration grid");
    if (!WriteText(out / "sounds.inputs", Hex(ToolHash(source)) + "\n")) return Fail("cannot write sounds.inputs");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Fail("usage: music_tool song|sounds --source DIR ...");
    const std::string verb = argv[1];
    auto o = Options(argc, argv, 2);
    if (!o.count("--source")) return Fail("--source DIR is required");
    if (verb == "song") return Song(o);
    if (verb == "sounds") return Sounds(o);
    return Fail("unknown verb " + verb);
}
