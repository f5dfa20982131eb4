#pragma once
// src/diy/DIYSongData.h — the record of one of the player's own songs.
//
// Made empty from the song's name; its stars are kept under the name (not the id, which an own
// song derives from its name) followed by a suffix.

#include <string>

#include "engine/store/Prefs.h"
#include "src/data/DataStrings.h"
#include "src/data/SongData.h"

namespace diy {

class DIYSongData : public data::SongData {
public:
    explicit DIYSongData(std::string songName) : name(std::move(songName)) { Name = name; }

    int StarNum() const override { return engine::Prefs::GetInt(name + std::string(data::str::kDiyStarsSuffix), 0); }
    void SetStarNum(int value) override { engine::Prefs::SetInt(name + std::string(data::str::kDiyStarsSuffix), value); }

    std::string name;
};

}  // namespace diy
