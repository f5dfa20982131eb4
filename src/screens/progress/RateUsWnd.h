#pragma once
// src/screens/progress/RateUsWnd.h — the rate-us window: queued into the song
// list's pop-up queue when it is due.

#include <string_view>

#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabRateUsWnd = "Prefabs/UI/RateUsWnd";

class RateUsWnd : public ui::WindowBase<RateUsWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabRateUsWnd;
};

}  // namespace screens
