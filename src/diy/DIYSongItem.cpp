#include "src/diy/DIYSongItem.h"

#include <string>

#include "src/core/GameLog.h"
#include "src/diy/DiyStrings.h"

namespace diy {

ENGINE_DEFINE_COMPONENT(DIYSongItem, engine::Component)

void DIYSongItem::SetData(DIYSongData* song) {
    if (song == nullptr) {
        core::GameLog::Error(std::string(str::kDiyItemNoSong) + GetGameObject().Name());
        return;
    }
    song_ = song;
    if (engine::ui::Text* t = nameText.Get()) t->SetText(song->name);
    const int count = song->StarNum();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (engine::GameObject* mark = stars[i].Get()) mark->SetActive(static_cast<int>(i) < count);
    }
}

}  // namespace diy
