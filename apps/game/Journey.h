#pragma once
// The scripted journey of `game --journey`: the whole game as a player first meets it, headless,
// at a fixed 1/60 s a frame as fast as the machine steps, with the cheat steering and a fixed
// seed and date, driving the real windows through their own click handlers and operations.
//
// From a cold start on a fresh persistent folder: the first level and its result, the song list,
// a second song unlocked (by diamonds when they reach, else by the advert stand-in) and played
// through the preparation window, failed unsteered and revived once by advert, then to its end;
// the result chains with their pop-ups (a chest when three keys are held); an own song made from
// a generated WAV in the music folder and played; the shop (the cheapest skin the diamonds earned
// buy, bought and worn); with a resource server given, one downloadable sword fetched as the shop
// fetches it; the level-up rewards claimed; the settings' audio delay moved and saved; the quit.
//
// Run returns the exit status: 0 with the line "journey levels=N score=S diamonds=D hash=H" on
// standard output (N levels played to their result, S their scores summed, D the diamonds held at
// the end, H an FNV-1a hash over each level's song, score, perfects, misses and best combo, the
// song unlocked, the skin bought, the sword downloaded, the claim, the saved delay, the diamonds
// and the windows seen), 1 when a window did not open, a level played no song, or an error line
// was logged that the journey does not expect (each named in an error line).

#include <string>

namespace game_app {

struct JourneyConfig {
    // The resource server's address pattern ("{0}" a file's path); empty: none, no download.
    std::string resourceUrl;
    // The address of the country lookups; empty: a closed local port.
    std::string countryUrl;
};

class Journey {
public:
    // Sets the run's folders up (a fresh temporary persistent folder unless GAME_PERSISTENT_DIR
    // names one, and a music folder of its own), boots the game and walks it.
    static int Run(const JourneyConfig& config);

    // For the benchmark: boots the game on the folders already set (persistent folder and
    // resources), a later day, and steps until the song list shows its songs. The frames stepped;
    // -1 when it never did.
    static int StartUpToSongList();
};

}  // namespace game_app
