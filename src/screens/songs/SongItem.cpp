/*
 * Binds song records to cards that are reused for other songs, and turns clicks on a card into a
 * preview, an unlock or a level start. SetData drives the full card: it stores the record, then
 * refreshes stars, corner mark, buttons and layout in an order where later steps override earlier
 * ones. Messages for preview start, list refresh and ticket change bring a bound card up to date
 * between binds. Two function-local statics are shared by all cards: one blocks a second level
 * entry while one is pending, the other keeps the day-end refresh to one send. The simple card
 * shares the preview helpers but has no unlock or play logic.
 */
#include "src/screens/songs/SongItem.h"

#include <any>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "engine/content/SceneManager.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameLog.h"
#include "src/core/GameUtils.h"
#include "src/data/GameState.h"
#include "src/data/LanguageManager.h"
#include "src/data/PlayerLevelTable.h"
#include "src/data/PlayerResources.h"
#include "src/data/SavedValues.h"
#include "src/data/ShopItemData.h"
#include "src/data/SongManager.h"
#include "src/data/SpriteManager.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/ingame/SettlementWnd.h"
#include "src/screens/progress/LevelUpGetSongsWnd.h"
#include "src/screens/shop/FreeSongUnlockWnd.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/screens/songs/SongStrings.h"
#include "src/services/AdPlacement.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/UIRoot.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(SongCardStarPanel, engine::Component)
ENGINE_DEFINE_COMPONENT(SongItem, ui::SongDataItem)
ENGINE_DEFINE_COMPONENT(SongItemSimple, ui::SongDataItem)

using data::GameState;

namespace {

// A null reference is skipped, so callers can pass optional objects without testing them first.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
template <typename T>
void ShowComponent(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.Get()) c->GetGameObject().SetActive(shown);
}
// Moves the rect vertically and keeps its x. Null is accepted because RectOf and unset references
// can both yield it.
void SetY(engine::ui::RectTransform* rect, float y) {
    if (rect == nullptr) return;
    engine::Vector2 p = rect->AnchoredPosition();
    p.y = y;
    rect->SetAnchoredPosition(p);
}
// Gives null when the component is null or its transform is not a RectTransform.
engine::ui::RectTransform* RectOf(engine::Component* c) {
    return c != nullptr ? dynamic_cast<engine::ui::RectTransform*>(&c->GetTransform()) : nullptr;
}
using gameplay::PlayTap;
// Compares song ids, not pointers, so two records of the same song both count as previewed.
// Without a player or a current preview the answer is false.
bool IsPreviewed(const data::SongData* song) {
    const gameplay::MusicPlayer* player = gameplay::MusicPlayer::Instance();
    return song != nullptr && player != nullptr && player->TrySongData() && player->TrySongData()->SongId == song->SongId;
}
// A borrowed pointer that can be null; callers fetch it again at each use instead of keeping it.
data::PlayerResources* Account() { return GameState::mAccount.get(); }
// A missing account counts as 0 tickets, which makes ShowAdIcon choose the ad icon.
int AdTickets() {
    const data::PlayerResources* account = Account();
    return account != nullptr ? account->AdTicket() : 0;
}

// The level entry a card started, held while the interface root that runs it lives and until a
// scene has loaded since (the level's, or whatever replaced the entry).
struct PendingEntry {
    // Doubles as the pending flag: a non-null root means an entry is under way, so the block ends
    // by itself once that root is gone.
    engine::Ref<ui::UIRoot> root;
    // Set once the scene listener is registered, so later entries do not add another.
    bool listening = false;
};
PendingEntry& Pending() {
    static PendingEntry pending;
    return pending;
}

// The day end the count-down has announced (under the interface root of the run that sent it),
// and whether an announcement is being delivered.
struct MidnightGuard {
    // Compared with the current day end; an equal value means this day's refresh has been sent.
    engine::DateTime sentFor;
    engine::Ref<ui::UIRoot> root;
    // True while the refresh message is being sent, which stops the cards it re-binds from sending
    // it again.
    bool sending = false;
};
MidnightGuard& Midnight() {
    static MidnightGuard guard;
    return guard;
}

