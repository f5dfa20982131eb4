#pragma once
// src/screens/songs/SongListWnd.h — the song list window: the main window of the home screen.
// Main thread only.

#include <string>
#include <string_view>

#include "engine/core/Task.h"

#include "src/core/Strings.h"
#include "src/screens/songs/SongWindowBase.h"

namespace screens {

// Children of the window's template, by name.
inline constexpr std::string_view kSongListScroll = "SongScroll";
inline constexpr std::string_view kSongListHeaders[] = {"HeaderTop", "HeaderTabs", "HeaderEvent"};
inline constexpr std::string_view kSongListPlayerView = "PlayerView";

class SongListWnd : public SongWindowBase<SongListWnd> {
public:
    static constexpr std::string_view PrefabeName = core::str::kPrefabSongListWnd;

    // Shows the song scroll list and its three header objects.
    void ShowSongDatas();
    // Shows the character's place beside the list (the character manager puts the character there).
    void ViewPlayer();
    // Starts the own-song flow for the audio file at `filePath`: decodes it as the own song and
    // hands the clip to the own-song controller on the window object (added when missing).
    void StartDIY(const std::string& filePath);

    // The chosen song's preview: 0.3 s after it is asked for, the banner goes and, when a song is
    // chosen (GameState::PlaySong), its preview range starts looping once its audio is there.
    // Runs on the interface root, so it ends also when the window is hidden or closed meanwhile.
    static constexpr float kPreviewDelay = 0.3f;
    static engine::Task PreviewMusicRoutine();

protected:
    // Each new window object starts the chosen song's preview.
    void OnCreate() override;
    // Becoming the active window starts the preview again when no music plays.
    void OnActive() override;

private:
    static void StartPreview();
};

}  // namespace screens
