/*
 * Works out settings that depend on saved values, the device or game data, with a fallback for
 * what is absent; the setters store values as given, so the steering minimum is applied on
 * reading.
 */
#include "src/core/GameConst.h"

#include "engine/platform/Platform.h"
#include "engine/store/Prefs.h"
#include "src/core/GameUtils.h"
#include "src/data/GameState.h"
#include "src/data/SongManager.h"

namespace core {

float GameConst::GameSpeed() { return engine::Prefs::GetFloat(str::kKeyGameSpeed, 25.0f); }
void GameConst::SetGameSpeed(float value) { engine::Prefs::SetFloat(str::kKeyGameSpeed, value); }

float GameConst::RoateRate() {
    const float saved = engine::Prefs::GetFloat(str::kKeyRoateRate, GameUtils::IsPad() ? 3.0f : 1.5f);
    // NaN fails this comparison and so falls to the minimum; testing for "less than" instead would
    // let it through. A saved 0.05 reads as 0.1, a saved 2 stays 2.
    return saved >= kMinRoateRate ? saved : kMinRoateRate;
}
void GameConst::SetRoateRate(float value) { engine::Prefs::SetFloat(str::kKeyRoateRate, value); }

std::string GameConst::bannerId() {
    return engine::Platform::Setting(std::string(str::kSettingBannerUnit), std::string(str::kPlaceholderBannerUnit));
}

std::string GameConst::ClothFolderName() {
    switch (data::GameState::ReviewPlayerId) {
        case 3020: return std::string(str::kClothFolderModel);
        case 3001: return std::string(str::kClothFolderMaterial);
        default: return {};
    }
}

int GameConst::Frame_Setting() {
    const int level = GameUtils::DeviceLevel();
    // Any level other than 1 and 2, zero or negative included, gets 60.
    return level == 1 || level == 2 ? 30 : 60;
}

int GameConst::firstSongId() {
    // A null song gives the id 0 rather than being dereferenced.
    const auto song = data::SongManager::Instance().GetSongByIndex(0);
    return song ? song->SongId : 0;
}

}  // namespace core
