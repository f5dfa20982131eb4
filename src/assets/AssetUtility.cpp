/*
 * Hands lists of names to the asset loaders and turns their per-entry callbacks into two counters
 * that are compared once a frame. Create comes first, since it supplies the component and zeroes
 * the counters; the preload calls then raise the total while Counter's callbacks raise the load
 * count. Update runs the actions queued through WaitForFinish once the counts meet and
 * ResourceLoader is done.
 */
#include "src/assets/AssetUtility.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/assets/AssetDependencyMap.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/AudioAssetLoader.h"
#include "src/assets/CharacterAssetLoader.h"
#include "src/assets/EffectAssetLoader.h"
#include "src/assets/NoteAssetLoader.h"
#include "src/assets/ResourceLoader.h"
#include "src/core/GameConst.h"
#include "src/core/GameLog.h"

namespace assets {

ENGINE_DEFINE_COMPONENT(AssetUtility, engine::Component)

AssetUtility* AssetUtility::Create() {
    AssetUtility* utility = engine::FindObjectOfType<AssetUtility>();
    if (utility == nullptr) {
        engine::GameObject* object = engine::GameObject::Create(std::string(str::kAssetUtilityObject));
        utility = object->AddComponent<AssetUtility>();
    }
    if (utility != nullptr) {
        // This also runs for a component found in the scene, so another Create restarts the
        // counting; finish actions already waiting are kept.
        utility->totalCount_ = 0;
        utility->loadCount_ = 0;
        utility->completed_ = false;
    }
    return utility;
}

std::function<void(int)> AssetUtility::Counter(int listSize, bool debug) {
    engine::Ref<AssetUtility> self(this);
    return [self, listSize, debug](int index) {
        const std::string line = std::string(str::kLogPreloaded) + std::to_string(index + 1) +
                                 std::string(str::kPathSeparator) + std::to_string(listSize);
        if (debug) {
            core::GameLog::Debug(line);
        } else {
            core::GameLog::Info(line);
        }
        // A report may come in a later frame, so it is counted only while self still tests true.
        // An index of -1 logs as 0 and counts too.
        if (self) self->loadCount_ += 1;
    };
}

void AssetUtility::PreloadSong(const std::vector<std::string>& songs) {
    const int size = static_cast<int>(songs.size());
    AudioAssetLoader::Instance().Preload(songs, Counter(size, false), nullptr);
    totalCount_ += size;
}

void AssetUtility::PreloadNote(const std::vector<std::string>& notes) {
    const int size = static_cast<int>(notes.size());
    NoteAssetLoader::Instance().Preload(notes, Counter(size, false), nullptr);
    totalCount_ += size;
}

void AssetUtility::PreloadUnits(const std::vector<std::string>& charIDs) {
    std::vector<std::string> ids;
    std::vector<std::string> characters;
    for (const std::string& text : charIDs) {
        int id = 0;
        if (!engine::TryParseInt(text, id)) {
            core::GameLog::Error(str::kErrUnitId, text);
            continue;
        }
        ids.push_back(text);
        std::vector<std::string> units;
        for (std::string& name : AssetDependencyMap::GetRelativeCharacters(std::to_string(id), units)) {
            if (std::find(characters.begin(), characters.end(), name) == characters.end()) characters.push_back(name);
        }
    }
    const int characterCount = static_cast<int>(characters.size());
    const int idCount = static_cast<int>(ids.size());
    CharacterAssetLoader::Instance().Preload(characters, Counter(characterCount, true));
    EffectAssetLoader::Instance().Preload(ids, Counter(idCount, true));
    AudioAssetLoader::Instance().Preload(ids, Counter(idCount, true), nullptr);
    // Effects and audio each get the whole id list, hence the factor two: 2 ids with 3 distinct
    // characters add 3 + 2 * 2 = 7.
    totalCount_ += characterCount + 2 * idCount;
}

void AssetUtility::PreloadPlayer() { PreloadUnits({std::to_string(core::GameConst::firstSongId())}); }

void AssetUtility::PreloadCommonEffects() {
    EffectAssetLoader::Instance().PreloadCommon(Counter(1, true));
    totalCount_ += 1;
}

void AssetUtility::WaitForFinish(std::function<void()> finish) {
    if (finish) finishActions_.push_back(std::move(finish));
}

void AssetUtility::Update() {
    if (!completed_) {
        if (loadCount_ < totalCount_) return;
        completed_ = true;
    }
    // completed_ stays true after the first completion, so this second comparison is what holds
    // actions back when a later preload raises the total again.
    if (loadCount_ < totalCount_ || !ResourceLoader::Instance().taskFinished()) return;
    // An action may call WaitForFinish itself; moving the list out first keeps this loop's
    // iterators valid and leaves the new action for the next Update.
    auto actions = std::move(finishActions_);
    finishActions_.clear();
    for (auto& action : actions) action();
}

}  // namespace assets
