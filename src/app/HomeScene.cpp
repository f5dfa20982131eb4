/*
 * Starts the home scene's work: Initialize sends a country lookup off on its own, while
 * LoadRoutine loads the scene and the character in use and then takes one of two exits. One exit
 * hands the first song to the level through GameState::PlaySong. The other runs
 * ShowSongListRoutine, which relies on the entry count LoadRoutine took at its start. The lookup
 * stores its result in GameState::CountryCodeByIp, and no step here waits for it. Static flags
 * carry state from one home scene to the next until ResetRunState clears them.
 */
#include "src/app/HomeScene.h"

#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequest.h"
#include "engine/scene3d/Light.h"
#include "engine/store/Prefs.h"
#include "src/app/AppStrings.h"
#include "src/app/GameHelper.h"
#include "src/app/LoadingWnd.h"
#include "src/app/MainScript.h"
#include "src/core/GameConst.h"
#include "src/core/GameLog.h"
#include "src/core/GameUtils.h"
#include "src/core/Strings.h"
#include "src/data/ActorTable.h"
#include "src/data/GameState.h"
#include "src/data/SkinHelper.h"
#include "src/data/SongManager.h"
#include "src/gameplay/rings/MeshCutter.h"
#include "src/gameplay/skins/PlayerManager.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/services/ATTManager.h"
#include "src/services/CloudServiceStarter.h"
#include "src/services/LeaderboardManager.h"
#include "src/services/RotationController.h"
#include "src/ui/UIRoot.h"

