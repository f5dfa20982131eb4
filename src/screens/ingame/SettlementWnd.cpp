#include "src/screens/ingame/SettlementWnd.h"

#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/ScoreManager.h"

namespace screens {

void SettlementWnd::OnCreate() {
    if (auto* gamer = gameplay::Gamer::Instance()) {
        progress = gamer->GetProgressRate();
        stars = gamer->starCount;
    }
    gameplay::ScoreManager& s = gameplay::ScoreManager::Instance();
    s.ComputeMaxCombo();
    score = s.Score;
    perfect = s.Perfect;
    good = s.Good;
    maxCombo = s.MaxCombo;
    missNum = s.MissNum;
    reduceHpNum = s.ReduceHpNum;
    ringCount = s.RingCount;
    perfectRate = ringCount > 0 ? static_cast<float>(perfect) / static_cast<float>(ringCount) * 100.0f : 0.0f;
}

void SettlementWnd::OnRestartClick() { core::MessageDispatcher::SendMessage(core::EventNames::RestartGame); }

}  // namespace screens
