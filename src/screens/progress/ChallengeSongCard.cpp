/*
 * Drives the challenge window's song cards and the bar below them: star progress, unlock hints,
 * awards and starting a song. A card is filled through SetData, which fixes the star range first
 * and then runs the refresh steps that read it. The bar takes its song from the table and measures
 * stars from zero to that song's need. Both redraw their sliders on the ChallengeSetSlider message
 * and offer the window a star target, the bar with force and the card without. Glow effects wait
 * for the message that the list is shown.
 */
#include "src/screens/progress/ChallengeSongCard.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "src/core/EventNames.h"
#include "src/core/GameConst.h"
#include "src/core/GameUtils.h"
#include "src/data/GameState.h"
#include "src/data/PlayerResources.h"
#include "src/data/LanguageManager.h"
#include "src/data/SpriteManager.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/progress/ChallengeWnd.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/services/LeaderboardManager.h"
#include "src/services/ServiceStrings.h"
#include "src/ui/UIRoot.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(ChallengeSongCard, engine::Component)
ENGINE_DEFINE_COMPONENT(ChallengeBottom, engine::Component)

namespace {

// Values of RewardType that have an icon on the card and a payout in OnClickAward. RefreshAward
// treats 0 as no award.
constexpr int kAwardFlash = 1;
constexpr int kAwardDiamond = 2;
constexpr int kAwardShield = 3;
// The fly kind of diamonds: every award flies diamonds, whatever it pays.
constexpr int kFlyDiamond = 4;
constexpr int kFlyIcons = 3;
// The title slides from here to x 0 at kTitleSpeed units a second, so the slide takes about 640 /
// 2000 = 0.32 seconds.
constexpr float kTitleStartX = -640.0f;
constexpr float kTitleSpeed = 2000.0f;

void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) object->SetActive(shown);
}

// Without an account the total counts as 0, so the callers need no check of their own.
int TotalStar() { return data::GameState::mAccount ? data::GameState::mAccount->TotalStar() : 0; }

std::string UnlockText(int stars) {
    return std::to_string(stars) + std::string(str::kChallengeUnlockSeparator) +
           data::TextLookup::Name(str::kKeyChallengeUnlock);
}

void SetText(engine::ui::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

// The window's star target; the bar offers without the window's permission.
void OfferStarTarget(engine::ui::RectTransform* target, bool force) {
    // Does nothing while there is no window.
    if (ChallengeWnd* window = ChallengeWnd::InstanceNoWndObj()) window->SetSliderTop(target, force);
}

}  // namespace

// ---- Card -----------------------------------------------------------------------------------

