/*
 * Plays the game from its start-up with nobody at the screen: it steps the engine with a fixed
 * frame time and calls the handlers that taps would reach. Walk owns the engine and the running
 * totals. Its steps act, then wait with Until, which throws JourneyFailure when a frame limit
 * passes or the game logs an error line that is not expected. Journey::Run sets up the folders,
 * calls the steps in a fixed order and turns a failure into status 1; the steps after the first
 * level start from the song list. Results go into one running hash as they come, so the line
 * Finish prints lets two runs be compared.
 */
#include "apps/game/Journey.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "engine/content/SceneManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "src/GameTypes.h"
#include "src/app/AppStrings.h"
#include "src/app/GameHelper.h"
#include "src/app/LevelScene.h"
#include "src/app/MainScript.h"
#include "src/core/CommonUtils.h"
#include "src/core/EventNames.h"
#include "src/core/GameShaders.h"
#include "src/core/GameTuning.h"
#include "src/core/MessageDispatcher.h"
#include "src/core/PermissionHelper.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/ShopItemManager.h"
#include "src/data/SkateTable.h"
#include "src/data/SongManager.h"
#include "src/data/SwordTable.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/ScoreManager.h"
#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/ingame/ReviveWnd.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/progress/ChallengePopWnd.h"
#include "src/screens/progress/ChestRewardWnd.h"
#include "src/screens/progress/LevelUpGetItemWnd.h"
#include "src/screens/progress/LevelUpGetSongsWnd.h"
#include "src/screens/progress/LimitTimeFreeSongWnd.h"
#include "src/screens/progress/RateUsWnd.h"
#include "src/screens/progress/SongRecommendWnd.h"
#include "src/screens/progress/UnlockExpertSongWnd.h"
#include "src/screens/settings/MusicAdjustment.h"
#include "src/screens/settings/MusicAdjustmentWnd.h"
#include "src/screens/settings/SettingWnd.h"
#include "src/screens/shop/AdTicketRewardWnd.h"
#include "src/screens/shop/ChestWnd.h"
#include "src/screens/shop/FreeSongUnlockWnd.h"
#include "src/screens/shop/ShopDownloadObj.h"
#include "src/screens/shop/ShopSkinPanels.h"
#include "src/screens/shop/ShopWnd.h"
#include "src/screens/songs/SongItem.h"
#include "src/services/DownloadManager.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/IWindow.h"
#include "src/ui/UIMainMenu.h"
#include "src/ui/UIResourceBar.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WidgetStrings.h"
#include "src/ui/WindowRegistry.h"
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"

