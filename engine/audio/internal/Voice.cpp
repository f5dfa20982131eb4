/*
 * Adds one clip's samples, scaled by a gain, to an interleaved stereo buffer. Render chooses
 * between three paths for each call: the decoded frames as they are, the clip's copy at the output
 * rate, or a libsamplerate converter that pulls its input through Feed and Fetch. All three share
 * one position counted in clip frames, so playback can change path from one call to the next. The
 * two paths that bypass the converter mark it stale, and the next resampled call then resets it
 * and restarts its input at the current position.
 */
#include "engine/audio/internal/Voice.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace engine::audio_detail {
namespace {

// The fastest of libsamplerate's band-limited converters: clean enough for music at a
// 44.1 -> 48 kHz step and for pitch shifts, at a cost the per-block budget can carry.
constexpr int kConverterType = SRC_SINC_FASTEST;
// Silence handed to the converter past a clip's end, so it never enters its end-of-input state
// and a later SetPosition or loop change can go on with the same converter.
constexpr int kSilenceFrames = 64;

}  // namespace

// Keeps a single cached copy per clip, valid for one rate and one data version; asking for another
// rate replaces it. A null result does not stop playback, since Render then takes the direct path
// or the converter.
std::shared_ptr<const MixedCopy> ClipAccess::Mixed(const AudioClip& clip, int rate) {
    if (clip.IsStreamed() || clip.frequency_ == rate || clip.frames_ <= 0 ||
        clip.Length() > AudioClip::kStreamThresholdSeconds) {
        return nullptr;
    }
    // Held through the whole conversion, so a second caller for the same clip waits and then finds
    // the finished copy instead of converting again.
    std::lock_guard lock(clip.mixedMutex_);
    // Taken before the samples are read, so a version change during the conversion leaves the copy
    // marked as outdated, not as current.
    const std::uint64_t version = clip.dataVersion_.load();
    if (clip.mixed_ && clip.mixed_->rate == rate && clip.mixed_->dataVersion == version) return clip.mixed_;

    auto copy = std::make_shared<MixedCopy>();
    copy->rate = rate;
    copy->channels = std::min(clip.channels_, 2);
    copy->dataVersion = version;
    const std::int64_t frames = clip.frames_;
    std::vector<float> input;
    const float* in = clip.data_.data();
    if (clip.channels_ > 2) {
        // Beyond stereo only the front pair is heard, as when played block by block.
        input.resize(static_cast<std::size_t>(frames) * 2);
        for (std::int64_t i = 0; i < frames; ++i) {
            input[static_cast<std::size_t>(2 * i)] = in[i * clip.channels_];
            input[static_cast<std::size_t>(2 * i + 1)] = in[i * clip.channels_ + 1];
        }
        in = input.data();
    }
    const double ratio = static_cast<double>(rate) / clip.frequency_;
    // Rounded up with 64 frames to spare: one second at 44.1 kHz going to 48 kHz gives 48000 + 64
    // = 48064 frames. The loop below stops at this bound.
    const auto capacity = static_cast<std::int64_t>(std::ceil(static_cast<double>(frames) * ratio)) + 64;
    copy->data.resize(static_cast<std::size_t>(capacity) * static_cast<std::size_t>(copy->channels));
    int error = 0;
    SRC_STATE* converter = src_new(kConverterType, copy->channels, &error);
    if (converter == nullptr) {
        Log::Error("[audio] cannot resample clip: " + clip.Name() + " (" + src_strerror(error) + ")");
        return nullptr;
    }
    SRC_DATA job{};
    job.src_ratio = ratio;
    // Tells the converter that no input follows, so it also gives out the frames it still holds
    // back.
    job.end_of_input = 1;
    std::int64_t read = 0;
    std::int64_t written = 0;
    // One call normally does it all; the converter may hand its tail over in further calls.
    while (error == 0 && written < capacity) {
        job.data_in = in + read * copy->channels;
        job.input_frames = static_cast<long>(frames - read);
        job.data_out = copy->data.data() + written * copy->channels;
        job.output_frames = static_cast<long>(capacity - written);
        error = src_process(converter, &job);
        read += job.input_frames_used;
        written += job.output_frames_gen;
        // No output means the tail is out; without this exit the loop would go on, as the spare
        // room is usually never filled.
        if (job.output_frames_gen == 0) break;
    }
    src_delete(converter);
    if (error != 0) {
        Log::Error("[audio] cannot resample clip: " + clip.Name() + " (" + src_strerror(error) + ")");
        return nullptr;
    }
    // As many frames as playing the clip block by block gives; the converter's tail is padding.
    copy->frames = std::min<std::int64_t>(written, static_cast<std::int64_t>(std::ceil(static_cast<double>(frames) * ratio - 1e-9)));
    copy->data.resize(static_cast<std::size_t>(copy->frames) * static_cast<std::size_t>(copy->channels));
    // Voices that hold the previous copy keep it alive through their own shared pointers.
    clip.mixed_ = copy;
    return copy;
}