// Stops the running preview (back to the menu music) when one plays, else asks for the preview
// of song, its download shown through the song's progress.
void TogglePreviewOf(bool playing, const std::shared_ptr<data::SongData>& song) {
    // Stopping comes before the null test, so a running preview can be ended even when no song is
    // given.
    if (playing) {
        app::GameHelper::TryMusicEnd();
        app::GameHelper::PlayBackMusic();
        return;
    }
    if (!song) return;
    // The progress callback holds a weak reference, so a slow download does not keep the record
    // alive; once the record is gone, updates are dropped.
    std::weak_ptr<data::SongData> loading = song;
    app::GameHelper::TryMusicStart(song, true, song->TryStart, song->TryEnd, [loading](float p) {
        // Stores the share still to load: p = 0.25 gives 0.75, and p = 1 gives 0. The cover fill
        // therefore shrinks as the download advances.
        if (const auto s = loading.lock()) s->downLoadProgress = 1.0f - p;
    });
}
// The preview message carries the id of the song whose preview starts.
bool PreviewStartsFor(const core::Message& message, const data::SongData& song) {
    // The pointer form of any_cast gives null for data of another type instead of throwing, so a
    // message without an int id matches no song.
    const int* id = std::any_cast<int>(&message.Data);
    return id != nullptr && *id == song.SongId;
}
// The card's song is the one previewed: its download fill goes and the preview plays.
void StartPreviewOf(data::SongData& song, engine::ui::Image* fill) {
    if (fill != nullptr) fill->SetFillAmount(0.0f);
    // A negative value means no download to show: Update and SetData draw a fill only for values
    // above 0.
    song.downLoadProgress = -1.0f;
    if (gameplay::MusicPlayer* player = gameplay::MusicPlayer::Instance()) player->TryMusic(true);
}

