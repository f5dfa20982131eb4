#pragma once
// src/diy/BasicController.h — turns the analysis of one of the player's own songs into the rings
// of its level. It sits on the song list window's object; the song list's import hands it the
// decoded clip (SetAudioClip), and the analysis reports the song ready (OnReadyToPlay), which
// starts the point-creation task for the clip.
//
// A song shorter than kShortestSongSeconds makes no level: the player is told so, the loading
// window closes and nothing is written. Otherwise the task makes the own-song note folder and
// removes an older table of the song before the rings are made. Main thread only.

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "src/gameplay/RingData.h"

namespace diy {

class BasicController : public engine::Component {
    ENGINE_COMPONENT(BasicController)
public:
    // No ring lies at or before this song time (seconds).
    static constexpr float DIYBeginClipTime = 1.5f;
    // The shortest own song that makes a level (seconds).
    static constexpr double kShortestSongSeconds = 30.0;
    // Sample frames of one analysis frame.
    static constexpr int kFrameSpacing = 1470;

    // The folder of own-song note tables, set by the point-creation task.
    std::filesystem::path txtpath;

    // Remembers the decoded clip of the song to analyse.
    void SetAudioClip(std::shared_ptr<engine::AudioClip> clip);
    const std::shared_ptr<engine::AudioClip>& Clip() const { return clip_; }
    // The song has been analysed: starts the point-creation task for the remembered clip.
    void OnReadyToPlay();
    // The point-creation task for `clip`, not yet started.
    engine::Task CreatePoint(std::shared_ptr<engine::AudioClip> clip);
    // The rings made so far.
    const std::vector<std::shared_ptr<gameplay::RingData>>& Rings() const { return rings_; }

    // One Type 1 arc per beat (seconds), its Time in whole milliseconds, at the bottom of the
    // tunnel (270 degrees), 90 wide with a 60-degree perfect band and sound 0. Beats that are not
    // finite or not after 0 are dropped: a row of time 0 would join the previous point.
    static std::vector<std::shared_ptr<gameplay::RingData>> MakeRows(const std::vector<float>& beatSeconds);

private:
    std::shared_ptr<engine::AudioClip> clip_;
    std::vector<std::shared_ptr<gameplay::RingData>> rings_;
};

}  // namespace diy
