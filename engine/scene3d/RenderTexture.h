#pragma once
// engine/scene3d/RenderTexture.h — textures that cameras and blits draw into.
//
// A RenderTexture is a Texture with a colour format and an optional depth buffer. Headless it
// holds its size (and cleared pixels, so texture reads stay safe); nothing is drawn into it, but
// every draw or blit into it moves ContentVersion() on, which tests and the backend can watch.
// Explicit targets (Create) live as long as their std::shared_ptr. Temporary targets come from a
// pool: GetTemporary hands out a free target of the same size and format or makes one, and
// ReleaseTemporary gives it back; a released target may be handed out again in the same frame.
// Main thread only.

#include <cstdint>
#include <memory>

#include "engine/content/Texture.h"

namespace engine {

enum class RenderTextureFormat : std::uint8_t {
    ARGB32,          // 8 bits a channel
    RGB111110Float,  // packed 11-11-10-bit floating-point colour, no alpha
    R16,             // one 16-bit channel
    ARGBHalf,        // 16-bit floats
    Depth,           // depth only
    Default = ARGB32,
};

class RenderTexture;

// The colour or the depth part of a render texture, for Camera::SetTargetBuffers.
struct RenderBuffer {
    std::shared_ptr<RenderTexture> texture;
    bool isDepth = false;
};

class RenderTexture final : public Texture, public std::enable_shared_from_this<RenderTexture> {
public:
    static const char* StaticKind() { return "RenderTexture"; }
    const char* Kind() const override { return StaticKind(); }

    // A target of that size (at least 1 x 1); depthBits is 0, 16 or 24.
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 0,
                                                 RenderTextureFormat format = RenderTextureFormat::ARGB32);
    // A pooled target (see the header); release it with ReleaseTemporary.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                                       RenderTextureFormat format = RenderTextureFormat::ARGB32,
                                                       FilterMode filter = FilterMode::Bilinear);
    // Returns a temporary target to the pool; null or a non-temporary target is logged and ignored.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Temporary targets handed out and not released yet.
    static int TemporariesInUse();
    // Drops the pool (free and handed-out targets are forgotten).
    static void ClearTemporaryPool();

    int DepthBits() const { return depthBits_; }
    RenderTextureFormat Format() const { return format_; }
    bool IsTemporary() const { return temporary_; }

    RenderBuffer ColorBuffer() { return {shared_from_this(), false}; }
    RenderBuffer DepthBuffer() { return {shared_from_this(), true}; }

    // Frees the pixel memory (the size stays); the next use makes it again.
    void Release();
    bool IsCreated() const { return created_; }
    void Create();
    // Tells the backend the old content need not be kept; counted headless.
    void DiscardContents() { ++discards_; }
    int DiscardCount() const { return discards_; }

    // Moves on each time something is drawn or blitted into it.
    std::uint64_t ContentVersion() const { return contentVersion_; }
    void MarkRendered() { ++contentVersion_; }

    // Use Create or GetTemporary.
    RenderTexture(int width, int height, int depthBits, RenderTextureFormat format);

private:
    int depthBits_ = 0;
    RenderTextureFormat format_ = RenderTextureFormat::ARGB32;
    bool temporary_ = false;
    bool inUse_ = false;
    bool created_ = false;
    int discards_ = 0;
    std::uint64_t contentVersion_ = 0;
    friend struct RenderTexturePool;
};

}  // namespace engine