void ChallengeSongCard::DeclareFields(engine::FieldList<ChallengeSongCard>& f) {
    f.Add("m_playBtn", &ChallengeSongCard::m_playBtn);
    f.Add("m_leaderboardBtn", &ChallengeSongCard::m_leaderboardBtn);
    f.Add("m_awardBtn", &ChallengeSongCard::m_awardBtn);
    f.Add("m_awardBtnRts", &ChallengeSongCard::m_awardBtnRts);
    f.Add("m_awardBtnClickImg", &ChallengeSongCard::m_awardBtnClickImg);
    f.Add("m_awardBtnEffectGo", &ChallengeSongCard::m_awardBtnEffectGo);
    f.Add("m_gotImgGo", &ChallengeSongCard::m_gotImgGo);
    f.Add("m_songNameTxt", &ChallengeSongCard::m_songNameTxt);
    f.Add("m_songNameRts", &ChallengeSongCard::m_songNameRts);
    f.Add("m_authTxt", &ChallengeSongCard::m_authTxt);
    f.Add("m_yourScoreTxt", &ChallengeSongCard::m_yourScoreTxt);
    f.Add("m_yourScoreTxtTitleGo", &ChallengeSongCard::m_yourScoreTxtTitleGo);
    f.Add("m_bestScoreTxt", &ChallengeSongCard::m_bestScoreTxt);
    f.Add("m_currentStarNumTxt", &ChallengeSongCard::m_currentStarNumTxt);
    f.Add("m_awardNumTxt", &ChallengeSongCard::m_awardNumTxt);
    f.Add("m_awardNeedStarNumTxt", &ChallengeSongCard::m_awardNeedStarNumTxt);
    f.Add("m_nextUnlockTxt", &ChallengeSongCard::m_nextUnlockTxt);
    f.Add("m_nextUnlockPanel", &ChallengeSongCard::m_nextUnlockPanel);
    f.Add("m_songCardImg", &ChallengeSongCard::m_songCardImg);
    f.Add("m_songCoverRts", &ChallengeSongCard::m_songCoverRts);
    f.Add("m_bestPlayerHead", &ChallengeSongCard::m_bestPlayerHead);
    f.Add("m_flashRewardIcon", &ChallengeSongCard::m_flashRewardIcon);
    f.Add("m_diamondRewardIcon", &ChallengeSongCard::m_diamondRewardIcon);
    f.Add("m_shieldRewardIcon", &ChallengeSongCard::m_shieldRewardIcon);
    f.Add("m_redpoint", &ChallengeSongCard::m_redpoint);
    f.Add("m_slider", &ChallengeSongCard::m_slider);
    f.Add("m_sliderRts", &ChallengeSongCard::m_sliderRts);
    f.Add("m_sliderStarTs", &ChallengeSongCard::m_sliderStarTs);
    f.Add("m_sliderTop", &ChallengeSongCard::m_sliderTop);
    f.Add("m_sliderRect", &ChallengeSongCard::m_sliderRect);
}

void ChallengeSongCard::Start() {
    auto bind = [this](engine::ui::Button* button, void (ChallengeSongCard::*handler)()) {
        if (button == nullptr) return;
        // Clears the button first, so that one click runs one handler.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, handler] { (this->*handler)(); }, this);
    };
    bind(m_playBtn.Get(), &ChallengeSongCard::OnClickPlay);
    bind(m_awardBtn.Get(), &ChallengeSongCard::OnClickAward);
    bind(m_leaderboardBtn.Get(), &ChallengeSongCard::OnClickLeaderboard);
    // Both start hidden: RefreshBestScore shows the head once there is a picture, and the award
    // effect waits for the list to be shown.
    Show(m_bestPlayerHead ? &m_bestPlayerHead->GetGameObject() : nullptr, false);
    Show(m_awardBtnEffectGo.Get(), false);
    // OnDestroy builds new handlers for the removal instead of keeping these, so each pair there
    // has to name the same object, method and last argument as here.
    core::MessageDispatcher::AddListener(core::EventNames::FinishLoadLeaderboardInfo,
                                         core::MessageHandler(this, &ChallengeSongCard::OnProfileLoaded));
    core::MessageDispatcher::AddListener(core::EventNames::ChallengeSetSlider,
                                         core::MessageHandler(this, &ChallengeSongCard::OnSetSlider), true);
    core::MessageDispatcher::AddListener(core::EventNames::ChallengeScrollViewShow,
                                         core::MessageHandler(this, &ChallengeSongCard::OnListShown));
    listening_ = true;
}

void ChallengeSongCard::OnDestroy() {
    // A card destroyed before its Start has registered nothing and skips the removal.
    if (!listening_) return;
    core::MessageDispatcher::RemoveListener(core::EventNames::FinishLoadLeaderboardInfo,
                                            core::MessageHandler(this, &ChallengeSongCard::OnProfileLoaded));
    core::MessageDispatcher::RemoveListener(core::EventNames::ChallengeSetSlider,
                                            core::MessageHandler(this, &ChallengeSongCard::OnSetSlider), true);
    core::MessageDispatcher::RemoveListener(core::EventNames::ChallengeScrollViewShow,
                                            core::MessageHandler(this, &ChallengeSongCard::OnListShown));
}

