#pragma once
// src/screens/songs/SongSearchWnd.h — the song search window over the song table.

#include <string_view>

#include "src/screens/songs/SongWindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabSongSearchWnd = "Prefabs/UI/SongSearchWnd";

class SongSearchWnd : public SongWindowBase<SongSearchWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabSongSearchWnd;
};

}  // namespace screens
