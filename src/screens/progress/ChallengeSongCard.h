#pragma once
// src/screens/progress/ChallengeSongCard.h — the entries of the challenge list: one card per
// challenge song and the bar at the list's end.
//
// A card shows its song, the player's total stars on a slider from the song's need to the next
// song's (50 for the last song), the award of the song's position with its claim, the player's
// weekly score and the board's weekly best with the best player's picture. The bar shows the
// total against the first challenge song's need. Both offer a transform as the challenge
// window's star target while its positioning runs. A card is rebound to other songs as the list
// scrolls: every SetData refreshes all it shows. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/ChallengeSongTable.h"

namespace screens {

class ChallengeSongCard : public engine::Component {
    ENGINE_COMPONENT(ChallengeSongCard)
public:
    engine::Ref<engine::ui::Button> m_playBtn;
    engine::Ref<engine::ui::Button> m_leaderboardBtn;
    engine::Ref<engine::ui::Button> m_awardBtn;
    engine::Ref<engine::ui::RectTransform> m_awardBtnRts;
    engine::Ref<engine::ui::Image> m_awardBtnClickImg;
    engine::Ref<engine::GameObject> m_awardBtnEffectGo;
    engine::Ref<engine::GameObject> m_gotImgGo;
    engine::Ref<engine::ui::Text> m_songNameTxt;
    engine::Ref<engine::ui::RectTransform> m_songNameRts;
    engine::Ref<engine::ui::Text> m_authTxt;
    engine::Ref<engine::ui::Text> m_yourScoreTxt;
    engine::Ref<engine::GameObject> m_yourScoreTxtTitleGo;
    engine::Ref<engine::ui::Text> m_bestScoreTxt;
    engine::Ref<engine::ui::Text> m_currentStarNumTxt;
    engine::Ref<engine::ui::Text> m_awardNumTxt;
    engine::Ref<engine::ui::Text> m_awardNeedStarNumTxt;
    engine::Ref<engine::ui::Text> m_nextUnlockTxt;
    engine::Ref<engine::GameObject> m_nextUnlockPanel;
    engine::Ref<engine::ui::Image> m_songCardImg;
    engine::Ref<engine::ui::RectTransform> m_songCoverRts;
    engine::Ref<engine::ui::RawImage> m_bestPlayerHead;
    engine::Ref<engine::GameObject> m_flashRewardIcon;
    engine::Ref<engine::GameObject> m_diamondRewardIcon;
    engine::Ref<engine::GameObject> m_shieldRewardIcon;
    engine::Ref<engine::GameObject> m_redpoint;
    engine::Ref<engine::ui::Slider> m_slider;
    engine::Ref<engine::ui::RectTransform> m_sliderRts;
    engine::Ref<engine::ui::RectTransform> m_sliderStarTs;
    engine::Ref<engine::GameObject> m_sliderTop;
    engine::Ref<engine::GameObject> m_sliderRect;
    static void DeclareFields(engine::FieldList<ChallengeSongCard>& f);

    // The list calls it at each binding; a null song empties the card's song.
    void SetData(data::ChallengeSongData* song);
    data::ChallengeSongData* SongData() const { return SongData_; }
    data::ChallengeSongData* Song() const { return SongData_; }
    int NeedStars() const { return m_minStar; }
    int NextNeedStars() const { return m_maxStar; }
    bool AwardReady() const { return m_awardReady; }

    void RefreshNextUnlock();
    void RefreshSlider();
    void RefreshAward();
    void RefreshAwardState();
    void RefreshBestScore();
    void RefreshPlayState();
    void RefreshRedPoint();

    void OnClickPlay();
    void OnClickAward();
    void OnClickLeaderboard();
    void OnListShown(core::Message& message);
    void OnSetSlider(core::Message& message);
    void OnProfileLoaded(core::Message& message);

    void Start() override;
    void OnDestroy() override;

private:
    data::ChallengeSongData* SongData_ = nullptr;
    int m_minStar = 0;
    int m_maxStar = 0;
    bool m_awardReady = false;
    bool m_listShown = false;
    bool listening_ = false;
};

class ChallengeBottom : public engine::Component {
    ENGINE_COMPONENT(ChallengeBottom)
public:
    engine::Ref<engine::GameObject> m_unlockPanel;
    engine::Ref<engine::ui::Text> m_unlockTxt;
    engine::Ref<engine::ui::Text> m_starNumTxt;
    engine::Ref<engine::ui::Slider> m_slider;
    engine::Ref<engine::GameObject> m_sliderTop;
    engine::Ref<engine::ui::RectTransform> m_sliderStarTs;
    engine::Ref<engine::GameObject> m_sliderRect;
    engine::Ref<engine::ui::RectTransform> m_titleTxtRts;
    engine::Ref<engine::GameObject> m_titleEffectGo;
    engine::Ref<engine::ui::Text> m_infoTxt;
    engine::Ref<engine::GameObject> m_musicCDEffectGo;
    static void DeclareFields(engine::FieldList<ChallengeBottom>& f);

    // The challenge song with the lowest sort id; none for an empty table.
    std::shared_ptr<data::ChallengeSongData> m_firstSongData;

    void RefreshAll();
    void RefreshUnlockPanel();
    void RefreshSlider();
    void PlayTitleAnim();
    void OnFirstOpen(core::Message& message);
    void OnListShown(core::Message& message);
    void OnSetSlider(core::Message& message);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task TitleAnimRoutine();
};

}  // namespace screens
