#pragma once
// src/screens/progress/ChallengeWnd.h — the challenge window (first version: opens and closes).

#include <string_view>

#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabChallengeWnd = "Prefabs/UI/ChallengeWnd";

class ChallengeWnd : public ui::WindowBase<ChallengeWnd> {
public:
    static constexpr std::string_view WindowPrefab = kPrefabChallengeWnd;
};

}  // namespace screens
