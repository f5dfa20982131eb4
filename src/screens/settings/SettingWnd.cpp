#include "src/screens/settings/SettingWnd.h"

#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/data/SongManager.h"
#include "src/gameplay/Gamer.h"
#include "src/screens/prepare/PrepareWnd.h"
#include "src/screens/songs/SongListWnd.h"

namespace screens {

void SettingWnd::OnClose() {
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    if (gamer != nullptr && !SongListWnd::Exist()) gamer->ResetSpeed(true);
    // The language may have changed: the preparation window's best-score row is localised anew.
    if (PrepareWnd::Exist()) {
        if (PrepareWndMono* view = PrepareWnd::Instance().m_prepareWndMono.Get()) view->ResizeFontSize();
    }
}

void SettingWnd::OnSensitivityClick() {
    auto song = data::SongManager::Instance().GetSongByIndex(0);
    if (!song) return;
    core::GameConst::isSettingScene = true;
    core::GameUtils::EnterGame({}, song);
}

}  // namespace screens
