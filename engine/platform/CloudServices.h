#pragma once
// engine/platform/CloudServices.h — the cloud app services: their start-up check and the remote
// file store.
//
// The desktop store is a folder, <PersistentDataPath>/platform/remote-store (or one set with
// SetStoreFolder); its download addresses are file:// URLs that the web requests can read.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/platform/Service.h"
#include "engine/platform/internal/Delays.h"

namespace engine {

enum class DependencyStatus : std::uint8_t {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

class ICloudServices : public PlatformService {
public:
    // Whether the services can run on this device; completes in a later Poll.
    virtual std::shared_ptr<AsyncResult<DependencyStatus>> CheckDependencies() = 0;
    // Tries to make them available (an update, a permission); completes in a later Poll.
    virtual std::shared_ptr<AsyncOperation> FixDependencies() = 0;
    // The download address of a stored file. Fails for a path that leaves the store or names no
    // file, and while the services are not available.
    virtual std::shared_ptr<AsyncResult<std::string>> GetDownloadUrl(const std::string& path) = 0;
};

class DesktopCloudServices final : public ICloudServices {
public:
    DesktopCloudServices();

    float answerDelay = 0.2f;  // seconds (scaled)
    // How the dependency check and fix complete: after answerDelay on the main thread (as
    // usual), never, or after answerDelay on a worker thread of their own, as a phone's
    // platform may (the worker is joined before Poll returns, so completion callbacks have run
    // on it by then).
    enum class Answering : std::uint8_t { MainThread, Never, WorkerThread };
    void SetAnswering(Answering answering) { answering_ = answering; }
    // What CheckDependencies answers, and what FixDependencies leaves (default Available for both).
    void SetStatus(DependencyStatus status) { status_ = status; }
    void SetStatusAfterFix(DependencyStatus status) { afterFix_ = status; }
    void SetStoreFolder(std::filesystem::path folder) { folder_ = std::move(folder); }
    const std::filesystem::path& StoreFolder() const { return folder_; }
    // Puts a file into the store (tests, tools); false (logged) when it cannot be written.
    bool Put(const std::string& path, const std::string& bytes);

    std::shared_ptr<AsyncResult<DependencyStatus>> CheckDependencies() override;
    std::shared_ptr<AsyncOperation> FixDependencies() override;
    std::shared_ptr<AsyncResult<std::string>> GetDownloadUrl(const std::string& path) override;
    void Poll() override { delays_.Run(); }

private:
    // The file of a store path; empty for a path that is absolute or climbs out.
    std::filesystem::path Resolve(const std::string& path) const;

    // Completes `op` as `answering_` says, running `finish` (which completes it) after the delay.
    void Answer(std::function<void()> finish);

    std::filesystem::path folder_;
    Answering answering_ = Answering::MainThread;
    DependencyStatus status_ = DependencyStatus::Available;
    DependencyStatus afterFix_ = DependencyStatus::Available;
    platform_detail::Delays delays_;
};

}  // namespace engine
