#pragma once
// src/gameplay/Autoplay.h — a whole level played by the cheat steering, headless, with a fixed
// frame time and seed: the game's --autoplay and the determinism test run the same code.
//
// The caller owns the engine; Play steps it. The level's character is made when the character
// manager has none. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "src/data/SongData.h"

namespace gameplay {

struct AutoplayResult {
    bool built = false;     // the table made a level
    bool finished = false;  // the song ended (game over 1)
    bool failed = false;    // health ran out (game over 0)
    int score = 0;
    int perfect = 0;
    int normal = 0;
    int miss = 0;
    int maxCombo = 0;
    int hp = 0;
    int frames = 0;          // frames stepped from the start message
    bool hasSong = false;    // the level's song names a clip
    bool songPlayed = false; // the level's song played, followed by the level clock
    std::uint64_t hash = 0;  // FNV-1a over the judgements and the final numbers
};

class Gamer;

// Ways into a run for tools that play a level as a device would: each frame's time (the fixed
// frame time when empty) and a look at the level after each frame.
struct AutoplayHooks {
    std::function<float()> frameTime;
    std::function<void(const Gamer& level)> afterFrame;
};

class Autoplay {
public:
    // Plays the note table `tableText` (named `tableName` in logs) at `dt` seconds a frame with
    // random seed `seed`, until the game over or EndTime + 5 s of song time. The level is that of
    // `song` (its music plays) or, without one, of the song table's first record.
    static AutoplayResult Play(const std::string& tableText, const std::string& tableName, float dt, std::uint32_t seed,
                               std::shared_ptr<data::SongData> song = nullptr, const AutoplayHooks& hooks = {});
    // The record of the song or challenge table that names the note table `tableName` (normal or
    // expert), or null.
    static std::shared_ptr<data::SongData> SongOfTable(const std::string& tableName);
    // "autoplay score=S perfect=P normal=N miss=M maxcombo=C frames=F hash=<16 hex> song=played"
    // (song=none when no song played; song=absent for a level without one).
    static std::string Line(const AutoplayResult& result);
};

}  // namespace gameplay
