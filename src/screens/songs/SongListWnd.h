#pragma once
// src/screens/songs/SongListWnd.h — the song list window: the main window of the home screen.

#include <string>
#include <string_view>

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
    // Starts the own-song flow for the audio file at `filePath`: decodes it as the own song.
    void StartDIY(const std::string& filePath);
};

}  // namespace screens
