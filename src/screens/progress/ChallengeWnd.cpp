/*
 * Fills the challenge list, positions it while hidden, and keeps a song preview in step with the
 * card the list rests on. The view's start sends two flows off side by side: score requests, whose
 * answers are written into the song data and announced by message, and a task that fills the list
 * a frame later and then positions it. Positioning depends on a target transform offered through
 * SetSliderTop, which must arrive after offers open and before the scroll gives up. Both
 * positioning paths and every settled drag end in the same search for a card to preview.
 */
#include "src/screens/progress/ChallengeWnd.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/data/GameState.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/progress/ChallengeSongCard.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/services/LeaderboardManager.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(ChallengeWndMono, engine::Component)

namespace {

// Normalised units a second of the hidden positioning, and where it gives up.
constexpr double kAutoScrollSpeed = 4.0;
// At 4 units a second the whole pass from 0 to 0.99 takes about a quarter of a second.
constexpr double kAutoScrollEnd = 0.99;
// List units a second below which a drag has come to rest.
constexpr float kRestVelocity = 20.0f;
// Seconds to wait for a profile picture before the song is announced without one.
constexpr float kPictureWait = 5.0f;

// Listeners must unwrap the sender as a ChallengeWndMono pointer. The payload type differs by
// event: an int, the view pointer, a song id or nothing.
void SendNow(ChallengeWndMono* view, std::string_view type, std::any data) {
    core::MessageDispatcher::SendMessage(std::any(view), type, std::move(data), core::MessageDelay::IMMEDIATE);
}

}  // namespace

// The star target, its flag and the settle handle are left out because they are set while running.
void ChallengeWndMono::DeclareFields(engine::FieldList<ChallengeWndMono>& f) {
    f.Add("m_scrollView", &ChallengeWndMono::m_scrollView);
    f.Add("m_middleTs", &ChallengeWndMono::m_middleTs);
    f.Add("m_auditionTopTs", &ChallengeWndMono::m_auditionTopTs);
    f.Add("m_auditionBottomTs", &ChallengeWndMono::m_auditionBottomTs);
}

void ChallengeWndMono::Start() {
    core::MessageDispatcher::AddListener(core::EventNames::StartTryMusic,
                                         core::MessageHandler(this, &ChallengeWndMono::OnPreviewReady), true);
    // The answers come later through callbacks, so the list is built without waiting for them.
    LoadTopScores();
    BuildListModels();
    if (ui::ScrollViewMultipleChallengePrefabs* list = m_scrollView.Get()) list->EndDragAction = [this] { OnListEndDrag(); };
    app::GameHelper::StopBackMusic();
}

void ChallengeWndMono::OnEnable() {
    SendNow(this, core::EventNames::WndActive, std::any(0));
    // Closes offers: until AutoScrollRoutine opens them again, SetSliderTop accepts only forced
    // calls.
    m_canSetSliderTop = false;
}

void ChallengeWndMono::OnDestroy() {
    // The hook captures a bare `this`, so it must be cleared before the view goes.
    if (ui::ScrollViewMultipleChallengePrefabs* list = m_scrollView.Get()) list->EndDragAction = nullptr;
    core::MessageDispatcher::RemoveListener(core::EventNames::StartTryMusic,
                                            core::MessageHandler(this, &ChallengeWndMono::OnPreviewReady), true);
}

// The last accepted offer wins, and an accepted null clears the target.
void ChallengeWndMono::SetSliderTop(engine::Transform* transform, bool forceSet) {
    if (forceSet || m_canSetSliderTop) m_sliderTopTs = transform;
}

// ---- Weekly bests ---------------------------------------------------------------------------

void ChallengeWndMono::LoadTopScores() {
    services::LeaderboardManager* boards = services::LeaderboardManager::Instance();
    // Offline or signed out, songs keep whatever score and picture they already hold.
    if (!app::GameHelper::InternetReachability() || boards == nullptr || !boards->IsLogin()) return;
    // The answer may come after the window is gone, so the callback holds a handle it can test,
    // not `this`.
    engine::Ref<ChallengeWndMono> self(this);
    for (const auto& song : data::ChallengeSongTable::Instance().TableData()) {
        boards->RefHighScoreById(
            song->leaderboardId, engine::LeaderboardStart::TopScores, 1,
            [self, song](const std::vector<engine::LeaderboardScore>& rows, const engine::LeaderboardScoreData&, int count) {
                ChallengeWndMono* view = self.Get();
                if (view == nullptr) return;
                // An empty board gets the placeholder text and the local player's own picture.
                if (count < 1) {
                    song->BestScore = std::string(str::kChallengeNoScore);
                    view->AskProfile(engine::Platform::GameServices().LocalUser().userId, song);
                    return;
                }
                for (const engine::LeaderboardScore& row : rows) {
                    song->BestScore = engine::Format(str::kChallengeScoreFormat, row.value);
                    view->AskProfile(row.userId, song);
                }
            });
    }
}

