#include "src/core/GameTuning.h"

#include <algorithm>

#include "engine/store/Prefs.h"
#include "src/core/Developer.h"
#include "src/core/Strings.h"

namespace core {

ENGINE_DEFINE_COMPONENT(GameTuning, engine::Component)

namespace {
bool ReadFlag(std::string_view key) { return engine::Prefs::GetInt(key, 0) == 1; }
void WriteFlag(std::string_view key, bool value) { engine::Prefs::SetInt(key, value ? 1 : 0); }
}  // namespace

GameTuning::GameTuning() : hitSoundName(str::kDefaultHitSound) {}

int GameTuning::ColorRingParticleEmissionRateOverTime() const { return engine::Prefs::GetInt(str::kKeyColorRingEmission, 45); }
void GameTuning::SetColorRingParticleEmissionRateOverTime(int value) {
    engine::Prefs::SetInt(str::kKeyColorRingEmission, value);
}

int GameTuning::FPSMin() const { return engine::Prefs::GetInt(str::kKeyFpsMin, 58); }
void GameTuning::SetFPSMin(int value) {
    engine::Prefs::SetInt(str::kKeyFpsMin, value);
    fpsMin = value;
}

int GameTuning::bloomNumOfPass() const { return engine::Prefs::GetInt(str::kKeyBloomPasses, 3); }
void GameTuning::SetbloomNumOfPass(int value) {
    // Limited before the sign is dropped: the absolute value of the smallest int does not exist.
    const int limited = std::clamp(value, -5, 5);
    engine::Prefs::SetInt(str::kKeyBloomPasses, limited < 0 ? -limited : limited);
}

bool GameTuning::bloom() const { return ReadFlag(str::kKeyBloom); }
void GameTuning::Setbloom(bool value) { WriteFlag(str::kKeyBloom, value); }
bool GameTuning::showFps() const { return ReadFlag(str::kKeyShowFps); }
void GameTuning::SetshowFps(bool value) { WriteFlag(str::kKeyShowFps, value); }
// Cheats are a developer-only path: a saved flag alone (a shipped build, an edited file) is not enough.
bool GameTuning::isCheatInGame() const {
    return cheatForRun_ || (DeveloperMode() && ReadFlag(str::kKeyCheatInGame));
}
void GameTuning::SetisCheatInGame(bool value) { WriteFlag(str::kKeyCheatInGame, value); }
// Free rewards are as developer-only as cheats.
bool GameTuning::removeAD() const { return DeveloperMode() && ReadFlag(str::kKeyRemoveAD); }
void GameTuning::SetremoveAD(bool value) { WriteFlag(str::kKeyRemoveAD, value); }

}  // namespace core
