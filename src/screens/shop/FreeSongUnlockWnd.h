#pragma once
// src/screens/shop/FreeSongUnlockWnd.h — the free-song unlock window: it offers the song the
// player's stars have won. Its close tells the lists and cards to read their songs again (the
// refresh message), as the song may have been unlocked meanwhile. Main thread only.

#include <string_view>

#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabFreeSongUnlockWnd = "Prefabs/UI/FreeSongUnlockWnd";

class FreeSongUnlockWnd : public ui::WindowBase<FreeSongUnlockWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabFreeSongUnlockWnd;

protected:
    void OnClose() override;
};

}  // namespace screens
