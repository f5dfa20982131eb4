/*
 * Registers the settings components in one call; a new component type must be added to its list.
 */
#include "src/GameTypes.h"
#include "src/screens/settings/MusicAdjustment.h"
#include "src/screens/settings/SettingWndMono.h"

namespace screens {

void RegisterSettingsTypes() {
    game::RegisterTypes<SettingSlider, SettingWndMono, MusicAdjustmentBlock, SliderMusicAdjustmentPanel,
                        NewMusicAdjustmentPanel>();
}

}  // namespace screens
