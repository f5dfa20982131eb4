/*
 * Brings the cloud services up and publishes the outcome in cloudStatus, which AnalyticHelper
 * tests before it sends to event analytics. InitStart asks for a dependency check; if that is not
 * Available, one fix and one second check follow, and OnDependencyStatus takes the final answer.
 * The answers of these steps pass through OnMainThread, so the component's state changes on the
 * main thread. On success the storage service is set, the status becomes READY and the analytics
 * instance id is fetched for the ads service.
 */
#include "src/services/CloudServiceStarter.h"

#include <exception>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "engine/platform/Platform.h"
#include "src/services/AnalyticHelper.h"
#include "src/services/ServiceStrings.h"

namespace services {

ENGINE_DEFINE_COMPONENT(CloudServiceStarter, engine::Component)

void CloudServiceStarter::Awake() { instance_ = this; }

void CloudServiceStarter::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

CloudServiceStarter& CloudServiceStarter::Obtain() {
    // Creates the component only when there is none, on an object that outlives scene changes, so
    // the status and the storage pointer are not lost with a scene.
    if (!instance_) {
        engine::GameObject* object = engine::GameObject::Create(std::string(str::kCloudStarterObjectName));
        engine::DontDestroyOnLoad(object);
        instance_ = object->AddComponent<CloudServiceStarter>();
    }
    return *instance_;
}

namespace {

using StatusResult = engine::AsyncResult<engine::DependencyStatus>;

engine::DependencyStatus StatusOf(const engine::AsyncOperation& op) {
    const auto& done = static_cast<const StatusResult&>(op);
    // An operation that failed has no value to read; it counts as UnavailableOther and so takes
    // the same path as a missing dependency.
    return done.Succeeded() ? done.Value() : engine::DependencyStatus::UnavailableOther;
}

// The platform may complete its answers on a worker thread: nothing but the status is read
// there, and the step runs on the main thread at its next frame.
void OnMainThread(engine::Ref<CloudServiceStarter> self, engine::DependencyStatus status,
                  void (*step)(CloudServiceStarter&, engine::DependencyStatus)) {
    engine::MainThread::Post([self, status, step] {
        // The component may have been destroyed between the post and this frame; the step is then
        // dropped. Since step is a plain function pointer, a lambda passed for it cannot capture
        // anything.
        if (self) step(*self, status);
    });
}

// The status parameter is unused and is there only to match the step type. The second answer goes
// straight to OnDependencyStatus, with no further fix, so the sequence cannot loop.
void CheckAgain(CloudServiceStarter& starter, engine::DependencyStatus) {
    engine::Ref<CloudServiceStarter> self = &starter;
    auto again = engine::Platform::Cloud().CheckDependencies();
    again->OnCompleted([self](engine::AsyncOperation& op) {
        OnMainThread(self, StatusOf(op), [](CloudServiceStarter& s, engine::DependencyStatus status) {
            s.OnDependencyStatus(status);
        });
    });
}

void AfterFirstCheck(CloudServiceStarter& starter, engine::DependencyStatus status) {
    if (status == engine::DependencyStatus::Available) {
        starter.OnDependencyStatus(status);
        return;
    }
    engine::Ref<CloudServiceStarter> self = &starter;
    auto fix = engine::Platform::Cloud().FixDependencies();
    // The result of the fix is not looked at, because the second check shows whether it helped:
    // Available then leads on to StartServices, anything else to FAILED.
    fix->OnCompleted([self, status](engine::AsyncOperation&) { OnMainThread(self, status, CheckAgain); });
}

}  // namespace

engine::Task CloudServiceStarter::InitStart() {
    engine::Ref<CloudServiceStarter> self = &Obtain();
    auto check = engine::Platform::Cloud().CheckDependencies();
    engine::Log::Info(std::string(str::kLogCloudCheck));
    // The callbacks read their operation from the argument: an operation that held itself through
    // its own callback would never be freed.
    check->OnCompleted([self](engine::AsyncOperation& op) { OnMainThread(self, StatusOf(op), AfterFirstCheck); });
    // Nothing is awaited, so the task ends once the callback is registered. Its end does not mean
    // the services are up; cloudStatus tells that.
    co_return;
}

std::shared_ptr<engine::AsyncResult<std::string>> CloudServiceStarter::GetDownloadUrl(const std::string& path) {
    CloudServiceStarter* starter = Instance();
    // Until StartServices has set storage, the caller gets an operation that has already succeeded
    // with an empty string, so an empty URL has to be handled as well as a failed operation.
    if (starter == nullptr || starter->storage == nullptr) {
        auto none = std::make_shared<engine::AsyncResult<std::string>>();
        none->Succeed(std::string());
        return none;
    }
    return starter->storage->GetDownloadUrl(path);
}

void CloudServiceStarter::OnDependencyStatus(engine::DependencyStatus status) {
    if (status != engine::DependencyStatus::Available) {
        engine::Log::Error(engine::Format(str::kLogCloudUnavailable, engine::DependencyStatusName(status)));
        cloudStatus = CloudServiceStatus::FAILED;
        return;
    }
    engine::Log::Info(engine::Format(str::kLogCloudStatus, engine::DependencyStatusName(status)));
    // StartServices catches standard exceptions itself and records FAILED, so the instance id is
    // requested after it in that case too.
    StartServices();
    FetchAnalyticsInstanceId();
}

void CloudServiceStarter::StartServices() {
    try {
        // An empty advertising id means the player has limited tracking: the device id must not
        // stand in for it.
        engine::Platform::Device().RequestAdvertisingIdentifier([](const std::string& id, bool, const std::string&) {
            if (!id.empty()) AnalyticHelper::SetUserProperty(id);
        });
        // Set before the status turns READY, so code that sees READY also finds the storage
        // pointer in place.
        storage = &engine::Platform::Cloud();
        cloudStatus = CloudServiceStatus::READY;
        engine::Log::Info(std::string(str::kLogCloudReady));
    } catch (const std::exception& e) {
        cloudStatus = CloudServiceStatus::FAILED;
        engine::Log::Error(engine::Format(str::kLogCloudStartError, e.what()));
    }
}

void CloudServiceStarter::FetchAnalyticsInstanceId() {
    auto id = engine::Platform::EventAnalytics().GetAppInstanceId();
    id->OnCompleted([](engine::AsyncOperation& op) {
        const auto& done = static_cast<const engine::AsyncResult<std::string>&>(op);
        // On failure the ads service is simply given no user id. On success the log notes only
        // that the id arrived, not the id itself.
        if (!done.Succeeded()) return;
        engine::Log::Info(std::string(str::kLogAnalyticsInstanceId));
        engine::Platform::Ads().SetUserId(done.Value());
    });
}

}  // namespace services
