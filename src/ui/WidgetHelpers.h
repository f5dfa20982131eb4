#pragma once
// src/ui/WidgetHelpers.h — small behaviours that templates carry: decoration lines sized to a
// text, delayed and repeated animations, rotators, fever effect switches, the frame-rate meter,
// the camera offset handed to a material, and the receiver of exported song files.
//
// Sections: LineGetSize · LinePointsSizer · SizeSetter · DelayEnableAnim · AnimatorDelayer ·
//           AnimatorSpace · RotateObj · Rotator · SongCoverRotate · FeverEffectShow · SetFeverEnd ·
//           ShowFPS · MaterialCameraOffset · SongImporter
//
// Times are in seconds, angles in degrees, sizes in layout units. Delayed calls are invokes of
// their component: destroying it drops them.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ui {

// (0, 0) without a text; else the text's preferred size (measured now), its height capped at
// the height of `owner`'s own rectangle.
engine::Vector2 TextPreferredSize(engine::ui::Text* text, const engine::GameObject& owner);

// ---- LineGetSize --------------------------------------------------------------------------------

// Keeps `LinePoint` as wide as the text of its object (capped at the text's rectangle); follows
// the text's vertex rebuilds from creation on.
class LineGetSize : public engine::Component {
    ENGINE_COMPONENT(LineGetSize)
public:
    static void DeclareFields(engine::FieldList<LineGetSize>& f);
    void Awake() override;
    void OnDestroy() override;
    engine::Vector2 GetSize() const;
    void AutoPointPosition();

    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::RectTransform> LinePoint;

private:
    int token_ = 0;
};

// ---- LinePointsSizer ----------------------------------------------------------------------------

// Places `leftPoint` and `rightPoint` `offset` beyond the text's edges (the width capped at the
// text's rectangle); follows the text's layout rebuilds from its start on.
class LinePointsSizer : public engine::Component {
    ENGINE_COMPONENT(LinePointsSizer)
public:
    static void DeclareFields(engine::FieldList<LinePointsSizer>& f);
    void Start() override;
    void OnDestroy() override;
    engine::Vector2 GetSize() const;
    void AutoPointPosition();

    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::RectTransform> leftPoint;
    engine::Ref<engine::ui::RectTransform> rightPoint;
    float offset = 0.0f;

private:
    int token_ = 0;
};

// ---- SizeSetter ---------------------------------------------------------------------------------

// Carried by spawned level objects; the spawner calls SetSize(0), which changes nothing.
class SizeSetter : public engine::Component {
    ENGINE_COMPONENT(SizeSetter)
public:
    static void DeclareFields(engine::FieldList<SizeSetter>& f);
    void SetSize(float size);

    engine::Ref<engine::ParticleSystem> particle;
    int type = 0;
};

// ---- DelayEnableAnim ----------------------------------------------------------------------------

// Hides `target` when made and shows it `delay` seconds after the start.
class DelayEnableAnim : public engine::Component {
    ENGINE_COMPONENT(DelayEnableAnim)
public:
    static void DeclareFields(engine::FieldList<DelayEnableAnim>& f);
    static void DeclareMethods(engine::MethodList<DelayEnableAnim>& m);
    void Awake() override;
    void Start() override;
    void FinishAction();

    float delay = 0.0f;
    engine::Ref<engine::GameObject> target;
};

// ---- AnimatorDelayer ----------------------------------------------------------------------------

// On every enable hides the animation's object and starts it `delay` seconds later at `speed`;
// at its first start scatters `randomTransforms` once.
class AnimatorDelayer : public engine::Component {
    ENGINE_COMPONENT(AnimatorDelayer)
public:
    static void DeclareFields(engine::FieldList<AnimatorDelayer>& f);
    static void DeclareMethods(engine::MethodList<AnimatorDelayer>& m);
    void OnEnable() override;
    void Start() override;
    void AnimatorStart();

    float delay = 0.0f;
    float speed = 1.0f;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::ui::RectTransform>> randomTransforms;
    float randomX = 1.0f;
    float randomY = 1.0f;
};

// ---- AnimatorSpace ------------------------------------------------------------------------------

// From its start: plays the animation, waits m_animDuration / m_speed, waits m_delayTime, and
// again, with the waits fixed at the start.
class AnimatorSpace : public engine::Component {
    ENGINE_COMPONENT(AnimatorSpace)
public:
    static void DeclareFields(engine::FieldList<AnimatorSpace>& f);
    void Start() override;

