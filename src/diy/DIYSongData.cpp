/*
 * Saves a song's analysis as one binary file and rebuilds it, so that the song need not be
 * analysed again. ToBytes and FromBytes mirror each other value by value; the bytes carry no field
 * names, so both must change together, along with kVersion. Reading goes through a Reader that
 * turns to failed at the first short read, and the values are also checked against the song's
 * length. Serialize and Deserialize add the file handling, and a file that does not pass is
 * deleted.
 */
#include "src/diy/DIYSongData.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/store/Paths.h"
#include "src/core/FileUtil.h"
#include "src/core/GameLog.h"
#include "src/diy/DiyFileName.h"
#include "src/diy/DiyStrings.h"

namespace diy {

namespace {

constexpr std::uint32_t kMagic = 0x41594944;  // "DIYA"
// Raise this with every change of layout: FromBytes refuses any other number, and the old file is
// then dropped.
constexpr std::uint32_t kVersion = 1;

// Appends values in the machine's own byte order with no padding between them. Pod copies raw
// memory, so it suits plain numbers only, not types that hold pointers.
class Writer {
public:
    std::vector<std::uint8_t> bytes;
    template <typename T>
    void Pod(T v) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
        bytes.insert(bytes.end(), p, p + sizeof(T));
    }
    void Text(const std::string& s) {
        // Length first, then the characters without a terminator: "abc" takes 7 bytes.
        Pod(static_cast<std::uint32_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    template <typename T>
    void List(const std::vector<T>& v) {
        Pod(static_cast<std::uint32_t>(v.size()));
        for (const T& x : v) Pod(x);
    }
};

// Every read checks what is left, so a damaged length can never read past the file.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> b) : bytes_(b) {}
    // Once false it stays false and every later Pod gives zero, so a caller may read a whole
    // stretch and check once at its end.
    bool ok = true;
    template <typename T>
    T Pod() {
        T v{};
        // The subtraction cannot wrap, since pos_ moves only after a check and so never passes the
        // end.
        if (!ok || bytes_.size() - pos_ < sizeof(T)) {
            ok = false;
            return v;
        }
        std::memcpy(&v, bytes_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return v;
    }
    // Checks a stored count before anything is allocated for it; itemSize is the fewest bytes one
    // item can take. A count of 1000 floats with 100 bytes left needs 4000, so the read fails and
    // 0 comes back, which leaves loops and lists empty.
    std::uint32_t Count(std::size_t itemSize) {
        const auto n = Pod<std::uint32_t>();
        if (ok && static_cast<std::size_t>(n) * itemSize > bytes_.size() - pos_) ok = false;
        return ok ? n : 0;
    }
    std::string Text() {
        const auto n = Count(1);
        std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
        pos_ += n;
        return s;
    }
    template <typename T>
    std::vector<T> List() {
        const auto n = Count(sizeof(T));
        std::vector<T> v(n);
        for (auto& x : v) x = Pod<T>();
        return v;
    }
    bool AtEnd() const { return pos_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// The frame lists the analysis searches with lower_bound: in order, each a frame of the song.
bool FramesOfSong(const std::vector<std::int32_t>& frames, int length) {
    // Equal neighbours pass. Once the order is known, the first and last frame speak for all the
    // rest: {0, 40, 999} fits a song of 1000 frames, {0, 40, 1000} does not.
    return std::is_sorted(frames.begin(), frames.end()) &&
           (frames.empty() || (frames.front() >= 0 && frames.back() < length));
}
bool FrameOfSong(int frame, int length) { return frame >= 0 && frame < length; }
// An index into a list the tracker sized itself (0 while that list is empty).
bool IndexInto(int index, std::size_t size) {
    return index >= 0 && (size == 0 ? index == 0 : static_cast<std::size_t>(index) < size);
}

}  // namespace

std::string DIYSongData::StoredPath(const std::string& songName) {
    return (engine::Paths::PersistentDataPath() / (songName + std::string(str::kStoredAnalysisExtension))).string();
}

std::vector<std::uint8_t> DIYSongData::ToBytes() const {
    Writer w;
    w.Pod(kMagic);
    w.Pod(kVersion);
    w.Text(name);
    // Cast to a fixed width, as are the other ints, so that the layout does not depend on the size
    // of int.
    w.Pod(static_cast<std::int32_t>(length));
    w.Pod(static_cast<std::int32_t>(SongId));
    w.Text(Name);
    w.Text(Note);
    w.Text(File);
    w.Pod(static_cast<std::int32_t>(RunSpeed));
    w.Pod(static_cast<std::uint32_t>(analyses.size()));
    for (const auto& band : analyses) {
        // A null band still writes its full shape, with an empty name, empty lists and no onsets,
        // so the values after it stay where the reader expects them.
        w.Text(band ? band->name : std::string());
        w.List(band ? band->magnitude() : std::vector<float>{});
        w.List(band ? band->flux() : std::vector<float>{});
        w.List(band ? band->magnitudeSmooth() : std::vector<float>{});
        w.List(band ? band->magnitudeAvg() : std::vector<float>{});
        const auto onsets = band ? band->onsets().Values() : std::vector<analysis::Onset>{};
        w.Pod(static_cast<std::uint32_t>(onsets.size()));
        for (const auto& o : onsets) {
            w.Pod(static_cast<std::int32_t>(o.index));
            w.Pod(o.strength);
            w.Pod(static_cast<std::int32_t>(o.rank));
        }
    }
    const bool hasTracker = beatTracker != nullptr;
    // One byte tells the reader whether the tracker's part follows at all; the segmenter has its
    // own.
    w.Pod(static_cast<std::uint8_t>(hasTracker));
    if (hasTracker) {
        const auto st = beatTracker->SaveState();
        // The order of these six lists is part of the format and must match the loop in FromBytes.
        for (const auto* v : {&st.signal, &st.snapshot, &st.autocorrelation, &st.periodicity, &st.phaseComb,
                              &st.periodHistogram}) {
            w.List(*v);
        }
        w.List(st.candidateLags);
        w.List(st.bpmHistogram);
        w.Pod<std::int32_t>(st.bestLag);
        w.Pod<std::int32_t>(st.period);
        w.Pod<std::int32_t>(st.sampleCount);
        w.Pod(st.snapshotPhase);
        w.Pod(st.phase);
        w.Pod(st.frameLength);
        w.List(beatTracker->beatIndices());
        const auto beats = beatTracker->beats().Values();
        w.Pod(static_cast<std::uint32_t>(beats.size()));
        // Three values of 4 bytes each, which is the 12 the reader counts with.
        for (const auto& b : beats) {
            w.Pod(b.length);
            w.Pod(b.bpm);
            w.Pod(static_cast<std::int32_t>(b.index));
        }
    }
    const bool hasSegmenter = segmenter != nullptr;
    w.Pod(static_cast<std::uint8_t>(hasSegmenter));
    if (hasSegmenter) {
        const auto st = segmenter->SaveState();
        w.Pod(st.previousDelta);
        for (const int v : {st.riseStart, st.riseEnd, st.fallStart, st.fallEnd}) w.Pod<std::int32_t>(v);
        w.Pod(static_cast<std::uint8_t>(st.rising));
        w.Pod(static_cast<std::uint8_t>(st.falling));
        w.List(segmenter->changeIndices());
        const auto& changes = segmenter->changes().map();
        w.Pod(static_cast<std::uint32_t>(changes.size()));
        for (const auto& [frame, value] : changes) {
            w.Pod(static_cast<std::int32_t>(frame));
            w.Pod(value);
        }
    }
    // The move is needed because bytes is a member of w: returning it plainly would copy the whole
    // buffer.
    return std::move(w.bytes);
}

std::shared_ptr<DIYSongData> DIYSongData::FromBytes(std::span<const std::uint8_t> bytes) {
    Reader r(bytes);
    // Read from left to right, so the mark comes before the version. A file too short for either
    // gives zeros and is refused here.
    if (r.Pod<std::uint32_t>() != kMagic || r.Pod<std::uint32_t>() != kVersion || !r.ok) return nullptr;
    auto song = std::make_shared<DIYSongData>(r.Text());
    song->length = r.Pod<std::int32_t>();
    song->SongId = r.Pod<std::int32_t>();
    song->Name = r.Text();
    song->Note = r.Text();
    song->File = r.Text();
    song->RunSpeed = r.Pod<std::int32_t>();
    const int length = song->length;
    // Past the lengths, a stored analysis is checked against the song it describes: a damaged one
    // is refused (and so analysed afresh) rather than making the level wrong.
    if (length < 0) return nullptr;
    // A series holds one value for each frame of the song, so its size must equal the length
    // exactly.
    const auto seriesOfSong = [length](const std::vector<float>& series) {
        return series.size() == static_cast<std::size_t>(length);
    };
    // 4 is just the length in front of a band's name, a lower bound that keeps a damaged count
    // from running the loop far beyond the data.
    const auto bandCount = r.Count(4);
    for (std::uint32_t b = 0; b < bandCount && r.ok; ++b) {
        std::string bandName = r.Text();
        auto magnitude = std::make_shared<std::vector<float>>(r.List<float>());
        auto flux = std::make_shared<std::vector<float>>(r.List<float>());
        auto smooth = std::make_shared<std::vector<float>>(r.List<float>());
        auto average = std::make_shared<std::vector<float>>(r.List<float>());
        // Sizes are judged only while the reads succeed; a cut-off file leaves the loop and is
        // refused at the end.
        if (r.ok && !(seriesOfSong(*magnitude) && seriesOfSong(*flux) && seriesOfSong(*smooth) && seriesOfSong(*average))) {
            return nullptr;
        }
        auto onsets = std::make_shared<std::map<int, analysis::Onset>>();
        // An onset takes 12 bytes: index, strength and rank.
        const auto onsetCount = r.Count(12);
        for (std::uint32_t i = 0; i < onsetCount && r.ok; ++i) {
            const int index = r.Pod<std::int32_t>();
            const float strength = r.Pod<float>();
            const int rank = r.Pod<std::int32_t>();
            if (r.ok && !FrameOfSong(index, length)) return nullptr;
            (*onsets)[index] = analysis::Onset(index, strength, rank);
        }
        song->analyses.push_back(std::make_shared<analysis::AnalysisData>(std::move(bandName), magnitude, flux,
                                                                          smooth, average, onsets));
    }
    // After a failed read this gives 0, so the tracker's part is skipped, and so is the
    // segmenter's below.
    if (r.Pod<std::uint8_t>() != 0) {
        analysis::BeatTracker::State st;
        for (auto* v : {&st.signal, &st.snapshot, &st.autocorrelation, &st.periodicity, &st.phaseComb,
                        &st.periodHistogram}) {
            *v = r.List<float>();
        }
        st.candidateLags = r.List<std::int32_t>();
        st.bpmHistogram = r.List<std::int32_t>();
        st.bestLag = r.Pod<std::int32_t>();
        st.period = r.Pod<std::int32_t>();
        st.sampleCount = r.Pod<std::int32_t>();
        st.snapshotPhase = r.Pod<float>();
        st.phase = r.Pod<float>();
        st.frameLength = r.Pod<float>();
        auto indices = r.List<std::int32_t>();
        std::map<int, analysis::Beat> beats;
        const auto beatCount = r.Count(12);
        for (std::uint32_t i = 0; i < beatCount && r.ok; ++i) {
            analysis::Beat beat;
            beat.length = r.Pod<float>();
            beat.bpm = r.Pod<float>();
            beat.index = r.Pod<std::int32_t>();
            if (r.ok && !FrameOfSong(beat.index, length)) return nullptr;
            // Keyed by frame, so of two stored beats on the same frame the later one stays.
            beats[beat.index] = beat;
        }
        // Checked before LoadState takes the values over: the beat frames must be in order and
        // inside the song, and both indices must fit the lists they point into.
        if (r.ok && !(FramesOfSong(indices, length) && IndexInto(st.bestLag, st.autocorrelation.size()) &&
                      IndexInto(st.period, st.periodHistogram.size()) && st.sampleCount >= 0)) {
            return nullptr;
        }
        song->beatTracker = std::make_shared<analysis::BeatTracker>();
        song->beatTracker->LoadState(std::move(st), std::move(indices), std::move(beats));
    }
    if (r.Pod<std::uint8_t>() != 0) {
        analysis::Segmenter::State st;
        st.previousDelta = r.Pod<float>();
        st.riseStart = r.Pod<std::int32_t>();
        st.riseEnd = r.Pod<std::int32_t>();
        st.fallStart = r.Pod<std::int32_t>();
        st.fallEnd = r.Pod<std::int32_t>();
        st.rising = r.Pod<std::uint8_t>() != 0;
        st.falling = r.Pod<std::uint8_t>() != 0;
        auto indices = r.List<std::int32_t>();
        std::map<int, float> changes;
        // 8 bytes a change: the frame and its value.
        const auto changeCount = r.Count(8);
        for (std::uint32_t i = 0; i < changeCount && r.ok; ++i) {
            const int frame = r.Pod<std::int32_t>();
            changes[frame] = r.Pod<float>();
            if (r.ok && !FrameOfSong(frame, length)) return nullptr;
        }
        if (r.ok && !FramesOfSong(indices, length)) return nullptr;
        song->segmenter = std::make_shared<analysis::Segmenter>(nullptr);
        song->segmenter->LoadState(st, std::move(indices), std::move(changes));
    }
    // The one check that catches every failed read above. Bytes left over mean that the layout was
    // not the expected one, so they count as damage too.
    if (!r.ok || !r.AtEnd()) return nullptr;
    return song;
}

bool DIYSongData::Serialize() const {
    // The file goes by name, not by Name, and Deserialize must be given that same text to find it.
    const std::string file = StoredPath(name);
    const auto bytes = ToBytes();
    if (!core::FileUtil::SafeWriteAllBytes(file, bytes)) {
        core::GameLog::Error(std::string(str::kStoredAnalysisWriteFailed) + SongForLog(name));
        return false;
    }
    return true;
}

// Returns null both for a missing file, with a warning, and for a damaged one, with an error.
std::shared_ptr<DIYSongData> DIYSongData::Deserialize(const std::string& songName) {
    const std::string file = StoredPath(songName);
    const auto bytes = core::FileUtil::SafeReadAllBytes(file);
    if (!bytes) {
        core::GameLog::Warn(std::string(str::kStoredAnalysisMissing) + SongForLog(songName));
        return nullptr;
    }
    auto song = FromBytes(*bytes);
    if (!song) {
        core::GameLog::Error(std::string(str::kStoredAnalysisDamaged) + SongForLog(songName));
        // Removed so that the next load finds it missing instead of failing on the same bytes
        // again.
        core::FileUtil::SafeDeleteFile(file);
    }
    return song;
}

}  // namespace diy
