#pragma once
// engine/backend/Gpu.h — the GL resource layer: shader programs, uploaded textures, render targets.
//
// What it is for: the renderer's GL objects, each made once and reused. Shader sources are our
// own GLSL bodies without a #version line (engine/backend/shaders/); Build puts the right
// preamble in front, "#version 330 core" or "#version 300 es" with default precisions, so one
// source serves desktop GL and the phones' GLES.
//
// Ownership and threads: every object here belongs to the GL context current when it was made
// (the Window's) and is deleted with its owner; main thread only.
//
// Failure: a shader that does not compile or link logs "[backend] shader does not compile:
// <name> (<driver log>)" and leaves the program invalid (Valid() false); drawing with an invalid
// program is skipped by the renderer. A render target that the driver cannot complete logs
// "[backend] cannot create render target: ..." and stays invalid.
//
// Sections: ShaderProgram · TextureCache · GpuTarget

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/backend/Window.h"
#include "engine/core/Math.h"

namespace engine {
class Texture;
}

namespace engine::backend {

// Vertex attribute slots every shader source declares with layout(location = N).
enum AttributeSlot : unsigned {
    kAttrPosition = 0,
    kAttrUv = 1,
    kAttrColor = 2,
    kAttrNormal = 3,
    kAttrExtra = 4,  // per-vertex clip rect (UI) or text style (distance-field text)
    kAttrExtra2 = 5,
};

// ---- ShaderProgram ----------------------------------------------------------------------

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles both stages with the profile's preamble and links; false (logged) on failure.
    bool Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody, GlProfile profile);
    // True after a Build that compiled and linked.
    bool Valid() const { return program_ != 0; }
    // The name given to Build, used in log lines.
    const std::string& Name() const { return name_; }
    // Makes it the current program (no-op when invalid).
    void Use() const;
    // Location of a uniform, looked up once per name; -1 when the program has none of that name.
    int Location(const char* uniform);
    // The GL program name (0 while invalid).
    unsigned Id() const { return program_; }

    // Full source as given to the driver (preamble included), for tests and error logs.
    static std::string Source(std::string_view body, bool fragment, GlProfile profile);

private:
    unsigned program_ = 0;
    std::string name_;
    std::unordered_map<std::string, int> locations_;
};

// ---- TextureCache -----------------------------------------------------------------------

// GL copies of engine textures, keyed by the texture and uploaded again only when its Version()
// moves on (same size: the storage is reused). Keeps no texture alive: an entry made from a
// shared_ptr is dropped by Collect once its texture is freed; one made from a plain pointer (the
// interface's draw lists hold those) once it went unused for kIdleFrames frames.
class TextureCache {
public:
    static constexpr int kIdleFrames = 300;

    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The GL name for the texture, uploading it first when new or changed; White() for null.
    unsigned Get(const std::shared_ptr<Texture>& texture);
    // The same for a texture known only by address, valid for this frame.
    unsigned Get(const Texture* texture);
    // A 1x1 opaque white texture, for untextured draws.
    unsigned White() const { return white_; }
    // Ends a frame: deletes the GL textures of freed or long unused engine textures.
    void Collect();

    // Uploads done since the cache was made (first uploads and re-uploads).
    int Uploads() const { return uploads_; }
    // GL textures held for engine textures.
    int Size() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        bool weak = false;
        const void* pixels = nullptr;
        unsigned name = 0;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
        int filter = -1;
        int wrap = -1;
        int lastUsed = 0;
    };
    unsigned Lookup(const Texture& texture, const std::shared_ptr<Texture>* owner);
    void Upload(const Texture& texture, Entry& entry);

    std::unordered_map<const Texture*, Entry> entries_;
    unsigned white_ = 0;
    int uploads_ = 0;
    int frame_ = 0;
};

// ---- GpuTarget -----------------------------------------------------------------------

// Colour buffer formats: 8-bit RGBA, packed 11-11-10-bit float, one 16-bit float channel,
// 16-bit float RGBA.
enum class ColorFormat { None, Rgba8, R11G11B10F, R16, Rgba16F };
enum class DepthFormat { None, Depth24 };

// An off-screen framebuffer with a colour texture and/or a depth texture.
class GpuTarget {
public:
    GpuTarget() = default;
    ~GpuTarget();
    GpuTarget(const GpuTarget&) = delete;
    GpuTarget& operator=(const GpuTarget&) = delete;

    // (Re)makes the target at that size; false (logged) when the driver cannot complete it.
    bool Create(int width, int height, ColorFormat color = ColorFormat::Rgba8, DepthFormat depth = DepthFormat::Depth24,
                bool bilinear = true);
    // Deletes the GL objects; the target is invalid until Create.
    void Release();
    // True between a successful Create and Release.
    bool Valid() const { return framebuffer_ != 0; }
    // Binds it for drawing and sets the viewport to the whole target.
    void Bind() const;

    // Size in pixels (0 while invalid).
    int Width() const { return width_; }
    int Height() const { return height_; }
    ColorFormat Color() const { return colorFormat_; }
    // GL names; 0 for parts the target does not have.
    unsigned Framebuffer() const { return framebuffer_; }
    unsigned ColorTexture() const { return color_; }
    // Depth (24 bits) with an 8-bit stencil, for masks drawn into the target.
    unsigned DepthTexture() const { return depth_; }

    // Reads RGBA8 pixels of the colour buffer, rows bottom first (x, y from the bottom left).
    std::vector<Color32> ReadPixels(int x, int y, int width, int height) const;
    // One pixel (bottom-left origin); opaque black when outside or invalid.
    Color32 ReadPixel(int x, int y) const;

private:
    unsigned framebuffer_ = 0;
    unsigned color_ = 0;
    unsigned depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    ColorFormat colorFormat_ = ColorFormat::None;
};

}  // namespace engine::backend
