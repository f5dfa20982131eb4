#pragma once
// src/services/LeaderboardManager.h — the one component through which the game talks to the
// phone's leaderboard and game service.
//
//     auto* boards = services::LeaderboardManager::Instance();   // made on first use, kept
//     boards->RefHighScoreById(song.leaderboardId, engine::LeaderboardStart::TopScores, 1,
//         [](const auto& rows, const auto& answer, int delivered) { ... });
//
// When it is made and the network is reachable it signs the player in without callbacks; while
// offline nothing happens and the player stays signed out. IsLogin turns true at the first
// successful sign-in and never back. Reads and posts made while signed out are dropped (logged)
// and never answer. Every read uses the public scores of the weekly span. Log lines carry
// statuses, ranks and counts, never a name or an id. Main thread only: the service answers in
// the platform's poll, each answer to its own request.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/platform/GameServices.h"
#include "src/core/BehaviourSingleton.h"

namespace services {

class LeaderboardManager : public core::BehaviourSingleton<LeaderboardManager> {
    ENGINE_COMPONENT(LeaderboardManager)
public:
    using Callback = std::function<void(bool)>;
    using FailCallback = std::function<void()>;
    // The rows ranked at most `count`, the whole answer, and how many rows were delivered.
    using ScoresCallback = std::function<void(const std::vector<engine::LeaderboardScore>&,
                                              const engine::LeaderboardScoreData&, int)>;
    using ProfileCallback = std::function<void(const std::shared_ptr<engine::PlayerProfile>&)>;
    using UiCallback = std::function<void(engine::UiStatus)>;

    // Signs in when the network is reachable; offline neither callback runs.
    void Login(Callback callback, FailCallback failCallback);
    // Asks the service to sign the player in. Success: IsLogin, then callback(true). An internal
    // error or a cancellation: failCallback. Any other answer: neither.
    void Authenticate(Callback callback, FailCallback failCallback);
    bool IsLogin() const { return isLogin_; }

    // Signs in again (also when signed in already), then opens the board's weekly screen.
    void ShowLeaderboard(const std::string& boardId, UiCallback callback);
    void RefHighScoreById(const std::string& leaderboardId, engine::LeaderboardStart start, int count,
                          ScoresCallback result);
    void reportScore(std::int64_t score, const std::string& leaderboardId);
    void ReportScore(const std::string& leaderboardId, std::int64_t score);
    // The first profile of the id; an empty answer calls nothing. The picture may come later.
    void GetFriendByUserId(const std::string& userId, ProfileCallback callback);
    void ShowTotalLeaderboard();
    void ShowTotalLeaderboard(const std::string& boardId, UiCallback callback);

protected:
    void Awake() override;

private:
    void OnSignIn(engine::SignInStatus status, const Callback& callback, const FailCallback& failCallback);
    void Post(std::int64_t score, const std::string& leaderboardId, bool logFlag);

    bool isLogin_ = false;
};

}  // namespace services
