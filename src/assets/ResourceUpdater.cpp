/*
 * Starts the loader, then polls a shared flag once a frame until the loader has run dry or the
 * time limit is reached, and reports the end of the update through a hook. The component's own
 * Update drives the loader, so without it the wait could end only by time.
 */
#include "src/assets/ResourceUpdater.h"

#include "engine/core/Time.h"
#include "src/assets/AssetHooks.h"
#include "src/assets/AssetStrings.h"
#include "src/assets/ResourceFileInfo.h"
#include "src/assets/ResourceLoader.h"
#include "src/core/AppConst.h"
#include "src/core/GameLog.h"

namespace assets {

ENGINE_DEFINE_COMPONENT(ResourceUpdater, engine::Component)

void ResourceUpdater::BeginUpdate(const std::string& remoteUrl, const std::vector<std::string>& resGroup,
                                  int maxTaskCount, bool checkUpdate) {
    StartTask(UpdateTask(remoteUrl, resGroup, maxTaskCount, checkUpdate));
}

engine::Task ResourceUpdater::UpdateTask(std::string remoteUrl, std::vector<std::string> resGroup, int maxTaskCount,
                                         bool checkUpdate) {
    // Shared because the callbacks can still run after the time limit has ended this task, and the
    // flag they clear must exist then.
    auto wait = std::make_shared<Wait>();
    ResourceLoader::Instance().BeginInit(
        remoteUrl, [wait](const std::string& error) { OnLoaderReady(wait, error); }, std::move(resGroup), maxTaskCount,
        checkUpdate);
    float timer = kHandOverSeconds;
    while (wait->waiting && timer > 0.0f) {
        timer -= engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    core::GameLog::Debug(str::kLogHandOver, wait->waiting, timer);
    hooks::ResourceUpdateFinished();
}

void ResourceUpdater::Update() { ResourceLoader::Instance().Update(); }

// Can run twice, when the server answers late; files found due by then are queued as well. The
// error is not looked at: whatever the local lists mark as due is still requested.
void ResourceUpdater::OnLoaderReady(const std::shared_ptr<Wait>& wait, const std::string& /*error*/) {
    ResourceLoader& loader = ResourceLoader::Instance();
    for (const auto& file : loader.GetNeedDownloadRes({std::string(core::AppConst::RES_GROUP)})) {
        file->Download(&ResourceUpdater::OnFileDownloaded, nullptr, true);
    }
    loader.WaitForTaskFinish([wait] { OnUpdateDone(wait); });
}

void ResourceUpdater::OnFileDownloaded(const std::shared_ptr<ResourceFileInfo>& /*file*/, const std::string& error) {
    if (!error.empty()) core::GameLog::Info(error);
}

void ResourceUpdater::OnUpdateDone(const std::shared_ptr<Wait>& wait) {
    wait->waiting = false;
    core::GameLog::Debug(str::kLogUpdateDone);
}

}  // namespace assets
