#pragma once
// src/app/GameHelper.h — the game facade: opening windows, loading scenes, the country codes, the
// network, saved dates, the song groups and themes, and the resource bar's refresh. Main thread only.

#include <any>
#include <functional>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/SceneManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "src/core/GameLog.h"
#include "src/ui/IWindow.h"
#include "src/core/MessageDispatcher.h"

namespace data {
class SongData;
}

namespace app {

class GameHelper {
public:
    // Opens the window of class T, or shows it again when it exists (no second window object),
    // then runs `callback`; the window is open when this returns.
    template <typename T>
    static void OpenWnd(std::function<void()> callback = {}) {
        const float t0 = engine::Time::RealtimeSinceStartup();
        const std::string name(T::WindowPrefab);
        core::GameLog::Debug(kLogOpenWndStart, name, t0);
        PreloadWnd<T>([&] {
            const bool exists = T::Exist();
            ui::IWindow& window = T::Instance();
            if (exists) window.Show();
            else window.Open();
            if (callback) callback();
        });
        const float t1 = engine::Time::RealtimeSinceStartup();
        core::GameLog::Debug(kLogOpenWndDone, name, t1);
        core::GameLog::Debug(kLogOpenWndTook, name, t1 - t0);
    }
    // Nothing is loaded ahead: runs `onLoad` at once.
    template <typename T>
    static void PreloadWnd(const std::function<void()>& onLoad) {
        if (onLoad) onLoad();
    }

    // Shows (opening when needed) or starts hiding the loading window; a hide ends without
    // hiding when the window is shown again within its first second.
    static void ShowLoading(bool show);
    static bool IsLoadingShown() { return isLoadingShown_; }

    // Starts loading the scene in `mode`; the load completes in a later frame (the caller waits
    // on the operation). Null when the engine does not know the scene.
    static std::shared_ptr<engine::SceneLoadOperation> LoadScene(std::string_view name, engine::LoadSceneMode mode);
    // Loads the named scene for a change of screen, completing in a later frame: in place of the
    // loaded ones, or, while the start-up window exists, beside the start-up scene with the home
    // scene unloading. Before the level scene, assets nobody holds are let go.
    static void LoadScene(std::string_view name);
    // Makes the loaded scene of that name the active one; false when none is loaded.
    static bool SetActiveScene(std::string_view name);
    // Switches the interface's event system off (remembering it) or back on; on before any off
    // does nothing.
    static void SetTouchEventEnable(bool active);
    // The own song's id: never 0 or above, the same for the same name in every run.
    static int GetDIYSongId(std::string_view name);

    // The phone-setting country code, asked of the game state until it gives one, then kept.
    static std::string GetCountryCode();
    // The SIM card's country code, asked of the platform on every call; empty without one.
    static std::string GetSimCountryCode();

    // Hands the channel to the platform once a run (the first non-empty text).
    static void SetChannelJava(std::string_view channel);

    // The device reports the network as reachable in any way.
    static bool InternetReachability();

    // Asks the resource bar to refresh: `kind` selects what (callers pass 14).
    static void UpdateResourceBar(int kind);

    // Shows the skin item on the current character when it is a human model, with the change
    // effect. The selection itself is the caller's to save. The character models have no skin
    // changers yet, so nothing is shown.
    static void ShowSkinOnCharacter(int skinType, int itemId);

    // The saved text as a date-time; the earliest date-time when the key is missing or the text
    // is no date.
    static engine::DateTime GetSavedDateTime(std::string_view key);
    // Saves the date-time in the fixed form GetSavedDateTime reads.
    static void SaveDateTime(std::string_view key, const engine::DateTime& value);

    // The song group ids in display order.
    static inline std::vector<int> GroupSort;

    // The theme of group 1 of the group theme table, taken on first read.
    static int CurrentTheme();

    // The note-table name of the song's current expert level: NoteExpert for levels 0 and 1,
    // NoteExpert2 for 2 and NoteExpert3 for 3, each falling back to the lower ones when empty.
    // None when the song has no expert level (Expert below 1), the level is above 3 or every cell is empty.
    static std::optional<std::string> GetExpertNote(const data::SongData& song);

    // Hands the message to the bus for delivery at once, with `data` as its object datum.
    static void SendMessage(std::any sender, const core::MessageRecipient& filter, std::string_view name, std::any data);
    // Shows an interstitial advert when the advert table allows one and the advert service has
    // one ready; otherwise nothing. `isSettlement` tells a result screen's advert from others.
    static void ShowIntersAd(bool isSettlement, std::string_view placement);
    // Unloads the active scene in the background.
    static void UnloadActiveScene();
    // Stops the resource loader's queued loads (the argument is not used).
    static void StopBackgroudLoad(std::string_view unused);

    // ---- Widgets' calls (song preview, not-enough notice) ----
    // Stops the song preview, then tells every listener of the preview message (-1: stopped).
    static void TryMusicEnd();
    // Shows the not-enough toast (not centred) with its localised text; the kind, the amount and
    // the action are not used, and no window opens.
    static void OpenNotEnoughWnd(int costType, int needNum, std::function<void()> onOpen);

private:
    static constexpr std::string_view kLogOpenWndStart = "[app] open {0}: asked at {1} s";
    static constexpr std::string_view kLogOpenWndDone = "[app] open {0}: open at {1} s";
    static constexpr std::string_view kLogOpenWndTook = "[app] open {0}: took {1} s";
    static constexpr std::string_view kKeyNotEnough = "NotEnoughTip";

    static inline engine::Ref<engine::ui::EventSystem> savedEventSystem_;
    static inline bool isLoadingShown_ = true;
    static inline std::string countryCode_;
    static inline bool channelHandedOver_ = false;
    static inline int currentTheme_ = -1;
};

}  // namespace app
