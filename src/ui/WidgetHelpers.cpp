/*
 * Holds the bodies of small template behaviours that mostly work alone and differ in what wakes
 * them. The two line helpers listen to a text's rebuild notices and measure it again through
 * TextPreferredSize. Delayed and repeated steps are invoked by name, so the same name has to be
 * registered in the component's DeclareMethods. The others act once in Start or each frame in
 * Update. SongImporter takes a path from outside, checks it against the export folder, and stores
 * an accepted file in the chest window's continue action, which hands it to the song list.
 */
#include "src/ui/WidgetHelpers.h"

#include <algorithm>
#include <system_error>

#include "engine/audio/AudioClip.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Material.h"
#include "engine/store/Paths.h"
#include "src/app/GameHelper.h"
#include "src/core/GameLog.h"
#include "src/core/GameTuning.h"
#include "src/data/GameState.h"
#include "src/screens/ingame/IngameWnd.h"
#include "src/screens/progress/ChestContinueWnd.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WidgetStrings.h"

namespace ui {

ENGINE_DEFINE_COMPONENT(LineGetSize, engine::Component)
ENGINE_DEFINE_COMPONENT(LinePointsSizer, engine::Component)
ENGINE_DEFINE_COMPONENT(SizeSetter, engine::Component)
ENGINE_DEFINE_COMPONENT(DelayEnableAnim, engine::Component)
ENGINE_DEFINE_COMPONENT(AnimatorDelayer, engine::Component)
ENGINE_DEFINE_COMPONENT(AnimatorSpace, engine::Component)
ENGINE_DEFINE_COMPONENT(RotateObj, engine::Component)
ENGINE_DEFINE_COMPONENT(Rotator, engine::Component)
ENGINE_DEFINE_COMPONENT(SongCoverRotate, engine::Component)
ENGINE_DEFINE_COMPONENT(FeverEffectShow, engine::Component)
ENGINE_DEFINE_COMPONENT(SetFeverEnd, engine::Component)
ENGINE_DEFINE_COMPONENT(ShowFPS, engine::Component)
ENGINE_DEFINE_COMPONENT(MaterialCameraOffset, engine::Component)
ENGINE_DEFINE_COMPONENT(SongImporter, engine::Component)

namespace {

// Null when the object has a plain transform; callers then leave the measured size uncapped.
engine::ui::RectTransform* RectOf(const engine::GameObject& object) {
    return dynamic_cast<engine::ui::RectTransform*>(&object.GetTransform());
}

// The text's preferred width, capped at the width of its own rectangle.
float CappedWidth(const engine::ui::Text& text, engine::Vector2 size) {
    const engine::ui::RectTransform* rect = RectOf(text.GetGameObject());
    // A text 240 wide in a rectangle 200 wide gives 200; one 150 wide stays at 150.
    return rect != nullptr ? std::min(size.x, rect->GetRect().width) : size.x;
}

}  // namespace

engine::Vector2 TextPreferredSize(engine::ui::Text* text, const engine::GameObject& owner) {
    if (text == nullptr) return {0.0f, 0.0f};
    // Measured now: a rebuild notice comes before the layout pass would measure.
    text->CalculateLayoutInputHorizontal();
    text->CalculateLayoutInputVertical();
    float height = text->PreferredHeight();
    // Only the height is capped here: 48 in a rectangle 30 high gives 30. The width goes back in
    // full, and the line helpers cap it themselves with CappedWidth.
    if (const engine::ui::RectTransform* rect = RectOf(owner)) height = std::min(height, rect->GetRect().height);
    return {text->PreferredWidth(), height};
}

// ---- LineGetSize --------------------------------------------------------------------------------

void LineGetSize::DeclareFields(engine::FieldList<LineGetSize>& f) { f.Add("LinePoint", &LineGetSize::LinePoint); }

void LineGetSize::Awake() {
    text = GetComponent<engine::ui::Text>();
    if (!text || !LinePoint) return;
    // The listener captures this component's plain pointer, so it must not outlive the component.
    // A token other than 0 marks a listener that OnDestroy still has to remove.
    token_ = text->DirtyVertices.Add([this] { AutoPointPosition(); }, this);
    // Sized once right away, because the text may send no notice until it next changes.
    AutoPointPosition();
}

void LineGetSize::OnDestroy() {
    // The text can be gone before this component, so it is tested before its listener list is
    // touched.
    if (text && token_ != 0) text->DirtyVertices.Remove(token_);
    token_ = 0;
}

engine::Vector2 LineGetSize::GetSize() const { return TextPreferredSize(text.Get(), GetGameObject()); }

void LineGetSize::AutoPointPosition() {
    if (!text || !LinePoint) return;
    const float w = CappedWidth(*text, GetSize());
    // Only the width follows the text; the line keeps its own height.
    LinePoint->SetSizeDelta({w, LinePoint->SizeDelta().y});
}

// ---- LinePointsSizer ----------------------------------------------------------------------------

void LinePointsSizer::DeclareFields(engine::FieldList<LinePointsSizer>& f) {
    f.Add("leftPoint", &LinePointsSizer::leftPoint);
    f.Add("rightPoint", &LinePointsSizer::rightPoint);
    f.Add("offset", &LinePointsSizer::offset);
}

void LinePointsSizer::Start() {
    text = GetComponent<engine::ui::Text>();
    if (!text || !leftPoint || !rightPoint) return;
    // Start only subscribes and does not place the points, so they keep their template positions
    // until the first layout notice.
    token_ = text->DirtyLayout.Add([this] { AutoPointPosition(); }, this);
}

void LinePointsSizer::OnDestroy() {
    if (text && token_ != 0) text->DirtyLayout.Remove(token_);
    token_ = 0;
}

engine::Vector2 LinePointsSizer::GetSize() const { return TextPreferredSize(text.Get(), GetGameObject()); }

void LinePointsSizer::AutoPointPosition() {
    if (!text || !leftPoint || !rightPoint) return;
    const float w = CappedWidth(*text, GetSize());
    // The points sit on both sides of their anchors at the same distance: a width of 200 and an
    // offset of 10 give x -110 and 110. The y position is set to 0 each time, so a height set in
    // the template is not kept.
    leftPoint->SetAnchoredPosition({-w / 2.0f - offset, 0.0f});
    rightPoint->SetAnchoredPosition({w / 2.0f + offset, 0.0f});
}

// ---- SizeSetter ---------------------------------------------------------------------------------

void SizeSetter::DeclareFields(engine::FieldList<SizeSetter>& f) {
    f.Add("particle", &SizeSetter::particle);
    f.Add("type", &SizeSetter::type);
}

void SizeSetter::SetSize(float /*size*/) {}

// ---- DelayEnableAnim ----------------------------------------------------------------------------

void DelayEnableAnim::DeclareFields(engine::FieldList<DelayEnableAnim>& f) {
    f.Add("delay", &DelayEnableAnim::delay);
    f.Add("target", &DelayEnableAnim::target);
}

void DelayEnableAnim::DeclareMethods(engine::MethodList<DelayEnableAnim>& m) {
    // Registered under the same constant that Start passes to Invoke. The two must stay equal, or
    // the delayed call does not find the method.
    m.Add(str::kMethodFinishAction.data(), &DelayEnableAnim::FinishAction);
}

void DelayEnableAnim::Awake() {
    // Hidden in Awake, which comes before Start, so the target is already off when the delay
    // begins to count.
    if (target) target->SetActive(false);
}

void DelayEnableAnim::Start() { Invoke(std::string(str::kMethodFinishAction), delay); }

void DelayEnableAnim::FinishAction() {
    if (target) target->SetActive(true);
}

// ---- AnimatorDelayer ----------------------------------------------------------------------------

void AnimatorDelayer::DeclareFields(engine::FieldList<AnimatorDelayer>& f) {
    f.Add("delay", &AnimatorDelayer::delay);
    f.Add("speed", &AnimatorDelayer::speed);
    f.Add("animator", &AnimatorDelayer::animator);
    f.Add("randomTransforms", &AnimatorDelayer::randomTransforms);
    f.Add("randomX", &AnimatorDelayer::randomX);
    f.Add("randomY", &AnimatorDelayer::randomY);
}

void AnimatorDelayer::DeclareMethods(engine::MethodList<AnimatorDelayer>& m) {
    m.Add(str::kMethodAnimatorStart.data(), &AnimatorDelayer::AnimatorStart);
}

void AnimatorDelayer::OnEnable() {
    if (!animator) return;
    // The hidden object is the animator's own. AnimatorStart shows it again and only then sets the
    // speed.
    animator->GetGameObject().SetActive(false);
    Invoke(std::string(str::kMethodAnimatorStart), delay);
}

void AnimatorDelayer::Start() {
    for (const auto& rect : randomTransforms) {
        if (!rect) continue;
        // The shift is added to the position from the template: randomX 5 moves a rectangle at x
        // 100 to somewhere between 95 and 105. This belongs in Start and not in OnEnable, where
        // the shifts would add up each time the object is shown.
        const float a = engine::Random::Range(-randomX, randomX);
        const float b = engine::Random::Range(-randomY, randomY);
        const engine::Vector2 at = rect->AnchoredPosition();
        rect->SetAnchoredPosition({at.x + a, at.y + b});
    }
}

void AnimatorDelayer::AnimatorStart() {
    if (!animator) return;
    animator->GetGameObject().SetActive(true);
    animator->SetSpeed(speed);
}

// ---- AnimatorSpace ------------------------------------------------------------------------------

void AnimatorSpace::DeclareFields(engine::FieldList<AnimatorSpace>& f) {
    f.Add("m_animator", &AnimatorSpace::m_animator);
    f.Add("m_animDuration", &AnimatorSpace::m_animDuration);
    f.Add("m_delayTime", &AnimatorSpace::m_delayTime);
    f.Add("m_speed", &AnimatorSpace::m_speed);
}

// The speed only shortens the wait and is not passed to the animator here. A duration of 1 and a
// speed of 2 wait 0.5 s, then the pause follows. The speed must not be 0, as it is the divisor.
void AnimatorSpace::Start() { StartTask(Loop(m_animDuration / m_speed, m_delayTime)); }

engine::Task AnimatorSpace::Loop(float play, float pause) {
    const engine::WaitForSeconds playWait(play);
    const engine::WaitForSeconds pauseWait(pause);
    // The loop has no exit of its own. The animator is tested again in each round because it can
    // disappear during a wait; the rounds then go on without playing.
    for (;;) {
        if (m_animator) m_animator->Play(0, -1, 0.0f);
        co_await playWait;
        co_await pauseWait;
    }
}

// ---- Rotators -----------------------------------------------------------------------------------

void RotateObj::DeclareFields(engine::FieldList<RotateObj>& f) {
    f.Add("x", &RotateObj::x);
    f.Add("y", &RotateObj::y);
    f.Add("z", &RotateObj::z);
}

// The step is not scaled by frame time, so the turning speed follows the frame rate: z = 1 gives
// 60 degrees a second at 60 frames and 30 at 30 frames.
void RotateObj::Update() { GetTransform().Rotate(engine::Vector3{x, y, z}, engine::Space::Self); }

void Rotator::DeclareFields(engine::FieldList<Rotator>& f) {
    f.Add("x", &Rotator::x);
    f.Add("y", &Rotator::y);
    f.Add("z", &Rotator::z);
}

void Rotator::DeclareMethods(engine::MethodList<Rotator>& m) { m.Add(str::kMethodRotate.data(), &Rotator::Rotate); }

// Timed by the invoke interval and not by a count of frames: z = 1 comes to about 60 degrees a
// second.
void Rotator::OnEnable() { InvokeRepeating(std::string(str::kMethodRotate), 0.0f, kInterval); }

// Without this the old series could run on beside the one the next OnEnable starts, and the object
// would turn twice as fast.
void Rotator::OnDisable() { CancelInvoke(); }

void Rotator::Rotate() {
    engine::Transform& t = GetTransform();
    // Adds to each angle separately, unlike the turn about the object's own axes in RotateObj. The
    // two differ once more than one axis is in use.
    t.SetLocalEulerAngles(t.LocalEulerAngles() + engine::Vector3{x, y, z});
}

void SongCoverRotate::DeclareFields(engine::FieldList<SongCoverRotate>& f) { f.Add("speed", &SongCoverRotate::speed); }

void SongCoverRotate::Update() { GetTransform().Rotate(engine::Vector3{0.0f, 0.0f, -speed}, engine::Space::Self); }

// ---- Fever effects ------------------------------------------------------------------------------

void FeverEffectShow::DeclareFields(engine::FieldList<FeverEffectShow>& f) {
    f.Add("qiuliu1", &FeverEffectShow::qiuliu1);
    f.Add("qiuliu2", &FeverEffectShow::qiuliu2);
    f.Add("shandian", &FeverEffectShow::shandian);
}

// With no flag set the object is left as it is. With qiuliu1 and shandian both set, and their
// switches on and off, the object is first shown and then hidden.
void FeverEffectShow::Start() {
    if (qiuliu1) GetGameObject().SetActive(data::GameState::FeverQiLiuEffectSwitch);
    if (qiuliu2) GetGameObject().SetActive(data::GameState::FeverQiLiu2EffectSwitch);
    if (shandian) GetGameObject().SetActive(data::GameState::FeverSDEffectSwitch);
}

void SetFeverEnd::DeclareFields(engine::FieldList<SetFeverEnd>& f) { f.Add("intervalTime", &SetFeverEnd::intervalTime); }

void SetFeverEnd::DeclareMethods(engine::MethodList<SetFeverEnd>& m) {
    m.Add("CountDown", &SetFeverEnd::CountDown);
    m.Add("FeverEnd", &SetFeverEnd::FeverEnd);
}

void SetFeverEnd::CountDown() { running_ = true; }

void SetFeverEnd::Update() {
    if (!running_) return;
    elapsed_ += engine::Time::DeltaTime();
    if (elapsed_ >= intervalTime) {
        // The time beyond the interval is dropped: at 0.4 s a frame, an interval of 1 s ends in
        // the third frame at 1.2 s, and the next count starts from 0 again.
        elapsed_ = 0.0f;
        running_ = false;
        FeverEnd();
    }
}

void SetFeverEnd::FeverEnd() {
    // The count can end when no in-game window exists, so this is asked before Instance() is used.
    if (!screens::IngameWnd::Exist()) return;
    screens::IngameWndMono* mono = screens::IngameWnd::Instance().Mono();
    if (mono != nullptr && mono->feverAnimator) mono->feverAnimator->GetGameObject().SetActive(false);
}

// ---- ShowFPS ------------------------------------------------------------------------------------

void ShowFPS::DeclareFields(engine::FieldList<ShowFPS>& f) { f.Add("f_UpdateInterval", &ShowFPS::f_UpdateInterval); }

void ShowFPS::Start() {
    lastInterval_ = engine::Time::RealtimeSinceStartup();
    frames_ = 0;
    if (core::GameTuning* tuning = core::GameTuning::Instance()) tuning->fpsMin = tuning->FPSMin();
}

void ShowFPS::Update() {
    ++frames_;
    const float now = engine::Time::RealtimeSinceStartup();
    if (now > lastInterval_ + f_UpdateInterval) {
        // Divided by the time that really passed, not by the set interval, which a frame nearly
        // always overshoots: 31 frames in 0.52 s give 59.6. Real time keeps the figure independent
        // of any time scaling.
        fps_ = static_cast<float>(frames_) / (now - lastInterval_);
        frames_ = 0;
        lastInterval_ = now;
    }
    // Only the display depends on the tuning. The measuring above goes on while the text is off,
    // so a current value is ready when it is turned on.
    core::GameTuning* tuning = core::GameTuning::Instance();
    if (tuning == nullptr || !tuning->showFps()) return;
    UIRoot* root = UIRoot::Existing();
    if (root != nullptr && root->Fps().fpsText) root->Fps().fpsText->SetText(engine::FormatFixed(fps_, str::kFpsDecimals));
}

// ---- MaterialCameraOffset -----------------------------------------------------------------------

void MaterialCameraOffset::Start() {
    image = GetComponent<engine::ui::Image>();
    if (!image) return;
    // Without an interface root or camera the object's world position itself is handed over. With
    // them, an object at (3, 2, 0) and a camera at (1, 2, -10) give (2, 0, 10, 1).
    engine::Vector3 d = GetTransform().Position();
    if (UIRoot* root = UIRoot::Existing()) {
        if (engine::Camera* camera = root->MainUICamera()) d = d - camera->GetTransform().Position();
    }
    const engine::Vector4 value{d.x, d.y, d.z, 1.0f};
    engine::Log::Error(std::string(str::kLogMaterialCameraOffset) + "(" + engine::FormatRoundTrip(d.x) + ", " +
                       engine::FormatRoundTrip(d.y) + ", " + engine::FormatRoundTrip(d.z) + ", 1)");
    if (const auto& material = image->GetMaterial()) material->SetVector(std::string(str::kMaterialCameraOffsetProperty), value);
}

// ---- SongImporter -------------------------------------------------------------------------------

void SongImporter::DeclareMethods(engine::MethodList<SongImporter>& m) {
    m.Add("onSongExportFinish", &SongImporter::onSongExportFinish);
}

void SongImporter::Initialize() {
    if (_Instance) return;
    const std::string name(str::kSongImporterObject);
    // An object that already has the name is used again, and so is a receiver already on it, so
    // repeated calls do not pile up receivers under one name.
    engine::GameObject* object = engine::GameObject::Find(name);
    if (object == nullptr) object = engine::GameObject::Create(name);
    SongImporter* receiver = object->GetComponent<SongImporter>();
    if (receiver == nullptr) receiver = object->AddComponent<SongImporter>();
    _Instance = receiver;
}

std::filesystem::path SongImporter::ExportFolder() {
    std::filesystem::path folder = engine::Paths::TemporaryCachePath() / std::string(str::kSongExportFolder);
    std::error_code ec;
    // The error code version does not throw, and a failure is not reported. The path is returned
    // even if the folder could not be made; CheckExportedFile then finds no regular file there and
    // refuses.
    std::filesystem::create_directories(folder, ec);
    return folder;
}

std::filesystem::path SongImporter::CheckExportedFile(const std::string& path) {
    // System calls end a path at its first null character, so a path holding one could be checked
    // as one name and opened as another.
    if (path.empty() || path.find('\0') != std::string::npos) return {};
    const std::filesystem::path given(path);
    const std::string name = given.filename().string();
    // A path ending in a slash has an empty file name. The backslash is refused because it
    // separates folders on some platforms and is an ordinary character on others.
    if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos) return {};
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(ExportFolder(), ec);
    if (ec) return {};
    // Both folders are resolved before they are compared, so links and ".." steps cannot hide
    // where the path really leads. A file in a subfolder has a different parent and is refused.
    const std::filesystem::path parent = std::filesystem::weakly_canonical(given.parent_path(), ec);
    if (ec || parent != folder) return {};
    // Built from the resolved folder and the checked name, so callers do not get the spelling that
    // came in.
    const std::filesystem::path file = folder / name;
    // The entry itself, not what a link points to.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec)) || ec) return {};
    // The clip is loaded only to show that the file decodes, and is then dropped. It comes last,
    // so a file that fails the place or type checks is not opened.
    if (engine::AudioClip::LoadFromFile(file.string()) == nullptr) return {};
    return file;
}

void SongImporter::onSongExportFinish(const std::string& path) {
    engine::Log::Error(str::kLogSongExportFinish);
    // This value reports that nothing was exported, so it ends quietly, without the warning a
    // refused path gets.
    if (path == str::kSongExportNothing) return;
    const std::filesystem::path file = CheckExportedFile(path);
    if (file.empty()) {
        engine::Log::Warning(std::string(str::kWarnSongExportRefused) + "not a decodable file in the export folder");
        return;
    }
    app::GameHelper::OpenWnd<screens::ChestContinueWnd>();
    screens::ChestContinueWnd& window = screens::ChestContinueWnd::Instance();
    window.SetChestData(file.filename().string());
    // The file is captured by value because the action runs after this method has returned. It
    // clears itself after starting the song, so one export starts one song.
    window.continueEvent = [file] {
        const std::string song = file.string();  // the action is cleared below, with its copy
        screens::SongListWnd::Instance().StartDIY(song);
        screens::ChestContinueWnd::Instance().continueEvent = nullptr;
    };
}

}  // namespace ui
