#include "src/screens/songs/SongItem.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(SongItem, engine::Component)

void SongItem::SetData(data::SongData* song) {
    song_ = song;
    // A recycled card shows another song: its preview state is that song's, not the last one's.
    playing_ = false;
    if (engine::ui::Text* t = nameText.Get()) t->SetText(song != nullptr ? song->Name : std::string());
    if (engine::ui::Text* t = authorText.Get()) t->SetText(song != nullptr ? song->Author : std::string());
}

void SongItem::PlayBackgroundMusic() {
    if (playing_) {
        playing_ = false;
        return;
    }
    playing_ = song_ != nullptr;
}

}  // namespace screens
