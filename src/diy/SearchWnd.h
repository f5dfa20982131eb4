#pragma once
// src/diy/SearchWnd.h — the song search window over the player's own audio files.

#include <string_view>

#include "src/core/Strings.h"
#include "src/ui/WindowBase.h"

namespace diy {

class SearchWnd : public ui::WindowBase<SearchWnd> {
public:
    static constexpr std::string_view PrefabeName = core::str::kPrefabSearchWnd;
};

}  // namespace diy
