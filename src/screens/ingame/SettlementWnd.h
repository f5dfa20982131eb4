#pragma once
// src/screens/ingame/SettlementWnd.h — the result window shown after a song.

#include <string_view>

#include "src/data/DataStrings.h"
#include "src/ui/WindowBase.h"

namespace screens {

class SettlementWnd : public ui::WindowBase<SettlementWnd> {
public:
    static constexpr std::string_view WindowPrefab = data::str::kPrefabSettlementWnd;
};

}  // namespace screens
