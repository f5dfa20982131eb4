/*
 * Gives the player one locked song and previews it. OnCreate picks the song, wires the controls
 * and calls ShowSong, which unlocks it, fills the view and starts PreviewRoutine on the UI root.
 * That task asks for the preview music, and a StartTryMusic message makes OnPreviewReady play it.
 * OnClose undoes the task, the listener and the music. An empty song_ marks a window with nothing
 * to offer.
 */
#include "src/screens/progress/SongRecommendWnd.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/core/GameUtils.h"
#include "src/data/GameState.h"
#include "src/data/SongManager.h"
#include "src/data/SpriteManager.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/screens/progress/ProgressStrings.h"
#include "src/screens/progress/ProgressWidgets.h"
#include "src/services/AnalyticDataHelper.h"
#include "src/ui/UIRoot.h"

namespace screens {

namespace {

using SongList = std::vector<std::shared_ptr<data::SongData>>;

// Keeps the order of the input and drops null entries, so the predicates can take a plain
// reference.
template <typename Keep>
SongList Filter(const SongList& songs, Keep keep) {
    SongList out;
    for (const auto& song : songs) {
        if (song && keep(*song)) out.push_back(song);
    }
    return out;
}

}  // namespace

SongList SongRecommendWnd::Candidates(const SongList& songs, bool oldUser) {
    auto lockedOfRange = [&songs](bool low) {
        return Filter(songs, [low](const data::SongData& s) {
            return s.UnlockType != 0 && s.UnlockType != 3 && s.SongId != data::SongManager::HiddenSongId1 &&
                   s.SongId != data::SongManager::HiddenSongId2 && s.IsUnLock() == 0 && (low ? s.SongId <= 9999 : s.SongId >= 10000);
        });
    };
    SongList locked = lockedOfRange(true);
    // The id range is settled before difficulty is looked at. One locked song with a low id is
    // enough to keep the high ids out, even if its Hard of 3 then leaves the result empty.
    if (locked.empty()) locked = lockedOfRange(false);
    auto ofHard = [&locked](int low, int high) {
        return Filter(locked, [low, high](const data::SongData& s) { return s.Hard >= low && s.Hard <= high; });
    };
    // With locked songs of Hard 0, 1 and 2, an old user draws from 0 and 1 together and a new one
    // from 0 alone. With only 1 and 2 left, the new user's first try is empty and the next line
    // yields the songs of Hard 1.
    SongList kept = oldUser ? ofHard(0, 1) : ofHard(0, 0);
    if (kept.empty() && !oldUser) kept = ofHard(1, 1);
    if (kept.empty()) kept = ofHard(2, 2);
    return kept;
}

std::shared_ptr<data::SongData> SongRecommendWnd::PickSong() {
    const SongList kept = Candidates(data::SongManager::Instance().TableData(), data::GameState::IsOldUserNextDay());
    if (kept.empty()) return nullptr;
    // The index relies on Range leaving out its upper bound: three candidates must give 0, 1 or 2.
    return kept[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(kept.size())))];
}

void SongRecommendWnd::OnCreate() {
    mWinStyle = mWinStyle + ui::WindowOptions::KeepOriginal;
    // Picked before any wiring, because everything below reads song_. Without a song, listening_
    // stays false and OnClose skips the listener and music cleanup.
    song_ = PickSong();
    // No candidate: the window closes once it has opened (EventSubmit), having done nothing.
    if (!song_) return;
    OnTap(Control(std::string(str::kRecommendClose), true), [this] { OnClickClose(); });
    OnTap(Control(std::string(str::kRecommendPlay), true), [this] { OnClickPlay(); });
    const bool english = engine::Platform::Device().SystemLanguage() == "English";
    if (engine::GameObject* a = Control(std::string(str::kRecommendA), true)) a->SetActive(!english);
    if (engine::GameObject* b = Control(std::string(str::kRecommendB), true)) b->SetActive(english);
    // The close control has one position for each of the two layouts switched above; only its y
    // value differs.
    if (engine::ui::RectTransform* close = RectOf(Control(std::string(str::kRecommendClose), true))) {
        close->SetAnchoredPosition(engine::Vector2(443.0f, english ? 583.0f : 714.0f));
    }
    hardMarks_ = Control(std::string(str::kRecommendHard), true);
    if (engine::GameObject* cover = Control(std::string(str::kRecommendCover), true)) cover_ = cover->GetComponent<engine::ui::Image>();
    name_ = TextOf(Control(std::string(str::kRecommendName), true));
    waver_ = MakeShared<ui::MusicWaverSongItem2>(Control(std::string(str::kRecommendWaver), true), str::kPrefabMusicWaver);
    ShowSong();
    services::AnalyticDataHelper::Track(str::kTrackRecommendShow);
    // Kept in a member because OnClose has to pass the same handler to RemoveListener.
    previewHandler_ = core::MessageHandler(WndObject(), [this](core::Message& m) { OnPreviewReady(m); });
    // ShowSong has already started the task, but its first wait keeps the music request back until
    // this listener is in place.
    core::MessageDispatcher::AddListener(core::EventNames::StartTryMusic, previewHandler_, true);
    listening_ = true;
    WindowBase::OnCreate();
}

