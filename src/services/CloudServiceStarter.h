#pragma once
// src/services/CloudServiceStarter.h — starts the platform's cloud app services when the home
// scene is set up, and tells the senders of the event analytics service whether they are ready.
//
//     root->StartTask(services::CloudServiceStarter::InitStart());   // on a persistent host
//
// The task asks for the dependency check and ends; the rest runs in the platform's answers (its
// poll, on the main thread): an unavailable status is fixed once and checked again; available:
// the advertising id (the device id when there is none) goes to the analytics front end, the
// remote file store is taken and cloudStatus turns READY; not available: FAILED, no retry.
// Either way the analytics instance id then becomes the advert mediation's user id.

#include <cstdint>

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
