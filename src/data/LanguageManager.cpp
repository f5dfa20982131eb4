/*
 * Loads one language column of a grid table into a key-to-text map and answers text look-ups from
 * it. Initialize gathers everything in local variables and moves it into the members at the end,
 * so an early return leaves the previous language fully usable. Listeners are told after that
 * move, because they look their texts up again while being called.
 */
#include "src/data/LanguageManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/RtlText.h"
#include "src/core/EventNames.h"
#include "src/core/GameLog.h"
#include "src/core/MessageDispatcher.h"
#include "src/data/DataStrings.h"
#include "src/data/GameState.h"
#include "src/data/SystemLanguage.h"
#include "src/data/TableParser.h"

namespace data {

LanguageManager::LanguageManager()
    : defaultLanguage_(str::kDefaultLanguage), keyColumnHeader_(str::kLanguageKeyColumn) {
    core::GameLog::Debug(str::kLogLanguageManager);
}

std::string LanguageManager::TableName() const { return std::string(str::kTableLanguage); }

void LanguageManager::InitLanguage() { Initialize(TableName(), ""); }

void LanguageManager::Initialize(std::string_view tableName, std::string_view languageId) {
    const std::optional<TableGrid> grid = TableParser::ParseTable(tableName);
    if (!grid) {
        engine::Log::Error(engine::Format(str::kLogLanguageNotLoaded, tableName));
        return;
    }
    // Both lists grow together, so an index into one names the same language in the other.
    std::vector<std::string> supported;
    std::vector<std::string> shown;
    int keyColumn = 0;
    for (int i = 0; i < grid->Columns(); ++i) {
        const std::string* header = grid->Cell(i, 0);
        const std::string_view name = header ? engine::Trim(*header) : std::string_view{};
        if (name.empty()) continue;
        if (name == keyColumnHeader_) {
            keyColumn = i;
            continue;
        }
        supported.emplace_back(name);
        const std::string* display = grid->Cell(i, 1);
        shown.emplace_back(display ? engine::Trim(*display) : std::string_view{});
    }

    // The language is chosen in order: the argument, the saved language, then the device's. Plain
    // Chinese becomes the simplified variant before its name is matched against the headers.
    std::string language(languageId);
    if (language.empty()) language = GameState::Language();
    if (language.empty()) {
        SystemLanguage device = DeviceLanguage();
        if (device == SystemLanguage::Chinese) device = SystemLanguage::ChineseSimplified;
        language = std::string(SystemLanguageName(device));
    }
    auto found = std::find(supported.begin(), supported.end(), language);
    if (found == supported.end()) {
        engine::Log::Warning(engine::Format(str::kLogLanguageUnknown, language, tableName, defaultLanguage_));
        language = defaultLanguage_;
        found = std::find(supported.begin(), supported.end(), language);
    }
    // Zero means no usable column. The +1 steps over the key column, so the key must come first
    // with no blank header before the languages: with Key, English, French, French has list index
    // 1 and column 2.
    const int column = found == supported.end() ? 0 : static_cast<int>(found - supported.begin()) + 1;

    std::unordered_map<std::string, std::string> texts;
    if (column >= 1) {
        for (int row = 1; row < grid->Rows(); ++row) {
            const std::string* key = grid->Cell(keyColumn, row);
            if (key == nullptr || key->empty()) continue;
            // A missing cell still stores its key with an empty text, so Name then answers an
            // empty string and not the key.
            const std::string* cell = grid->Cell(column, row);
            std::string text = cell ? engine::Replace(*cell, str::kLanguageEscape, str::kLanguageEscapeReplacement)
                                    : std::string();
            if (language == str::kRightToLeftLanguage) text = engine::ui::RtlText::Fix(text);
            // emplace refuses a key already present; returning here drops the whole new map and
            // notifies nobody.
            if (!texts.emplace(*key, std::move(text)).second) {
                engine::Log::Error(engine::Format(str::kLogLanguageKeyTwice, tableName, *key, row + 2));
                return;
            }
        }
    }

    texts_ = std::move(texts);
    supportedList_ = std::move(supported);
    supportedListShow_ = std::move(shown);
    loadedLanguage_ = column >= 1 ? language : std::string();
    // The bus message goes out after the event, and only when the event has a listener.
    if (!OnLanguageChange.Empty()) {
        OnLanguageChange.Invoke();
        core::MessageDispatcher::SendMessage(this, core::EventNames::LanguagleChangeUI, std::any(),
                                             core::MessageDelay::IMMEDIATE);
    }
}

// Before the first load the key comes back unchanged; afterwards an unknown key has its join marks
// replaced by the front-space unit.
std::string LanguageManager::Name(std::string_view key) const {
    if (!texts_) return std::string(key);
    if (const auto it = texts_->find(std::string(key)); it != texts_->end()) return it->second;
    return engine::Replace(key, str::kLanguageNameJoin, str::kFrontSpaceUnit);
}

std::string LanguageManager::FormatOf(std::string_view key) const {
    std::string format = Name(key);
    if (GameState::Language() == str::kRightToLeftLanguage) {
        format = engine::Replace(format, str::kRtlPlaceholderBroken1, str::kRtlPlaceholderRepaired1);
        format = engine::Replace(format, str::kRtlPlaceholderBroken2, str::kRtlPlaceholderRepaired1);
        format = engine::Replace(format, str::kRtlPlaceholderBroken3, str::kRtlPlaceholderRepaired2);
    }
    return format;
}

}  // namespace data
