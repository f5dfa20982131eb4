#pragma once
// src/app/GameHelper.h — the game facade: opening windows, loading scenes, the country codes, the
// network, saved dates, the song groups and themes, and the resource bar's refresh. Main thread only.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/SceneManager.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "src/core/GameLog.h"
#include "src/ui/IWindow.h"
#include "src/core/MessageDispatcher.h"
#include "src/services/AdPlacement.h"

namespace data {
enum class SkinType : int;
class ShopItemData;
class SongData;
}
namespace gameplay {
class PlayerHuman;
}

namespace app {

class IAdRewardReceiver;

class GameHelper {
public:
    // Opens the window of class T, or shows it again when it exists (no second window object),
    // then runs `callback`; the window is open when this returns.
    template <typename T>
    static void OpenWnd(std::function<void()> callback = {}) {
        const float t0 = engine::Time::RealtimeSinceStartup();
        const std::string name(T::PrefabeName);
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

    // ---- skins and character changes ----
    // The change operations equip (the choice is stored unless isSelect says it is only chosen);
    // the show operations preview and store nothing. Each change or preview runs inside its
    // changer's StartSkinUtil .. EndSkinUtil within the call.

    // Equips an item of `skinType` by kind (a cloth is saved whatever isSelect says), then sends
    // the skin-selected message (isSelect) or the skin-changed one, with the item's record, or an
    // empty record for an id or kind without one. A null playerHuman changes no cloth, sword or skate.
    static void ChangeSkin(data::SkinType skinType, int id, const std::string& model, gameplay::PlayerHuman* playerHuman,
                           bool playEffect, bool isSelect);
    // Makes actor `id` the live character; unless isSelect, it is also selected (never unlocked).
    static void ChangeActor(int id, bool isSelect);
    // Equips a cloth with the changer of the reviewed actor (3020 by model, 3001 by material,
    // others by choice alone), inside that changer's bracket; the cloth is saved on its actor.
    static void ChangeCloth(int clothId, const std::string& model, gameplay::PlayerHuman* playerHuman, bool playEffect);
    // Previews a cloth with the reviewed actor's changer. For actors other than 3020 and 3001 the
    // change effect always plays and its sound follows playEffect (playSound is not used).
    static void ShowCloth(int clothId, const std::string& model, gameplay::PlayerHuman* playerHuman, bool playSound,
                          bool playEffect);
    // Re-applies the reviewed actor's saved cloth after a preview.
    static void ResetCloth();
    // Equips a sword under `weaponParent` (saved unless isSelect) and gives it its default look.
    static void ChangeSword(int key, const std::string& model, engine::Transform* weaponParent, bool playEffect,
                            bool isSelect);
    // Previews a sword under `weaponParent` in its default look; nothing is saved.
    static void ShowSword(int key, const std::string& model, engine::Transform* weaponParent, bool playSound,
                          bool playEffect);
    // Equips a skate under playerHuman's skate parent (saved unless isSelect) in its default colour.
    static void ChangeSkate(int skateId, const std::string& model, gameplay::PlayerHuman* playerHuman, bool playEffect,
                            bool isSelect);
    // Places the skate attachment point of the current human character for `skateId`; nothing
    // for actor 3033 or without a human character.
    static void SetSkateParentPos(int skateId);
    // A seasonal item is unlocked: skate 5115 or sword 4131 (winter); actor 3031, skate 5114 or
    // sword 4130 (autumn).
    static bool CheckUnlockXmasItem();
    static bool CheckUnlockHalloweenItem();

    // The saved text as a date-time; the earliest date-time when the key is missing or the text
    // is no date.
    static engine::DateTime GetDateTimeInSettings(std::string_view key);
    // Saves the date-time in the fixed form GetDateTimeInSettings reads.
    static void SaveDateTimeInSettings(std::string_view key, const engine::DateTime& value);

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

    // ---- Navigation and reward windows ----
    // Back from a level or result screen to the main window: the song search or categories
    // window when the player came from one, else the challenge window (isChallenge; openAction
    // is not run), else the song list (then openAction); the menu's tab is run again.
    static void BackToMainWnd(bool isChallenge, std::function<void()> openAction);
    // The reward pop-up with these rewards; onClose runs as it closes.
    static void OpenRewardPopWnd(std::vector<int> rewardTypeArr, std::vector<int> rewardNumArr,
                                 std::vector<std::shared_ptr<data::ShopItemData>> shopItemDatas,
                                 std::function<void()> onClose);
    // The reward pop-up with the character-head panel.
    static void OpenRewardPopWndHumanHead();
    // Tells the player a currency is short: one toast whatever the currency (onOpen never runs).
    static void OpenNotEnoughWnd(int costType, int needNum, std::function<void()> onOpen);
    // ---- end of navigation and reward windows ----

    // ---- Adverts: pacing, interstitial requests and rewarded adverts ----
    // An interstitial request is pending from ShowIntersAd until the advert manager reports it
    // closed or dismissed (the completion handlers run) or given up (the failure handlers run).
    // Whatever ends it, each handler added for it runs at most once and both sets are cleared;
    // a window that closes first removes its own handlers (Remove or RemoveOwner).
    static inline engine::Event<> ShowIntersAdCallback;
    static inline engine::Event<> ShowIntersAdFailCallback;
    // An interstitial is being shown, and it is a mediation interstitial.
    static inline bool IsShowIntersAd = false;
    static inline bool IsShowAdi = false;
    using AdFailCallback = std::function<void(const std::string&)>;

    // Asks for an interstitial at `adiPostion`. Refused at once when the advert service has not
    // started; with comparePrice, in the United States (or everywhere when the table says so)
    // also while the gap after the last interstitial or the last rewarded advert is short.
    // Without comparePrice the source named adiID is shown, ungated.
    static void ShowIntersAd(std::string_view adiPostion, bool comparePrice, std::string_view adiID,
                             AdFailCallback failCallback);
    // The result screen's interstitial: gated by the result-screen gap only; when isSettlement
    // is false it is reported as due but nothing is shown and no failure is reported.
    static void ShowIntersAd(bool isSettlement, std::string_view adiPostion);
    // Asks for a rewarded advert for `source` (weak) and the callbacks registered just before
    // (AdsManager::AddRewardedViewCallback): the best-paying source among the rewarded video,
    // the interstitials and the native adverts. With GameTuning.removeAD the reward is granted
    // at once.
    static void ShowRewardAd(services::AdPlacement type, AdFailCallback failCallback, IAdRewardReceiver* source,
                             bool wait);
    // Grants a rewarded advert's reward to its source (logged; only receivers get it).
    static void OnAdDidCallback(services::AdPlacement type, IAdRewardReceiver* source);
    // Kept for its callers: the open advert's wait is the advert manager's own.
    static void SetOpenAdWaitTime(int /*seconds*/, bool /*autoBack*/) {}
    // Shows the platform's rewarded interstitial; its reward goes to `source` (weak) once, or to
    // nobody without one.
    static void ShowInterRewardAd();
    static void ShowInterRewardAd(services::AdPlacement type, IAdRewardReceiver* source);
    // The advert manager ends the pending interstitial request: shown (closed or dismissed) runs
    // the completion handlers, otherwise the failure handlers; both sets are cleared first.
    static void EndIntersAdRequest(bool shown);
    // The pacing checks, each logged with the seconds measured.
    static bool AdiCDOtherPassed();
    static bool AdiCDSettlementPassed();
    static bool AdvToAdiCDPassed();
    // ---- end of adverts ----

    // ---- Music, currency, links and platform services ----
    // Previews the song: its audio is preloaded (progress to onPorgress); once loaded, unless
    // another song was chosen meanwhile, the preview message carries its id.
    static void TryMusicStart(const std::shared_ptr<data::SongData>& file, bool loop, float startTime, float endTime,
                              std::function<void(float)> onPorgress);
    // Stops the preview; the preview message carries -1.
    static void TryMusicEnd();
    static void PlayMusic(const std::string& file, bool loop, float startTime);
    // The last played song (the first of the table when none, or a challenge song) as music.
    static void PlayBackMusic();
    static void StopBackMusic();
    static void StopMusic();
    // Plays the player's own song from the file at `path`.
    static void TryMusicDIY(const std::string& path, std::function<void()> onFailed);

    // Spends `num` diamonds: false (nothing changes) when there are fewer, or when num is
    // negative (logged: a cost never adds diamonds).
    static bool CostGem(int num);
    // The sprite of a diamond or revive-coin amount: small, middle or large.
    static std::string_view GetDiamondIconName(int num);
    static std::string_view GetReviveIconName(int num);

    // Queues the rate-us window into the song list's pop-up queue when it is due.
    static void JudgePopRateUs();
    // The store page, the store's own page, the terms and the privacy policy; their addresses
    // are deployment settings, never downloaded text.
    static void RateUs();
    static std::string GetAppUrl();
    static void OpenGooglePlay();
    static void TermOfService();
    static void Privacy();
    // True unless the device reports the network unreachable (the window flag is not used).
    static bool CheckNetwork(bool openNoNetworkWnd);

    // Device songs by file name without extension; the first path of a name wins.
    static inline std::map<std::string, std::string> songsDIY;
    // The names of songsDIY in the order the scan added them.
    static inline std::vector<std::string> songsDIYOrder;
    static void ScanningSongs();
    static void AddToDictionary(const std::string& key, const std::string& value);
    // Asks for the storage permission when needed, then opens the song search window.
    static void GetPerMissionScanning();
    // The player's own songs in the own-song folder (none without the storage permission).
    static std::vector<std::shared_ptr<data::SongData>> GetDIYSongsPermission();
    static std::string GetPersisentPath();

    // Song order (UnlockType 99 songs never take part): the next playable song after sData.
    static std::shared_ptr<data::SongData> GetNextSong(const std::shared_ptr<data::SongData>& sData);
    static std::shared_ptr<data::SongData> GetFirstSong(const std::vector<std::shared_ptr<data::SongData>>& songList);
    static std::vector<std::shared_ptr<data::SongData>> GetCorrectList(
        const std::vector<std::shared_ptr<data::SongData>>& songs, bool sort);
    // Locked songs first (hot list, then the rest by SortId), then the available ones.
    static std::vector<std::shared_ptr<data::SongData>> GetAllLockMusic(const std::shared_ptr<data::SongData>& sData);
    static void SetCurrentTheme(int theme) { currentTheme_ = theme; }
    // Once a day, fetches the exchange rates (on the interface root, across scene loads); the
    // stored rates are used when the answer fails or holds no rates object.
    static void LoadExchangeJson();
    // Forgets what this run has cached (country code, channel, theme, device songs, advert
    // handlers), as at the start of a run (tests start many runs in one process).
    static void ResetRunState();
    // ---- end of music, currency, links and platform services ----
    // Unloads the active scene in the background.
    static void UnloadActiveScene();
    // Stops the resource loader's queued loads (the argument is not used).
    static void StopBackgroudLoad(std::string_view unused);

private:
    static constexpr std::string_view kLogOpenWndStart = "[app] open {0}: asked at {1} s";
    static constexpr std::string_view kLogOpenWndDone = "[app] open {0}: open at {1} s";
    static constexpr std::string_view kLogOpenWndTook = "[app] open {0}: took {1} s";

    static inline engine::Ref<engine::ui::EventSystem> savedEventSystem_;
    static inline bool isLoadingShown_ = true;
    static inline std::string countryCode_;
    static inline bool channelHandedOver_ = false;
    static inline int currentTheme_ = -1;
};

}  // namespace app
