#pragma once
// src/screens/songs/SongItem.h — a song card of the song lists (first version: the song's name and
// author, and the card's preview toggle).
//
// The song list binds a card to a record every time it shows or recycles it; the card keeps the
// record it shows. The record belongs to its table (or to the list's owner).
//
// Preview: the toggle asks the facade for the song's preview (its audio loads first) or, when the
// card's preview plays, stops it and plays the background song again. The toggle turns on only
// when the preview message names the card's song (the audio is there): the card then plays the
// preview range through the music player; any other id turns it off. Main thread only.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Text.h"
#include "src/core/MessageDispatcher.h"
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
    void SetData(std::shared_ptr<data::SongData> song);
    // Stops the card's running preview, or asks for the preview of its song.
    void PlayBackgroundMusic();
    // A tap on the preview toggle.
    void ClickPlayState() { PlayBackgroundMusic(); }

    data::SongData* Song() const { return song_.get(); }
    bool IsPlayingPreview() const { return playing_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnPreviewMessage(core::Message& message);
    // The preview applies to songs the lists show (not the placeholders they skip).
    bool Previewable() const;

    std::shared_ptr<data::SongData> song_;
    bool playing_ = false;
    core::MessageHandler preview_;
};

}  // namespace screens