// The finishing event is sent only by FriendImageRoutine, so when no profile comes back, no event
// follows for that song.
void ChallengeWndMono::AskProfile(const std::string& userId, const std::shared_ptr<data::ChallengeSongData>& song) {
    services::LeaderboardManager* boards = services::LeaderboardManager::Instance();
    if (boards == nullptr) return;
    engine::Ref<ChallengeWndMono> self(this);
    boards->GetFriendByUserId(userId, [self, song](const std::shared_ptr<engine::PlayerProfile>& profile) {
        if (ChallengeWndMono* view = self.Get(); view != nullptr && profile) view->StartTask(view->FriendImageRoutine(profile, song));
    });
}

engine::Task ChallengeWndMono::FriendImageRoutine(std::shared_ptr<engine::PlayerProfile> profile,
                                                  std::shared_ptr<data::ChallengeSongData> song) {
    float waited = 0.0f;
    while (!profile->picture) {
        co_await engine::NextFrame();
        waited += engine::Time::DeltaTime();
        // After more than 5 seconds, about 250 frames at 0.02 s, the loop gives up. The picture is
        // then stored as null and the event still goes out.
        if (waited > kPictureWait) break;
    }
    song->FriendHeadImg = profile->picture;
    SendNow(this, core::EventNames::FinishLoadLeaderboardInfo, std::any(song->SongId));
}

// ---- The list -------------------------------------------------------------------------------

void ChallengeWndMono::BuildListModels() {
    const auto& songs = data::ChallengeSongTable::Instance().SongDataBySortRevList;
    std::vector<std::shared_ptr<ui::ChallengeItemModel>> models;
    // Two extra places for the top entry and the bottom bar.
    models.reserve(songs.size() + 2);
    models.push_back(std::make_shared<ui::ChallengeTopModel>());
    for (const auto& song : songs) {
        auto model = std::make_shared<ui::ChallengeSongModel>();
        model->SongDataChallenge = song;
        models.push_back(std::move(model));
    }
    models.push_back(std::make_shared<ui::ChallengeBottomModel>());
    StartTask(LoadCardsRoutine(std::move(models)));
}

// The models are taken by value because the routine suspends at once, and the caller's vector is
// gone by the time it resumes.
engine::Task ChallengeWndMono::LoadCardsRoutine(std::vector<std::shared_ptr<ui::ChallengeItemModel>> models) {
    co_await engine::NextFrame();
    ui::ScrollViewMultipleChallengePrefabs* list = m_scrollView.Get();
    if (list == nullptr || list->Data() == nullptr) co_return;
    // Hidden before filling, so neither the new items nor the positioning is seen.
    list->Hide();
    list->Data()->ResetItems(std::move(models));
    // Counted before ShowListRoutine reads it: a stored 0 becomes 1 and takes the first-opening
    // path, while a stored 1 becomes 2 and scrolls.
    data::GameState::SetOpenChallengeWndTimes(data::GameState::OpenChallengeWndTimes() + 1);
    co_await ShowListRoutine();
}

engine::Task ChallengeWndMono::ShowListRoutine() {
    ui::ScrollViewMultipleChallengePrefabs* list = m_scrollView.Get();
    if (list == nullptr) co_return;
    list->SetNormalizedPosition(1.0);
    if (data::GameState::OpenChallengeWndTimes() < 2) {
        list->SetNormalizedPosition(0.0);
        list->SetNormalizedPosition(0.0);
        list->Show();
        co_await engine::NextFrame();
        PreviewCardInBand();
        SendNow(this, core::EventNames::ChallengeScrollViewShow, std::any());
        SendNow(this, core::EventNames::FirstOpenChallengeWnd, std::any());
        co_return;
    }
    StartTask(AutoScrollRoutine());
}

