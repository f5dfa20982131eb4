#include "src/screens/settings/SettingWnd.h"

#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/data/SongManager.h"
#include "src/gameplay/Gamer.h"
#include "src/screens/songs/SongListWnd.h"

namespace screens {

void SettingWnd::OnClose() {
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    if (gamer != nullptr && !SongListWnd::Exist()) gamer->ResetSpeed(true);
}

void SettingWnd::OnSensitivityClick() {
    auto song = data::SongManager::Instance().GetSongByIndex(0);
    if (!song) return;
    core::GameConst::isSettingScene = true;
    core::GameUtils::EnterGame({}, song);
}

}  // namespace screens
