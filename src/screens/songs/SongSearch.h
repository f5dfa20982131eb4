#pragma once
// src/screens/songs/SongSearch.h — the song search that the search window and the categories
// window share: words typed into a field find songs of the song table by name or author, and
// the most popular songs always follow.
//
//     SongSearcher searcher;
//     searcher.Bind(field, list, clear, [](const std::string& text) { ... Search(text) ... });
//     searcher.Search(text);   // the list shows the result one frame later
//
// The text is taken word by word, never as a pattern: it is trimmed of spaces, lower-cased and
// split at every space and tab; a song matches when one word stands in its lower-cased name, or
// else in its lower-cased author. Blanks next to each other leave an empty word, which every song
// matches (placeholders, UnlockType 99, excepted). The list is reset a frame later by a task on
// the interface root that reaches the list through a weak handle: a reset due after the window
// closed does nothing. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/ui/InputField.h"
#include "src/data/SongData.h"
#include "src/ui/lists/ScrollViewMultiplePrefabs.h"

namespace screens {

using SongPtr = std::shared_ptr<data::SongData>;
using SongVec = std::vector<SongPtr>;
using CardModels = std::vector<std::shared_ptr<ui::SongListItemModel>>;

class SongSearcher {
public:
    static constexpr int kMostPopularCount = 6;

    // The words of `text`: trimmed of leading and trailing spaces (tabs stay), lower-cased,
    // split at every space and tab. Empty for a text of spaces; blanks in a row give empty words.
    static std::vector<std::string> Words(std::string_view text);
    // The records of the song table that match `text`, in table order; none for an empty text.
    static SongVec Matches(std::string_view text);
    // Locked hot songs, then other locked songs, then unlocked hot songs: at most 6.
    static SongVec GetMostPopularList();
    // One normal song card per song, in order.
    static CardModels Models(const SongVec& songs);
    // Waits one frame, then replaces the list's items with `models` (nothing once it is gone).
    static engine::Task ResetListRoutine(engine::Ref<ui::ScrollViewMultiplePrefabs> list, CardModels models);
    // Starts `task` on the interface root (nothing without one).
    static void StartOnRoot(engine::Task task);

    // Finds nothing itself: takes the window's controls and binds the field's change event to
    // `onChange` and the clear control's click to Clear.
    void Bind(engine::GameObject* field, engine::GameObject* list, engine::GameObject* clear,
              std::function<void(const std::string&)> onChange);
    // Refills the result songs (matches, then the popular list) and starts the list's reset.
    void Search(std::string_view text);
    // Puts the default text into the field; its change event searches when the text changed.
    void Clear();

    engine::ui::InputField* Field() const { return field_.Get(); }
    ui::ScrollViewMultiplePrefabs* List() const { return list_.Get(); }
    engine::GameObject* ClearControl() const { return clear_.Get(); }
    const SongVec& ResultSongs() const { return resultSongs_; }

private:
    SongVec resultSongs_;
    engine::Ref<engine::ui::InputField> field_;
    engine::Ref<ui::ScrollViewMultiplePrefabs> list_;
    engine::Ref<engine::GameObject> clear_;
};

}  // namespace screens
