#pragma once
// src/assets/AudioAssetLoader.h — audio clips by name, and the clip of the current own song.
//
// Load tries the built-in folders A1 to A4 and the effect folder in turn and remembers a miss
// (one warning) until UnloadAll. Preload tries A1, A3 and A2, then the clip's bundle in the second
// resource group (audio/<name>, a bundle holding a clip of that name). UnloadAll releases every
// cached clip except those whose names start with the protecting prefix. The own song's clip is
// decoded by the engine from the file the player chose. Main thread only.
//
// Clip names match without regard to case, as package names do: the level's common sound list
// arrives lower-cased while level play asks for "Hit3". Clips are cached, and their files stored,
// under the lower-case name.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Task.h"
#include "src/assets/IAssetLoader.h"
#include "src/core/Singleton.h"

namespace assets {

class AudioAssetLoader : public core::Singleton<AudioAssetLoader>, public IAssetLoader<engine::AudioClip> {
public:
    std::string BasePath() const override;
    std::shared_ptr<engine::AudioClip> Load(const std::string& name) override;
    void Preload(const std::vector<std::string>& resList, PreloadCallback onLoad) override;
    void Preload(const std::vector<std::string>& resList, PreloadCallback onLoad, std::function<void(float)> onProgress);
    void UnloadAll() override;

    // Grows each time Preload stores a clip from a package: a miss noted earlier may be found then.
    std::uint64_t ClipsArrived() const { return clipsArrived_; }

    // Preloads the clip unless the second group lists it.
    void Predown(const std::string& path);
    // The second or the main group lists audio/<path> with a local copy.
    bool CheckFileExist(const std::string& path) const;

    // ---- The own song ----
    void SetDIYAudio(std::shared_ptr<engine::AudioClip> clip, std::string path);
    std::shared_ptr<engine::AudioClip> LoadDIY() const { return diyClip_; }
    // Forgets the clip; the path stays.
    void ClearAudioDIY() { diyClip_.reset(); }
    // Decodes the own song at `audioPath` (the same path as the current one finishes at once).
    // On failure: a toast and `onFailed`; the song's note table stays.
    void PreLoadDIY(const std::string& audioPath, std::function<void()> onFinish, std::function<void()> onFailed);
    const std::string& DIYAudioPath() const { return diyPath_; }

private:
    friend class core::Singleton<AudioAssetLoader>;
    AudioAssetLoader() = default;

    // Tries the prefixes in order, caching each attempt; the clip or null.
    std::shared_ptr<engine::AudioClip> TryPrefixes(const std::string& name, const std::vector<std::string_view>& prefixes);
    engine::Task LoadDIYTask(std::string audioPath, std::function<void()> onFinish, std::function<void()> onFailed);

    std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> cache_;
    std::shared_ptr<engine::AudioClip> diyClip_;
    std::string diyPath_;
    std::uint64_t clipsArrived_ = 0;
};

}  // namespace assets
