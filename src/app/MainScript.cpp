#include "src/app/MainScript.h"

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "src/app/GameHelper.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/ResourceUpdater.h"
#include "src/core/AppConst.h"
#include "src/core/CommonUtils.h"
#include "src/core/GameLog.h"
#include "src/core/Strings.h"
#include "src/data/DataStrings.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/data/TableCheckStarter.h"

namespace app {

ENGINE_DEFINE_COMPONENT(MainScript, engine::Component)

void MainScript::Init() {
    BehaviourSingleton<MainScript>::Init();
    // Number and date texts follow the engine's one fixed culture; nothing to set here.
    startTime_ = std::chrono::steady_clock::now();
    data::GameState::SetDayOpenGameTimes(data::GameState::DayOpenGameTimes() + 1);
    data::GameState::CloseInterAdTime = data::Now();
    RemoteUrl = engine::Prefs::GetString(assets::str::kKeyRemoteUrl, std::string(assets::str::kDefaultRemoteUrl));
    ResGroup = {std::string(core::AppConst::RES_GROUP), std::string(core::AppConst::RES_GROUP1)};
}

long long MainScript::ElapsedMilliseconds() const {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - startTime_);
    return static_cast<long long>(elapsed.count());
}

void MainScript::StartUpdateBackground() {
    core::GameLog::Debug(core::str::kLogStartUpdate, ElapsedMilliseconds());
    const bool checkUpdate = CheckUpdate && GameHelper::InternetReachability();
    assets::ResourceUpdater::Instance()->BeginUpdate(RemoteUrl, ResGroup, MaxTaskCount, checkUpdate);
}

void MainScript::UpdateFinish() {
    core::GameLog::Debug(core::str::kLogUpdateFinish, ElapsedMilliseconds());
    StartTask(InitSequence());
}

engine::Task MainScript::InitSequence() {
    CheckNewDay();
    data::TableCheckStarter::CheckAllTables();
    isTableInited = true;
    co_return;
}

void MainScript::CheckNewDay() {
    const engine::DateTime today = data::Now();
    const int stamp = core::CommonUtils::GetDayStamp(today);
    if (stamp != data::GameState::GameDayofYear()) {
        ResetDailyData();
        data::GameState::SetGameDayofYear(stamp);
    }
    engine::DateTime installed;
    if (!engine::DateTime::TryParse(data::GameState::InstallAppDateTime(), installed) ||
        installed == engine::DateTime::MinValue()) {
        data::GameState::SetInstallAppDateTime(today.ToShortDateString());
    }
}

void MainScript::ResetDailyData() {
    data::GameState::ResetDailyValues();
    if (data::GameState::GameDayofYear() != 0) data::GameState::SetIsOldUserNextDay(true);
}

bool MainScript::IsNoFirstGame() {
    if (!noFirstGameRead_) {
        noFirstGameRead_ = true;
        noFirstGame_ = engine::Prefs::GetInt(data::str::kKeyFirstGameDay, 0) > 0;
        const engine::DateTime today = engine::DateTime::FromTimePoint(engine::Time::Now());
        engine::Prefs::SetInt(data::str::kKeyFirstGameDay, today.DayOfYear());
    }
    return noFirstGame_;
}

void MainScript::OnApplicationPause(bool paused) {
    if (!paused) CheckNewDay();
}

}  // namespace app
