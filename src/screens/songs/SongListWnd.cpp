#include "src/screens/songs/SongListWnd.h"

#include <string>

#include "src/app/GameHelper.h"
#include "src/assets/AudioAssetLoader.h"
#include "src/data/GameState.h"
#include "src/diy/BasicController.h"
#include "src/gameplay/MusicPlayer.h"
#include "src/services/AdsManager.h"
#include "src/ui/UIRoot.h"

namespace screens {

void SongListWnd::ShowSongDatas() {
    if (engine::GameObject* scroll = Control(std::string(kSongListScroll))) scroll->SetActive(true);
    for (std::string_view header : kSongListHeaders) {
        if (engine::GameObject* object = Control(std::string(header))) object->SetActive(true);
    }
}

void SongListWnd::ViewPlayer() {
    if (engine::GameObject* view = Control(std::string(kSongListPlayerView))) view->SetActive(true);
}

void SongListWnd::OnCreate() { StartPreview(); }

void SongListWnd::OnActive() {
    SongWindowBase<SongListWnd>::OnActive();
    const gameplay::MusicPlayer* player = gameplay::MusicPlayer::Instance();
    if (player != nullptr && !player->GetIsPlaying() && data::GameState::PlaySong) StartPreview();
}

void SongListWnd::StartPreview() {
    if (ui::UIRoot* root = ui::UIRoot::Existing()) root->StartTask(PreviewMusicRoutine());
}

engine::Task SongListWnd::PreviewMusicRoutine() {
    co_await engine::WaitForSeconds(kPreviewDelay);
    services::AdsManager::Instance().HideBanner();
    const std::shared_ptr<data::SongData> song = data::GameState::PlaySong;
    if (!song) co_return;
    std::weak_ptr<data::SongData> loading = song;
    app::GameHelper::TryMusicStart(song, true, song->TryStart, song->TryEnd, [loading](float p) {
        if (const auto s = loading.lock()) s->downLoadProgress = 1.0f - p;
    });
}

void SongListWnd::StartDIY(const std::string& filePath) {
    // The decoded clip goes to the own-song controller on this window's object.
    assets::AudioAssetLoader::Instance().PreLoadDIY(
        filePath,
        [] {
            if (!SongListWnd::Exist()) return;
            engine::GameObject* object = SongListWnd::Instance().WndObject();
            if (object == nullptr) return;
            diy::BasicController* controller = object->GetComponent<diy::BasicController>();
            if (controller == nullptr) controller = object->AddComponent<diy::BasicController>();
            controller->SetAudioClip(assets::AudioAssetLoader::Instance().LoadDIY());
        },
        {});
}

}  // namespace screens
