#include "src/core/GameShaders.h"

#include <string>
#include <vector>

#include "engine/scene3d/Material.h"
#include "src/core/Strings.h"

namespace core {
namespace {

using engine::Color;
using engine::ShaderBlend;
using engine::ShaderCull;
using engine::ShaderProperty;
using engine::ShaderPropertyType;
using engine::Vector4;

// ---- Shared stages --------------------------------------------------------------------------

// World geometry: uv, vertex colour and the world position for the fragment stage; lit
// programs (WITH_NORMAL defined) also pass the mesh's normal.
constexpr const char* kWorldVertex = R"GLSL(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
#ifdef WITH_NORMAL
layout(location = 3) in vec3 aNormal;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    vWorld = world.xyz;
#ifdef WITH_NORMAL
    vNormal = uNormalMatrix * aNormal;
#endif
    gl_Position = uViewProjection * world;
}
)GLSL";

// Interface graphics: as above, plus the clip rect of rect masks.
constexpr const char* kUiVertex = R"GLSL(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 4) in vec4 aClip;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec4 vClip;
void main() {
    vUv = aUv;
    vColor = aColor;
    vClip = aClip;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)GLSL";

// ---- Fragment stages ------------------------------------------------------------------------
// Each body below follows the inputs of its kind: World() and Ui() put them in front.

// World bodies sample their main texture, tiled, with MainTexel().
constexpr const char* kWorldInputs = R"GLSL(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
layout(location = 0) out vec4 fragColor;
vec4 MainTexel() { return texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw); }
)GLSL";

// Interface bodies call ClipToRect() first, so rect masks cut them like every graphic.
constexpr const char* kUiInputs = R"GLSL(
in vec2 vUv;
in vec4 vColor;
in vec4 vClip;
layout(location = 0) out vec4 fragColor;
void ClipToRect() {
    vec2 p = gl_FragCoord.xy;
    if (p.x < vClip.x || p.y < vClip.y || p.x >= vClip.z || p.y >= vClip.w) discard;
}
)GLSL";

// Tunnel and scenery: a vertical blend of two colours, `_Height` shaping where it turns.
constexpr const char* kSceneryFragment = R"GLSL(
uniform vec4 _TopColor;
uniform vec4 _BottomColor;
uniform float _Height;
void main() {
    float t = pow(clamp(vUv.y, 0.0, 1.0), max(_Height, 0.001));
    fragColor = mix(_BottomColor, _TopColor, t) * vColor;
}
)GLSL";

// The surface strip lights up around the player: `_PlayerPos` xyz is the player's world position,
// w the radius of the glow.
constexpr const char* kSurfaceFragment = R"GLSL(
uniform vec4 _Color;
uniform vec4 _PlayerPos;
void main() {
    vec4 c = MainTexel() * _Color * vColor;
    float glow = clamp(1.0 - distance(vWorld.xz, _PlayerPos.xz) / max(_PlayerPos.w, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(c.rgb, vec3(1.0), glow * 0.5), c.a);
}
)GLSL";

// Scrolls its texture by `_Speed` (uv per second, xy).
constexpr const char* kUvMoverFragment = R"GLSL(
uniform vec4 _Color;
uniform vec4 _Speed;
uniform float uTime;
void main() {
    vec2 uv = vUv * _MainTex_ST.xy + _MainTex_ST.zw + _Speed.xy * uTime;
    fragColor = texture(_MainTex, fract(uv)) * _Color * vColor;
}
)GLSL";

// The colour fader's shader: the texture tinted by a blend of two palette colours.
constexpr const char* kPaletteTintFragment = R"GLSL(
uniform vec4 _FromColor;
uniform vec4 _ToColor;
uniform float _Blend;
void main() {
    vec4 tint = mix(_FromColor, _ToColor, clamp(_Blend, 0.0, 1.0));
    fragColor = MainTexel() * tint * vColor;
}
)GLSL";

// Swords: the skin's texture times its colour, plus a glow colour.
constexpr const char* kSwordTintFragment = R"GLSL(
uniform vec4 _Color;
uniform vec4 _EmissionColor;
void main() {
    vec4 c = MainTexel() * _Color * vColor;
    fragColor = vec4(c.rgb + _EmissionColor.rgb, c.a);
}
)GLSL";

