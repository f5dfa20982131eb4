#pragma once
// src/services/ATTManager.h — the game's side of the phone's tracking-authorisation prompt.
//
//     if (services::ATTManager::CheckRequestAtt()) {       // once a day at most
//         services::ATTManager::RequestAuthorizationTracking();
//         services::ATTManager::RecordRequestAtt();
//     }
//
// The platform answers with a text to OnReceiveCallback on this component's object; the answer
// is saved as GameState.ATTResult (1 authorised, 0 otherwise) and reported. The day code is
// year x 100 + day of the month: 7 March and 7 April of one year share a code.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/platform/Privacy.h"

namespace engine {
class DateTime;
}

namespace services {

class ATTManager : public engine::Component {
    ENGINE_COMPONENT(ATTManager)
public:
    static void DeclareMethods(engine::MethodList<ATTManager>& m);

    void OnReceiveCallback(const std::string& status);

    static void RequestAuthorizationTracking();
    static bool CheckRequestAtt();
    static void RecordRequestAtt();
    static engine::TrackingStatus GetAuthorizationTrackingStatus();
    static void ShowPopMessage() {}

    static int DayCode(const engine::DateTime& date);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace services
