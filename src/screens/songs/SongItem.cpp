#include "src/screens/songs/SongItem.h"

#include <any>

#include "engine/core/GameObject.h"
#include "src/app/GameHelper.h"
#include "src/core/EventNames.h"
#include "src/gameplay/MusicPlayer.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(SongItem, engine::Component)

namespace {
// Records the lists bind but never show.
constexpr int kPlaceholderUnlockType = 99;
}  // namespace

void SongItem::Awake() {
    preview_ = core::MessageHandler(this, &SongItem::OnPreviewMessage);
    core::MessageDispatcher::AddListener(core::EventNames::StartTryMusic, preview_, true);
}

void SongItem::OnDestroy() {
    if (preview_) core::MessageDispatcher::RemoveListener(core::EventNames::StartTryMusic, preview_, true);
    preview_ = {};
    // A card that goes while its preview plays takes the preview with it (not when the music
    // player has gone already, as when everything is torn down).
    if (playing_ && engine::FindObjectOfType<gameplay::MusicPlayer>() != nullptr) app::GameHelper::TryMusicEnd();
    playing_ = false;
}

void SongItem::SetData(std::shared_ptr<data::SongData> song) {
    song_ = std::move(song);
    data::SongData* bound = song_.get();
    // A recycled card shows another song: the toggle is on when that song is the one previewed.
    const gameplay::MusicPlayer* player = gameplay::MusicPlayer::Instance();
    playing_ = bound != nullptr && player != nullptr && player->TrySongData() &&
               player->TrySongData()->SongId == bound->SongId;
    if (engine::ui::Text* t = nameText.Get()) t->SetText(bound != nullptr ? bound->Name : std::string());
    if (engine::ui::Text* t = authorText.Get()) t->SetText(bound != nullptr ? bound->Author : std::string());
}

bool SongItem::Previewable() const { return song_ != nullptr && song_->UnlockType != kPlaceholderUnlockType; }

void SongItem::PlayBackgroundMusic() {
    if (playing_) {
        app::GameHelper::TryMusicEnd();
        app::GameHelper::PlayBackMusic();
        return;
    }
    if (!Previewable()) return;
    std::weak_ptr<data::SongData> loading = song_;
    app::GameHelper::TryMusicStart(song_, true, song_->TryStart, song_->TryEnd, [loading](float p) {
        if (const auto s = loading.lock()) s->downLoadProgress = 1.0f - p;
    });
}

void SongItem::OnPreviewMessage(core::Message& message) {
    if (!Previewable()) return;
    const int* id = std::any_cast<int>(&message.Data);
    if (id != nullptr && *id == song_->SongId) {
        playing_ = true;
        song_->downLoadProgress = -1.0f;
        if (gameplay::MusicPlayer* player = gameplay::MusicPlayer::Instance()) player->TryMusic(true);
    } else {
        playing_ = false;
    }
}

}  // namespace screens