void SongRecommendWnd::EventSubmit(engine::Properties* data) {
    WindowBase::EventSubmit(data);
    // Exist is asked again because the base step has run in between.
    if (!song_ && Exist()) Close();
}

void SongRecommendWnd::ShowSong() {
    // The task belongs to the UI root and not to this window, so it would outlive the window if
    // OnClose did not stop it. The running check prevents a second preview beside the first.
    if (ui::UIRoot* root = ui::UIRoot::Instance(); root != nullptr && !preview_.IsRunning()) {
        preview_ = root->StartTask(PreviewRoutine(song_, waver_));
    }
    // The unlock is the reward: kept whatever the player does next.
    song_->SetIsUnLock(1);
    if (engine::ui::Text* t = name_.Get()) t->SetText(song_->Name);
    if (engine::ui::Image* img = cover_.Get()) {
        if (data::SpriteManager* sprites = data::SpriteManager::Instance()) sprites->SetCoverImage(song_->Cover, *img);
    }
    if (engine::GameObject* marks = hardMarks_.Get()) {
        engine::Transform& t = marks->GetTransform();
        // A child's index is the difficulty it stands for: Hard 2 shows child 2 alone, and a value
        // with no matching child hides them all.
        for (int i = 0; i < t.ChildCount(); ++i) t.GetChild(i)->GetGameObject().SetActive(i == song_->Hard);
    }
}

// Static, with its own song pointer and widget reference, so nothing after the wait touches the
// window. The widget is looked up again because it may be gone by then.
engine::Task SongRecommendWnd::PreviewRoutine(std::shared_ptr<data::SongData> song, engine::Ref<ui::MusicWaverSongItem2> waver) {
    co_await engine::WaitForSeconds(0.1f);
    if (ui::MusicWaverSongItem2* item = waver.Get()) item->SetSongData(song);
    // The callback stores what is left, not what is done: a progress of 0.25 sets downLoadProgress
    // to 0.75.
    app::GameHelper::TryMusicStart(song, true, song->TryStart, song->TryEnd,
                                   [song](float progress) { song->downLoadProgress = 1.0f - progress; });
}

void SongRecommendWnd::OnPreviewReady(core::Message&) { gameplay::MusicPlayer::Instance()->TryMusic(true); }

void SongRecommendWnd::OnClickPlay() {
    services::AnalyticDataHelper::Track(str::kTrackRecommendPlay);
    // EnterGame is given no song, so PlaySong has to be set before the call.
    data::GameState::PlaySong = song_;
    core::GameUtils::EnterGame();
}

void SongRecommendWnd::OnClickClose() { Close(); }

void SongRecommendWnd::OnClose() {
    // Whatever closes the window ends its preview: the task, the listener and the music.
    if (preview_.IsRunning()) preview_.Stop();
    preview_ = {};
    // listening_ also tells that the setup ran to its end, so a window that closed for want of a
    // song does not end a preview it never asked for.
    if (listening_) {
        core::MessageDispatcher::RemoveListener(core::EventNames::StartTryMusic, previewHandler_, true);
        listening_ = false;
        app::GameHelper::TryMusicEnd();
    }
    WindowBase::OnClose();
}

}  // namespace screens
