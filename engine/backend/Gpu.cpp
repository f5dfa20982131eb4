/*
 * Wraps GL programs, textures and framebuffers in owners that delete them, and turns engine
 * settings into GL enums. A texture request goes through Lookup, which decides whether the cached
 * copy still belongs to that texture and calls Upload when its version, filter or wrap differs;
 * Collect then advances the frame count that ages the entries. Programs and targets follow one
 * pattern: the old object is deleted first, and a failed rebuild leaves the name at 0. Many calls
 * here change GL's current bindings without restoring them, so callers bind what they need
 * afterwards.
 */
#include "engine/backend/Gpu.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/content/Texture.h"
#include "engine/core/Log.h"

namespace engine::backend {
namespace {

// The length GL reports includes the closing zero and may be 0, so at least one byte is allocated
// to keep the buffer usable. The trailing zero, newlines and spaces are then cut, turning
// "error\n" into "error", and an empty result gets a fixed text so that the log line still reads
// well.
std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (program) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n' || log.back() == ' ')) log.pop_back();
    return log.empty() ? std::string("no driver log") : log;
}

// Returns 0 on failure, a name GL does not give to a shader, so Build can test for it. The log is
// read before the shader is deleted, since it goes with the object.
GLuint CompileStage(GLenum stage, const std::string& source, const std::string& name) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("[backend] shader does not compile: " + name + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                   " (" + InfoLog(shader, false) + ")");
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// For the minifying filter only: GL accepts no mipmap mode for magnifying, so Upload picks that
// one itself. A mipmap mode on a texture without its smaller levels would make the texture
// incomplete, hence the plain linear fallback.
GLint GlFilter(FilterMode mode, bool mipmaps) {
    switch (mode) {
        case FilterMode::Point: return GL_NEAREST;
        case FilterMode::Bilinear: return GL_LINEAR;
        case FilterMode::Trilinear: return mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
    }
    return GL_LINEAR;
}

GLint GlWrap(WrapMode mode) {
    switch (mode) {
        case WrapMode::Repeat: return GL_REPEAT;
        case WrapMode::Clamp: return GL_CLAMP_TO_EDGE;
        case WrapMode::Mirror: return GL_MIRRORED_REPEAT;
    }
    return GL_CLAMP_TO_EDGE;
}

}  // namespace

// ---- ShaderProgram ----------------------------------------------------------------------

ShaderProgram::~ShaderProgram() {
    if (program_ != 0) glDeleteProgram(program_);
}

std::string ShaderProgram::Source(std::string_view body, bool fragment, GlProfile profile) {
    std::string source;
    if (profile == GlProfile::Es30) {
        // The version line has to come before everything else in the source, so the body is
        // appended last. GLES fragment shaders have no default float precision and would not
        // compile without one; their ints default to medium precision, which is why that stage
        // sets both.
        source = "#version 300 es\n";
        source += fragment ? "precision highp float;\nprecision highp int;\n" : "precision highp float;\n";
    } else {
        source = "#version 330 core\n";
    }
    source += body;
    return source;
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
                          GlProfile profile) {
    // The old program goes before the new one is known to work, so a failed rebuild leaves the
    // object invalid instead of drawing with the earlier shader. Cached locations belong to the
    // old program and must go with it.
    if (program_ != 0) glDeleteProgram(program_);
    program_ = 0;
    locations_.clear();
    name_ = std::string(name);
    GLuint vs = CompileStage(GL_VERTEX_SHADER, Source(vertexBody, false, profile), name_);
    // Both stages are compiled before either result is checked, so one run logs the errors of
    // both.
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, Source(fragmentBody, true, profile), name_);
    if (vs == 0 || fs == 0) {
        if (vs != 0) glDeleteShader(vs);
        if (fs != 0) glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them when the program itself is
    // deleted, so no shader names need keeping, whether the link worked or not.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("[backend] shader does not compile: " + name_ + " link (" + InfoLog(program, true) + ")");
        glDeleteProgram(program);
        return false;
    }
    // Set only after a successful link, which is what lets Valid() be a plain test against 0.
    program_ = program;
    return true;
}

void ShaderProgram::Use() const {
    if (program_ != 0) glUseProgram(program_);
}

