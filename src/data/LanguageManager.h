#pragma once
// src/data/LanguageManager.h — every text the player reads, looked up by key in the chosen
// language.
//
// The language table is a grid table: the header holds the key column ("Key") and one column a
// language id (a SystemLanguage name), the next line the languages' display names, and every
// further line one key with its text in each language. Initialize loads the chosen language's
// column into a key-to-text map and tells the listeners of OnLanguageChange (and the bus) that
// the texts changed. Until a load has succeeded, and for keys the table lacks, a look-up answers
// the key itself.
//
// Texts of the right-to-left language are turned into display form when they load (joined letter
// forms in visual order, engine::ui::RtlText), because the interface draws characters in the
// order it is given; "{0}" placeholders come through, so such texts still format.
//
// Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "src/core/Singleton.h"
#include "src/data/ConfigTable.h"
#include "src/data/Fields.h"

namespace data {

// A declared record of the language table's shape; its key is always 0 and nothing reads it.
class Languages : public TableRecord {
public:
    std::string ID;
    std::string Text;

    TABLE_FIELDS(Languages, ID, Text)
    int Key() override { return 0; }
};

class LanguageManager : public core::Singleton<LanguageManager> {
public:
    LanguageManager();

    // Loads the texts of a language from a grid table; an empty id takes GameState::Language().
    // A table that does not load, or holds a key twice, leaves the current texts in place
    // (logged). An id the table lacks loads the default language instead (logged).
    void Initialize(std::string_view tableName, std::string_view languageId);
    // Initialize with the language table and the saved language.
    void InitLanguage();
    std::string TableName() const;

    std::string Name(std::string_view key) const;
    // The key's text used as a "{0}" pattern with the values.
    template <typename... Args>
    std::string Name(std::string_view key, const Args&... values) const {
        const std::string format = FormatOf(key);
        if constexpr (sizeof...(Args) == 0) {
            return engine::Format(format);
        } else {
            return engine::Format(format, values...);
        }
    }

    const std::vector<std::string>& SupportedList() const { return supportedList_; }
    const std::vector<std::string>& SupportedListShow() const { return supportedListShow_; }
    // The language whose texts are loaded; empty before the first load.
    const std::string& LoadedLanguage() const { return loadedLanguage_; }

    engine::Event<> OnLanguageChange;

private:
    // The pattern of Name(key, values): right-to-left patterns get their placeholders repaired.
    std::string FormatOf(std::string_view key) const;

    std::optional<std::unordered_map<std::string, std::string>> texts_;
    std::vector<std::string> supportedList_;
    std::vector<std::string> supportedListShow_;
    std::string loadedLanguage_;
    std::string defaultLanguage_;
    std::string keyColumnHeader_;
};

// The shortcut windows use to look a key up.
class TextLookup {
public:
    static std::string Name(std::string_view key) { return LanguageManager::Instance().Name(key); }
    template <typename... Args>
    static std::string Name(std::string_view key, const Args&... values) {
        return LanguageManager::Instance().Name(key, values...);
    }
};

}  // namespace data
