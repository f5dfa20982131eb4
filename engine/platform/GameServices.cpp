/*
 * Plays the part of an online leaderboard service, with posts, names and the local player's id
 * held in memory and written to a JSON file. Requests that take a callback wait in delays_ and do
 * their work when Poll runs them, so they see the sign-in state of that moment and not of the
 * call. Posts are appended as they come; best scores and ranks are worked out from them when a
 * board is read. Authenticate has to succeed before scores can be loaded or reported, while
 * AddScore and LoadUsers work without it.
 */
#include "engine/platform/GameServices.h"

#include <algorithm>
#include <chrono>

#include "engine/content/Texture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/internal/StateFile.h"

namespace engine {

using nlohmann::json;

namespace {

constexpr const char* kFile = "leaderboards.json";

// Whole Unix seconds from Time::Now, which Board also uses for the start of today, so posts and
// time spans are measured on one clock.
std::int64_t NowUnix() {
    return std::chrono::duration_cast<std::chrono::seconds>(Time::Now().time_since_epoch()).count();
}

std::string PlayerName() { return Platform::Setting("games.player_name", "Player"); }

// A small square of one colour, taken from the user id (FNV-1a), so each player looks alike
// from run to run.
std::shared_ptr<Texture> Picture(const std::string& userId) {
    // Overflow of the 32-bit product is part of the hash, and unsigned char keeps bytes above 127
    // from being sign-extended into it. The low three bytes become the colour: a hash of
    // 0x12345678 gives the channels 0x34, 0x56 and 0x78.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : userId) h = (h ^ c) * 16777619u;
    const Color32 colour{static_cast<std::uint8_t>(h >> 16), static_cast<std::uint8_t>(h >> 8),
                         static_cast<std::uint8_t>(h), 255};
    auto texture = Texture::Create(32, 32);
    texture->SetPixels(std::vector<Color32>(32 * 32, colour));
    texture->SetName(userId);
    return texture;
}

// Load reads the document without type checks of its own, so a field added there needs its test
// here as well.
bool Validate(const json& doc, std::string& error) {
    // is_object has to be tested first, since value() throws on other types. A missing key yields
    // a null json and so fails the same test as a wrong type.
    if (!doc.is_object() || !doc.value("localId", json()).is_string() || !doc.value("names", json()).is_object() ||
        !doc.value("boards", json()).is_object()) {
        error = "expected localId, names and boards";
        return false;
    }
    for (const auto& [id, name] : doc["names"].items()) {
        if (!name.is_string()) {
            error = "the name of " + id + " is not a text";
            return false;
        }
    }
    for (const auto& [board, posts] : doc["boards"].items()) {
        if (!posts.is_array()) {
            error = "board " + board + " is not a list";
            return false;
        }
        for (const json& p : posts) {
            if (!p.is_object() || !p.value("userId", json()).is_string() || !p.value("value", json()).is_number_integer() ||
                !p.value("time", json()).is_number_integer()) {
                error = "a post of board " + board + " is incomplete";
                return false;
            }
        }
    }
    return true;
}

}  // namespace

DesktopGameServices::DesktopGameServices() { Load(); }

void DesktopGameServices::Load() {
    const auto doc = platform_detail::LoadState(kFile, Validate);
    // No usable document and an empty id end the same way: a new id is made and saved at once, so
    // that the next run finds it again.
    if (!doc || (*doc)["localId"].get<std::string>().empty()) {
        localId_ = "local-" + platform_detail::NewUuid();
        Save();
        return;
    }
    localId_ = (*doc)["localId"].get<std::string>();
    for (const auto& [id, name] : (*doc)["names"].items()) names_[id] = name.get<std::string>();
    for (const auto& [board, posts] : (*doc)["boards"].items()) {
        auto& list = boards_[board];
        for (const json& p : posts) {
            list.push_back({p["userId"].get<std::string>(), p["value"].get<std::int64_t>(), p["time"].get<std::int64_t>()});
        }
    }
}

void DesktopGameServices::Save() const {
    // Starting from empty objects matters: without names or boards the file then holds {} and not
    // null, which Validate would refuse.
    json doc = {{"localId", localId_}, {"names", json::object()}, {"boards", json::object()}};
    for (const auto& [id, name] : names_) doc["names"][id] = name;
    for (const auto& [board, posts] : boards_) {
        json list = json::array();
        for (const Post& p : posts) list.push_back({{"userId", p.userId}, {"value", p.value}, {"time", p.unixSeconds}});
        doc["boards"][board] = list;
    }
    platform_detail::SaveState(kFile, doc);
}

// Takes effect at once, without delay or sign-in. The name replaces an earlier one of the same
// user id, and `when` may lie in the past to fill older time spans.
void DesktopGameServices::AddScore(const std::string& boardId, const std::string& userId, const std::string& userName,
                                   std::int64_t value, const DateTime& when) {
    names_[userId] = userName;
    boards_[boardId].push_back({userId, value, when.ToUnixSeconds()});
    Save();
}

void DesktopGameServices::Authenticate(std::function<void(SignInStatus)> done) {
    delays_.After(answerDelay, [this, done = std::move(done)] {
        // Read when the answer is due, so SetSignInAnswer still counts for a sign-in already under
        // way. Another status than Success leaves authenticated_ as it was.
        const SignInStatus status = signIn_;
        if (status == SignInStatus::Success) {
            authenticated_ = true;
            // Makes the local player known to LoadUsers. The name reaches the file with the next
            // Save.
            names_[localId_] = PlayerName();
        }
        if (done) done(status);
    });
}

LocalPlayer DesktopGameServices::LocalUser() const {
    if (!authenticated_) return {};
    return {PlayerName(), localId_, false};
}

// Reduces the raw posts to one ranked row a player; an unknown board gives valid data without
// rows. For example, posts A 50 at time 100, B 70 at 200 and A 70 at 150 give A rank 1 and B rank
// 2, both with 70, because A got there earlier.
LeaderboardScoreData DesktopGameServices::Board(const std::string& boardId, LeaderboardTimeScope scope) const {
    LeaderboardScoreData data;
    data.valid = true;
    data.leaderboardId = boardId;
    auto it = boards_.find(boardId);
    if (it == boards_.end()) return data;

    const std::int64_t now = NowUnix();
    std::int64_t since = 0;
    // Week is a rolling span of 604800 seconds up to now, while Today begins with the current
    // date. A post exactly at `since` still counts.
    if (scope == LeaderboardTimeScope::Week) since = now - 7 * 24 * 3600;
    if (scope == LeaderboardTimeScope::Today) {
        since = DateTime::FromTimePoint(Time::Now()).Date().ToUnixSeconds();
    }
    // Each player's best post in the span; the earlier of two equal posts ranks first.
    std::map<std::string, Post> best;
    for (const Post& p : it->second) {
        if (scope != LeaderboardTimeScope::AllTime && p.unixSeconds < since) continue;
        // try_emplace leaves an existing entry alone, so `fresh` tells a first post, already
        // stored, from one that must beat the kept one.
        auto [b, fresh] = best.try_emplace(p.userId, p);
        if (!fresh && (p.value > b->second.value || (p.value == b->second.value && p.unixSeconds < b->second.unixSeconds))) {
            b->second = p;
        }
    }
    std::vector<Post> ranked;
    for (const auto& [id, p] : best) ranked.push_back(p);
    // The rows come out of the map in user id order and the sort is stable, so posts equal in both
    // value and time rank by user id, the same on each read.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Post& a, const Post& b) {
        return a.value != b.value ? a.value > b.value : a.unixSeconds < b.unixSeconds;
    });
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const Post& p = ranked[i];
        data.scores.push_back({static_cast<int>(i + 1), p.userId, p.value, std::to_string(p.value),
                               DateTime::FromUnixSeconds(p.unixSeconds)});
    }
    return data;
}

