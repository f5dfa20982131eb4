#pragma once
// src/ui/UIMainMenu.h — the main menu along the bottom of the screen.

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include <string_view>

#include "src/ui/UIElementBase.h"

namespace ui {

class UIMainMenu : public UIElementBase {
public:
    static constexpr std::string_view PrefabName = "Prefabs/UI/Common/UIMainMenu";
    UIMainMenu() = default;
    explicit UIMainMenu(engine::GameObject* parent) : UIElementBase(parent, PrefabName) {}
    // The window the menu's tabs switch away from and back to; a window's logic object outlives
    // its closes, so the pointer stays good for the run.
    class IWindow* mainActivityWindow = nullptr;

    // Shown while the menu fades out, so the fade has something to cover it.
    engine::Ref<engine::GameObject> decoration;

    // The song-list and challenge tab toggles; null while the menu's template has none. Setting
    // one off and on again runs its tab even when it was on.
    engine::Ref<engine::ui::Toggle> mMainToggle;
    engine::Ref<engine::ui::Toggle> mChallengeToggle;
    engine::ui::Toggle* MainToggle() const { return mMainToggle.Get(); }
    engine::ui::Toggle* ChallengeToggle() const { return mChallengeToggle.Get(); }

    // Activates the decoration, then fades as every element does.
    void Fade(std::function<void()> callback) override;
};

}  // namespace ui
