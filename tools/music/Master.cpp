#include "Master.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>

#include <ebur128.h>
#include <sndfile.h>

namespace music {
namespace {

// A small stereo room: the send is first smeared by allpass diffusers, then fed to eight damped
// combs of mutually prime lengths (the spread side a little longer), and returned wet only.
// Diffusion first matters: combs alone answer a sharp hit with a train of distinct echoes.
class Room {
public:
    Room() {
        constexpr std::array<int, 8> combs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        constexpr std::array<int, 4> passes{556, 441, 341, 225};
        for (int side = 0; side < 2; ++side) {
            for (int c : combs) combs_[side].push_back(Line(size_t(c + side * 23)));
            for (int a : passes) passes_[side].push_back(Line(size_t(a + side * 23)));
            for (int a : {142, 107, 379, 277}) diffusers_[side].push_back(Line(size_t(a + side * 11)));
        }
    }
    void Process(const Stereo& send, Stereo& out, float wet) {
        for (size_t i = 0; i < send.Frames(); ++i) {
            const float mono = (send.left[i] + send.right[i]) * 0.5f * 0.015f;
            for (int side = 0; side < 2; ++side) {
                float in = mono;
                for (auto& d : diffusers_[side]) in = AllPass(d, in, 0.7f);
                float acc = 0.0f;
                for (auto& c : combs_[side]) {
                    float y = c.buf[c.pos];
                    c.store = y * 0.6f + c.store * 0.4f;
                    c.buf[c.pos] = in + c.store * 0.84f;
                    if (++c.pos == c.buf.size()) c.pos = 0;
                    acc += y;
                }
                for (auto& a : passes_[side]) acc = AllPass(a, acc, 0.5f);
                (side == 0 ? out.left[i] : out.right[i]) += acc * wet;
            }
        }
    }

private:
    struct Line {
        explicit Line(size_t n) : buf(std::max<size_t>(n, 1), 0.0f) {}
        std::vector<float> buf;
        size_t pos = 0;
        float store = 0.0f;
    };
    static float AllPass(Line& a, float in, float g) {
        float b = a.buf[a.pos];
        a.buf[a.pos] = in + b * g;
        if (++a.pos == a.buf.size()) a.pos = 0;
        return b - in * g;
    }
    std::array<std::vector<Line>, 2> combs_, passes_, diffusers_;
};

Stereo RenderBus(const std::vector<NoteEvent>& notes, size_t frames, uint64_t seed) {
    Stereo bus(frames);
    uint64_t n = 0;
    for (const auto& note : notes) RenderNote(note, seed * 1000003ull + (n++), bus);
    return bus;
}

void Scale(Stereo& a, float g) {
    for (auto& v : a.left) v *= g;
    for (auto& v : a.right) v *= g;
}

// Look-ahead limiter: the gain at each sample is the smallest the next `look` samples need to
// stay under `ceiling`, released slowly so it does not pump.
void Limit(Stereo& audio, float ceiling) {
    const size_t n = audio.Frames();
    const size_t look = 240;  // 5 ms
    std::vector<float> need(n);
    for (size_t i = 0; i < n; ++i) {
        float p = std::max(std::fabs(audio.left[i]), std::fabs(audio.right[i]));
        need[i] = p > ceiling ? ceiling / p : 1.0f;
    }
    // Sliding minimum over [i, i + look].
    std::vector<float> minAhead(n, 1.0f);
    std::deque<size_t> q;
    for (size_t j = n; j-- > 0;) {
        while (!q.empty() && need[q.back()] >= need[j]) q.pop_back();
        q.push_back(j);
        while (q.front() > j + look) q.pop_front();
        minAhead[j] = need[q.front()];
    }
    float g = 1.0f;
    const float release = 1.0f - 1.0f / (0.08f * kRate);
    for (size_t i = 0; i < n; ++i) {
        float target = minAhead[i];
        g = target < g ? target : std::min(target, 1.0f - (1.0f - g) * release);
        audio.left[i] *= g;
        audio.right[i] *= g;
    }
}

// Left and right samples alternating, as libsndfile and libebur128 take them.
std::vector<float> Interleaved(const Stereo& audio) {
    std::vector<float> inter(audio.Frames() * 2);
    for (size_t i = 0; i < audio.Frames(); ++i) {
        inter[2 * i] = audio.left[i];
        inter[2 * i + 1] = audio.right[i];
    }
    return inter;
}

// The Ogg CRC: polynomial 0x04C11DB7, not reflected, starting at 0.
uint32_t OggCrc(const unsigned char* data, size_t n) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < n; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xFF];
    return crc;
}

