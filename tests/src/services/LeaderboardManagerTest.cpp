/*
 * Drives the leaderboard manager against the desktop game services, which hold three scores of
 * other players on two boards. Each test begins offline and signed out, and SignIn restores the
 * network and logs in. Requests are answered in later frames, so tests step the world before they
 * look at what the callbacks stored.
 */
#include "src/services/LeaderboardManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "tests/src/core/TestWorld.h"

namespace services {
namespace {

using engine::LeaderboardStart;

class LeaderboardManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before Instance(), so the manager is made anew under the settings and the network
        // of this test.
        LeaderboardManager::ForgetInit();
        engine::Platform::SetSetting("games.player_name", "Zed Fakename");
        // Offline at first: made without a sign-in.
        SetOnline(false);
        boards = LeaderboardManager::Instance();
        // The board week holds 900 and 700, so a local score of 800 takes rank 2 and one of 100
        // takes rank 3.
        services().AddScore("week", "user-secret-1", "Secret One", 900, engine::DateTime::Now());
        services().AddScore("week", "user-secret-2", "Secret Two", 700, engine::DateTime::Now());
        services().AddScore("other", "user-secret-3", "Secret Three", 50, engine::DateTime::Now());
    }

    static engine::DesktopGameServices& services() {
        // The cast is unchecked and holds only while the platform's game services are the desktop
        // ones.
        return static_cast<engine::DesktopGameServices&>(engine::Platform::GameServices());
    }
    static void SetOnline(bool online) {
        auto network = std::make_unique<engine::DesktopNetwork>();
        network->SetReachability(online ? engine::NetworkReachability::ViaLocalAreaNetwork
                                        : engine::NetworkReachability::NotReachable);
        // Installs a new network in place of the former one, so a test can change its reachability
        // midway.
        engine::Platform::SetNetwork(std::move(network));
    }
    void SignIn() {
        SetOnline(true);
        // Both callbacks are empty; success is read from IsLogin after the frames below instead. A
        // failing ASSERT there ends this helper, not the test.
        boards->Login({}, {});
        world.Step(60);
        ASSERT_TRUE(boards->IsLogin());
    }

    core::testing::TestWorld world;
    LeaderboardManager* boards = nullptr;
};

TEST_F(LeaderboardManagerTest, SignedOutReadsAndPostsNeverAnswer) {
    // Shared by all the callbacks below, so a single answer, even one reporting failure, breaks
    // the zero.
    int answers = 0;
    boards->Login([&](bool) { ++answers; }, [&] { ++answers; });  // offline: nothing
    boards->RefHighScoreById("week", LeaderboardStart::TopScores, 1, [&](auto&, auto&, int) { ++answers; });
    // The two posting methods take their arguments in opposite order. Both post 1000, which would
    // beat the seeded 900 and show up in the read after signing in.
    boards->reportScore(1000, "week");
    boards->ReportScore("week", 1000);
    world.Step(120);
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(boards->IsLogin());
    // The posts were dropped, not kept: signing in later posts nothing.
    SignIn();
    std::vector<engine::LeaderboardScore> best;
    boards->RefHighScoreById("week", LeaderboardStart::TopScores, 1, [&](const auto& rows, auto&, int) { best = rows; });
    world.Step(60);
    ASSERT_EQ(best.size(), 1u);
    EXPECT_EQ(best[0].value, 900);
}

