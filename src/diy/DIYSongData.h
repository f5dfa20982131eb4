#pragma once
// src/diy/DIYSongData.h — the record of one of the player's own songs.
//
// Made from the song's name for the song list, or from a finished analysis for storing it. Its
// stars are kept under the name (not the id, which an own song derives from its name) followed by
// a suffix. A stored analysis is one file in the persistent data folder named after the song: a
// magic, a version, then length-prefixed sections; reads are bounded by the file's size, and a
// file that does not read back whole is refused.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/Prefs.h"
#include "src/data/DataStrings.h"
#include "src/data/SongData.h"
#include "src/diy/analysis/Analysis.h"
#include "src/diy/analysis/BeatTracker.h"
#include "src/diy/analysis/Segmenter.h"

namespace diy {

class DIYSongData : public data::SongData {
public:
    explicit DIYSongData(std::string songName) : name(std::move(songName)) { Name = name; }
    DIYSongData(std::vector<std::shared_ptr<analysis::AnalysisData>> bands, std::string songName, int frames,
                std::shared_ptr<analysis::BeatTracker> tracker, std::shared_ptr<analysis::Segmenter> segments)
        : analyses(std::move(bands)),
          beatTracker(std::move(tracker)),
          segmenter(std::move(segments)),
          name(std::move(songName)),
          length(frames) {
        Name = name;
    }

    int StarNum() const override { return engine::Prefs::GetInt(name + std::string(data::str::kDiyStarsSuffix), 0); }
    void SetStarNum(int value) override { engine::Prefs::SetInt(name + std::string(data::str::kDiyStarsSuffix), value); }

    // Writes the record to its stored-analysis file, replacing it whole (atomically); false,
    // logged, when it cannot.
    bool Serialize() const;
    // The stored record of that song; none (logged) when the file is missing, and none (logged,
    // the file deleted so the song is analysed afresh) when it is damaged or of another version.
    static std::shared_ptr<DIYSongData> Deserialize(const std::string& songName);
    // <persistent data>/<name><stored-analysis extension>; `name` is one file-name element.
    static std::string StoredPath(const std::string& songName);

    // The record as bytes, and back; none when the bytes are not a whole record, or describe no
    // song of `length` frames (series of another length, frame lists out of order or outside the
    // song, tracker indices outside their lists).
    std::vector<std::uint8_t> ToBytes() const;
    static std::shared_ptr<DIYSongData> FromBytes(std::span<const std::uint8_t> bytes);

    std::vector<std::shared_ptr<analysis::AnalysisData>> analyses;
    std::shared_ptr<analysis::BeatTracker> beatTracker;
    std::shared_ptr<analysis::Segmenter> segmenter;
    std::string name;
    int length = 0;
    std::string path;
    bool isInSearch = false;
};

}  // namespace diy
