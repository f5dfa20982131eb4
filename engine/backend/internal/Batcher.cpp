/*
 * Collects vertices, indices and state runs on the CPU, then uploads them together and draws one
 * call per run. A view goes Begin, any number of AddTextStyle, Add, AddIndices and AddQuads calls,
 * then Flush, which draws in the order of adding and clears the collection. Runs merge only with
 * the one directly before them, so the drawing order holds and callers get fewer draw calls by
 * adding equal states next to each other. During Flush, Apply compares each run with the one drawn
 * before it and sets only the GL state that differs.
 */
#include "engine/backend/internal/Batcher.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/backend/internal/GamePrograms.h"
#include "engine/backend/shaders/Shaders.h"

namespace engine::backend::internal {

// Needs the GL context current if Init has run; names still zero were never created and are
// skipped.
Batcher::~Batcher() {
    if (vao_ != 0) glDeleteVertexArrays(1, &vao_);
    if (vbo_ != 0) glDeleteBuffers(1, &vbo_);
    if (ibo_ != 0) glDeleteBuffers(1, &ibo_);
}

bool Batcher::Init(GlProfile profile) {
    // Both programs are built before either result is looked at, so one broken shader does not
    // hide errors in the other.
    const bool quadOk = quad_.Build("quad", shaders::kQuadVertex, shaders::kQuadFragment, profile);
    const bool textOk = text_.Build("distance-field text", shaders::kTextVertex, shaders::kTextFragment, profile);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array records this binding and the attribute layout below, so Flush needs to bind
    // only the vertex array to get the index buffer back.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    glEnableVertexAttribArray(kAttrPosition);
    glVertexAttribPointer(kAttrPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(kAttrUv);
    glVertexAttribPointer(kAttrUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(kAttrColor);
    // Normalized: colour bytes 0 to 255 reach the shader as 0.0 to 1.0.
    glVertexAttribPointer(kAttrColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(QuadVertex, color)));
    glEnableVertexAttribArray(kAttrExtra);
    glVertexAttribPointer(kAttrExtra, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(QuadVertex, clip)));
    glEnableVertexAttribArray(kAttrExtra2);
    glVertexAttribPointer(kAttrExtra2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(QuadVertex, extra)));
    glBindVertexArray(0);
    // Starting room for 1024 quads: 4 vertices each make 4096, 6 indices each make 6144.
    vertices_.reserve(4096);
    indices_.reserve(6144);
    runs_.reserve(64);
    return quadOk && textOk;
}

// Text styles are cleared too, so an index from AddTextStyle is valid only until the next Begin or
// Flush.
void Batcher::Begin(const Matrix4x4& viewProjection) {
    viewProjection_ = viewProjection;
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    textStyles_.clear();
}

// Returns the existing index for an equal style. Two texts of the same look then have equal
// BatchStates and can share a run.
int Batcher::AddTextStyle(const TextStyle& style) {
    for (std::size_t i = 0; i < textStyles_.size(); ++i) {
        if (textStyles_[i] == style) return static_cast<int>(i);
    }
    textStyles_.push_back(style);
    return static_cast<int>(textStyles_.size()) - 1;
}

// The vertices are returned for the caller to fill in. The pointer holds only until the next Add,
// AddQuads, Begin or Flush, as growing the vector may move its storage.
QuadVertex* Batcher::Add(const BatchState& state, int vertices, const std::uint32_t* indices, int indexCount) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    // Only the last run is compared: states A, B, A make three runs, because joining the two A
    // parts would change what is drawn over what.
    if (runs_.empty() || !(runs_.back().state == state)) {
        runs_.push_back(Run{state, static_cast<int>(indices_.size()), 0});
    }
    for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
    runs_.back().indexCount += indexCount;
    vertices_.resize(vertices_.size() + static_cast<std::size_t>(vertices));
    return vertices_.data() + base;
}

