#pragma once
// src/assets/AssetUtility.h — preloads of songs, notes, units and common effects with one count.
//
// Each preload asks its loader and adds the number of entries asked for to TotalCount; every
// report of a loader (loaded or failed) adds one to LoadCount. Once a frame, when every asked
// entry has been reported and the resource loader has nothing queued or in flight, the waiting
// finish actions run, once each, in the order they were added. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeImpl.h"

namespace assets {

class AssetUtility : public engine::Component {
    ENGINE_COMPONENT(AssetUtility)
public:
    // The component in the scene, or a new object carrying one; its counts start at 0.
    static AssetUtility* Create();

    void PreloadSong(const std::vector<std::string>& songs);
    void PreloadNote(const std::vector<std::string>& notes);
    // Units by decimal id: their characters, effects and audio. A text that is not a number is
    // logged and skipped.
    void PreloadUnits(const std::vector<std::string>& charIDs);
    void PreloadPlayer();
    void PreloadCommonEffects();
    void PreloadCommonSounds() {}
    void WaitForFinish(std::function<void()> finish);

    int TotalCount() const { return totalCount_; }
    int LoadCount() const { return loadCount_; }
    bool Completed() const { return completed_; }

    void Update() override;

private:
    // A loader's per-entry callback: logs and counts.
    std::function<void(int)> Counter(int listSize, bool debug);

    int totalCount_ = 0;
    int loadCount_ = 0;
    bool completed_ = false;
    std::vector<std::function<void()>> finishActions_;
};

}  // namespace assets
