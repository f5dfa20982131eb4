#pragma once
// src/diy/BasicController.h — turns the analysis of one of the player's own songs into the rings
// of its level. It sits beside the analysis driver on the song list window's object; the song
// list's import hands it the decoded clip (SetAudioClip, which starts the analysis), and the
// driver reports the song ready (OnReadyToPlay), which starts the point-creation task.
//
// The task makes one ring per accepted onset between 1.5 s and 2 s before the end (the stronger
// of two onsets closer than 0.099 s wins), puts star marks on up to three rings of a song with
// more than 20, gives the rings angles and kinds, and writes the note table. Every import ends in
// an outcome the import can read: the table written, or a failure shown to the player (a toast,
// the loading window closed): too short a song, no accepted onset, a table that cannot be
// written, an analysis over the time limit, or the driver gone. A task whose clip has been
// replaced by a newer one ends quietly and writes nothing. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "src/diy/analysis/Analysis.h"
#include "src/gameplay/RingData.h"

namespace diy {

namespace analysis {
class Cadencer;
}

class BasicController : public engine::Component {
    ENGINE_COMPONENT(BasicController)
public:
    using Rings = std::vector<std::shared_ptr<gameplay::RingData>>;

    // No ring lies at or before this song time (seconds).
    static constexpr float DIYBeginClipTime = 1.5f;
    // The shortest own song that makes a level (seconds).
    static constexpr double kShortestSongSeconds = 30.0;
    // Sample frames of one analysis frame.
    static constexpr int kFrameSpacing = 1470;
    static constexpr std::array<int, 13> kAngles = {180, 195, 210, 225, 240, 255, 270,
                                                    285, 300, 315, 330, 345, 360};

    enum class Outcome { None, Pending, Written, Failed };

    // The longest an import waits for its analysis (real seconds) before it gives up.
    float analysisTimeLimit = 600.0f;
    // The folder of own-song note tables, set by the point-creation task.
    std::string txtpath;

    static void DeclareFields(engine::FieldList<BasicController>& f) {
        f.Add("analysisTimeLimit", &BasicController::analysisTimeLimit);
    }
    static void DeclareMethods(engine::MethodList<BasicController>& m) {
        m.Add("OnReadyToPlay", &BasicController::OnReadyToPlay);
    }

    void Start() override;

    // Remembers the decoded clip and has the driver analyse it.
    void SetAudioClip(std::shared_ptr<engine::AudioClip> clip);
    const std::shared_ptr<engine::AudioClip>& Clip() const { return clip_; }
    // The song has been analysed: starts the point-creation task for the remembered clip.
    void OnReadyToPlay();
    // The point-creation task for `clip`, not yet started.
    engine::Task CreatePoint(std::shared_ptr<engine::AudioClip> clip);
    // The rings made so far, and the onset behind each.
    const Rings& rings() const { return rings_; }
    const std::vector<analysis::Onset>& onsets() const { return onsets_; }
    // How the import of `clip` stands; None for a clip that is not the latest one.
    Outcome OutcomeOf(const engine::AudioClip* clip) const { return clip && clip == clip_.get() ? outcome_ : Outcome::None; }

    // The steps of the task, open for tests and benchmarks. MakeRings scans the onsets of
    // `frames` analysis frames of a clip of `samples` sample frames and `length` seconds.
    void MakeRings(const analysis::AnalysisData& all, int frames, int samples, float length);
    static void MarkStars(Rings& rings, float length);
    void ShapeRings();
    // A table angle between the bounds, drawn with the engine's shared generator.
    static int PickAngle(float min, float max);

private:
    analysis::Cadencer* Driver();
    void Fail(std::string_view textKey);

    engine::Ref<analysis::Cadencer> driver_;
    std::shared_ptr<engine::AudioClip> clip_;
    Outcome outcome_ = Outcome::None;
    std::uint64_t generation_ = 0;
    Rings rings_;
    std::vector<analysis::Onset> onsets_;
};

}  // namespace diy
