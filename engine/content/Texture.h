#pragma once
// engine/content/Texture.h — pixel images and sprites cut from them.
//
// A Texture holds its pixels in memory (RGBA, 8 bits a channel) so headless runs know native
// sizes and tests can read pixels; the window backend uploads a texture when its Version() moves
// on. Textures and sprites are shared assets (std::shared_ptr).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {

enum class FilterMode : std::uint8_t { Point, Bilinear, Trilinear };
enum class WrapMode : std::uint8_t { Repeat, Clamp, Mirror };

class Texture : public Asset {
    ENGINE_ASSET(Texture)
public:
    // A texture of that size, every pixel clear (0, 0, 0, 0).
    static std::shared_ptr<Texture> Create(int width, int height);
    // Most pixels a decoded image may have: twice each side of the largest atlas we ship, so
    // a hostile header cannot ask for gigabytes.
    static constexpr std::uint64_t kMaxPixels = 4096ull * 4096ull;
    // Decodes a PNG or JPEG file; null (logged) when unreadable.
    static std::shared_ptr<Texture> LoadFromFile(const std::string& path);
    // Decodes PNG or JPEG bytes; null (logged with `what`) when malformed, larger than
    // kMaxPixels, or a PNG whose chunks claim more bytes than it holds.
    static std::shared_ptr<Texture> LoadFromMemory(const std::uint8_t* data, std::size_t size, const std::string& what);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Row-major RGBA pixels, bottom row first (texture coordinates start at the bottom left).
    const std::vector<Color32>& Pixels() const { return pixels_; }
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    void SetPixels(std::vector<Color32> pixels);
    // Resizes, dropping the content.
    void Reinitialize(int width, int height);
    // Moves on each time the pixels or size change.
    std::uint64_t Version() const { return version_; }
    void MarkChanged() { ++version_; }

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

protected:
    std::vector<Color32> pixels_;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t version_ = 1;
};

// A region of a texture drawn as an image: rect in pixels, 9-slice border in pixels
// (left, bottom, right, top), pivot as a fraction of the rect.
class Sprite : public Asset {
    ENGINE_ASSET(Sprite)
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, const Rect& rect,
                                          const Vector2& pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          const Vector4& border = Vector4(0.0f));

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const Rect& GetRect() const { return rect_; }
    const Vector2& Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    const Vector4& Border() const { return border_; }
    // The rect in texture coordinates (0..1).
    Rect UvRect() const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
    Vector4 border_{0.0f};
};

}  // namespace engine