void DesktopGameServices::LoadScores(const std::string& boardId, LeaderboardStart start, int rowCount,
                                     LeaderboardCollection collection, LeaderboardTimeScope timeScope,
                                     std::function<void(const LeaderboardScoreData&)> done) {
    // The lambda copies boardId and the other arguments, as the caller's references may be gone
    // when it runs. If the player is not signed in by then, the default data with valid = false
    // goes out.
    delays_.After(answerDelay, [=, this, done = std::move(done)] {
        LeaderboardScoreData data;
        data.leaderboardId = boardId;
        if (authenticated_) {
            data = Board(boardId, timeScope);
            // The desktop player has no friends: a social board holds only their own row.
            if (collection == LeaderboardCollection::Social) {
                // Ranks were given before this filter, so a player who is third on the public
                // board still shows rank 3 here.
                std::erase_if(data.scores, [this](const LeaderboardScore& s) { return s.userId != localId_; });
            }
            std::size_t first = 0;
            if (start == LeaderboardStart::PlayerCentered) {
                auto self = std::find_if(data.scores.begin(), data.scores.end(),
                                         [this](const LeaderboardScore& s) { return s.userId == localId_; });
                if (self != data.scores.end()) {
                    const auto at = static_cast<std::size_t>(self - data.scores.begin());
                    const auto half = static_cast<std::size_t>(std::max(rowCount, 0) / 2);
                    // Puts the player in the middle: with rowCount 5 and the player at index 7,
                    // half is 2 and rows 5 to 9 are taken. The comparison keeps the unsigned
                    // subtraction from wrapping near the top. Near the end the window is not moved
                    // up, so fewer rows come back. A player without a row gets the top of the
                    // board.
                    first = at > half ? at - half : 0;
                }
            }
            // A negative rowCount becomes 0 and gives valid data without rows; cast directly it
            // would turn into a huge count.
            const std::size_t count = static_cast<std::size_t>(std::max(rowCount, 0));
            std::vector<LeaderboardScore> rows;
            for (std::size_t i = first; i < data.scores.size() && rows.size() < count; ++i) rows.push_back(data.scores[i]);
            data.scores = std::move(rows);
        }
        if (done) done(data);
    });
}

