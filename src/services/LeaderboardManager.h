#pragma once
// src/services/LeaderboardManager.h — the one component through which the game talks to the
// phone's leaderboard and game service.
//
//     services::LeaderboardManager::Instance();   // made on first use, kept across scene loads
//
// When it is made and the network is reachable it signs the player in without callbacks; while
// offline nothing happens and the player stays signed out. IsLogin turns true at the first
// successful sign-in and never back. Main thread only: the service answers in the platform's poll.

#include <functional>

#include "engine/core/Object.h"
#include "engine/platform/GameServices.h"
#include "src/core/BehaviourSingleton.h"

namespace services {

class LeaderboardManager : public core::BehaviourSingleton<LeaderboardManager> {
    ENGINE_COMPONENT(LeaderboardManager)
public:
    using Callback = std::function<void(bool)>;
    using FailCallback = std::function<void()>;

    // Asks the service to sign the player in. Success: IsLogin, then callback(true). An internal
    // error or a cancellation: failCallback. Any other answer: neither.
    void Authenticate(Callback callback, FailCallback failCallback);
    bool IsLogin() const { return isLogin_; }

protected:
    void Awake() override;

private:
    void OnSignIn(engine::SignInStatus status, const Callback& callback, const FailCallback& failCallback);

    bool isLogin_ = false;
};

}  // namespace services
