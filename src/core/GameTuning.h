#pragma once
// src/core/GameTuning.h — tuning and developer values, some of them kept in saved settings.
//
// The fields are set in the scene (or by the developer command window) and read by the level,
// the interface and the developer tools. The properties read and write saved settings on every
// call; a flag reads true only when the saved integer is exactly 1.

#include <string>
#include <vector>

#include "engine/core/TypeImpl.h"
#include "src/core/BehaviourSingleton.h"

namespace core {

class GameTuning : public BehaviourSingleton<GameTuning> {
    ENGINE_COMPONENT(GameTuning)
public:
    float playerSpeed = 0.0f;                // read by the level scene
    std::vector<std::string> sceneHideObjs;  // names of scene objects the in-game controller hides
    int fpsMin = 0;                          // read by the interface's frame-rate text
    int feverLevel = 0;
    std::string hitSoundName;
    int NeedLag = 0;
    bool TestBomb = false;
    bool developerFlag = false;  // the developer command window's own switch

    GameTuning();

    static void DeclareFields(engine::FieldList<GameTuning>& f) {
        f.Add("playerSpeed", &GameTuning::playerSpeed);
        f.Add("sceneHideObjs", &GameTuning::sceneHideObjs);
        f.Add("fpsMin", &GameTuning::fpsMin);
        f.Add("feverLevel", &GameTuning::feverLevel);
        f.Add("hitSoundName", &GameTuning::hitSoundName);
        f.Add("NeedLag", &GameTuning::NeedLag);
        f.Add("TestBomb", &GameTuning::TestBomb);
        f.Add("developerFlag", &GameTuning::developerFlag);
    }

    // Saved; default 45.
    int ColorRingParticleEmissionRateOverTime() const;
    void SetColorRingParticleEmissionRateOverTime(int value);
    // Saved; default 58. Writing also sets fpsMin.
    int FPSMin() const;
    void SetFPSMin(int value);
    // Saved; default 3. Writing saves the value limited to -5..5, without its sign.
    int bloomNumOfPass() const;
    void SetbloomNumOfPass(int value);
    bool bloom() const;
    void Setbloom(bool value);
    bool showFps() const;
    void SetshowFps(bool value);
    // True only in developer mode (core::DeveloperMode) with the saved flag on.
    // Also true while a run asked for the self-steering character (SetCheatForRun).
    bool isCheatInGame() const;
    void SetisCheatInGame(bool value);
    // The self-steering character for this run only, never saved: tests and --autoplay use it.
    void SetCheatForRun(bool value) { cheatForRun_ = value; }
    // Rewards without adverts: no advert is shown and rewards come at once. True only in
    // developer mode (core::DeveloperMode) with the saved flag on.
    bool removeAD() const;
    void SetremoveAD(bool value);

private:
    bool cheatForRun_ = false;
};

}  // namespace core
