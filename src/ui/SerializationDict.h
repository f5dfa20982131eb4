/*
 * Keeps an ordered map beside two parallel vectors, the form a template is read into. The two are
 * not linked: edits to the map reach the vectors only through SyncSerializationKeysAndValues, and
 * loaded vectors reach the map only through Deserialize. The FieldTraits specialisations let the
 * engine clone and read both the dictionary and the shared events it can hold.
 */
#pragma once
// src/ui/SerializationDict.h — a dictionary a template can carry: the dictionary itself plus two
// arrays (keys, values) that the template stores. Deserialize rebuilds the dictionary from the
// arrays; SyncSerializationKeysAndValues writes it back into them.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/PersistentEvent.h"
#include "engine/content/Texture.h"
#include "engine/core/TypeImpl.h"

namespace ui {

template <typename K, typename V>
class SerializationDict {
public:
    using Map = std::map<K, V>;
    std::vector<K> serializationKeys;
    std::vector<V> serializationValues;

    // Pairs the arrays up to the shorter one; a repeated key keeps its last value.
    void Deserialize() {
        dict_.clear();
        const std::size_t n = std::min(serializationKeys.size(), serializationValues.size());
        // Keys {a, b, a} with values {1, 2, 3, 4} give n = 3: the third pair overwrites the first,
        // leaving a = 3 and b = 2, and the value 4 is dropped.
        for (std::size_t i = 0; i < n; ++i) dict_[serializationKeys[i]] = serializationValues[i];
    }
    // Derives every key from its value, replacing whatever keys were there; the map stays as it
    // was until Deserialize runs.
    void SetSerializationKeys(const std::function<K(const V&)>& keyOf) {
        serializationKeys.resize(serializationValues.size());
        for (std::size_t i = 0; i < serializationValues.size(); ++i) serializationKeys[i] = keyOf(serializationValues[i]);
    }
    void SyncSerializationKeysAndValues() {
        serializationKeys.clear();
        serializationValues.clear();
        // The map iterates in ascending key order, so the vectors come out sorted by key rather
        // than in their loaded order.
        for (const auto& [k, v] : dict_) {
            serializationKeys.push_back(k);
            serializationValues.push_back(v);
        }
    }

    typename Map::iterator find(const K& k) { return dict_.find(k); }
    typename Map::const_iterator find(const K& k) const { return dict_.find(k); }
    typename Map::iterator begin() { return dict_.begin(); }
    typename Map::iterator end() { return dict_.end(); }
    typename Map::const_iterator begin() const { return dict_.begin(); }
    typename Map::const_iterator end() const { return dict_.end(); }
    // Inserts a default-made value when the key is absent; use find for a lookup that must not add
    // entries.
    V& operator[](const K& k) { return dict_[k]; }
    std::size_t size() const { return dict_.size(); }
    bool empty() const { return dict_.empty(); }
    void clear() { dict_.clear(); }
    std::size_t erase(const K& k) { return dict_.erase(k); }

private:
    Map dict_;
};

// A template's event with no arguments, shared so the dictionary can hold it.
using SharedEvent = std::shared_ptr<engine::PersistentEvent<>>;

using SerializationSpriteDict = SerializationDict<std::string, std::shared_ptr<engine::Sprite>>;
using SerializationEventDict = SerializationDict<std::string, SharedEvent>;

}  // namespace ui

namespace engine {

template <>
struct FieldTraits<::ui::SharedEvent> {
    static const char* Name() { return "event"; }
    static void Copy(::ui::SharedEvent& dst, const ::ui::SharedEvent& src, const CloneMap& map) {
        // A new event for each copy keeps the clone from sharing one event object with its source;
        // a null source becomes an empty event, not null.
        dst = std::make_shared<PersistentEvent<>>();
        if (src) FieldTraits<PersistentEvent<>>::Copy(*dst, *src, map);
    }
    static bool Read(::ui::SharedEvent& dst, const nlohmann::json& j, FieldReader& reader, std::string& error) {
        // Reading into a temporary leaves dst untouched on failure.
        auto e = std::make_shared<PersistentEvent<>>();
        if (!FieldTraits<PersistentEvent<>>::Read(*e, j, reader, error)) return false;
        dst = std::move(e);
        return true;
    }
};

// In a template: {"serializationKeys": [...], "serializationValues": [...]}; the owner calls
// Deserialize after loading.
template <typename K, typename V>
struct FieldTraits<::ui::SerializationDict<K, V>> {
    static const char* Name() { return "dictionary"; }
    static void Copy(::ui::SerializationDict<K, V>& dst, const ::ui::SerializationDict<K, V>& src, const CloneMap& map) {
        FieldTraits<std::vector<K>>::Copy(dst.serializationKeys, src.serializationKeys, map);
        FieldTraits<std::vector<V>>::Copy(dst.serializationValues, src.serializationValues, map);
        dst.clear();
        // The map is cloned entry by entry as well, so a clone of a deserialized dictionary is
        // usable at once and map edits not yet synced carry over.
        for (const auto& [k, v] : src) FieldTraits<V>::Copy(dst[k], v, map);
    }
    static bool Read(::ui::SerializationDict<K, V>& dst, const nlohmann::json& j, FieldReader& reader, std::string& error) {
        if (!j.is_object()) {
            error = "expected an object with serializationKeys and serializationValues";
            return false;
        }
        // A missing array is no error and leaves that vector as it was. Only the vectors are
        // filled here, not the map.
        if (auto it = j.find("serializationKeys"); it != j.end()) {
            if (!FieldTraits<std::vector<K>>::Read(dst.serializationKeys, *it, reader, error)) return false;
        }
        if (auto it = j.find("serializationValues"); it != j.end()) {
            if (!FieldTraits<std::vector<V>>::Read(dst.serializationValues, *it, reader, error)) return false;
        }
        return true;
    }
};

}  // namespace engine