namespace app {

ENGINE_DEFINE_COMPONENT(HomeScene, SceneBase)

namespace {
// The actor shown when the saved one has no record.
constexpr int kFallbackActorId = 3033;
}  // namespace

std::string HomeScene::SceneName() const { return std::string(core::str::kHomeSceneName); }

void HomeScene::ResetRunState() {
    instance_.Reset();
    IsLoadGame = false;
    loadActorComplete = false;
    trackingPromptChecked_ = false;
}

void HomeScene::Initialize() {
    instance_ = this;
    engine::Input::SetMultiTouchEnabled(false);
    engine::QualitySettings::SetQualityLevel(2);
    StartTask(CountryByIpRoutine());
    SceneBase::Initialize();
    // Made on first use; it signs the player in when the network is there.
    services::LeaderboardManager::Instance();
    gameplay::rings::MeshCutter::Instance().Init();
}

// ---- Country lookup -----------------------------------------------------------------------------

std::optional<std::string> HomeScene::ParseCountryCode(std::string_view body, std::string_view member) {
    // A body that does not parse becomes a null value, so bad JSON and JSON that is not an object
    // leave through the same check below.
    const nlohmann::json json = engine::ParseJson(body).value_or(nlohmann::json());
    if (!json.is_object()) return std::nullopt;
    const auto it = json.find(std::string(member));
    if (it == json.end() || !it->is_string()) return std::nullopt;
    std::string code = it->get<std::string>();
    // The size counts bytes: "USA" is refused here, while a single accented letter stored as two
    // UTF-8 bytes gets past and is refused by the ASCII test in the loop. "us" passes both and
    // comes back as "US".
    if (code.size() != 2) return std::nullopt;
    for (char& c : code) {
        // isalpha and toupper are undefined for negative values other than EOF, which a plain char
        // may hold, so the byte is made unsigned first.
        const auto u = static_cast<unsigned char>(c);
        if (u > 127 || !std::isalpha(u)) return std::nullopt;
        c = static_cast<char>(std::toupper(u));
    }
    return code;
}

// The views and the reference are used after the request suspends this routine, so they must stay
// valid until it ends. Both callers pass a flag in their own frame, which lives on while they
// await the lookup.
engine::Task HomeScene::Lookup(std::string_view urlKey, std::string_view defaultUrl, std::string_view member,
                               bool& failed) {
    const std::string url = engine::Prefs::GetString(urlKey, std::string(defaultUrl));
    auto request = engine::WebRequest::Get(url);
    request->SetTimeout(kLookupTimeoutSeconds);
    auto sent = request->Send();
    co_await sent;
    if (request->Result() != engine::WebRequestResult::Success) {
        // The request's own log line names the address; the error text is all that is added.
        core::GameLog::Error(str::kErrCountryLookup, request->ErrorText());
        failed = true;
        co_return;
    }
    // An answered request clears the flag even when its body holds no usable code, so such a body
    // does not start the fallback lookup.
    failed = false;
    // The body holds the player's address: only the code found in it is logged.
    if (const auto code = ParseCountryCode(request->Text(), member)) {
        data::GameState::CountryCodeByIp = *code;
        core::GameLog::Debug(engine::Format(str::kLogCountryCode, *code));
    } else {
        core::GameLog::Error(str::kErrCountryBody, member);
    }
}

engine::Task HomeScene::CountryByIpRoutine() {
    bool failed = false;
    co_await Lookup(str::kKeyCountryLookupUrl1, str::kDefaultCountryLookupUrl1, str::kCountryMember1, failed);
    if (failed) StartTask(CountryByIpFallbackRoutine());
}

engine::Task HomeScene::CountryByIpFallbackRoutine() {
    bool failed = false;
    co_await Lookup(str::kKeyCountryLookupUrl2, str::kDefaultCountryLookupUrl2, str::kCountryMember2, failed);
}

// ---- Loading ------------------------------------------------------------------------------------

engine::Task HomeScene::LoadRoutine() {
    // Taken before the base routine runs, so an entry counted during that routine already
    // satisfies the wait in ShowSongListRoutine. Read later, the count could include this entry
    // and the wait would look for one more.
    entriesBefore_ = MainScript::HomeEntries();
    co_await SceneBase::LoadRoutine();
    loadActorComplete = false;
    gameplay::skins::PlayerManager* manager = gameplay::skins::PlayerManager::Instance();
    if (manager != nullptr) co_await manager->PreloadAllInUseItem();
    // Reached with or without a player manager, so a missing manager does not leave the flag
    // false.
    loadActorComplete = true;
    // Every other skate, sword and downloaded actor loads in the background.
    if (ui::UIRoot* root = ui::UIRoot::Instance(); root != nullptr && manager != nullptr) {
        root->StartTask(manager->PreLoadAllSkate());
        root->StartTask(manager->PreloadAllSword());
        root->StartTask(manager->PreloadAllNewDownloadedPlayer());
    }
    if (ui::UIRoot* root = ui::UIRoot::Instance()) root->StartTask(services::CloudServiceStarter::InitStart());
    if (!trackingPromptChecked_) {
        // Set before the check, so a run in which no request was due at this point does not ask
        // again in a later home scene.
        trackingPromptChecked_ = true;
        if (services::ATTManager::CheckRequestAtt()) {
            services::ATTManager::RequestAuthorizationTracking();
            services::ATTManager::RecordRequestAtt();
        }
    }
    services::RotationController::Initialize();
    data::GameState::SetSelectedTheme(0);
    if (ui::UIRoot* root = ui::UIRoot::Instance()) root->AddMessageListener();

    if (data::GameState::IsOldUserNextDay()) {
        if (!data::GameState::IsInGame) data::GameState::ReviewPlayerId = data::GameState::SelectedPlayerId();
        co_await ShowSongListRoutine();
        co_return;
    }
    auto song = data::SongManager::Instance().GetItem(core::GameConst::firstSongId());
    if (!song) {
        core::GameLog::Error(str::kErrNoFirstSong, core::GameConst::firstSongId());
        co_return;
    }
    // The level reads PlaySong when it prepares and goes straight back home if it is empty, so the
    // song and the flags are set before EnterGame.
    data::GameState::PlaySong = song;
    song->SetIsUnLock(1);
    IsLoadGame = true;
    data::GameState::EnterGameByHomeScene = true;
    core::GameUtils::EnterGame();
}

engine::Task HomeScene::ShowSongListRoutine() {
    data::SkinHelper::SetCanPlayEffect(false);
    if (!data::GameState::loadPlayer()) {
        // Marked before the table is read, so a run whose character cannot be found does not try
        // again on the next visit.
        data::GameState::SetloadPlayer(true);
        const int id = data::GameState::SelectedPlayerId();
        auto actor = data::ActorTable::Instance().GetItem(id);
        if (!actor) {
            // A saved id the table lacks falls back to the default actor.
            core::GameLog::Error(str::kErrNoSelectedActor, id, kFallbackActorId);
            actor = data::ActorTable::Instance().GetItem(kFallbackActorId);
        }
        auto* manager = gameplay::skins::PlayerManager::Instance();
        if (actor && manager != nullptr) {
            manager->LoadPlayer(actor->Model, *actor, true, true);
            manager->ChangeBuff(*actor);
        }
    }
    data::SkinHelper::SetCanPlayEffect(true);
    GameHelper::OpenWnd<screens::SongListWnd>();
    // The loading window shown for this entry goes once the song list is open.
    const int before = entriesBefore_;
    // The predicate holds its own copy of the count: with 2 entries before, it is met once the
    // count reaches 3.
    const engine::WaitUntil entered([before] { return MainScript::HomeEntries() > before; });
    co_await entered;
    GameHelper::ShowLoading(false);
    const engine::WaitWhile loading([] { return LoadingWnd::IsVisible(); });
    co_await loading;
    IsLoadGame = false;
}

}  // namespace app
