/*
 * Shows a combo as digit sprites, filling a row of images from the last one backwards, and spaces
 * the row by the number of digits.
 */
#include "src/screens/ingame/ComboDigits.h"

#include <array>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "src/core/AppConst.h"
#include "src/data/DataStrings.h"
#include "src/data/SpriteManager.h"

namespace screens {

float ComboDigitSpacing(int combo) {
    if (combo < 10) return -320.0f;
    if (combo < 100) return -280.0f;
    return -200.0f;
}

void ShowComboDigits(int combo, const std::vector<engine::Ref<engine::ui::Image>>& images,
                     engine::ui::HorizontalLayoutGroup* layout) {
    if (layout != nullptr) layout->SetSpacing(ComboDigitSpacing(combo));
    // The loop leaves images[0] alone, so it needs two; the test also keeps size() - 1 from
    // wrapping on an empty list.
    if (images.size() < 2) return;
    // Named once: the digits change on every perfect hit of a level.
    static const std::array<std::string, 10> kNames = [] {
        std::array<std::string, 10> names;
        for (int d = 0; d < 10; ++d) names[static_cast<std::size_t>(d)] = engine::Format(data::str::kDigitSpriteName, d);
        return names;
    }();
    const data::SpriteManager* sprites = data::SpriteManager::Instance();
    int n = combo < 0 ? 0 : combo;
    // Combo 20 with four images: place 3 has digit 0 but n is 20, so it gets sprite 0; place 2
    // shows 2; n is then 0 and place 1 is hidden. Digits beyond the row are dropped.
    for (std::size_t place = images.size() - 1; place >= 1; --place) {
        engine::ui::Image* image = images[place].Get();
        const int digit = n % 10;
        if (image != nullptr) {
            if (digit == 0 && n < 10) {
                image->GetGameObject().SetActive(false);  // a leading zero
            } else {
                if (digit != 0) image->GetGameObject().SetActive(true);
                const std::string& name = kNames[static_cast<std::size_t>(digit)];
                image->SetSprite(sprites != nullptr ? sprites->GetSprite(core::AppConst::UIFontPath, name) : nullptr);
            }
        }
        // Runs for a null image too, so the other digits keep their places.
        n /= 10;
    }
}

}  // namespace screens
