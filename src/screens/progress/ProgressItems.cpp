#include "src/screens/progress/ProgressItems.h"

#include <string>

namespace screens {

ENGINE_DEFINE_COMPONENT(LevelUpScrollItem, engine::Component)
ENGINE_DEFINE_COMPONENT(ChallengeSongCard, engine::Component)

void LevelUpScrollItem::SetData(data::LevelData* level) {
    level_ = level;
    if (engine::ui::Text* t = levelText.Get()) t->SetText(level != nullptr ? std::to_string(level->Lv) : std::string());
}

void ChallengeSongCard::SetData(data::ChallengeSongData* song, int maxStars) {
    song_ = song;
    needStars_ = song != nullptr ? song->Stars : 0;
    nextNeedStars_ = song != nullptr && song->NextSongDataChallenge != nullptr ? song->NextSongDataChallenge->Stars : maxStars;
    if (engine::ui::Text* t = nameText.Get()) t->SetText(song != nullptr ? song->Name : std::string());
    if (engine::ui::Text* t = authorText.Get()) t->SetText(song != nullptr ? song->Author : std::string());
}

}  // namespace screens