int ShaderProgram::Location(const char* uniform) {
    if (program_ == 0) return -1;
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    const int location = glGetUniformLocation(program_, uniform);
    // A -1 is stored as well, so a uniform that the driver removed as unused is not asked for on
    // each draw. GL ignores values set at location -1.
    locations_.emplace(uniform, location);
    return location;
}

// ---- TextureCache -----------------------------------------------------------------------

TextureCache::TextureCache() {
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.name);
    glDeleteTextures(1, &white_);
}

unsigned TextureCache::Get(const std::shared_ptr<Texture>& texture) {
    if (!texture) return white_;
    return Lookup(*texture, &texture);
}

unsigned TextureCache::Get(const Texture* texture) {
    if (texture == nullptr) return white_;
    return Lookup(*texture, nullptr);
}

unsigned TextureCache::Lookup(const Texture& texture, const std::shared_ptr<Texture>* owner) {
    // Checked before the map is touched, so an empty texture leaves no entry behind.
    if (texture.Width() <= 0 || texture.Height() <= 0) return white_;
    Entry& entry = entries_[&texture];
    // The same address may belong to a new texture after the old one was freed: a different
    // owner, or different pixel storage, means a different texture.
    const void* pixels = texture.Pixels().data();
    // Only a request with an owner can reveal a change of owner; for a plain pointer the pixel
    // address below is the one clue. A freed texture's weak_ptr locks to null, which differs from
    // the new owner, so the stale GL texture is replaced even if the allocator gave out the same
    // address again.
    const bool ownerChanged = entry.weak && owner != nullptr && entry.texture.lock() != *owner;
    if (entry.name != 0 && (ownerChanged || entry.pixels != pixels)) {
        glDeleteTextures(1, &entry.name);
        entry = Entry{};
    }
    // An entry first made from a plain pointer gains its owner here, and from then on Collect goes
    // by the texture's lifetime instead of by idle frames.
    if (owner != nullptr && !entry.weak) {
        entry.texture = *owner;
        entry.weak = true;
    }
    entry.lastUsed = frame_;
    const int filter = static_cast<int>(texture.filterMode);
    const int wrap = static_cast<int>(texture.wrapMode);
    if (entry.name == 0 || entry.version != texture.Version() || entry.filter != filter || entry.wrap != wrap) {
        entry.pixels = pixels;
        Upload(texture, entry);
    }
    return entry.name;
}

void TextureCache::Upload(const Texture& texture, Entry& entry) {
    const bool mipmaps = texture.filterMode == FilterMode::Trilinear;
    // A fresh entry starts at version 0, which a new texture may also have, so the missing name
    // has to count as a change too. When only filter or wrap differ, the pixels are not sent again
    // and uploads_ stays as it is.
    const bool pixelsChanged = entry.version != texture.Version() || entry.name == 0;
    if (entry.name == 0) glGenTextures(1, &entry.name);
    glBindTexture(GL_TEXTURE_2D, entry.name);
    if (pixelsChanged) {
        const auto& pixels = texture.Pixels();
        // GL reads width x height pixels from the pointer without knowing the array's size, so a
        // 4x4 texture must hold exactly 16 elements. Otherwise null is passed on: new storage is
        // allocated without defined contents, and storage of the same size is left as it was.
        const bool complete = pixels.size() == static_cast<std::size_t>(texture.Width()) * texture.Height();
        const void* data = complete ? pixels.data() : nullptr;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (entry.width == texture.Width() && entry.height == texture.Height()) {
            if (data != nullptr) {
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                                data);
            }
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         data);
        }
        if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
        ++uploads_;
    } else if (mipmaps) {
        // The texture may have been uploaded under another filter, without its smaller levels;
        // they are built from the pixels already on the GPU.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GlFilter(texture.filterMode, mipmaps));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GlWrap(texture.wrapMode));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GlWrap(texture.wrapMode));
    entry.version = texture.Version();
    entry.width = texture.Width();
    entry.height = texture.Height();
    entry.filter = static_cast<int>(texture.filterMode);
    entry.wrap = static_cast<int>(texture.wrapMode);
}

