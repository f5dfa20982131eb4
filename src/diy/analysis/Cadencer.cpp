/*
 * Turns a clip into per-frame analysis data and, during playback, turns the source's sample
 * position into beat, onset and section events. Two tasks work in turn: the queue task waits for
 * the analysis task to end and then loads, while the analysis task polls a thread that fills the
 * bands, the beat tracker and the segmenter. songQueued_ asks that thread to stop, workerDone_
 * reports its end, and the join comes before the results are used. Update then derives the current
 * frame, and DispatchEvents raises events at each provider's offset ahead of it. songLoaded_ gates
 * both Update and Play.
 */
#include "src/diy/analysis/Cadencer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "src/core/GameLog.h"
#include "src/diy/DIYSongData.h"
#include "src/diy/DiyStrings.h"
#include "src/diy/analysis/BeatEventProvider.h"
#include "src/diy/analysis/SpectrumUtil.h"

namespace diy::analysis {

ENGINE_DEFINE_COMPONENT(Cadencer, engine::Component)

namespace {

// Fills the 4096-float window of the 2048 sample frames from sample frame `start`, as the
// interleaved stereo buffer of `frames` analysis frames would hold them: a stereo clip as it is,
// any other clip's first frames*1470 raw values each doubled. Past that buffer the window reads 0.
void FillWindow(const engine::AudioClip& clip, int frames, int start, std::vector<float>& window,
                std::vector<float>& block) {
    std::fill(window.begin(), window.end(), 0.0f);
    const int channels = clip.Channels();
    const int bufferFrames = frames * Cadencer::frameSpacing;
    const int half = Cadencer::fftWindowSize / 2;
    // The window is cut at the end of the analysed frames: with one frame, 1470 of the 2048 sample
    // frames are filled and the rest stay 0.
    const int count = std::min(half, bufferFrames - start);
    if (count <= 0) return;
    if (channels == 2) {
        if (clip.GetData(window.data(), count, start)) return;
        std::fill(window.begin(), window.end(), 0.0f);
        return;
    }
    // Raw values start ... start+count-1 of the interleaved data.
    const int firstFrame = start / channels;
    // Start counts raw values here, so it can fall inside a sample frame. With 4 channels, start
    // 1470 and count 2048, frames 367 to 879 are read (2052 values) and the first 2 are skipped.
    const int lastFrame = (start + count - 1) / channels;
    const int readFrames = lastFrame - firstFrame + 1;
    block.resize(static_cast<std::size_t>(readFrames) * static_cast<std::size_t>(channels));
    if (!clip.GetData(block.data(), readFrames, firstFrame)) return;
    const int skip = start - firstFrame * channels;
    for (int i = 0; i < count; ++i) {
        const float v = block[static_cast<std::size_t>(skip + i)];
        window[2 * static_cast<std::size_t>(i)] = v;
        window[2 * static_cast<std::size_t>(i) + 1] = v;
    }
}

}  // namespace

// The segmenter is built on the data object of the first band, so that band has to exist first.
// all_ stays valid when AddAnalysis grows the vector, because the vector owns pointers and the
// Analysis itself does not move.
Cadencer::Cadencer() : sampleWindow_(fftWindowSize, 0.0f) {
    analyses_.push_back(std::make_unique<Analysis>(0, 900, std::string(str::kAllBandName)));
    all_ = analyses_.front().get();
    beatTracker_ = std::make_shared<BeatTracker>();
    segmenter_ = std::make_shared<Segmenter>(all_->analysisData());
}

// Destroying a std::thread that is still joinable ends the program, so the worker is joined here
// even if OnDestroy never ran.
Cadencer::~Cadencer() { StopWorker(); }

void Cadencer::Awake() {
    audio_ = GetComponent<engine::AudioSource>();
    // A provider enabled after the song was loaded missed SongReady, so it gets the song here. The
    // listener captures this, which is why OnDestroy has to remove it.
    enabledToken_ = BeatEventProvider::OnEventProviderEnabled().Add([this](BeatEventProvider* provider) {
        if (songLoaded_ && provider) SendNewSong(*provider);
    });
}

void Cadencer::OnDestroy() {
    if (enabledToken_ != 0) BeatEventProvider::OnEventProviderEnabled().Remove(enabledToken_);
    enabledToken_ = 0;
    StopWorker();
}

void Cadencer::StopWorker() {
    if (worker_.joinable()) {
        // The worker tests this flag after each frame, so the join waits for the frame in progress
        // and not for the whole song. The flag stays raised; LoadNewSong sets it anew.
        songQueued_ = true;
        worker_.join();
    }
    // The task is stopped too, since it would otherwise resume and join a thread that is no longer
    // joinable, which throws.
    if (analysisRoutine_.IsRunning()) StopTask(analysisRoutine_);
    analysisRoutine_ = {};
}

void Cadencer::SetPreCalculate(bool v) {
    if (SettingsOpen()) preCalculate_ = v;
}
void Cadencer::SetCalculateTempo(bool v) {
    if (SettingsOpen()) calculateTempo_ = v;
}
void Cadencer::SetStoreAnalyses(bool v) {
    if (SettingsOpen()) storeAnalyses_ = v;
}

float Cadencer::volume() const { return audio_ ? audio_->Volume() : 0.0f; }
void Cadencer::SetVolume(float v) {
    if (audio_) audio_->SetVolume(v);
}
float Cadencer::pitch() const { return audio_ ? audio_->Pitch() : 1.0f; }
void Cadencer::SetPitch(float v) {
    if (audio_) audio_->SetPitch(v);
}
bool Cadencer::isPlaying() const { return audio_ && audio_->IsPlaying(); }

std::shared_ptr<AnalysisData> Cadencer::all() const { return all_->analysisData(); }

std::shared_ptr<AnalysisData> Cadencer::GetAnalysis(const std::string& name) const {
    for (const auto& band : analyses_) {
        if (band->name() == name) return band->analysisData();
    }
    core::GameLog::Warn(std::string(str::kNoSuchBand) + name + std::string(str::kNoSuchBandEnd));
    return nullptr;
}

std::shared_ptr<AnalysisData> Cadencer::AddAnalysis(int start, int end, const std::string& name) {
    const bool taken = std::any_of(analyses_.begin(), analyses_.end(), [&](const auto& b) { return b->name() == name; });
    // The worker iterates over analyses_, so the vector must not grow while it runs.
    if (taken || worker_.joinable()) {
        core::GameLog::Warn(std::string(str::kBandExists) + name + std::string(str::kBandExistsEnd));
        return nullptr;
    }
    analyses_.push_back(std::make_unique<Analysis>(start, end, name));
    // Sizes the band for the current song only; its values are computed when a later load runs the
    // worker.
    analyses_.back()->Init(totalFrames_);
    return analyses_.back()->analysisData();
}

void Cadencer::NewSong(std::shared_ptr<engine::AudioClip> clip) {
    songLoaded_ = false;
    if (queueRoutine_.IsRunning()) StopTask(queueRoutine_);
    // Raised before the queue task starts, so a running worker breaks off and the task it waits
    // for can end.
    songQueued_ = true;
    queueRoutine_ = StartTask(QueueNewSong(std::move(clip)));
}

engine::Task Cadencer::QueueNewSong(std::shared_ptr<engine::AudioClip> clip) { return SongLoadQueue(std::move(clip)); }

engine::Task Cadencer::SongLoadQueue(std::shared_ptr<engine::AudioClip> clip) {
    if (analysisRoutine_.IsRunning()) {
        while (analysisRoutine_.IsRunning()) co_await engine::NextFrame();
    } else {
        co_await engine::NextFrame();
    }
    // Cleared before loading because LoadNewSong derives songQueued_ from this handle. If it still
    // counted as running, the new worker would stop after its first frame.
    queueRoutine_ = {};
    songQueued_ = false;
    LoadNewSong(std::move(clip));
}

void Cadencer::LoadNewSong(std::shared_ptr<engine::AudioClip> clip) {
    StopWorker();
    // When called directly while another clip is queued, the flag stays raised, so this load's
    // worker gives way to the queued clip.
    songQueued_ = queueRoutine_.IsRunning();
    clip_ = clip;
    if (audio_) audio_->SetClip(clip);
    if (!clip) {
        core::GameLog::Error(std::string(str::kNoClipToLoad) + GetGameObject().Name());
        return;
    }
    // A trailing partial frame is dropped. At 44100 Hz a clip of 100000 samples gives 68 frames
    // and 99960 samples, each frame lasting 1470/44100, about 0.0333 seconds.
    totalFrames_ = clip->Samples() / frameSpacing;
    totalSamples_ = totalFrames_ * frameSpacing;
    frameLength_ = 1.0f / (static_cast<float>(clip->Frequency()) / static_cast<float>(frameSpacing));
    for (auto& band : analyses_) band->Init(totalFrames_);
    beatTracker_->Init(frameLength_);
    segmenter_->Init();
    currentFrame_ = 0;
    lastEventFrame_ = 0;
    lastFrame_ = 0;
    analysisDone_ = false;
    songLoaded_ = false;
    loadTempo_ = calculateTempo_;

    if (preCalculate_) {
        lead_ = 300;
        std::error_code ec;
        if (storeAnalyses_ && std::filesystem::is_regular_file(DIYSongData::StoredPath(clip->Name()), ec)) {
            const auto stored = DIYSongData::Deserialize(clip->Name());
            // A stored analysis of another length is ignored and the song is analysed afresh.
            if (stored && stored->length == totalFrames_) {
                analysisDone_ = true;
                lastFrame_ = stored->length;
                for (const auto& data : stored->analyses) {
                    for (auto& band : analyses_) {
                        // Bands are matched by name; a band without a stored counterpart keeps its
                        // freshly initialised state.
                        if (data && band->name() == data->name) band->Init(*data);
                    }
                }
                if (stored->beatTracker) beatTracker_->Init(*stored->beatTracker);
                if (stored->segmenter) segmenter_->Init(*stored->segmenter);
                songLoaded_ = true;
                SongReady();
                return;
            }
        }
    }
    // This changes the setting itself, not just this load, so turning preCalculate back on does
    // not bring storing back.
    if (!preCalculate_) storeAnalyses_ = false;
    loadStore_ = preCalculate_ && storeAnalyses_;
    analysisRoutine_ = StartTask(AudioAnalysis(totalFrames_, clip->Channels()));
}

engine::Task Cadencer::AudioAnalysis(int frames, int channels) {
    frames = std::clamp(frames, 0, totalFrames_);
    // Reset before the thread starts; a value left true by the previous song would end the polling
    // at once and make the join block the main thread.
    workerDone_ = false;
    worker_ = std::thread([this, clip = clip_, frames, channels, tempo = loadTempo_] {
        WorkerAnalysis(clip, frames, channels, tempo);
        workerDone_ = true;
    });
    while (!workerDone_) co_await engine::NextFrame();
    worker_.join();
    // The worker was cut short, so its partial results are neither completed nor announced, and
    // songLoaded_ stays as it is.
    if (songQueued_) {
        analysisRoutine_ = {};
        co_return;
    }
    lastFrame_ = frames - 1;
    // Runs before FinishAnalysis so that the beats it stores already include the opening ones.
    if (loadTempo_) beatTracker_->FillStart();
    if (lastFrame_ > totalFrames_ - 2) FinishAnalysis();
    songLoaded_ = true;
    // Cleared before SongReady, whose receivers may load another song; StopWorker would otherwise
    // stop this task from inside itself.
    analysisRoutine_ = {};
    SongReady();
}

void Cadencer::WorkerAnalysis(std::shared_ptr<engine::AudioClip> clip, int frames, int /*channels*/, bool tempo) {
    if (!clip || frames < 1) return;
    std::vector<float> block;
    const auto& flux = all_->analysisData()->flux();
    for (int a = 0; a < frames; ++a) {
        // The window ends where frame a begins, once enough samples lie before it: frame 2 starts
        // at (5880 - 4096) / 2 = 892, and 892 + 2048 = 2940 = 2 * 1470. Frames 0 and 1 both start
        // at 0.
        const int start = std::max(a * 2 * frameSpacing - fftWindowSize, 0) / 2;
        FillWindow(*clip, frames, start, sampleWindow_, block);
        const std::vector<float>& spectrum = SpectrumUtil::GetSpectrum(sampleWindow_);
        for (auto& band : analyses_) band->Analyze(spectrum, a);
        // The tracker runs ten frames behind the bands, so its first sample is flux[0] at a = 10
        // and the last ten flux values are never passed to it.
        if (tempo && a >= 10) beatTracker_->TrackBeat(flux[static_cast<std::size_t>(a - 10)]);
        // The argument is negative for the first 350 frames.
        segmenter_->DetectChanges(a - 350);
        lastFrame_ = a;
        if (songQueued_) break;
    }
}

void Cadencer::FinishAnalysis() {
    if (loadTempo_) beatTracker_->FillEnd();
    if (loadStore_ && clip_) {
        std::vector<std::shared_ptr<AnalysisData>> bands;
        for (const auto& band : analyses_) bands.push_back(band->analysisData());
        DIYSongData(std::move(bands), clip_->Name(), totalFrames_, beatTracker_, segmenter_).Serialize();
    }
    analysisDone_ = true;
}

void Cadencer::SongReady() {
    const auto providers = BeatEventProvider::eventProviders();
    for (BeatEventProvider* p : providers) SendNewSong(*p);
    GetGameObject().SendMessage(std::string(str::kReadyMessage));
}

void Cadencer::SendNewSong(BeatEventProvider& provider) const {
    // Starting from 0 makes the next DispatchEvents catch up to the provider's target offset.
    provider.offset = 0;
    provider.onNewSong.Invoke(clip_ ? clip_->Name() : std::string(), totalFrames_);
    provider.totalFrames = totalFrames_;
}

void Cadencer::Update() {
    if (!songLoaded_ || !audio_ || !audio_->Clip()) return;
    const float p = static_cast<float>(audio_->TimeSamples());
    // Equals the position divided by 1470: sample 2205 gives 1.5, so frame 1 with interpolation
    // 0.5.
    const float x = totalSamples_ > 0 ? p / static_cast<float>(totalSamples_) * static_cast<float>(totalFrames_) : 0.0f;
    currentFrame_ = static_cast<int>(x);
    // Playback ends on reaching the last frame, and this update raises no provider events.
    if (totalFrames_ == 0 || currentFrame_ >= totalFrames_ - 1) {
        audio_->Stop();
        GetGameObject().SendMessage(std::string(str::kEndOfSongMessage));
        return;
    }
    interpolation_ = x - static_cast<float>(currentFrame_);
    const Beat next = NextBeat(currentFrame_);
    beatLength_ = next.length;
    bpm_ = next.bpm;
    DispatchEvents();
}

void Cadencer::Play() {
    if (!songLoaded_ || !audio_) return;
    // Frame events resume after the current frame, so a changed position does not raise all the
    // frames in between.
    lastEventFrame_ = currentFrame_;
    audio_->Play();
}
void Cadencer::Stop() {
    if (songLoaded_ && audio_) audio_->Stop();
}
void Cadencer::Pause() {
    if (audio_) audio_->Pause();
}
void Cadencer::UnPause() {
    if (audio_) audio_->UnPause();
}
bool Cadencer::GetSpectrum(float* samples, int size, int channel) const {
    return audio_ && audio_->GetSpectrumData(samples, size, channel);
}

void Cadencer::RaiseFrameEvents(BeatEventProvider& provider, int f) const {
    provider.onFrameChanged.Invoke(f, lastFrame());
    if (provider.onOnset.listenerCount() != 0) {
        // Only the whole-spectrum band exists; low, mid and high are skipped.
        if (const Onset* onset = all_->GetOnset(f); onset && onset->strength > 0.0f) {
            provider.onOnset.Invoke(OnsetBand::All, *onset);
        }
    }
    if (provider.onBeat.listenerCount() != 0 && IsBeat(f, 0) == 1) provider.onBeat.Invoke(NextBeat(f));
    if (provider.onChange.listenerCount() != 0 && IsChange(f)) provider.onChange.Invoke(f, NextChange(f));
}

void Cadencer::RaiseSubBeats(BeatEventProvider& provider, float t) const {
    const float b = BeatTimer(t);
    const Beat beat = PrevBeat(static_cast<int>(std::ceil(t)));
    // The timer falls only when a new beat has begun: 0.9 to 0.1 raises part 0, while 0.2 to 0.3
    // raises part 1. Each mark is compared with the previous call's value, so it is raised once as
    // it is crossed.
    if (b < provider.lastBeatTime) provider.onSubBeat.Invoke(beat, 0);
    if (b >= 0.5f && provider.lastBeatTime < 0.5f) provider.onSubBeat.Invoke(beat, 2);
    if (b >= 0.25f && provider.lastBeatTime < 0.25f) provider.onSubBeat.Invoke(beat, 1);
    if (b >= 0.75f && provider.lastBeatTime < 0.75f) provider.onSubBeat.Invoke(beat, 3);
    provider.lastBeatTime = b;
}

void Cadencer::DispatchEvents() {
    const auto providers = BeatEventProvider::eventProviders();
    for (BeatEventProvider* p : providers) {
        // With a lead of 300 the offset can be at most 275.
        p->targetOffset = std::clamp(p->targetOffset, 0, lead_ - 25);
        p->currentFrame = currentFrame_;
        p->interpolation = interpolation_;
        if (p->offset == p->targetOffset) {
            RaiseSubBeats(*p, interpolation_ + static_cast<float>(p->targetOffset + currentFrame_));
        } else if (p->offset < p->targetOffset) {
            // Raises the frames between the old and the new offset. At frame 100, going from
            // offset 0 to 3 raises 100, 101 and 102; if frame 99 was the last one dispatched, the
            // loop below goes on with 103.
            while (p->offset < p->targetOffset) {
                RaiseSubBeats(*p, interpolation_ + static_cast<float>(p->offset + currentFrame_));
                RaiseFrameEvents(*p, currentFrame_ + p->offset);
                p->offset += 1;
            }
        } else {
            // A smaller target takes effect at once, so frames already raised at the larger offset
            // can be raised again.
            p->offset = p->targetOffset;
        }
        if (p->timingUpdate.listenerCount() != 0) {
            const int g = currentFrame_ + p->offset;
            p->timingUpdate.Invoke(g, interpolation_, NextBeat(g).length, BeatTimer(interpolation_ + static_cast<float>(g)));
        }
    }
    // Covers each frame passed since the last update, so a slow update skips none. After a jump
    // backwards nothing is raised here until playback passes lastEventFrame_ or Play resets it.
    for (int i = lastEventFrame_ + 1; i <= currentFrame_; ++i) {
        for (BeatEventProvider* p : providers) {
            RaiseFrameEvents(*p, i + p->offset);
            p->offset = p->targetOffset;
        }
        lastEventFrame_ = i;
    }
}

}  // namespace diy::analysis
