/*
 * Reads audio through libsndfile from a path or from encoded bytes in memory. Both routes end in
 * Finish, which decides whether the reader is usable; on failure the half-built object is
 * destroyed and null is returned. The memory route feeds libsndfile through callbacks that share
 * one MemoryCursor. Seek and Read keep position_ in step with the decoder, and Seek relies on it
 * to choose between doing nothing, decoding forward and jumping.
 */
#include "engine/audio/internal/SoundFile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

namespace engine::audio_detail {

// Views the bytes without copying them. It sits on the heap, so the address given to libsndfile
// stays fixed.
struct MemoryCursor {
    std::span<const std::byte> bytes;
    sf_count_t offset = 0;
};

namespace {

MemoryCursor& Cursor(void* user) { return *static_cast<MemoryCursor*>(user); }

sf_count_t MemoryLength(void* user) { return static_cast<sf_count_t>(Cursor(user).bytes.size()); }

sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
    MemoryCursor& c = Cursor(user);
    const auto size = static_cast<sf_count_t>(c.bytes.size());
    sf_count_t base = 0;
    if (whence == SEEK_CUR) base = c.offset;
    if (whence == SEEK_END) base = size;
    // Clamping keeps offset within 0 and size, which MemoryRead needs for its subtraction: in 100
    // bytes, SEEK_END plus 10 lands on 100.
    c.offset = std::clamp<sf_count_t>(base + offset, 0, size);
    return c.offset;
}

sf_count_t MemoryRead(void* ptr, sf_count_t count, void* user) {
    MemoryCursor& c = Cursor(user);
    const auto size = static_cast<sf_count_t>(c.bytes.size());
    // Near the end the read is short: with 100 bytes, offset 90 and count 32, n is 10; at the end
    // it is 0.
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, size - c.offset);
    if (n > 0) std::memcpy(ptr, c.bytes.data() + c.offset, static_cast<std::size_t>(n));
    c.offset += n;
    return n;
}

sf_count_t MemoryWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t MemoryTell(void* user) { return Cursor(user).offset; }

SF_VIRTUAL_IO memoryIo = {MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};

std::string Trimmed(const char* text) {
    std::string s = text ? text : "unknown error";
    while (!s.empty() && (s.back() == '.' || s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

}  // namespace

std::unique_ptr<SoundFile> SoundFile::OpenPath(const std::string& path, std::string* error) {
    std::unique_ptr<SoundFile> f(new SoundFile());
    f->file_ = sf_open(path.c_str(), SFM_READ, &f->info_);
    if (!f->Finish(error)) {
        // libsndfile takes an empty file for a missing one; say what it is.
        std::error_code ec;
        // The error_code overloads report a missing path without throwing, and the text from
        // Finish then stands.
        if (error && std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0) {
            *error = "empty file";
        }
        return nullptr;
    }
    return f;
}

std::unique_ptr<SoundFile> SoundFile::OpenMemory(std::span<const std::byte> bytes, std::string* error) {
    std::unique_ptr<SoundFile> f(new SoundFile());
    f->memory_ = std::make_unique<MemoryCursor>();
    f->memory_->bytes = bytes;
    f->file_ = sf_open_virtual(&memoryIo, SFM_READ, &f->info_, f->memory_.get());
    if (!f->Finish(error)) return nullptr;
    return f;
}

std::unique_ptr<SoundFile> SoundFile::Open(const EncodedSource& source, std::string* error) {
    if (source.bytes.empty()) return OpenPath(source.path, error);
    return OpenMemory(source.bytes, error);
}

bool SoundFile::Finish(std::string* error) {
    if (!file_) {
        if (error) *error = Trimmed(sf_strerror(nullptr));
        return false;
    }
    if (info_.channels <= 0 || info_.samplerate <= 0) {
        if (error) *error = "no channels or no sample rate";
        return false;
    }
    return true;
}

SoundFile::~SoundFile() {
    // Closing happens here, before memory_ is destroyed, so the callbacks still have their cursor.
    if (file_) sf_close(file_);
}

bool SoundFile::Seek(std::int64_t frame) {
    if (frame == position_) return true;
    // Frame 0 of an MP3 has no earlier frames to decode, so it is sought directly, as other
    // formats are.
    if ((info_.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_MPEG || frame == 0) {
        if (sf_seek(file_, frame, SEEK_SET) != frame) return false;
        position_ = frame;
        return true;
    }
    // An MP3 decoder that lands mid-stream lacks the bit reservoir of the frames before, and
    // gives silence for up to a few tenths of a second. Land a second early and decode up to
    // the target: from there on the samples are exact. A short hop forward only decodes.
    const std::int64_t preroll = info_.samplerate;
    // At 44100 Hz, going from 0 to 100000 lands on 55900 and decodes 44100 frames; going from 0 to
    // 30000 only decodes.
    if (frame < position_ || frame - position_ > preroll) {
        const std::int64_t from = std::max<std::int64_t>(frame - preroll, 0);
        if (sf_seek(file_, from, SEEK_SET) != from) return false;
        position_ = from;
    }
    std::vector<float> discard(static_cast<std::size_t>(4096) * static_cast<std::size_t>(info_.channels));
    while (position_ < frame) {
        // Read advances position_, which ends the loop. If the data runs out first, the seek fails
        // and position_ stays where decoding stopped.
        const std::int64_t n = Read(discard.data(), std::min<std::int64_t>(4096, frame - position_));
        if (n <= 0) return false;
    }
    return true;
}

std::int64_t SoundFile::Read(float* out, std::int64_t frames) {
    if (frames <= 0) return 0;
    const sf_count_t n = sf_readf_float(file_, out, frames);
    if (n <= 0) return 0;
    position_ += n;
    return n;
}

std::string SoundFile::LastError() const { return Trimmed(sf_strerror(file_)); }

}  // namespace engine::audio_detail
