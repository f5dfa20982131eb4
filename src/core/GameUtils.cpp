/*
 * Stateless helpers sit here beside the path that starts a song. Region tests compare country
 * codes held in GameState, or asked from hooks, with fixed codes. The device class is measured
 * once and kept in saved settings, while the maths and text helpers work from their arguments.
 * Starting a song runs in two stages: a synchronous part checks its inputs, opens the loading
 * window and may unlock the song, then a task on the hook-supplied runner waits, leaves the menus
 * and reports the play button. Windows, scenes and reward flights are reached through core::hooks.
 */
#include "src/core/GameUtils.h"

#include <cmath>
// GCC 12 warns inside std::regex's own automaton when sanitizers are on (a false positive);
// clang has no such warning and would reject the unknown name.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#include "engine/core/Component.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/platform/Platform.h"
#include "engine/scene3d/Screen.h"
#include "engine/store/Prefs.h"
#include "src/core/CoreHooks.h"
#include "src/core/GameLog.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/data/SongData.h"

namespace core {

using data::GameState;

// ---- [Regions] ------------------------------------------------------------------------------

namespace {
std::string IpCode() { return GameState::CountryCodeByIp.value_or(std::string()); }

// The emptiness test comes first so that an unknown code cannot match, even if the wanted code
// were empty too.
bool Is(const std::string& code, std::string_view wanted) { return !code.empty() && code == wanted; }

bool AnyCodeIs(std::string_view wanted) {
    return Is(IpCode(), wanted) || Is(GameState::CountryCodeSIM, wanted) || Is(GameState::CountryCodePhoneSet, wanted);
}

// Country codes tell where the player is: debug builds only.
void LogCodes() {
    GameLog::Debug(engine::Format(str::kLogCountryCodes, IpCode(), GameState::CountryCodeSIM,
                                  GameState::CountryCodePhoneSet));
}

bool Restricted(const std::string& code) {
    for (std::string_view r : str::kRestrictedCodes) {
        if (Is(code, r)) return true;
    }
    return false;
}
}  // namespace

bool GameUtils::CheckRU() { return AnyCodeIs(str::kCodeRU); }

bool GameUtils::CheckUS() {
    LogCodes();
    return AnyCodeIs(str::kCodeUS);
}

bool GameUtils::CheckHK() {
    LogCodes();
    return AnyCodeIs(str::kCodeHK);
}

bool GameUtils::CheckRUByIp() { return Is(IpCode(), str::kCodeRU); }

// The phone and SIM codes come from the hooks at call time, not from the GameState fields that
// CheckRU and CheckUS compare, so the two kinds of test can disagree. While CloseIpSim() holds,
// sim and ip stay empty and the phone code alone decides.
bool GameUtils::CheckIsIP() {
    const std::string phone = hooks::PhoneCountryCode();
    std::string sim;
    std::string ip;
    if (!GameState::CloseIpSim()) {
        sim = hooks::SimCountryCode();
        ip = IpCode();
    }
    return Restricted(phone) || Restricted(sim) || Restricted(ip);
}

// One code decides, unlike AnyCodeIs, where a match in any of the three is enough. With a US SIM
// and a Russian network code this returns the US code, although CheckRU() is true.
std::string GameUtils::CheckRUUS() {
    std::optional<std::string> chosen;
    const std::string& sim = GameState::CountryCodeSIM;
    if (!sim.empty() && sim != str::kNoSimCode) {
        engine::Log::Info(std::string(str::kLogSimChosen) + sim);
        chosen = sim;
    } else if (!GameState::CountryCodeByIp.has_value() || !GameState::CountryCodeByIp->empty()) {
        // A network code still unknown is chosen too: it gives the other-region answer.
        chosen = GameState::CountryCodeByIp;
    } else if (!GameState::CountryCodePhoneSet.empty()) {
        // Reached when the SIM gives no usable code and the network lookup has answered with an
        // empty text; a lookup that has not answered yet takes the branch above.
        chosen = GameState::CountryCodePhoneSet;
    } else {
        return std::string(str::kOtherRegion);
    }
    if (chosen && *chosen == str::kCodeRU) return std::string(str::kCodeRU);
    if (chosen && *chosen == str::kCodeUS) return std::string(str::kCodeUS);
    return std::string(str::kOtherRegion);
}

namespace {
// Gives the regex one element per character. Matching the raw UTF-8 bytes would split an East
// Asian character into several elements, and the character ranges would not apply.
std::wstring Wide(std::string_view utf8) {
    const std::u32string points = engine::Utf8ToCodepoints(utf8);
    return std::wstring(points.begin(), points.end());
}
}  // namespace

bool GameUtils::CheckEastAsia(std::string_view str) {
    // Static because building a regex is costly; the three are built on the first call and reused.
    static const std::wregex patterns[] = {std::wregex(Wide(str::kEastAsiaPatternHan)),
                                           std::wregex(Wide(str::kEastAsiaPatternKana)),
                                           std::wregex(Wide(str::kEastAsiaPatternHangul))};
    const std::wstring text = Wide(str);
    for (const auto& pattern : patterns) {
        // A search, not a full match: one fitting character anywhere in a mixed text is enough.
        if (std::regex_search(text, pattern)) return true;
    }
    return false;
}

// ---- [Device] -------------------------------------------------------------------------------

int GameUtils::DeviceLevel() {
    const int saved = engine::Prefs::GetInt(str::kKeyDeviceLevel, 0);
    // Zero or less means not measured yet. A positive saved value is returned as it stands,
    // without a new look at the memory size.
    if (saved > 0) return saved;
    const int mb = engine::Platform::Device().SystemMemorySizeMb();
    const float gb = static_cast<float>(mb) / 1024.0f;
    // Each bound belongs to the higher class: 3072 MB is exactly 3.0 and gives level 3, while 3000
    // MB is about 2.93 and gives level 2.
    const int level = gb < 2.0f ? 1 : gb < 3.0f ? 2 : gb < 4.0f ? 3 : gb < 5.0f ? 4 : 5;
    SetDeviceLevel(level);
    GameLog::Debug(str::kLogDeviceLevel, level, mb, gb);
    return level;
}

void GameUtils::SetDeviceLevel(int level) { engine::Prefs::SetInt(str::kKeyDeviceLevel, level); }

bool GameUtils::IsPad() {
    // The casts prevent an integer division, which would give 0 for a portrait screen. 1536 x 2048
    // gives 0.75 and passes; 1080 x 1920 gives 0.5625 and does not.
    return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height()) > 0.605f;
}

