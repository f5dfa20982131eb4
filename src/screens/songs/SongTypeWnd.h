#pragma once
// src/screens/songs/SongTypeWnd.h — the song categories window (genres, modes, favourites).

#include <string_view>

#include "src/screens/songs/SongWindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabSongTypeWnd = "Prefabs/UI/SongTypeWnd";

class SongTypeWnd : public SongWindowBase<SongTypeWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabSongTypeWnd;
};

}  // namespace screens