void DesktopGameServices::ReportScore(std::int64_t score, const std::string& boardId, std::function<void(bool)> done) {
    delays_.After(answerDelay, [=, this, done = std::move(done)] {
        if (!authenticated_) {
            if (done) done(false);
            return;
        }
        // Appended even when lower than an earlier score, since it may be the best of a shorter
        // time span. The time is that of the answer, not of the call. Storing before `done` lets
        // the callback ask for the board and find the new post in it.
        boards_[boardId].push_back({localId_, score, NowUnix()});
        Save();
        if (done) done(true);
    });
}

void DesktopGameServices::LoadUsers(const std::vector<std::string>& userIds,
                                    std::function<void(const std::vector<std::shared_ptr<PlayerProfile>>&)> done) {
    delays_.After(answerDelay, [=, this, done = std::move(done)] {
        std::vector<std::shared_ptr<PlayerProfile>> profiles;
        for (const std::string& id : userIds) {
            auto it = names_.find(id);
            if (it == names_.end()) continue;
            auto profile = std::make_shared<PlayerProfile>();
            profile->userId = id;
            profile->userName = it->second;
            profiles.push_back(profile);
            // The timer starts at delivery, so with the default delays a picture comes about 0.3 +
            // 0.5 = 0.8 seconds after the request. The lambda shares ownership, which keeps the
            // profile alive until then even if the caller drops it.
            delays_.After(pictureDelay, [profile] { profile->picture = Picture(profile->userId); });
        }
        if (done) done(profiles);
    });
}

void DesktopGameServices::ShowLeaderboardUi(const std::string& boardId, LeaderboardTimeScope,
                                            std::function<void(UiStatus)> done) {
    delays_.After(answerDelay, [=, this, done = std::move(done)] {
        if (!authenticated_) {
            if (done) done(UiStatus::NotAuthorized);
            return;
        }
        // Recorded when the screen opens, so a refused request leaves no trace in ShownBoards. The
        // board need not have scores.
        shown_.push_back(boardId);
        if (done) done(UiStatus::Valid);
    });
}

}  // namespace engine
