#pragma once
// src/ui/WindowOptions.h — drawing layers, pop-up queue kinds and the style flags of a window.
//
//     WinStyle() = WinStyle() + WindowOptions::Background + WindowOptions::HideResources;
//
// `+` and `-` return new options and leave their left operand alone. `-` keeps the bits of
// 0x0FFFFFFF - v, so besides v's own bits it always clears bits 28-31 (saved styles rely on it).

#include <cstdint>

namespace ui {

// A window's drawing layer; the interface root has one layer object for each but `unknown`.
enum class CanvasLayer : int { Main = 0, SubWindow = 1, Popup = 2, MessageBox = 3, Common = 4, Guide = 5, unknown = 6 };

// The pop-up queues of the window registry.
enum class PopListType : int { songlistWnd = 0, settlementWnd = 1, shopWnd = 2 };

class WindowOptions {
public:
    static constexpr std::int32_t KeepOriginal = 1;
    static constexpr std::int32_t ShowResources = 2;
    static constexpr std::int32_t Background = 4;
    static constexpr std::int32_t Return = 8;
    static constexpr std::int32_t MainMenu = 16;
    static constexpr std::int32_t CullingMask = 32;
    static constexpr std::int32_t HideResources = 64;
    static constexpr std::int32_t InRootLayer = 128;
    static constexpr std::int32_t BackgroundBlur = 256;
    static constexpr std::int32_t HideProfile = 512;
    static constexpr std::int32_t IgnoreBlur = 1024;

    constexpr WindowOptions() = default;
    constexpr explicit WindowOptions(std::int32_t value) : option(value) {}

    // Whether any bit of `in_option` is set.
    constexpr bool Contains(std::int32_t in_option) const { return (option & in_option) != 0; }
    constexpr bool IsEmpty() const { return option == 0; }
    constexpr void Clear() { option = 0; }

    friend constexpr WindowOptions operator+(const WindowOptions& options, std::int32_t v) {
        return WindowOptions(options.option | v);
    }
    friend constexpr WindowOptions operator-(const WindowOptions& options, std::int32_t v) {
        return WindowOptions(options.option & (0x0FFFFFFF - v));
    }

    std::int32_t option = 0;
};

}  // namespace ui
