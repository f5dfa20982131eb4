/*
 * Makes test tones, stores them as files and measures signals. A Tone describes a sine, and
 * SineSamples turns it into interleaved floats that can feed a clip directly or go through
 * WriteTone and WriteSound to a path, such as one from a TempFolder. The byte helpers copy files
 * raw, with no audio decoding. The measuring functions work on float samples in memory, whether
 * generated or mixed.
 */
#pragma once
// Sound files the audio tests make for themselves, written with libsndfile into a fresh folder.

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include <unistd.h>

namespace engine::test {

struct Tone {
    int frequency = 48000;  // sample rate, Hz
    int channels = 2;
    int frames = 48000;
    double hertz = 440.0;
    double amplitude = 0.5;
};

// Interleaved samples of a sine, the same on every channel.
inline std::vector<float> SineSamples(const Tone& tone) {
    std::vector<float> samples(static_cast<std::size_t>(tone.frames) * tone.channels);
    for (int i = 0; i < tone.frames; ++i) {
        // The phase is computed afresh from i, so rounding errors do not build up over a long
        // tone.
        const double v = tone.amplitude * std::sin(2.0 * std::numbers::pi * tone.hertz * i / tone.frequency);
        for (int c = 0; c < tone.channels; ++c) {
            samples[static_cast<std::size_t>(i) * tone.channels + c] = static_cast<float>(v);
        }
    }
    return samples;
}

// A folder under the system temp folder, removed with the object.
class TempFolder {
public:
    TempFolder() {
        // The process id keeps concurrent test runs apart, and the counter keeps folders made
        // within one process apart.
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("engine-audio-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // Taking the error code keeps a failed removal from throwing out of the destructor, which
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the folder while the other object still names it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Writes samples (interleaved, `channels` wide) in a libsndfile format; false if it cannot.
inline bool WriteSound(const std::string& path, int format, int frequency, int channels,
                       const std::vector<float>& samples) {
    SF_INFO info{};
    info.samplerate = frequency;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return false;
    // A trailing partial frame is dropped: 5 samples in stereo give 2 frames.
    const sf_count_t frames = static_cast<sf_count_t>(samples.size()) / channels;
    // The call counts frames, not samples; a short write yields false, but the file is still
    // closed.
    const bool ok = sf_writef_float(file, samples.data(), frames) == frames;
    sf_close(file);
    return ok;
}

inline bool WriteTone(const std::string& path, int format, const Tone& tone) {
    return WriteSound(path, format, tone.frequency, tone.channels, SineSamples(tone));
}

// A file that cannot be opened reads as empty.
inline std::vector<char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Frequency of a signal from its rising zero crossings (one channel of interleaved samples).
inline double ZeroCrossingHertz(const std::vector<float>& samples, int channels, int channel, int frequency) {
    int first = -1, last = -1, count = 0;
    const int frames = static_cast<int>(samples.size()) / channels;
    for (int i = 1; i < frames; ++i) {
        const float a = samples[static_cast<std::size_t>(i - 1) * channels + channel];
        const float b = samples[static_cast<std::size_t>(i) * channels + channel];
        // The uneven comparison counts a sample of exactly zero once: -0.1, 0, 0.1 crosses at the
        // 0 only.
        if (a < 0.0f && b >= 0.0f) {
            if (first < 0) first = i;
            last = i;
            ++count;
        }
    }
    if (count < 2) return 0.0;
    // Crossings enclose one period fewer than their count: at frames 48, 96 and 144 of 48 kHz, 2 *
    // 48000 / 96 = 1000 Hz.
    return (count - 1) * static_cast<double>(frequency) / (last - first);
}

// Largest |a[i] - b[i]|; infinity when the sizes differ.
inline double MaxDifference(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return INFINITY;
    double worst = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::fabs(static_cast<double>(a[i]) - b[i]));
    return worst;
}

// Pools all channels, so a silent one lowers the result. A sine of amplitude 0.5 gives about
// 0.354, and no samples give 0.
inline double Rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float v : samples) sum += static_cast<double>(v) * v;
    return samples.empty() ? 0.0 : std::sqrt(sum / samples.size());
}

}  // namespace engine::test