std::unique_ptr<SoundFile> OpenStream(const AudioClip& clip) {
    const std::shared_ptr<const EncodedSource>& source = ClipAccess::Source(clip);
    if (!source) return nullptr;
    std::string error;
    std::unique_ptr<SoundFile> file = SoundFile::Open(*source, &error);
    // A voice that gets a null reader for a streamed clip still runs: Fetch logs once and delivers
    // silence while the position moves on.
    if (!file) Log::Error("[audio] cannot decode clip: " + source->where + " (" + error + ")");
    return file;
}

Voice::Voice() {
    // Both buffers get their full stereo size here, 1024 * 2 = 2048 floats, and are never resized,
    // so each step must stay within kBlockFrames.
    feed_.resize(static_cast<std::size_t>(kBlockFrames) * 2);
    staging_.resize(static_cast<std::size_t>(kBlockFrames) * 2);
}

Voice::~Voice() {
    if (converter_) src_delete(converter_);
}

void Voice::SetClip(std::shared_ptr<AudioClip> clip, std::unique_ptr<SoundFile> stream, int outputRate,
                    std::shared_ptr<AudioClip>* oldClip, std::unique_ptr<SoundFile>* oldStream) {
    *oldClip = std::move(clip_);
    *oldStream = std::move(stream_);
    clip_ = std::move(clip);
    stream_ = std::move(stream);
    // The converter may still hold frames of the previous clip, so a new clip needs the stale mark
    // as much as the new position does.
    position_ = 0.0;
    converterStale_ = true;
    streamFailed_ = false;
    // May resample the whole clip right here, on the calling thread. Render only compares versions
    // and never rebuilds the copy.
    mixed_ = clip_ ? ClipAccess::Mixed(*clip_, outputRate) : nullptr;
    if (!clip_) return;
    if (clip_->IsStreamed()) {
        raw_.resize(static_cast<std::size_t>(kBlockFrames) * static_cast<std::size_t>(clip_->Channels()));
    }
    // Made now, on the caller's thread, rather than by the mixer on the audio thread.
    if (clip_->Frequency() != outputRate) EnsureConverter();
}

void Voice::SetPosition(double frames) {
    const double length = clip_ ? static_cast<double>(clip_->Samples()) : 0.0;
    position_ = std::clamp(frames, 0.0, length);
    converterStale_ = true;
}

bool Voice::Render(float* out, int frames, float gain, double pitch, bool loop, int outputRate) {
    if (!clip_ || clip_->Samples() <= 0) return false;
    if (clip_->Frequency() == outputRate && pitch == 1.0) {
        // The converter did not follow the frames played here.
        converterStale_ = true;
        return RenderDirect(out, frames, gain, loop);
    }
    // Once the clip's data has changed, the version differs and playback falls through to the
    // converter, which reads the current data.
    if (mixed_ && pitch == 1.0 && mixed_->rate == outputRate && mixed_->dataVersion == ClipAccess::DataVersion(*clip_)) {
        converterStale_ = true;
        return RenderMixed(out, frames, gain, loop);
    }
    return RenderResampled(out, frames, gain, pitch, loop, outputRate);
}

