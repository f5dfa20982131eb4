#pragma once
// src/diy/analysis/ReadOnlyDictionary.h — a read-only view over an ordered map.
//
// The view shows the map's current contents; it never copies. Made without a map it views an
// empty one of its own. Readers on another thread than the writer must wait until the writer is
// done (the analysis driver only hands results out after its worker has ended).

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace diy::analysis {

template <typename K, typename V>
class ReadOnlyDictionary {
public:
    using Map = std::map<K, V>;

    ReadOnlyDictionary() : map_(std::make_shared<Map>()) {}
    explicit ReadOnlyDictionary(std::shared_ptr<const Map> map) : map_(map ? std::move(map) : std::make_shared<Map>()) {}

    // Throws std::out_of_range for a missing key, like the map.
    const V& operator[](const K& key) const { return map_->at(key); }
    bool TryGetValue(const K& key, V& out) const {
        const auto it = map_->find(key);
        if (it == map_->end()) return false;
        out = it->second;
        return true;
    }
    const V* Find(const K& key) const {
        const auto it = map_->find(key);
        return it == map_->end() ? nullptr : &it->second;
    }
    bool ContainsKey(const K& key) const { return map_->count(key) != 0; }
    int Count() const { return static_cast<int>(map_->size()); }
    bool IsReadOnly() const { return true; }
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(map_->size());
        for (const auto& [k, v] : *map_) keys.push_back(k);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(map_->size());
        for (const auto& [k, v] : *map_) values.push_back(v);
        return values;
    }
    typename Map::const_iterator begin() const { return map_->begin(); }
    typename Map::const_iterator end() const { return map_->end(); }
    const Map& map() const { return *map_; }

private:
    std::shared_ptr<const Map> map_;
};

}  // namespace diy::analysis
