// The game facade's shared services: music and previews, diamonds and currency icons, the rate-us
// rule, store and policy links, the device song scan and own songs, and the song-order helpers.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Platform.h"
#include "engine/store/Paths.h"
#include "src/app/FacadeStrings.h"
#include "src/app/GameHelper.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/AudioAssetLoader.h"
#include "src/assets/NoteAssetLoader.h"
#include "src/core/EventNames.h"
#include "src/core/FileUtil.h"
#include "src/core/PermissionHelper.h"
#include "src/data/ChallengeSongTable.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/SavedValues.h"
#include "src/data/SongConfigTable.h"
#include "src/data/SongData.h"
#include "src/data/SongManager.h"
#include "src/diy/SearchWnd.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/progress/RateUsWnd.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WindowRegistry.h"

namespace app {

namespace {

using SongPtr = std::shared_ptr<data::SongData>;
using SongList = std::vector<SongPtr>;

constexpr int kNeverListed = 99;  // UnlockType of songs no list shows
constexpr int kLockedForever = 3;

// Null is tested first, so a true result also tells the caller that the pointer can be
// dereferenced.
bool Listed(const SongPtr& song) { return song && song->UnlockType != kNeverListed; }

// Unlocked, free, or today's free song.
bool Available(const data::SongData& song) {
    // Any one of the three is enough. The argument is a reference, so callers test for null
    // beforehand, mostly through Listed.
    return song.IsUnLock() == 1 || song.LockType() == 0 || song.isDailyFreeSong();
}

void SendNow(std::string_view name, std::any data) {
    // Immediate delay matters to callers that send two messages in a row or change state right
    // after sending.
    core::MessageDispatcher::SendMessage(std::any(), core::MessageRecipient(std::string()), name, std::move(data),
                                         core::MessageDelay::IMMEDIATE);
}

std::string Setting(std::string_view key, std::string_view fallback) {
    // The fallback goes along with the key, so the built-in default applies where the platform has
    // no value of its own.
    return engine::Platform::Setting(std::string(key), std::string(fallback));
}

void OpenLink(const std::string& url) {
    // An empty address is dropped here, so callers can pass a setting on without checking it.
    if (!url.empty()) engine::Platform::App().OpenUrl(url);
}

// The rates object of the answer, or why there is none.
std::optional<nlohmann::json> RatesOf(const std::string& text, std::string& why) {
    // On a parse failure the parser has already written the reason into why; the shape check below
    // writes its own.
    std::optional<nlohmann::json> parsed = engine::ParseJson(text, &why);
    if (!parsed) return std::nullopt;
    nlohmann::json& answer = *parsed;
    // An answer that is not an object takes the end iterator, so the next test covers both a wrong
    // top level and a missing member.
    auto member = answer.is_object() ? answer.find(std::string(str::kRatesMember)) : answer.end();
    if (member == answer.end() || !member->is_object()) {
        why = "no rates object";
        return std::nullopt;
    }
    return *member;
}

engine::Task ExchangeRatesTask() {
    // The flag is cleared only after a good answer, so a failed load may be tried again, while a
    // successful one stops further requests until the flag is set again.
    if (!data::GameState::DayCanLoadRatesJson()) co_return;
    // The shared pointer lives in the coroutine frame, which keeps the request alive across the
    // wait and readable after it.
    std::shared_ptr<engine::WebRequest> request =
        engine::WebRequest::Get(Setting(str::kSettingRatesUrl, str::kDefaultRatesUrl));
    request->SetTimeout(str::kRatesTimeoutSeconds);
    std::shared_ptr<engine::WebRequest> sent = request->Send();
    co_await sent;
    // Starts as the transport error. If the transfer succeeded but the body is unusable, RatesOf
    // replaces it with the reason found there.
    std::string why = request->ErrorText();
    std::optional<nlohmann::json> rates;
    if (request->Result() == engine::WebRequestResult::Success) rates = RatesOf(request->Text(), why);
    if (rates) {
        // The text is stored before the object is moved into RatesJson; in the reverse order dump
        // would work on a moved-from value.
        data::GameState::SetRatesJsonStr(rates->dump());
        data::GameState::RatesJson = std::move(*rates);
        data::GameState::SetDayCanLoadRatesJson(false);
    } else {
        engine::Log::Error(engine::Format(str::kErrRatesAnswer, why));
        // Falls back to the rates stored by an earlier success. If that text does not parse
        // either, an empty object is used, so RatesJson ends up with a value in every case.
        data::GameState::RatesJson =
            engine::ParseJson(data::GameState::RatesJsonStr()).value_or(nlohmann::json::object());
    }
    engine::Log::Info(engine::Format(str::kLogRatesStored, data::GameState::RatesJsonStr()));
}

}  // namespace

// ---- Music ----

void GameHelper::TryMusicStart(const std::shared_ptr<data::SongData>& file, bool /*loop*/, float /*startTime*/,
                               float /*endTime*/, std::function<void(float)> onPorgress) {
    gameplay::MusicPlayer* player = gameplay::MusicPlayer::Instance();
    if (player == nullptr || !file) return;
    // Set before the preload starts, because the loaded callback compares against it to see
    // whether this song is still the wanted one.
    player->SetTrySongData(file);
    // Held weakly so that a pending load does not keep the song alive; if it has been released by
    // then, lock gives null and the callback stops.
    std::weak_ptr<data::SongData> asked = file;
    assets::AudioAssetLoader::Instance().Preload(
        {file->File},
        [asked](int) {
            gameplay::MusicPlayer* now = gameplay::MusicPlayer::Instance();
            const SongPtr song = asked.lock();
            // A song chosen meanwhile has its own preview: this one is dropped.
            if (now == nullptr || !song || !now->TrySongData() || now->TrySongData()->SongId != song->SongId) return;
            // The start message carries the song id. The progress message and the song's own field
            // then both get -1, so listeners and later readers see the same state.
            SendNow(core::EventNames::StartTryMusic, std::any(song->SongId));
            SendNow(str::kMsgSongDownloadProgress, std::any(-1));
            song->downLoadProgress = -1.0f;
        },
        std::move(onPorgress));
}

void GameHelper::TryMusicEnd() {
    if (gameplay::MusicPlayer* player = gameplay::MusicPlayer::Instance()) player->StopTryMusic();
    // Goes out even when there is no player, with -1 in place of a song id, so listeners of
    // StartTryMusic still hear that the preview ended.
    SendNow(core::EventNames::StartTryMusic, std::any(-1));
}

void GameHelper::PlayMusic(const std::string& file, bool loop, float startTime) {
    // The arguments are captured by value and the player is looked up again once the load is done,
    // since the caller has returned and the player may have changed in the meantime.
    assets::AudioAssetLoader::Instance().Preload({file}, [file, loop, startTime](int) {
        if (gameplay::MusicPlayer* player = gameplay::MusicPlayer::Instance()) player->PlayMusic(file, startTime, loop);
    });
}

void GameHelper::PlayBackMusic() {
    int key = data::GameState::LastPlaySongId();
    // With no valid last song, or with the first challenge song, the music falls back to the song
    // at index 0; if the table has none, nothing plays.
    if (key < 1 || key == data::ChallengeSongTable::FirstChallengeSongId) {
        const SongPtr first = data::SongManager::Instance().GetSongByIndex(0);
        if (!first) return;
        key = first->SongId;
    }
    std::string file;
    // The id is looked up among the normal songs first and the challenge songs second, so a normal
    // song wins if both hold it. An id in neither changes nothing.
    if (const auto song = data::SongManager::Instance().GetItem(key)) {
        file = song->File;
    } else if (const auto challenge = data::ChallengeSongTable::Instance().GetItem(key)) {
        file = challenge->File;
    } else {
        return;
    }
    PlayMusic(file, true, 0.0f);
}

void GameHelper::StopBackMusic() { StopMusic(); }

void GameHelper::StopMusic() {
    if (gameplay::MusicPlayer* player = gameplay::MusicPlayer::Instance()) player->StopMusic();
}

void GameHelper::TryMusicDIY(const std::string& path, std::function<void()> onFailed) {
    // The player is not given the path: the loader takes it, and playback begins from 0 in the
    // success callback.
    assets::AudioAssetLoader::Instance().PreLoadDIY(
        path,
        [] {
            if (gameplay::MusicPlayer* player = gameplay::MusicPlayer::Instance()) player->PlayMusicDIY(true, 0.0f);
        },
        std::move(onFailed));
}

// ---- Currency ----

bool GameHelper::CostGem(int num) {
    // A negative cost would pass the balance test and add gems: 10 minus -5 gives 15. It is
    // therefore logged and refused.
    if (num < 0) {
        engine::Log::Error(engine::Format(str::kLogNegativeCost, num));
        return false;
    }
    std::shared_ptr<data::PlayerResources> account = data::GameState::mAccount;
    if (!account) account = std::make_shared<data::PlayerResources>();
    const int gems = account->Gem();
    // Paying the exact balance is allowed: 30 gems cover a cost of 30 and leave 0. A refusal
    // changes neither the balance nor the bar.
    if (gems < num) return false;
    account->SetGem(gems - num);
    UpdateResourceBar(14);
    return true;
}

std::string_view GameHelper::GetDiamondIconName(int num) {
    // Three steps with inclusive upper limits: 99 takes the first icon, 100 and 499 the second,
    // 500 the third. Zero and negative amounts also take the first.
    return str::kDiamondIcons[num <= 99 ? 0 : num <= 499 ? 1 : 2];
}

// Works like the diamond icons with lower limits: 9 takes the first, 10 and 49 the second, 50 the
// third.
std::string_view GameHelper::GetReviveIconName(int num) { return str::kReviveIcons[num <= 9 ? 0 : num <= 49 ? 1 : 2]; }

// ---- Rate us and links ----

void GameHelper::JudgePopRateUs() {
    // The record is a date, the separator and a count. Without a separator the whole text is tried
    // as the date and the count stays 0.
    const std::string record = data::GameState::PopRateUsDateAndTimes();
    const std::size_t cut = record.find(str::kRateUsSeparator);
    engine::DateTime saved;
    if (!engine::DateTime::TryParse(record.substr(0, cut), saved)) saved = engine::DateTime::MinValue();
    int count = 0;
    if (cut != std::string::npos) {
        try {
            // stoi throws on text that is not a number and on values too large for an int; both
            // count as 0 rather than ending the call.
            count = std::stoi(record.substr(cut + 1));
        } catch (const std::exception&) {
            count = 0;
        }
    }
    // Only the day of the month is compared.
    const bool due = count < 2 || saved.Day() != data::Now().Day();
    // Even when due, the window is held back once it has been shown in this run or once RateUs has
    // stored its 1.
    if (!due || data::GameState::PopRateUsTimesDuringThisRunning >= 1 || data::GameState::RateUsIsAlready() == 1) return;
    screens::RateUsWnd& window = screens::RateUsWnd::EnsureInstance();
    // A window already waiting in the song list queue is not added a second time.
    if (ui::WindowRegistry::PopWindosContains(&window, ui::PopListType::songlistWnd)) return;
    ui::WindowRegistry::AddPopWnd(&window, ui::PopListType::songlistWnd, {});
}

std::string GameHelper::GetAppUrl() {
    return engine::Format(Setting(str::kSettingStorePattern, str::kDefaultStorePattern),
                          Setting(str::kSettingAppId, str::kDefaultAppId));
}

void GameHelper::RateUs() {
    // Stored before the link opens, so following the link is enough to stop JudgePopRateUs from
    // asking again, whatever the player does in the store.
    data::GameState::SetRateUsIsAlready(1);
    OpenLink(GetAppUrl());
}

void GameHelper::OpenGooglePlay() {
    OpenLink(engine::Format(Setting(str::kSettingStorePagePattern, str::kDefaultStorePagePattern),
                            Setting(str::kSettingStorePagePrefix, str::kDefaultStorePagePrefix),
                            Setting(str::kSettingAppId, str::kDefaultAppId)));
}

void GameHelper::TermOfService() { OpenLink(Setting(str::kSettingTermsLink, str::kDefaultTermsLink)); }

void GameHelper::Privacy() { OpenLink(Setting(str::kSettingPrivacyLink, str::kDefaultPrivacyLink)); }

void GameHelper::LoadExchangeJson() {
    // The root runs the task, so without one no rates are loaded and RatesJson stays as it is.
    if (ui::UIRoot* root = ui::UIRoot::Instance()) root->StartTask(ExchangeRatesTask());
}

bool GameHelper::CheckNetwork(bool /*openNoNetworkWnd*/) { return InternetReachability(); }

// ---- Device songs and own songs ----

void GameHelper::ScanningSongs() {
    engine::IMediaLibrary& media = engine::Platform::Media();
    media.ScanAudioFiles();
    const int count = media.AudioFileCount();
    // Map and order list are emptied together, as they must hold the same keys. A rescan thus
    // replaces the old result instead of adding to it.
    songsDIY.clear();
    songsDIYOrder.clear();
    for (int i = 0; i < count; ++i) {
        const std::string path = media.AudioFilePath(i);
        // The key is the file name without folder and last extension: "/Music/Tune.mp3" is filed
        // as "Tune", with the full path as its value.
        AddToDictionary(std::filesystem::path(path).stem().string(), path);
    }
}

void GameHelper::AddToDictionary(const std::string& key, const std::string& value) {
    // The first path for a name wins. If a second "Tune" turns up in another folder, try_emplace
    // inserts nothing and the order list is not extended, so it names each key once.
    if (songsDIY.try_emplace(key, value).second) songsDIYOrder.push_back(key);
}

void GameHelper::GetPerMissionScanning() {
    engine::IMediaLibrary& media = engine::Platform::Media();
    const int state = media.StoragePermissionState();
    engine::Log::Info(engine::Format(str::kLogStoragePermission, state));
    // The search window opens straight after the request, without waiting for the answer, so it
    // must cope with a permission still pending. A state other than these three opens nothing.
    if (state == engine::IMediaLibrary::kNeverAsked || state == engine::IMediaLibrary::kDenied) {
        media.RequestStoragePermission();
        OpenWnd<diy::SearchWnd>();
    } else if (state == engine::IMediaLibrary::kGranted) {
        OpenWnd<diy::SearchWnd>();
    }
}

std::vector<std::shared_ptr<data::SongData>> GameHelper::GetDIYSongsPermission() {
    SongList songs;
    songs.reserve(8);
    core::PermissionHelper* permissions = core::PermissionHelper::Instance();
    // No helper and no permission both give an empty list, before the folder is touched.
    if (permissions == nullptr || !permissions->CheckPermission()) return songs;
    // The folder the own-song note writer writes to; only its note tables, not what lies below.
    const std::filesystem::path folder = assets::NoteAssetLoader::DIYNoteFolder();
    // The overloads taking an error code report file system trouble through it instead of
    // throwing, so a folder that cannot be made or read leads to a short or empty list.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::vector<std::filesystem::path> files;
    // The code is tested on every turn, so an error from the increment or from the file type check
    // below ends the walk with the files found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == assets::str::kDataFileExtension) {
            files.push_back(it->path());
        }
    }
    // The standard leaves the order of directory entries open; sorting the paths gives the same
    // song order on each call.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // Files that yield no song are left out, so the result holds no null entries.
        if (SongPtr song = data::SongManager::Instance().GetOneDIYData(file.string())) songs.push_back(std::move(song));
    }
    return songs;
}

