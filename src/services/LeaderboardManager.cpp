/*
 * Wraps the platform's game service. Awake, Login and ShowLeaderboard all sign in through
 * Authenticate, whose answer arrives later in OnSignIn and sets isLogin_. RefHighScoreById and
 * Post, which serves both score methods, look at that flag first and give up without it.
 * GetFriendByUserId and the ShowTotalLeaderboard pair go straight to the service and check neither
 * the flag nor the network.
 */
#include "src/services/LeaderboardManager.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeImpl.h"
#include "engine/platform/Platform.h"
#include "src/app/GameHelper.h"
#include "src/data/LanguageManager.h"
#include "src/services/ServiceStrings.h"
#include "src/ui/ToastWnd.h"

namespace services {

ENGINE_DEFINE_COMPONENT(LeaderboardManager, engine::Component)

void LeaderboardManager::Awake() {
    // The base settles which component is the instance, so it has to run before the comparison
    // below.
    core::BehaviourSingleton<LeaderboardManager>::Awake();
    // A duplicate destroyed by the base signs nothing in.
    if (Instance() != this) return;
    if (!engine::Platform::Network().IsReachable()) return;
    // The phone's game service is the only leaderboard platform here: nothing to activate.
    Authenticate({}, {});
}

void LeaderboardManager::Login(Callback callback, FailCallback failCallback) {
    if (!app::GameHelper::InternetReachability()) return;
    Authenticate(std::move(callback), std::move(failCallback));
}

void LeaderboardManager::Authenticate(Callback callback, FailCallback failCallback) {
    // The answer may come after this component is destroyed. The reference then tests false, and
    // neither callback runs.
    engine::Ref<LeaderboardManager> self = this;
    // Covers only the making of the request: an exception here is logged and neither callback is
    // called. Work done in a later answer is outside this block.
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
    // Written at error level for every answer, success included, so this line alone does not mean
    // that the sign-in failed.
    engine::Log::Error(engine::Format(str::kLogLeaderboardSignInStatus, static_cast<int>(status)));
    switch (status) {
        case engine::SignInStatus::Success:
            // The player's name, id and age flag stay out of the log.
            engine::Log::Info(std::string(str::kLogLeaderboardSignedIn));
            // Set before the callback, so that a callback which reads or posts scores already
            // counts as signed in.
            isLogin_ = true;
            if (callback) callback(true);
            break;
        case engine::SignInStatus::InternalError:
        case engine::SignInStatus::Canceled:
            engine::Log::Info(engine::Format(str::kLogLeaderboardSignInFailed, static_cast<int>(status)));
            if (failCallback) failCallback();
            break;
        default:
            break;
    }
}

void LeaderboardManager::ShowLeaderboard(const std::string& boardId, UiCallback callback) {
    if (!app::GameHelper::InternetReachability()) {
        ui::ToastWnd::Show(data::TextLookup::Name(str::kKeyNoNetwork), false);
        return;
    }
    // The service's screen wants a fresh sign-in even when the player is signed in already.
    Authenticate(
        [boardId, callback = std::move(callback)](bool) {
            // This runs when the sign-in is answered, after Authenticate's own try block has been
            // left, so it needs its own. The board id is captured by value for the same reason.
            try {
                engine::Platform::GameServices().ShowLeaderboardUi(boardId, engine::LeaderboardTimeScope::Week, callback);
            } catch (const std::exception& e) {
                engine::Log::Error(engine::Format(str::kLogLeaderboardScreen, e.what()));
            }
        },
        [] { ui::ToastWnd::Show(data::TextLookup::Name(str::kKeySignInFailed), false); });
}

void LeaderboardManager::RefHighScoreById(const std::string& leaderboardId, engine::LeaderboardStart start, int count,
                                          ScoresCallback result) {
    engine::Log::Info(engine::Format(str::kLogLeaderboardRead, leaderboardId, static_cast<int>(start), count));
    if (!isLogin_) {
        engine::Log::Error(engine::Format(str::kLogLeaderboardSignedOut, leaderboardId));
        return;
    }
    engine::Platform::GameServices().LoadScores(
        leaderboardId, start, count, engine::LeaderboardCollection::Public, engine::LeaderboardTimeScope::Week,
        [leaderboardId, count, result = std::move(result)](const engine::LeaderboardScoreData& answer) {
            // An invalid answer ends here without calling result, so a caller cannot count on
            // being called back.
            if (!answer.valid) return;
            std::vector<engine::LeaderboardScore> ranked;
            std::string rows;
            for (const engine::LeaderboardScore& row : answer.scores) {
                // The filter goes by rank, not by position: with a count of 3, rows ranked 41 to
                // 43 leave ranked empty, while result still gets 3 as the number delivered.
                if (row.rank <= count) ranked.push_back(row);
                // Ranks, scores and dates only: the rows' user ids stay out of the log.
                if (!rows.empty()) rows += str::kLeaderboardRowSeparator;
                rows += std::to_string(row.rank) + " " + row.formattedValue + " " + row.date.ToString();
            }
            engine::Log::Info(engine::Format(str::kLogLeaderboardRows, leaderboardId, rows));
            if (result) result(ranked, answer, static_cast<int>(answer.scores.size()));
        });
}

// Differs from ReportScore in the order of its arguments and in its log: here the outcome is
// logged whether the post succeeded or not, there the attempt is logged first and then only a
// success.
void LeaderboardManager::reportScore(std::int64_t score, const std::string& leaderboardId) {
    Post(score, leaderboardId, true);
}

void LeaderboardManager::ReportScore(const std::string& leaderboardId, std::int64_t score) {
    engine::Log::Info(engine::Format(str::kLogLeaderboardPost, leaderboardId, score));
    Post(score, leaderboardId, false);
}

void LeaderboardManager::Post(std::int64_t score, const std::string& leaderboardId, bool logFlag) {
    // A post while signed out is lost, not kept for later.
    if (!isLogin_) {
        engine::Log::Error(engine::Format(str::kLogLeaderboardSignedOut, leaderboardId));
        return;
    }
    // The id and the flag are captured by value because the answer comes after Post has returned.
    engine::Platform::GameServices().ReportScore(score, leaderboardId, [leaderboardId, logFlag](bool success) {
        if (logFlag) engine::Log::Info(engine::Format(str::kLogLeaderboardPosted, leaderboardId, success));
        else if (success) engine::Log::Info(engine::Format(str::kLogLeaderboardPostDone, leaderboardId));
    });
}

void LeaderboardManager::GetFriendByUserId(const std::string& userId, ProfileCallback callback) {
    engine::Platform::GameServices().LoadUsers(
        {userId}, [callback = std::move(callback)](const std::vector<std::shared_ptr<engine::PlayerProfile>>& profiles) {
            // An id without a profile ends here; the first log line and the callback both need a
            // front element.
            if (profiles.empty()) return;
            engine::Log::Info(engine::Format(str::kLogLeaderboardProfile, profiles.front()->picture ? "yes" : "none"));
            if (callback) callback(profiles.front());
        });
}

void LeaderboardManager::ShowTotalLeaderboard() { engine::Platform::GameServices().ShowAllLeaderboardsUi(); }

// Opens the all-time span, where ShowLeaderboard opens the weekly one, and does not sign in first.
void LeaderboardManager::ShowTotalLeaderboard(const std::string& boardId, UiCallback callback) {
    engine::Platform::GameServices().ShowLeaderboardUi(boardId, engine::LeaderboardTimeScope::AllTime, std::move(callback));
}

}  // namespace services
