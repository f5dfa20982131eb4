#pragma once
// src/screens/ingame/SettlementWnd.h — the result screen after a normal, expert or own-song
// level: it saves the results, waits for the result interstitial to close, reveals the stars,
// counts a new best up, grants the gems, runs the after-result chain of pop-ups, lists the
// recommended songs and carries the bottom bar (home, next, restart).
//
// Every frame-spanning task runs on the interface root (it outlives the window) and is stopped
// by the window itself when it closes. The gems of a result are credited exactly once, however
// the screen ends: by the reveal, or by the stop or close that cut the reveal short.
//
// Sections: SettlementWndMono · SettlementBottom · SettlementWnd (set-up · saving · reveal ·
// after-result chain · recommended songs · buttons · close)

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/scene3d/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/SongData.h"
#include "src/screens/ingame/IngameStrings.h"
#include "src/ui/HallCamera.h"
#include "src/ui/WindowBase.h"

namespace engine {
class ParticleSystem;
}
namespace data {
class ShopItemData;
}
namespace ui {
class ScrollViewMultiplePrefabs;
class ComToggle;
class SongListItemModel;
}

namespace screens {

class ChestRewardWnd;

// ---- SettlementWndMono --------------------------------------------------------------------------

class SettlementWndMono : public engine::Component {
    ENGINE_COMPONENT(SettlementWndMono)
public:
    engine::Ref<engine::GameObject> m_starListExpertGo, m_starListNormalGo, m_adTicketGuideGo, m_topBtn, m_challengeIconGo;
    // The picture beside the results that the view's camera draws the character into.
    engine::Ref<engine::ui::RawImage> m_playerPicture;
    std::string m_logTag = "[ingame] result view";

    engine::GameObject* StarListExpertGo() const { return m_starListExpertGo.Get(); }
    engine::GameObject* StarListNormalGo() const { return m_starListNormalGo.Get(); }
    static bool AdTicketGuideShown();
    static void SetAdTicketGuideShown(bool value);
    void RefreshAdTicketGuide();
    void HideAdTicketGuide();

    // The point of the interface where the character stands (the window's player anchor).
    void SetPlayerAnchor(engine::ui::RectTransform* anchor) { playerAnchor_ = anchor; }
    engine::Camera* PlayerCamera() const { return hall_.Camera(); }

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    static void DeclareFields(engine::FieldList<SettlementWndMono>& f);

private:
    void OnListDrag(core::Message&) { HideAdTicketGuide(); }
    bool listening_ = false;
    ui::HallCamera hall_;
    engine::Ref<engine::ui::RectTransform> playerAnchor_;
};

// ---- SettlementBottom ---------------------------------------------------------------------------

class SettlementBottom : public engine::Component {
    ENGINE_COMPONENT(SettlementBottom)
public:
    engine::Ref<engine::GameObject> m_homeBtn, m_nextBtn, m_restartBtn, m_adCornerGo, m_adEffectGo;
    engine::Ref<engine::ui::RectTransform> m_nextBtnRts, m_adEffectRts;
    bool m_nextBtnMiddle = true;

    const std::shared_ptr<data::SongData>& NextSongData() const { return nextSong_; }
    // An empty value is ignored: the bar keeps its last song.
    void SetNextSongData(std::shared_ptr<data::SongData> song);
    // Shows the advert corner exactly when the next song is locked.
    void GetNextSong();
    void OnHome();
    void OnNext();
    void OnRestart();

    void Start() override;
    static void DeclareFields(engine::FieldList<SettlementBottom>& f);

private:
    void OnNextAdRewarded() { PlayNextSong(); }
    void PlayNextSong();
    std::shared_ptr<data::SongData> nextSong_;
};

// ---- SettlementWnd ------------------------------------------------------------------------------

class SettlementWnd : public ui::WindowBase<SettlementWnd> {
public:
    static constexpr std::string_view PrefabeName = str::kPrefabSettlementWnd;
    static constexpr std::string_view kDiamondGoName = "DiamondGo";

    // The state of one opening, as the tests and the chain read it.
    enum class Stage { SetUp, Revealing, Granting, Idle };

    bool BackDisable() const { return m_backDisable; }
    void SetBackDisable(bool value) { m_backDisable = value; }
    engine::GameObject* DiamondGo() const { return Control(std::string(kDiamondGoName)); }
    int InitDiamondNum() const { return m_initDiamondNum; }
    Stage CurrentStage() const { return stage_; }
    bool GemsCredited() const { return gemsCredited_; }
    SettlementWndMono* View() const { return view_.Get(); }
    SettlementBottom* Bottom() const { return m_settlementBottom.Get(); }
    ui::ScrollViewMultiplePrefabs* RecommendList() const;
    // The recommended entries as last built (the list's models).
    const std::vector<std::shared_ptr<data::SongData>>& RecommendedSongs() const { return recommended_; }

