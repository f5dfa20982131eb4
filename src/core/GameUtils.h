#pragma once
// src/core/GameUtils.h — small game-wide helpers: regions, the device class and screen shape,
// colours, ring angles, count-down texts, random picks, text joining, starting a song, the delayed
// flight of reward icons and the scrolling loading picture.
//
// Region tests read the game state's three country codes (network lookup, SIM card, phone
// setting) on every call; an empty code matches nothing. Main thread only; GetString(text, strs)
// shares one text builder and is not reentrant.
//
// Sections:
//   [Regions]   country tests
//   [Device]    performance class, screen shape
//   [Maths]     colours, angles, rotations, time texts, random picks, texts
//   [Songs]     starting a song
//   [Tasks]     frame-spanning helpers

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene3d/Material.h"

namespace data {
class SongData;
}

namespace core {

class GameUtils {
public:
    static constexpr std::string_view ColorPattern = "^#?(?:[0-9a-fA-F]{3,4}){1,2}$";

    // ---- [Regions] --------------------------------------------------------------------------

    // The network, else the SIM, else the phone-setting code is Russia's.
    static bool CheckRU();
    // The same for the United States; logs the three codes first.
    static bool CheckUS();
    // The same for Hong Kong; logs the three codes first.
    static bool CheckHK();
    // The network code is Russia's.
    static bool CheckRUByIp();
    // The phone-setting, else the SIM, else the network code is one of the restricted regions
    // (the SIM and network codes count as empty while the game state closes them off).
    static bool CheckIsIP();
    // Russia's code, the United States' code, or the other-region text, from the first usable code.
    static std::string CheckRUUS();
    // True when the text holds East Asian writing.
    static bool CheckEastAsia(std::string_view str);

    // ---- [Device] ---------------------------------------------------------------------------

    // 1 (weakest) to 5, from the memory size; measured once per installation and saved.
    static int DeviceLevel();
    // Width / height above 0.605.
    static bool IsPad();
    // Width / height of at least 0.6.
    static bool IsNearPad();

    // ---- [Maths] ----------------------------------------------------------------------------

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (the hash optional); transparent black otherwise.
    static engine::Color HexToColor(std::string_view hex);
    // The angle in degrees mapped into [-180, 180).
    static float GetUsefulAngle(float angle);
    // The count-down text of a number of seconds (rounded, halves to even): H:MM:SS, MM:SS or
    // the seconds-only form; the default text for a negative minute or more, NaN, infinity or a
    // value too large for a duration.
    static std::string FormatTime(double seconds);
    // The rotation of Euler angles X, Y, Z in degrees.
    static engine::Quaternion Degree2Quaternion(float X, float Y, float Z);
    // `n` distinct values from min to max - 1; empty (logged) when n is negative or above max - min.
    static std::vector<int> GetRandom(int min, int max, int n);
    // `text` formatted with `strs` as its {0}, {1} ... arguments.
    static std::string GetString(std::string_view text, const std::vector<std::string>& strs);
    // Every text joined in order.
    static std::string GetString(const std::vector<std::string>& strs);

    // ---- [Songs] ----------------------------------------------------------------------------

    // Starts `songdata`: the loading window (unless the start-up window is up), the song
    // unlocked unless it is the daily free song or a limited-time period runs, then, 0.15 s
    // later, the level scene (after the song list fades when it is open). Without a song it logs
    // and does nothing.
    static void EnterGame(std::string_view unlockType, const std::shared_ptr<data::SongData>& songdata);
    // The same, leaving the song locked: a song played once after a rewarded advert.
    static void EnterGameKeepLock(std::string_view unlockType, const std::shared_ptr<data::SongData>& songdata);
    // Opens the loading window (unless the start-up window is up) and loads the level scene.
    static void EnterGame();

    // ---- [Tasks] ----------------------------------------------------------------------------

    // Waits 0.1 s, flies `num` icons of kind `type` from `pos` to the resource bar, then
    // refreshes the bar and runs `endAction`. Start it on a component.
    static engine::Task DelayGetChestView(int type, engine::Vector3 pos, int num, std::function<void()> endAction,
                                          bool playSound);
    // Scrolls the loading picture's material by `speed` a frame until stopped.
    static engine::Task LoadingTexture(std::shared_ptr<engine::Material> loadingTextureMat, float speed);

private:
    static void SetDeviceLevel(int level);
    static void EnterGame(std::string_view unlockType, const std::shared_ptr<data::SongData>& songdata, bool unlock);
    static engine::Task EnterGameRoutine(std::shared_ptr<data::SongData> song, std::string unlockType);

    static inline std::string builder_;
};

}  // namespace core
