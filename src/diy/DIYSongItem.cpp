/*
 * Binds a list card to a song record and turns a tap into an import or a level entry. SetData
 * stores a raw pointer, so the record must outlive its use by the card. Until a record is set, a
 * tap only logs an error.
 */
#include "src/diy/DIYSongItem.h"

#include <string>

#include "src/core/GameLog.h"
#include "src/core/GameUtils.h"
#include "src/data/GameState.h"
#include "src/diy/DiyStrings.h"
#include "src/screens/songs/SongListWnd.h"
#include "src/ui/UIRoot.h"

namespace diy {

ENGINE_DEFINE_COMPONENT(DIYSongItem, engine::Component)

void DIYSongItem::Start() {
    if (engine::ui::Button* b = m_playBtn.Get()) b->onClick.AddListener([this] { OnPlayClick(); }, this);
}

void DIYSongItem::SetData(DIYSongData* song) {
    if (song == nullptr) {
        core::GameLog::Error(std::string(str::kDiyItemNoSong) + GetGameObject().Name());
        return;
    }
    song_ = song;
    if (engine::ui::Text* t = m_nameTxt.Get()) t->SetText(song->Name);
    const int count = song->StarNum();
    // With 2 stars, toggles 0 and 1 go on and later ones off; a count above the number of toggles
    // lights them all.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (ui::ComToggle* star = stars[i].Get()) star->SetIsAtive(static_cast<int>(i) < count);
    }
}

void DIYSongItem::OnPlayClick() {
    if (song_ == nullptr) {
        core::GameLog::Error(std::string(str::kDiyItemNoSong) + GetGameObject().Name());
        return;
    }
    if (song_->isInSearch) {
        if (screens::SongListWnd::Exist()) screens::SongListWnd::Instance().StartDIY(song_->path);
        return;
    }
    // The card sees its record through the list; the song to play is a record of its own.
    auto song = std::make_shared<DIYSongData>(*song_);
    // Changes the copy only, so the list's record keeps its own id.
    song->SongId = -1;
    data::GameState::PlaySong = song;
    screens::SongListWnd::LeaveMenus([] { core::GameUtils::EnterGame(); });
}

}  // namespace diy