// Interface background: bottom, middle and top colours over the graphic's height.
constexpr const char* kUiGradientFragment = R"GLSL(
uniform sampler2D _MainTex;
uniform vec4 _ColorTop;
uniform vec4 _ColorMiddle;
uniform vec4 _ColorBottom;
void main() {
    ClipToRect();
    float y = clamp(vUv.y, 0.0, 1.0);
    vec4 g = y < 0.5 ? mix(_ColorBottom, _ColorMiddle, y * 2.0) : mix(_ColorMiddle, _ColorTop, y * 2.0 - 1.0);
    fragColor = texture(_MainTex, vUv) * g * vColor;
}
)GLSL";

// Disabled interface graphics: the image in grey, keeping its alpha.
constexpr const char* kUiGreyFragment = R"GLSL(
uniform sampler2D _MainTex;
void main() {
    ClipToRect();
    vec4 c = texture(_MainTex, vUv) * vColor;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(vec3(grey), c.a);
}
)GLSL";

// The loading bar: `_BlendTex` slides over the image by `_Offset` (GameUtils::LoadingTexture
// moves it), mirrored while `_Flip` is 1.
constexpr const char* kLoadingBlendFragment = R"GLSL(
uniform sampler2D _MainTex;
uniform sampler2D _BlendTex;
uniform float _Offset;
uniform int _Flip;
void main() {
    ClipToRect();
    vec4 c = texture(_MainTex, vUv) * vColor;
    float x = _Flip != 0 ? 1.0 - vUv.x : vUv.x;
    vec4 b = texture(_BlendTex, vec2(x - _Offset, vUv.y));
    float inside = step(0.0, x - _Offset) * step(x - _Offset, 1.0);
    fragColor = vec4(mix(c.rgb, b.rgb, b.a * inside), c.a);
}
)GLSL";

// An interface picture cut above `_TopClip` and below `_BottomClip` (world heights), so a picture
// scrolled out of a list's visible band disappears with it.
constexpr const char* kUiVerticalClipVertex = R"GLSL(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 4) in vec4 aClip;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec4 vClip;
out float vWorldY;
void main() {
    vUv = aUv;
    vColor = aColor;
    vClip = aClip;
    vWorldY = aPosition.y;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)GLSL";
constexpr const char* kUiVerticalClipFragment = R"GLSL(
uniform sampler2D _MainTex;
uniform float _TopClip;
uniform float _BottomClip;
in float vWorldY;
void main() {
    ClipToRect();
    if (vWorldY > _TopClip || vWorldY < _BottomClip) discard;
    fragColor = texture(_MainTex, vUv) * vColor;
}
)GLSL";

// A pattern laid in the interface camera's space: the image's texture shifted by the image's
// offset from the camera (`_CameraOffset`, in reference pixels; MaterialCameraOffset sets it), so
// images in different places show one continuous pattern.
constexpr const char* kUiCameraOffsetFragment = R"GLSL(
uniform sampler2D _MainTex;
uniform vec4 _CameraOffset;
void main() {
    ClipToRect();
    vec2 shift = _CameraOffset.xy / vec2(1080.0, 1920.0);
    fragColor = texture(_MainTex, fract(vUv + shift)) * vColor;
}
)GLSL";

// ---- Characters, boards and scenery pieces ------------------------------------------------

// Two-tone shading from a fixed key light over the camera's shoulder, so boards and cloths read
// the same in every tunnel whatever its lights.
constexpr const char* kLitInputs = R"GLSL(
in vec3 vNormal;
uniform vec3 uCameraPosition;
float KeyLight(vec3 n) { return dot(normalize(n), normalize(vec3(0.35, 0.8, -0.5))) * 0.5 + 0.5; }
)GLSL";

constexpr const char* kToonFragment = R"GLSL(
uniform vec4 _Color;
uniform vec4 _ShadeColor;
void main() {
    vec4 base = MainTexel() * _Color * vColor;
    float lit = smoothstep(0.42, 0.5, KeyLight(vNormal));
    fragColor = vec4(mix(base.rgb * _ShadeColor.rgb, base.rgb, lit), base.a);
}
)GLSL";

