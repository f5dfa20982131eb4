#pragma once
// src/ui/StaticBluredScreen.h — a still, blurred picture of what a camera rendered.
//
// Capture(camera) records a command buffer on the camera's after-everything point: the frame is
// copied, drawn through the effect material into reduced power-of-two targets for m_Iterations
// passes (two targets at most, used in turn) and copied into the captured texture; at the end of
// that frame a task detaches the buffer and shows the texture. Without a material the picture is
// an unblurred copy. The picture does not follow the scene afterwards. The capture task runs on
// the root canvas's scaler, so it completes whatever happens to this element meanwhile.
// Main thread only.

#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/CommandBuffer.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/RenderTexture.h"
#include "engine/ui/Image.h"

namespace ui {

enum class BlurMode : int { None = 0, Fast = 1, Medium = 2, Detail = 3 };
enum class DesamplingRate : int { None = 0, x1 = 1, x2 = 2, x4 = 4, x8 = 8 };

class StaticBluredScreen : public engine::ui::RawImage {
    ENGINE_COMPONENT(StaticBluredScreen)
public:
    static constexpr engine::CameraEvent kCaptureEvent = engine::CameraEvent::AfterEverything;
    static void DeclareFields(engine::FieldList<StaticBluredScreen>& f);

    // Records and schedules one capture of `camera` (null: the level's main camera); without any
    // camera nothing happens (logged).
    void Capture(engine::Camera* camera);
    // Clears the picture and lets go of the captured texture, the command buffer and an old texture.
    void Release();
    // A target's size for `rate`: the pixel size of the camera drawing the root canvas (else the
    // level's), each side the nearest power of two of side / rate unless the rate is None.
    std::pair<int, int> GetDesamplingSize(DesamplingRate rate) const;

    float blur() const { return m_Blur; }
    void setBlur(float value) { m_Blur = value < 0.0f ? 0.0f : (value > 4.0f ? 4.0f : value); }
    BlurMode blurMode() const { return m_BlurMode; }
    void setBlurMode(BlurMode mode) { m_BlurMode = mode; }
    DesamplingRate desamplingRate() const { return m_DesamplingRate; }
    void setDesamplingRate(DesamplingRate rate) { m_DesamplingRate = rate; }
    DesamplingRate reductionRate() const { return m_ReductionRate; }
    void setReductionRate(DesamplingRate rate) { m_ReductionRate = rate; }
    engine::FilterMode filterMode() const { return m_FilterMode; }
    void setFilterMode(engine::FilterMode mode) { m_FilterMode = mode; }
    int iterations() const { return m_Iterations; }
    // At least one pass: fewer would read a target that was never drawn.
    void setIterations(int value) { m_Iterations = value < 1 ? 1 : value; }
    bool keepCanvasSize() const { return m_KeepCanvasSize; }
    void setKeepCanvasSize(bool keep) { m_KeepCanvasSize = keep; }
    const std::shared_ptr<engine::RenderTexture>& capturedTexture() const { return captured_; }
    virtual const std::shared_ptr<engine::Material>& effectMaterial() const { return m_EffectMaterial; }
    void setEffectMaterial(std::shared_ptr<engine::Material> material) { m_EffectMaterial = std::move(material); }
    // Blur passes in the recorded buffer; the recorded buffer while a capture waits for its frame end.
    int PassesRecorded() const { return passes_; }
    const std::shared_ptr<engine::CommandBuffer>& Buffer() const { return buffer_; }
    engine::Camera* CaptureCamera() const { return camera_.Get(); }

    void Awake() override;
    void OnDestroy() override;

protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

private:
    void Release(bool captured);
    void Record(engine::Camera& camera);
    engine::Task ShowAtFrameEnd(engine::Ref<StaticBluredScreen> self);

    float m_Blur = 1.0f;
    BlurMode m_BlurMode = BlurMode::Medium;
    DesamplingRate m_DesamplingRate = DesamplingRate::x1;
    DesamplingRate m_ReductionRate = DesamplingRate::x1;
    engine::FilterMode m_FilterMode = engine::FilterMode::Bilinear;
    std::shared_ptr<engine::Material> m_EffectMaterial;
    int m_Iterations = 1;
    bool m_KeepCanvasSize = true;

    engine::Ref<engine::Camera> camera_;
    std::shared_ptr<engine::RenderTexture> captured_;
    std::shared_ptr<engine::RenderTexture> previous_;
    std::shared_ptr<engine::CommandBuffer> buffer_;
    int passes_ = 1;
};

}  // namespace ui
