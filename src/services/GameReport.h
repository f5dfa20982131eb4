#pragma once
// src/services/GameReport.h — numbered events for a player's first five interstitials, rewarded
// adverts and finished songs.
//
//     services::GameReport::Instance()->AdiReport();
//
// Each kind counts in saved settings over the player's life; the n-th (1 to 5) sends an event
// named by the kind's prefix and n to the analytics facade (with attribution) and, in the
// reporting country, to behaviour analytics too.

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "src/core/BehaviourSingleton.h"

namespace data {
class SongData;
}

namespace services {

class GameReport : public core::BehaviourSingleton<GameReport> {
    ENGINE_COMPONENT(GameReport)
public:
    // The player's country code, taken when the singleton is made.
    std::string reportCountry;

    void Init() override;
    void AdiReport();
    void AdvReport();
    // After a song: counts the play (expert or normal) and the finish.
    void FinishSong(data::SongData& song);

private:
    void CountReport(std::string_view key, std::string_view prefix);
    void Send(const std::string& name);
};

}  // namespace services
