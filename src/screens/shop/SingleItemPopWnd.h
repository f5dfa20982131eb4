#pragma once
// src/screens/shop/SingleItemPopWnd.h — the single-skin pop-up: it opens and closes;
// while it exists the loading window leaves the bottom banner up when it hides.

#include <string_view>

#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabSingleItemPopWnd = "Prefabs/UI/SingleItemPopWnd";

class SingleItemPopWnd : public ui::WindowBase<SingleItemPopWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabSingleItemPopWnd;
};

}  // namespace screens