bool Voice::RenderDirect(float* out, int frames, float gain, bool loop) {
    const std::int64_t length = clip_->Samples();
    const int channels = clip_->Channels();
    const std::vector<float>& data = ClipAccess::Data(*clip_);
    std::int64_t p = static_cast<std::int64_t>(position_);
    // Whole frames are played here, but the fraction left by resampled playback is kept and added
    // back at the end.
    const double fraction = position_ - static_cast<double>(p);
    int done = 0;
    while (done < frames) {
        // A looping call that ends exactly on the last frame leaves p equal to length; the wrap to
        // 0 then happens at the start of the next call.
        if (p >= length) {
            if (!loop) break;
            p -= length;
        }
        int n = static_cast<int>(std::min<std::int64_t>(frames - done, length - p));
        float* o = out + 2 * done;
        if (!data.empty() && channels == 2) {
            const float* s = data.data() + 2 * p;
            for (int i = 0; i < 2 * n; ++i) o[i] += s[i] * gain;
        } else if (!data.empty() && channels == 1) {
            const float* s = data.data() + p;
            for (int i = 0; i < n; ++i) {
                const float v = s[i] * gain;
                o[2 * i] += v;
                o[2 * i + 1] += v;
            }
        } else {
            // Streamed clips and clips with more than two channels come through staging_, which
            // holds one block: a request for 2500 frames is done as 1024, 1024 and 452.
            n = std::min(n, kBlockFrames);
            Fetch(p, n, staging_.data(), 2);
            for (int i = 0; i < 2 * n; ++i) o[i] += staging_[static_cast<std::size_t>(i)] * gain;
        }
        p += n;
        done += n;
    }
    if (!loop && p >= length) {
        position_ = static_cast<double>(length);
        return false;
    }
    position_ = static_cast<double>(p) + fraction;
    return true;
}

bool Voice::RenderMixed(float* out, int frames, float gain, bool loop) {
    const double toMixed = static_cast<double>(mixed_->rate) / clip_->Frequency();
    const std::int64_t length = mixed_->frames;
    const float* data = mixed_->data.data();
    // Rounding to the nearest frame undoes the error of the division at the end of the previous
    // call, so blocks join without a skipped or repeated frame. Clip frame 22050 at 44.1 kHz is
    // frame 24000 of a 48 kHz copy.
    std::int64_t p = std::llround(position_ * toMixed);
    int done = 0;
    while (done < frames && length > 0) {
        if (p >= length) {
            if (!loop) break;
            p -= length;
        }
        const int n = static_cast<int>(std::min<std::int64_t>(frames - done, length - p));
        float* o = out + 2 * done;
        if (mixed_->channels == 2) {
            const float* s = data + 2 * p;
            for (int i = 0; i < 2 * n; ++i) o[i] += s[i] * gain;
        } else {
            const float* s = data + p;
            for (int i = 0; i < n; ++i) {
                const float v = s[i] * gain;
                o[2 * i] += v;
                o[2 * i + 1] += v;
            }
        }
        p += n;
        done += n;
    }
    const double end = static_cast<double>(clip_->Samples());
    if (!loop && p >= length) {
        position_ = end;
        return false;
    }
    // The copy's length is rounded up, so its end can lie past the clip's: 100 frames at 44.1 kHz
    // become 109, which map back to about 100.14 and are held at 100.
    position_ = std::min(static_cast<double>(p) / toMixed, end);
    return true;
}

// Reuses the converter while the channel count fits, since libsamplerate fixes that count at
// creation. After a failure converter_ is null, so the next call tries again.
bool Voice::EnsureConverter() {
    const int channels = std::min(clip_->Channels(), 2);
    if (converter_ && converterChannels_ == channels) return true;
    if (converter_) src_delete(converter_);
    int error = 0;
    // The converter keeps this pointer and passes it to Feed, so it is bound to this one Voice
    // object.
    converter_ = src_callback_new(&Voice::Feed, kConverterType, channels, &error, this);
    converterChannels_ = channels;
    converterStale_ = true;
    if (!converter_) {
        Log::Error("[audio] cannot resample clip: " + clip_->Name() + " (" + src_strerror(error) + ")");
        return false;
    }
    return true;
}

