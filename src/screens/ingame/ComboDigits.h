#pragma once
// src/screens/ingame/ComboDigits.h — the in-game window's combo number drawn with digit sprites:
// the combo node's images in hierarchy order (the node's own image first, never touched), the
// ones at the last image. Each digit is the sprite of the digit atlas (key AppConst::UIFontPath)
// named by data::str::kDigitSpriteName.

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

namespace screens {

// The spacing of the digits for a combo: wider numbers stand closer together.
float ComboDigitSpacing(int combo);

// Writes combo into the digit places: leading zeros hidden, a zero inside the number shown as
// the 0 sprite. Does nothing with fewer than two images; a missing layout keeps its spacing.
void ShowComboDigits(int combo, const std::vector<engine::Ref<engine::ui::Image>>& images,
                     engine::ui::HorizontalLayoutGroup* layout);

}  // namespace screens
