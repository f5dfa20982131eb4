/*
 * Finds audio clips by lower-case name in a shared cache, then under built-in resource prefixes,
 * and, for preloads only, in a bundle fetched through ResourceLoader. A null cache entry records a
 * miss: Load accepts it as the answer, while Preload searches again and may replace it with a clip
 * from a bundle. The player's own song takes a separate path: PreLoadDIY starts a coroutine on
 * ResourceUpdater, which stores clip and path outside the cache.
 */
#include "src/assets/AudioAssetLoader.h"

#include <filesystem>

#include "engine/content/Resources.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/net/WebRequest.h"
#include "src/assets/AssetBundle.h"
#include "src/assets/AssetHooks.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/CachePath.h"
#include "src/assets/NoteAssetLoader.h"
#include "src/assets/ResourceLoader.h"
#include "src/assets/ResourceUpdater.h"
#include "src/core/AppConst.h"
#include "src/core/GameLog.h"
#include "src/data/LanguageManager.h"

namespace assets {

std::string AudioAssetLoader::BasePath() const { return std::string(str::kAudioBasePath); }

// The cache entry is rewritten on every attempt, so the first hit ends the search with the clip
// stored, and a complete miss leaves null under the name.
std::shared_ptr<engine::AudioClip> AudioAssetLoader::TryPrefixes(const std::string& name,
                                                                 const std::vector<std::string_view>& prefixes) {
    // `name` is already a key: lower case, the form the files are stored under.
    for (std::string_view prefix : prefixes) {
        std::string error;
        auto clip = std::dynamic_pointer_cast<engine::AudioClip>(
            engine::Resources::TryLoad(std::string(prefix) + name, engine::AudioClip::StaticKind(), error));
        cache_[name] = clip;
        if (clip) return clip;
    }
    return nullptr;
}

std::shared_ptr<engine::AudioClip> AudioAssetLoader::Load(const std::string& clipName) {
    const std::string name = engine::ToLowerAscii(clipName);
    // A stored null is returned as well, which is why a missing clip is searched for and warned
    // about only once.
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    auto clip = TryPrefixes(name, {str::kAudioPrefixA1, str::kAudioPrefixA2, str::kAudioPrefixA3, str::kAudioPrefixA4,
                                   str::kEffectPrefix});
    if (!clip) core::GameLog::Warn(str::kWarnMissingAsset, name);
    return clip;
}

void AudioAssetLoader::Preload(const std::vector<std::string>& resList, PreloadCallback onLoad) {
    Preload(resList, std::move(onLoad), nullptr);
}

void AudioAssetLoader::Preload(const std::vector<std::string>& resList, PreloadCallback onLoad,
                               std::function<void(float)> onProgress) {
    const std::string base = BasePath();
    for (std::size_t i = 0; i < resList.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string& entry = resList[i];
        // Empty entries are still reported, because a caller such as AssetUtility expects as many
        // reports as the list has entries.
        if (entry.empty()) {
            if (onLoad) onLoad(index);
            continue;
        }
        // Both spellings of an entry meet here: with a base of "audio/", "Hit3" and "audio/Hit3"
        // both give the path "audio/Hit3" and the cache name "hit3".
        const bool prefixed = engine::StartsWith(entry, base);
        const std::string resourcePath = prefixed ? entry : base + entry;
        const std::string cacheName = engine::ToLowerAscii(prefixed ? entry.substr(base.size()) : entry);
        // Only a real clip counts as a hit; a null left by an earlier Load must not stop the
        // bundle from being tried.
        if (auto it = cache_.find(cacheName); it != cache_.end() && it->second) {
            if (onLoad) onLoad(index);
            continue;
        }
        if (TryPrefixes(cacheName, {str::kAudioPrefixA1, str::kAudioPrefixA3, str::kAudioPrefixA2})) {
            if (onLoad) onLoad(index);
            continue;
        }
        // The callback can outlive this loop, so it captures the index, path and onLoad by value.
        ResourceLoader::Instance().LoadAssetBundleAsync(
            std::string(core::AppConst::RES_GROUP1), resourcePath, cacheName,
            [onLoad, index, resourcePath](const std::shared_ptr<AssetBundle>& bundle, const std::string& tag) {
                if (!bundle) {
                    core::GameLog::Warn(str::kWarnAudioBundle, resourcePath, tag);
                    // Without a bundle the report carries -1 instead of the index, but it is still
                    // made, so a caller that counts reports can finish.
                    if (onLoad) onLoad(-1);
                    return;
                }
                auto clip = bundle->LoadAsset<engine::AudioClip>(tag);
                // A bundle that lacks the clip is reported below with the normal index, so the
                // index alone does not prove that a clip was cached.
                if (!clip) {
                    core::GameLog::Warn(str::kWarnAudioInBundle, resourcePath, tag);
                } else {
                    core::GameLog::Debug(str::kLogAudioFromBundle, tag);
                    AudioAssetLoader& loader = AudioAssetLoader::Instance();
                    // This replaces the null that TryPrefixes left under the same name, so the
                    // next Load finds the clip.
                    loader.cache_[engine::ToLowerAscii(tag)] = clip;
                    ++loader.clipsArrived_;
                }
                // The clip outlives its package.
                bundle->Unload(false);
                if (onLoad) onLoad(index);
            },
            std::move(onProgress));
    }
}

// Protected clips escape the release but still leave the cache, so a later Load looks them up
// again. Clearing also drops the remembered misses, and the own song's clip is not touched.
void AudioAssetLoader::UnloadAll() {
    for (auto& [name, clip] : cache_) {
        if (clip && !engine::StartsWith(name, str::kProtectedClipPrefix)) engine::Resources::Release(clip);
    }
    cache_.clear();
}

bool AudioAssetLoader::CheckFileExist(const std::string& path) const {
    const std::string full = BasePath() + path;
    const ResourceLoader& loader = ResourceLoader::Instance();
    if (loader.CheckFileExist(std::string(core::AppConst::RES_GROUP1), full) ||
        loader.CheckFileExist(std::string(core::AppConst::RES_GROUP), full)) {
        return true;
    }
    core::GameLog::Debug(str::kLogAudioAbsent, full);
    return false;
}

// Only the second group is asked, so a file listed in the main group alone is still preloaded. The
// full path can be passed on because Preload strips the base from the cache name.
void AudioAssetLoader::Predown(const std::string& path) {
    const std::string full = BasePath() + path;
    if (ResourceLoader::Instance().CheckFileExist(std::string(core::AppConst::RES_GROUP1), full)) {
        core::GameLog::Debug(str::kLogAudioListed, full);
        return;
    }
    core::GameLog::Debug(str::kLogAudioPredown, full);
    Preload({full}, nullptr);
}

void AudioAssetLoader::SetDIYAudio(std::shared_ptr<engine::AudioClip> clip, std::string path) {
    // The path is the player's: the log names the file alone.
    engine::Log::Error(std::filesystem::path(path).filename().string());
    diyClip_ = std::move(clip);
    diyPath_ = std::move(path);
}

void AudioAssetLoader::PreLoadDIY(const std::string& audioPath, std::function<void()> onFinish,
                                  std::function<void()> onFailed) {
    // The updater lives for the whole run, as the start-up component does.
    auto* host = ResourceUpdater::Instance();
    // Without a host nothing can run the coroutine, so the failure is reported at once and no
    // toast is shown.
    if (host == nullptr) {
        if (onFailed) onFailed();
        return;
    }
    host->StartTask(LoadDIYTask(audioPath, std::move(onFinish), std::move(onFailed)));
}

// The parameters are taken by value because they must live in the coroutine's frame across the
// co_await; a reference to the caller's string could dangle by then.
engine::Task AudioAssetLoader::LoadDIYTask(std::string audioPath, std::function<void()> onFinish,
                                           std::function<void()> onFailed) {
    if (diyPath_ == audioPath) {
        if (onFinish) onFinish();
        co_return;
    }
    // A saved own song keeps its address as a file URL already; a picked file is a plain path.
    const bool isUrl = audioPath.rfind(str::kFileUrlPrefix, 0) == 0;
    // A file URL needs an absolute path, so a relative one is resolved against the working
    // directory first. diyPath_ later receives audioPath as given, not the URL, so the comparison
    // above works on the caller's spelling.
    auto request = engine::WebRequest::GetAudioClip(isUrl ? audioPath
                                                          : CachePath::FileUrl(std::filesystem::absolute(audioPath)));
    co_await request->Send();
    if (request->Result() == engine::WebRequestResult::Success && request->AudioClip()) {
        SetDIYAudio(request->AudioClip(), audioPath);
        if (onFinish) onFinish();
        co_return;
    }
    // A failed load also drops the clip of the previous own song, so LoadDIY returns null rather
    // than the wrong song.
    diyClip_.reset();
    diyPath_ = std::string(str::kExtensionReplacement);
    hooks::ShowToast(data::TextLookup::Name(str::kKeyDIYAudioFailed));
    // The song's table stays: a file that cannot be read now (moved, card removed) may come back.
    if (onFailed) onFailed();
}

}  // namespace assets
