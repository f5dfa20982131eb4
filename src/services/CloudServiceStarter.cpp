#include "src/services/CloudServiceStarter.h"

#include <exception>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
    if (!instance_) {
        engine::GameObject* object = engine::GameObject::Create(std::string(str::kCloudStarterObjectName));
        engine::DontDestroyOnLoad(object);
        instance_ = object->AddComponent<CloudServiceStarter>();
    }
    return *instance_;
}

engine::Task CloudServiceStarter::InitStart() {
    engine::Ref<CloudServiceStarter> self = &Obtain();
    auto check = engine::Platform::Cloud().CheckDependencies();
    engine::Log::Info(std::string(str::kLogCloudCheck));
    // The callbacks read their operation from the argument: an operation that held itself through
    // its own callback would never be freed.
    using StatusResult = engine::AsyncResult<engine::DependencyStatus>;
    check->OnCompleted([self](engine::AsyncOperation& op) {
        if (!self) return;
        const auto& done = static_cast<const StatusResult&>(op);
        const engine::DependencyStatus status =
            done.Succeeded() ? done.Value() : engine::DependencyStatus::UnavailableOther;
        if (status == engine::DependencyStatus::Available) {
            self->OnDependencyStatus(status);
            return;
        }
        auto fix = engine::Platform::Cloud().FixDependencies();
        fix->OnCompleted([self](engine::AsyncOperation&) {
            if (!self) return;
            auto again = engine::Platform::Cloud().CheckDependencies();
            again->OnCompleted([self](engine::AsyncOperation& op) {
                if (!self) return;
                const auto& done = static_cast<const StatusResult&>(op);
                self->OnDependencyStatus(done.Succeeded() ? done.Value() : engine::DependencyStatus::UnavailableOther);
            });
        });
    });
    co_return;
}

void CloudServiceStarter::OnDependencyStatus(engine::DependencyStatus status) {
    if (status != engine::DependencyStatus::Available) {
        engine::Log::Error(engine::Format(str::kLogCloudUnavailable, engine::DependencyStatusName(status)));
        cloudStatus = CloudServiceStatus::FAILED;
        return;
    }
    engine::Log::Info(engine::Format(str::kLogCloudStatus, engine::DependencyStatusName(status)));
    StartServices();
    FetchAnalyticsInstanceId();
}

void CloudServiceStarter::StartServices() {
    try {
        engine::Platform::Device().RequestAdvertisingIdentifier(
            [](const std::string& id, bool, const std::string&) {
                AnalyticHelper::SetUserProperty(id.empty() ? engine::Platform::Device().DeviceUniqueIdentifier() : id);
            });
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
        if (!done.Succeeded()) return;
        engine::Log::Info(engine::Format(str::kLogAnalyticsInstanceId, done.Value()));
        engine::Platform::Ads().SetUserId(done.Value());
    });
}

}  // namespace services
