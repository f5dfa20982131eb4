#pragma once
// engine/backend/Screenshot.h — reading a framebuffer into a 24-bit image and writing it as PNG.
//
// What it is for: screen captures. The frame is complete at the end of the frame (after the
// Render slot) and the back buffer still holds it until the window presents, so a capture made
// then shows exactly what is about to be displayed. Main thread, with the Window's context current.
//
// Failure: WritePng logs "[backend] cannot write screenshot: <path> (<reason>)" and returns false;
// the frame goes on.

#include <cstdint>
#include <string>
#include <vector>

namespace engine::backend {

// An RGB image, 8 bits a channel, rows top first (as image files store them).
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 3
};

class Screenshot {
public:
    // Reads (0, 0)–(width, height) of the framebuffer bound for reading (0: the window's back
    // buffer) into `image`, reusing its storage; false when the size is empty.
    static bool Read(unsigned framebuffer, int width, int height, RgbImage& image);
    // Encodes the image as PNG at `path`, replacing a file there; false (logged) on failure.
    static bool WritePng(const std::string& path, const RgbImage& image);
    // Read then WritePng.
    static bool Capture(unsigned framebuffer, int width, int height, const std::string& path);
};

}  // namespace engine::backend
