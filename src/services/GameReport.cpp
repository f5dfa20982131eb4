/*
 * AdiReport and AdvReport share CountReport, while FinishSong counts for itself because the song's
 * own play count also decides; all of them send through Send. Init must have run first, since Send
 * compares the country stored there.
 */
#include "src/services/GameReport.h"

#include "engine/store/Prefs.h"
#include "src/app/GameHelper.h"
#include "src/data/GameState.h"
#include "src/data/SongData.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/AnalyticHelper.h"
#include "src/services/ServiceStrings.h"

namespace services {

ENGINE_DEFINE_COMPONENT(GameReport, engine::Component)

void GameReport::Init() {
    core::BehaviourSingleton<GameReport>::Init();
    reportCountry = app::GameHelper::GetCountryCode();
}

void GameReport::AdiReport() { CountReport(str::kKeyReportAdiCount, str::kEventReportAdiPrefix); }

void GameReport::AdvReport() { CountReport(str::kKeyReportAdvCount, str::kEventReportAdvPrefix); }

void GameReport::CountReport(std::string_view key, std::string_view prefix) {
    const int count = engine::Prefs::GetInt(key, 0) + 1;
    // The count is saved before the limit is tested and goes on growing: the sixth call stores 6
    // and sends nothing.
    engine::Prefs::SetInt(key, count);
    if (count > 5) return;
    Send(std::string(prefix) + std::to_string(count));
}

void GameReport::FinishSong(data::SongData& song) {
    if (data::GameState::UseExpert) song.SetPlayTimes_Expert(song.PlayTimes_Expert() + 1);
    else song.SetPlayTimes(song.PlayTimes() + 1);
    // Replays raise this count too, so numbers can be skipped: finishing one song twice and then a
    // new one sends 1 and 3.
    const int count = engine::Prefs::GetInt(str::kKeyReportSongCount, 0) + 1;
    engine::Prefs::SetInt(str::kKeyReportSongCount, count);
    // The normal play count decides, also after an expert play: a first expert finish of a song
    // never finished in normal mode is reported.
    if (song.PlayTimes() > 1 || count > 5) return;
    Send(std::string(str::kEventReportSongPrefix) + std::to_string(count));
}

void GameReport::Send(const std::string& name) {
    AnalyticHelper::FireEvent(name, nullptr, true, true, false);
    if (reportCountry == str::kReportCountry) AnalyticDataHelper::Track(name);
}

}  // namespace services
