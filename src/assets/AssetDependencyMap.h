#pragma once
// src/assets/AssetDependencyMap.h — which characters, effects and sounds belong to a unit, and the
// common effects, sounds and interface modules.
//
// Five JSON text assets under Config/AssetMap/ are read by Init (nothing calls it by default; the
// maps are empty until it runs):
//   dependencyMap  {"<unit id>": {"characters": [...], "effect": [...], "sound": [...],
//                                 "reflectId": "<unit id>"}}
//   guiModuleMap   {"<window name>": ["<module>", ...]}
//   commonEffects, commonSounds, commonGUIs   ["<name>", ...]
// A unit with a reflectId also gets the lists of that unit. Names come back with the prefix of
// their kind (the effect or audio loader's base path, the module prefix). Main thread only.

#include <map>
#include <string>
#include <vector>

namespace assets {

struct AssetReflectRecord {
    std::vector<std::string> characters;
    std::vector<std::string> effect;
    std::vector<std::string> sound;
    std::string reflectId;
};

class AssetDependencyMap {
public:
    // Reads the five tables (a missing or malformed one is logged and stays empty).
    static void Init();

    static std::vector<std::string> GetCommonEffects();
    static std::vector<std::string> GetCommonSounds();
    // Empty for a unit the map does not hold.
    static std::vector<std::string> GetRelativeEffects(const std::string& id);
    static std::vector<std::string> GetRelativeSounds(const std::string& id);
    // Empty, after a warning, for a window the map does not hold.
    static std::vector<std::string> GetRelativeModules(const std::string& windowName);
    // Always empty; `relativeUnits` is emptied too.
    static std::vector<std::string> GetRelativeCharacters(const std::string& id, std::vector<std::string>& relativeUnits);

    // The record of a unit, or null.
    static const AssetReflectRecord* Find(const std::string& id);

    static inline std::map<std::string, AssetReflectRecord> dependencyMap;
    static inline std::map<std::string, std::vector<std::string>> guiModuleMap;
    static inline std::vector<std::string> commonEffects;
    static inline std::vector<std::string> commonSounds;
    static inline std::vector<std::string> commonGUIs;
};

}  // namespace assets
