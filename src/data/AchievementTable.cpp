/*
 * Decides whether a play has earned an achievement and remembers it per song in the saved
 * preferences. CheckAchievementReach looks up the record, tests the rule for its id and, on
 * success, lets the record save its flag, report an event and send a message. Whether a reward was
 * collected is a separate flag. GameState::UseExpert selects normal or expert keys and scores
 * throughout, so it must not change between a play and its check.
 */
#include "src/data/AchievementTable.h"

#include "engine/store/Prefs.h"
#include "src/core/EventNames.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/DataHooks.h"
#include "src/data/GameState.h"
#include "src/data/SavedValues.h"
#include "src/data/SongData.h"

namespace data {

using engine::Prefs;

namespace {

// Joins prefix, song id and achievement id without separators: song 12 with id 1001 ends in
// "121001". Saved flags are found by this exact text, so changing the format would lose players'
// progress.
std::string SongKey(std::string_view normalPrefix, std::string_view expertPrefix, const SongData& song, int id) {
    std::string key(GameState::UseExpert ? expertPrefix : normalPrefix);
    key += std::to_string(song.SongId);
    key += std::to_string(id);
    return key;
}

// Adds one play to the counter of the current mode when the play earned at least `minStars`;
// answers the counter.
int CountPlay(const SongData& song, int minStars, std::string_view normalKey, std::string_view expertKey) {
    const int stars = GameState::UseExpert ? song.StartNum_Expert() : song.StarNum();
    const std::string_view key = GameState::UseExpert ? expertKey : normalKey;
    int count = Prefs::GetInt(key, 0);
    // Stores and returns the raised value: a saved 4 becomes 5 in both places. A play with too few
    // stars leaves the counter untouched.
    if (stars >= minStars) Prefs::SetInt(key, ++count);
    return count;
}

}  // namespace

bool AchievementData::GetReach(const SongData& song) const {
    return ReadFlag(SongKey(str::kAchievementReached, str::kAchievementReachedExpert, song, Id));
}

void AchievementData::SetReachTrue(const SongData& song) {
    // Saved before the event and the message go out, so a listener that calls GetReach already
    // sees true.
    Prefs::SetInt(SongKey(str::kAchievementReached, str::kAchievementReachedExpert, song, Id), 1);
    const std::string songName = GameState::PlaySong ? GameState::PlaySong->Name : std::string();
    const int songId = GameState::PlaySong ? GameState::PlaySong->SongId : song.SongId;
    engine::Properties properties;
    properties.Assign(std::string(str::kEventPropAchievementId), static_cast<std::int32_t>(Id));
    properties.Assign(std::string(str::kEventPropSongId), static_cast<std::int32_t>(songId));
    properties.Assign(std::string(str::kEventPropSongName), songName);
    // The id picks the event: 1007 is reported as normal, 2001 as expert.
    hooks::TrackEvent(Id >= 2000 ? str::kEventAchievementExpert : str::kEventAchievementNormal, properties);
    core::MessageDispatcher::SendMessage(this, core::EventNames::ReachAchievement, std::any(this),
                                         core::MessageDelay::IMMEDIATE);
}

bool AchievementData::GetGetted(const SongData& song) const {
    return ReadFlag(SongKey(str::kAchievementGot, str::kAchievementGotExpert, song, Id));
}

void AchievementData::SetGettedTrue(const SongData& song) {
    Prefs::SetInt(SongKey(str::kAchievementGot, str::kAchievementGotExpert, song, Id), 1);
}

void AchievementTable::CheckAchievementReach(int achievementId, const SongData& song) {
    const auto record = GetItem(achievementId);
    // Leaving early for a reached achievement also stops its play counter and prevents a second
    // event and message.
    if (!record || record->GetReach(song)) return;
    // The meaning depends on the rule: a share of rings or of the top score, a number of plays, a
    // minimum rate, or a limit to stay under.
    const float need = record->NeedNum;
    const int currentScore = GameState::UseExpert ? song.HighScore_Expert() : song.HighScore();
    bool reached = false;
    switch (achievementId) {
        case 1001:
        // With a need of 0.5 and 200 rings, a combo of 100 is enough.
        case 2001: reached = static_cast<float>(song.HighCombo()) >= need * static_cast<float>(song.RingCount()); break;
        case 1002:
            // The check itself counts the play, so call it once per finished play; a second call
            // would count the same play twice.
            reached = static_cast<float>(CountPlay(song, 2, str::kKeyTwoStarPlays, str::kKeyTwoStarPlaysExpert)) >= need;
            break;
        case 2002:
            reached =
                static_cast<float>(CountPlay(song, 3, str::kKeyThreeStarPlays, str::kKeyThreeStarPlaysExpert)) >= need;
            break;
        case 1003:
        case 2003: reached = song.HighCombo() == song.RingCount(); break;
        case 1004:
        case 2004: reached = static_cast<float>(currentScore) >= need * static_cast<float>(song.MaxScore); break;
        case 1005:
        // The comparison is strict: a need of 1 accepts 0 and refuses 1.
        case 2005: reached = static_cast<float>(song.ReduceHpNum()) < need && song.CurrentStarNum >= 3; break;
        case 1006:
        case 2006: reached = static_cast<float>(song.MissNum()) < need && song.CurrentStarNum >= 3; break;
        case 1007:
        case 2007: reached = song.PerfectRate() >= need; break;
        case 2008: reached = !song.MissSurfaceRing; break;
        default: break;
    }
    if (reached) record->SetReachTrue(song);
}

int AchievementTable::StarNum3ExpertGetTimes() const { return Prefs::GetInt(str::kKeyThreeStarPlaysExpert, 0); }
// Writes the counter that rule 2002 advances in expert mode, so a new value changes how many plays
// it still takes.
void AchievementTable::SetStarNum3ExpertGetTimes(int value) { Prefs::SetInt(str::kKeyThreeStarPlaysExpert, value); }

}  // namespace data
