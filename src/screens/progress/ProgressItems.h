#pragma once
// src/screens/progress/ProgressItems.h — the entries of the level-up list and the cards of the
// challenge list: the record each shows and its texts. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeImpl.h"
#include "engine/ui/Text.h"
#include "src/data/ChallengeSongTable.h"
#include "src/data/PlayerLevelTable.h"

namespace screens {

// One player level with its prize.
class LevelUpScrollItem : public engine::Component {
    ENGINE_COMPONENT(LevelUpScrollItem)
public:
    engine::Ref<engine::ui::Text> levelText;
    static void DeclareFields(engine::FieldList<LevelUpScrollItem>& f) {
        f.Add("levelText", &LevelUpScrollItem::levelText);
    }

    void SetData(data::LevelData* level);
    data::LevelData* Level() const { return level_; }

private:
    data::LevelData* level_ = nullptr;
};

// One challenge song with the stars that unlock it and the next one.
class ChallengeSongCard : public engine::Component {
    ENGINE_COMPONENT(ChallengeSongCard)
public:
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> authorText;
    static void DeclareFields(engine::FieldList<ChallengeSongCard>& f) {
        f.Add("nameText", &ChallengeSongCard::nameText);
        f.Add("authorText", &ChallengeSongCard::authorText);
    }

    // `maxStars` stands for the next song's need when the song is the last one.
    void SetData(data::ChallengeSongData* song, int maxStars = 50);
    data::ChallengeSongData* Song() const { return song_; }
    int NeedStars() const { return needStars_; }
    int NextNeedStars() const { return nextNeedStars_; }

private:
    data::ChallengeSongData* song_ = nullptr;
    int needStars_ = 0;
    int nextNeedStars_ = 0;
};

}  // namespace screens
