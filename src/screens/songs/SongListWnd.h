#pragma once
// src/screens/songs/SongListWnd.h — the song list window.

#include <string_view>

#include "src/core/Strings.h"
#include "src/ui/WindowBase.h"

namespace screens {

class SongListWnd : public ui::WindowBase<SongListWnd> {
public:
    static constexpr std::string_view PrefabeName = core::str::kPrefabSongListWnd;
};

}  // namespace screens