namespace game_app {
namespace {

namespace fs = std::filesystem;
using data::GameState;

// Game time per step. Limits written as 60 * n are therefore n seconds of game time, however long
// they take on the machine: 60 * 20 is 1200 frames, or 20 s.
constexpr float kFrame = 1.0f / 60.0f;
// Given to the random generator in Boot; another seed can change what the game draws and with it
// the final hash.
constexpr std::uint32_t kSeed = 1;
// The journey's day: a fixed date, so every run meets the same daily songs and offers.
const engine::DateTime kJourneyDay(2026, 6, 1, 12, 0, 0);
// Frames a level may take at most (its song and the ending), and a window to open.
constexpr int kLevelFrames = 60 * 300;
constexpr int kWindowFrames = 60 * 20;
// This address and kNoCountry begin with the local address that ExpectedError accepts in failed
// requests. Moving either to another host would make its failed lookups end the journey.
constexpr std::string_view kNoServer = "http://127.0.0.1:9/{0}";
// Used both to write the file and in ExpectedError, which lets a line pass when it equals this
// name exactly.
constexpr std::string_view kOwnSongFile = "JourneyBeat.wav";
constexpr std::string_view kNoCountry = "http://127.0.0.1:9/country";

// A step that did not get where it should: its name ends the journey with status 1.
struct JourneyFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;
// Folds in eight bytes, lowest first, each by an xor and a multiplication. The multiplication
// makes order count: hashing 1 then 2 gives another result than 2 then 1. Zero bytes still
// multiply, so even a value of 0 changes the hash.
void HashInt(std::uint64_t& h, long long value) {
    for (int i = 0; i < 8; ++i) {
        h ^= static_cast<std::uint64_t>(value >> (8 * i)) & 0xffu;
        h *= 1099511628211ull;
    }
}
// The length follows the characters and marks where the text ends. Without it, "ab" then "c" would
// hash the same as "a" then "bc".
void HashText(std::uint64_t& h, std::string_view text) {
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    HashInt(h, static_cast<long long>(text.size()));
}

// Throws instead of handing out a null account, so a start-up that made none ends as a named
// failure.
data::PlayerResources& Account() {
    if (!GameState::mAccount) throw JourneyFailure("no player account after the start-up");
    return *GameState::mAccount;
}

// Error lines the game writes on purpose: the first game on a device, the level scene's load,
// the sign-in status, the result screen's advert gap, and requests to local addresses that nothing answers (the country
// lookups and, without a server, the resource server).
bool ExpectedError(std::string_view line) {
    // Each entry is looked for anywhere in the line, so it excuses every error line that contains
    // it. A short or general entry would hide real errors from the journey.
    static constexpr std::string_view kExpected[] = {
        "[analytics] first game on this device",
        "[scene] load: ",
        "[leaderboard] sign-in status",
        "country lookup failed",
        "[ads] seconds since the last ",
        // The level scene places the spawner, which lives for the run: each later level's copy
        // is a duplicate, logged and destroyed.
        "[core] duplicate singleton SceneObjectSpawner",
        // The first own song makes its note folder.
        "[diy] own-song note folder made",
    };
    // The own-song import names the file it reads.
    if (line == kOwnSongFile) return true;
    for (std::string_view e : kExpected) {
        if (line.find(e) != std::string_view::npos) return true;
    }
    // Requests that found nothing listening on this machine.
    return line.find("[net] request failed: http://127.0.0.1") != std::string_view::npos &&
           line.find("Couldn't connect to server") != std::string_view::npos;
}

// The unit of the desktop's stand-in native advert on screen; "" when none.
std::string NativeAdvertShowing() {
    // Where the advert plugin is of another type the cast gives null and the answer is "", so a
    // wait for the advert to close ends at once.
    auto* plugin = dynamic_cast<engine::DesktopNativeAdPlugin*>(&engine::Platform::NativeAds());
    return plugin != nullptr ? plugin->Showing() : std::string();
}

// The windows on screen, by template name.
std::string OpenWindows() {
    // Used in the text of a timed-out wait, where the windows standing at that moment tell how far
    // the game got.
    std::string names;
    for (ui::IWindow* window : ui::WindowRegistry::AllWindows()) {
        if (window == nullptr || !window->Visible()) continue;
        std::string name = window->PrefabName();
        // Keeps what follows the last slash: "a/b/ShopWnd" becomes "ShopWnd". A name without a
        // slash stays whole.
        if (const std::size_t slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
        names += (names.empty() ? "" : ", ") + name;
    }
    return names.empty() ? "none" : names;
}

// One run of the game, from the engine's creation to its shutdown. The steps share this state: the
// windows seen, the totals and the hash. They report trouble by throwing JourneyFailure, and the
// destructor then takes the engine down from wherever the run stopped.
class Walk {
public:
    // The listener is added before the engine is made, so error lines from its construction count
    // too. It only collects them; CheckErrors throws later from the walk's own code, not from
    // inside the game's logging call.
    explicit Walk(const JourneyConfig& config) : config_(config) {
        token_ = engine::Log::AddListener([this](engine::LogChannel channel, std::string_view line) {
            if (channel == engine::LogChannel::Error && !ExpectedError(line)) unexpected_.emplace_back(line);
        });
        engine::EngineConfig engineConfig;
        engineConfig.clock = std::make_unique<engine::SteppedClock>(kJourneyDay.ToTimePoint());
        engine_ = std::make_unique<engine::Engine>(std::move(engineConfig));
        // The runtime is handed the engine by reference, so it has to be shut down before engine_
        // is released, as the destructor does.
        engine::Runtime::Install(*engine_);
        game::RegisterComponentTypes();
        core::GameShaders::Register();
    }
    // Also runs after a failure in the middle of a level, so the cheat may still be on and windows
    // may still stand. The engine is released after the runtime that was given it. The listener
    // goes last because it captures this walk; lines it collects during the shutdown are no longer
    // checked.
    ~Walk() {
        core::GameTuning::Instance()->SetCheatForRun(false);
        ui::WindowRegistry::CloseAll();
        engine_->Quit();
        engine::Runtime::Shutdown();
        engine_.reset();
        engine::Log::RemoveListener(token_);
    }

    // Takes no frame itself. The scene has to be loaded before MainScript can be given its
    // address, and all the addresses are set before the walk's first frame runs.
    void Boot() {
        if (engine::SceneManager::LoadScene(std::string(core::str::kStartUpSceneName)) == nullptr) {
            throw JourneyFailure("the start-up scene did not load");
        }
        // Without a server given, the resource update asks a closed local port: every run starts
        // from the shipped resources, whatever serves the default address.
        if (app::MainScript* main = app::MainScript::Instance()) {
            main->RemoteUrl = config_.resourceUrl.empty() ? std::string(kNoServer) : config_.resourceUrl;
        }
        // The country lookups likewise ask a closed local port unless an address is given.
        const std::string country = config_.countryUrl.empty() ? std::string(kNoCountry) : config_.countryUrl;
        engine::Prefs::SetString(app::str::kKeyCountryLookupUrl1, country);
        engine::Prefs::SetString(app::str::kKeyCountryLookupUrl2, country);
        // Seeded after the load, so numbers drawn while loading do not shift the sequence that the
        // frames draw from.
        engine::Random::InitState(kSeed);
    }

    // One frame; background work finishes first, so no time limit runs out before it.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Workers::WaitIdle();
            engine_->Step(kFrame);
            ++frames_;
            // Checked after each frame, so a step of many frames stops at the one that logged the
            // error. An error logged by a handler called between steps comes up after the next
            // frame.
            CheckErrors();
        }
    }
    // Steps until `done`, at most `limit` frames; past that the journey fails naming `what`.
    void Until(const std::string& what, const std::function<bool()>& done, int limit = kWindowFrames) {
        // The condition is tested before stepping, so one that already holds costs no frame.
        for (int i = 0; i < limit; ++i) {
            if (done()) return;
            Step();
        }
        // Tests once more, because the last frame of the loop may have met the condition. With a
        // limit of 120 there are 120 frames and up to 121 tests.
        if (!done()) throw JourneyFailure(what + " (after " + std::to_string(limit) + " frames; open: " + OpenWindows() + ")");
    }
    // Waits until the window both exists and shows, then notes its name for the final hash. The
    // name is passed by hand beside the type, so the two must be kept in step.
    template <typename Window>
    void WaitOpen(const char* name, int limit = kWindowFrames) {
        Until(std::string("the window did not open: ") + name, [] { return Window::Exist() && Window::IsVisible(); },
              limit);
        opened_.insert(name);
    }