    void NextGame();
    void RestartGame();
    void Back();
    void StopStarReveal();
    // Called by the interface root at every touch while the screen is up; nothing to close.
    void CloseGuide() {}
    void CheckUnlockCloth();
    void CheckAdGetFreeSong();
    void CheckGetFreeSong();
    void ShowLimitWndCallBack();
    void CheckRecommandSonglist();
    void OnSkip();
    void OnShare();
    void OnFavourite();
    void OnChallenge();
    static int CompareRecommended(const data::SongData& a, const data::SongData& b);

    void Close() override;
    void EventSubmit(engine::Properties* data = nullptr) override;

protected:
    void OnCreate() override;
    void OnClose() override;

private:
    // Set-up and saving.
    void SetUpResult();
    void SaveStars();
    void ShowComboAndPerfect();
    int ComputeGems() const;
    void BindSideButtons();
    void CheckSongAchievements();
    void PlacePlayerModel();
    void OnListDrag();
    void RefreshAdSongBar();
    void RefreshStarSongBar();
    void SetBar(int now, int full);
    // Reveal.
    void StartResultShow();
    engine::Task StarRevealRoutine();
    engine::Task ScoreRollRoutine();
    engine::Task AddGemRoutine();
    engine::Task ResetLayoutRoutine();
    engine::Task PreviewMusicRoutine(std::vector<std::shared_ptr<ui::SongListItemModel>> models);
    engine::Task ScrollListRoutine();
    void PlayGemFly();
    void CreditGems();
    void FireStarMilestones();
    // After-result chain.
    void StartAfterResult();
    void OnChestClosed();
    engine::Task PlayCountBannerRoutine();
    engine::Task ShowBannerRoutine();
    engine::Task RewardCloseDelayRoutine(engine::Ref<engine::GameObject> closeImage);
    void CheckClearanceUnlocks();
    void CheckClearanceTable(const std::vector<std::shared_ptr<data::ShopItemData>>& records);
    void PopSkinUnlock(const std::shared_ptr<data::ShopItemData>& record);
    void CheckAdTicketReward();
    void CheckChallengePop();
    void OpenQueuedPopups();
    engine::TaskHandle Run(engine::Task task);

    bool m_backDisable = true;
    bool m_resultStarted = false;
    bool m_closed = false;
    bool m_expertLevelUp = false;
    bool m_skinPopShown = false;
    bool m_challengePopShown = false;
    bool gemsCredited_ = false;
    int m_initDiamondNum = 0;
    int m_oldHighScore = 0;
    float m_starInterval = 0.4f;
    Stage stage_ = Stage::SetUp;
    engine::TaskHandle m_starRevealTask, m_scoreRollTask;
    std::vector<engine::TaskHandle> m_tasks;
    int startResultToken_ = 0;
    int startResultFailToken_ = 0;
    int chestTokenA_ = 0, chestTokenB_ = 0;
    engine::Ref<SettlementBottom> m_settlementBottom;
    engine::Ref<SettlementWndMono> view_;
    engine::Ref<engine::GameObject> skipBtn_, shareBtn_, favouriteBtn_, challengeBtn_, newRecordGo_, adSongBar_;
    engine::Ref<engine::ui::Text> scoreTxt_, comboTxt_, rateTxt_, gemTxt_, nameTxt_, adSongBarTxt_;
    engine::Ref<engine::ui::RectTransform> adSongBarFill_;
    engine::Ref<ui::ComToggle> favouriteToggle_;
    engine::Ref<ui::ScrollViewMultiplePrefabs> recommendList_;
    engine::Ref<engine::ui::RectTransform> playerAnchor_;
    // Where the level had the model and the skate holder before the screen placed them: the close
    // puts them back, so that the next level's rider stands where the level measures it from.
    engine::Ref<engine::Transform> placedModel_, placedSkate_;
    engine::Vector3 modelHome_{0.0f};
    engine::Quaternion skateHome_ = engine::QuaternionIdentity();
    std::array<engine::Ref<engine::ParticleSystem>, 3> particles_;
    engine::Ref<engine::ParticleSystem> newRecordFx_;
    std::vector<std::shared_ptr<data::SongData>> recommended_;
};

}  // namespace screens