bool GameUtils::IsNearPad() {
    // Looser than IsPad: a 1200 x 2000 screen, at 0.6, passes here but not there.
    return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height()) >= 0.6f;
}

// ---- [Maths] --------------------------------------------------------------------------------

namespace {
// Expects a character already checked by ColorPattern; anything that is not a digit or a to f is
// treated as an upper-case letter.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}
// Two digits make one channel: "80" is 8 * 16 + 0 = 128, about 0.502. The caller must make sure
// that at + 1 is inside the text.
float Pair(std::string_view digits, std::size_t at) {
    return static_cast<float>(HexDigit(digits[at]) * 16 + HexDigit(digits[at + 1])) / 255.0f;
}
// Multiplying by 17 repeats the digit, as the short colour form requires: "8" becomes 0x88 = 136,
// and "f" becomes 255, so full brightness stays reachable.
float Doubled(std::string_view digits, std::size_t at) {
    return static_cast<float>(HexDigit(digits[at]) * 17) / 255.0f;
}
}  // namespace

engine::Color GameUtils::HexToColor(std::string_view hex) {
    static const std::regex pattern{std::string(ColorPattern)};
    // This check must stay ahead of the digit reads below, which test neither characters nor
    // bounds. An empty text fails it as well.
    if (!std::regex_match(hex.begin(), hex.end(), pattern)) return engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    const bool hash = !hex.empty() && hex.front() == '#';
    const std::string_view digits = hash ? hex.substr(1) : hex;
    // The length as if the hash sign were there.
    const std::size_t length = digits.size() + 1;
    // "#FF8000" has six digits, so length is 7 and the next line gives about (1, 0.502, 0, 1).
    if (length == 9) return {Pair(digits, 0), Pair(digits, 2), Pair(digits, 4), Pair(digits, 6)};
    if (length == 7) return {Pair(digits, 0), Pair(digits, 2), Pair(digits, 4), 1.0f};
    const float alpha = length == 5 ? Doubled(digits, 3) : 1.0f;
    return {Doubled(digits, 0), Doubled(digits, 1), Doubled(digits, 2), alpha};
}

float GameUtils::GetUsefulAngle(float angle) {
    // fmod keeps the sign of its input, so 360 is added and the remainder taken again to land in 0
    // to 360. For example -190 becomes 170 and stays, while 540 becomes 180 and is returned as
    // -180.
    const float a = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
    return a < 180.0f ? a : a - 360.0f;
}