void TextureCache::Collect() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        const Entry& e = it->second;
        // Entries with an owner stay as long as it lives, however long they go unused. For the
        // others, one last used in frame 10 survives frame 310 (a difference of 300) and is
        // deleted in frame 311.
        const bool gone = e.weak ? e.texture.expired() : frame_ - e.lastUsed > kIdleFrames;
        if (gone) {
            glDeleteTextures(1, &e.name);
            // erase returns the next iterator; the old one is no longer valid.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- GpuTarget -----------------------------------------------------------------------

GpuTarget::~GpuTarget() { Release(); }

void GpuTarget::Release() {
    if (framebuffer_ != 0) glDeleteFramebuffers(1, &framebuffer_);
    if (color_ != 0) glDeleteTextures(1, &color_);
    if (depth_ != 0) glDeleteTextures(1, &depth_);
    // Zeroed names make a second Release harmless, so Create, its failure path and the destructor
    // can each call it freely.
    framebuffer_ = color_ = depth_ = 0;
    width_ = height_ = 0;
    colorFormat_ = ColorFormat::None;
}

bool GpuTarget::Create(int width, int height, ColorFormat color, DepthFormat depth, bool bilinear) {
    Release();
    // GL cannot complete a framebuffer with a zero-sized attachment, so 0x720, as a minimised
    // window might give, becomes 1x720.
    width = std::max(1, width);
    height = std::max(1, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    const GLint filter = bilinear ? GL_LINEAR : GL_NEAREST;
    if (color != ColorFormat::None) {
        glGenTextures(1, &color_);
        glBindTexture(GL_TEXTURE_2D, color_);
        // Storage only, with no pixels given, so contents are undefined until the first clear or
        // draw. Whether the float formats can be drawn into depends on the driver; the status
        // check below catches a refusal.
        switch (color) {
            case ColorFormat::Rgba8:
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
                break;
            case ColorFormat::R11G11B10F:
                glTexImage2D(GL_TEXTURE_2D, 0, GL_R11F_G11F_B10F, width, height, 0, GL_RGB, GL_FLOAT, nullptr);
                break;
            case ColorFormat::R16:
                glTexImage2D(GL_TEXTURE_2D, 0, GL_R16F, width, height, 0, GL_RED, GL_FLOAT, nullptr);
                break;
            case ColorFormat::Rgba16F:
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width, height, 0, GL_RGBA, GL_FLOAT, nullptr);
                break;
            case ColorFormat::None: break;
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    } else {
        // With no colour texture, drawing and reading are switched off for this framebuffer, as
        // some drivers otherwise report a depth-only target as incomplete.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }
    if (depth != DepthFormat::None) {
        glGenTextures(1, &depth_);
        glBindTexture(GL_TEXTURE_2D, depth_);
        // Depth with stencil, so masks work in off-screen targets as on the screen.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Unbound on success and failure alike, so a caller that was drawing into another target must
    // bind it again. Asking for neither colour nor depth also ends in the failure branch, as
    // nothing is attached.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("[backend] cannot create render target: " + std::to_string(width) + "x" + std::to_string(height) +
                   " (framebuffer status " + std::to_string(status) + ")");
        Release();
        return false;
    }
    width_ = width;
    height_ = height;
    colorFormat_ = color;
    return true;
}

void GpuTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The viewport is not part of a framebuffer's state, so it is set with each bind; whoever goes
    // back to another framebuffer has to set its size again.
    glViewport(0, 0, width_, height_);
}

std::vector<Color32> GpuTarget::ReadPixels(int x, int y, int width, int height) const {
    // Negative sizes count as 0 and give an empty result. glReadPixels waits for the GPU to finish
    // the drawing it depends on, so frequent calls cost frame time.
    std::vector<Color32> pixels(static_cast<std::size_t>(std::max(0, width)) * std::max(0, height));
    if (!Valid() || color_ == 0 || pixels.empty()) return pixels;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return pixels;
}

Color32 GpuTarget::ReadPixel(int x, int y) const {
    // Width and height are 0 while invalid, so this test rejects every coordinate then as well.
    // Past it, a 1x1 request returns exactly one element, which makes the [0] valid.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32{0, 0, 0, 255};
    return ReadPixels(x, y, 1, 1)[0];
}

}  // namespace engine::backend