// Keeps a plain pointer: the card does not own the record, which has to outlive its use here. Null
// detaches the card and leaves the old texts on screen; the refresh methods and click handlers
// check for it.
void ChallengeSongCard::SetData(data::ChallengeSongData* song) {
    SongData_ = song;
    if (song == nullptr) return;
    // The card's bar runs from this song's need to the next song's, or to the table's MaxStars for
    // the last song. Set this before RefreshSlider and RefreshAward, which both divide by the
    // span.
    m_minStar = song->Stars;
    m_maxStar = song->NextSongDataChallenge != nullptr ? song->NextSongDataChallenge->Stars
                                                       : data::ChallengeSongTable::Instance().MaxStars;
    if (engine::ui::Image* cover = m_songCardImg.Get()) {
        if (data::SpriteManager* sprites = data::SpriteManager::Instance()) sprites->SetCoverImage(song->Cover, *cover);
    }
    SetText(m_currentStarNumTxt.Get(), std::to_string(TotalStar()));
    SetText(m_songNameTxt.Get(), song->Name);
    SetText(m_authTxt.Get(), song->Author);
    SetText(m_yourScoreTxt.Get(), engine::Format(str::kChallengeScoreFormat, song->HighScore_Weekly()));
    if (engine::ui::RectTransform* name = m_songNameRts.Get()) name->SetAnchoredPosition({0.0f, 0.0f});
    RefreshNextUnlock();
    RefreshSlider();
    RefreshAward();
    RefreshBestScore();
    RefreshPlayState();
    RefreshRedPoint();
}

void ChallengeSongCard::RefreshNextUnlock() {
    const data::ChallengeSongData* next = SongData_ != nullptr ? SongData_->NextSongDataChallenge : nullptr;
    // The hint shows while a next song exists and its IsChallengeStarsAttach is false. The last
    // card has no next song and hides the panel.
    const bool shown = next != nullptr && !next->IsChallengeStarsAttach();
    Show(m_nextUnlockPanel.Get(), shown);
    if (shown) SetText(m_nextUnlockTxt.Get(), UnlockText(next->Stars));
}

// Places the total star count between this song's need and the next one's, then picks the end
// marks and the star target. With needs 10 and 30, a total of 25 gives 15 / 20 = 0.75: the top
// mark shows and the star is offered. A total of 40 gives 1.5 and counts as full; a total of 5
// gives -0.25, which hides both marks and offers nothing.
void ChallengeSongCard::RefreshSlider() {
    if (SongData_ == nullptr) return;
    const int span = m_maxStar - m_minStar;
    // A span of none (equal needs, or a ceiling below the need) counts as passed: a full bar.
    const float r = span > 0 ? static_cast<float>(TotalStar() - m_minStar) / static_cast<float>(span) : 1.0f;
    engine::ui::Slider* slider = m_slider.Get();
    if (slider != nullptr) slider->SetValue(r);
    engine::ui::RectTransform* offer = nullptr;
    // Partly filled. The small margins at both ends keep rounding from turning an empty or full
    // bar into a partial one.
    if (r > 0.001f && r < 0.999f) {
        Show(m_sliderTop.Get(), true);
        Show(m_sliderRect.Get(), false);
        offer = m_sliderStarTs.Get();
    } else {
        Show(m_sliderTop.Get(), false);
        const bool last = SongData_->NextSongDataChallenge == nullptr;
        if (r >= 0.999f) {
            // A full bar shows m_sliderRect when another song follows; the last card shows the top
            // mark instead.
            Show(m_sliderRect.Get(), !last);
            if (last) Show(m_sliderTop.Get(), true);
        } else {
            Show(m_sliderRect.Get(), false);
        }
        // Goes on only when the total equals this song's need and the song's stars are reached; a
        // full bar leaves here too. Comparing a float with exactly 0 works because an integer
        // difference of 0 divided by a positive span is exactly 0.
        if (!(r == 0.0f && SongData_->IsChallengeStarsAttach())) return;
        // The bar is drawn a tenth full although the progress is 0, and the cover takes the star's
        // place as the target offered to the window.
        if (slider != nullptr) slider->SetValue(0.1f);
        Show(m_sliderTop.Get(), true);
        engine::Log::Error(engine::Format(str::kLogChallengeCardAtNeed, SongData_->SortId));
        offer = m_songCoverRts.Get();
    }
    // Without force, so the window's permission decides. The bar's offer goes in with force.
    if (offer != nullptr) OfferStarTarget(offer, false);
}