std::string GameUtils::FormatTime(double seconds) {
    const std::string result(str::kTimeDefault);
    // The longest duration a count-down can show, about 29,000 years; beyond it (and for NaN and
    // infinity) no duration exists.
    constexpr double kLongest = 9.2e11;
    // Must come before the cast, because converting NaN or a value outside the 64-bit range to an
    // integer is undefined.
    if (!std::isfinite(seconds) || std::fabs(seconds) > kLongest) return result;
    // Rounding happens before the split, so 59.5 becomes 60 and shows as one minute and no
    // seconds, not as 60 seconds.
    const auto total = static_cast<std::int64_t>(std::nearbyint(seconds));
    // Whole days drop out: 90061 seconds is 25 hours, 1 minute and 1 second, and h becomes 1.
    // Division truncates towards zero, so -90 gives m = -1 and falls through to the default text,
    // while -30 leaves h and m at 0 and takes the seconds-only form.
    const std::int64_t h = (total / 3600) % 24;
    const std::int64_t m = (total / 60) % 60;
    const std::int64_t s = total % 60;
    const auto number = [](std::int64_t v) { return engine::Format(str::kTimeNumberFormat, v); };
    const std::string sep(str::kTimeSeparator);
    if (h > 0) return number(h) + sep + number(m) + sep + number(s);
    if (h == 0 && m > 0) return number(m) + sep + number(s);
    if (h == 0 && m == 0) return std::string(str::kSecondsOnlyPrefix) + number(s);
    return result;
}

// Works on half angles in radians. The result is the product qy * qz * qx of the three single-axis
// turns, so X is applied first, then Z, then Y; another order would change the signs below. Y = 90
// alone gives y = w = about 0.707.
engine::Quaternion GameUtils::Degree2Quaternion(float X, float Y, float Z) {
    const float hx = X * 0.017453292f * 0.5f;
    const float hy = Y * 0.017453292f * 0.5f;
    const float hz = Z * 0.017453292f * 0.5f;
    const float sx = std::sin(hx), cx = std::cos(hx);
    const float sy = std::sin(hy), cy = std::cos(hy);
    const float sz = std::sin(hz), cz = std::cos(hz);
    engine::Quaternion q;
    q.x = sx * cy * cz + cx * sy * sz;
    q.y = sx * cy * sz + cx * sy * cz;
    q.z = cx * cy * sz - sx * sy * cz;
    q.w = cx * cy * cz - sx * sy * sz;
    return q;
}

std::vector<int> GameUtils::GetRandom(int min, int max, int n) {
    // Widened before subtracting, since max - min can overflow an int. When max is below min the
    // span is negative and the next test rejects the call.
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    if (n < 0 || n > span) {
        GameLog::Error(str::kErrGetRandom, min, max, n);
        return {};
    }
    // Holds the whole range whatever n is, so a wide range costs memory even for a few picks.
    std::vector<int> pool(static_cast<std::size_t>(span));
    for (std::size_t i = 0; i < pool.size(); ++i) pool[i] = min + static_cast<int>(i);
    std::vector<int> result(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // The last slot in play moves into the drawn one; it is never drawn directly.
        const int r = static_cast<int>(span) - 1 - i;
        const int j = r == 0 ? 0 : engine::Random::Range(0, r);
        result[static_cast<std::size_t>(i)] = pool[static_cast<std::size_t>(j)];
        // Overwrites the drawn value, and the next round leaves slot r out, so no value comes
        // twice. With 5, 6, 7 and draws of slot 0 each time, the results are 5, 7, 6.
        pool[static_cast<std::size_t>(j)] = pool[static_cast<std::size_t>(r)];
    }
    return result;
}

std::string GameUtils::GetString(std::string_view text, const std::vector<std::string>& strs) {
    std::vector<engine::FormatArg> args;
    args.reserve(strs.size());
    for (const std::string& s : strs) args.emplace_back(s);
    builder_.clear();
    builder_.append(engine::FormatPattern(text, args));
    // Returns a copy, so a later call that reuses the builder does not change a text already
    // handed out.
    return builder_;
}

std::string GameUtils::GetString(const std::vector<std::string>& strs) {
    std::string joined;
    for (const std::string& s : strs) joined.append(s);
    return joined;
}

// ---- [Songs] --------------------------------------------------------------------------------

namespace {
void OpenLoadingUnlessStartingUp() {
    if (!hooks::StartUpShown()) hooks::OpenLoadingWindow();
}
}  // namespace

void GameUtils::EnterGame(std::string_view unlockType, const std::shared_ptr<data::SongData>& songdata) {
    EnterGame(unlockType, songdata, true);
}