// libsndfile numbers the Ogg stream from a clock-seeded random source; the same song must give
// the same bytes, so every page gets a serial made from the file's name and a fresh checksum.
bool FixOggSerial(const std::string& path, uint32_t serial, std::string& error) {
    std::vector<unsigned char> bytes;
    {
        FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) { error = "cannot reopen " + path; return false; }
        unsigned char buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
        std::fclose(f);
    }
    size_t pos = 0;
    while (pos + 27 <= bytes.size()) {
        if (std::memcmp(&bytes[pos], "OggS", 4) != 0) { error = "not an Ogg page at byte " + std::to_string(pos) + " of " + path; return false; }
        const size_t segments = bytes[pos + 26];
        if (pos + 27 + segments > bytes.size()) break;
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i) body += bytes[pos + 27 + i];
        const size_t length = 27 + segments + body;
        if (pos + length > bytes.size()) { error = "truncated Ogg page in " + path; return false; }
        for (int i = 0; i < 4; ++i) bytes[pos + 14 + size_t(i)] = (unsigned char)(serial >> (8 * i));
        std::memset(&bytes[pos + 22], 0, 4);
        const uint32_t crc = OggCrc(&bytes[pos], length);
        for (int i = 0; i < 4; ++i) bytes[pos + 22 + size_t(i)] = (unsigned char)(crc >> (8 * i));
        pos += length;
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
        if (f) std::fclose(f);
        error = "cannot rewrite " + path;
        return false;
    }
    std::fclose(f);
    return true;
}

}  // namespace

Stereo RenderSong(const SongFile& song, const Arranged& arranged) {
    const size_t frames = size_t(arranged.grid.length * kRate);
    Stereo drums = RenderBus(arranged.drums, frames, song.seed ^ 0xD5ull);
    Stereo bass = RenderBus(arranged.bass, frames, song.seed ^ 0xBAull);
    Stereo harmony = RenderBus(arranged.harmony, frames, song.seed ^ 0x4Aull);
    Stereo lead = RenderBus(arranged.lead, frames, song.seed ^ 0x1Eull);

    Stereo mix(frames);
    mix.Mix(drums, DbToGain(-2.0 + song.mixDrums));
    mix.Mix(bass, DbToGain(-5.0 + song.mixBass));
    mix.Mix(harmony, DbToGain(-9.0 + song.mixHarmony));
    mix.Mix(lead, DbToGain(-8.0 + song.mixLead));

    Stereo send(frames);
    send.Mix(harmony, DbToGain(-9.0 + song.mixHarmony));
    send.Mix(lead, DbToGain(-8.0 + song.mixLead));
    Room().Process(send, mix, 1.0f);

    // Fade the last second so the tail never ends on a cut.
    size_t fade = std::min<size_t>(frames, kRate);
    for (size_t i = 0; i < fade; ++i) {
        float g = float(i) / float(fade);
        mix.left[frames - 1 - i] *= g;
        mix.right[frames - 1 - i] *= g;
    }
    return mix;
}

Loudness Measure(const Stereo& audio, bool peaks) {
    Loudness out;
    // True peak oversamples every sample: by far the dearest part, so only when asked.
    const int mode = EBUR128_MODE_I | EBUR128_MODE_HISTOGRAM | (peaks ? EBUR128_MODE_TRUE_PEAK | EBUR128_MODE_SAMPLE_PEAK : 0);
    ebur128_state* st = ebur128_init(2, kRate, mode);
    if (!st) return out;
    const std::vector<float> inter = Interleaved(audio);
    ebur128_add_frames_float(st, inter.data(), audio.Frames());
    double lufs = -70.0;
    if (ebur128_loudness_global(st, &lufs) == EBUR128_SUCCESS && std::isfinite(lufs)) out.integratedLufs = lufs;
    double tp = 0.0, sp = 0.0;
    for (unsigned ch = 0; peaks && ch < 2; ++ch) {
        double v = 0.0;
        if (ebur128_true_peak(st, ch, &v) == EBUR128_SUCCESS) tp = std::max(tp, v);
        if (ebur128_sample_peak(st, ch, &v) == EBUR128_SUCCESS) sp = std::max(sp, v);
    }
    out.truePeakDb = tp > 0.0 ? 20.0 * std::log10(tp) : -100.0;
    out.samplePeakDb = sp > 0.0 ? 20.0 * std::log10(sp) : -100.0;
    ebur128_destroy(&st);
    return out;
}