    engine::Ref<engine::Animator> m_animator;
    float m_animDuration = 1.0f;
    float m_delayTime = 2.0f;
    float m_speed = 1.0f;

private:
    engine::Task Loop(float play, float pause);
};

// ---- Rotators -----------------------------------------------------------------------------------

// Turns its object by (x, y, z) degrees about its own axes every frame.
class RotateObj : public engine::Component {
    ENGINE_COMPONENT(RotateObj)
public:
    static void DeclareFields(engine::FieldList<RotateObj>& f);
    void Update() override;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// While enabled: Rotate at once, then every 0.0167 seconds.
class Rotator : public engine::Component {
    ENGINE_COMPONENT(Rotator)
public:
    static constexpr float kInterval = 0.0167f;
    static void DeclareFields(engine::FieldList<Rotator>& f);
    static void DeclareMethods(engine::MethodList<Rotator>& m);
    void OnEnable() override;
    void OnDisable() override;
    // Adds (x, y, z) to the local Euler angles.
    void Rotate();

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Turns its object by -speed degrees about its own z axis every frame.
class SongCoverRotate : public engine::Component {
    ENGINE_COMPONENT(SongCoverRotate)
public:
    static void DeclareFields(engine::FieldList<SongCoverRotate>& f);
    void Update() override;

    float speed = 0.001f;
};

// ---- Fever effects ------------------------------------------------------------------------------

// At its start shows or hides its object by the developer switch of each fever effect it belongs
// to; the last set flag decides.
class FeverEffectShow : public engine::Component {
    ENGINE_COMPONENT(FeverEffectShow)
public:
    static void DeclareFields(engine::FieldList<FeverEffectShow>& f);
    void Start() override;
    void Update() override {}

    bool qiuliu1 = false;
    bool qiuliu2 = false;
    bool shandian = false;
};

// After CountDown, `intervalTime` seconds of frames end the in-game fever animation.
class SetFeverEnd : public engine::Component {
    ENGINE_COMPONENT(SetFeverEnd)
public:
    static void DeclareFields(engine::FieldList<SetFeverEnd>& f);
    static void DeclareMethods(engine::MethodList<SetFeverEnd>& m);
    void Update() override;
    // Starts the count-down; a second call while running keeps the time gathered.
    void CountDown();
    // Hides the in-game view's fever animation object when the in-game window exists.
    void FeverEnd();
    bool Running() const { return running_; }

    float intervalTime = 1.0f;

private:
    float elapsed_ = 0.0f;
    bool running_ = false;
};

// ---- ShowFPS ------------------------------------------------------------------------------------

// Measures the frame rate every f_UpdateInterval seconds of real time; writes it into the
// interface root's frame-rate text while the tuning shows it.
class ShowFPS : public engine::Component {
    ENGINE_COMPONENT(ShowFPS)
public:
    static void DeclareFields(engine::FieldList<ShowFPS>& f);
    void Start() override;
    void Update() override;
    float Fps() const { return fps_; }

    float f_UpdateInterval = 0.5f;

private:
    float lastInterval_ = 0.0f;
    int frames_ = 0;
    float fps_ = 0.0f;
};

// ---- MaterialCameraOffset -----------------------------------------------------------------------

// At its start hands its image's material the offset from the interface camera to the object.
class MaterialCameraOffset : public engine::Component {
    ENGINE_COMPONENT(MaterialCameraOffset)
public:
    void Start() override;

    engine::Ref<engine::ui::Image> image;
};

// ---- SongImporter -------------------------------------------------------------------------------

// The receiver of the platform's exported song files, on an object of a fixed name.
// onSongExportFinish takes only a decodable regular file directly inside ExportFolder() whose
// name is one plain path element; anything else opens nothing and warns without the path.
class SongImporter : public engine::Component {
    ENGINE_COMPONENT(SongImporter)
public:
    static void DeclareMethods(engine::MethodList<SongImporter>& m);
    static inline engine::Ref<SongImporter> _Instance;

    // Finds or makes the receiver when there is none.
    static void Initialize();
    static void Import() { Initialize(); }
    // The folder the platform exports song files to (made when missing).
    static std::filesystem::path ExportFolder();
    // The file inside ExportFolder() that `path` names, or empty when it is refused.
    static std::filesystem::path CheckExportedFile(const std::string& path);

    void onSongExportFinish(const std::string& path);
};

}  // namespace ui