// The face: toon shading with a rim light, a blush and colour controls.
constexpr const char* kHeadFragment = R"GLSL(
uniform vec4 _Color;
uniform vec4 _RimColor;
uniform float _RimPower;
uniform float _RimStrength;
uniform float _Brightness;
uniform float _Saturation;
uniform float _Blush;
uniform float _ShadeStrength;
uniform float _LightTilt;
void main() {
    vec4 base = MainTexel() * _Color * vColor;
    vec3 n = normalize(vNormal);
    float lit = smoothstep(0.4 - _LightTilt, 0.5 - _LightTilt, KeyLight(n));
    vec3 rgb = base.rgb * mix(1.0 - _ShadeStrength, 1.0, lit);
    float rim = pow(1.0 - abs(dot(n, normalize(uCameraPosition - vWorld))), max(_RimPower, 0.01));
    rgb += _RimColor.rgb * rim * _RimStrength;
    rgb = mix(rgb, vec3(1.0, 0.45, 0.5), _Blush * clamp(n.y * 0.5 + 0.5, 0.0, 1.0) * 0.25);
    float grey = dot(rgb, vec3(0.299, 0.587, 0.114));
    rgb = mix(vec3(grey), rgb, _Saturation) * _Brightness;
    fragColor = vec4(rgb, base.a);
}
)GLSL";

// Floors and boards that mirror a texture: `_ReflectionTex` seen through the view direction.
constexpr const char* kReflectionFragment = R"GLSL(
uniform vec4 _Color;
uniform sampler2D _ReflectionTex;
uniform float _Reflectivity;
void main() {
    vec4 base = MainTexel() * _Color * vColor;
    vec3 r = reflect(normalize(vWorld - uCameraPosition), normalize(vNormal));
    vec4 mirrored = texture(_ReflectionTex, r.xy * 0.5 + 0.5);
    fragColor = vec4(mix(base.rgb, mirrored.rgb, clamp(_Reflectivity, 0.0, 1.0)), base.a);
}
)GLSL";

// A colour picked from a palette strip (one column per ring colour) times the texture.
constexpr const char* kModifyColorFragment = R"GLSL(
uniform sampler2D _PaletteTex;
uniform float _PaletteIndex;
void main() {
    vec4 tint = texture(_PaletteTex, vec2((floor(_PaletteIndex) + 0.5) / 4.0, 0.5));
    fragColor = MainTexel() * tint * vColor;
}
)GLSL";

// Sword glows: the texture times a tint, added over what is behind.
constexpr const char* kSwordGlowFragment = R"GLSL(
uniform vec4 _TintColor;
void main() {
    vec4 c = MainTexel() * _TintColor * vColor;
    fragColor = vec4(c.rgb * c.a, c.a);
}
)GLSL";

// ---- Records --------------------------------------------------------------------------------

ShaderProperty Prop(std::string_view name, ShaderPropertyType type, Vector4 value = Vector4(0.0f)) {
    return {std::string(name), type, value};
}
ShaderProperty Tex(std::string_view name) { return Prop(name, ShaderPropertyType::Texture); }
ShaderProperty Col(std::string_view name, Color c = Color::White()) {
    return Prop(name, ShaderPropertyType::Color, c.ToVector());
}
ShaderProperty Flt(std::string_view name, float v) {
    return Prop(name, ShaderPropertyType::Float, Vector4(v, 0.0f, 0.0f, 0.0f));
}

// World programs draw opaque with depth, the interface's blend without depth or culling.
engine::ShaderProgramSource World(const char* fragment, ShaderBlend blend = ShaderBlend::Opaque) {
    const bool opaque = blend == ShaderBlend::Opaque;
    return {kWorldVertex, std::string(kWorldInputs) + fragment, blend, true, opaque,
            opaque ? ShaderCull::Back : ShaderCull::Off};
}
engine::ShaderProgramSource Ui(const char* fragment) {
    return {kUiVertex, std::string(kUiInputs) + fragment, ShaderBlend::Alpha, false, false, ShaderCull::Off};
}

// Lit programs: the world stage with normals; the body gets the key light.
engine::ShaderProgramSource Lit(const char* fragment) {
    return {std::string("#define WITH_NORMAL\n") + kWorldVertex, std::string(kWorldInputs) + kLitInputs + fragment,
            ShaderBlend::Opaque, true, true, ShaderCull::Back};
}

void Add(std::string_view name, std::vector<ShaderProperty> properties, int queue, engine::ShaderProgramSource source) {
    engine::Shader::RegisterProgram(std::string(name), std::move(properties), queue, std::move(source));
}

}  // namespace

