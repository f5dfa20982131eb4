/*
 * Wraps a SongsWorld whose song table is replaced by the text of BrowseTable and reloaded, so that
 * list tests run against known ids, genres and unlock types. The hot list sits in the shared
 * language config, so it is saved before it is overwritten and put back on destruction. Tests
 * drive objects through the pointer helpers and Step, then compare the id vectors from Ids or
 * Listed, where 0 marks an entry without a song.
 */
#pragma once
// The songs world with a browsing table: names, authors, genres and difficulty classes, and a hot
// list of the test's choosing (restored afterwards).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "src/data/GameState.h"
#include "src/data/SongConfigTable.h"
#include "src/data/SongManager.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"
#include "tests/src/screens/songs/SongsWorld.h"

namespace screens::testing {

// 1-5 and 7-9 are songs, 6 a placeholder. Open: 1, 5. Locked: 2, 3, 7, 8, 9 (advert), 4 (diamonds).
// `fillers` more locked easy POP songs follow, from id 10.
inline std::string BrowseTable(int fillers) {
    // An empty UnlockNum still needs its tab, or Hard and the columns after it would shift left.
    // Only song 4 has a value there, 30.
    std::string text = "x\nSongId\tSortId\tUnlockType\tUnlockNum\tHard\tGenres\tName\tAuthor\tCover\tFile\n"
           "1\t1\t0\t\t0\tROCK\tRock Anthem\tThe Pop Kids\ta\ta\n"
           "2\t2\t1\t\t1\tEDM|DJ\tNight Drive\tDJ Rock\ta\ta\n"
           "3\t3\t1\t\t2\tPOP\tPop.Star\tSinger\ta\ta\n"
           "4\t4\t2\t30\t3\tDANCE\ta(b\tParen\ta\ta\n"
           "5\t5\t0\t\t1\tWORLDMUSIC|ROCK\tQuiet\tNobody\ta\ta\n"
           "6\t6\t99\t\t3\tROCK\tRock Placeholder\tx\ta\ta\n"
           "7\t7\t1\t\t0\tPOP\tFiller A\tBand\ta\ta\n"
           "8\t8\t1\t\t0\tPOP\tFiller B\tBand\ta\ta\n"
           "9\t9\t1\t\t0\tPOP\tFiller C\tBand\ta\ta\n";
    // BrowseTable(2) adds ids 10 and 11; each SortId equals its id, so fillers sort after song 9.
    for (int id = 10; id < 10 + fillers; ++id) {
        text += std::to_string(id) + "\t" + std::to_string(id) + "\t1\t\t0\tPOP\tFiller " + std::to_string(id) + "\tBand\ta\ta\n";
    }
    return text;
}

class BrowseWorld {
public:
    explicit BrowseWorld(int fillers = 0) : songs({}) {
        // The table has to be written before Reload, which builds the songs from it.
        songs.world.WriteResource("Tables/SongsOrder.txt", BrowseTable(fillers));
        data::SongManager::Instance().Reload("SongsOrder");
        config_ = data::SongConfigTable::Instance().GetItem(data::GameState::Language());
        if (config_) savedHot_ = config_->HotList;
        SetHot("3|1|5|2");
    }
    ~BrowseWorld() {
        if (config_) config_->HotList = savedHot_;
    }
    void SetHot(const std::string& list) {
        if (config_) config_->HotList = list;
    }
    static std::vector<int> Ids(const std::vector<std::shared_ptr<data::SongData>>& list) {
        std::vector<int> ids;
        for (const auto& song : list) ids.push_back(song ? song->SongId : 0);
        return ids;
    }
    // A missing list or one without data gives an empty vector, so a test cannot tell these from a
    // list with no rows.
    static std::vector<int> Listed(const ui::ScrollViewMultiplePrefabs* list) {
        std::vector<int> ids;
        if (list == nullptr || list->Data() == nullptr) return ids;
        for (const auto& model : list->Data()->Items()) ids.push_back(model->SongData ? model->SongData->SongId : 0);
        return ids;
    }
    static void Click(engine::GameObject* object) { Relay(object, &ui::EventTriggerListener::onPointerClick); }
    static void PointerDown(engine::GameObject* object) { Relay(object, &ui::EventTriggerListener::onPointerDown); }
    // The member pointer picks which delegate of the listener to call. A failed assertion here
    // leaves only Relay, and the calling test runs on.
    static void Relay(engine::GameObject* object, ui::EventTriggerListener::PointDelegate ui::EventTriggerListener::*which) {
        ASSERT_NE(object, nullptr);
        engine::ui::PointerEventData e(nullptr);
        auto& relay = ui::EventTriggerListener::Get(object)->*which;
        ASSERT_TRUE(static_cast<bool>(relay));
        relay(e);
    }
    void Step(int frames = 1) { songs.world.Step(frames); }

    SongsWorld songs;

private:
    std::shared_ptr<data::SongConfig> config_;
    std::string savedHot_;
};

}  // namespace screens::testing