void ChallengeSongCard::RefreshAward() {
    const data::ChallengeRewardData* award = SongData_ != nullptr ? SongData_->CurrentChallengeRewardData.get() : nullptr;
    engine::GameObject* button = m_awardBtn ? &m_awardBtn->GetGameObject() : nullptr;
    // Leaves before the range is used, so a card with no award keeps its old award texts behind
    // the hidden button.
    if (award == nullptr || award->RewardType == 0) {
        Show(button, false);
        return;
    }
    const int span = m_maxStar - m_minStar;
    if (engine::ui::RectTransform* rts = m_awardBtnRts.Get()) {
        const float height = m_sliderRts ? m_sliderRts->GetRect().height : 0.0f;
        // With no span the award sits at the top of the full bar.
        const float at = span > 0 ? static_cast<float>(award->NeedStars - m_minStar) / static_cast<float>(span) : 1.0f;
        // Moves the award along the slider in proportion to its need; x stays. With a range of 10
        // to 30, a need of 20 and a slider 400 high, the share is 10 / 20 = 0.5 and y becomes 200.
        // A need outside the range lands outside the slider, as nothing clamps it.
        rts->SetAnchoredPosition({rts->AnchoredPosition().x, at * height});
    }
    Show(button, true);
    SetText(m_awardNumTxt.Get(), std::string(str::kChallengeAwardPrefix) + std::to_string(award->RewardNum));
    // Another type leaves the three icons as they were.
    if (award->RewardType == kAwardFlash || award->RewardType == kAwardDiamond || award->RewardType == kAwardShield) {
        Show(m_flashRewardIcon.Get(), award->RewardType == kAwardFlash);
        Show(m_diamondRewardIcon.Get(), award->RewardType == kAwardDiamond);
        Show(m_shieldRewardIcon.Get(), award->RewardType == kAwardShield);
    }
    SetText(m_awardNeedStarNumTxt.Get(), std::to_string(award->NeedStars));
    RefreshAwardState();
}

// Sorts the award into locked, ready or claimed and sets the button to match. With a need of 20, a
// total of 15 is locked; at 20 it is ready until HasGet turns true. SetData reaches this through
// RefreshAward, and OnClickAward calls it again after a claim.
void ChallengeSongCard::RefreshAwardState() {
    const data::ChallengeRewardData* award = SongData_ != nullptr ? SongData_->CurrentChallengeRewardData.get() : nullptr;
    if (award == nullptr) return;
    engine::ui::Button* button = m_awardBtn.Get();
    engine::ui::Image* clickArea = m_awardBtnClickImg.Get();
    const bool locked = TotalStar() < award->NeedStars;
    // HasGet counts only once the stars are reached: below the need the award shows as locked,
    // whatever was recorded.
    const bool claimed = !locked && award->HasGet();
    if (button != nullptr) button->SetInteractable(!claimed);
    // A locked award keeps its button interactable, but its click area takes no raycasts. A
    // claimed one loses both.
    if (clickArea != nullptr) clickArea->SetRaycastTarget(!locked && !claimed);
    Show(m_gotImgGo.Get(), claimed);
    m_awardReady = !locked && !claimed;
    // Being ready is not enough: the effect also needs the list to be on screen. OnListShown
    // covers the other order, where the award was ready first.
    Show(m_awardBtnEffectGo.Get(), m_awardReady && m_listShown);
}

void ChallengeSongCard::RefreshBestScore() {
    if (SongData_ == nullptr) return;
    SetText(m_bestScoreTxt.Get(), SongData_->BestScore);
    engine::ui::RawImage* head = m_bestPlayerHead.Get();
    if (head == nullptr) return;
    // The texture is set before the object is shown, so no earlier player's picture appears.
    // Without a picture the head is hidden and keeps its old texture.
    if (SongData_->FriendHeadImg) head->SetTexture(SongData_->FriendHeadImg);
    Show(&head->GetGameObject(), static_cast<bool>(SongData_->FriendHeadImg));
}