// A price is a plain decimal count: digits only, within an int.
bool ParseCount(const std::string& text, int& out) {
    if (text.empty()) return false;
    // from_chars would accept a leading minus sign, so characters are checked first; "-5", "+5"
    // and " 5" are all refused.
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    // Catches what the digit check cannot: a number too large for int, such as 99999999999, gives
    // an error code and the result is false.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// ---- SongCardStarPanel ----------------------------------------------------------------------

void SongCardStarPanel::SetStarNum(int n) {
    // Star i is lit when i < n: with n = 2, entries 0 and 1 are on and the rest off. Zero or less
    // lights none, and a number beyond the array lights them all.
    for (std::size_t i = 0; i < m_starEnableArr.size(); ++i) {
        if (engine::ui::Image* star = m_starEnableArr[i].Get()) star->GetGameObject().SetActive(static_cast<int>(i) < n);
    }
}

// Switches the parent of each star image, not the image, so it sets how many places are visible
// while SetStarNum sets how many are lit.
void SongCardStarPanel::SetAllStarNum(int n) {
    for (std::size_t i = 0; i < m_starEnableArr.size(); ++i) {
        engine::ui::Image* star = m_starEnableArr[i].Get();
        engine::Transform* slot = star != nullptr ? star->GetTransform().Parent() : nullptr;
        if (slot != nullptr) slot->GetGameObject().SetActive(static_cast<int>(i) < n);
    }
}

// n counts from 1, so n = 1 reads entry 0. The result is the first child of that star's parent,
// and callers must expect null for a number out of range, an unset star or a parent without
// children.
engine::Transform* SongCardStarPanel::GetStarPos(int n) const {
    if (n < 1 || n > static_cast<int>(m_starEnableArr.size())) {
        core::GameLog::Debug(std::string(str::kLogStarPosOutside) + std::to_string(n));
        return nullptr;
    }
    engine::ui::Image* star = m_starEnableArr[static_cast<std::size_t>(n - 1)].Get();
    engine::Transform* slot = star != nullptr ? star->GetTransform().Parent() : nullptr;
    return slot != nullptr && slot->ChildCount() > 0 ? slot->GetChild(0) : nullptr;
}

// ---- SongItem: set-up -----------------------------------------------------------------------

void SongItem::DeclareFields(engine::FieldList<SongItem>& f) {
    f.Add("downLoadProgress", &SongItem::downLoadProgress);
    f.Add("coverImg", &SongItem::coverImg);
    f.Add("playState", &SongItem::playState);
    f.Add("songNameTxt", &SongItem::songNameTxt);
    f.Add("authorTxt", &SongItem::authorTxt);
    f.Add("cornerMark", &SongItem::cornerMark);
    f.Add("cornerMarkTxt", &SongItem::cornerMarkTxt);
    f.Add("m_coverBg", &SongItem::m_coverBg);
    f.Add("m_adBtn", &SongItem::m_adBtn);
    f.Add("m_adIcon", &SongItem::m_adIcon);
    f.Add("m_adTicketIcon", &SongItem::m_adTicketIcon);
    f.Add("m_diamondBtn", &SongItem::m_diamondBtn);
    f.Add("m_diamonTxt", &SongItem::m_diamonTxt);
    f.Add("m_playBtn", &SongItem::m_playBtn);
    f.Add("m_limitTimeFreeBtn", &SongItem::m_limitTimeFreeBtn);
    f.Add("m_lightEffect", &SongItem::m_lightEffect);
    f.Add("m_starTxt", &SongItem::m_starTxt);
    f.Add("m_expertStarTxt", &SongItem::m_expertStarTxt);
    f.Add("m_starGo", &SongItem::m_starGo);
    f.Add("m_expertStarGo", &SongItem::m_expertStarGo);
    f.Add("m_expertPanelGo", &SongItem::m_expertPanelGo);
    f.Add("m_songCardStarPanel", &SongItem::m_songCardStarPanel);
    f.Add("m_starUnlockCorerGo", &SongItem::m_starUnlockCorerGo);
    f.Add("m_unlockStarTxt", &SongItem::m_unlockStarTxt);
    f.Add("m_layoutGroup", &SongItem::m_layoutGroup);
    f.Add("m_cornerMaskRts", &SongItem::m_cornerMaskRts);
    f.Add("m_starLockGoArr", &SongItem::m_starLockGoArr);
    f.Add("m_musicWave", &SongItem::m_musicWave);
    f.Add("DailyFreeTimeTxt", &SongItem::DailyFreeTimeTxt);
    f.Add("m_normalSongBg", &SongItem::m_normalSongBg);
    f.Add("m_dailySongBg", &SongItem::m_dailySongBg);
    f.Add("m_nameBg", &SongItem::m_nameBg);
    f.Add("isResultItem", &SongItem::isResultItem);
}

void SongItem::Awake() {
    // The handlers are kept in members because OnDestroy has to hand the same ones back, with the
    // same extra flag, to unregister them.
    preview_ = core::MessageHandler(this, &SongItem::OnPreviewMessage);
    core::MessageDispatcher::AddListener(core::EventNames::StartTryMusic, preview_, true);
    refresh_ = core::MessageHandler(this, &SongItem::OnRefreshMessage);
    core::MessageDispatcher::AddListener(core::EventNames::RefreshSongList, refresh_, true);
    adTicket_ = core::MessageHandler(this, &SongItem::RefreshAdIcon);
    core::MessageDispatcher::AddListener(core::EventNames::ChangeAdTicketNum, adTicket_);
    languageToken_ = data::LanguageManager::Instance().OnLanguageChange.Add([this] { OnLanguageChanged(); }, this);
}

// Can be called at any time, also twice. The pointer is cleared even when the time manager is
// gone, because SetData starts a timer only while it is null.
void SongItem::StopDailyTimer() {
    if (!m_dailyFreeTimer) return;
    if (core::TimeEventManager* time = core::TimeEventManager::Instance()) time->RemoveTimeEvent(m_dailyFreeTimer);
    m_dailyFreeTimer.reset();
}

void SongItem::OnDestroy() {
    // The timer's callback captures this card, so it must be removed before the card goes.
    StopDailyTimer();
    // Zero stands for no subscription, as on a card whose Awake has not run.
    if (languageToken_ != 0) data::LanguageManager::Instance().OnLanguageChange.Remove(languageToken_);
    languageToken_ = 0;
    if (preview_) core::MessageDispatcher::RemoveListener(core::EventNames::StartTryMusic, preview_, true);
    if (refresh_) core::MessageDispatcher::RemoveListener(core::EventNames::RefreshSongList, refresh_, true);
    if (adTicket_) core::MessageDispatcher::RemoveListener(core::EventNames::ChangeAdTicketNum, adTicket_);
    preview_ = refresh_ = adTicket_ = {};
    // A card that goes while its preview plays takes the preview with it (not when the music
    // player has gone already, as when everything is torn down).
    if (playing_ && engine::FindObjectOfType<gameplay::MusicPlayer>() != nullptr) app::GameHelper::TryMusicEnd();
    playing_ = false;
}

void SongItem::SetData(std::shared_ptr<data::TableRecord> row) {
    SongDataItem::SetData(row);
    // A row of another type gives null here, which leaves the card without a song.
    songData_ = std::dynamic_pointer_cast<data::SongData>(row);
    if (!Bound()) {
        // A card without a song must not still count as playing, or destroying it would stop a
        // preview that it no longer shows.
        playing_ = false;
        return;
    }
    data::SongData& song = *songData_;
    // A locked song shows no results: they are reset whenever it is bound, so a result saved
    // while it was the daily song goes once it is locked again.
    if (song.UnlockType != 0 && song.IsUnLock() == 0) {
        song.SetIsUnLock(0);
        song.ClearResults();
    }
    if (engine::ui::Image* cover = coverImg.Get()) {
        if (data::SpriteManager* sprites = data::SpriteManager::Instance()) sprites->SetCoverImage(song.Cover, *cover);
    }
    // Taken from the music player at each bind, since a reused card still holds the playing state
    // of the song it showed before.
    SetPlaying(IsPreviewed(&song));
    if (ui::ComToggle* toggle = playState.Get()) {
        // The handler is assigned, not added, so binding again replaces it and one click gives one
        // toggle.
        ui::EventTriggerListener::Get(&toggle->GetGameObject())->onPointerClick = [this](engine::ui::PointerEventData&) {
            ClickPlayState();
        };
    }
    if (engine::ui::Text* t = songNameTxt.Get()) t->SetText(song.Name);
    if (engine::ui::Text* t = authorTxt.Get()) t->SetText(song.Author);
    if (engine::ui::Text* t = m_starTxt.Get()) t->SetText(engine::Format(str::kStarText, song.StarNum()));
    Show(m_expertPanelGo, false);
    // Has to run before RefreshButtons: this step can show the star panel, and the daily look
    // there hides it again.
    RefreshStars();
    RefreshCornerMark();
    RefreshButtons();
    RefreshDailyLayout();
    // The stored progress can be negative, as after a preview has started; that is drawn as an
    // empty fill.
    if (engine::ui::Image* fill = downLoadProgress.Get()) fill->SetFillAmount(song.downLoadProgress > 0.0f ? song.downLoadProgress : 0.0f);
    if (GameState::DailySongSwitch()) {
        // Called directly so that the text is right at once, without waiting for the timer.
        RefreshDailyFreeCountdown();
        core::TimeEventManager* time = core::TimeEventManager::Instance();
        // The call above can send the list refresh, which enters SetData again on this very card.
        // The timer is therefore tested after it, and a card never holds two.
        if (!m_dailyFreeTimer && time != nullptr && songData_) {
            m_dailyFreeTimer = std::make_shared<core::TimedAction>(0.0f, [this] { RefreshDailyFreeCountdown(); }, -1, 1.0f);
            time->AddTimeEvent(m_dailyFreeTimer);
        }
    } else {
        StopDailyTimer();
    }
}

// Keeps the flag, the toggle and the wave object in step; changing playing_ alone would leave the
// card showing the other state.
void SongItem::SetPlaying(bool on) {
    playing_ = on;
    if (ui::ComToggle* toggle = playState.Get()) toggle->SetIsAtive(on);
    Show(m_musicWave, on);
}

void SongItem::RefreshStars() {
    // Dereferenced without a test, here and in the other refresh steps: they may run only after
    // SetData has found a bound song.
    const data::SongData& song = *songData_;
    const bool unlocked = song.IsUnLock() == 1;
    Show(m_starGo, unlocked);
    ShowComponent(m_starTxt, unlocked);
    Show(m_expertStarGo, false);
    ShowComponent(m_expertStarTxt, false);
    // While the settlement window is visible the star panel is hidden. A locked song then gets the
    // unlock hint and returns early; an unlocked one goes on to the star count.
    if (SettlementWnd::IsVisible()) {
        ShowComponent(m_songCardStarPanel, false);
        if (!unlocked) {
            Show(m_starUnlockCorerGo, false);
            if (engine::ui::Text* hint = m_unlockStarTxt.Get()) {
                data::PlayerLevelTable& levels = data::PlayerLevelTable::Instance();
                // The level is looked up before it is read, so a song whose Lv has no table row
                // gets the empty hint.
                if (levels.ContainsItem(song.Lv)) {
                    hint->SetText(data::TextLookup::Name(str::kKeyUnlockHint, levels.GetItem(song.Lv)->LvUpNum));
                } else {
                    hint->SetText(std::string(str::kEmptyUnlockHint));
                }
            }
            // Stops a routine left from an earlier bind, so at most one spacing change is waiting
            // per card.
            m_layoutRoutine.Stop();
            m_layoutRoutine = StartTask(LayoutSpacingRoutine());
            return;
        }
    } else {
        ShowComponent(m_songCardStarPanel, true);
    }
    if (SongCardStarPanel* stars = m_songCardStarPanel.Get()) stars->SetStarNum(song.StarNum());
    Show(m_starUnlockCorerGo, false);
}

engine::Task SongItem::LayoutSpacingRoutine() {
    // Waits one frame, so the change comes after the texts and visibility that the rest of this
    // bind still sets.
    co_await engine::NextFrame();
    // A spacing change forces the group to lay its children out again.
    if (engine::ui::HorizontalOrVerticalLayoutGroup* group = m_layoutGroup.Get()) {
        group->SetSpacing(2.0f);
        group->SetSpacing(0.0f);
    }
    m_layoutRoutine = {};
}

void SongItem::RefreshCornerMark() {
    const data::SongData& song = *songData_;
    ShowComponent(cornerMark, true);
    struct Look {
        engine::Color color;
        std::string_view key;
    };
    // Indexed directly by song.Hard, so the order of the rows is fixed: Hard = 2 takes the expert
    // colour and key. A new class needs a row here and a wider range test below.
    static constexpr Look kLooks[] = {{core::GameConst::EasyColor, str::kKeyCornerEasy},
                                      {core::GameConst::HardColor, str::kKeyCornerHard},
                                      {core::GameConst::ExpertColor, str::kKeyCornerExpert},
                                      {core::GameConst::ChallengeColor, str::kKeyCornerChallenge}};
    if (song.Hard >= 0 && song.Hard < 4) {
        const Look& look = kLooks[song.Hard];
        if (engine::ui::Image* mark = cornerMark.Get()) mark->SetColor(look.color);
        if (engine::ui::Text* text = cornerMarkTxt.Get()) text->SetColor(look.color);
        m_cornerMarkKey = std::string(look.key);
    } else {
        // No difficulty class: nothing of a song bound before stays on a recycled card.
        if (engine::ui::Image* mark = cornerMark.Get()) mark->SetColor(engine::Color::White());
        if (engine::ui::Text* text = cornerMarkTxt.Get()) text->SetColor(engine::Color::White());
        m_cornerMarkKey.clear();
    }
    if (engine::GameObject* backgrounds = m_coverBg.Get()) {
        engine::Transform& t = backgrounds->GetTransform();
        // Child i is the background for Hard = i, so the child order matters; a Hard with no
        // matching child hides them all.
        for (int i = 0; i < t.ChildCount(); ++i) t.GetChild(i)->GetGameObject().SetActive(i == song.Hard);
    }
    // Writes the label from the key chosen above, so it has to come after both branches.
    OnLanguageChanged();
}

// The card keeps the text key instead of the translated word, so a language change can look it up
// again without a new bind. An empty key gives the empty label.
void SongItem::OnLanguageChanged() {
    engine::ui::Text* text = cornerMarkTxt.Get();
    if (text == nullptr) return;
    text->SetText(m_cornerMarkKey.empty() ? std::string(str::kEmptyLabel) : data::TextLookup::Name(m_cornerMarkKey));
}

// Needs both the global switch and the song's own flag: with the switch off, a flagged song looks
// like any other.
bool SongItem::DailyLook() const {
    return songData_ != nullptr && GameState::DailySongSwitch() && songData_->isDailyFreeSong();
}

// Exactly one of the two icons is on: the ticket icon from 1 ticket upwards, otherwise the ad
// icon.
void SongItem::ShowAdIcon() {
    const bool tickets = AdTickets() >= 1;
    Show(m_adIcon, !tickets);
    Show(m_adTicketIcon, tickets);
}

void SongItem::RefreshAdIcon(core::Message& /*message*/) {
    // The message content is ignored and the count is read again from the account. Cards without a
    // song are left alone.
    if (Bound()) ShowAdIcon();
}

void SongItem::RefreshButtons() {
    // AddListener adds to what is there, so old listeners go first; otherwise a reused card would
    // run one click once for each earlier bind.
    for (engine::ui::Button* button : {m_adBtn.Get(), m_diamondBtn.Get(), m_playBtn.Get()}) {
        if (button != nullptr) button->onClick.RemoveAllListeners();
    }
    if (engine::ui::Button* limit = m_limitTimeFreeBtn.Get()) {
        limit->GetGameObject().SetActive(false);
        limit->onClick.RemoveAllListeners();
    }
    auto showLockObjects = [this] {
        for (const engine::Ref<engine::GameObject>& object : m_starLockGoArr) Show(object, true);
    };
    auto showPlay = [this] {
        ShowComponent(m_playBtn, true);
        if (engine::ui::Button* play = m_playBtn.Get()) play->onClick.AddListener([this] { OnClickPlay(); });
    };
    const data::SongData& song = *songData_;
    const bool levelUpShown = LevelUpGetSongsWnd::IsVisible();
    // Follows the level-up window for now; the default case of the switch below turns it off again
    // for an unhandled lock type.
    Show(m_lightEffect, levelUpShown);
    if (song.IsUnLock() == 1) {
        showLockObjects();
        ShowComponent(m_adBtn, false);
        ShowComponent(m_diamondBtn, false);
        showPlay();
    } else {
        showLockObjects();
        // LockType is a plain number cast to the enum, so values outside the cases are possible;
        // they reach default, which hides the three buttons.
        switch (static_cast<data::SongLockType>(song.LockType())) {
            case data::SongLockType::OPEN:
                ShowComponent(m_adBtn, false);
                ShowComponent(m_diamondBtn, false);
                showPlay();
                break;
            case data::SongLockType::AD:
                ShowComponent(m_adBtn, true);
                if (engine::ui::Button* ad = m_adBtn.Get()) ad->onClick.AddListener([this] { OnClickAdvert(); });
                ShowComponent(m_diamondBtn, false);
                ShowComponent(m_playBtn, false);
                ShowAdIcon();
                break;
            case data::SongLockType::Diamond:
                ShowComponent(m_adBtn, false);
                ShowComponent(m_diamondBtn, true);
                if (engine::ui::Button* diamond = m_diamondBtn.Get()) diamond->onClick.AddListener([this] { OnClickDiamond(); });
                // Shown as the raw text of the record; OnClickDiamond parses the same text when
                // the player pays.
                if (engine::ui::Text* price = m_diamonTxt.Get()) price->SetText(song.UnlockNum);
                ShowComponent(m_playBtn, false);
                break;
            default:
                ShowComponent(m_adBtn, false);
                ShowComponent(m_diamondBtn, false);
                ShowComponent(m_playBtn, false);
                Show(m_lightEffect, false);
                break;
        }
    }
    // Runs last because it overrides the lock type: the daily song can be played whatever the
    // switch decided.
    if (DailyLook()) {
        ShowComponent(m_adBtn, false);
        ShowComponent(m_diamondBtn, false);
        if (engine::ui::Button* play = m_playBtn.Get()) {
            // The branches above may already have added the play click. Without this removal an
            // unlocked daily song would carry two listeners and handle one click twice.
            play->onClick.RemoveAllListeners();
            play->GetGameObject().SetActive(true);
            play->onClick.AddListener([this] { OnClickPlay(); });
        }
        ShowComponent(m_limitTimeFreeBtn, false);
        ShowComponent(m_songCardStarPanel, false);
    }
}

void SongItem::RefreshDailyLayout() {
    const bool daily = DailyLook();
    ShowComponent(m_dailySongBg, daily);
    ShowComponent(m_normalSongBg, !daily);
    struct Layout {
        float nameBg, author, cornerMask;
    };
    // Values are y positions in the order of the struct: name background, author, corner mask.
    // Only the vertical place changes between looks.
    static constexpr Layout kDailyList{40.0f, -4.0f, -58.0f}, kDailyResult{18.0f, -16.0f, -67.7f},
        kNormalList{76.7f, 24.1f, -47.6f}, kNormalResult{42.0f, -3.0f, -64.0f};
    // The look is chosen first, then the kind of card: a daily song on a result card takes
    // kDailyResult, so its name background goes to 18.
    const Layout& l = daily ? (isResultItem ? kDailyResult : kDailyList) : (isResultItem ? kNormalResult : kNormalList);
    SetY(m_nameBg.Get(), l.nameBg);
    SetY(RectOf(authorTxt.Get()), l.author);
    SetY(m_cornerMaskRts.Get(), l.cornerMask);
}

// ---- SongItem: daily count-down -------------------------------------------------------------

std::string SongItem::TwoDigits(int n) {
    // 7 gets the pad in front, 12 stays as it is, and 125 keeps its three digits.
    return n >= 10 ? std::to_string(n) : std::string(str::kCountdownPad) + std::to_string(n);
}

std::string SongItem::CountdownText(double seconds) {
    // Fractions are dropped and anything not above zero becomes 0. For 3725.9 the total is 3725,
    // which gives h = 1, m = 2 and s = 5. Hours are not wrapped at a day: 90000 seconds give h =
    // 25.
    const long long total = seconds > 0.0 ? static_cast<long long>(std::floor(seconds)) : 0;
    const int h = static_cast<int>(total / 3600);
    const int m = static_cast<int>((total / 60) % 60);
    const int s = static_cast<int>(total % 60);
    const std::string sep(str::kCountdownSeparator);
    return TwoDigits(h) + sep + TwoDigits(m) + sep + TwoDigits(s);
}

void SongItem::RefreshDailyFreeCountdown() {
    if (!songData_) return;
    // The count-down ends at the midnight after the day of the stamp, not 24 hours after the stamp
    // itself.
    const engine::DateTime dayEnd = GameState::DailyFreeSongTime().Date().AddDays(1);
    const engine::DateTime now = data::Now();
    if (now < dayEnd) {
        if (engine::ui::Text* text = DailyFreeTimeTxt.Get()) {
            text->SetText(CountdownText(dayEnd.SecondsSince(now)));
        } else {
            // A card without the text has nothing to count down, so its timer stops ticking.
            StopDailyTimer();
        }
        return;
    }
    // The record is fetched by id from the song manager, so the flag and sort position change in
    // the manager's list even if this card holds another object.
    if (std::shared_ptr<data::SongData> song = data::SongManager::Instance().GetSongBySongId(songData_->SongId); song && song->isDailyFreeSong()) {
        song->SetisDailyFreeSong(false);
        // Zero means no saved position. Clearing it after the restore keeps a later pass from
        // writing SortId again.
        if (song->OrignSortID != 0) {
            song->SortId = song->OrignSortID;
            song->OrignSortID = 0;
        }
    }
    // The refresh re-binds every card inside the send, and nothing may move the day's stamp (the
    // list closed, a tab without the daily song, one locked song): one refresh per day end.
    MidnightGuard& guard = Midnight();
    ui::UIRoot* root = ui::UIRoot::Existing();
    // Several cards tick past the same midnight. The first one to get here sends, the others find
    // the day already marked; a different interface root counts as a new run and may send once
    // more.
    if (guard.sending || (guard.sentFor == dayEnd && guard.root.Get() == root)) return;
    // Marked before the send, because the re-bound cards come back into this function while the
    // message is still being delivered.
    guard.sentFor = dayEnd;
    guard.root = root;
    guard.sending = true;
    core::MessageDispatcher::SendMessage(core::EventNames::RefreshSongList);
    guard.sending = false;
}

// ---- SongItem: preview ----------------------------------------------------------------------

void SongItem::PlayBackgroundMusic() {
    // A playing card may always stop its preview; starting one needs a bound song.
    if (!playing_ && !Bound()) return;
    TogglePreviewOf(playing_, songData_);
}

void SongItem::OnPreviewMessage(core::Message& message) {
    if (!Bound()) return;
    // The message reaches the other listening cards too: the one whose song id matches turns on,
    // and those that do not match turn off, which ends the look of the previous preview.
    const bool on = PreviewStartsFor(message, *songData_);
    SetPlaying(on);
    if (on) StartPreviewOf(*songData_, downLoadProgress.Get());
}

void SongItem::OnRefreshMessage(core::Message& /*message*/) {
    // Inactive cards are skipped; an active one repeats the whole bind with the row it already
    // has, so changed flags and unlocks show up.
    if (GetGameObject().ActiveInHierarchy() && songData_) SetData(TableItem());
}

void SongItem::Update() {
    if (!Bound()) return;
    engine::ui::Image* fill = downLoadProgress.Get();
    if (fill == nullptr) return;
    // Progress is polled from the record, which the download callback writes. Once it is no longer
    // positive the fill is emptied a single time and then left alone.
    if (songData_->downLoadProgress > 0.0f) fill->SetFillAmount(songData_->downLoadProgress);
    else if (fill->FillAmount() != 0.0f) fill->SetFillAmount(0.0f);
}

// ---- SongItem: clicks -----------------------------------------------------------------------

bool SongItem::EntryPending() { return Pending().root.Get() != nullptr; }

// Shared last step of play, ticket, advert and diamond. It does not test for a pending entry
// itself, so callers check EntryPending first.
void SongItem::Enter(std::string_view unlockKind, const std::shared_ptr<data::SongData>& song) {
    PendingEntry& pending = Pending();
    if (!pending.listening) {
        pending.listening = true;
        // Registered once and never removed, which is why the callback captures no card. Any scene
        // load ends the pending state and lets cards be clicked again.
        engine::SceneManager::SceneLoaded.Add([](engine::Scene*, engine::LoadSceneMode) { Pending().root.Reset(); });
    }
    // Set before EnterGame, so that further clicks during the start are already refused.
    pending.root = ui::UIRoot::Instance();
    GameState::UseExpert = false;
    core::GameUtils::EnterGame(unlockKind, song);
}

void SongItem::OnClickPlay() {
    // The first test refuses a second click, on this or another card, while a level is being
    // entered.
    if (EntryPending() || !Bound()) return;
    if (FreeSongUnlockWnd::Exist()) {
        GameState::IsChallengeSong = false;
        services::AnalyticDataHelper::Track(str::kEventFreeSongWndPlay);
    }
    if (DailyLook()) services::AnalyticDataHelper::Track(str::kEventDailyFreePlay);
    PlayTap();
    Enter(str::kUnlockKindPlay, songData_);
}

void SongItem::OnClickAdvert() {
    if (EntryPending() || !Bound()) return;
    PlayTap();
    // Tickets always read 0 (PlayerResources::AdTicket): the ticket branch is never taken.
    if (data::PlayerResources* account = Account(); account != nullptr && account->AdTicket() > 0) {
        account->SetAdTicket(account->AdTicket() - 1);
        app::GameHelper::UpdateResourceBar(14);
        songData_->SetIsUnLock(1);
        Enter(str::kUnlockKindTicket, songData_);
        return;
    }
    std::string_view where;
    // The first visible window in this order names the place; if none of them is visible, it stays
    // empty.
    if (SongListWnd::IsVisible()) where = str::kAdWhereSongList;
    else if (SettlementWnd::IsVisible()) where = str::kAdWhereSettlement;
    else if (LevelUpGetSongsWnd::IsVisible()) where = str::kAdWhereLevelUp;
    // The song is taken now: a recycled card may show another one when the reward comes.
    services::AdsManager::Instance().AddRewardedViewCallback([song = songData_] { OnAdvertRewarded(song); },
                                                            str::kAdPosSongCard, where);
    // Comes after the callback is added, so the reward handler is in place before the ad can
    // finish.
    app::GameHelper::ShowRewardAd(services::AdPlacement::UnlockSong, {}, nullptr, true);
}

void SongItem::OnAdvertRewarded(const std::shared_ptr<data::SongData>& song) {
    if (!song) return;
    // The unlock comes before the pending test: a reward that arrives while another level is
    // starting still unlocks the song, and just does not start it.
    song->SetIsUnLock(1);
    if (EntryPending()) return;
    Enter(str::kUnlockKindAdvert, song);
}

void SongItem::OnClickDiamond() {
    if (EntryPending() || !Bound()) return;
    int need = 0;
    // The price is parsed before the account is touched, so a malformed one is logged and costs
    // nothing.
    if (!ParseCount(songData_->UnlockNum, need)) {
        engine::Log::Error(engine::Format(str::kErrBadUnlockNum, songData_->SongId, songData_->UnlockNum));
        return;
    }
    data::PlayerResources* account = Account();
    if (account == nullptr) return;
    const int gems = account->Gem();
    // Having exactly the price is enough: 50 gems for a price of 50 leave 0, while 49 open the
    // window and nothing is taken.
    if (gems < need) {
        app::GameHelper::OpenNotEnoughWnd(static_cast<int>(data::CostType::Gem), need, {});
        return;
    }
    account->SetGem(gems - need);
    PlayTap();
    // The price is paid: the song is the player's even if the level never starts.
    songData_->SetIsUnLock(1);
    Enter(str::kUnlockKindDiamond, songData_);
}

// ---- SongItemSimple -------------------------------------------------------------------------

void SongItemSimple::DeclareFields(engine::FieldList<SongItemSimple>& f) {
    f.Add("m_coverImg", &SongItemSimple::m_coverImg);
    f.Add("m_downLoadProgress", &SongItemSimple::m_downLoadProgress);
    f.Add("m_playState", &SongItemSimple::m_playState);
    f.Add("m_songNameTxt", &SongItemSimple::m_songNameTxt);
    f.Add("m_musicWave", &SongItemSimple::m_musicWave);
}

void SongItemSimple::Awake() {
    preview_ = core::MessageHandler(this, &SongItemSimple::OnPreviewMessage);
    core::MessageDispatcher::AddListener(core::EventNames::StartTryMusic, preview_, true);
}

void SongItemSimple::OnDestroy() {
    if (preview_) core::MessageDispatcher::RemoveListener(core::EventNames::StartTryMusic, preview_, true);
    preview_ = {};
}

void SongItemSimple::SetData(std::shared_ptr<data::TableRecord> row) {
    SongDataItem::SetData(row);
    // For a row of another type this is null and the bind ends here; TogglePreview and
    // OnPreviewMessage test for that.
    songData_ = std::dynamic_pointer_cast<data::SongData>(row);
    if (!songData_) return;
    const data::SongData& song = *songData_;
    if (engine::ui::Image* cover = m_coverImg.Get()) {
        if (data::SpriteManager* sprites = data::SpriteManager::Instance()) sprites->SetCoverImage(song.Cover, *cover);
    }
    if (engine::ui::Image* fill = m_downLoadProgress.Get()) fill->SetFillAmount(song.downLoadProgress > 0.0f ? song.downLoadProgress : 0.0f);
    if (ui::ComToggle* toggle = m_playState.Get()) {
        // This card keeps no playing flag; the state is read from the music player when binding.
        toggle->SetIsAtive(IsPreviewed(&song));
        ui::EventTriggerListener::Get(&toggle->GetGameObject())->onPointerClick = [this](engine::ui::PointerEventData&) {
            TogglePreview();
        };
    }
    if (engine::ui::Text* t = m_songNameTxt.Get()) t->SetText(song.Name);
}

void SongItemSimple::TogglePreview() {
    const bool playing = IsPlayingPreview();
    // The limits apply to starting alone, so a running preview can be stopped in any case. An
    // empty card or a placeholder row starts nothing.
    if (!playing && (!songData_ || songData_->UnlockType == kPlaceholderUnlockType)) return;
    TogglePreviewOf(playing, songData_);
}

void SongItemSimple::OnPreviewMessage(core::Message& message) {
    // Placeholder rows ignore the message, so they never show a preview even if their id were to
    // match.
    if (!songData_ || songData_->UnlockType == kPlaceholderUnlockType) return;
    // The same rule as on the full card: a match turns toggle and wave on, and any other song's
    // preview turns them off.
    const bool on = PreviewStartsFor(message, *songData_);
    if (ui::ComToggle* toggle = m_playState.Get()) toggle->SetIsAtive(on);
    if (on) StartPreviewOf(*songData_, m_downLoadProgress.Get());
    if (engine::GameObject* wave = m_musicWave.Get()) wave->SetActive(on);
}

}  // namespace screens
