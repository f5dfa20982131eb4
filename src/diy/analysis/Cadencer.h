#pragma once
// src/diy/analysis/Cadencer.h — analyses an own song's clip and follows it while it plays.
//
// NewSong queues a clip; once any running analysis has ended, LoadNewSong initialises the band,
// the beat tracker and the segmenter and either restores the song's stored analysis or starts a
// worker thread that runs, frame by frame (1470 sample frames each), the spectrum, the band
// analysis, the beat tracker and the section detection. The worker reads the clip in blocks of
// one window, so the song is never copied whole. When the worker has ended the main thread
// completes the beats, optionally stores the analysis, marks the song loaded and sends the ready
// message (OnReadyToPlay) to the components of its object. While the clip plays on the object's
// audio source, each frame moves currentFrame and raises the providers' events.
//
// Threads: everything runs on the main thread except the worker. While the worker runs it alone
// touches the analysis objects; the main thread reads them only after it has seen the worker end.
// The worker reads one thing written by the main thread, the atomic queued-song flag; destroying
// the component raises it and joins the worker. Settings are snapshot when a song loads; while a
// worker runs, setters and AddAnalysis are ignored.

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "src/diy/analysis/Analysis.h"
#include "src/diy/analysis/BeatTracker.h"
#include "src/diy/analysis/Segmenter.h"

namespace diy::analysis {

class BeatEventProvider;

class Cadencer : public engine::Component {
    ENGINE_COMPONENT(Cadencer)
public:
    static constexpr int frameSpacing = 1470;
    static constexpr int fftWindowSize = 4096;

    Cadencer();
    ~Cadencer() override;

    static void DeclareFields(engine::FieldList<Cadencer>& f) {
        f.Add("preCalculate", &Cadencer::preCalculate_);
        f.Add("calculateTempo", &Cadencer::calculateTempo_);
        f.Add("storeAnalyses", &Cadencer::storeAnalyses_);
    }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // ---- Loading ------------------------------------------------------------------------
    // Queues the clip; an earlier queued clip is dropped and a running analysis stops early.
    void NewSong(std::shared_ptr<engine::AudioClip> clip);
    // The load task for the clip, not started.
    engine::Task QueueNewSong(std::shared_ptr<engine::AudioClip> clip);
    // Loads at once: restores the stored analysis or starts the worker.
    void LoadNewSong(std::shared_ptr<engine::AudioClip> clip);

    // ---- Settings (ignored while an analysis runs) ---------------------------------------
    bool preCalculate() const { return preCalculate_; }
    void SetPreCalculate(bool v);
    bool calculateTempo() const { return calculateTempo_; }
    void SetCalculateTempo(bool v);
    bool storeAnalyses() const { return storeAnalyses_; }
    void SetStoreAnalyses(bool v);
    int lead() const { return lead_; }
    // Never below 300.
    void SetLead(int v) { lead_ = v < 300 ? 300 : v; }

    int currentFrame() const { return currentFrame_; }
    void SetCurrentFrame(int v) { currentFrame_ = v; }
    float interpolation() const { return interpolation_; }
    void SetInterpolation(float v) { interpolation_ = v; }
    int totalFrames() const { return totalFrames_; }
    void SetTotalFrames(int v) { totalFrames_ = v; }
    bool songLoaded() const { return songLoaded_; }
    void SetSongLoaded(bool v) { songLoaded_ = v; }
    bool analysisDone() const { return analysisDone_; }
    void SetAnalysisDone(bool v) { analysisDone_ = v; }
    int lastFrame() const { return lastFrame_.load(); }
    float bpm() const { return bpm_; }
    float beatLength() const { return beatLength_; }
    float frameLength() const { return frameLength_; }
    int lastEventFrame() const { return lastEventFrame_; }
    // True while a worker thread analyses a song.
    bool Analysing() const { return worker_.joinable(); }
    // The clip loaded last (analysed, restored or being analysed).
    const std::shared_ptr<engine::AudioClip>& clip() const { return clip_; }

    float volume() const;
    void SetVolume(float v);
    float pitch() const;
    void SetPitch(float v);
    bool isPlaying() const;