void ChallengeSongCard::RefreshPlayState() {
    // Without a song the card counts as not reached, which hides the play button and the player's
    // own score with its title.
    const bool reached = SongData_ != nullptr && SongData_->IsChallengeStarsAttach();
    Show(m_playBtn ? &m_playBtn->GetGameObject() : nullptr, reached);
    Show(m_yourScoreTxt ? &m_yourScoreTxt->GetGameObject() : nullptr, reached);
    Show(m_yourScoreTxtTitleGo.Get(), reached);
}

void ChallengeSongCard::RefreshRedPoint() {
    // Marks a song that is unlocked but not yet played. Playing it from the card or from the
    // challenge pop-up sets HasPlayed, which turns the mark off at the next refresh.
    Show(m_redpoint.Get(), SongData_ != nullptr && SongData_->IsChallengeSongUnLock() && !SongData_->HasPlayed());
}

void ChallengeSongCard::OnListShown(core::Message& /*message*/) {
    // The flag stays set, so an award that becomes ready later shows its effect at once in
    // RefreshAwardState.
    m_listShown = true;
    if (m_awardReady) Show(m_awardBtnEffectGo.Get(), true);
}

void ChallengeSongCard::OnSetSlider(core::Message& /*message*/) { RefreshSlider(); }

void ChallengeSongCard::OnProfileLoaded(core::Message& message) {
    if (SongData_ == nullptr) return;
    // The pointer form of any_cast gives null for data of another type instead of throwing. The id
    // check matters because the message reaches every listening card, whichever song it concerns.
    const int* id = std::any_cast<int>(&message.Data);
    if (id != nullptr && *id == SongData_->SongId) RefreshBestScore();
}

void ChallengeSongCard::OnClickPlay() {
    if (SongData_ == nullptr) return;
    engine::Properties properties;
    properties.Assign(std::string(services::str::kPropSongId), SongData_->SongId);
    properties.Assign(std::string(services::str::kPropSongName), SongData_->Name);
    services::AnalyticDataHelper::Track(str::kEventChallengePlay, properties);
    // Everything the level reads from GameState is set before EnterGame. Challenge songs start
    // with UseExpert off, whatever was chosen before.
    data::GameState::UseExpert = false;
    SongData_->SetHasPlayed(true);
    data::GameState::IsChallengeSong = true;
    data::GameState::SetChallengeSongPlayTimes(data::GameState::ChallengeSongPlayTimes() + 1);
    // The table owns its records: the shared handle is the table's own.
    core::GameUtils::EnterGame({}, data::ChallengeSongTable::Instance().GetItem(SongData_->SongId));
}

void ChallengeSongCard::OnClickAward() {
    data::ChallengeRewardData* award = SongData_ != nullptr ? SongData_->CurrentChallengeRewardData.get() : nullptr;
    // m_awardReady guards the payout itself: a click that arrives while the award is locked or
    // already claimed ends here.
    if (award == nullptr || !m_awardReady) return;
    // Marked as claimed and refreshed before paying. The refresh clears m_awardReady, so a second
    // click returns at the check above instead of paying twice.
    award->SetHasGet(true);
    RefreshAwardState();
    if (auto& account = data::GameState::mAccount) {
        // Adds to the current balance: a diamond award of 20 on 50 gems sets 70. A type without a
        // case changes no balance, but the claim is still recorded and reported.
        switch (award->RewardType) {
            case kAwardShield: account->SetShield(account->Shield() + award->RewardNum); break;
            case kAwardDiamond: account->SetGem(account->Gem() + award->RewardNum); break;
            case kAwardFlash: account->SetFlash(account->Flash() + award->RewardNum); break;
            default: break;
        }
    }
    engine::Properties properties;
    properties.Assign(std::string(str::kParamChallengeAwardType), award->RewardType);
    services::AnalyticDataHelper::Track(str::kEventChallengeAward, properties);
    if (ui::UIRoot* root = ui::UIRoot::Existing()) {
        const engine::Vector3 from = m_awardBtn ? m_awardBtn->GetGameObject().GetTransform().Position() : engine::Vector3(0.0f);
        // Runs on the interface root, not on the card, so the animation is not tied to the card's
        // life. It starts from the award button, or from the origin when there is none.
        root->StartTask(core::GameUtils::DelayGetChestView(kFlyDiamond, from, kFlyIcons, nullptr, true));
    }
}

