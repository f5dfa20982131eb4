/*
 * Takes an imported clip through analysis to a written note table. SetAudioClip records the clip
 * and starts the driver, OnReadyToPlay starts CreatePoint, and that coroutine waits for the
 * analysis, then runs MakeRings, MarkStars and ShapeRings before writing. The steps share rings_
 * and onsets_, two lists kept in parallel so that entry i of one belongs to entry i of the other.
 * Because the coroutine gives up control between frames, it compares generation_ with the value it
 * started with before it goes on.
 */
#include "src/diy/BasicController.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "src/app/LoadingWnd.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/NoteAssetLoader.h"
#include "src/core/GameLog.h"
#include "src/data/LanguageManager.h"
#include "src/diy/DiyFileName.h"
#include "src/diy/DiyStrings.h"
#include "src/diy/NoteWriter.h"
#include "src/diy/analysis/Cadencer.h"
#include "src/gameplay/GameplayStrings.h"
#include "src/ui/ToastWnd.h"

namespace diy {

ENGINE_DEFINE_COMPONENT(BasicController, engine::Component)

void BasicController::Start() { Driver(); }

analysis::Cadencer* BasicController::Driver() {
    // Looked up again while the reference is empty, so callers must be ready for null on every
    // call.
    if (!driver_) {
        if (auto* found = GetComponent<analysis::Cadencer>()) driver_ = engine::Ref<analysis::Cadencer>(found);
    }
    return driver_.Get();
}

void BasicController::SetAudioClip(std::shared_ptr<engine::AudioClip> clip) {
    clip_ = std::move(clip);
    // Every call makes running tasks stale, even one with the same clip or with null. Clip,
    // generation and outcome are all set before the driver is told, so a call back from it would
    // see the new state.
    ++generation_;
    outcome_ = clip_ ? Outcome::Pending : Outcome::None;
    if (analysis::Cadencer* driver = Driver()) {
        driver->NewSong(clip_);
    } else if (clip_) {
        Fail(str::kKeyDiyImportFailed);
    }
}

void BasicController::OnReadyToPlay() {
    if (!clip_) {
        core::GameLog::Error(std::string(str::kDiyReadyWithoutClip) + GetGameObject().Name());
        return;
    }
    // A restored song is ready before the driver's clip is ours only when the clips agree.
    const analysis::Cadencer* driver = Driver();
    if (driver && driver->clip() != clip_) return;
    StartTask(CreatePoint(clip_));
}

void BasicController::Fail(std::string_view textKey) {
    // Ends an import in one place: the outcome is set first, then the player is told. The loading
    // window is asked for only when it exists.
    outcome_ = Outcome::Failed;
    ui::ToastWnd::Show(data::TextLookup::Name(textKey), false);
    if (app::LoadingWnd::Exist()) app::LoadingWnd::Instance().Close();
}

// The clip is taken by value so that the coroutine holds its own share of it across the frames it
// waits.
engine::Task BasicController::CreatePoint(std::shared_ptr<engine::AudioClip> clip) {
    rings_.clear();
    onsets_.clear();
    if (!clip) co_return;
    const std::uint64_t generation = generation_;
    // False once SetAudioClip has been called again. A stale task then returns without touching
    // outcome_, which belongs to the newer import.
    const auto current = [this, generation] { return generation == generation_; };
    const float length = static_cast<float>(clip->Length());
    core::GameLog::Debug(str::kDiyClipLength, length);
    core::GameLog::Debug(str::kDiyClipSamples, clip->Samples(), kFrameSpacing);

    if (clip->Length() < kShortestSongSeconds) {
        Fail(str::kKeyDiySongTooShort);
        co_return;
    }

    txtpath = assets::NoteAssetLoader::DIYNoteFolder().string();
    // With an error code, a file system failure does not throw out of the task.
    std::error_code ec;
    if (!std::filesystem::is_directory(txtpath, ec)) {
        std::filesystem::create_directories(txtpath, ec);
        // Only the folder's name: logs never carry the player's paths.
        core::GameLog::Error(std::string(str::kDiyNoteFolderMade) + std::string(assets::str::kDIYNoteFolder));
    }

    const float waitStart = engine::Time::RealtimeSinceStartup();
    for (;;) {
        if (!current()) co_return;
        analysis::Cadencer* driver = Driver();
        if (!driver) {
            Fail(str::kKeyDiyImportFailed);
            co_return;
        }
        if (driver->clip() != clip) co_return;
        // Tested before the time limit, so an analysis that finishes right at the limit still
        // counts.
        if (driver->songLoaded()) break;
        if (engine::Time::RealtimeSinceStartup() - waitStart > analysisTimeLimit) {
            core::GameLog::Error(std::string(str::kDiyAnalysisTooSlow) + SongForLog(clip->Name()));
            Fail(str::kKeyDiyImportFailed);
            co_return;
        }
        co_await engine::NextFrame();
    }
    core::GameLog::Debug(str::kDiyAnalysisWaited, engine::Time::RealtimeSinceStartup() - waitStart);

    // Not null here: the loop has just seen it, and nothing has given up control since.
    analysis::Cadencer* driver = Driver();
    MakeRings(*driver->all(), driver->totalFrames(), clip->Samples(), length);
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // During the two frames a newer import may have started and cleared or refilled rings_, so
    // this comes before they are read.
    if (!current()) co_return;
    if (rings_.empty()) {
        core::GameLog::Warn(std::string(str::kDiyNoRings) + SongForLog(clip->Name()));
        Fail(str::kKeyDiyNoRings);
        co_return;
    }
    MarkStars(rings_, length);
    ShapeRings();
    co_await engine::NextFrame();
    if (!current()) co_return;
    if (!NoteWriter::write(clip->Name() + std::string(assets::str::kDataFileExtension), rings_, txtpath)) {
        Fail(str::kKeyDiyImportFailed);
        co_return;
    }
    outcome_ = Outcome::Written;
}

void BasicController::MakeRings(const analysis::AnalysisData& all, int frames, int samples, float length) {
    rings_.clear();
    onsets_.clear();
    float last = 0.0f;
    for (int k = 0; k < frames; ++k) {
        // Frame number to song seconds. In a 60 s clip of 2,646,000 sample frames, frame 90 starts
        // at sample 132,300, which is 3 s.
        const float t = static_cast<float>(k * kFrameSpacing) / static_cast<float>(samples) * length;
        const analysis::Onset* onset = all.GetOnset(k);
        if (!onset) continue;
        if (!(DIYBeginClipTime < t && t < length - 2.0f)) continue;
        auto ring = std::make_shared<gameplay::RingData>();
        ring->Type = 1;
        // Ring times are whole milliseconds, cut off rather than rounded: 2.3456 s becomes 2345.
        ring->Time = static_cast<float>(static_cast<int>(t * 1000.0f));
        ring->MidAngle = 270.0f;
        ring->AngleArea = 90.0f;
        ring->PerfectAngleArea = 60.0f;
        ring->SoundEff = 0;
        // A stronger onset replaces the last ring and moves the window to its own time; a weaker
        // one is dropped and the window stays. With onsets at 2.00, 2.07 and 2.13 s, a stronger
        // second one takes the first one's place and puts the third within its window, while a
        // weaker second one leaves the third 0.13 s clear, so it gets a ring of its own.
        if (t - last < 0.099f) {
            if (!onsets_.empty() && onset->strength > onsets_.back().strength) {
                rings_.back() = std::move(ring);
                onsets_.back() = *onset;
                last = t;
            }
            continue;
        }
        rings_.push_back(std::move(ring));
        onsets_.push_back(*onset);
        last = t;
    }
}

void BasicController::MarkStars(Rings& rings, float length) {
    const int n = static_cast<int>(rings.size());
    if (n <= 20) return;
    // 10% and 40% of the song in milliseconds: 20,000 and 80,000 for 200 s. The star goes on the
    // ring just before each point, when the next ring lies beyond it.
    const std::array<int, 2> points = {static_cast<int>(length * 100.0f), static_cast<int>(length * 400.0f)};
    std::size_t point = 0;
    for (int i = 0; i + 1 < n - 1 && point < points.size(); ++i) {
        const float p = static_cast<float>(points[point]);
        if (rings[i + 1]->Time > p && rings[i]->Time < p) {
            rings[i]->Action = std::string(gameplay::str::kActionStarToken);
            ++point;
        }
    }
    rings.back()->Action = std::string(gameplay::str::kActionStarToken);
}

// Turns the bounds into table places lo and hi and draws between them: 210 to 330 gives places 2
// to 10. A minimum below 180 or a maximum above 360 simply reaches the table's end.
int BasicController::PickAngle(float min, float max) {
    int lo = 0;
    for (int i = 0; i < static_cast<int>(kAngles.size()); ++i) {
        if (static_cast<float>(kAngles[i]) >= min) {
            lo = i;
            break;
        }
    }
    int hi = 12;
    if (!(static_cast<float>(kAngles[12]) <= max)) {
        for (int i = 12; i >= 0; --i) {
            if (static_cast<float>(kAngles[i]) <= max) {
                hi = i;
                break;
            }
        }
    }
    // No table angle lies between the bounds. For 196 to 209, lo is 2 and hi is 1, so the next
    // angle up, 210, is taken without a draw.
    if (hi < lo) return kAngles[static_cast<std::size_t>(lo)];
    return kAngles[static_cast<std::size_t>(engine::Random::Range(lo, hi + 1))];
}

// One pass from the second ring on, since each angle builds on the final angle of the ring before.
// The first ring keeps the angle MakeRings gave it.
void BasicController::ShapeRings() {
    const int n = static_cast<int>(rings_.size());
    if (n == 0) return;
    // r is where the current run of close rings starts, -1 outside a run; a is the step in degrees
    // from one spinning ring to the next.
    int r = -1;
    float a = 0.0f;
    for (int i = 1; i < n; ++i) {
        gameplay::RingData& ring = *rings_[i];
        const float prev = rings_[i - 1]->MidAngle;
        const float gap = ring.Time - rings_[i - 1]->Time;
        if (onsets_[i].strength > 6.0f) {
            ring.SupplyNum = 2.0f;
            ring.SupplySpace = 45.0f;
        }
        // Gaps are in milliseconds. The shorter the gap, the nearer the next angle: anywhere above
        // 500, within 60 degrees above 300, else within 30.
        if (gap > 500.0f) {
            ring.AngleArea = 90.0f;
            ring.MidAngle = static_cast<float>(kAngles[static_cast<std::size_t>(engine::Random::Range(0, 13))]);
        } else if (gap > 300.0f) {
            ring.AngleArea = 90.0f;
            ring.MidAngle = static_cast<float>(PickAngle(prev - 60.0f, prev + 60.0f));
        } else {
            ring.AngleArea = 90.0f;
            ring.MidAngle = static_cast<float>(PickAngle(prev - 30.0f, prev + 30.0f));
            if (r == -1) r = i - 1;
            if (r >= 1) {
                // Only the fifth ring of a run makes it a spin, and the whole run is then
                // rewritten over the angles already drawn. With r at 7 this happens at ring 11; a
                // start at 240 gives 255, 270, 285 and 300.
                if (i == r + 4) {
                    gameplay::RingData& first = *rings_[r];
                    const bool low = first.MidAngle < 270.0f;
                    first.Type = 2;
                    first.RotateSpeed = low ? -30.0f : 30.0f;
                    a = low ? 15.0f : -15.0f;
                    for (int j = r + 1; j <= i; ++j) {
                        gameplay::RingData& spin = *rings_[j];
                        spin.Type = 2;
                        spin.MidAngle = rings_[j - 1]->MidAngle + a;
                        spin.AngleArea = 90.0f;
                        spin.RotateSpeed = first.RotateSpeed;
                    }
                } else if (i - r >= 5) {
                    // Turns back at the ends of the half circle: after 360 a step of 15 would give
                    // 375, so the next ring goes to 345. The one degree of slack lets 180 and 360
                    // themselves stand.
                    if (prev + a > 361.0f || prev + a < 179.0f) a = -a;
                    ring.Type = 2;
                    ring.MidAngle = prev + a;
                    ring.AngleArea = 90.0f;
                    ring.RotateSpeed = rings_[i - 1]->RotateSpeed;
                }
            }
        }
        // A gap over 300 ms ends the run, so the next close pair starts a new one.
        if (gap > 300.0f) r = -1;
    }
    // Done last so that it overrides whatever the loop chose, and it applies to a song with a
    // single ring too.
    rings_.back()->Type = 4;
    rings_.back()->AngleArea = 1440.0f;
}

}  // namespace diy
