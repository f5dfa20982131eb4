#pragma once
// src/core/FixHelper.h — right-to-left text in display form, with the game's defaults (no vowel
// marks, Hindu digits). The shaping itself is the engine's.

#include <string>
#include <string_view>

#include "engine/ui/RtlText.h"

namespace core {

class FixHelper {
public:
    static std::string Fix(std::string_view text) { return engine::ui::RtlText::Fix(text, false, true); }
};

}  // namespace core
