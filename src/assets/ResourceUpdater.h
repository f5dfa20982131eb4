#pragma once
// src/assets/ResourceUpdater.h — brings the resource groups up to date at start-up, and drives the
// resource loader for the whole run.
//
// BeginUpdate has the resource loader read the local lists and compare them with the server's
// (the server gets 3 s), queues the downloads of the main group's files that are due, and hands
// over to the start-up sequence (MainScript's UpdateFinish) once the loader has
// nothing left or after 5 s of frame time, whichever comes first. Downloads still running go on in the
// background; the second group is compared and saved but not downloaded here. Once a frame the
// component runs the loader's step. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "src/core/BehaviourSingleton.h"

namespace assets {

class ResourceFileInfo;

class ResourceUpdater : public core::BehaviourSingleton<ResourceUpdater> {
    ENGINE_COMPONENT(ResourceUpdater)
public:
    static constexpr float kHandOverSeconds = 5.0f;

    // Starts the update task on this component.
    void BeginUpdate(const std::string& remoteUrl, const std::vector<std::string>& resGroup, int maxTaskCount,
                     bool checkUpdate);
    // The update task, not started.
    engine::Task UpdateTask(std::string remoteUrl, std::vector<std::string> resGroup, int maxTaskCount, bool checkUpdate);

    void Update() override;

private:
    // The wait flag of one update, shared with its callbacks.
    struct Wait {
        bool waiting = true;
    };
    static void OnLoaderReady(const std::shared_ptr<Wait>& wait, const std::string& error);
    static void OnFileDownloaded(const std::shared_ptr<ResourceFileInfo>& file, const std::string& error);
    static void OnUpdateDone(const std::shared_ptr<Wait>& wait);
};

}  // namespace assets
