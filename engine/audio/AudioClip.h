#pragma once
// engine/audio/AudioClip.h — a sound: decoded samples, or a file decoded on demand.
//
// What it is for: music, voice and sound effects that an AudioPlayer plays, and raw samples for
// code that analyses a song. A clip is loaded from a file or from bytes (WAV, OGG, FLAC, MP3
// through libsndfile), or made in code with Create and filled with SetData.
//
// Ownership and lifetime: clips are shared assets, held by std::shared_ptr. A source that plays
// a clip keeps it alive until the source drops it, so releasing a clip mid-play is safe.
//
// Streaming: with AudioLoadOptions::streamed a clip longer than kStreamThresholdSeconds keeps only
// its encoded bytes (or its path) and is decoded block by block while it plays; every other clip
// is decoded whole at load time. GetData works on both kinds alike.
//
// Resampling: a decoded clip of at most kStreamThresholdSeconds (an effect) at another rate than
// the mixer's is resampled to the mixer's rate once, at load (a clip made with Create: when first
// played after its last SetData), so playing it at pitch 1 costs what a clip at that rate costs.
// Longer clips, streamed clips and pitched playing are resampled block by block as they play.
//
// Threads and timing: loads decode at once, on the calling thread (a three-minute MP3 takes
// some 0.2 s on a desktop: load it off the main thread, or streamed). Load, Create, GetData and
// SetData may run on any thread, one SetData per clip at a time; SetData takes the mixer's lock
// for each chunk it copies, so a clip may be rewritten while it plays.
//
// Units: positions and lengths are in sample frames (one sample per channel) at the clip's own
// Frequency(), unless a name says seconds.
//
// Bad input never throws: a file that cannot be read or decoded logs
// "[audio] cannot decode clip: <where> (<detail>)" and the load returns null.

#include "engine/core/Asset.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace audio_detail {
struct EncodedSource;
class SoundFile;
struct ClipAccess;
struct MixedCopy;
}  // namespace audio_detail

struct AudioLoadOptions {
    // Decode a long clip (more than kStreamThresholdSeconds) while it plays instead of at load.
    bool streamed = false;
};

class AudioClip : public Asset {
    ENGINE_ASSET(AudioClip)

    struct PrivateTag {};

public:
    // Clips at most this long (seconds) are decoded whole even when streaming is asked for.
    static constexpr double kStreamThresholdSeconds = 30.0;

    // ---- Making clips -------------------------------------------------------------------

    // A silent clip of `frames` sample frames; null (logged) unless frames, channels (1..8) and
    // frequency (1..384000 Hz) are positive and in range.
    static std::shared_ptr<AudioClip> Create(std::string name, int frames, int channels, int frequency);
    // Decodes a file; the clip's name is the file name without extension. Null (logged) when the
    // file is missing, unreadable, of an unknown format or holds no sample frames. A truncated
    // file that the decoder still opens keeps the frames it could decode (logged as a warning).
    static std::shared_ptr<AudioClip> LoadFromFile(const std::string& path, AudioLoadOptions options = {});
    // As LoadFromFile, from encoded bytes (copied when streamed). `hint` is the file name the
    // bytes came from: it names the clip and is the "where" of error lines.
    static std::shared_ptr<AudioClip> LoadFromMemory(std::span<const std::byte> bytes, std::string_view hint,
                                                     AudioLoadOptions options = {});

    // ---- Properties ---------------------------------------------------------------------

    // Length in sample frames.
    int Samples() const { return frames_; }
    // Sample rate in Hz.
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    // Length in seconds: Samples() / Frequency().
    double Length() const { return static_cast<double>(frames_) / frequency_; }
    // True when the clip is decoded while it plays rather than held in memory.
    bool IsStreamed() const { return source_ != nullptr; }

    // ---- Samples ------------------------------------------------------------------------

    // Copies frameCount frames from frame offsetFrames as interleaved floats
    // (frameCount * Channels() values) into out. False, out untouched, when the range is not
    // inside the clip; false, the unread part zeroed and logged, when a streamed file fails.
    bool GetData(float* out, int frameCount, int offsetFrames) const;
    // Writes frameCount interleaved frames at offsetFrames. False (logged) when the range is not
    // inside the clip or the clip is streamed.
    bool SetData(const float* data, int frameCount, int offsetFrames);

    AudioClip(PrivateTag, std::string name, int frames, int channels, int frequency);
    ~AudioClip() override;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

private:
    friend struct audio_detail::ClipAccess;

    static std::shared_ptr<AudioClip> Decode(std::unique_ptr<audio_detail::SoundFile> file, std::string_view where,
                                             std::string name, std::string_view path,
                                             std::span<const std::byte> bytes, AudioLoadOptions options);

    int frames_ = 0;
    int channels_ = 0;
    int frequency_ = 0;
    // Interleaved samples of a decoded clip; empty when streamed.
    std::vector<float> data_;
    // Streamed clips only: where to reopen the encoded bytes, and the reader GetData uses.
    std::shared_ptr<const audio_detail::EncodedSource> source_;
    mutable std::unique_ptr<audio_detail::SoundFile> reader_;
    mutable std::mutex readerMutex_;
    // The copy at the mixer's rate of a short decoded clip (see Resampling), made at most once per
    // SetData; guarded by mixedMutex_.
    mutable std::shared_ptr<const audio_detail::MixedCopy> mixed_;
    mutable std::mutex mixedMutex_;
    // Counts the SetData calls: a copy made before the latest one is not played.
    std::atomic<std::uint64_t> dataVersion_{0};
};

}  // namespace engine
