#pragma once
// src/screens/shop/IAPWnd.h — the item shop window: opens, closes and remembers a scroll to its flash section.

#include <string_view>

#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabIAPWnd = "Prefabs/UI/IAPWnd";

class IAPWnd : public ui::WindowBase<IAPWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabIAPWnd;

    // Asks for the flash section to be scrolled into view; the view reads it when it has one.
    void MoveToShowFlash() { showFlashAsked = true; }
    bool showFlashAsked = false;
};

}  // namespace screens
