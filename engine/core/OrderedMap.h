#pragma once
// engine/core/OrderedMap.h — a map that remembers the order in which keys were first added.
//
// Entries live in one vector of (key, value) pairs in insertion order, with a hash index from
// key to position beside it: lookups are O(1) on average, iteration walks the vector, and
// Erase is O(n) because the entries behind the erased one move up to keep their order.
// Assigning a new value to an existing key keeps the key's place.
//
// The index is an open-addressed table of positions (each key's hash kept beside its entry), so a
// key is stored once and adding an entry allocates nothing but the vectors' growth: maps of
// thousands of entries are built at every start.
//
// Lifetime: pointers, references and iterators into the map stay valid until the next
// insertion or erase (like std::vector's). Iteration may change values, never keys: the index
// would no longer find them.
//
// No internal locking: one thread at a time, or readers only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <typename K, typename V, typename Hash = std::hash<K>, typename Equal = std::equal_to<K>>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    std::size_t Size() const { return entries_.size(); }  // number of entries
    bool Empty() const { return entries_.empty(); }       // true when there are none
    void Clear() {                                         // removes every entry
        entries_.clear();
        hashes_.clear();
        slots_.clear();
    }
    // Makes room for `count` entries without growing again.
    void Reserve(std::size_t count) {
        entries_.reserve(count);
        hashes_.reserve(count);
        if (SlotCountFor(count) > slots_.size()) Rehash(SlotCountFor(count));
    }

    bool Contains(const K& key) const { return Position(key) != kNone; }  // key present?

    // The value of the key, or nullptr when the key is absent.
    V* Find(const K& key) {
        const std::size_t at = Position(key);
        return at == kNone ? nullptr : &entries_[at].second;
    }
    const V* Find(const K& key) const {
        const std::size_t at = Position(key);
        return at == kNone ? nullptr : &entries_[at].second;
    }

    // For text keys: the value of a key given as a view, without making a string of it.
    template <typename Q = K>
        requires std::is_same_v<Q, std::string> && std::is_same_v<Hash, std::hash<std::string>>
    const V* FindView(std::string_view key) const {
        const std::size_t at = Position(key, std::hash<std::string_view>{}(key));
        return at == kNone ? nullptr : &entries_[at].second;
    }

    // Adds the entry at the end; false (and the map unchanged) when the key is present.
    bool Insert(const K& key, V value) {
        if (Contains(key)) return false;
        Append(key, std::move(value));
        return true;
    }

    // Sets the key's value: in place when present, else as a new last entry. True when added.
    bool Assign(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return false;
        }
        Append(key, std::move(value));
        return true;
    }

    // The same, taking the key's storage when it is added.
    bool Assign(K&& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return false;
        }
        Append(std::move(key), std::move(value));
        return true;
    }

    // The key's value, adding a default-constructed one at the end when the key is absent.
    V& operator[](const K& key) {
        if (V* existing = Find(key)) return *existing;
        Append(key, V{});
        return entries_.back().second;
    }

    // Removes the key's entry, keeping the order of the others; false when the key is absent.
    bool Erase(const K& key) {
        const std::size_t position = Position(key);
        if (position == kNone) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        hashes_.erase(hashes_.begin() + static_cast<std::ptrdiff_t>(position));
        // Every later position moved: the table is rebuilt (Erase is O(n) in any case).
        Rehash(slots_.size());
        return true;
    }

    // Entries in insertion order.
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // A slot holds position + 1; 0 is empty.
    using Slot = std::uint32_t;

    // Slots for `count` entries at a load of at most one half (a power of two, at least 8).
    static std::size_t SlotCountFor(std::size_t count) {
        std::size_t slots = 8;
        while (slots < count * 2) slots *= 2;
        return slots;
    }

    std::size_t Position(const K& key) const { return slots_.empty() ? kNone : Position(key, Hash{}(key)); }

    // `hash` is Hash of the key that `key` stands for (a K, or a view of one).
    template <typename Q>
    std::size_t Position(const Q& key, std::size_t hash) const {
        if (slots_.empty()) return kNone;
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot slot = slots_[i];
            if (slot == 0) return kNone;
            const std::size_t at = slot - 1;
            if (hashes_[at] == hash && entries_[at].first == key) return at;
        }
    }

    void Place(std::size_t position) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = hashes_[position] & mask;
        while (slots_[i] != 0) i = (i + 1) & mask;
        slots_[i] = static_cast<Slot>(position + 1);
    }

    void Rehash(std::size_t slotCount) {
        slots_.assign(slotCount, 0);
        for (std::size_t position = 0; position < entries_.size(); ++position) Place(position);
    }

    template <typename Key>
    void Append(Key&& key, V value) {
        const std::size_t hash = Hash{}(key);
        entries_.emplace_back(std::forward<Key>(key), std::move(value));
        try {
            hashes_.push_back(hash);
            if (SlotCountFor(entries_.size()) > slots_.size()) {
                Rehash(SlotCountFor(entries_.size()));
            } else {
                Place(entries_.size() - 1);
            }
        } catch (...) {
            // An entry the index cannot find must not stay.
            if (hashes_.size() == entries_.size()) hashes_.pop_back();
            entries_.pop_back();
            Rehash(slots_.size());
            throw;
        }
    }

    std::vector<Entry> entries_;
    std::vector<std::size_t> hashes_;
    std::vector<Slot> slots_;
};

}  // namespace engine
