#pragma once
// src/screens/shop/ChestWnd.h — the chest window: chest keys open chests of diamonds, one of them
// may hold the special prize, and a rewarded advert gives three more keys until all are open.
// The result screen queues it when the player holds three keys and adds its handlers to
// closeCallback, which runs before the window closes by any of its closing controls.
// Main thread only.

#include <string_view>

#include "engine/core/Event.h"
#include "src/ui/WindowBase.h"

namespace screens {

inline constexpr std::string_view kPrefabChestWnd = "Prefabs/UI/ChestWnd";

class ChestWnd : public ui::WindowBase<ChestWnd> {
public:
    static constexpr std::string_view PrefabeName = kPrefabChestWnd;
    ui::CanvasLayer CanvasLayer() const override { return ui::CanvasLayer::Common; }
    int PopWndPriority() const override { return 1; }

    // The close button (shown once every chest is open): closeCallback, then close.
    void CloseWindow();

    engine::Event<> closeCallback;

protected:
    void OnCreate() override;
};

}  // namespace screens
