#pragma once
// src/services/CloudServiceStarter.h — starts the platform's cloud app services when the home
// scene is set up, and tells the senders of the event analytics service whether they are ready.
//
//     root->StartTask(services::CloudServiceStarter::InitStart());   // on a persistent host
//
// The task asks for the dependency check and ends; the rest runs in the platform's answers. The
// platform may complete them on any thread, so each answer is handed to the main thread first:
// cloudStatus, storage and StartServices are only ever touched there. An unavailable status is
// fixed once and checked again; available: the advertising id (when there is one) goes to the
// analytics front end, the remote file store is taken and cloudStatus turns READY, and the
// analytics instance id then becomes the advert mediation's user id; not available: FAILED, no
// retry.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/core/Task.h"
#include "engine/platform/CloudServices.h"

namespace services {

enum class CloudServiceStatus : std::uint8_t { INIT = 0, READY = 1, FAILED = 2 };

class CloudServiceStarter : public engine::Component {
    ENGINE_COMPONENT(CloudServiceStarter)
public:
    // The component made last, while it exists.
    static CloudServiceStarter* Instance() { return instance_.Get(); }
    // Instance, made on a persistent object of its own when there is none.
    static CloudServiceStarter& Obtain();

    // Starts the services on Obtain(); the caller hosts the task.
    static engine::Task InitStart();
    // The download address of a file of the remote store; a completed result with no address
    // while there is no instance or no store yet.
    static std::shared_ptr<engine::AsyncResult<std::string>> GetDownloadUrl(const std::string& path);

    CloudServiceStatus cloudStatus = CloudServiceStatus::INIT;
    // The remote file store; null until the services are ready.
    engine::ICloudServices* storage = nullptr;

    void OnDependencyStatus(engine::DependencyStatus status);
    void StartServices();
    void FetchAnalyticsInstanceId();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<CloudServiceStarter> instance_;
};

}  // namespace services