    // Names the first line collected, since later errors may merely follow from it.
    void CheckErrors() {
        if (unexpected_.empty()) return;
        throw JourneyFailure("an error line: " + unexpected_.front());
    }

    // ---- Levels ----

    static bool LevelReady() {
        // The preparation window is part of the condition because PlayLevel uses its instance
        // straight after this wait.
        gameplay::Gamer* gamer = gameplay::Gamer::Instance();
        return gamer != nullptr && gamer->CompleteEnterScene && !app::LevelScene::IsPreparing() &&
               screens::PrepareWnd::Exist();
    }

    // From the preparation window over a built level: a tap plays it, steered by the cheat, to its
    // result screen. With `revive`, the steering lets go ten seconds in until the level fails,
    // and the revive window's advert brings it back once.
    void PlayLevel(const std::string& name, bool revive) {
        // The level's load has already been set going by the caller's step: the start-up, an
        // unlock or an import. This waits up to 1200 frames for it.
        Until("the level did not load: " + name, LevelReady, kWindowFrames);
        opened_.insert("PrepareWnd");
        Step(30);
        // Switched on before the tap, so the level is steered from its first frame.
        core::GameTuning::Instance()->SetCheatForRun(true);
        screens::PrepareWnd::Instance().OnTapToPlay();
        WaitOpen<screens::IngameWnd>("IngameWnd");
        // Stays true once set: by the time the result screen stands, the song may no longer report
        // a position.
        bool songPlayed = false;
        int revives = 0;
        // Kept as a named object because the same handler is passed to both AddListener and
        // RemoveListener. It counts into a local variable, so it must not stay registered after
        // this function ends.
        const core::MessageHandler countRevive([&revives](core::Message&) { ++revives; });
        core::MessageDispatcher::AddListener(core::EventNames::Revive, countRevive, true);
        // Removes the handler on every way out, including a JourneyFailure thrown by a wait. Being
        // declared after the handler and the counter, it is destroyed before them, so no message
        // can reach a dead variable.
        struct Unlisten {
            const core::MessageHandler& handler;
            ~Unlisten() { core::MessageDispatcher::RemoveListener(core::EventNames::Revive, handler, true); }
        } unlisten{countRevive};
        // Called from inside the waits' conditions, which Until tests before each frame, so the
        // song is looked for all through the level.
        const auto watch = [&songPlayed] {
            if (gameplay::Gamer* gamer = gameplay::Gamer::Instance(); gamer != nullptr && gamer->SongPosition()) {
                songPlayed = true;
            }
        };
        if (revive) {
            // Ten seconds in, the steering lets go until the health runs out.
            for (int i = 0; i < 600; ++i) {
                Step();
                watch();
            }
            core::GameTuning::Instance()->SetCheatForRun(false);
            // Allows 18000 frames, 300 s of game time, for the health to run out.
            Until("the level did not fail unsteered: " + name, [&] {
                watch();
                return screens::ReviveWnd::Exist();
            }, kLevelFrames);
            WaitOpen<screens::ReviveWnd>("ReviveWnd");
            // The failure's interstitial plays first (the desktop's stand-in advert); the revive
            // is tapped once it has closed.
            Step(30);
            // The half second before this gives the advert time to appear; without it, an advert
            // that had not begun would look like one that had closed.
            Until("the failure's advert did not close", [] { return NativeAdvertShowing().empty(); }, 60 * 60);
            Step(30);
            // Asked again because the window may have gone during the wait for the advert, and its
            // instance is used next.
            if (!screens::ReviveWnd::Exist()) throw JourneyFailure("the revive window closed by itself");
            screens::ReviveWndBaseMono* view = screens::ReviveWnd::Instance().View();
            if (view == nullptr) throw JourneyFailure("the revive window has no view");
            // Back on before the revive is asked for, so the level is steered again from the first
            // frame after it.
            core::GameTuning::Instance()->SetCheatForRun(true);
            view->OnClickAdRevive();
            // The message alone is not enough: the revive window must be gone, the in-game window
            // visible and the health above 0 before the level counts as running again.
            Until("the revive did not bring the level back: " + name, [&revives] {
                return revives > 0 && !screens::ReviveWnd::Exist() && screens::IngameWnd::IsVisible() &&
                       gameplay::ScoreManager::Instance().HP > 0;
            }, kWindowFrames * 3);
        }
        Until("the level did not end: " + name, [&] {
            watch();
            return screens::SettlementWnd::Exist();
        }, kLevelFrames);
        // Off again before the result screen is worked through; each level switches it on for
        // itself.
        core::GameTuning::Instance()->SetCheatForRun(false);
        opened_.insert("SettlementWnd");
        if (!songPlayed) throw JourneyFailure("the level played no song: " + name);
        // Steered by the cheat, every level ends with health left (a revived one too).
        if (gameplay::ScoreManager::Instance().HP <= 0) throw JourneyFailure("the level failed: " + name);
        // Demands the exact number, so a revive in a level that asked for none fails as surely as
        // a missing or a second one: with revive true, counts of 0 and 2 both end the journey.
        if (revives != (revive ? 1 : 0)) {
            throw JourneyFailure(std::to_string(revives) + " revives in: " + name + " (expected " +
                                 std::to_string(revive ? 1 : 0) + ")");
        }
        const gameplay::ScoreManager& score = gameplay::ScoreManager::Instance();
        ++levels_;
        score_ += score.Score;
        // The name and four figures go in as a fixed sequence; another order here changes every
        // hash. The health is logged but not hashed, so a change in it alone leaves the result the
        // same.
        HashText(hash_, name);
        HashInt(hash_, score.Score);
        HashInt(hash_, score.Perfect);
        HashInt(hash_, score.MissNum);
        HashInt(hash_, score.MaxCombo);
        engine::Log::Info("[journey] level " + name + ": score " + std::to_string(score.Score) + ", hp " +
                          std::to_string(score.HP));
    }

