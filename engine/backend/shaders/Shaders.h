#pragma once
// engine/backend/shaders/Shaders.h — the renderer's GLSL sources.
//
// Each source is a body without its #version line: ShaderProgram::Build adds "#version 330 core"
// or "#version 300 es" with default precisions. The bodies keep to what both languages share:
// layout-located inputs and outputs, texture(), float literals written as floats, no implicit
// int-to-float conversions, no derivative or double-precision features beyond GLSL ES 3.00.
//
// Attribute slots (see AttributeSlot in Gpu.h): 0 position, 1 uv, 2 colour, 3 normal,
// 4 extra (clip rect in pixels for quads; text style selectors for text).

namespace engine::backend::shaders {

// ---- Quads: sprites, particles, lines, trails, UI images --------------------------------
// Vertex colour times texture, clipped to a per-vertex rect in framebuffer pixels (UI clip
// rects and rect masks; world geometry passes an unbounded rect). A vertex whose aExtra.x is 1
// takes only coverage from the texture's alpha (bitmap text) so it batches with images.
inline constexpr const char* kQuadVertex = R"GLSL(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 4) in vec4 aClip;
layout(location = 5) in vec2 aExtra;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec4 vClip;
out float vAlphaOnly;
void main() {
    vUv = aUv;
    vColor = aColor;
    vClip = aClip;
    vAlphaOnly = aExtra.x;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)GLSL";

inline constexpr const char* kQuadFragment = R"GLSL(
in vec2 vUv;
in vec4 vColor;
in vec4 vClip;
in float vAlphaOnly;
uniform sampler2D uTexture;
uniform vec4 uTint;
layout(location = 0) out vec4 fragColor;
void main() {
    vec2 p = gl_FragCoord.xy;
    if (p.x < vClip.x || p.y < vClip.y || p.x >= vClip.z || p.y >= vClip.w) discard;
    vec4 t = texture(uTexture, vUv);
    if (vAlphaOnly > 0.5) t = vec4(1.0, 1.0, 1.0, t.a);
    vec4 c = t * vColor * uTint;
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)GLSL";

// ---- Distance-field text ----------------------------------------------------------------
// The glyph atlas holds a signed distance in its alpha channel: 0.5 on the glyph's edge, larger
// inside. Face, outline (a band reaching uOutlineWidth distance units outside the edge) and
// underlay (a shadow or glow under the face, offset in atlas texels, dilated and softened) are
// composed front to back in one pass. Derivatives (fwidth) are core in GLSL ES 3.00 too.
inline constexpr const char* kTextVertex = R"GLSL(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 4) in vec4 aClip;
layout(location = 5) in vec2 aExtra;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec4 vClip;
out float vDilate;
void main() {
    vUv = aUv;
    vColor = aColor;
    vClip = aClip;
    vDilate = aExtra.x;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)GLSL";

inline constexpr const char* kTextFragment = R"GLSL(
in vec2 vUv;
in vec4 vColor;
in vec4 vClip;
in float vDilate;
uniform sampler2D uTexture;
uniform vec2 uTexelSize;
uniform float uFaceDilate;
uniform float uOutlineWidth;
uniform vec4 uOutlineColor;
uniform vec4 uUnderlayColor;
uniform vec2 uUnderlayOffset;
uniform float uUnderlayDilate;
uniform float uUnderlaySoftness;
layout(location = 0) out vec4 fragColor;

// Coverage of a distance `d` against an edge, antialiased over `soft` distance units.
float Coverage(float d, float edge, float soft) {
    return clamp((d - edge) / max(soft, 0.0001) + 0.5, 0.0, 1.0);
}

void main() {
    vec2 p = gl_FragCoord.xy;
    if (p.x < vClip.x || p.y < vClip.y || p.x >= vClip.z || p.y >= vClip.w) discard;
    float d = texture(uTexture, vUv).a;
    // How much the distance changes over one screen pixel: the edge stays one pixel wide at
    // every scale.
    float soft = max(fwidth(d), 0.001);
    float faceEdge = 0.5 - (uFaceDilate + vDilate) * 0.5;
    float face = Coverage(d, faceEdge, soft);
    vec4 c = vec4(vColor.rgb, vColor.a * face);
    if (uOutlineWidth > 0.0) {
        float outline = Coverage(d, faceEdge - uOutlineWidth, soft);
        c.rgb = mix(uOutlineColor.rgb, vColor.rgb, face);
        c.a = mix(uOutlineColor.a * outline, vColor.a, face);
    }
    if (uUnderlayColor.a > 0.0 && (uUnderlayDilate > 0.0 || uUnderlaySoftness > 0.0 ||
                                   uUnderlayOffset != vec2(0.0))) {
        float u = texture(uTexture, vUv - uUnderlayOffset * uTexelSize).a;
        float edge = faceEdge - uUnderlayDilate * 0.5;
        float under = Coverage(u, edge, soft + uUnderlaySoftness * 0.5) * uUnderlayColor.a;
        // The face (and outline) over the underlay.
        float a = c.a + under * (1.0 - c.a);
        c.rgb = a > 0.0 ? (c.rgb * c.a + uUnderlayColor.rgb * under * (1.0 - c.a)) / a : c.rgb;
        c.a = a;
    }
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)GLSL";

// ---- Meshes -----------------------------------------------------------------------------
// Lambert lighting from one directional light and up to four point lights plus ambient, fog; unlit materials pass uLit = 0 and skip lighting. Vertex colours multiply the texture
// and the material colour.
inline constexpr const char* kMeshVertex = R"GLSL(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uTextureST;
out vec2 vUv;
out vec4 vColor;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uTextureST.xy + uTextureST.zw;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)GLSL";

