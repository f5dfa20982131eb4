#pragma once
// src/diy/DIYSongItem.h — the card of one of the player's own songs: its name and star marks.
// Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Text.h"
#include "src/diy/DIYSongData.h"

namespace diy {

class DIYSongItem : public engine::Component {
    ENGINE_COMPONENT(DIYSongItem)
public:
    engine::Ref<engine::ui::Text> nameText;
    // One mark per star, in order; as many are active as the song has stars.
    std::vector<engine::Ref<engine::GameObject>> stars;

    static void DeclareFields(engine::FieldList<DIYSongItem>& f) {
        f.Add("nameText", &DIYSongItem::nameText);
        f.Add("stars", &DIYSongItem::stars);
    }

    // Keeps and shows `song`; none is logged as an error and changes nothing.
    void SetData(DIYSongData* song);
    DIYSongData* Song() const { return song_; }

private:
    DIYSongData* song_ = nullptr;
};

}  // namespace diy
