#include "src/services/LeaderboardManager.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeImpl.h"
#include "engine/platform/Platform.h"
#include "src/services/ServiceStrings.h"

namespace services {

ENGINE_DEFINE_COMPONENT(LeaderboardManager, engine::Component)

void LeaderboardManager::Awake() {
    core::BehaviourSingleton<LeaderboardManager>::Awake();
    // A duplicate destroyed by the base signs nothing in.
    if (Instance() != this) return;
    if (!engine::Platform::Network().IsReachable()) return;
    // The phone's game service is the only leaderboard platform here: nothing to activate.
    Authenticate({}, {});
}

void LeaderboardManager::Authenticate(Callback callback, FailCallback failCallback) {
    engine::Ref<LeaderboardManager> self = this;
    try {
        engine::Platform::GameServices().Authenticate(
            [self, callback = std::move(callback), failCallback = std::move(failCallback)](engine::SignInStatus status) {
                if (self) self->OnSignIn(status, callback, failCallback);
            });
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Format(str::kLogLeaderboardSignInError, e.what()));
    }
}

void LeaderboardManager::OnSignIn(engine::SignInStatus status, const Callback& callback,
                                  const FailCallback& failCallback) {
    engine::Log::Error(engine::Format(str::kLogLeaderboardSignInStatus, static_cast<int>(status)));
    switch (status) {
        case engine::SignInStatus::Success: {
            const engine::LocalPlayer user = engine::Platform::GameServices().LocalUser();
            engine::Log::Info(engine::Format(str::kLogLeaderboardSignedIn, user.userName, user.userId, user.underage));
            isLogin_ = true;
            if (callback) callback(true);
            break;
        }
        case engine::SignInStatus::InternalError:
        case engine::SignInStatus::Canceled:
            engine::Log::Info(engine::Format(str::kLogLeaderboardSignInFailed, static_cast<int>(status)));
            if (failCallback) failCallback();
            break;
        default:
            break;
    }
}

}  // namespace services
