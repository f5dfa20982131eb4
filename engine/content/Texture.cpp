/*
 * Decodes image bytes into RGBA pixels, edits them, and describes sprites cut from them.
 * LoadFromFile reads the bytes and passes them to LoadFromMemory, which checks the claimed sizes
 * before the decoder may allocate for them. The methods here keep pixels_ at width_ times height_
 * entries, which the index arithmetic relies on, and each edit that takes effect moves the version
 * on.
 */
#include "engine/content/Texture.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Each byte is widened before its shift; left as a signed int, 0x80 << 24 would not fit. The bytes
// 00 00 01 02 give 258.
std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

// Why the bytes are refused before any decoding, or empty. The decoder sizes its buffers from
// what the header and each PNG chunk claim; a 91-byte file claiming a 1.5 GB chunk would make it
// grow its buffer to gigabytes before it ever notices the data is not there.
std::string RefuseBeforeDecoding(const std::uint8_t* data, std::size_t size) {
    // The decoder takes an int length.
    if (size > static_cast<std::size_t>(INT32_MAX)) return std::to_string(size) + " bytes are more than the decoder takes";
    int w = 0, h = 0, channels = 0;
    // An unreadable header is not refused here: the full decode fails on it and supplies the
    // reason for the log.
    if (stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels) == 0) return {};
    // The product is taken in 64 bits so it cannot wrap. The limit counts pixels, not sides:
    // 8192x2048 just reaches it and passes, 4097x4096 is refused.
    if (w <= 0 || h <= 0 || static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h) > Texture::kMaxPixels) {
        return std::to_string(w) + "x" + std::to_string(h) + " is larger than " + std::to_string(Texture::kMaxPixels) +
               " pixels";
    }
    static constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 8 || !std::equal(kPngSignature, kPngSignature + 8, data)) return {};
    // Each chunk: length, type, data, CRC; walked to the end chunk or the end of the bytes.
    std::size_t at = 8;
    while (size - at >= 8) {
        const std::uint64_t length = BigEndian32(data + at);
        // The 12 extra bytes are the length, type and CRC fields. A 13-byte chunk at offset 8
        // moves the walk to 33; with 58 bytes left there, a claim of 47 is refused, as 59 exceeds
        // 58. This check keeps `at` within size, so the unsigned subtraction cannot wrap.
        if (length + 12 > size - at) {
            return "a chunk claims " + std::to_string(length) + " bytes, " + std::to_string(size - at) + " are left";
        }
        const bool end = std::equal(data + at + 4, data + at + 8, "IEND");
        at += static_cast<std::size_t>(length) + 12;
        if (end) break;
    }
    return {};
}

}  // namespace

std::shared_ptr<Texture> Texture::Create(int width, int height) {
    auto t = std::make_shared<Texture>();
    t->Reinitialize(width, height);
    return t;
}

std::shared_ptr<Texture> Texture::LoadFromMemory(const std::uint8_t* data, std::size_t size, const std::string& what) {
    int w = 0, h = 0, channels = 0;
    if (data == nullptr || size == 0) {
        Log::Error("[content] cannot decode image: " + what + " (empty)");
        return nullptr;
    }
    if (const std::string why = RefuseBeforeDecoding(data, size); !why.empty()) {
        Log::Error("[content] cannot decode image: " + what + " (" + why + ")");
        return nullptr;
    }
    // stb_image keeps this setting between calls, so it is set before each decode; it puts the
    // bottom row first, as Pixels() promises.
    stbi_set_flip_vertically_on_load(1);
    // The last argument forces four channels whatever the file holds, so the copy below can read
    // one Color32 per pixel.
    unsigned char* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (pixels == nullptr) {
        Log::Error("[content] cannot decode image: " + what + " (" + stbi_failure_reason() + ")");
        return nullptr;
    }
    auto t = std::make_shared<Texture>();
    t->width_ = w;
    t->height_ = h;
    t->pixels_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::copy_n(reinterpret_cast<const Color32*>(pixels), t->pixels_.size(), t->pixels_.begin());
    stbi_image_free(pixels);
    return t;
}

std::shared_ptr<Texture> Texture::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("[content] cannot read image: " + path + " (missing or unreadable)");
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto t = LoadFromMemory(bytes.data(), bytes.size(), path);
    if (t) t->SetPath(path);
    return t;
}

// Coordinates outside are clamped to the nearest edge pixel; an empty texture has none, so it
// gives a default Color32.
Color32 Texture::GetPixel(int x, int y) const {
    if (width_ <= 0 || height_ <= 0) return {};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

// Unlike GetPixel, a position outside is dropped, and the version stays as it was.
void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
    MarkChanged();
}

void Texture::SetPixels(std::vector<Color32> pixels) {
    if (pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
        Log::Error("[content] SetPixels: " + std::to_string(pixels.size()) + " pixels for a " + std::to_string(width_) +
                   "x" + std::to_string(height_) + " texture");
        return;
    }
    pixels_ = std::move(pixels);
    MarkChanged();
}

void Texture::Reinitialize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{0, 0, 0, 0});
    MarkChanged();
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit, const Vector4& border) {
    auto s = std::make_shared<Sprite>();
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    s->border_ = border;
    return s;
}

// Without a texture or a size there is nothing to divide by, so the full range is returned. A rect
// of (64, 0, 32, 32) in a 128x64 texture gives (0.5, 0, 0.25, 0.5).
Rect Sprite::UvRect() const {
    if (!texture_ || texture_->Width() == 0 || texture_->Height() == 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture_->Width());
    const float h = static_cast<float>(texture_->Height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine
