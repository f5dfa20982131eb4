/*
 * Plays songs, previews and effects through sources that EnsureSources puts on its own object.
 * Names go through GetSoundIndex, which loads a clip and gives it an index, and ClipOf turns that
 * index back into the clip. A preview is a small state machine: PlayTryRange sets prepare and
 * starts CrossFade, CrossFade sets playing once the clip runs, and Update starts the range again
 * when its end is passed. PlayMusic, PlayMusicDIY and StopTryMusic set close, which Update
 * ignores.
 */
#include "src/gameplay/MusicPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeImpl.h"
#include "src/assets/AudioAssetLoader.h"
#include "src/core/GameConst.h"
#include "src/core/GameLog.h"
#include "src/gameplay/GameplayStrings.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(MusicPlayer, engine::Component)

void MusicPlayer::Awake() {
    BehaviourSingleton::Awake();
    EnsureSources();
}

void MusicPlayer::EnsureSources() {
    // The song source stands for the whole set: once it exists the effect sources are not added
    // again, so repeated calls add no components.
    if (!audioSource) {
        audioSource = GetComponent<engine::AudioSource>();
        if (!audioSource) audioSource = GetGameObject().AddComponent<engine::AudioSource>();
        if (audioSource) audioSource->playOnAwake = false;
        for (auto& source : effectSources) {
            source = GetGameObject().AddComponent<engine::AudioSource>();
            if (source) source->playOnAwake = false;
        }
    }
}

int MusicPlayer::GetSoundIndex(std::string_view name) {
    if (name.empty()) return -1;
    // Asked on every judged hit: the key lives on between calls, so that a known name costs no
    // allocation, and a missing sound is remembered (-1), so that it is looked for and warned
    // about once, not on every hit, until the audio loader gains a clip.
    static std::string key;
    key.assign(name);
    // A clip that arrived since (a song downloaded after a first try failed) ends those misses.
    if (const std::uint64_t arrived = assets::AudioAssetLoader::Instance().ClipsArrived(); arrived != clipsSeen) {
        clipsSeen = arrived;
        // Only the misses go; a found sound keeps its index, since that is its place in sounds.
        std::erase_if(soundIndex, [](const auto& entry) { return entry.second < 0; });
    }
    if (const auto it = soundIndex.find(key); it != soundIndex.end()) return it->second;
    std::shared_ptr<engine::AudioClip> clip = assets::AudioAssetLoader::Instance().Load(key);
    if (!clip) {
        core::GameLog::Warn(std::string(str::kSoundMissing) + key);
        soundIndex.emplace(key, -1);
        return -1;
    }
    // Taken before the sound is appended, so it names the new entry's place: the first sound gets
    // 65536, the third 65538.
    const int index = kSoundIndexBase + static_cast<int>(sounds.size());
    soundIndex.emplace(key, index);
    sounds.emplace_back(key, std::move(clip));
    return index;
}

std::shared_ptr<engine::AudioClip> MusicPlayer::ClipOf(int index) {
    // This also turns away the -1 of a missing sound before the cast to an unsigned type.
    if (index < kSoundIndexBase) return nullptr;
    const std::size_t at = static_cast<std::size_t>(index - kSoundIndexBase);
    if (at >= sounds.size()) return nullptr;
    auto& entry = sounds[at];
    if (!entry.second) entry.second = assets::AudioAssetLoader::Instance().Load(entry.first);
    return entry.second;
}

void MusicPlayer::PlayMusic(std::string_view name, float startTime, bool loop) {
    EnsureSources();
    playState = MusicPlayState::close;
    std::shared_ptr<engine::AudioClip> clip = ClipOf(GetSoundIndex(name));
    if (!audioSource) return;
    // Set even when empty, so that a song that isn't found doesn't leave the previous clip on the
    // source.
    audioSource->SetClip(clip);
    if (!clip) return;
    audioSource->SetVolume(1.0f);
    audioSource->SetTime(startTime);
    audioSource->SetLoop(loop);
    audioSource->Play();
}

void MusicPlayer::PlayMusicDIY(bool loop, float startTime) {
    EnsureSources();
    audioDIY = assets::AudioAssetLoader::Instance().LoadDIY();
    playState = MusicPlayState::close;
    if (!audioSource) return;
    audioSource->SetClip(audioDIY);
    if (!audioDIY) return;
    audioSource->SetTime(startTime);
    audioSource->SetLoop(loop);
    audioSource->Play();
}

void MusicPlayer::StopMusic() {
    if (audioSource && audioSource->Clip()) audioSource->Stop();
}

bool MusicPlayer::GetIsPlaying() const { return audioSource && audioSource->IsPlaying(); }

float MusicPlayer::Volume() const { return audioSource ? audioSource->Volume() : 0.0f; }

void MusicPlayer::TryMusic(bool loop) {
    if (trySongData) PlayTryRange(trySongData, trySongData->TryStart, trySongData->TryEnd, loop);
}

void MusicPlayer::StopTryMusic() {
    trySongData.reset();
    playState = MusicPlayState::close;
    StopTask(fadeTask);
    fadeTask = {};
    StopMusic();
}

void MusicPlayer::PlayTryRange(std::shared_ptr<data::SongData> song, float start, float end, bool loop) {
    // While the state is prepare, Update doesn't look at the time, so a range that has passed its
    // end starts one fade and not a new one every frame.
    playState = MusicPlayState::prepare;
    StopTask(fadeTask);
    trySongData = std::move(song);
    tryStart = start;
    tryEnd = end;
    if (GetGameObject().ActiveInHierarchy()) fadeTask = StartTask(CrossFade(trySongData->File, start, loop));
}

// The name is taken by value because the routine outlives the call, and trySongData can be
// replaced while it is suspended.
engine::Task MusicPlayer::CrossFade(std::string name, float start, bool loop) {
    // Steps of 0.05 per frame take about 20 frames from full volume, so the fade's length follows
    // the frame rate.
    while (audioSource && audioSource->Volume() > 0.0f) {
        audioSource->SetVolume(audioSource->Volume() - 0.05f);
        co_await engine::NextFrame();
    }
    if (!audioSource) co_return;
    audioSource->SetVolume(0.0f);
    std::shared_ptr<engine::AudioClip> clip = ClipOf(GetSoundIndex(name));
    audioSource->SetClip(clip);
    if (clip) {
        audioSource->SetTime(start);
        audioSource->SetLoop(loop);
        audioSource->Play();
        playState = MusicPlayState::playing;
    }
    while (audioSource && audioSource->Volume() < 1.0f) {
        audioSource->SetVolume(audioSource->Volume() + 0.05f);
        co_await engine::NextFrame();
    }
    if (audioSource) audioSource->SetVolume(1.0f);
}

void MusicPlayer::Update() {
    if (playState == MusicPlayState::playing && audioSource && trySongData && audioSource->Time() > tryEnd) {
        // The repeat comes from here and goes back to tryStart, so the source itself is not asked
        // to loop.
        PlayTryRange(trySongData, tryStart, tryEnd, false);
    }
}

void PlayTap() {
    if (MusicPlayer* player = MusicPlayer::Instance()) player->PlaySound(core::GameConst::Tap_MainMenu_Sound);
}

void MusicPlayer::PlaySound(std::string_view name) {
    EnsureSources();
    std::shared_ptr<engine::AudioClip> clip = ClipOf(GetSoundIndex(name));
    // The first effect uses source 1, the eighth source 0, and the ninth takes source 1 again,
    // replacing the clip there.
    nextEffect = (nextEffect + 1) % kEffectSourceCount;
    engine::AudioSource* source = effectSources[nextEffect].Get();
    if (source == nullptr) return;
    source->SetClip(clip);
    if (!clip) return;
    source->SetTime(0.0);
    source->Play();
}

std::optional<std::vector<float>> MusicPlayer::GetSpectrumData(int n) const {
    // A power of two shares no bit with the number below it: 1024 & 1023 is 0, while 1000 & 999 is
    // 992. GetIsPlaying also ensures that audioSource is set for the call below.
    if (n <= 0 || (n & (n - 1)) != 0 || !GetIsPlaying()) return std::nullopt;
    std::vector<float> out(static_cast<std::size_t>(n));
    audioSource->GetSpectrumData(out.data(), n, 0);
    return out;
}

}  // namespace gameplay
