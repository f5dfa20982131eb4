/*
 * Hosts the slider panel: OnCreate looks it up on the named control and ties the panel's end to
 * the window's Close, and OnClose starts the background music again if the song list window
 * exists.
 */
#include "src/screens/settings/MusicAdjustmentWnd.h"

#include <string>

#include "src/app/GameHelper.h"
#include "src/screens/settings/SettingsStrings.h"
#include "src/screens/songs/SongListWnd.h"

namespace screens {

void MusicAdjustmentWnd::OnCreate() {
    WinStyle() = WinStyle() + ui::WindowOptions::HideResources;
    if (engine::GameObject* holder = Control(std::string(str::kAdjustmentPanel), true)) {
        panel_ = holder->GetComponent<SliderMusicAdjustmentPanel>();
    }
    // Save, Cancel and Default thus close the window too.
    if (SliderMusicAdjustmentPanel* panel = panel_.Get()) panel->closeEvent = [this] { Close(); };
}

void MusicAdjustmentWnd::OnClose() {
    if (SongListWnd::Exist()) app::GameHelper::PlayBackMusic();
}

void MusicAdjustmentWnd::SetCanStart(bool canStart) {
    if (SliderMusicAdjustmentPanel* panel = panel_.Get()) panel->CanStart = canStart;
}

}  // namespace screens
