#pragma once
// src/screens/songs/SongItem.h — the song cards of the song lists: the full card (SongItem), the
// small card of the level-up rows (SongItemSimple) and the row of earned stars on a card
// (SongCardStarPanel).
//
// The lists bind a card to a record every time they show or recycle it (SetData); the card keeps
// the record, which belongs to its table. Binding shows the cover, texts, difficulty mark, stars,
// the one action button of the song's lock state (play, advert, diamonds) and, while the daily
// free song runs, the daily look with a count-down to the end of the daily song's day.
//
// Preview: the toggle asks the facade for the song's preview (its audio loads first) or, when the
// card's preview plays, stops it and plays the background song again. The toggle turns on only
// when the preview message names the card's song (the audio is there).
//
// Charges: a click that starts a level (play, advert reward, diamonds) leaves a level entry
// pending until the next scene has loaded; while one is pending every card click does nothing, so
// a double tap starts one level and pays once. The advert's reward unlocks and starts the song the
// card showed at the click, whatever the card shows when the reward arrives.
//
// Midnight: at the end of the daily song's day the card gives the song back its place and sends
// the refresh message, at most once per day end in the whole process (the lists' refill may not
// move the day, and the refresh re-binds every card inside the send). Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/core/MessageDispatcher.h"
#include "src/core/TimeEventManager.h"
#include "src/data/SongData.h"
#include "src/ui/SmallWidgets.h"
#include "src/ui/SongDataItem.h"

namespace screens {

// Records the lists bind but never show.
inline constexpr int kPlaceholderUnlockType = 99;

// ---- SongCardStarPanel ----------------------------------------------------------------------

class SongCardStarPanel : public engine::Component {
    ENGINE_COMPONENT(SongCardStarPanel)
public:
    std::vector<engine::Ref<engine::ui::Image>> m_starEnableArr;

    static void DeclareFields(engine::FieldList<SongCardStarPanel>& f) { f.Add("m_starEnableArr", &SongCardStarPanel::m_starEnableArr); }

    // Star image i is shown exactly when i < n (counts beyond the images show them all).
    void SetStarNum(int n);
    // The slot of star i is shown exactly when i < n.
    void SetAllStarNum(int n);
    // The anchor of star n (1-based): the first child of its slot; none, with a debug line, for
    // 0 or a count above the stars.
    engine::Transform* GetStarPos(int n) const;
    void SetActive(bool active) { GetGameObject().SetActive(active); }
};

// ---- SongItem -------------------------------------------------------------------------------

class SongItem : public ui::SongDataItem {
    ENGINE_COMPONENT(SongItem)
public:
    engine::Ref<engine::ui::Image> downLoadProgress;
    engine::Ref<engine::ui::Image> coverImg;
    engine::Ref<ui::ComToggle> playState;
    engine::Ref<engine::ui::Text> songNameTxt;
    engine::Ref<engine::ui::Text> authorTxt;
    engine::Ref<engine::ui::Image> cornerMark;
    engine::Ref<engine::ui::Text> cornerMarkTxt;
    engine::Ref<engine::GameObject> m_coverBg;
    engine::Ref<engine::ui::Button> m_adBtn;
    engine::Ref<engine::GameObject> m_adIcon;
    engine::Ref<engine::GameObject> m_adTicketIcon;
    engine::Ref<engine::ui::Button> m_diamondBtn;
    engine::Ref<engine::ui::Text> m_diamonTxt;
    engine::Ref<engine::ui::Button> m_playBtn;
    engine::Ref<engine::ui::Button> m_limitTimeFreeBtn;
    engine::Ref<engine::GameObject> m_lightEffect;
    engine::Ref<engine::ui::Text> m_starTxt;
    engine::Ref<engine::ui::Text> m_expertStarTxt;
    engine::Ref<engine::GameObject> m_starGo;
    engine::Ref<engine::GameObject> m_expertStarGo;
    engine::Ref<engine::GameObject> m_expertPanelGo;
    engine::Ref<SongCardStarPanel> m_songCardStarPanel;
    engine::Ref<engine::GameObject> m_starUnlockCorerGo;
    engine::Ref<engine::ui::Text> m_unlockStarTxt;
    engine::Ref<engine::ui::HorizontalOrVerticalLayoutGroup> m_layoutGroup;
    engine::Ref<engine::ui::RectTransform> m_cornerMaskRts;
    std::vector<engine::Ref<engine::GameObject>> m_starLockGoArr;
    engine::Ref<engine::GameObject> m_musicWave;
    engine::Ref<engine::ui::Text> DailyFreeTimeTxt;
    engine::Ref<engine::ui::Image> m_normalSongBg;
    engine::Ref<engine::ui::Image> m_dailySongBg;
    engine::Ref<engine::ui::RectTransform> m_nameBg;
    bool isResultItem = false;

