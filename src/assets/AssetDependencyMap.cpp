/*
 * Fills static tables from JSON text assets and answers lookups by unit or window from them. Init
 * does the reading and the merging of reflected units; the getters only copy names out and put a
 * path prefix in front. They share the static maps and lists, so results reflect the last Init,
 * and a pointer from Find lasts only until the next one.
 */
#include "src/assets/AssetDependencyMap.h"

#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "src/assets/AssetStrings.h"
#include "src/core/GameLog.h"

namespace assets {

namespace {

// The parsed JSON of one table, or null (logged).
nlohmann::json ReadTable(std::string_view fileName) {
    // The table names carry no extension, giving for example Config/AssetMap/dependencyMap.
    const std::string path = std::string(str::kDependencyMapFolder) + std::string(fileName);
    std::string error;
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(
        engine::Resources::TryLoad(path, engine::TextAsset::StaticKind(), error));
    if (!text) {
        core::GameLog::Warn(str::kWarnDependencyTable, path, error);
        // Becomes a JSON null, which is neither object nor array, so Init skips the table and
        // Names returns an empty list.
        return nullptr;
    }
    std::string why;
    auto doc = engine::ParseJson(text->Text(), &why);
    if (!doc) {
        core::GameLog::Warn(str::kWarnDependencyTable, path, why);
        return nullptr;
    }
    return std::move(*doc);
}

// Anything but an array gives an empty list, and elements that are not strings are dropped: ["a",
// 5, "b"] gives a, b.
std::vector<std::string> Names(const nlohmann::json& value) {
    std::vector<std::string> names;
    if (!value.is_array()) return names;
    for (const auto& item : value) {
        if (item.is_string()) names.push_back(item.get<std::string>());
    }
    return names;
}

std::vector<std::string> Prefixed(std::string_view prefix, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    out.reserve(names.size());
    for (const std::string& name : names) out.push_back(std::string(prefix) + name);
    return out;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& from) { to.insert(to.end(), from.begin(), from.end()); }

}  // namespace

void AssetDependencyMap::Init() {
    // The maps are filled entry by entry, so old entries must go first; the three common lists are
    // replaced whole by assignment.
    dependencyMap.clear();
    guiModuleMap.clear();
    if (auto doc = ReadTable(str::kDependencyMapFile); doc.is_object()) {
        for (const auto& [id, item] : doc.items()) {
            // value() throws on anything but an object, so a malformed entry is passed over before
            // it is called.
            if (!item.is_object()) continue;
            AssetReflectRecord record;
            record.characters = Names(item.value("characters", nlohmann::json::array()));
            record.effect = Names(item.value("effect", nlohmann::json::array()));
            record.sound = Names(item.value("sound", nlohmann::json::array()));
            if (item.contains("reflectId") && item["reflectId"].is_string()) record.reflectId = item["reflectId"].get<std::string>();
            dependencyMap[id] = std::move(record);
        }
    }
    if (auto doc = ReadTable(str::kGuiModuleMapFile); doc.is_object()) {
        for (const auto& [window, modules] : doc.items()) guiModuleMap[window] = Names(modules);
    }
    commonEffects = Names(ReadTable(str::kCommonEffectsFile));
    commonSounds = Names(ReadTable(str::kCommonSoundsFile));
    commonGUIs = Names(ReadTable(str::kCommonGUIsFile));

    // The lists of the units named before the merge: a reflected unit's own reflection is not
    // followed, so the order of the map does not change the result.
    const auto original = dependencyMap;
    // Say unit 1 has effect a and reflects 2, which has effect b and reflects 3, which has c. Unit
    // 1 ends with a, b and unit 2 with b, c. Names found in both lists are kept twice.
    for (auto& [id, record] : dependencyMap) {
        if (record.reflectId.empty()) continue;
        auto it = original.find(record.reflectId);
        if (it == original.end()) {
            // The unit keeps its own lists.
            core::GameLog::Warn(str::kWarnUnknownReflect, id, record.reflectId);
            continue;
        }
        Append(record.characters, it->second.characters);
        Append(record.effect, it->second.effect);
        Append(record.sound, it->second.sound);
    }
    // Only the common lists are lowered; the names of units and modules keep their spelling. Hit_A
    // in commonEffects comes back as effects/hit_a.
    for (auto* list : {&commonEffects, &commonSounds, &commonGUIs}) {
        for (std::string& name : *list) name = engine::ToLowerAscii(name);
    }
}

// Points into the map itself, merged lists included, so the caller neither owns nor frees it.
const AssetReflectRecord* AssetDependencyMap::Find(const std::string& id) {
    auto it = dependencyMap.find(id);
    return it == dependencyMap.end() ? nullptr : &it->second;
}

std::vector<std::string> AssetDependencyMap::GetCommonEffects() { return Prefixed(str::kEffectBasePath, commonEffects); }

std::vector<std::string> AssetDependencyMap::GetCommonSounds() { return Prefixed(str::kAudioBasePath, commonSounds); }

// An unknown unit gives an empty list without a warning, unlike GetRelativeModules.
std::vector<std::string> AssetDependencyMap::GetRelativeEffects(const std::string& id) {
    const AssetReflectRecord* record = Find(id);
    return record ? Prefixed(str::kEffectBasePath, record->effect) : std::vector<std::string>{};
}

std::vector<std::string> AssetDependencyMap::GetRelativeSounds(const std::string& id) {
    const AssetReflectRecord* record = Find(id);
    return record ? Prefixed(str::kAudioBasePath, record->sound) : std::vector<std::string>{};
}

std::vector<std::string> AssetDependencyMap::GetRelativeModules(const std::string& windowName) {
    auto it = guiModuleMap.find(windowName);
    if (it == guiModuleMap.end()) {
        core::GameLog::Warn(str::kWarnNoModules, windowName);
        return {};
    }
    return Prefixed(str::kModulePrefix, it->second);
}

std::vector<std::string> AssetDependencyMap::GetRelativeCharacters(const std::string& /*id*/,
                                                                   std::vector<std::string>& relativeUnits) {
    relativeUnits.clear();
    return {};
}

}  // namespace assets
