#pragma once
// src/screens/shop/NotEnoughWnd.h — the not-enough window: opens and closes.

#include <string_view>

#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabNotEnoughWnd = "Prefabs/UI/NotEnoughWnd";

class NotEnoughWnd : public ui::WindowBase<NotEnoughWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabNotEnoughWnd;
};

}  // namespace screens