    static void DeclareFields(engine::FieldList<SongItem>& f);

    // Binds the card to a song-table row (a SongData; none clears it) and shows it.
    void SetData(std::shared_ptr<data::TableRecord> row) override;
    // Stops the card's running preview, or asks for the preview of its song.
    void PlayBackgroundMusic();
    // A tap on the preview toggle.
    void ClickPlayState() { PlayBackgroundMusic(); }

    // The card's click paths (bound to its buttons by the refresh).
    void OnClickPlay();
    void OnClickAdvert();
    void OnClickDiamond();
    // The rewarded advert asked for at a click paid out: unlocks and starts `song`.
    static void OnAdvertRewarded(const std::shared_ptr<data::SongData>& song);

    data::SongData* Song() const { return songData_.get(); }
    bool IsPlayingPreview() const { return playing_; }
    const std::string& CornerMarkKey() const { return m_cornerMarkKey; }
    bool HasDailyTimer() const { return m_dailyFreeTimer != nullptr; }
    // One step of the daily count-down (run every second while the daily switch is on).
    void RefreshDailyFreeCountdown();

    // A level entry started by a card is pending (until the next scene has loaded).
    static bool EntryPending();
    // Starts `song`'s level as a card does, so that EntryPending holds until the next scene.
    static void EnterPending(std::string_view unlockKind, const std::shared_ptr<data::SongData>& song) {
        Enter(unlockKind, song);
    }
    // "HH:MM:SS" of a span, each part of at least two digits.
    static std::string CountdownText(double seconds);
    static std::string TwoDigits(int n);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnPreviewMessage(core::Message& message);
    void OnRefreshMessage(core::Message& message);
    void RefreshAdIcon(core::Message& message);
    void OnLanguageChanged();
    bool Bound() const { return songData_ != nullptr && songData_->UnlockType != kPlaceholderUnlockType; }
    void SetPlaying(bool on);
    void RefreshStars();
    void RefreshCornerMark();
    void RefreshButtons();
    void RefreshDailyLayout();
    void ShowAdIcon();
    void StopDailyTimer();
    bool DailyLook() const;
    engine::Task LayoutSpacingRoutine();
    // Starts the level of `song` with the unlock kind; marks the entry pending.
    static void Enter(std::string_view unlockKind, const std::shared_ptr<data::SongData>& song);

    bool playing_ = false;
    std::string m_cornerMarkKey;
    std::shared_ptr<core::TimedAction> m_dailyFreeTimer;
    engine::TaskHandle m_layoutRoutine;
    core::MessageHandler preview_;
    core::MessageHandler refresh_;
    core::MessageHandler adTicket_;
    int languageToken_ = 0;
};

// ---- SongItemSimple -------------------------------------------------------------------------

class SongItemSimple : public ui::SongDataItem {
    ENGINE_COMPONENT(SongItemSimple)
public:
    engine::Ref<engine::ui::Image> m_coverImg;
    engine::Ref<engine::ui::Image> m_downLoadProgress;
    engine::Ref<ui::ComToggle> m_playState;
    engine::Ref<engine::ui::Text> m_songNameTxt;
    engine::Ref<engine::GameObject> m_musicWave;

    static void DeclareFields(engine::FieldList<SongItemSimple>& f);

    // Binds a song directly.
    void SetData(std::shared_ptr<data::TableRecord> row) override;
    void TogglePreview();
    bool IsPlayingPreview() const { return m_playState && m_playState->IsAtive(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnPreviewMessage(core::Message& message);
    core::MessageHandler preview_;
};

}  // namespace screens
