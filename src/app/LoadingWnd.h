#pragma once
// src/app/LoadingWnd.h — the loading window shown while a scene loads.

#include <string_view>

#include "src/core/Strings.h"
#include "src/ui/WindowBase.h"

namespace app {

class LoadingWnd : public ui::WindowBase<LoadingWnd> {
public:
    static constexpr std::string_view WindowPrefab = core::str::kPrefabLoadingWnd;
};

}  // namespace app
