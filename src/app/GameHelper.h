#pragma once
// src/app/GameHelper.h — the game facade: opening windows, loading scenes, the country codes, the
// network, saved dates, the song groups and themes, and the resource bar's refresh. Main thread only.

#include <any>
#include <functional>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "src/core/MessageDispatcher.h"

namespace data {
class SongData;
}

namespace app {

class GameHelper {
public:
    // Opens the window of class T (its template is loaded when needed), then runs `callback`.
    template <typename T>
    static void OpenWnd(std::function<void()> callback = {}) {
        T::Instance().Open();
        if (callback) callback();
    }

    // Loads the named scene: added to the loaded ones (the start-up scene unloading in the
    // background) while the start-up window exists, else in place of the current one. Before the
    // level scene, assets nobody holds are let go.
    static void LoadScene(std::string_view name);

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
    // None when the song has no expert level, the level is above 3 or every cell is empty.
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

private:
    static inline std::string countryCode_;
    static inline bool channelHandedOver_ = false;
    static inline int currentTheme_ = -1;
};

}  // namespace app