// Must follow its Add directly, since the base is counted back from the end of the vertices. With
// 104 vertices collected, 4 of them from that Add, the base is 100; index 12 with `first` 10
// becomes 102.
void Batcher::AddIndices(const std::uint32_t* indices, int count, std::uint32_t first, int vertexCount) {
    if (runs_.empty()) return;
    const auto base = static_cast<std::uint32_t>(vertices_.size() - static_cast<std::size_t>(vertexCount));
    for (int i = 0; i < count; ++i) indices_.push_back(indices[i] - first + base);
    runs_.back().indexCount += count;
}

QuadVertex* Batcher::AddQuads(const BatchState& state, int quads) {
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    if (runs_.empty() || !(runs_.back().state == state)) {
        runs_.push_back(Run{state, static_cast<int>(indices_.size()), 0});
    }
    for (int q = 0; q < quads; ++q) {
        const std::uint32_t v = base + static_cast<std::uint32_t>(q) * 4;
        // Two triangles sharing the diagonal from corner 0 to corner 2. For base 8, the second
        // quad starts at vertex 12 and gets 12, 13, 14, 14, 15, 12.
        indices_.insert(indices_.end(), {v, v + 1, v + 2, v + 2, v + 3, v});
    }
    runs_.back().indexCount += quads * 6;
    vertices_.resize(vertices_.size() + static_cast<std::size_t>(quads) * 4);
    return vertices_.data() + base;
}

void Batcher::ApplyBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque: glDisable(GL_BLEND); break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // Alpha has its own factors so that the target's alpha gathers coverage: 0.5 over 0.5
            // gives 0.5 + 0.5 * 0.5 = 0.75. Using the source alpha factor there would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // Adds light to the colour and leaves the target's alpha as it was; Multiply below
            // keeps it too.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::Premultiplied:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Multiply:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
            break;
    }
}

void Batcher::ApplyStencil(StencilMode mode, std::uint8_t ref, bool colorWrites) {
    const GLboolean color = colorWrites ? GL_TRUE : GL_FALSE;
    glColorMask(color, color, color, color);
    switch (mode) {
        case StencilMode::Off: glDisable(GL_STENCIL_TEST); break;
        case StencilMode::Write:
            // A mask nested at depth `ref` marks its shape where its parent mask (ref - 1) is.
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_EQUAL, ref - 1, 0xff);
            // A marked pixel moves from ref - 1 to ref and no longer passes the test, so
            // overlapping triangles of one mask count once. For ref 2, pixels at 1 become 2.
            glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
            break;
        case StencilMode::Erase:
            glEnable(GL_STENCIL_TEST);
            // Undoes Write: pixels at `ref` drop back to ref - 1, which restores the parent mask's
            // area for what is drawn next.
            glStencilFunc(GL_EQUAL, ref, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
            break;
        case StencilMode::Test:
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_EQUAL, ref, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            break;
    }
}