void ChallengeSongCard::OnClickLeaderboard() {
    if (SongData_ == nullptr) return;
    if (auto* boards = services::LeaderboardManager::Instance()) boards->ShowLeaderboard(SongData_->leaderboardId, nullptr);
}

// ---- Bottom bar -----------------------------------------------------------------------------

void ChallengeBottom::DeclareFields(engine::FieldList<ChallengeBottom>& f) {
    f.Add("m_unlockPanel", &ChallengeBottom::m_unlockPanel);
    f.Add("m_unlockTxt", &ChallengeBottom::m_unlockTxt);
    f.Add("m_starNumTxt", &ChallengeBottom::m_starNumTxt);
    f.Add("m_slider", &ChallengeBottom::m_slider);
    f.Add("m_sliderTop", &ChallengeBottom::m_sliderTop);
    f.Add("m_sliderStarTs", &ChallengeBottom::m_sliderStarTs);
    f.Add("m_sliderRect", &ChallengeBottom::m_sliderRect);
    f.Add("m_titleTxtRts", &ChallengeBottom::m_titleTxtRts);
    f.Add("m_titleEffectGo", &ChallengeBottom::m_titleEffectGo);
    f.Add("m_infoTxt", &ChallengeBottom::m_infoTxt);
    f.Add("m_musicCDEffectGo", &ChallengeBottom::m_musicCDEffectGo);
}

void ChallengeBottom::Awake() {
    // Hidden in Awake, before the list message can arrive. Hiding it in Start could undo an effect
    // that OnListShown had already turned on.
    Show(m_musicCDEffectGo.Get(), false);
    core::MessageDispatcher::AddListener(core::EventNames::ChallengeScrollViewShow,
                                         core::MessageHandler(this, &ChallengeBottom::OnListShown), true);
    // This message may come before Start has chosen a song; RefreshSlider then returns without
    // touching the bar.
    core::MessageDispatcher::AddListener(core::EventNames::ChallengeSetSlider,
                                         core::MessageHandler(this, &ChallengeBottom::OnSetSlider), true);
}

void ChallengeBottom::Start() {
    // Picks the song first, then hides the title effect, then listens for the first opening.
    // Hiding the effect after PlayTitleAnim had run would switch off what it just showed.
    RefreshAll();
    Show(m_titleEffectGo.Get(), false);
    core::MessageDispatcher::AddListener(core::EventNames::FirstOpenChallengeWnd,
                                         core::MessageHandler(this, &ChallengeBottom::OnFirstOpen), true);
}

void ChallengeBottom::OnDestroy() {
    core::MessageDispatcher::RemoveListener(core::EventNames::ChallengeScrollViewShow,
                                            core::MessageHandler(this, &ChallengeBottom::OnListShown), true);
    core::MessageDispatcher::RemoveListener(core::EventNames::ChallengeSetSlider,
                                            core::MessageHandler(this, &ChallengeBottom::OnSetSlider), true);
    core::MessageDispatcher::RemoveListener(core::EventNames::FirstOpenChallengeWnd,
                                            core::MessageHandler(this, &ChallengeBottom::OnFirstOpen), true);
}

