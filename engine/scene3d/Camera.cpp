/*
 * Holds the shared screen values and turns points between world, viewport and pixels for each
 * camera. The target's size feeds PixelRect, which feeds Aspect and so the projection; together
 * with the view matrix these drive the conversions. They are worked out on demand, so a changed
 * resolution, target or transform counts at the next call, unless an aspect or matrix was set by
 * hand. Cameras enter a shared list when constructed and leave it when destroyed, and Main and
 * AllCameras search that list. Drawing itself is handed to the current RenderPipeline.
 */
#include "engine/scene3d/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/RenderPipeline.h"
#include "engine/scene3d/Screen.h"

namespace engine {

// ---- Screen --------------------------------------------------------------------------------

namespace {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 320.0f;
    // While false, `safeArea` is not read and the safe area follows the resolution.
    bool safeAreaSet = false;
    Rect safeArea{0, 0, 1080, 1920};
};
ScreenState& ScreenValues() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::Width() { return ScreenValues().width; }
int Screen::Height() { return ScreenValues().height; }
float Screen::Dpi() { return ScreenValues().dpi; }
// With no area set, a resolution of 800 by 600 gives (0, 0, 800, 600). Once one is set, later
// resolution changes leave it as it is.
Rect Screen::SafeArea() {
    const ScreenState& s = ScreenValues();
    return s.safeAreaSet ? s.safeArea
                         : Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
}
void Screen::SetResolution(int width, int height) {
    // At least one pixel each way, so sizes taken from the screen are never zero.
    ScreenValues().width = std::max(1, width);
    ScreenValues().height = std::max(1, height);
}
// NaN fails the comparison as well, so it falls back to 320 like zero and negative values.
void Screen::SetDpi(float dpi) { ScreenValues().dpi = dpi > 0.0f ? dpi : 320.0f; }
void Screen::SetSafeArea(const Rect& area) {
    ScreenValues().safeArea = area;
    ScreenValues().safeAreaSet = true;
}
// Also drops a safe area set earlier, as the flag returns to false.
void Screen::Reset() { ScreenValues() = ScreenState{}; }

// ---- Camera --------------------------------------------------------------------------------

const char* CameraEventName(CameraEvent event) {
    // Looked up by the event's numeric value, so the names must stay in the enum's order. A value
    // past the table gives "?".
    static constexpr const char* names[] = {"BeforeDepthTexture", "AfterDepthTexture",  "BeforeForwardOpaque",
                                            "AfterForwardOpaque", "BeforeSkybox",       "AfterSkybox",
                                            "BeforeForwardAlpha", "AfterForwardAlpha",  "BeforeImageEffects",
                                            "AfterImageEffects",  "AfterEverything"};
    const auto i = static_cast<std::size_t>(event);
    return i < std::size(names) ? names[i] : "?";
}

namespace {
// Plain pointers in order of construction; the list owns none of them.
std::vector<Camera*>& CameraList() {
    static std::vector<Camera*> list;
    return list;
}
std::uint64_t& CameraCounter() {
    static std::uint64_t n = 0;
    return n;
}
bool& InvertCullingFlag() {
    static bool invert = false;
    return invert;
}
}  // namespace

// The unnamed parameter only selects this overload by type; its value is not used.
inline auto EnumNames(CameraClearFlags) {
    return std::array<std::pair<const char*, CameraClearFlags>, 4>{{{"Skybox", CameraClearFlags::Skybox},
                                                                    {"SolidColor", CameraClearFlags::SolidColor},
                                                                    {"Depth", CameraClearFlags::Depth},
                                                                    {"Nothing", CameraClearFlags::Nothing}}};
}

ENGINE_DEFINE_COMPONENT(Camera, Component)

Camera::Camera() : order_(++CameraCounter()) { CameraList().push_back(this); }

// Without this the list would keep a dangling pointer that Main and AllCameras would follow.
Camera::~Camera() { std::erase(CameraList(), this); }

// The first match in construction order wins, whatever its depth. Cameras marked destroyed can
// still be listed until their destructor runs, so they are passed over. Null when none qualifies.
Camera* Camera::Main() {
    for (Camera* c : CameraList()) {
        if (!c->IsDestroyed() && c->IsActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

namespace {
Camera*& CurrentCamera() {
    static Camera* current = nullptr;
    return current;
}
}  // namespace

Camera* Camera::Current() { return CurrentCamera(); }

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    for (Camera* c : CameraList()) {
        if (!c->IsDestroyed() && c->IsActiveAndEnabled()) out.push_back(c);
    }
    // Lower depths come first, and the stable sort keeps construction order among equals: A, B, C
    // with depths 1, 0, 1 come out as B, A, C.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return out;
}

void Camera::SetFieldOfView(float degrees) {
    // clamp would let NaN through, so values that are not finite become 60 first. The limits keep
    // the tangent of half the angle above zero and finite for the projection.
    fieldOfView_ = std::isfinite(degrees) ? std::clamp(degrees, 0.00001f, 179.0f) : 60.0f;
}

Rect Camera::TargetPixelSize() const {
    // The colour buffer's texture comes before the target texture, and the screen is used when
    // neither is set.
    if (colorBuffer_.texture) {
        return {0, 0, static_cast<float>(colorBuffer_.texture->Width()), static_cast<float>(colorBuffer_.texture->Height())};
    }
    if (target_) return {0, 0, static_cast<float>(target_->Width()), static_cast<float>(target_->Height())};
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Rect Camera::PixelRect() const {
    const Rect full = TargetPixelSize();
    // Parts of the viewport outside 0..1 are cut off, as a viewport cannot leave its target.
    const float x0 = std::clamp(rect_.x, 0.0f, 1.0f), y0 = std::clamp(rect_.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect_.XMax(), 0.0f, 1.0f), y1 = std::clamp(rect_.YMax(), 0.0f, 1.0f);
    // On a 1080-pixel-wide target, x = -0.5 with width 1 leaves 0 to 0.5, so 540 pixels from the
    // left edge. A viewport wholly outside comes out with zero width or height.
    return {x0 * full.width, y0 * full.height, (x1 - x0) * full.width, (y1 - y0) * full.height};
}

// Rounded, not cut, so a product such as 359.9999 gives 360.
int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const {
    // A positive value was set by hand and wins over the viewport. Otherwise 1080 by 1920 gives
    // 0.5625, and a viewport without height gives 1 to avoid a division by zero.
    if (aspect_ > 0.0f) return aspect_;
    const Rect r = PixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
    target_ = std::move(texture);
    // Old buffers must go, as TargetPixelSize would go on preferring their size to the new
    // texture's. A null texture sends the camera back to the screen's size.
    colorBuffer_ = {};
    depthBuffer_ = {};
}

void Camera::SetTargetBuffers(const RenderBuffer& color, const RenderBuffer& depth) {
    colorBuffer_ = color;
    depthBuffer_ = depth;
    // Keeps the target in step with the colour buffer; one without a texture leaves the target
    // null.
    target_ = color.texture;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    if (viewOverridden_) return view_;
    const Transform& t = GetTransform();
    // Built from position and rotation only, so a scaled object does not stretch its camera's
    // view. For an unrotated camera at the origin, a point at z = 5 ends up at z = -5 in view
    // space.
    const Matrix4x4 placement = glm::translate(Matrix4x4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    // Our forward is +Z; view space looks down -Z.
    return glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(placement);
}

// From here on the view ignores the transform, and the point conversions use this matrix too.
void Camera::SetWorldToCameraMatrix(const Matrix4x4& m) {
    view_ = m;
    viewOverridden_ = true;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (projectionOverridden_) return projection_;
    const float aspect = Aspect();
    if (orthographic_) {
        // The size is half the height: 5 with an aspect of 0.5 shows a volume 10 high and 5 wide.
        const float h = orthographicSize_;
        return glm::orthoRH_NO(-h * aspect, h * aspect, -h, h, near_, far_);
    }
    return glm::perspectiveRH_NO(glm::radians(fieldOfView_), aspect, near_, far_);
}

void Camera::SetProjectionMatrix(const Matrix4x4& m) {
    projection_ = m;
    projectionOverridden_ = true;
}

// Expects the plane in view space and changes only the depth row, so points keep their place on
// screen.
Matrix4x4 Camera::CalculateObliqueMatrix(const Vector4& clipPlane) const {
    Matrix4x4 p = ProjectionMatrix();
    auto sgn = [](float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); };
    // The corner of the view volume opposite the plane, in view space; the new near plane goes
    // through the clip plane and keeps that corner on the far plane.
    const Vector4 q = glm::inverse(p) * Vector4(sgn(clipPlane.x), sgn(clipPlane.y), 1.0f, 1.0f);
    // The scale makes dot(c, q) equal 2. The corner has clip w = 1, so its new depth is 2 - 1 = 1,
    // the far plane; a point on the clip plane has dot 0, so its depth is -w, the near plane. The
    // plane must not pass through q, or this divides by zero.
    const Vector4 c = clipPlane * (2.0f / glm::dot(clipPlane, q));
    // Third row = c - fourth row (GLM is column-major: row r of column i is p[i][r]).
    for (int i = 0; i < 4; ++i) p[i][2] = c[i] - p[i][3];
    return p;
}

bool Camera::InvertCulling() { return InvertCullingFlag(); }
// One flag for all cameras, so a value set for one holds for the rest until it is set back.
void Camera::SetInvertCulling(bool invert) { InvertCullingFlag() = invert; }

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector4 viewPoint = WorldToCameraMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = ProjectionMatrix() * viewPoint;
    const Rect r = PixelRect();
    // Keeps a point level with the camera from dividing by zero.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const float nx = clip.x / w, ny = clip.y / w;
    // The z returned is the distance in front of the camera along its view axis, negative behind
    // it. x and y are filled in even then, so callers must check z before using them.
    return {r.x + (nx + 1.0f) * 0.5f * r.width, r.y + (ny + 1.0f) * 0.5f * r.height, -viewPoint.z};
}

// Undoes WorldToScreenPoint, so `screen.z` is a distance from the camera and not a depth from 0 to
// 1. A viewport without width or height is treated as if the point were at its centre.
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Rect r = PixelRect();
    const float nx = r.width > 0.0f ? (screen.x - r.x) / r.width * 2.0f - 1.0f : 0.0f;
    const float ny = r.height > 0.0f ? (screen.y - r.y) / r.height * 2.0f - 1.0f : 0.0f;
    const Matrix4x4 proj = ProjectionMatrix();
    // The clip depth of a point `screen.z` in front of the camera.
    const Vector4 depthClip = proj * Vector4(0.0f, 0.0f, -screen.z, 1.0f);
    const float nz = std::abs(depthClip.w) > 1e-12f ? depthClip.z / depthClip.w : 0.0f;
    const Matrix4x4 inv = glm::inverse(proj * WorldToCameraMatrix());
    const Vector4 world = inv * Vector4(nx, ny, nz, 1.0f);
    // Dividing by w undoes the perspective.
    return std::abs(world.w) > 1e-12f ? Vector3(world) / world.w : Vector3(world);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = PixelRect();
    // A viewport from 0 to 540 turns pixel 270 into 0.5. Points outside give values below 0 or
    // above 1, as nothing is clamped.
    return {r.width > 0.0f ? (screen.x - r.x) / r.width : 0.0f, r.height > 0.0f ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = PixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    // Both points share the pixel and differ only in depth, so the line through them is what that
    // pixel sees, in perspective and orthographic views alike. The ray starts on the near plane,
    // not at the camera's position.
    const Vector3 nearPoint = ScreenToWorldPoint(Vector3(screen.x, screen.y, near_));
    const Vector3 farPoint = ScreenToWorldPoint(Vector3(screen.x, screen.y, far_));
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const { return ScreenPointToRay(ViewportToScreenPoint(viewport)); }

void Camera::Render() { RenderPipeline::Current().RenderCamera(*this); }

void Camera::AddCommandBuffer(CameraEvent event, std::shared_ptr<CommandBuffer> buffer) {
    // Count and values above it are no valid index into `buffers_`.
    if (!buffer || event >= CameraEvent::Count) return;
    buffers_[static_cast<std::size_t>(event)].push_back(std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent event, const std::shared_ptr<CommandBuffer>& buffer) {
    if (event >= CameraEvent::Count) return;
    // Removes every entry of this buffer, since adding the same one twice stores it twice.
    std::erase(buffers_[static_cast<std::size_t>(event)], buffer);
}

void Camera::RemoveCommandBuffers(CameraEvent event) {
    if (event >= CameraEvent::Count) return;
    buffers_[static_cast<std::size_t>(event)].clear();
}

void Camera::RemoveAllCommandBuffers() {
    for (auto& list : buffers_) list.clear();
}

const std::vector<std::shared_ptr<CommandBuffer>>& Camera::GetCommandBuffers(CameraEvent event) const {
    // Gives the returned reference something lasting to point at for an invalid event. For valid
    // ones it is the live list, so adding or removing buffers while walking it can invalidate
    // iterators.
    static const std::vector<std::shared_ptr<CommandBuffer>> none;
    if (event >= CameraEvent::Count) return none;
    return buffers_[static_cast<std::size_t>(event)];
}

void Camera::CaptureNextFrame(std::shared_ptr<RenderTexture> target) {
    // Requests queue up, so a second call does not replace the first; null is ignored.
    if (target) captures_.push_back(std::move(target));
}

// Shared by all cameras; a handler tells them apart by the camera it is passed.
Event<Camera&>& Camera::OnPreCullEvent() {
    static Event<Camera&> e;
    return e;
}
Event<Camera&>& Camera::OnPreRenderEvent() {
    static Event<Camera&> e;
    return e;
}
Event<Camera&>& Camera::OnPostRenderEvent() {
    static Event<Camera&> e;
    return e;
}

void Camera::DeclareFields(FieldList<Camera>& f) {
    // The names are bound to the members themselves and not to setters such as SetFieldOfView with
    // its limits. Matrices set by hand, the viewport and the aspect are not listed.
    f.Add("fieldOfView", &Camera::fieldOfView_);
    f.Add("nearClipPlane", &Camera::near_);
    f.Add("farClipPlane", &Camera::far_);
    f.Add("orthographic", &Camera::orthographic_);
    f.Add("orthographicSize", &Camera::orthographicSize_);
    f.Add("depth", &Camera::depth_);
    f.Add("cullingMask", &Camera::cullingMask_);
    f.Add("clearFlags", &Camera::clearFlags_);
    f.Add("backgroundColor", &Camera::background_);
    f.Add("targetTexture", &Camera::target_);
}

void Camera::SetCurrent(Camera* camera) { CurrentCamera() = camera; }

}  // namespace engine
