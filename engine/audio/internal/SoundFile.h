#pragma once
// Private to engine/audio: a libsndfile reader over a file path or a span of encoded bytes.

#include <sndfile.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::audio_detail {

struct MemoryCursor;

// Where a streamed clip's encoded bytes live, so that each player can open its own reader.
struct EncodedSource {
    std::string path;                      // used when bytes is empty
    std::vector<std::byte> bytes;          // a copy of in-memory encoded data
    std::string where;                     // the path or hint, for log lines
};

class SoundFile {
public:
    // Null when libsndfile cannot open the data; *error then holds its reason.
    static std::unique_ptr<SoundFile> OpenPath(const std::string& path, std::string* error);
    // The bytes must outlive the reader.
    static std::unique_ptr<SoundFile> OpenMemory(std::span<const std::byte> bytes, std::string* error);
    static std::unique_ptr<SoundFile> Open(const EncodedSource& source, std::string* error);

    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    int Channels() const { return info_.channels; }
    int Frequency() const { return info_.samplerate; }
    // Frame count from the header; a truncated file may deliver fewer.
    std::int64_t Frames() const { return info_.frames; }
    bool Seekable() const { return info_.seekable != 0; }
    // The next frame Read delivers.
    std::int64_t Position() const { return position_; }

    bool Seek(std::int64_t frame);
    // Reads up to `frames` interleaved frames; returns how many it read (0 at the end or on error).
    std::int64_t Read(float* out, std::int64_t frames);
    // libsndfile's text for the last failure of this reader.
    std::string LastError() const;

private:
    SoundFile() = default;
    bool Finish(std::string* error);

    SNDFILE* file_ = nullptr;
    SF_INFO info_{};
    std::unique_ptr<MemoryCursor> memory_;
    std::int64_t position_ = 0;
};

}  // namespace engine::audio_detail