void GameUtils::EnterGameKeepLock(std::string_view unlockType, const std::shared_ptr<data::SongData>& songdata) {
    EnterGame(unlockType, songdata, false);
}

void GameUtils::EnterGame(std::string_view unlockType, const std::shared_ptr<data::SongData>& songdata, bool unlock) {
    // Checked first: a loading window opened for no song would never close.
    if (!songdata) {
        GameLog::Error(str::kErrNoSong);
        return;
    }
    // The task needs a component to run on; without one the call ends before the song, the window
    // or the lock has been touched.
    engine::Component* runner = hooks::TaskRunner();
    if (runner == nullptr) {
        GameLog::Error(str::kErrNoTaskRunner);
        return;
    }
    if (!hooks::StartUpShown()) {
        // Skipped while the start-up window is up; EnterGameRoutine sets PlaySong in either case.
        GameState::PlaySong = songdata;
        hooks::OpenLoadingWindow();
    }
    if (unlock && !GameState::IsLimitTimeDuring() && !songdata->isDailyFreeSong() && songdata->IsUnLock() == 0) {
        songdata->SetIsUnLock(1);
    }
    // The view is copied into a string because the task outlives this call, and the caller's text
    // may be gone when it resumes.
    runner->StartTask(EnterGameRoutine(songdata, std::string(unlockType)));
}

// Takes its parameters by value so that the coroutine owns them across the wait.
engine::Task GameUtils::EnterGameRoutine(std::shared_ptr<data::SongData> song, std::string unlockType) {
    co_await engine::WaitForSeconds(0.15f);
    hooks::HideMenuCharacter();
    GameState::PlaySong = song;
    hooks::LeaveMenusForScene(std::string(str::kGameSceneName));
    const std::optional<std::string> active = hooks::ActiveWindowPrefab();
    // With no active window there is no page name to report, so the report is skipped; the scene
    // change has already been requested by then.
    if (song && active) {
        const std::string& prefab = *active;
        GameLog::Info(std::string(str::kLogActiveWindow) + prefab);
        engine::Properties data;
        data.Assign(std::string(str::kPlayParamPage),
                    prefab + std::string(str::kPlayParamSeparator) + std::to_string(song->SongId));
        data.Assign(std::string(str::kPlayParamAction), std::string(str::kPlayParamActionValue));
        data.Assign(std::string(str::kPlayParamUnlock), unlockType);
        hooks::ReportPlayButton(data);
    }
}

// Loads at once, without the 0.15 s wait, and leaves PlaySong and the lock as they are.
void GameUtils::EnterGame() {
    OpenLoadingUnlessStartingUp();
    hooks::LoadScene(std::string(str::kGameSceneName));
}

// ---- [Tasks] --------------------------------------------------------------------------------

engine::Task GameUtils::DelayGetChestView(int type, engine::Vector3 pos, int num, std::function<void()> endAction,
                                          bool playSound) {
    co_await engine::WaitForSeconds(0.1f);
    hooks::FlyRewardToBar(
        type, num, pos,
        [endAction = std::move(endAction)] {
            hooks::UpdateResourceBar(14);
            if (endAction) endAction();
        },
        playSound);
}

// Has no end of its own: the starter must stop it. The shared pointer keeps the material alive
// meanwhile, and a null one makes the loop run without effect.
engine::Task GameUtils::LoadingTexture(std::shared_ptr<engine::Material> loadingTextureMat, float speed) {
    const std::string offsetProperty(str::kLoadingOffsetProperty);
    const std::string flipProperty(str::kLoadingFlipProperty);
    int flag = 0;
    float offset = -0.3f;
    if (loadingTextureMat) loadingTextureMat->SetInt(flipProperty, 0);
    // The first pass skips the step, so the picture is shown once at -0.3 before it moves.
    for (bool first = true;; first = false) {
        if (!first) {
            offset += speed;
            // With a speed of 0.25 the offsets are -0.3, -0.05, 0.2 and 0.45; the next, 0.7,
            // passes the limit, so the sweep restarts at -0.3 with the flip property switched. A
            // speed of zero or less never gets here.
            if (offset > 0.6f) {
                offset = -0.3f;
                if (loadingTextureMat) loadingTextureMat->SetInt(flipProperty, flag == 0 ? 1 : 0);
                flag = flag == 0 ? 1 : 0;
            }
        }
        if (loadingTextureMat) loadingTextureMat->SetFloat(offsetProperty, offset);
        co_await engine::NextFrame();
    }
}

}  // namespace core
