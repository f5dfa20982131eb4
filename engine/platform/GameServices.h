#pragma once
// engine/platform/GameServices.h — the phone's game service: sign-in, leaderboards, profiles.
//
// Every answer arrives in a later Poll. Scores are whole numbers, higher is better; a player has
// one entry per board and time span, the best score posted in it.
//
// The desktop service keeps every board's posted scores in platform/leaderboards.json, as the
// service keeps them on its side, and the local player's id with them. Its local player's name
// is the setting games.player_name (default "Player"). Profile pictures are made (a small square
// of a colour taken from the user id) and filled in a moment after the profile is delivered, as
// pictures arrive late from the real service.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/platform/Service.h"
#include "engine/platform/internal/Delays.h"

namespace engine {

class Texture;

enum class SignInStatus : std::uint8_t { Success = 0, InternalError = 1, Canceled = 2, Other = 3 };

struct LocalPlayer {
    std::string userName;
    std::string userId;
    bool underage = false;
};

enum class LeaderboardTimeScope : std::uint8_t { Today, Week, AllTime };
enum class LeaderboardCollection : std::uint8_t { Public, Social };
enum class LeaderboardStart : std::uint8_t { TopScores, PlayerCentered };

struct LeaderboardScore {
    int rank = 0;  // 1 is the best
    std::string userId;
    std::int64_t value = 0;
    std::string formattedValue;
    DateTime date;  // local time of the post
};

struct LeaderboardScoreData {
    bool valid = false;
    std::string leaderboardId;
    std::vector<LeaderboardScore> scores;
};

// A player's public profile. The picture may still be missing when the profile arrives; the
// service fills it in later (hold the shared_ptr and look again).
struct PlayerProfile {
    std::string userId;
    std::string userName;
    std::shared_ptr<Texture> picture;
};

enum class UiStatus : std::uint8_t { Valid, InternalError, NotAuthorized, Timeout, UserClosedUi, NetworkError };

class IGameServices : public PlatformService {
public:
    virtual void Authenticate(std::function<void(SignInStatus)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    // The signed-in player; empty fields before the first successful sign-in.
    virtual LocalPlayer LocalUser() const = 0;
    // Up to `rowCount` rows of a board, from the top or around the local player. Invalid data
    // while the player is not signed in; a board without scores answers valid and empty.
    virtual void LoadScores(const std::string& boardId, LeaderboardStart start, int rowCount,
                            LeaderboardCollection collection, LeaderboardTimeScope timeScope,
                            std::function<void(const LeaderboardScoreData&)> done) = 0;
    // Posts a score for the local player; false while not signed in.
    virtual void ReportScore(std::int64_t score, const std::string& boardId, std::function<void(bool)> done) = 0;
    // Profiles of the ids the service knows, in the order asked; unknown ids are left out.
    virtual void LoadUsers(const std::vector<std::string>& userIds,
                           std::function<void(const std::vector<std::shared_ptr<PlayerProfile>>&)> done) = 0;
    // The service's own screen of one board; `done` gets how it closed.
    virtual void ShowLeaderboardUi(const std::string& boardId, LeaderboardTimeScope timeScope,
                                   std::function<void(UiStatus)> done) = 0;
    virtual void ShowAllLeaderboardsUi() = 0;
};

class DesktopGameServices final : public IGameServices {
public:
    // Loads the kept boards (a malformed file is logged and set aside).
    DesktopGameServices();

    float answerDelay = 0.3f;   // seconds (scaled) of every answer
    float pictureDelay = 0.5f;  // seconds (scaled) from a profile to its picture
    // What the next sign-ins answer (default Success).
    void SetSignInAnswer(SignInStatus status) { signIn_ = status; }
    // Another player's post, for tests and a populated board.
    void AddScore(const std::string& boardId, const std::string& userId, const std::string& userName,
                  std::int64_t value, const DateTime& when);
    // Boards opened with ShowLeaderboardUi ("" for the all-boards screen), in order.
    const std::vector<std::string>& ShownBoards() const { return shown_; }

    void Authenticate(std::function<void(SignInStatus)> done) override;
    bool IsAuthenticated() const override { return authenticated_; }
    LocalPlayer LocalUser() const override;
    void LoadScores(const std::string& boardId, LeaderboardStart start, int rowCount,
                    LeaderboardCollection collection, LeaderboardTimeScope timeScope,
                    std::function<void(const LeaderboardScoreData&)> done) override;
    void ReportScore(std::int64_t score, const std::string& boardId, std::function<void(bool)> done) override;
    void LoadUsers(const std::vector<std::string>& userIds,
                   std::function<void(const std::vector<std::shared_ptr<PlayerProfile>>&)> done) override;
    void ShowLeaderboardUi(const std::string& boardId, LeaderboardTimeScope timeScope,
                           std::function<void(UiStatus)> done) override;
    void ShowAllLeaderboardsUi() override { shown_.push_back(""); }
    void Poll() override { delays_.Run(); }

private:
    struct Post {
        std::string userId;
        std::int64_t value = 0;
        std::int64_t unixSeconds = 0;
    };
    void Load();
    void Save() const;
    LeaderboardScoreData Board(const std::string& boardId, LeaderboardTimeScope scope) const;

    std::map<std::string, std::vector<Post>> boards_;
    std::map<std::string, std::string> names_;  // user id -> name
    std::string localId_;
    SignInStatus signIn_ = SignInStatus::Success;
    bool authenticated_ = false;
    std::vector<std::string> shown_;
    platform_detail::Delays delays_;
};

}  // namespace engine
