#pragma once
// src/screens/shop/ChallengeSettlementWnd.h — the result window of a challenge song (first
// version): revive or restart, each leaving the level's data cleared.

#include <string_view>

#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabChallengeSettlementWnd = "Prefabs/UI/ChallengeSettlementWnd";

class ChallengeSettlementWnd : public ui::WindowBase<ChallengeSettlementWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabChallengeSettlementWnd;
    void OnReviveClick();
    void OnRestartClick();
};

}  // namespace screens