bool Voice::RenderResampled(float* out, int frames, float gain, double pitch, bool loop, int outputRate) {
    const std::int64_t length = clip_->Samples();
    if (!EnsureConverter()) return false;
    if (converterStale_) {
        src_reset(converter_);
        // Input restarts on a whole frame. From here on feedFrame_ runs ahead of position_, which
        // is why the position is advanced by arithmetic and not read from feedFrame_.
        feedFrame_ = static_cast<std::int64_t>(position_);
        converterStale_ = false;
    }
    // Feed receives nothing but the voice pointer, so the loop setting reaches it through this
    // field.
    feedLoops_ = loop;

    const double ratio = static_cast<double>(outputRate) / (static_cast<double>(clip_->Frequency()) * pitch);
    // Clip frames per output frame: a 44.1 kHz clip at pitch 2 on a 48 kHz output moves 1.8375
    // frames each time.
    const double step = 1.0 / ratio;
    const double end = static_cast<double>(length);
    int done = 0;
    while (done < frames) {
        int want = std::min(frames - done, kBlockFrames);
        if (!loop) {
            // Output frames left until the position passes the clip's end.
            const double left = std::ceil((end - position_) / step - 1e-9);
            if (left <= 0.0) {
                position_ = end;
                return false;
            }
            // Keeps the silence that Feed supplies after the end from being played on as part of
            // the clip. With 10 clip frames left and a step of 1.8375, 6 output frames remain.
            want = static_cast<int>(std::min<double>(want, left));
        }
        const long got = src_callback_read(converter_, ratio, want, staging_.data());
        if (got <= 0) {
            position_ = end;
            return false;
        }
        float* o = out + 2 * done;
        const float* s = staging_.data();
        if (converterChannels_ == 2) {
            for (long i = 0; i < 2 * got; ++i) o[i] += s[i] * gain;
        } else {
            for (long i = 0; i < got; ++i) {
                const float v = s[i] * gain;
                o[2 * i] += v;
                o[2 * i + 1] += v;
            }
        }
        position_ += static_cast<double>(got) * step;
        done += static_cast<int>(got);
        if (position_ >= end - 1e-9) {
            if (!loop) {
                position_ = end;
                return false;
            }
            // A remainder, not one subtraction, because a short clip at a high pitch can pass its
            // end several times within one block.
            position_ = std::fmod(position_, end);
        }
    }
    return true;
}

// The caller keeps frame + count within the clip and count within kBlockFrames, the size of raw_
// for streamed clips.
void Voice::Fetch(std::int64_t frame, int count, float* dst, int channels) {
    const int clipChannels = clip_->Channels();
    const float* src = nullptr;
    const std::vector<float>& data = ClipAccess::Data(*clip_);
    if (!data.empty()) {
        src = data.data() + frame * clipChannels;
    } else {
        std::int64_t got = 0;
        // Seeks before each read, so the reader's own place never matters after a jump, a loop or
        // a change of path.
        if (stream_ && !streamFailed_ && stream_->Seek(frame)) got = stream_->Read(raw_.data(), count);
        if (got < count) {
            if (!streamFailed_) {
                const std::string detail = stream_ ? stream_->LastError() : std::string("no reader");
                Log::Error("[audio] cannot read clip: " + clip_->Name() + " (" + detail + ")");
                // Logs a failure once and leaves the reader alone afterwards; the clip stays
                // silent until SetClip clears the flag.
                streamFailed_ = true;
            }
            const auto values = static_cast<std::ptrdiff_t>(count) * clipChannels;
            std::fill(raw_.begin() + got * clipChannels, raw_.begin() + values, 0.0f);
        }
        src = raw_.data();
    }
    if (channels == 1) {
        // Only mono clips are fed as one channel.
        std::memcpy(dst, src, static_cast<std::size_t>(count) * sizeof(float));
    } else if (clipChannels == 1) {
        for (int i = 0; i < count; ++i) dst[2 * i] = dst[2 * i + 1] = src[i];
    } else {
        // Beyond stereo only the front pair is heard.
        for (int i = 0; i < count; ++i) {
            dst[2 * i] = src[i * clipChannels];
            dst[2 * i + 1] = src[i * clipChannels + 1];
        }
    }
}

// Called by libsamplerate from inside src_callback_read whenever it needs input. The block is cut
// at the clip's end, so Fetch never has to wrap.
long Voice::Feed(void* self, float** data) {
    Voice& v = *static_cast<Voice*>(self);
    const std::int64_t length = v.clip_->Samples();
    if (v.feedFrame_ >= length) {
        if (!v.feedLoops_) {
            std::fill(v.feed_.begin(), v.feed_.begin() + kSilenceFrames * v.converterChannels_, 0.0f);
            *data = v.feed_.data();
            // feedFrame_ stays at the end meanwhile, so if looping is switched on later, the next
            // call wraps it to the start.
            return kSilenceFrames;
        }
        v.feedFrame_ -= length;
    }
    const int n = static_cast<int>(std::min<std::int64_t>(kBlockFrames, length - v.feedFrame_));
    // Uses feed_ and not staging_, because staging_ is receiving the converter's output during
    // this same call.
    v.Fetch(v.feedFrame_, n, v.feed_.data(), v.converterChannels_);
    v.feedFrame_ += n;
    *data = v.feed_.data();
    return n;
}

}  // namespace engine::audio_detail
