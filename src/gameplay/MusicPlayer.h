#pragma once
// src/gameplay/MusicPlayer.h — the game's music and sound effects. Lives for the whole run.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "src/core/BehaviourSingleton.h"

namespace gameplay {

class MusicPlayer : public core::BehaviourSingleton<MusicPlayer> {
    ENGINE_COMPONENT(MusicPlayer)
public:
    // Plays the named sound effect once (its clip is loaded on first use and kept); a name
    // without a clip is logged once by the loader and plays nothing.
    void PlaySound(std::string_view name);

private:
    std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> sounds_;
};

}  // namespace gameplay
