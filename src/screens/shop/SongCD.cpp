/*
 * Shows one song's name, author and cover, and keeps the song for its getter.
 */
#include "src/screens/shop/SongCD.h"

#include <utility>

#include "src/data/SpriteManager.h"

namespace screens {

ENGINE_DEFINE_COMPONENT(SongCD, engine::Component)

void SongCD::DeclareFields(engine::FieldList<SongCD>& f) {
    f.Add("m_songImg", &SongCD::m_songImg);
    f.Add("m_songNameTxt", &SongCD::m_songNameTxt);
    f.Add("m_AuthorTxt", &SongCD::m_AuthorTxt);
}

void SongCD::SetSongData(std::shared_ptr<data::SongData> song) {
    songData_ = std::move(song);
    // A null song is stored too, but the labels and cover keep what they showed before.
    if (!songData_) return;
    if (engine::ui::Text* name = m_songNameTxt.Get()) name->SetText(songData_->Name);
    if (engine::ui::Text* author = m_AuthorTxt.Get()) author->SetText(songData_->Author);
    engine::ui::Image* cover = m_songImg.Get();
    data::SpriteManager* sprites = data::SpriteManager::Instance();
    // The cover needs both an image and the sprite manager; without either, the texts are still
    // set.
    if (cover != nullptr && sprites != nullptr) sprites->SetCoverImage(songData_->Cover, *cover);
}

}  // namespace screens
