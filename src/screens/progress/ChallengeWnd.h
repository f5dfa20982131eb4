#pragma once
// src/screens/progress/ChallengeWnd.h — the challenge window: it opens from the
// main menu's challenge tab and when a challenge level ends.

#include <string_view>

#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabChallengeWnd = "Prefabs/UI/ChallengeWnd";

class ChallengeWnd : public ui::WindowBase<ChallengeWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabChallengeWnd;
};

}  // namespace screens
