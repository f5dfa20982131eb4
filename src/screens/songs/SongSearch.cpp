/*
 * Typed text becomes rows of song cards here. The text is cut into lower-cased words, the song
 * table is scanned for them, a short list of popular songs is appended, and the joined records are
 * wrapped in card models that a task hands to the list view one frame later. Matching and ranking
 * are static and keep no state; an object holds just the last result and handles to its three
 * controls. Bind has to run before Search, since without a list handle the reset ends without
 * showing anything.
 */
#include "src/screens/songs/SongSearch.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "src/data/SongManager.h"
#include "src/screens/songs/SongStrings.h"
#include "src/ui/EventTriggerListener.h"
#include "src/ui/UIRoot.h"

namespace screens {

namespace {

constexpr int kPlaceholderType = 99;

// Letters of other scripts are left as typed: the table's names are compared byte for byte.
char LowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerChar(c);
    return out;
}

// Whether the lower-cased `word` stands in `text` once that is lower-cased (without a copy: the
// search walks the whole table on every keystroke).
bool HasLowered(std::string_view text, const std::string& word) {
    // Only `text` is lowered during the comparison, so `word` must arrive lower-cased: a capital A
    // to Z in it could never match.
    const auto same = [](char a, char b) { return LowerChar(a) == b; };
    return std::search(text.begin(), text.end(), word.begin(), word.end(), same) != text.end();
}

// Compares pointers, not contents: two separate records with equal fields count as different
// songs.
bool Contains(const SongVec& songs, const SongPtr& song) { return std::find(songs.begin(), songs.end(), song) != songs.end(); }

bool AnyWordIn(const std::vector<std::string>& words, std::string_view text) {
    return std::any_of(words.begin(), words.end(), [text](const std::string& w) { return HasLowered(text, w); });
}

}  // namespace

std::vector<std::string> SongSearcher::Words(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::vector<std::string> words;
    if (text.empty()) return words;
    const std::string lower = Lower(text);
    std::size_t from = 0;
    // Each separator ends a word, even an empty one: "Ab  c" gives "ab", "" and "c". After a
    // trailing tab `from` equals the length, where substr is still valid and yields a last empty
    // word.
    for (;;) {
        const std::size_t at = lower.find_first_of(" \t", from);
        words.push_back(lower.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return words;
}

SongVec SongSearcher::Matches(std::string_view text) {
    SongVec found;
    const std::vector<std::string> words = Words(text);
    if (words.empty()) return found;
    // An empty word needs this flag because std::search over an empty name returns its end, which
    // HasLowered reads as no match. A lone tab, which is not trimmed, gives two empty words and so
    // takes this path.
    const bool matchesAll = std::find(words.begin(), words.end(), std::string()) != words.end();
    for (const SongPtr& song : data::SongManager::Instance().TableData()) {
        if (!song || song->UnlockType == kPlaceholderType) continue;
        if (matchesAll || AnyWordIn(words, song->Name) || AnyWordIn(words, song->Author)) {
            found.push_back(song);
        }
    }
    return found;
}

SongVec SongSearcher::GetMostPopularList() {
    data::SongManager& manager = data::SongManager::Instance();
    const SongVec hot = manager.GetTabSongs(data::SongTab::HOT);
    SongVec list;
    // Tested before each candidate, so a pass stops as soon as six are in. With 2 locked hot songs
    // and 3 other locked ones, the last pass adds at most one.
    const auto full = [&list] { return static_cast<int>(list.size()) >= kMostPopularCount; };
    for (const SongPtr& song : hot) {
        if (full()) return list;
        if (song && song->IsUnLock() == 0) list.push_back(song);
    }
    for (const SongPtr& song : manager.TableData()) {
        if (full()) return list;
        if (song && song->IsUnLock() == 0 && song->UnlockType != kPlaceholderType && !Contains(list, song)) list.push_back(song);
    }
    // The locked hot songs come round again here, and Contains keeps them from entering twice.
    for (const SongPtr& song : hot) {
        if (full()) return list;
        if (song && !Contains(list, song)) list.push_back(song);
    }
    return list;
}

CardModels SongSearcher::Models(const SongVec& songs) {
    CardModels models;
    models.reserve(songs.size());
    for (const SongPtr& song : songs) {
        auto model = ui::NormalSongCardModel::Make();
        model->SongData = song;
        models.push_back(std::move(model));
    }
    return models;
}

// Both parameters are taken by value so that they live in the coroutine across the wait; a
// reference to the caller's temporary models would dangle.
engine::Task SongSearcher::ResetListRoutine(engine::Ref<ui::ScrollViewMultiplePrefabs> list, CardModels models) {
    co_await engine::NextFrame();
    ui::ScrollViewMultiplePrefabs* view = list.Get();
    if (view == nullptr || view->Data() == nullptr) co_return;
    view->Data()->ResetItems(std::move(models));
}

void SongSearcher::StartOnRoot(engine::Task task) {
    if (ui::UIRoot* root = ui::UIRoot::Existing()) root->StartTask(std::move(task));
}

void SongSearcher::Bind(engine::GameObject* field, engine::GameObject* list, engine::GameObject* clear,
                        std::function<void(const std::string&)> onChange) {
    field_ = field != nullptr ? field->GetComponent<engine::ui::InputField>() : nullptr;
    list_ = list != nullptr ? list->GetComponent<ui::ScrollViewMultiplePrefabs>() : nullptr;
    clear_ = clear;
    if (engine::ui::InputField* input = field_.Get()) input->onValueChanged.AddListener(std::move(onChange), this);
    // The handler keeps a bare `this`, so the searcher must stay at its address for as long as the
    // control can be clicked.
    if (clear != nullptr) ui::EventTriggerListener::Get(clear)->onPointerClick = [this](engine::ui::PointerEventData&) { Clear(); };
}

void SongSearcher::Search(std::string_view text) {
    resultSongs_ = Matches(text);
    const SongVec popular = GetMostPopularList();
    // Nothing is removed as a duplicate: a popular song that also matches stands in the result
    // twice.
    resultSongs_.insert(resultSongs_.end(), popular.begin(), popular.end());
    StartOnRoot(ResetListRoutine(list_, Models(resultSongs_)));
}

void SongSearcher::Clear() {
    // The result songs and the list stay untouched here; they change only if the bound `onChange`
    // calls Search.
    if (engine::ui::InputField* input = field_.Get()) input->SetText(std::string(str::kSearchDefaultText));
}

}  // namespace screens