    // The result screen to its idle stage, then the windows its chain opens, each closed by its
    // own way out, until only the result screen stands.
    void ResultChain() {
        // The reference is used in the wait below only after Exist has been tested. A result
        // screen that goes away ends that wait too, without a failure.
        screens::SettlementWnd& result = screens::SettlementWnd::Instance();
        Until("the result screen did not finish its reveal", [&] {
            return !screens::SettlementWnd::Exist() || result.CurrentStage() == screens::SettlementWnd::Stage::Idle;
        }, 60 * 90);
        // Gives the chain a second to open its first window; ClosePopups stops as soon as it finds
        // none.
        Step(60);
        engine::Log::Info("[journey] after the result: " + std::to_string(Account().Gem()) + " diamonds, " +
                          std::to_string(Account().ChestKeyNum()) + " chest keys; open: " + OpenWindows());
        ClosePopups();
    }

    // Closes the topmost pop-up of the result chain or the menus by its own way out; false when
    // none stands.
    bool CloseChainWindow() {
        // The chest window is worked through instead of just dismissed, and it comes first because
        // OpenChests closes the reward window that a chest opens on top of it.
        if (Shown<screens::ChestWnd>()) {
            OpenChests();
            return true;
        }
        // The chain of || stops at the first window it closes, so one call closes at most one. The
        // caller then runs some frames, in which the next window can appear.
        return Dismiss<screens::ChestRewardWnd>(&screens::ChestRewardWnd::OnClickClose, "ChestRewardWnd") ||
               Dismiss<screens::RateUsWnd>(&screens::RateUsWnd::Close, "RateUsWnd") ||
               Dismiss<screens::FreeSongUnlockWnd>(&screens::FreeSongUnlockWnd::CloseAndContinue, "FreeSongUnlockWnd") ||
               Dismiss<screens::LimitTimeFreeSongWnd>(&screens::LimitTimeFreeSongWnd::OnClickClose, "LimitTimeFreeSongWnd") ||
               Dismiss<screens::ChallengePopWnd>(&screens::ChallengePopWnd::Close, "ChallengePopWnd") ||
               Dismiss<screens::UnlockExpertSongWnd>(&screens::UnlockExpertSongWnd::Close, "UnlockExpertSongWnd") ||
               Dismiss<screens::AdTicketRewardWnd>(&screens::AdTicketRewardWnd::Close, "AdTicketRewardWnd") ||
               Dismiss<screens::SongRecommendWnd>(&screens::SongRecommendWnd::OnClickClose, "SongRecommendWnd");
    }
    // Closes the window by its own way out when it shows.
    template <typename Window, typename Close>
    bool Dismiss(Close close, const char* name) {
        // The way out is a pointer to a member function, so each window can be left by a different
        // one. A window that does not show is neither closed nor noted in opened_.
        if (!Shown<Window>()) return false;
        (Window::Instance().*close)();
        opened_.insert(name);
        engine::Log::Info(std::string("[journey] closing ") + name);
        return true;
    }
    // Exist is asked first, so visibility is asked only of a window that exists.
    template <typename Window>
    static bool Shown() {
        return Window::Exist() && Window::IsVisible();
    }
    // Ends at the first round that finds nothing to close. The cap of 20 rounds, 1200 frames in
    // all, keeps a window that reopens from holding the journey forever; reaching it throws
    // nothing.
    void ClosePopups() {
        for (int round = 0; round < 20 && CloseChainWindow(); ++round) Step(60);
    }

    void OpenChests() {
        opened_.insert("ChestWnd");
        screens::ChestWnd& chest = screens::ChestWnd::Instance();
        Step(60);
        for (const auto& item : chest.Chests()) {
            // Asked before each chest, because opening one can use up the last key or take the
            // window away.
            if (Account().ChestKeyNum() == 0 || !Shown<screens::ChestWnd>()) break;
            // Skips empty entries and chests already opened, so no key is tried on them.
            if (!item || !item->isLocked) continue;
            chest.OpenChest(*item.Get());
            Step(90);
            // The special prize shows in its own window first.
            if (Shown<screens::ChestRewardWnd>()) {
                opened_.insert("ChestRewardWnd");
                screens::ChestRewardWnd::Instance().OnClickClose();
                Step(60);
            }
        }
        // Counts visits to the chest window, not chests: three chests opened in one visit add 1.
        // Finish hashes this number.
        ++chests_;
        engine::Log::Info("[journey] chests opened: " + std::to_string(chest.OpenedCount()));
        // Opening the chests may already have closed the window, so it is declined only while it
        // still shows.
        if (Shown<screens::ChestWnd>()) chest.DeclineAndClose();
        Step(30);
    }

    // Home from the result screen to the song list with its songs.
    void BackToSongList() {
        // When the result screen has already gone there is no home button to press, and only the
        // wait remains.
        if (screens::SettlementWnd::Exist()) {
            screens::SettlementBottom* bottom = screens::SettlementWnd::Instance().Bottom();
            if (bottom == nullptr) throw JourneyFailure("the result screen has no buttons");
            bottom->OnHome();
        }
        WaitSongList();
    }

