#pragma once
// engine/scene3d/Screen.h — the size of the screen the game draws on.
//
// The window backend sets the size and density when the window opens or changes; headless runs
// and tests set them themselves (default 1080 x 1920 pixels at 320 dpi, safe area the whole
// screen). Cameras without a target texture take their pixel size from here. Main thread only.

#include "engine/core/Math.h"

namespace engine {

class Screen {
public:
    // Pixels.
    static int Width();
    static int Height();
    // Dots per inch of the display.
    static float Dpi();
    // The part of the screen not covered by notches and rounded corners, in pixels from the
    // bottom left; the whole screen unless set.
    static Rect SafeArea();

    // Sizes below 1 are clamped to 1. A safe area that was never set follows the new size.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(const Rect& area);
    // Back to the defaults.
    static void Reset();
};

}  // namespace engine
