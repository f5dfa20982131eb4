#pragma once
// src/screens/shop/SongCD.h — a song's cover, name and author, as the advert song-unlock window
// shows the song it offers. It keeps nothing beyond the song shown.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/SongData.h"

namespace screens {

class SongCD : public engine::Component {
    ENGINE_COMPONENT(SongCD)
public:
    static void DeclareFields(engine::FieldList<SongCD>& f);

    const std::shared_ptr<data::SongData>& SongData() const { return songData_; }
    // Shows the song: its name, its author and its cover. No song is stored and shows nothing.
    void SetSongData(std::shared_ptr<data::SongData> song);

    engine::Ref<engine::ui::Image> m_songImg;
    engine::Ref<engine::ui::Text> m_songNameTxt;
    engine::Ref<engine::ui::Text> m_AuthorTxt;

private:
    std::shared_ptr<data::SongData> songData_;
};

}  // namespace screens
