#include "src/screens/songs/SongListWnd.h"

#include <string>

#include "src/assets/AudioAssetLoader.h"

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

void SongListWnd::StartDIY(const std::string& filePath) { assets::AudioAssetLoader::Instance().PreLoadDIY(filePath, {}, {}); }

}  // namespace screens
