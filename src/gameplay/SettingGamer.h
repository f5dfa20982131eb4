#pragma once
// src/gameplay/SettingGamer.h — the settings window's trial run: a level played behind the
// steering-rate pop-up without health loss, supply copies, the in-game window or a result.

#include "src/gameplay/Gamer.h"

namespace gameplay {

class SettingGamer : public Gamer {
    ENGINE_COMPONENT(SettingGamer)
public:
    void InitUI() override;
    void BuildLevel() override;
    void CompletePointGroup(std::vector<std::shared_ptr<RingData>>& rows, float timeNext, float timeLast, int gameMode,
                            float speedOrDistance, int& colour) override;
    // −1 (the pop-up closed): the trial ends and the controller goes; any other kind (the song
    // ended): the level is entered again.
    void GameOver(core::Message& message) override;

private:
    engine::Task TrialStartRoutine();
};

}  // namespace gameplay
