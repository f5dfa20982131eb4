#pragma once
// A level built headless with its heads-up display: the preparation world's level (a short note
// table and a human character) whose build opens the in-game window, plus helpers to set the
// fever configuration and to run the failure path up to a revive window.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "src/app/MainScript.h"
#include "src/data/AdConfigTable.h"
#include "src/data/GameState.h"
#include "src/gameplay/Gamer.h"
#include "src/gameplay/ScoreManager.h"
#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/ingame/ReviveWnd.h"
#include "tests/src/screens/prepare/PrepareWorld.h"

namespace screens::testing {

class IngameWorld : public PrepareWorld {
public:
    explicit IngameWorld(const std::vector<std::string>& rows = {"1\t1\t0\t0\t1\t0\t0\t0"}) : PrepareWorld(rows) {
        auto slot = data::AdConfigTable::Instance().GetItem(7020);
        if (slot) saved_ = *slot;
        data::GameState::SetSettlementTimes(1);
        data::GameState::SetDaySettlementOpenTimes(1);
    }
    ~IngameWorld() {
        if (auto slot = data::AdConfigTable::Instance().GetItem(7020)) *slot = saved_;
        // A level scene loaded by a restart or a next song runs the start-up's table reading, whose
        // flag outlives the world and turns on the advert price comparison in the US.
        app::MainScript::ResetRunState();
    }
    // The fever configuration: switch, judgements that fill the gauge, seconds of fever.
    static void SetFever(bool on, int count, int seconds) {
        if (auto slot = data::AdConfigTable::Instance().GetItem(7020)) {
            slot->CanOpenAd = on ? 1 : 0;
            slot->cd = count;
            slot->ShowTime = seconds;
        }
    }
    // Builds the level and shows the display as the start of play does, so its view starts.
    IngameWnd& BuildWithDisplay() {
        Build();
        IngameWnd::Instance().Show();
        world.Step(1);
        return IngameWnd::Instance();
    }
    // Health 0 through the score keeper's game-over message, then the 1.5-second fail sequence
    // up to the frame that opens a revive window.
    void FailToReviveWindow() {
        gameplay::ScoreManager::Instance().HP = 0;
        core::MessageDispatcher::SendMessage(std::any{}, core::EventNames::GameOver, 0.0f, 0.0f);
        StepUntil([] { return ReviveWnd::Exist() || ReviveExpertWnd::Exist(); }, 200);
    }
    data::AdSlotData saved_;
};

}  // namespace screens::testing
