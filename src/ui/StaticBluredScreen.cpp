/*
 * Takes a blurred still of a camera's picture and shows it as this raw image's texture. Capture
 * prepares the target texture, has Record fill a command buffer, attaches that buffer to the
 * camera and starts ShowAtFrameEnd, which detaches it and puts the result on screen. The methods
 * share the target, the pending buffer, the camera it is attached to and an outgoing texture of
 * another size. Release drops all of these textures and buffers and can be called while a capture
 * is pending.
 */
#include "src/ui/StaticBluredScreen.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/gameplay/Gamer.h"
#include "src/ui/UiStrings.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(StaticBluredScreen, engine::ui::RawImage)

namespace {
// Shader property ids shared by all instances; zero until the first capture looks them up.
int copyId = 0, target1Id = 0, target2Id = 0;

engine::Camera* LevelCamera() {
    gameplay::Gamer* gamer = gameplay::Gamer::Instance();
    return gamer != nullptr ? gamer->MainCamera.Get() : nullptr;
}

// The power of two nearest to `value` (ties go up); 1 for anything below 2.
int ClosestPowerOfTwo(int value) {
    if (value < 2) return 1;
    int next = 1;
    while (next < value) next <<= 1;
    const int prev = next >> 1;
    // 960 lies 448 above 512 and 64 below 1024, so it becomes 1024; 6 is 2 away from both 4 and 8
    // and goes up to 8.
    return value - prev < next - value ? prev : next;
}
}  // namespace

void StaticBluredScreen::DeclareFields(engine::FieldList<StaticBluredScreen>& f) {
    f.Add("m_Blur", &StaticBluredScreen::m_Blur);
    f.Add("m_BlurMode", &StaticBluredScreen::m_BlurMode);
    f.Add("m_DesamplingRate", &StaticBluredScreen::m_DesamplingRate);
    f.Add("m_ReductionRate", &StaticBluredScreen::m_ReductionRate);
    f.Add("m_FilterMode", &StaticBluredScreen::m_FilterMode);
    f.Add("m_EffectMaterial", &StaticBluredScreen::m_EffectMaterial);
    f.Add("m_Iterations", &StaticBluredScreen::m_Iterations);
    f.Add("m_KeepCanvasSize", &StaticBluredScreen::m_KeepCanvasSize);
}

void StaticBluredScreen::Awake() {
    RawImage::Awake();
    // Templates are settings too: hold them to the same ranges as the setters.
    setBlur(m_Blur);
    setIterations(m_Iterations);
}

std::pair<int, int> StaticBluredScreen::GetDesamplingSize(DesamplingRate rate) const {
    const engine::Camera* camera = nullptr;
    if (auto* canvas = GetComponentInParent<engine::ui::Canvas>()) {
        if (engine::ui::Canvas* root = canvas->RootCanvas()) camera = dynamic_cast<engine::Camera*>(root->WorldCamera());
    }
    if (camera == nullptr) camera = LevelCamera();
    int w = camera != nullptr ? camera->PixelWidth() : 1;
    int h = camera != nullptr ? camera->PixelHeight() : 1;
    // The sides are rounded separately, so the aspect ratio can change: a divisor of 2 turns 1920
    // x 1080 into 960 x 540 and then 1024 x 512.
    if (rate != DesamplingRate::None) {
        w = ClosestPowerOfTwo(w / static_cast<int>(rate));
        h = ClosestPowerOfTwo(h / static_cast<int>(rate));
    }
    return {w, h};
}

void StaticBluredScreen::Capture(engine::Camera* camera) {
    if (camera == nullptr) camera = LevelCamera();
    if (camera == nullptr) {
        engine::Log::Error("[ui] blurred capture without a camera: " + GetGameObject().Name());
        return;
    }
    camera_ = camera;
    if (copyId == 0) {
        copyId = engine::Shader::PropertyToID(std::string(str::kBlurCopyTarget));
        target1Id = engine::Shader::PropertyToID(std::string(str::kBlurTarget1));
        target2Id = engine::Shader::PropertyToID(std::string(str::kBlurTarget2));
    }
    const auto [w, h] = GetDesamplingSize(m_DesamplingRate);
    // The image may still be showing the old texture, so it is parked until the frame ends rather
    // than released now. The move empties captured_, which makes the next step create one of the
    // new size.
    if (captured_ && (captured_->Width() != w || captured_->Height() != h)) previous_ = std::move(captured_);
    if (!captured_) {
        captured_ = engine::RenderTexture::Create(w, h, 0, engine::RenderTextureFormat::ARGB32);
        captured_->filterMode = m_FilterMode;
        captured_->wrapMode = engine::WrapMode::Clamp;
    }
    // Needs captured_ and the ids from above. The buffer is dropped at frame end, so a capture in
    // a later frame records again with the current settings.
    if (!buffer_) Record(*camera);
    camera->AddCommandBuffer(kCaptureEvent, buffer_);
    // Under a canvas the task runs on the root's scaler, or on the root itself, instead of on this
    // component.
    engine::Component* host = this;
    if (auto* canvas = GetComponentInParent<engine::ui::Canvas>()) {
        engine::ui::Canvas* root = canvas->RootCanvas();
        if (root == nullptr) root = canvas;
        auto* scaler = root->GetComponent<engine::ui::CanvasScaler>();
        host = scaler != nullptr ? static_cast<engine::Component*>(scaler) : root;
    }
    host->StartTask(ShowAtFrameEnd(this));
    if (m_KeepCanvasSize) {
        auto* self = dynamic_cast<engine::ui::RectTransform*>(&GetTransform());
        auto* canvas = GetComponentInParent<engine::ui::Canvas>();
        engine::ui::Canvas* root = canvas != nullptr ? canvas->RootCanvas() : nullptr;
        auto* rootRect = root != nullptr ? dynamic_cast<engine::ui::RectTransform*>(&root->GetTransform()) : nullptr;
        if (self != nullptr && rootRect != nullptr) {
            const engine::Rect size = rootRect->GetRect();
            self->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Horizontal, size.width);
            self->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, size.height);
        }
    }
}