    static bool SongListShown() {
        // True only when the list has entries and has laid some of them out; data alone is not
        // enough, since VisibleCard searches the laid-out ones. Each pointer is tested because the
        // window can stand before its list is filled.
        if (!screens::SongListWnd::Exist() || !screens::SongListWnd::IsVisible()) return false;
        ui::ScrollViewMultiplePrefabs* list = screens::SongListWnd::Instance().SongList();
        return list != nullptr && list->Data() != nullptr && list->Data()->Count() > 0 && list->VisibleItemsCount() > 0;
    }

    void WaitSongList() {
        Until("the song list did not show its songs", SongListShown, 60 * 60);
        opened_.insert("SongListWnd");
        // Half a second for pop-ups to open over the list, so they are closed before the next step
        // uses it.
        Step(30);
        ClosePopups();
    }

    // ---- The journey ----

    void FirstLevel() {
        // Presses nothing to get here: it relies on the start-up entering a level by itself.
        // StartUpToSongList stores an earlier game day to reach the song list instead.
        PlayLevel("the first level", false);
        ResultChain();
        BackToSongList();
    }

    // The card of `song` among the list's visible entries, or null.
    static screens::SongItem* VisibleCard(const data::SongData* song) {
        ui::ScrollViewMultiplePrefabs* list = screens::SongListWnd::Instance().SongList();
        for (int i = 0; i < list->VisibleItemsCount(); ++i) {
            // A visible entry may be of another kind than a song card; the cast then gives null
            // and the entry is passed over.
            auto* holder = dynamic_cast<ui::NormalSongCardViewsHolder*>(list->GetItemViewsHolder(i));
            // Compares the address of the record, not the song's id, so the caller must pass the
            // very object that the list's model holds.
            if (holder != nullptr && holder->Item() != nullptr && holder->Item()->Song() == song) return holder->Item();
        }
        return nullptr;
    }

    // The first locked song of the list, scrolled into view.
    screens::SongItem* LockedCard() {
        ui::ScrollViewMultiplePrefabs* list = screens::SongListWnd::Instance().SongList();
        const auto* models = list->Data();
        // Goes through the data, not the visible cards, so a locked song far down the list is
        // found as well.
        for (int i = 0; i < models->Count(); ++i) {
            const auto* card = dynamic_cast<const ui::NormalSongCardModel*>(models->Get(i));
            // Passes over entries that are no song cards, cards without a song and songs already
            // unlocked.
            if (card == nullptr || !card->SongData || card->SongData->IsUnLock() != 0) continue;
            list->ScrollTo(i);
            screens::SongItem* item = nullptr;
            Until("the locked song's card did not come into view", [&] {
                return (item = VisibleCard(card->SongData.get())) != nullptr;
            }, 120);
            Step(10);
            // Looked up again after the ten frames, since the view found before may have come to
            // serve another entry. If the card has gone, the null ends the journey in SecondSong.
            return VisibleCard(card->SongData.get());
        }
        return nullptr;
    }

    void SecondSong() {
        screens::SongItem* card = LockedCard();
        if (card == nullptr) throw JourneyFailure("the song list shows no locked song");
        // The waits below ask the song table's record and not the card, which may be gone once the
        // unlock leaves the list for the level.
        auto song = data::SongManager::Instance().GetItem(card->Song()->SongId);
        if (!song) throw JourneyFailure("the locked card's song is not in the song table");
        engine::Log::Info("[journey] unlocking song " + std::to_string(song->SongId) + " (lock " + std::to_string(song->LockType()) + ")");
        int need = 0;
        // Diamonds are used when the text starts with a number the account can pay. With 250
        // diamonds, "100" is paid and "300" goes to the advert; a text without a leading number
        // goes to the advert too.
        const bool byDiamonds = std::sscanf(song->UnlockNum.c_str(), "%d", &need) == 1 && need <= Account().Gem();
        if (byDiamonds) card->OnClickDiamond();
        else card->OnClickAdvert();
        Until("the song did not unlock", [&] { return song->IsUnLock() != 0; }, kWindowFrames * 3);
        // Hashed so that a run which picked another song is told apart, even if the scores agree.
        HashInt(hash_, song->SongId);
        Step(30);
        // The unlock enters the song's level.
        PlayLevel("song " + std::to_string(song->SongId), true);
        ResultChain();
        BackToSongList();
    }