void GameShaders::Register() {
    namespace q = engine::RenderQueue;
    using T = ShaderPropertyType;
    Add(str::kShaderScenery,
        {Col(str::kPropTopColor), Col(str::kPropBottomColor, Color::Black()), Flt(str::kPropHeight, 1.0f)},
        q::Geometry, World(kSceneryFragment));
    Add(str::kShaderSurface,
        {Tex(str::kPropMainTex), Col(str::kPropColor), Prop(str::kPropPlayerPos, T::Vector, Vector4(0, 0, 0, 5))},
        q::Transparent, World(kSurfaceFragment, ShaderBlend::Alpha));
    Add(str::kShaderUvMover, {Tex(str::kPropMainTex), Col(str::kPropColor), Prop(str::kPropSpeed, T::Vector)},
        q::Transparent, World(kUvMoverFragment, ShaderBlend::Alpha));
    Add(str::kShaderPaletteTint,
        {Tex(str::kPropMainTex), Col(str::kPropFromColor), Col(str::kPropToColor), Flt(str::kPropBlend, 0.0f)},
        q::Geometry, World(kPaletteTintFragment));
    Add(str::kShaderSwordTint,
        {Tex(str::kPropMainTex), Col(str::kPropColor), Col(str::kPropEmissionColor, Color::Black())}, q::Geometry,
        World(kSwordTintFragment));
    Add(str::kShaderUiGradient,
        {Tex(str::kPropMainTex), Col(str::kPropColorTop), Col(str::kPropColorMiddle), Col(str::kPropColorBottom)},
        q::Transparent, Ui(kUiGradientFragment));
    Add(str::kShaderUiGrey, {Tex(str::kPropMainTex)}, q::Transparent, Ui(kUiGreyFragment));
    Add(str::kShaderLoadingBlend,
        {Tex(str::kPropMainTex), Tex(str::kPropBlendTex), Flt(str::kLoadingOffsetProperty, -0.3f),
         Prop(str::kLoadingFlipProperty, T::Int)},
        q::Transparent, Ui(kLoadingBlendFragment));
    Add(str::kShaderUiVerticalClip,
        {Tex(str::kPropMainTex), Flt(str::kPropTopClip, 100000.0f), Flt(str::kPropBottomClip, -100000.0f)}, q::Transparent,
        {kUiVerticalClipVertex, std::string(kUiInputs) + kUiVerticalClipFragment, ShaderBlend::Alpha, false, false, ShaderCull::Off});
    Add(str::kShaderUiCameraOffset, {Tex(str::kPropMainTex), Prop(str::kPropCameraOffset, T::Vector)}, q::Transparent,
        Ui(kUiCameraOffsetFragment));
    Add(str::kShaderToon, {Tex(str::kPropMainTex), Col(str::kPropColor), Col(str::kPropShadeColor, Color(0.6f, 0.6f, 0.7f, 1.0f))},
        q::Geometry, Lit(kToonFragment));
    Add(str::kShaderHead,
        {Tex(str::kPropMainTex), Col(str::kPropColor), Col(str::kPropRimColor), Flt(str::kPropRimPower, 3.0f),
         Flt(str::kPropRimStrength, 0.3f), Flt(str::kPropBrightness, 1.0f), Flt(str::kPropSaturation, 1.0f),
         Flt(str::kPropBlush, 0.0f), Flt(str::kPropShadeStrength, 0.35f), Flt(str::kPropLightTilt, 0.0f)},
        q::Geometry, Lit(kHeadFragment));
    Add(str::kShaderReflection,
        {Tex(str::kPropMainTex), Col(str::kPropColor), Tex(str::kPropReflectionTex), Flt(str::kPropReflectivity, 0.3f)},
        q::Geometry, Lit(kReflectionFragment));
    Add(str::kShaderModifyColor, {Tex(str::kPropMainTex), Tex(str::kPropPaletteTex), Flt(str::kPropPaletteIndex, 1.0f)},
        q::Geometry, World(kModifyColorFragment));
    Add(str::kShaderSwordGlow, {Tex(str::kPropMainTex), Col(str::kPropTintColor)}, q::Transparent,
        World(kSwordGlowFragment, ShaderBlend::Additive));
}

}  // namespace core