TEST_F(LeaderboardManagerTest, ReadsAnswerTheirOwnCallersWithTheRankFilter) {
    SignIn();
    boards->reportScore(800, "week");  // the local player: rank 2 of 3
    world.Step(60);
    struct Answer {
        std::vector<engine::LeaderboardScore> rows;
        // Starts at -1 to tell a read that was never answered from one answered with zero rows, as
        // the board nobody must be.
        int delivered = -1;
    };
    Answer week;
    Answer other;
    Answer centred;
    Answer empty;
    auto into = [](Answer& a) {
        // The returned callback refers to the caller's Answer, not to a copy, so each Answer must
        // outlive the steps in which the reads complete.
        return [&a](const std::vector<engine::LeaderboardScore>& rows, const engine::LeaderboardScoreData&, int n) {
            a.rows = rows;
            a.delivered = n;
        };
    };
    // Outstanding at once, each answered to its caller.
    boards->RefHighScoreById("week", LeaderboardStart::TopScores, 1, into(week));
    boards->RefHighScoreById("other", LeaderboardStart::TopScores, 1, into(other));
    boards->RefHighScoreById("week", LeaderboardStart::PlayerCentered, 1, into(centred));
    boards->RefHighScoreById("nobody", LeaderboardStart::TopScores, 1, into(empty));
    world.Step(60);
    ASSERT_EQ(week.rows.size(), 1u);
    EXPECT_EQ(week.rows[0].value, 900);
    ASSERT_EQ(other.rows.size(), 1u);
    EXPECT_EQ(other.rows[0].value, 50);
    // Around the player the row of rank 2 comes: above the count, it is left out of the list but
    // counted as delivered.
    EXPECT_EQ(centred.delivered, 1);
    EXPECT_TRUE(centred.rows.empty());
    EXPECT_EQ(empty.delivered, 0);
    EXPECT_TRUE(empty.rows.empty());
}

TEST_F(LeaderboardManagerTest, TheBoardScreenSignsInAgainFirst) {
    boards->ShowLeaderboard("week", {});  // offline: only the toast
    world.Step(60);
    EXPECT_TRUE(services().ShownBoards().empty());
    SignIn();
    // Changed only after a successful login, so the manager counts as signed in and the refusal
    // can only hit the fresh sign-in made for the screen.
    services().SetSignInAnswer(engine::SignInStatus::Canceled);
    boards->ShowLeaderboard("week", {});
    world.Step(60);
    EXPECT_TRUE(services().ShownBoards().empty()) << "a failed fresh sign-in opens nothing";
    services().SetSignInAnswer(engine::SignInStatus::Success);
    // Starts with a value other than the expected one, so Valid can only have come from the
    // callback.
    engine::UiStatus closed = engine::UiStatus::InternalError;
    boards->ShowLeaderboard("week", [&](engine::UiStatus s) { closed = s; });
    world.Step(60);
    // Exactly one entry: neither the offline attempt nor the refused one was kept and opened
    // later.
    EXPECT_EQ(services().ShownBoards(), std::vector<std::string>{"week"});
    EXPECT_EQ(closed, engine::UiStatus::Valid);
}

TEST_F(LeaderboardManagerTest, AProfileArrivesBeforeItsPictureAndNoNameOrIdIsLogged) {
    // Capturing starts before the login, so the lines written while signing in are searched too.
    engine::LogCapture log;
    SignIn();
    boards->reportScore(100, "week");
    boards->RefHighScoreById("week", LeaderboardStart::TopScores, 3, [](auto&, auto&, int) {});
    std::shared_ptr<engine::PlayerProfile> profile;
    boards->GetFriendByUserId("user-secret-1", [&](const auto& p) { profile = p; });
    int unknownAnswers = 0;
    boards->GetFriendByUserId("nobody-known", [&](const auto&) { ++unknownAnswers; });
    // Chosen to fall between two arrivals: after 30 frames the profile is there without its
    // picture, and 60 frames later the same shared profile object has gained it.
    world.Step(30);
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->userName, "Secret One");
    EXPECT_EQ(profile->picture, nullptr) << "the picture comes later";
    world.Step(60);
    EXPECT_NE(profile->picture, nullptr);
    // An unknown id gets no callback at all, not one with a null profile.
    EXPECT_EQ(unknownAnswers, 0);
    const std::string localId = services().LocalUser().userId;
    for (const auto& line : log.Lines()) {
        // The search is case-sensitive, so "Secret" covers the seeded names and "user-secret" the
        // seeded ids. The local player's id is taken from the service.
        for (const std::string& secret : {std::string("Zed Fakename"), std::string("Secret"), std::string("user-secret"), localId}) {
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        }
    }
}

}  // namespace
}  // namespace services