    void Shop() {
        auto* toggle = ui::UIRoot::Instance()->MainMenu().ShopToggle();
        if (toggle == nullptr) throw JourneyFailure("the main menu has no shop button");
        toggle->SetIsOn(true);
        WaitOpen<screens::ShopWnd>("ShopWnd");
        Step(60);
        screens::ShopWndMono* view = screens::ShopWnd::Instance().View();
        if (view == nullptr) throw JourneyFailure("the shop has no view");
        // The cheapest locked skin that diamonds buy and that ships with the game.
        std::shared_ptr<data::ShopItemData> pick;
        int price = 0;
        for (const auto& record : data::ShopItemManager::Instance().GetAllShopItems()) {
            auto item = std::dynamic_pointer_cast<data::ShopItemData>(record);
            // Leaves out skins already owned and those whose LoadMode is not 0; DownloadItem looks
            // for swords with LoadMode 1.
            if (!item || item->IsUnlock() || item->LoadMode != 0) continue;
            for (const auto& [way, number] : screens::ShopUnlockPanel::UnlockWays(*item)) {
                // A skin can have several ways to unlock it; only a diamond price from 1 up to the
                // account's diamonds counts.
                if (way != data::str::kLockTypeDiamond || number <= 0 || number > Account().Gem()) continue;
                // The comparison is strict, so at equal prices the first one met stays. With 250
                // diamonds and prices of 300, 200 and 200, the 300 was passed over above and the
                // first 200 is picked.
                if (!pick || number < price) {
                    pick = item;
                    price = number;
                }
            }
        }
        if (!pick) throw JourneyFailure("no skin the diamonds earned buy (" + std::to_string(Account().Gem()) + ")");
        view->SetSelectData(pick, true);
        // Two frames for the view to bring up the panel of the selected skin before its button is
        // looked for.
        Step(2);
        screens::ShopUnlockPanel* unlock = view->m_shopUnlockPanel.Get();
        if (unlock == nullptr || !unlock->m_diamondBtn) throw JourneyFailure("the shop shows no diamond button");
        // Runs the button's listeners directly, with no pointer event involved.
        unlock->m_diamondBtn->onClick.Invoke();
        Until("the skin was not bought: " + std::to_string(pick->Id), [&] { return pick->IsUnlock(); }, 60 * 5);
        Step(60);
        // Selected a second time because the skin is now owned and the view has to choose its
        // panel anew.
        view->SetSelectData(pick, true);
        Step(2);
        // A bought skin shows the equip panel, or the upgrade panel (with its own equip button)
        // for a skin that levels up.
        screens::ShopEquipPanel* equip = view->m_shopEquipPanel.Get();
        // Both panels may exist at once, so the one active on screen decides which equip button is
        // pressed.
        screens::ShopUpgradePanel* upgrade = view->m_shopUpgradePanel.Get();
        if (equip != nullptr && equip->GetGameObject().ActiveInHierarchy()) equip->OnEquipClick();
        else if (upgrade != nullptr && upgrade->GetGameObject().ActiveInHierarchy()) upgrade->OnEquipClick();
        else throw JourneyFailure("the shop shows no equip button for the bought skin");
        Step(60);
        // Swords and skates are asked from their tables. For any other kind the chosen id stands
        // for itself, so the check below tells something only about those two.
        const int inUse = pick->SkinType() == data::SkinType::Sword   ? data::SwordTable::Instance().SwordId()
                          : pick->SkinType() == data::SkinType::Skate ? data::SkateTable::Instance().SkateId()
                                                                      : pick->Id;
        if (inUse != pick->Id) throw JourneyFailure("the bought skin is not in use: " + std::to_string(pick->Id));
        HashInt(hash_, pick->Id);
        engine::Log::Info("[journey] bought and equipped skin " + std::to_string(pick->Id) + " for " +
                          std::to_string(price));
        LeaveForSongList();
    }

    void LeaveForSongList() {
        auto* main = ui::UIRoot::Instance()->MainMenu().MainToggle();
        if (main == nullptr) throw JourneyFailure("the main menu has no song list button");
        main->SetIsOn(true);
        WaitSongList();
    }

    // With a resource server: a downloadable sword fetched as the shop fetches it, its progress
    // mark filled, its model kept.
    void DownloadItem() {
        // Without a server nothing is fetched and nothing hashed, so the hash of a run with a
        // server is not to be compared with that of a run without one.
        if (config_.resourceUrl.empty()) return;
        std::shared_ptr<data::SwordData> record;
        for (const auto& sword : data::SwordTable::Instance().GetAllItem()) {
            // A sword whose model is already loaded would prove nothing about the download.
            if (sword && sword->LoadMode == 1 && !sword->PlayerModelLoaded()) {
                record = sword;
                break;
            }
        }
        if (!record) throw JourneyFailure("no downloadable sword in the sword table");
        // Stands in for the shop's entry: the download reports its progress to a mark, and the
        // mark needs a cover image, which gets an object of its own.
        engine::GameObject* holder = engine::GameObject::Create("journey download mark");
        auto* mark = holder->AddComponent<screens::ShopDownloadObj>();
        mark->m_loadingImg = engine::GameObject::Create("journey download cover")->AddComponent<engine::ui::Image>();
        int loaded = 0;
        services::DownloadManager::Instance()->DownloadPlayerModel(record, mark, [&loaded](int id) { loaded = id; });
        // Waits for both the callback and an empty queue. `loaded` starts at 0, so a change from 0
        // shows that the callback ran; which id it brought is checked next.
        Until("the sword did not download: " + std::to_string(record->Id),
              [&] { return loaded != 0 && services::DownloadManager::Instance()->downloadQueue.empty(); }, 60 * 60);
        if (loaded != record->Id || !record->PlayerModelLoaded() || mark->progress < 1.0f) {
            throw JourneyFailure("the downloaded sword was not kept: " + std::to_string(record->Id));
        }
        HashInt(hash_, record->Id);
        engine::Log::Info("[journey] downloaded sword " + std::to_string(record->Id));
        // The cover is reached through the mark, a component of the holder, so its object is
        // destroyed before the holder.
        engine::Destroy(&mark->m_loadingImg->GetGameObject());
        engine::Destroy(holder);
    }