void Normalise(Stereo& audio, double targetLufs, double ceilingDb) {
    // Gain, limit, measure again: the limiter lowers loudness a little, so two rounds settle it.
    Loudness l = Measure(audio, false);
    for (int round = 0; round < 3 && l.integratedLufs > -69.0; ++round) {
        Scale(audio, DbToGain(targetLufs - l.integratedLufs));
        // Sample-peak ceiling a little under the true-peak one leaves room for inter-sample peaks.
        Limit(audio, DbToGain(ceilingDb - 0.6));
        l = Measure(audio, false);
        if (std::fabs(l.integratedLufs - targetLufs) < 0.2) return;
    }
}

bool WriteAudio(const std::string& path, const Stereo& audio, std::string& error) {
    bool wav = path.size() > 4 && path.compare(path.size() - 4, 4, ".wav") == 0;
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = wav ? (SF_FORMAT_WAV | SF_FORMAT_PCM_16) : (SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) {
        error = "cannot write " + path + " (" + sf_strerror(nullptr) + ")";
        return false;
    }
    if (!wav) {
        double q = kVorbisQuality;
        sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &q, sizeof(q));
    }
    const std::vector<float> inter = Interleaved(audio);
    // In blocks: the Vorbis encoder takes a whole write as one analysis buffer and overflows on
    // a song-sized one.
    sf_count_t wrote = 0;
    const sf_count_t total = sf_count_t(audio.Frames());
    while (wrote < total) {
        sf_count_t n = std::min<sf_count_t>(4096, total - wrote);
        sf_count_t w = sf_writef_float(f, inter.data() + wrote * 2, n);
        if (w != n) break;
        wrote += w;
    }
    sf_close(f);
    if (wrote != total) {
        error = "short write " + path;
        return false;
    }
    if (wav) return true;
    const std::string name = std::filesystem::path(path).filename().string();
    uint32_t serial = 2166136261u;
    for (unsigned char c : name) serial = (serial ^ c) * 16777619u;
    return FixOggSerial(path, serial, error);
}

bool ReadAudio(const std::string& path, Stereo& audio, int& rate, int& channels, std::string& error) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) {
        error = "cannot decode " + path + " (" + sf_strerror(nullptr) + ")";
        return false;
    }
    rate = info.samplerate;
    channels = info.channels;
    std::vector<float> inter(size_t(info.frames) * size_t(std::max(1, info.channels)));
    sf_count_t got = sf_readf_float(f, inter.data(), info.frames);
    sf_close(f);
    audio = Stereo(size_t(got));
    for (size_t i = 0; i < size_t(got); ++i) {
        audio.left[i] = inter[i * size_t(channels)];
        audio.right[i] = inter[i * size_t(channels) + (channels > 1 ? 1 : 0)];
    }
    return true;
}

bool Finish(const std::string& path, Stereo audio, Loudness& decoded, std::string& error) {
    Normalise(audio, kTargetLufs, kCeilingDb);
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (!WriteAudio(path, audio, error)) return false;
        Stereo back;
        int rate = 0, channels = 0;
        if (!ReadAudio(path, back, rate, channels, error)) return false;
        decoded = Measure(back, true);
        double over = std::max(decoded.truePeakDb, decoded.samplePeakDb) - (-1.05);
        if (over <= 0.0) return true;
        // The encoder's ringing overshot: pull the whole song down by the excess and limit again.
        Scale(audio, DbToGain(-(over + 0.15)));
        Limit(audio, DbToGain(kCeilingDb - 0.6 - (over + 0.15)));
    }
    error = "peak stays above -1 dBFS after encoding: " + path;
    return false;
}

}  // namespace music
