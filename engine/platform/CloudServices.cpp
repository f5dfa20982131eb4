/*
 * Imitates the cloud services with a local folder and delayed answers. Each request returns its
 * operation at once and queues the work that completes it in delays_, which Poll runs. The check
 * and the fix go through Answer, which picks the thread or drops the answer; download addresses
 * bypass it. Status is shared by all three, so a finished fix changes what later checks and
 * downloads report.
 */
#include "engine/platform/CloudServices.h"

#include <fstream>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/internal/StateFile.h"

namespace engine {

namespace fs = std::filesystem;

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn when a
    // new status lacks a name.
    return "?";
}

DesktopCloudServices::DesktopCloudServices() : folder_(platform_detail::StateFolder() / "remote-store") {}

fs::path DesktopCloudServices::Resolve(const std::string& path) const {
    // Normalizing first lets harmless climbs through: "a/../b" becomes "b", while "a/../../b"
    // becomes "../b" and is refused below.
    const fs::path relative = fs::path(path).lexically_normal();
    if (path.empty() || relative.is_absolute() || relative.has_root_name()) return {};
    for (const auto& part : relative) {
        if (part == "..") return {};
    }
    return folder_ / relative;
}

bool DesktopCloudServices::Put(const std::string& path, const std::string& bytes) {
    const fs::path file = Resolve(path);
    if (file.empty()) {
        Log::Error("[platform] remote file path refused: " + path + " (leaves the store)");
        return false;
    }
    std::error_code ec;
    // The error is not looked at here: without the folder the stream fails to open, and the check
    // after writing reports it.
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Pushes buffered bytes out before the test, since a failure while the stream closes would go
    // unseen.
    out.flush();
    if (!out) {
        Log::Error("[platform] cannot write remote file: " + file.filename().string());
        return false;
    }
    return true;
}

void DesktopCloudServices::Answer(std::function<void()> finish) {
    switch (answering_) {
        case Answering::Never:
            // The finish function is dropped, so the caller's operation stays pending.
            return;
        case Answering::MainThread:
            delays_.After(answerDelay, std::move(finish));
            return;
        case Answering::WorkerThread:
            // The join blocks the polling thread, so a completion callback that waits for that
            // thread would hang.
            delays_.After(answerDelay, [finish = std::move(finish)] { std::thread(finish).join(); });
            return;
    }
}

std::shared_ptr<AsyncResult<DependencyStatus>> DesktopCloudServices::CheckDependencies() {
    auto op = std::make_shared<AsyncResult<DependencyStatus>>();
    // Read through a pointer when the answer runs, so a SetStatus made during the delay counts.
    const DependencyStatus* status = &status_;
    Answer([status, op] { op->Succeed(*status); });
    return op;
}

std::shared_ptr<AsyncOperation> DesktopCloudServices::FixDependencies() {
    auto op = std::make_shared<AsyncOperation>();
    // A worker's write does not race: Poll waits for the worker to end.
    Answer([this, op] {
        // Set before completing, so that completion callbacks already see the new status.
        status_ = afterFix_;
        op->Succeed();
    });
    return op;
}

std::shared_ptr<AsyncResult<std::string>> DesktopCloudServices::GetDownloadUrl(const std::string& path) {
    auto op = std::make_shared<AsyncResult<std::string>>();
    // The path is resolved now, against the present store folder; status and existence are tested
    // after the delay, so a file put there meanwhile is found.
    const fs::path file = Resolve(path);
    if (file.empty()) Log::Error("[platform] remote file path refused: " + path + " (leaves the store)");
    delays_.After(answerDelay, [this, op, path, file] {
        std::error_code ec;
        if (file.empty()) {
            op->Fail("bad path: " + path);
        } else if (status_ != DependencyStatus::Available) {
            op->Fail(std::string("cloud services not available: ") + DependencyStatusName(status_));
        } else if (!fs::is_regular_file(file, ec)) {
            op->Fail("no such file: " + path);
        } else {
            op->Succeed("file://" + fs::absolute(file, ec).string());
        }
    });
    return op;
}

}  // namespace engine
