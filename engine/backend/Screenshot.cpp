/*
 * Copies a framebuffer's colours into memory as tightly packed RGB rows, turns them top row first
 * and encodes them as PNG. Capture chains the two halves through a local RgbImage. Only Read
 * touches GL; WritePng works from memory and the file system.
 */
#include "engine/backend/Screenshot.h"

#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine::backend {

bool Screenshot::Read(unsigned framebuffer, int width, int height, RgbImage& image) {
    if (width <= 0 || height <= 0) return false;
    image.width = width;
    image.height = height;
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    image.pixels.resize(row * height);
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Only the window's framebuffer has a back buffer to select; a framebuffer object reads from a
    // colour attachment.
    if (framebuffer == 0) glReadBuffer(GL_BACK);
    // At width 5 a row is 15 bytes; GL's default alignment of 4 would pad rows to 16 and write
    // past the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    // GL gives the bottom row first; files want the top row first.
    std::vector<std::uint8_t> swap(row);
    // An odd height leaves its middle row in place: with 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = image.pixels.data() + row * y;
        std::uint8_t* b = image.pixels.data() + row * (height - 1 - y);
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    return true;
}

bool Screenshot::WritePng(const std::string& path, const RgbImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 3) {
        Log::Error("[backend] cannot write screenshot: " + path + " (empty image)");
        return false;
    }
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // Cleared so that an error left by an earlier call is not logged as the reason for this one.
    errno = 0;
    if (stbi_write_png(path.c_str(), image.width, image.height, 3, image.pixels.data(), image.width * 3) == 0) {
        Log::Error("[backend] cannot write screenshot: " + path + " (" +
                   (errno != 0 ? std::string(std::strerror(errno)) : std::string("encoder failed")) + ")");
        return false;
    }
    return true;
}

bool Screenshot::Capture(unsigned framebuffer, int width, int height, const std::string& path) {
    RgbImage image;
    if (!Read(framebuffer, width, height, image)) {
        Log::Error("[backend] cannot write screenshot: " + path + " (empty framebuffer)");
        return false;
    }
    return WritePng(path, image);
}

}  // namespace engine::backend