    // ---- Results ------------------------------------------------------------------------
    std::shared_ptr<AnalysisData> all() const;
    std::shared_ptr<AnalysisData> low() const { return nullptr; }
    std::shared_ptr<AnalysisData> mid() const { return nullptr; }
    std::shared_ptr<AnalysisData> high() const { return nullptr; }
    ReadOnlyDictionary<int, Beat> beats() const { return beatTracker_->beats(); }
    ReadOnlyDictionary<int, float> changes() const { return segmenter_->changes(); }
    // None, with a warning, when no band has that name.
    std::shared_ptr<AnalysisData> GetAnalysis(const std::string& name) const;
    // None, with a warning, when a band of that name exists (or an analysis runs).
    std::shared_ptr<AnalysisData> AddAnalysis(int start, int end, const std::string& name);
    const BeatTracker& beatTracker() const { return *beatTracker_; }
    const Segmenter& segmenter() const { return *segmenter_; }

    // ---- Queries ------------------------------------------------------------------------
    int IsBeat(int index, int min = 0) const { return beatTracker_->IsBeat(index, min); }
    Beat NextBeat(int index) const { return beatTracker_->NextBeat(index); }
    Beat PrevBeat(int index) const { return beatTracker_->PrevBeat(index); }
    int NextBeatIndex(int index) const { return beatTracker_->NextBeatIndex(index); }
    int PrevBeatIndex(int index) const { return beatTracker_->PrevBeatIndex(index); }
    int NextBeatIndex() const { return NextBeatIndex(currentFrame_); }
    int PrevBeatIndex() const { return PrevBeatIndex(currentFrame_); }
    float BeatTimer(float position) const { return beatTracker_->BeatTimer(position); }
    float BeatTimer() const { return BeatTimer(static_cast<float>(currentFrame_) + interpolation_); }
    bool IsChange(int index) const { return segmenter_->IsChange(index); }
    float NextChange(int index) const { return segmenter_->NextChange(index); }
    float PrevChange(int index) const { return segmenter_->PrevChange(index); }
    int NextChangeIndex(int index) const { return segmenter_->NextChangeIndex(index); }
    int PrevChangeIndex(int index) const { return segmenter_->PrevChangeIndex(index); }
    float TimeSeconds() const { return frameLength_ * static_cast<float>(currentFrame_); }
    float TimeSeconds(int index) const { return frameLength_ * static_cast<float>(index); }

    // ---- Playback -----------------------------------------------------------------------
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // The audio source's current output spectrum.
    bool GetSpectrum(float* samples, int size, int channel) const;

    // Raises the frame events of one provider for frame f.
    void RaiseFrameEvents(BeatEventProvider& provider, int f) const;
    // The sub-beat check of one provider at a fractional frame.
    void RaiseSubBeats(BeatEventProvider& provider, float t) const;
    // The once-a-frame event dispatch to every registered provider.
    void DispatchEvents();

private:
    engine::Task SongLoadQueue(std::shared_ptr<engine::AudioClip> clip);
    engine::Task AudioAnalysis(int frames, int channels);
    void WorkerAnalysis(std::shared_ptr<engine::AudioClip> clip, int frames, int channels, bool tempo);
    void FinishAnalysis();
    void SongReady();
    void SendNewSong(BeatEventProvider& provider) const;
    void StopWorker();
    bool SettingsOpen() const { return analysisDone_ == songLoaded_ && !worker_.joinable(); }

    std::shared_ptr<BeatTracker> beatTracker_;
    std::shared_ptr<Segmenter> segmenter_;
    engine::TaskHandle analysisRoutine_;
    engine::TaskHandle queueRoutine_;
    bool preCalculate_ = false;
    bool calculateTempo_ = true;
    bool storeAnalyses_ = false;
    int lead_ = 300;
    std::vector<float> sampleWindow_;
    int totalFrames_ = 0;
    int currentFrame_ = 0;
    float interpolation_ = 0.0f;
    int lastEventFrame_ = 0;
    std::atomic<int> lastFrame_{0};
    int totalSamples_ = 0;
    bool analysisDone_ = false;
    std::vector<std::unique_ptr<Analysis>> analyses_;
    Analysis* all_ = nullptr;
    float bpm_ = 0.0f;
    float beatLength_ = 0.0f;
    engine::AudioSource* audio_ = nullptr;
    float frameLength_ = 0.033333f;
    bool songLoaded_ = false;

    std::shared_ptr<engine::AudioClip> clip_;
    // The settings a load works with, taken when it starts.
    bool loadTempo_ = true;
    bool loadStore_ = false;
    std::thread worker_;
    std::atomic<bool> workerDone_{false};
    std::atomic<bool> songQueued_{false};
    int enabledToken_ = 0;
};

}  // namespace diy::analysis
