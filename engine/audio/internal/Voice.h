#pragma once
// Private to engine/audio: one clip being played — its position, its decoder for a streamed clip
// and its resampler. Its source's lock guards a voice once the source holds it.

#include "engine/audio/AudioClip.h"
#include "engine/audio/internal/SoundFile.h"

#include <samplerate.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::audio_detail {

// A short clip resampled once to the mixer's rate: interleaved frames of 1 (mono) or 2 channels.
struct MixedCopy {
    int rate = 0;
    int channels = 0;
    std::int64_t frames = 0;
    std::uint64_t dataVersion = 0;
    std::vector<float> data;
};

struct ClipAccess {
    static const std::vector<float>& Data(const AudioClip& clip) { return clip.data_; }
    static const std::shared_ptr<const EncodedSource>& Source(const AudioClip& clip) { return clip.source_; }
    static std::uint64_t DataVersion(const AudioClip& clip) { return clip.dataVersion_.load(); }
    // The clip's copy at `rate` (made now when missing or older than the clip's data); null for a
    // clip that is played resampled block by block (see AudioClip.h) or when resampling fails.
    static std::shared_ptr<const MixedCopy> Mixed(const AudioClip& clip, int rate);
};

// Opens a reader for a streamed clip, null (logged) on failure; null for a decoded clip too.
// Runs outside every lock: opening a file is too slow to hold one.
std::unique_ptr<SoundFile> OpenStream(const AudioClip& clip);

class Voice {
public:
    // Frames of output (and of clip input) handled per step: bounds every scratch buffer.
    static constexpr int kBlockFrames = 1024;

    Voice();
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    // Takes a clip (null clears) and, for a streamed clip, its reader; the position goes to 0.
    // Hands back the previous clip and reader so the caller can free them outside the lock.
    void SetClip(std::shared_ptr<AudioClip> clip, std::unique_ptr<SoundFile> stream, int outputRate,
                 std::shared_ptr<AudioClip>* oldClip, std::unique_ptr<SoundFile>* oldStream);
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    bool HasStream() const { return stream_ != nullptr; }

    // Play position in the clip's sample frames, fractional while resampling.
    double Position() const { return position_; }
    // Clamped to [0, Samples()].
    void SetPosition(double frames);

    // Adds `frames` stereo frames of the clip, times gain, to out (interleaved L/R) and moves the
    // position by frames * step, where step = clip rate / output rate * pitch. Returns false when
    // a non-looping clip ran out within these frames (the position is then at its end); the
    // frames after the end are left untouched.
    bool Render(float* out, int frames, float gain, double pitch, bool loop, int outputRate);

private:
    bool RenderDirect(float* out, int frames, float gain, bool loop);
    // From the clip's copy at the output rate; the position stays in clip frames.
    bool RenderMixed(float* out, int frames, float gain, bool loop);
    bool RenderResampled(float* out, int frames, float gain, double pitch, bool loop, int outputRate);
    bool EnsureConverter();
    // Fills dst with `count` frames from clip frame `frame` as `channels` (1 or 2) channels.
    void Fetch(std::int64_t frame, int count, float* dst, int channels);
    static long Feed(void* self, float** data);

    std::shared_ptr<AudioClip> clip_;
    // The clip's copy at the output rate, when it has one.
    std::shared_ptr<const MixedCopy> mixed_;
    std::unique_ptr<SoundFile> stream_;
    double position_ = 0.0;

    SRC_STATE* converter_ = nullptr;
    int converterChannels_ = 0;
    // The converter holds state from an earlier position or path; reset before its next use.
    bool converterStale_ = true;
    // The next clip frame handed to the converter, which reads ahead of the play position.
    std::int64_t feedFrame_ = 0;
    bool feedLoops_ = false;
    bool streamFailed_ = false;

    std::vector<float> feed_;     // converter input, kBlockFrames * 2
    std::vector<float> staging_;  // converter output or decoded stereo, kBlockFrames * 2
    std::vector<float> raw_;      // streamed frames in the clip's own channel layout
};

}  // namespace engine::audio_detail
