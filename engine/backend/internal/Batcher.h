#pragma once
// Batches 2D-style geometry (quads, ribbons, glyphs, UI vertices) into one dynamic vertex buffer
// and draws runs of equal state with one call each. Storage is kept between frames, so a frame
// of the usual size allocates nothing. Private to the backend.

#include <cstdint>
#include <vector>

#include "engine/backend/Gpu.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

namespace engine::backend::internal {

struct GameProgram;
class GamePrograms;

struct QuadVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
    // Clip rect in framebuffer pixels (xmin, ymin, xmax, ymax).
    Vector4 clip;
    // Quads: x > 0.5 takes coverage from the texture's alpha only (bitmap text). Text: x is an
    // extra dilation of the glyph (bold).
    Vector2 extra{0.0f};
};

// A clip rect that clips nothing.
inline constexpr Vector4 kNoClip{-1e9f, -1e9f, 1e9f, 1e9f};

enum class BlendMode : std::uint8_t { Opaque, Alpha, Additive, Premultiplied, Multiply };

// What the stencil test does for a run: masks write their shape as reference value `ref`
// (Write), their children draw where the stencil equals `ref` (Test).
enum class StencilMode : std::uint8_t { Off, Write, Test, Erase };

// Game: a game shader's own program (BatchState::game), bound with the run's material.
enum class Pipeline : std::uint8_t { Quad, Text, Game };

// Uniforms of the distance-field text pipeline.
struct TextStyle {
    float faceDilate = 0.0f;
    float outlineWidth = 0.0f;
    Color outlineColor{0, 0, 0, 1};
    Color underlayColor{0, 0, 0, 0};
    Vector2 underlayOffset{0.0f};
    float underlayDilate = 0.0f;
    float underlaySoftness = 0.0f;
    Vector2 texelSize{0.0f};
    bool operator==(const TextStyle&) const = default;
};

struct BatchState {
    Pipeline pipeline = Pipeline::Quad;
    unsigned texture = 0;
    BlendMode blend = BlendMode::Alpha;
    bool depthTest = false;
    bool depthWrite = false;
    bool cullBack = false;
    StencilMode stencil = StencilMode::Off;
    std::uint8_t stencilRef = 0;
    bool colorWrites = true;
    Color tint{1, 1, 1, 1};
    // Index into the batcher's text styles (Text pipeline only).
    int textStyle = -1;
    // Game pipeline only: the program, its shader and the material whose values it draws with
    // (kept alive by its owner until Flush); the run's texture is its first texture property.
    GameProgram* game = nullptr;
    const Shader* shader = nullptr;
    const Material* material = nullptr;
    bool operator==(const BatchState&) const = default;
};

class Batcher {
public:
    Batcher() = default;
    ~Batcher();
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;

    // Builds the programs and buffers; false when a shader does not compile (logged).
    bool Init(GlProfile profile);
    // Where runs of the Game pipeline get their programs bound.
    void SetGamePrograms(GamePrograms* programs) { games_ = programs; }

    // Starts collecting for one view (a camera or a canvas); clears what was collected.
    void Begin(const Matrix4x4& viewProjection);
    // Room for `vertices` more vertices and `indices` more indices in a run of `state`; indices
    // are written relative to the returned base vertex (the batcher offsets them).
    QuadVertex* Add(const BatchState& state, int vertices, const std::uint32_t* indices, int indexCount);
    // Indices for the vertices of the last Add, numbered from `first` (index i names vertex
    // i - first of that Add, which had `vertexCount` vertices).
    void AddIndices(const std::uint32_t* indices, int count, std::uint32_t first, int vertexCount);
    // `quads` quads (4 vertices each, corners in order around the quad) in a run of `state`.
    QuadVertex* AddQuads(const BatchState& state, int quads);
    // Registers a text style for this view; returns the index for BatchState::textStyle.
    int AddTextStyle(const TextStyle& style);
    // Uploads and draws everything collected since Begin; counts draw calls.
    void Flush();

    int DrawCalls() const { return drawCalls_; }
    void ResetCounters() { drawCalls_ = 0; }
    ShaderProgram& QuadProgram() { return quad_; }
    ShaderProgram& TextProgram() { return text_; }

    // GL state setters shared with the mesh pass.
    static void ApplyBlend(BlendMode mode);
    static void ApplyStencil(StencilMode mode, std::uint8_t ref, bool colorWrites = true);

private:
    struct Run {
        BatchState state;
        int indexStart = 0;
        int indexCount = 0;
    };
    void Apply(const BatchState& state, const BatchState* previous);

    ShaderProgram quad_;
    ShaderProgram text_;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    unsigned ibo_ = 0;
    std::size_t vboCapacity_ = 0;
    std::size_t iboCapacity_ = 0;
    std::vector<QuadVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Run> runs_;
    std::vector<TextStyle> textStyles_;
    Matrix4x4 viewProjection_{1.0f};
    GamePrograms* games_ = nullptr;
    int drawCalls_ = 0;
};

}  // namespace engine::backend::internal
