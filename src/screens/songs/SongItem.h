#pragma once
// src/screens/songs/SongItem.h — a song card of the song lists (first version: the song's name and
// author, and whether the card's preview plays).
//
// The song list binds a card to a record every time it shows or recycles it; the card keeps the
// record it shows. The record belongs to its table (or to the list's owner). Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Text.h"
#include "src/data/SongData.h"

namespace screens {

class SongItem : public engine::Component {
    ENGINE_COMPONENT(SongItem)
public:
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> authorText;

    static void DeclareFields(engine::FieldList<SongItem>& f) {
        f.Add("nameText", &SongItem::nameText);
        f.Add("authorText", &SongItem::authorText);
    }

    // Binds the card to `song` (none clears it) and shows its name and author.
    void SetData(data::SongData* song);
    // Stops the card's running preview, or starts the preview of its song.
    void PlayBackgroundMusic();

    data::SongData* Song() const { return song_; }
    bool IsPlayingPreview() const { return playing_; }

private:
    data::SongData* song_ = nullptr;
    bool playing_ = false;
};

}  // namespace screens
