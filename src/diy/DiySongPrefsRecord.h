#pragma once
// src/diy/DiySongPrefsRecord.h — the saved description of one of the player's own songs.
//
// Filled by name from the saved settings: the song id derived from the name, then the audio
// path, note table, speed, kind and video id under fixed prefixes joined to the decimal id.
// A value that was never saved keeps the record's previous one.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/store/Prefs.h"
#include "src/data/DataStrings.h"

namespace diy {

class DiySongPrefsRecord {
public:
    std::string songName;
    int songId = 0;
    std::string audioPath;
    std::string noteName;
    int speed = 0;
    int type = 0;
    std::string videoId;

    // The own song's id: negative (own songs are told apart from table songs by their sign) and
    // the same for the same name in every run.
    static int GetDIYSongId(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
        return -static_cast<int>(hash % 1000000000u) - 1;
    }

    static DiySongPrefsRecord GetFromPresis(std::string_view name) {
        DiySongPrefsRecord record;
        record.songName = std::string(name);
        record.songId = GetDIYSongId(name);
        const std::string id = std::to_string(record.songId);
        using engine::Prefs;
        namespace s = data::str;
        const auto text = [&id](std::string_view prefix, std::string& field) {
            const std::string key = std::string(prefix) + id;
            if (Prefs::HasKey(key)) field = Prefs::GetString(key, field);
        };
        const auto number = [&id](std::string_view prefix, int& field) {
            const std::string key = std::string(prefix) + id;
            if (Prefs::HasKey(key)) field = Prefs::GetInt(key, field);
        };
        record.audioPath.clear();
        text(s::kDiyAudioPath, record.audioPath);
        text(s::kDiyNoteName, record.noteName);
        number(s::kDiySpeed, record.speed);
        number(s::kDiyType, record.type);
        text(s::kDiyVideoId, record.videoId);
        return record;
    }

    // Stores the five saved fields under their keys (the song id keys them).
    void WriteToPresis() const {
        const std::string id = std::to_string(songId);
        using engine::Prefs;
        namespace s = data::str;
        Prefs::SetString(std::string(s::kDiyAudioPath) + id, audioPath);
        Prefs::SetString(std::string(s::kDiyNoteName) + id, noteName);
        Prefs::SetInt(std::string(s::kDiySpeed) + id, speed);
        Prefs::SetInt(std::string(s::kDiyType) + id, type);
        Prefs::SetString(std::string(s::kDiyVideoId) + id, videoId);
    }
};

}  // namespace diy
