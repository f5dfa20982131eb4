#pragma once
// src/diy/DIYSongItem.h — the card of one of the player's own songs: its name, its stars and a
// play button. A song found on the device and not yet imported starts the import; an imported
// one is played. Main thread only.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "src/diy/DIYSongData.h"
#include "src/ui/SmallWidgets.h"

namespace diy {

class DIYSongItem : public engine::Component {
    ENGINE_COMPONENT(DIYSongItem)
public:
    engine::Ref<engine::ui::Text> m_nameTxt;
    // One toggle per star, in order; as many are on as the song has stars.
    std::vector<engine::Ref<ui::ComToggle>> stars;
    engine::Ref<engine::ui::Button> m_playBtn;

    static void DeclareFields(engine::FieldList<DIYSongItem>& f) {
        f.Add("m_nameTxt", &DIYSongItem::m_nameTxt);
        f.Add("stars", &DIYSongItem::stars);
        f.Add("m_playBtn", &DIYSongItem::m_playBtn);
    }

    void Start() override;
    // Keeps and shows `song`; none is logged as an error and changes nothing.
    void SetData(DIYSongData* song);
    DIYSongData* Song() const { return song_; }
    // A found file starts its import; an imported song becomes the song to play and the level
    // is entered (after the song list fades out, when it is shown).
    void OnPlayClick();

private:
    DIYSongData* song_ = nullptr;
};

}  // namespace diy
