#pragma once
// engine/core/OrderedMap.h — a map that remembers the order in which keys were first added.
//
// Entries live in one vector of (key, value) pairs in insertion order, with a hash index from
// key to position beside it: lookups are O(1) on average, iteration walks the vector, and
// Erase is O(n) because the entries behind the erased one move up to keep their order.
// Assigning a new value to an existing key keeps the key's place.
//
// Lifetime: pointers, references and iterators into the map stay valid until the next
// insertion or erase (like std::vector's). Iteration may change values, never keys: the index
// would no longer find them.
//
// No internal locking: one thread at a time, or readers only.

#include <cstddef>
#include <functional>
#include <unordered_map>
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
        index_.clear();
    }

    bool Contains(const K& key) const { return index_.find(key) != index_.end(); }  // key present?

    // The value of the key, or nullptr when the key is absent.
    V* Find(const K& key) {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* Find(const K& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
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

    // The key's value, adding a default-constructed one at the end when the key is absent.
    V& operator[](const K& key) {
        if (V* existing = Find(key)) return *existing;
        Append(key, V{});
        return entries_.back().second;
    }

    // Removes the key's entry, keeping the order of the others; false when the key is absent.
    bool Erase(const K& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) return false;
        const std::size_t position = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < entries_.size(); ++i) index_[entries_[i].first] = i;
        return true;
    }

    // Entries in insertion order.
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

private:
    void Append(const K& key, V value) {
        entries_.emplace_back(key, std::move(value));
        try {
            index_.emplace(key, entries_.size() - 1);
        } catch (...) {
            entries_.pop_back();  // an entry the index cannot find must not stay
            throw;
        }
    }

    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t, Hash, Equal> index_;
};

}  // namespace engine