std::string GameHelper::GetPersisentPath() {
    return std::string(str::kPersistentPathPrefix) + engine::Paths::PersistentDataPath().string();
}

void GameHelper::ResetRunState() {
    countryCode_.clear();
    channelHandedOver_ = false;
    currentTheme_ = -1;
    songsDIY.clear();
    songsDIYOrder.clear();
    // The callbacks are dropped without being run, unlike in EndIntersAdRequest: whoever waits on
    // a request from before the reset hears nothing.
    ShowIntersAdCallback.Clear();
    ShowIntersAdFailCallback.Clear();
    IsShowIntersAd = IsShowAdi = false;
    savedEventSystem_ = {};
}

// ---- Song order ----

std::shared_ptr<data::SongData> GameHelper::GetNextSong(const std::shared_ptr<data::SongData>& sData) {
    const auto& songs = data::SongManager::Instance().TableData();
    // Serves two cases: no current song, and no later song that qualifies. It gives null only when
    // the table has no listed song.
    const auto firstListed = [&]() -> SongPtr {
        for (const SongPtr& song : songs) {
            if (Listed(song)) return song;
        }
        return nullptr;
    };
    if (!sData) return firstListed();
    const bool limitedTime = data::GameState::IsLimitTimeDuring();
    for (const SongPtr& song : songs) {
        if (!Listed(song)) continue;
        // SortId decides and SongId breaks ties. After a song with SortId 5 and SongId 12 come
        // 5/13 and 6/1, but not 5/11. The first match in table order is returned, so that order
        // matters too.
        const bool after = song->SortId > sData->SortId || (song->SortId == sData->SortId && song->SongId > sData->SongId);
        if (!after) continue;
        // During the limited time a locked song qualifies as well, unless its LockType is 3.
        if (Available(*song) || (limitedTime && song->LockType() != kLockedForever)) return song;
    }
    return firstListed();
}