    // The level-up rewards from the player's head on the resource bar: confirm claims the prize of
    // the lowest level not claimed yet, and the songs window then shows its cards.
    void LevelUpReward() {
        engine::GameObject* head = ui::UIRoot::Instance()->ResourceBar().Control(ui::str::kBarHeadImage);
        // A missing head gives a null relay, so the test below covers both a missing head and one
        // that takes no click.
        ui::EventTriggerListener* relay = head != nullptr ? ui::EventTriggerListener::Get(head) : nullptr;
        if (relay == nullptr || !relay->onPointerClick) throw JourneyFailure("the resource bar's head takes no click");
        engine::ui::PointerEventData tap(engine::ui::EventSystem::Current());
        relay->onPointerClick(tap);
        WaitOpen<screens::LevelUpGetItemWnd>("LevelUpGetItemWnd");
        Step(120);
        screens::LevelUpGetItemWndMono* view = screens::LevelUpGetItemWnd::Instance().View();
        if (view == nullptr) throw JourneyFailure("the level-up rewards have no view");
        view->OnClickConfirm();
        // Read straight after the confirm, with no frame between. A value means a prize was
        // claimed and the songs window will follow; none means no reward was due, which is no
        // failure.
        const bool claimed = view->ClaimedCards().has_value();
        engine::Log::Info(std::string("[journey] level-up reward ") + (claimed ? "claimed" : "not due"));
        HashInt(hash_, claimed ? 1 : 0);
        if (claimed) {
            WaitOpen<screens::LevelUpGetSongsWnd>("LevelUpGetSongsWnd", 60 * 5);
            Step(60);
            screens::LevelUpGetSongsWndMono* songs = screens::LevelUpGetSongsWnd::Instance().View();
            if (songs == nullptr) throw JourneyFailure("the level-up songs window has no view");
            songs->OnClickConfirm();
            // The reward window is waited for after this one, so both must be gone before pop-ups
            // are closed.
            Until("the level-up songs window did not close", [] { return !Shown<screens::LevelUpGetSongsWnd>(); }, 60 * 5);
        } else if (Shown<screens::LevelUpGetItemWnd>()) {
            screens::LevelUpGetItemWnd::Instance().Close();
        }
        // Both branches meet here: after a claim the reward window is expected to close by itself,
        // otherwise it was closed just above.
        Until("the level-up rewards did not close", [] { return !Shown<screens::LevelUpGetItemWnd>(); }, 60 * 5);
        ClosePopups();
    }

    // An own song: a generated WAV in the music folder, imported by the song list and played.
    void OwnSong(const fs::path& musicFolder) {
        const fs::path file = musicFolder / std::string(kOwnSongFile);
        // Written before the import starts, which is given the file's full path.
        WriteBeat(file);
        auto* tab = screens::SongListWnd::Instance().TabToggle(screens::SongListWnd::OwnSongs);
        if (tab == nullptr) throw JourneyFailure("the song list has no own-songs tab");
        tab->SetIsOn(true);
        Step(10);
        // Permission is requested and waited for before the import, which reads from the music
        // folder.
        engine::Platform::Permissions().Request(core::PermissionHelper::Permissions());
        Until("the music folder was not allowed", [] { return core::PermissionHelper::Instance()->CheckPermission(); },
              120);
        // Cleared so that the wait below cannot be met by the song of the level played before.
        data::GameState::PlaySong = nullptr;
        screens::SongListWnd::Instance().StartDIY(file.string());
        // An id of 0 or below is taken as the mark of an own song. The level must be ready as
        // well, as PlayLevel starts from there; the limit is 7200 frames, two minutes of game
        // time.
        Until("the own song was not made", [] {
            return data::GameState::PlaySong && data::GameState::PlaySong->SongId <= 0 && LevelReady();
        }, 60 * 120);
        PlayLevel("own song", false);
        ResultChain();
        BackToSongList();
    }

    // 30 s of a click on every beat at 120 a minute, every fourth one louder: 16-bit mono.
    static void WriteBeat(const fs::path& file) {
        constexpr int kRate = 44100;
        constexpr int kSeconds = 30;
        // 44100 samples a second for 30 s make 1,323,000 samples, all silent until the clicks are
        // written in.
        std::vector<std::int16_t> samples(static_cast<std::size_t>(kRate * kSeconds), 0);
        // Half a second, 22050 samples, so the file holds 60 beats; those numbered 0, 4, 8 and so
        // on are the loud ones.
        const int beat = kRate / 2;
        for (int start = 0, n = 0; start < static_cast<int>(samples.size()); start += beat, ++n) {
            const float loud = n % 4 == 0 ? 0.9f : 0.5f;
            // A click lasts 2000 samples, about 45 ms. The second condition keeps one that starts
            // near the end inside the buffer.
            for (int i = 0; i < 2000 && start + i < static_cast<int>(samples.size()); ++i) {
                // Falls to about 0.0013 by the last sample, so the click fades out instead of
                // being cut off.
                const float env = std::exp(-static_cast<float>(i) / 300.0f);
                const float wave = std::sin(2.0f * 3.14159265f * 880.0f * static_cast<float>(i) / kRate);
                // The loudest possible value is 0.9 * 32000 = 28800, which fits a 16-bit sample;
                // raising either factor has to keep the product at or below 32767.
                samples[static_cast<std::size_t>(start + i)] = static_cast<std::int16_t>(loud * env * wave * 32000.0f);
            }
        }
        std::ofstream out(file, std::ios::binary);
        // Copies the number's bytes as they lie in memory, which gives the low byte first that WAV
        // asks for on a little-endian machine.
        const auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        const auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
        out.write("RIFF", 4);
        // The RIFF size leaves out the first eight bytes of the file: 36 bytes of remaining header
        // plus 2,646,000 of samples make 2,646,036.
        u32(36 + bytes);
        out.write("WAVEfmt ", 8);
        // The format block has 16 bytes: PCM, one channel, the sample rate, 88200 bytes a second,
        // 2 bytes a sample frame and 16 bits a sample. The last four follow from one another, so a
        // change to stereo or another depth touches several of them.
        u32(16);
        u16(1);
        u16(1);
        u32(kRate);
        u32(kRate * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(bytes);
        out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(bytes));
        // A stream's failure state sticks, so this one test also catches a file that could not be
        // opened.
        if (!out) throw JourneyFailure("cannot write the own song's audio file");
    }