// `previous` is the state drawn just before in this Flush, or null for the first run, which sets
// everything because GL state from outside is unknown.
void Batcher::Apply(const BatchState& s, const BatchState* previous) {
    ShaderProgram& program = s.pipeline == Pipeline::Text ? text_ : quad_;
    if (s.pipeline == Pipeline::Game) {
        if (previous == nullptr || previous->game != s.game || previous->material != s.material ||
            previous->texture != s.texture) {
            games_->Use(*s.game, *s.shader, s.material, Matrix4x4(1.0f), viewProjection_, Vector3(0.0f), s.texture);
        }
    } else if (previous == nullptr || previous->pipeline != s.pipeline) {
        program.Use();
        // Sent on each switch of program, and so at least once per Flush for a program that draws,
        // which is how a new view's matrix reaches it.
        glUniformMatrix4fv(program.Location("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection_));
        glUniform1i(program.Location("uTexture"), 0);
    }
    if (previous == nullptr || previous->texture != s.texture) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, s.texture);
    }
    if (previous == nullptr || previous->blend != s.blend) ApplyBlend(s.blend);
    if (previous == nullptr || previous->depthTest != s.depthTest) {
        if (s.depthTest) {
            glEnable(GL_DEPTH_TEST);
        } else {
            glDisable(GL_DEPTH_TEST);
        }
    }
    if (previous == nullptr || previous->depthWrite != s.depthWrite) glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
    if (previous == nullptr || previous->cullBack != s.cullBack) {
        if (s.cullBack) {
            glEnable(GL_CULL_FACE);
        } else {
            glDisable(GL_CULL_FACE);
        }
    }
    if (previous == nullptr || previous->stencil != s.stencil || previous->stencilRef != s.stencilRef ||
        previous->colorWrites != s.colorWrites) {
        ApplyStencil(s.stencil, s.stencilRef, s.colorWrites);
    }
    if (s.pipeline == Pipeline::Quad) {
        // Tint is a uniform of the quad program, so it is sent again after a switch from another
        // pipeline, even when the tint is equal.
        if (previous == nullptr || previous->pipeline != s.pipeline || !(previous->tint == s.tint)) {
            glUniform4f(quad_.Location("uTint"), s.tint.r, s.tint.g, s.tint.b, s.tint.a);
        }
    } else if (s.textStyle >= 0 && s.textStyle < static_cast<int>(textStyles_.size()) &&
               (previous == nullptr || previous->pipeline != s.pipeline || previous->textStyle != s.textStyle)) {
        const TextStyle& t = textStyles_[static_cast<std::size_t>(s.textStyle)];
        glUniform2f(text_.Location("uTexelSize"), t.texelSize.x, t.texelSize.y);
        glUniform1f(text_.Location("uFaceDilate"), t.faceDilate);
        glUniform1f(text_.Location("uOutlineWidth"), t.outlineWidth);
        glUniform4f(text_.Location("uOutlineColor"), t.outlineColor.r, t.outlineColor.g, t.outlineColor.b,
                    t.outlineColor.a);
        glUniform4f(text_.Location("uUnderlayColor"), t.underlayColor.r, t.underlayColor.g, t.underlayColor.b,
                    t.underlayColor.a);
        glUniform2f(text_.Location("uUnderlayOffset"), t.underlayOffset.x, t.underlayOffset.y);
        glUniform1f(text_.Location("uUnderlayDilate"), t.underlayDilate);
        glUniform1f(text_.Location("uUnderlaySoftness"), t.underlaySoftness);
    }
}

void Batcher::Flush() {
    // Without both programs the collected geometry is dropped, so it cannot pile up or leak into
    // the next view.
    if (runs_.empty() || !quad_.Valid() || !text_.Valid()) {
        Begin(viewProjection_);
        return;
    }
    glBindVertexArray(vao_);
    // The array buffer binding is not part of the vertex array's state, unlike the index buffer's,
    // so it is bound by hand for the upload.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::size_t vbytes = vertices_.size() * sizeof(QuadVertex);
    if (vbytes > vboCapacity_) {
        // Doubling leaves headroom: 1000 bytes allocate 2000, and later uploads up to 2000 reuse
        // that storage. The buffer never shrinks.
        vboCapacity_ = vbytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), vertices_.data());
    const std::size_t ibytes = indices_.size() * sizeof(std::uint32_t);
    if (ibytes > iboCapacity_) {
        iboCapacity_ = ibytes * 2;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(iboCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), indices_.data());
    const BatchState* previous = nullptr;
    for (const Run& run : runs_) {
        // An empty run is skipped before `previous` moves on, so the next comparison is still with
        // state that was really applied.
        if (run.indexCount == 0) continue;
        Apply(run.state, previous);
        previous = &run.state;
        // The last argument is a byte offset into the bound index buffer: a run starting at index
        // 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::size_t>(run.indexStart) * sizeof(std::uint32_t)));
        ++drawCalls_;
    }
    glBindVertexArray(0);
    // Also turns colour writes back on through the default argument. glClear obeys the colour and
    // depth masks, so a mask left off would make a later clear skip that buffer.
    ApplyStencil(StencilMode::Off, 0);
    glDepthMask(GL_TRUE);
    Begin(viewProjection_);
}

}  // namespace engine::backend::internal