inline constexpr const char* kMeshFragment = R"GLSL(
in vec2 vUv;
in vec4 vColor;
in vec3 vNormal;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uAmbient;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform int uPointCount;
uniform vec4 uPointPositionRange[4];
uniform vec3 uPointColor[4];
// 0 no fog, 1 linear (uFogParams.x start, .y end), 2 exponential, 3 exponential squared (.z density).
uniform int uFog;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
uniform vec3 uCameraPosition;
uniform vec4 uEmission;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 base = texture(uTexture, vUv) * uColor * vColor;
    vec3 rgb = base.rgb;
    if (uLit != 0) {
        vec3 n = normalize(vNormal);
        vec3 light = uAmbient + uLightColor * max(dot(n, -uLightDirection), 0.0);
        for (int i = 0; i < 4; ++i) {
            if (i >= uPointCount) break;
            vec3 toLight = uPointPositionRange[i].xyz - vWorld;
            float dist = length(toLight);
            float fall = clamp(1.0 - dist / max(uPointPositionRange[i].w, 0.0001), 0.0, 1.0);
            light += uPointColor[i] * max(dot(n, toLight / max(dist, 0.0001)), 0.0) * fall * fall;
        }
        rgb *= light;
    }
    rgb += uEmission.rgb;
    if (uFog != 0) {
        float dist = length(vWorld - uCameraPosition);
        float f = 1.0;
        if (uFog == 1) {
            f = (uFogParams.y - dist) / max(uFogParams.y - uFogParams.x, 0.0001);
        } else if (uFog == 2) {
            f = exp(-uFogParams.z * dist);
        } else {
            float e = uFogParams.z * dist;
            f = exp(-e * e);
        }
        rgb = mix(uFogColor, rgb, clamp(f, 0.0, 1.0));
    }
    fragColor = vec4(rgb, base.a);
}
)GLSL";

// ---- Full-screen passes -----------------------------------------------------------------
// One triangle covering the target; copies a texture (colour or depth) through a tint.
inline constexpr const char* kBlitVertex = R"GLSL(
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)GLSL";

inline constexpr const char* kBlitFragment = R"GLSL(
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uTint;
uniform int uDepthToRed;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv);
    if (uDepthToRed != 0) c = vec4(c.r, 0.0, 0.0, 1.0);
    fragColor = c * uTint;
}
)GLSL";

// Bright-pass, blur and composite of the bloom effect, selected by uPass (0, 1, 2).
inline constexpr const char* kBloomFragment = R"GLSL(
in vec2 vUv;
uniform sampler2D uTexture;
uniform sampler2D uBloomTexture;
uniform vec2 uTexelSize;
uniform int uPass;
uniform float uBlurAmount;
uniform vec4 uBloomColor;
uniform float uBloomAmount;
uniform float uBloomThreshold;
layout(location = 0) out vec4 fragColor;
vec4 Blur(vec2 uv) {
    vec2 o = uTexelSize * max(uBlurAmount, 0.0);
    vec4 s = texture(uTexture, uv) * 0.25;
    s += texture(uTexture, uv + vec2(o.x, o.y)) * 0.1875;
    s += texture(uTexture, uv + vec2(-o.x, o.y)) * 0.1875;
    s += texture(uTexture, uv + vec2(o.x, -o.y)) * 0.1875;
    s += texture(uTexture, uv + vec2(-o.x, -o.y)) * 0.1875;
    return s;
}
void main() {
    if (uPass == 0) {
        vec4 c = Blur(vUv);
        float bright = max(c.r, max(c.g, c.b));
        fragColor = vec4(c.rgb * clamp((bright - uBloomThreshold) / max(1.0 - uBloomThreshold, 0.0001), 0.0, 1.0), 1.0);
    } else if (uPass == 1) {
        fragColor = vec4(Blur(vUv).rgb, 1.0);
    } else {
        vec4 c = texture(uTexture, vUv);
        vec3 bloom = texture(uBloomTexture, vUv).rgb * uBloomColor.rgb * uBloomAmount;
        fragColor = vec4(c.rgb + bloom, c.a);
    }
}
)GLSL";

}  // namespace engine::backend::shaders
