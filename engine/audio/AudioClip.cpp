/*
 * Turns encoded sound into a clip that holds either a float array or a source with an open reader,
 * and copies frames in and out of it. Both loaders open a SoundFile and pass it to Decode, which
 * picks the kind; from then on a non-null source_ marks a streamed clip, and GetData and SetData
 * branch on it. The frame count is set at construction, so Decode counts the frames it really got
 * before it makes a decoded clip. SetData writes samples under the mixer's lock, while GetData
 * uses the shared reader under readerMutex_.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/internal/SoundFile.h"
#include "engine/audio/internal/Voice.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>

namespace engine {
namespace {

using audio_detail::EncodedSource;
using audio_detail::SoundFile;

// Create alone checks this limit and the next; Decode takes the channel count and rate that the
// file reports.
constexpr int kMaxCreateChannels = 8;
constexpr int kMaxFrequency = 384000;
constexpr int kDecodeChunkFrames = 16384;
// 43,200,000 frames. It bounds the reservation, not the clip: a longer file still decodes, with
// the vector growing as needed.
constexpr std::int64_t kMaxReserveFrames = std::int64_t{48000} * 60 * 15;
// Frames SetData copies per hold of the mixer's lock.
constexpr int kSetDataChunkFrames = 16384;

void DecodeError(std::string_view where, std::string_view detail) {
    Log::Error("[audio] cannot decode clip: " + std::string(where) + " (" + std::string(detail) + ")");
}

std::string StemOf(std::string_view path) { return std::filesystem::path(path).stem().string(); }

// Subtracts rather than adding offset and count, which could overflow int. With 100 frames and
// offset 90, a count of 10 passes and 11 fails. A count of zero passes even at offset 100, the
// very end.
bool InRange(int frameCount, int offsetFrames, int frames) {
    return frameCount >= 0 && offsetFrames >= 0 && offsetFrames <= frames && frameCount <= frames - offsetFrames;
}

}  // namespace

AudioClip::AudioClip(PrivateTag, std::string name, int frames, int channels, int frequency)
    : frames_(frames), channels_(channels), frequency_(frequency) {
    SetName(std::move(name));
}

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
    if (frames <= 0 || channels <= 0 || channels > kMaxCreateChannels || frequency <= 0 || frequency > kMaxFrequency) {
        Log::Error("[audio] cannot create clip: " + name + " (" + std::to_string(frames) + " frames, " +
                   std::to_string(channels) + " channels, " + std::to_string(frequency) + " Hz)");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(PrivateTag{}, std::move(name), frames, channels, frequency);
    // Both factors are widened before the multiplication, since a large frame count times 8
    // channels would not fit in an int.
    clip->data_.assign(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels), 0.0f);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::string& path, AudioLoadOptions options) {
    // Own songs sit in the player's folders: log lines name the file alone.
    const std::string where = std::filesystem::path(path).filename().string();
    std::string error;
    std::unique_ptr<SoundFile> file = SoundFile::OpenPath(path, &error);
    if (!file) {
        DecodeError(where, error);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip = Decode(std::move(file), where, StemOf(path), path, {}, options);
    if (clip) clip->SetPath(path);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(std::span<const std::byte> bytes, std::string_view hint,
                                                     AudioLoadOptions options) {
    if (bytes.empty()) {
        DecodeError(hint, "no data");
        return nullptr;
    }
    std::string error;
    std::unique_ptr<SoundFile> file = SoundFile::OpenMemory(bytes, &error);
    if (!file) {
        DecodeError(hint, error);
        return nullptr;
    }
    // The empty path tells Decode that the data is in bytes, which it must copy if the clip is to
    // outlive this call as a stream.
    return Decode(std::move(file), hint, StemOf(hint), {}, bytes, options);
}

// Ends in one of three ways: a streamed clip that keeps the reader, a decoded clip that owns its
// samples, or null after an error was logged.
std::shared_ptr<AudioClip> AudioClip::Decode(std::unique_ptr<SoundFile> file, std::string_view where, std::string name,
                                             std::string_view path, std::span<const std::byte> bytes,
                                             AudioLoadOptions options) {
    const std::int64_t reported = file->Frames();
    const int channels = file->Channels();
    const int frequency = file->Frequency();
    // The clip stores its length as an int, so the casts below rely on this check.
    if (reported > std::numeric_limits<int>::max()) {
        DecodeError(where, "too long: " + std::to_string(reported) + " frames");
        return nullptr;
    }

    // A stream is kept only if the decoder can reach its last frame: a file cut short is then
    // decoded whole below, which finds how much of it is really there.
    const bool longEnough = reported > static_cast<std::int64_t>(kStreamThresholdSeconds * frequency);
    // At 44100 Hz the threshold is 1,323,000 frames; a clip of exactly that length is still
    // decoded whole.
    if (options.streamed && longEnough && file->Seekable()) {
        std::vector<float> last(static_cast<std::size_t>(channels));
        if (file->Seek(reported - 1) && file->Read(last.data(), 1) == 1 && file->Seek(0)) {
            auto source = std::make_shared<EncodedSource>();
            source->path = std::string(path);
            source->where = std::string(where);
            if (path.empty()) {
                // The caller's bytes are only borrowed: keep a copy and read from that.
                source->bytes.assign(bytes.begin(), bytes.end());
                std::string error;
                // Opened again so that the reader works on the source's own copy; the assignment
                // also drops the reader over the caller's span.
                file = SoundFile::Open(*source, &error);
                if (!file) {
                    DecodeError(where, error);
                    return nullptr;
                }
            }
            auto clip = std::make_shared<AudioClip>(PrivateTag{}, std::move(name), static_cast<int>(reported),
                                                    channels, frequency);
            clip->source_ = std::move(source);
            clip->reader_ = std::move(file);
            return clip;
        }
        // The failed probe may have left the reader near the end; without the rewind the loop
        // below would miss the frames before that point.
        if (!file->Seek(0)) {
            DecodeError(where, "cannot seek back to the start");
            return nullptr;
        }
    }

    std::vector<float> data;
    // A header may claim any length: trust it for the reservation only up to a sane size.
    const std::int64_t expected = std::min<std::int64_t>(reported, kMaxReserveFrames);
    // A reported length of zero or less must skip this: a negative one cast to size_t would ask
    // for an enormous reservation.
    if (expected > 0) data.reserve(static_cast<std::size_t>(expected) * static_cast<std::size_t>(channels));
    std::vector<float> chunk(static_cast<std::size_t>(kDecodeChunkFrames) * static_cast<std::size_t>(channels));
    std::int64_t decoded = 0;
    for (;;) {
        const std::int64_t n = file->Read(chunk.data(), kDecodeChunkFrames);
        if (n <= 0) break;
        // Checked in 64 bits before the insert, so the total still fits the int length even when
        // the file yields more than it reported.
        if (decoded + n > std::numeric_limits<int>::max()) {
            DecodeError(where, "too long");
            return nullptr;
        }
        data.insert(data.end(), chunk.begin(), chunk.begin() + n * channels);
        decoded += n;
    }
    if (decoded == 0) {
        DecodeError(where, "no sample frames");
        return nullptr;
    }
    if (decoded < reported) {
        Log::Warning("[audio] clip is truncated: " + std::string(where) + " (decoded " + std::to_string(decoded) +
                     " of " + std::to_string(reported) + " frames)");
    }
    // The length is what was decoded, not what the header said, so GetData refuses offsets in a
    // tail that does not exist.
    auto clip =
        std::make_shared<AudioClip>(PrivateTag{}, std::move(name), static_cast<int>(decoded), channels, frequency);
    // The samples must be in place before the resampling step below reads them.
    clip->data_ = std::move(data);
    // An effect is resampled now rather than in every block it plays.
    audio_detail::ClipAccess::Mixed(*clip, AudioMixer::kSampleRate);
    return clip;
}

bool AudioClip::GetData(float* out, int frameCount, int offsetFrames) const {
    if (!out || !InRange(frameCount, offsetFrames, frames_)) return false;
    const std::size_t values = static_cast<std::size_t>(frameCount) * static_cast<std::size_t>(channels_);
    if (!source_) {
        std::memcpy(out, data_.data() + static_cast<std::size_t>(offsetFrames) * channels_, values * sizeof(float));
        return true;
    }
    // The reader has a single position, so the seek and the read that follows must happen under
    // one lock, or two callers would get each other's frames.
    std::lock_guard lock(readerMutex_);
    std::string error = "cannot seek";
    // The error text starts as the seek failure; a failed open or a short read replaces it with
    // its own reason.
    if (!reader_) reader_ = SoundFile::Open(*source_, &error);
    std::int64_t got = 0;
    if (reader_ && reader_->Seek(offsetFrames)) {
        got = reader_->Read(out, frameCount);
        if (got < frameCount) error = reader_->LastError();
    }
    if (got < frameCount) {
        // A stereo request for 1000 frames that yields 600 has floats 1200 to 1999 zeroed, so out
        // never keeps stale values.
        std::fill(out + got * channels_, out + values, 0.0f);
        Log::Error("[audio] cannot read clip: " + source_->where + " (" + error + ")");
        return false;
    }
    return true;
}

bool AudioClip::SetData(const float* data, int frameCount, int offsetFrames) {
    if (source_) {
        Log::Error("[audio] cannot set data of clip: " + Name() + " (streamed)");
        return false;
    }
    if (!data || !InRange(frameCount, offsetFrames, frames_)) {
        Log::Error("[audio] cannot set data of clip: " + Name() + " (" + std::to_string(frameCount) +
                   " frames at " + std::to_string(offsetFrames) + " of " + std::to_string(frames_) + ")");
        return false;
    }
    // A source may be reading these samples on the audio thread: copy in chunks under its lock.
    for (int done = 0; done < frameCount;) {
        // 40000 frames go in as 16384, 16384 and 7232. The lock is released after each chunk, so
        // the mixer can render between them and may briefly play new samples next to old ones.
        const int n = std::min(kSetDataChunkFrames, frameCount - done);
        const std::size_t at = static_cast<std::size_t>(offsetFrames + done) * channels_;
        std::lock_guard lock(AudioMixer::Instance().Mutex());
        std::memcpy(data_.data() + at, data + static_cast<std::size_t>(done) * channels_,
                    static_cast<std::size_t>(n) * channels_ * sizeof(float));
        // A copy at the mixer's rate no longer matches: voices play the samples resampled
        // block by block until the clip is played afresh.
        dataVersion_ += 1;
        // The version has risen once per chunk by now, so a resampled copy begun between two
        // chunks is outdated by the next one. A call with zero frames leaves the version alone.
        done += n;
    }
    return true;
}

}  // namespace engine