    // The settings from the song list: the audio delay moved on its calibration slider and saved.
    void Settings() {
        screens::SongListWnd::Instance().OnSettingsClick();
        WaitOpen<screens::SettingWnd>("SettingWnd");
        engine::ui::PointerEventData tap(engine::ui::EventSystem::Current());
        screens::SettingWnd::Instance().OnClickAdjustment(tap);
        WaitOpen<screens::MusicAdjustmentWnd>("MusicAdjustmentWnd");
        Step(30);
        screens::SliderMusicAdjustmentPanel* panel = screens::MusicAdjustmentWnd::Instance().Panel();
        if (panel == nullptr || !panel->delaySlider) throw JourneyFailure("the calibration has no delay slider");
        // Moved from where it stands rather than to a fixed place, so the result depends on the
        // delay the run started with.
        panel->delaySlider->SetValue(panel->delaySlider->Value() + 0.1f);
        Step(10);
        panel->OnSave();
        Until("the calibration did not close", [] { return !screens::MusicAdjustmentWnd::Exist(); }, 120);
        // Hashes the delay the game has stored, not the slider's position, so a save that did not
        // take effect would show.
        HashInt(hash_, GameState::MusicDelayTime());
        engine::Log::Info("[journey] audio delay saved: " + std::to_string(GameState::MusicDelayTime()) + " ms");
        screens::SettingWnd::Instance().OnClickClose();
        Until("the settings did not close", [] { return !screens::SettingWnd::IsVisible(); }, 120);
    }

    int Finish() {
        // Works on a copy, so the running hash stays as the steps left it.
        std::uint64_t h = hash_;
        HashInt(h, Account().Gem());
        HashInt(h, levels_);
        HashInt(h, chests_);
        // The windows the walk saw open, in name order.
        for (const std::string& name : opened_) HashText(h, name);
        // Sixteen hex digits, with leading zeros, and the terminating zero.
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
        std::cout << "journey levels=" << levels_ << " score=" << score_ << " diamonds=" << Account().Gem()
                  << " hash=" << hex << std::endl;
        return 0;
    }

    int Frames() const { return frames_; }

private:
    // Counts every frame stepped; StartUpToSongList returns it as its result.
    int frames_ = 0;
    JourneyConfig config_;
    std::unique_ptr<engine::Engine> engine_;
    int token_ = 0;
    // Filled by the log listener and read by CheckErrors after each frame.
    std::vector<std::string> unexpected_;
    // A set, so neither the order in which windows opened nor how often they did changes the hash,
    // only which ones were seen.
    std::set<std::string> opened_;
    int levels_ = 0;
    long long score_ = 0;
    int chests_ = 0;
    // Grows in the order the steps run, so moving or leaving out a step that hashes something
    // changes the final value.
    std::uint64_t hash_ = kFnvOffset;
};

// The journey's own folder under the system's temporary folder, removed at the end.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X in the string itself, so it has to be given a writable copy;
        // the name it picks is new, so two runs at once do not share a folder.
        std::string pattern = (fs::temp_directory_path() / "game-journey-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw JourneyFailure("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // The form with an error code does not throw on a failed removal, which matters in a
        // destructor that may run while a JourneyFailure is on its way.
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

int Journey::Run(const JourneyConfig& config) {
    try {
        // Declared before the walk and so destroyed after it: the engine has quit by the time its
        // folders are removed.
        TempFolder temp;
        const char* given = std::getenv("GAME_PERSISTENT_DIR");
        // A folder given from outside is kept, and the cache setting with it. Unset or empty, both
        // are pointed into the temporary folder, so the game starts with nothing saved. All this
        // comes before the walk, whose constructor creates the engine.
        if (given == nullptr || *given == '\0') {
            ::setenv("GAME_PERSISTENT_DIR", (temp.Path() / "persistent").c_str(), 1);
            ::setenv("GAME_CACHE_DIR", (temp.Path() / "cache").c_str(), 1);
        }
        // The folder must exist before OwnSong, since opening a file for writing does not create
        // its folder.
        fs::create_directories(temp.Path() / "music");
        ::setenv("GAME_MEDIA_AUDIO_FOLDER", (temp.Path() / "music").c_str(), 1);
        // The order matters: the shop spends diamonds earned in the levels, and the level-up
        // reward also comes after them. It is part of the hash as well.
        Walk walk(config);
        walk.Boot();
        walk.FirstLevel();
        walk.SecondSong();
        walk.OwnSong(temp.Path() / "music");
        walk.Shop();
        walk.DownloadItem();
        walk.LevelUpReward();
        walk.Settings();
        return walk.Finish();
    } catch (const JourneyFailure& failure) {
        // The walk was destroyed on leaving the try block, so this line no longer reaches its
        // listener. Exceptions of other types are not caught here and go on to the caller.
        engine::Log::Error(std::string("[journey] failed: ") + failure.what());
        return 1;
    }
}

// Measures the start-up in frames, or returns -1, which no count can be. It sets no folders, so
// the game uses those the environment already names.
int Journey::StartUpToSongList() {
    try {
        // An empty configuration: both the resource server and the country lookups get the closed
        // local port.
        Walk walk({});
        // A later day than the last one played: the start-up opens the song list.
        GameState::SetGameDayofYear(core::CommonUtils::GetDayStamp(kJourneyDay.AddDays(-1)));
        walk.Boot();
        // Uses the bare condition instead of WaitSongList, whose extra frames for settling and
        // closing pop-ups would add to the count.
        walk.Until("the song list did not show its songs", Walk::SongListShown, 60 * 60);
        return walk.Frames();
    } catch (const JourneyFailure& failure) {
        engine::Log::Error(std::string("[journey] failed: ") + failure.what());
        return -1;
    }
}

}  // namespace game_app
