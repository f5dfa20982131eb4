/*
 * Runs the challenge song's card: its cover, texts, player count, scores and the best player's
 * picture, with buttons for play and leaderboard. Start takes the song from the challenge table
 * and fills the card, and RefreshScores asks the leaderboard service for the top score. The answer
 * passes through OnTopScores and ShowHeadOf to HeadRoutine, which waits for the picture.
 * m_needRefreshScores limits this to one fetch until the card is disabled, which makes it due
 * again. Answers can arrive late, so the callbacks hold a Ref to the card and test it.
 */
#include "src/screens/songs/ChallengeItem.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "src/app/GameHelper.h"
#include "src/core/GameUtils.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/SpriteManager.h"
#include "src/screens/songs/SongItem.h"
#include "src/screens/songs/SongStrings.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/LeaderboardManager.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(ChallengeItem, engine::Component)

namespace {

struct GenreLook {
    std::string_view key;
    std::string_view label;
    engine::Color color;
};

// Turns channels of 0 to 255 into the engine's 0 to 1, fully opaque: 255 gives 1.0 and 79 about
// 0.31.
engine::Color Rgb(int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

// The genres the card colours; the labels are the categories window's title keys, unlocalised.
const GenreLook* LookOf(const std::string& genres) {
    // The table is static, so the pointer returned stays valid after the call. The song's whole
    // genre text must equal a key; anything else gives null.
    static const GenreLook looks[] = {
        {str::kGenres[0].key, str::kChallengeDanceLabel, Rgb(228, 79, 255)},
        {str::kGenres[1].key, str::kGenres[1].titleKey, Rgb(79, 255, 104)},
        {str::kGenres[2].key, str::kGenres[2].titleKey, Rgb(41, 217, 255)},
        {str::kGenres[5].key, str::kGenres[5].titleKey, Rgb(253, 188, 76)},
        {str::kGenres[7].key, str::kGenres[7].titleKey, Rgb(253, 76, 166)},
    };
    for (const GenreLook& look : looks) {
        if (genres == look.key) return &look;
    }
    return nullptr;
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (engine::ui::Text* t = text.Get()) t->SetText(value);
}

std::string Score(std::int64_t value) { return std::to_string(value); }

}  // namespace

void ChallengeItem::DeclareFields(engine::FieldList<ChallengeItem>& f) {
    f.Add("m_playBtn", &ChallengeItem::m_playBtn);
    f.Add("m_GPBtn", &ChallengeItem::m_GPBtn);
    f.Add("m_songCardImg", &ChallengeItem::m_songCardImg);
    f.Add("m_genresTxt", &ChallengeItem::m_genresTxt);
    f.Add("m_songNameTxt", &ChallengeItem::m_songNameTxt);
    f.Add("m_authTxt", &ChallengeItem::m_authTxt);
    f.Add("m_playerCntTxt", &ChallengeItem::m_playerCntTxt);
    f.Add("m_scoreTxt", &ChallengeItem::m_scoreTxt);
    f.Add("m_leftTimeTxt", &ChallengeItem::m_leftTimeTxt);
    f.Add("m_bestPlayerHead", &ChallengeItem::m_bestPlayerHead);
    f.Add("m_bestScoreTxt", &ChallengeItem::m_bestScoreTxt);
    f.Add("m_rts", &ChallengeItem::m_rts);
    f.Add("m_titleTxtRts", &ChallengeItem::m_titleTxtRts);
}

// ---- Life cycle -----------------------------------------------------------------------------

void ChallengeItem::Start() {
    services::AnalyticDataHelper::Track(str::kEventChallengeCardShow);
    if (engine::ui::Button* play = m_playBtn.Get()) play->onClick.AddListener([this] { OnClickPlay(); });
    if (engine::ui::Button* board = m_GPBtn.Get()) board->onClick.AddListener([this] { OnClickLeaderboard(); });
    // The remaining time is text in the current language, so it is written again when the language
    // changes. The token is kept for OnDestroy to remove the listener.
    languageToken_ = data::LanguageManager::Instance().OnLanguageChange.Add([this] { RefreshLeftTime(); }, this);
    m_challengeSong = data::ChallengeSongTable::Instance().SongDataChallenge();
    RefreshSong();
    RefreshPlayerCount();
}

// Without a song RefreshScores returns before it clears its flag, so the fetch is still due when
// RefreshSong calls it later.
void ChallengeItem::OnEnable() { RefreshScores(); }

void ChallengeItem::OnDisable() {
    // Makes the scores due again, so the next OnEnable fetches them afresh.
    m_needRefreshScores = true;
    m_slideRoutine.Stop();
    m_slideRoutine = {};
}

void ChallengeItem::OnDestroy() {
    // Zero means that no listener is registered; clearing the token afterwards prevents a second
    // removal.
    if (languageToken_ != 0) data::LanguageManager::Instance().OnLanguageChange.Remove(languageToken_);
    languageToken_ = 0;
}

// ---- Public operations ----------------------------------------------------------------------

void ChallengeItem::Show() {
    GetGameObject().SetActive(true);
    if (engine::ui::RectTransform* title = m_titleTxtRts.Get()) title->SetAnchoredPosition({kTitleStartX, 0.0f});
    // An earlier slide is stopped first, or two routines would move the title in the same frame
    // and double its speed.
    m_slideRoutine.Stop();
    m_slideRoutine = StartTask(SlideRoutine());
}

void ChallengeItem::Hide() { GetGameObject().SetActive(false); }

void ChallengeItem::SetActive(bool active) {
    if (active) services::AnalyticDataHelper::Track(str::kEventChallengeCardShow);
    GetGameObject().SetActive(active);
}

void ChallengeItem::SetSongData(std::shared_ptr<data::ChallengeSongData> song) {
    m_challengeSong = std::move(song);
    RefreshSong();
}

void ChallengeItem::OnClickPlay() {
    // A tap while another song entry is pending is ignored, so it is neither tracked nor counted
    // as a play.
    if (!m_challengeSong || SongItem::EntryPending()) return;
    engine::Properties properties;
    properties.Assign(std::string(str::kEventKeySongId), static_cast<std::int64_t>(m_challengeSong->SongId));
    properties.Assign(std::string(str::kEventKeySongName), m_challengeSong->Name);
    services::AnalyticDataHelper::Track(str::kEventChallengeCardPlay, properties);
    // The game state is set before EnterPending starts the entry: a challenge song, not in expert
    // mode. The play is counted here, on entry, and not when the song ends.
    data::GameState::IsChallengeSong = true;
    data::GameState::UseExpert = false;
    data::GameState::SetChallengeSongPlayTimes(data::GameState::ChallengeSongPlayTimes() + 1);
    SongItem::EnterPending(str::kUnlockKindNone, m_challengeSong);
}

void ChallengeItem::OnClickLeaderboard() {
    if (!m_challengeSong) return;
    services::LeaderboardManager::Instance()->ShowLeaderboard(m_challengeSong->leaderboardId, {});
}

// ---- Refreshes ------------------------------------------------------------------------------

void ChallengeItem::RefreshSong() {
    if (!m_challengeSong) return;
    if (engine::ui::Image* cover = m_songCardImg.Get()) data::SpriteManager::Instance()->SetCoverImage(m_challengeSong->Cover, *cover);
    // A genre without a look leaves the label's text and colour as they were.
    if (const GenreLook* look = LookOf(m_challengeSong->Genres)) {
        if (engine::ui::Text* genre = m_genresTxt.Get()) {
            genre->SetText(std::string(look->label));
            genre->SetColor(look->color);
        }
    }
    SetText(m_songNameTxt, m_challengeSong->Name);
    SetText(m_authTxt, m_challengeSong->Author);
    RefreshScores();
}

void ChallengeItem::RefreshPlayerCount() {
    if (!m_challengeSong) return;
    // A stored count of 0 means that none has been made yet. Otherwise the pending daily addition
    // is added, saved and reset to 0, so that it counts once: 500 with 20 pending becomes 520 and
    // stays 520 on the next call unless more is added.
    int count = m_challengeSong->VirtualPlayerCount();
    if (count != 0) {
        count += data::GameState::DayAddVirtualPlayerCount();
        m_challengeSong->SetVirtualPlayerCount(count);
        data::GameState::SetDayAddVirtualPlayerCount(0);
    } else {
        // An invented count, kept from then on: the card shows a busy challenge from the start.
        count = core::GameUtils::GetRandom(kPlayerCountMin, kPlayerCountEnd, 1).front();
        m_challengeSong->SetVirtualPlayerCount(count);
    }
    SetText(m_playerCntTxt, std::to_string(count));
    RefreshLeftTime();
}

void ChallengeItem::RefreshLeftTime() {
    // The time left is read at the moment of the call and placed into the localised text.
    SetText(m_leftTimeTxt, data::TextLookup::Name(str::kKeyChallengeLeftTime, data::ChallengeSongTable::Instance().LeftRefreshTime()));
}

void ChallengeItem::RefreshScores() {
    if (!m_challengeSong || !m_needRefreshScores) return;
    // Cleared before the connection is checked, so a card that shows the offline text does not try
    // again until it has been disabled and enabled.
    m_needRefreshScores = false;
    // The picture stays hidden until HeadRoutine shows it, so an old head is not seen beside new
    // scores.
    if (engine::ui::RawImage* head = m_bestPlayerHead.Get()) head->GetGameObject().SetActive(false);
    services::LeaderboardManager* boards = services::LeaderboardManager::Instance();
    if (!app::GameHelper::InternetReachability() || boards == nullptr || !boards->IsLogin()) {
        SetText(m_scoreTxt, std::string(str::kChallengeOffline));
        SetText(m_bestScoreTxt, std::string(str::kChallengeOffline));
        return;
    }
    // The player's weekly score comes from the song record and is shown at once; the best score
    // follows with the service's answer to a request for one top entry.
    SetText(m_scoreTxt, Score(m_challengeSong->HighScore_Weekly()));
    engine::Ref<ChallengeItem> self(this);
    boards->RefHighScoreById(m_challengeSong->leaderboardId, engine::LeaderboardStart::TopScores, 1,
                             [self](const std::vector<engine::LeaderboardScore>& scores, const engine::LeaderboardScoreData&, int loaded) {
                                 if (ChallengeItem* card = self.Get()) card->OnTopScores(scores, loaded);
                             });
}

void ChallengeItem::OnTopScores(const std::vector<engine::LeaderboardScore>& scores, int loaded) {
    services::LeaderboardManager* boards = services::LeaderboardManager::Instance();
    engine::Ref<ChallengeItem> self(this);
    auto showHead = [self](const std::shared_ptr<engine::PlayerProfile>& profile) {
        if (ChallengeItem* card = self.Get()) card->ShowHeadOf(profile);
    };
    // With no score on the board the best score reads as zero and the local player's own picture
    // is asked for.
    if (loaded < 1) {
        SetText(m_bestScoreTxt, std::string(str::kChallengeZeroScore));
        boards->GetFriendByUserId(engine::Platform::GameServices().LocalUser().userId, showHead);
        return;
    }
    for (const engine::LeaderboardScore& score : scores) {
        const std::string text = Score(score.value);
        SetText(m_bestScoreTxt, text.empty() ? std::string(str::kChallengeZeroScore) : text);
        boards->GetFriendByUserId(score.userId, showHead);
    }
}

void ChallengeItem::ShowHeadOf(std::shared_ptr<engine::PlayerProfile> profile) {
    // The profile may arrive while the card is hidden. No task is started then, and since
    // OnDisable made the scores due again, the next enable asks for the picture anew.
    if (GetGameObject().ActiveInHierarchy()) StartTask(HeadRoutine(std::move(profile)));
}

// ---- Tasks ----------------------------------------------------------------------------------

engine::Task ChallengeItem::HeadRoutine(std::shared_ptr<engine::PlayerProfile> profile) {
    float waited = 0.0f;
    // Waits for the profile's picture, adding up frame times until kHeadTimeLimit is passed. A
    // null profile waits out the limit as well, as it cannot gain a picture here.
    while (!(profile && profile->picture) && waited <= kHeadTimeLimit) {
        co_await engine::NextFrame();
        waited += engine::Time::DeltaTime();
    }
    // The image is fetched from its Ref only after the wait, since it may be gone by then. If the
    // time ran out it is shown with a null texture.
    if (engine::ui::RawImage* head = m_bestPlayerHead.Get()) {
        head->GetGameObject().SetActive(true);
        head->SetTexture(profile ? profile->picture : nullptr);
    }
}

engine::Task ChallengeItem::SlideRoutine() {
    for (;;) {
        // Read again in every frame, because the title may be destroyed between two of them; the
        // slide then ends.
        engine::ui::RectTransform* title = m_titleTxtRts.Get();
        if (title == nullptr) co_return;
        const engine::Vector2 at = title->AnchoredPosition();
        // The title moves right from its start position until x reaches 0, then is set to exactly
        // 0. At x = -4 with a step of 10 it stands at 6 for one frame, and the next frame puts it
        // at 0 and ends the routine.
        if (at.x >= 0.0f) {
            title->SetAnchoredPosition({0.0f, 0.0f});
            co_return;
        }
        // The step is scaled by the frame time, so the slide takes about as long at any frame
        // rate.
        title->SetAnchoredPosition({at.x + kSlideSpeed * engine::Time::DeltaTime(), at.y});
        co_await engine::NextFrame();
    }
}

}  // namespace screens