void StaticBluredScreen::Record(engine::Camera& camera) {
    const std::shared_ptr<engine::Material>& material = effectMaterial();
    const std::string name = material ? material->Name() : std::string(str::kBlurFallbackName);
    buffer_ = std::make_shared<engine::CommandBuffer>(name);
    captured_->SetName(name);
    const int blurVector = engine::Shader::PropertyToID(std::string(str::kBlurVector));
    buffer_->GetTemporaryRT(copyId, camera.PixelWidth(), camera.PixelHeight(), 0, m_FilterMode);
    buffer_->Blit(engine::BuiltinTarget::CurrentActive, copyId);
    // The last component is 1 for the first pass and 0 for the later ones. Both values are set
    // through the buffer because its commands run in recorded order when the camera reaches the
    // event, not during this method.
    buffer_->SetGlobalVector(blurVector, engine::Vector4(0.0f, 0.0f, m_Blur, 1.0f));
    if (!material) {
        buffer_->Blit(copyId, captured_);
        buffer_->ReleaseTemporaryRT(copyId);
        passes_ = 1;
        return;
    }
    const auto [w2, h2] = GetDesamplingSize(m_ReductionRate);
    buffer_->GetTemporaryRT(target1Id, w2, h2, 0, m_FilterMode);
    buffer_->Blit(copyId, target1Id, material);
    buffer_->ReleaseTemporaryRT(copyId);
    buffer_->SetGlobalVector(blurVector, engine::Vector4(0.0f, 0.0f, m_Blur, 0.0f));
    if (m_Iterations >= 2) {
        buffer_->GetTemporaryRT(target2Id, w2, h2, 0, m_FilterMode);
        // Passes alternate between the targets: 3 iterations go copy to 1, 1 to 2, 2 to 1, so an
        // odd count ends in target1 and an even one in target2. At least one iteration is
        // required, as 0 would select target2 without allocating it.
        for (int i = 1; i < m_Iterations; ++i) {
            if (i % 2 == 1) buffer_->Blit(target1Id, target2Id, material);
            else buffer_->Blit(target2Id, target1Id, material);
        }
    }
    buffer_->Blit(m_Iterations % 2 == 1 ? target1Id : target2Id, captured_);
    buffer_->ReleaseTemporaryRT(target1Id);
    if (m_Iterations > 1) buffer_->ReleaseTemporaryRT(target2Id);
    passes_ = m_Iterations;
}

engine::Task StaticBluredScreen::ShowAtFrameEnd(engine::Ref<StaticBluredScreen> self) {
    co_await engine::WaitForEndOfFrame();
    // The task's host can outlive this component, so the reference is checked after the wait.
    if (!self) co_return;
    if (self->buffer_) {
        // Left attached, the buffer would run again whenever the camera renders.
        if (self->camera_) self->camera_->RemoveCommandBuffer(kCaptureEvent, self->buffer_);
        self->buffer_.reset();
    }
    if (self->previous_) {
        self->previous_->Release();
        self->previous_.reset();
    }
    // If Release(true) ran during the wait, captured_ is empty and the image is left without a
    // texture.
    self->SetTexture(self->captured_);
}

void StaticBluredScreen::Release() { Release(true); }

// With false the captured picture stays, and only the pending buffer and the parked texture go.
void StaticBluredScreen::Release(bool captured) {
    if (captured && captured_) {
        // Taken off the image first, so that it does not refer to a released texture.
        SetTexture(nullptr);
        captured_->Release();
        captured_.reset();
    }
    if (buffer_) {
        if (camera_) camera_->RemoveCommandBuffer(kCaptureEvent, buffer_);
        buffer_.reset();
    }
    if (previous_) {
        previous_->Release();
        previous_.reset();
    }
}

void StaticBluredScreen::OnDestroy() {
    // The camera can outlive this component, so a pending buffer has to be detached from it here.
    Release(true);
    RawImage::OnDestroy();
}

// Emits an empty mesh when there is nothing to see: no texture yet, or an alpha below one 8-bit
// step, such as 0.003 against about 0.0039.
void StaticBluredScreen::OnPopulateMesh(engine::ui::VertexHelper& vh) {
    constexpr float kMinAlpha = 1.0f / 255.0f;
    if (GetTexture() && GetColor().a >= kMinAlpha) {
        RawImage::OnPopulateMesh(vh);
        return;
    }
    vh.Clear();
}

}  // namespace ui
