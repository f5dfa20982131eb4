#pragma once
// src/gameplay/MusicPlayer.h — the game's music and sound effects. Lives for the whole run.
//
// One song source plays the level's song, an own song or a looping song preview with a
// cross-fade; eight effect sources take the sound effects in turn, so several sound at once.
// Sounds are loaded by name through the audio loader on first use and keep an index (65536 + n).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "src/core/BehaviourSingleton.h"
#include "src/data/SongData.h"

namespace gameplay {

enum class MusicPlayState { close = 0, prepare = 1, playing = 2 };

class MusicPlayer : public core::BehaviourSingleton<MusicPlayer> {
    ENGINE_COMPONENT(MusicPlayer)
public:
    static constexpr int kEffectSourceCount = 8;
    static constexpr int kSoundIndexBase = 65536;

    // Plays the named song from `startTime` seconds at full volume.
    void PlayMusic(std::string_view name, float startTime, bool loop);
    // Plays the player's own song held by the audio loader; the volume stays as it is.
    void PlayMusicDIY(bool loop, float startTime);
    // Drops the own-song clip (the result screen does, once the level is over).
    void ClearDIYClip() { audioDIY.reset(); }
    void StopMusic();
    bool GetIsPlaying() const;
    void SetTrySongData(std::shared_ptr<data::SongData> song) { trySongData = std::move(song); }
    const std::shared_ptr<data::SongData>& TrySongData() const { return trySongData; }
    void TryMusic(bool loop);
    void StopTryMusic();
    // Plays the named effect once on the next effect source; a name without a clip plays nothing.
    void PlaySound(std::string_view name);
    // The song's spectrum, or none (not a power of two, or nothing playing).
    std::optional<std::vector<float>> GetSpectrumData(int sampleCount) const;
    // The sound's index (65536 + n), loading it on first use; -1 for none.
    int GetSoundIndex(std::string_view name);

    engine::AudioSource* SongSource() const { return audioSource.Get(); }
    engine::AudioSource* EffectSource(int i) const { return effectSources[i].Get(); }
    int NextEffectSource() const { return nextEffect; }
    MusicPlayState PlayState() const { return playState; }
    float Volume() const;

    void Awake() override;
    void Update() override;

private:
    void EnsureSources();
    std::shared_ptr<engine::AudioClip> ClipOf(int index);
    void PlayTryRange(std::shared_ptr<data::SongData> song, float start, float end, bool loop);
    engine::Task CrossFade(std::string name, float start, bool loop);

    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> effectSources[kEffectSourceCount];
    int nextEffect = 0;
    std::vector<std::pair<std::string, std::shared_ptr<engine::AudioClip>>> sounds;
    std::unordered_map<std::string, int> soundIndex;
    // The audio loader's ClipsArrived when the remembered misses were last checked.
    std::uint64_t clipsSeen = 0;
    std::shared_ptr<data::SongData> trySongData;
    float tryStart = 0.0f;
    float tryEnd = 0.0f;
    engine::TaskHandle fadeTask;
    MusicPlayState playState = MusicPlayState::close;
    std::shared_ptr<engine::AudioClip> audioDIY;
};

// Plays the interface's tap sound through the music player.
void PlayTap();

}  // namespace gameplay