std::shared_ptr<data::SongData> GameHelper::GetFirstSong(const std::vector<std::shared_ptr<data::SongData>>& songList) {
    for (const SongPtr& song : songList) {
        if (Listed(song)) return song;
    }
    return nullptr;
}

std::vector<std::shared_ptr<data::SongData>> GameHelper::GetCorrectList(
    const std::vector<std::shared_ptr<data::SongData>>& songs, bool sort) {
    // The input stays as it is; the new list shares the same song objects, so a change to a song
    // shows in both.
    SongList list;
    for (const SongPtr& song : songs) {
        if (Listed(song)) list.push_back(song);
    }
    // The stable sort keeps songs with equal SortId in the order in which they came.
    if (sort) std::stable_sort(list.begin(), list.end(), [](const SongPtr& a, const SongPtr& b) { return a->SortId < b->SortId; });
    return list;
}

std::vector<std::shared_ptr<data::SongData>> GameHelper::GetAllLockMusic(const std::shared_ptr<data::SongData>& sData) {
    data::SongManager& manager = data::SongManager::Instance();
    const std::string language = data::GameState::Language();
    std::vector<int> hot;
    // A language without a config leaves the hot list empty, and all listed songs then go into the
    // two other groups.
    if (const auto config = data::SongConfigTable::Instance().GetItem(std::string_view(language))) hot = config->GetHotList();
    SongList hotLocked, hotAvailable, otherLocked, otherAvailable;
    std::set<int> seen;
    // The given song counts as available even while locked, which moves it out of the locked
    // groups at the front. The match is by pointer, so an equal copy would not count.
    const auto availableFor = [&](const SongPtr& song) { return Available(*song) || song == sData; };
    for (int id : hot) {
        const SongPtr song = manager.GetItem(id);
        // A hot id missing from the song table is a data error: it is logged with its language and
        // the rest of the list is still used.
        if (!song) {
            engine::Log::Error(engine::Format(str::kErrHotSongMissing, id, language));
            continue;
        }
        if (!Listed(song)) continue;
        (availableFor(song) ? hotAvailable : hotLocked).push_back(song);
        // Remembered so that the pass over the whole table does not list the song a second time.
        seen.insert(id);
    }
    if (manager.TableData().empty()) return {};
    for (const SongPtr& song : manager.TableData()) {
        if (!Listed(song) || seen.contains(song->SongId)) continue;
        (availableFor(song) ? otherAvailable : otherLocked).push_back(song);
    }
    // Only this group is sorted. The hot groups keep the order of the config and the other
    // available songs that of the table.
    std::stable_sort(otherLocked.begin(), otherLocked.end(),
                     [](const SongPtr& a, const SongPtr& b) { return a->SortId < b->SortId; });
    SongList all = std::move(hotLocked);
    // The final order is hot locked, other locked, hot available, other available. With hot songs
    // A (locked) and B (free), and others C (locked) and D (free), the result is A, C, B, D.
    for (SongList* part : {&otherLocked, &hotAvailable, &otherAvailable}) all.insert(all.end(), part->begin(), part->end());
    return all;
}

}  // namespace app
