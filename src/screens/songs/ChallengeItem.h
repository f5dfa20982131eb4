#pragma once
// src/screens/songs/ChallengeItem.h — the card of the weekly challenge song: cover, name, author
// and genre label, an invented player count, the days left, the player's weekly best and the
// leaderboard's top score with the top player's picture, a leaderboard button and a play button.
//
// Scores are asked for once per enable (offline or signed out: the offline text, no request).
// The head picture is shown as soon as it arrives, or after 5 s of frames without it. The leader-
// board answers reach the card through weak handles, so an answer after the card is gone does
// nothing. Play starts the challenge level once: a tap while a level entry is pending does
// nothing. Main thread only.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/platform/GameServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/data/ChallengeSongTable.h"

namespace screens {

class ChallengeItem : public engine::Component {
    ENGINE_COMPONENT(ChallengeItem)
public:
    static constexpr float kSlideSpeed = 2000.0f;      // units per second
    static constexpr float kTitleStartX = -540.0f;
    static constexpr float kHeadTimeLimit = 5.0f;      // summed frame time
    static constexpr int kPlayerCountMin = 10000;
    static constexpr int kPlayerCountEnd = 999999;     // excluded

    engine::Ref<engine::ui::Button> m_playBtn;
    engine::Ref<engine::ui::Button> m_GPBtn;
    engine::Ref<engine::ui::Image> m_songCardImg;
    engine::Ref<engine::ui::Text> m_genresTxt;
    engine::Ref<engine::ui::Text> m_songNameTxt;
    engine::Ref<engine::ui::Text> m_authTxt;
    engine::Ref<engine::ui::Text> m_playerCntTxt;
    engine::Ref<engine::ui::Text> m_scoreTxt;
    engine::Ref<engine::ui::Text> m_leftTimeTxt;
    engine::Ref<engine::ui::RawImage> m_bestPlayerHead;
    engine::Ref<engine::ui::Text> m_bestScoreTxt;
    engine::Ref<engine::ui::RectTransform> m_rts;
    engine::Ref<engine::ui::RectTransform> m_titleTxtRts;
    static void DeclareFields(engine::FieldList<ChallengeItem>& f);

    void Show();
    void Hide();
    // Reports the card-shown event when turned on, then shows or hides the card.
    void SetActive(bool active);
    // Binds a challenge song and refreshes the song's texts (scores only while due).
    void SetSongData(std::shared_ptr<data::ChallengeSongData> song);
    const std::shared_ptr<data::ChallengeSongData>& SongData() const { return m_challengeSong; }

    void OnClickPlay();
    void OnClickLeaderboard();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshSong();
    void RefreshPlayerCount();
    void RefreshLeftTime();
    void RefreshScores();
    void OnTopScores(const std::vector<engine::LeaderboardScore>& scores, int loaded);
    void ShowHeadOf(std::shared_ptr<engine::PlayerProfile> profile);
    engine::Task SlideRoutine();
    engine::Task HeadRoutine(std::shared_ptr<engine::PlayerProfile> profile);

    std::shared_ptr<data::ChallengeSongData> m_challengeSong;
    engine::TaskHandle m_slideRoutine;
    bool m_needRefreshScores = true;
    int languageToken_ = 0;
};

}  // namespace screens