void ChallengeBottom::RefreshAll() {
    std::string info = data::TextLookup::Name(str::kKeyChallengeBottomInfo, std::string(str::kChallengeBottomInfoArg));
    const std::string from(str::kChallengeBottomInfoFrom), to(str::kChallengeBottomInfoTo);
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // cannot loop for ever. Replacing "x" with "xx" in "axb" gives "axxb", and the next search
    // starts at index 3.
    for (std::size_t at = info.find(from); at != std::string::npos; at = info.find(from, at + to.size())) {
        info.replace(at, from.size(), to);
    }
    SetText(m_infoTxt.Get(), info);
    const auto& songs = data::ChallengeSongTable::Instance().SongDataBySortRevList;
    // Takes the list's last record. With an empty list there is no song: the unlock panel hides
    // and the bar stays as it was.
    m_firstSongData = songs.empty() ? nullptr : songs.back();
    RefreshUnlockPanel();
    RefreshSlider();
}

void ChallengeBottom::RefreshUnlockPanel() {
    // No song counts as reached, so the text below is built only when m_firstSongData is set.
    const bool reached = !m_firstSongData || m_firstSongData->IsChallengeStarsAttach();
    Show(m_unlockPanel.Get(), !reached);
    if (!reached) SetText(m_unlockTxt.Get(), UnlockText(m_firstSongData->Stars));
}

void ChallengeBottom::RefreshSlider() {
    if (!m_firstSongData) return;
    const int total = TotalStar();
    SetText(m_starNumTxt.Get(), std::to_string(total));
    // Measured from zero, unlike the card's bar: a need of 20 and a total of 5 give 0.25. A need
    // of 0 counts as reached and avoids dividing by zero.
    const float r = m_firstSongData->Stars != 0 ? static_cast<float>(total) / static_cast<float>(m_firstSongData->Stars) : 1.0f;
    if (engine::ui::Slider* slider = m_slider.Get()) slider->SetValue(r);
    // An empty bar shows neither mark, a partial one the top mark, and a full one m_sliderRect.
    const bool between = r > 0.0f && r < 1.0f;
    Show(m_sliderTop.Get(), between);
    Show(m_sliderRect.Get(), r >= 1.0f);
    // Offered whatever the window allows, as the chain's first step.
    if (r < 1.0f) OfferStarTarget(m_sliderStarTs.Get(), true);
}

void ChallengeBottom::PlayTitleAnim() {
    engine::ui::RectTransform* title = m_titleTxtRts.Get();
    if (title == nullptr) return;
    // Placed at the start before the task begins. The routine loops while x is below 0, so a title
    // already at 0 would not move.
    title->SetAnchoredPosition({kTitleStartX, title->AnchoredPosition().y});
    StartTask(TitleAnimRoutine());
}

engine::Task ChallengeBottom::TitleAnimRoutine() {
    Show(m_titleEffectGo.Get(), true);
    if (auto* music = gameplay::MusicPlayer::Instance()) music->PlaySound(core::GameConst::Levelup_Sound);
    // Moves the title by frame time. At 60 frames a second a step is about 33.3 units, so 20 steps
    // bring it from -640 to about 26.7, past the goal.
    while (m_titleTxtRts && m_titleTxtRts->AnchoredPosition().x < 0.0f) {
        co_await engine::NextFrame();
        // Fetched again after the wait, because the title may have been destroyed in the meantime.
        engine::ui::RectTransform* title = m_titleTxtRts.Get();
        if (title == nullptr) co_return;
        title->SetAnchoredPosition({title->AnchoredPosition().x + engine::Time::DeltaTime() * kTitleSpeed, title->AnchoredPosition().y});
    }
    // Takes back the overshoot of the last step, so the title rests at exactly 0.
    if (engine::ui::RectTransform* title = m_titleTxtRts.Get()) title->SetAnchoredPosition({0.0f, title->AnchoredPosition().y});
}

void ChallengeBottom::OnFirstOpen(core::Message& /*message*/) { PlayTitleAnim(); }
void ChallengeBottom::OnListShown(core::Message& /*message*/) { Show(m_musicCDEffectGo.Get(), true); }
void ChallengeBottom::OnSetSlider(core::Message& /*message*/) { RefreshSlider(); }

}  // namespace screens