engine::Task ChallengeWndMono::AutoScrollRoutine() {
    ui::ScrollViewMultipleChallengePrefabs* list = m_scrollView.Get();
    if (list == nullptr) co_return;
    // Input stays off until the end, so a drag cannot compete with the positions set each frame.
    list->SetInteractable(false);
    double position = 0.0;
    list->SetNormalizedPosition(0.0);
    list->SetNormalizedPosition(position);
    co_await engine::NextFrame();
    // Must precede the message, which is sent for immediate delivery: an unforced offer made in
    // answer to it would otherwise be refused.
    m_canSetSliderTop = true;
    SendNow(this, core::EventNames::ChallengeSetSlider, std::any(this));
    for (;;) {
        engine::Transform* target = m_sliderTopTs.Get();
        engine::Transform* middle = m_middleTs.Get();
        // Raising the position moves the content down, so the target arrives from above. Without a
        // target the scroll runs on to its end.
        if (target != nullptr && middle != nullptr && target->Position().y <= middle->Position().y) {
            // One correction puts the target back on the line: the normalised position spans the
            // scrollable length, and world heights are layout units here.
            const double scrollable = static_cast<double>(list->ContentLength() - list->ViewportLength());
            // With content 3000 and viewport 1000, scrollable is 2000; a target 50 below the line
            // moves the position back by 0.025. The test also avoids dividing by zero when
            // everything fits.
            if (scrollable > 0.0) {
                const double over = static_cast<double>(middle->Position().y - target->Position().y);
                list->SetNormalizedPosition(list->GetNormalizedPosition() - over / scrollable);
            }
            break;
        }
        if (list->GetNormalizedPosition() >= kAutoScrollEnd) break;
        co_await engine::NextFrame();
        // The step follows frame time: a 0.02 s frame adds 0.08, so the target can pass the line
        // between two tests, hence the correction above.
        position += static_cast<double>(engine::Time::DeltaTime()) * kAutoScrollSpeed;
        list->SetNormalizedPosition(position);
    }
    list->Show();
    SendNow(this, core::EventNames::ChallengeScrollViewShow, std::any());
    list->SetInteractable(true);
    PreviewCardInBand();
}

// ---- Preview --------------------------------------------------------------------------------

void ChallengeWndMono::PreviewCardInBand() {
    ui::ScrollViewMultipleChallengePrefabs* list = m_scrollView.Get();
    engine::Transform* top = m_auditionTopTs.Get();
    engine::Transform* bottom = m_auditionBottomTs.Get();
    engine::ui::RectTransform* content = list != nullptr ? list->Parameters.content.Get() : nullptr;
    if (content == nullptr || top == nullptr || bottom == nullptr) return;
    const float high = top->Position().y, low = bottom->Position().y;
    for (int i = 0; i < content->ChildCount(); ++i) {
        engine::Transform* child = content->GetChild(i);
        const float y = child->Position().y;
        // Both band edges are exclusive, and inactive children are skipped.
        if (!(y > low && y < high) || !child->GetGameObject().ActiveSelf()) continue;
        ChallengeSongCard* card = child->GetGameObject().GetComponent<ChallengeSongCard>();
        // Entries without a song card, or with none bound, cannot be previewed.
        if (card == nullptr || card->SongData() == nullptr) continue;
        gameplay::MusicPlayer* music = gameplay::MusicPlayer::Instance();
        // A song already on preview is left playing instead of being restarted. Only the first
        // matching card counts.
        const bool previewing = music != nullptr && music->TrySongData() && music->TrySongData()->SongId == card->SongData()->SongId;
        if (!previewing) PlayPreview(data::ChallengeSongTable::Instance().GetItem(card->SongData()->SongId));
        return;
    }
}

void ChallengeWndMono::PlayPreview(const std::shared_ptr<data::SongData>& song) {
    if (!song) return;
    app::GameHelper::TryMusicEnd();
    // Held weakly, so the progress callback does not keep the song alive. It stores the remainder:
    // progress 0.25 is saved as 0.75.
    std::weak_ptr<data::SongData> loading = song;
    app::GameHelper::TryMusicStart(song, true, song->TryStart, song->TryEnd, [loading](float progress) {
        if (auto s = loading.lock()) s->downLoadProgress = 1.0f - progress;
    });
}

void ChallengeWndMono::OnPreviewReady(core::Message& /*message*/) {
    gameplay::MusicPlayer* music = gameplay::MusicPlayer::Instance();
    // The preview may have been ended before this message arrives, so the song is checked again.
    if (music != nullptr && music->TrySongData()) music->TryMusic(true);
}

void ChallengeWndMono::OnListEndDrag() {
    // A new drag replaces the earlier wait, so one settle routine runs at a time.
    if (m_settleRoutine.IsRunning()) m_settleRoutine.Stop();
    m_settleRoutine = StartTask(ScrollSettleRoutine());
}

// Speed counts in both directions: -35 keeps waiting, 15 ends the wait. A destroyed list ends it
// too, and the search then finds no content and returns.
engine::Task ChallengeWndMono::ScrollSettleRoutine() {
    while (m_scrollView && std::fabs(m_scrollView->Velocity().y) > kRestVelocity) co_await engine::NextFrame();
    PreviewCardInBand();
}

// ---- Window ---------------------------------------------------------------------------------

void ChallengeWnd::OnCreate() {
    // The options are added to the style before the base OnCreate runs.
    mWinStyle = mWinStyle + ui::WindowOptions::ShowResources + ui::WindowOptions::Background + ui::WindowOptions::MainMenu;
    engine::GameObject* object = WndObject();
    m_view = object != nullptr ? object->GetComponent<ChallengeWndMono>() : nullptr;
    data::GameState::SetRecordChallengeWndCount(data::GameState::RecordChallengeWndCount() + 1);
    WindowBase::OnCreate();
}

}  // namespace screens
