#pragma once
// src/data/ConfigTable.h — the base of every table manager.
//
// A manager is a singleton that reads its text table when it is made, keeps the records in line
// order and finds a record by its integer key:
//
//     class SceneTable : public ConfigTable<SceneData, SceneTable> {
//     public:
//         SceneTable() { LoadTable(); }
//         std::string TableName() override { return std::string(str::kTableScene); }
//     };
//
// A manager's constructor calls LoadTable() itself, so that TableName() and OnRecordLoaded()
// dispatch to the manager (a base constructor would only see the base).
//
// Records are shared objects owned by their table; GetItem hands out a shared handle, so a record
// kept by a caller outlives a later SetRecords or Reload. Key 0 means "no key": such a record is
// in the list and the count but never in the key map. Of two records with one key the later is
// the one GetItem answers.
//
// Failure: a table that does not parse, or whose per-record hook refuses a record, leaves the
// manager empty with an error line naming the table; the game goes on without its content.
// SetRecords and Reload index the records from scratch: no key of a record that is gone remains.
//
// Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "src/core/Singleton.h"
#include "src/data/DataStrings.h"
#include "src/data/TableParser.h"

namespace data {

// The interface of table records: the record's 32-bit key, 0 for none.
class TableRecord {
public:
    virtual ~TableRecord() = default;
    // Not const: a few records settle defaults of their own the first time the table asks.
    virtual int Key() = 0;
};

// What every table manager is, whatever its record type.
class IConfigTable {
public:
    virtual ~IConfigTable() = default;
    // The table's resource name (under resources/Tables/).
    virtual std::string TableName() = 0;
    // Number of records held (0 after a failed load).
    virtual int GetAllCount() const = 0;
};

template <typename T, typename TManager>
class ConfigTable : public core::Singleton<TManager>, public IConfigTable {
public:
    using RecordPtr = std::shared_ptr<T>;

    // The records in line order, key-0 records included (the list itself, not a copy).
    const std::vector<RecordPtr>& TableData() const { return records; }
    const std::vector<RecordPtr>& GetAllItem() const { return records; }
    int GetAllCount() const override { return static_cast<int>(records.size()); }

    // The record of the key, or null when no record has it.
    virtual RecordPtr GetItem(int key) const {
        const auto it = keyMap.find(key);
        return it == keyMap.end() ? nullptr : records[it->second];
    }
    bool ContainsItem(int key) const { return keyMap.find(key) != keyMap.end(); }

    // Reads the records again from another table; false, with the current records kept, when it
    // does not parse.
    bool Reload(std::string_view tableName) {
        auto parsed = TableParser::Parse<T>(tableName);
        if (!parsed) {
            engine::Log::Error(engine::Format(str::kLogTableReloadFailed, tableName));
            return false;
        }
        records = Share(std::move(*parsed));
        RebuildKeyMap(tableName, false);
        return true;
    }
    bool Reload() { return Reload(TableName()); }

protected:
    ConfigTable() = default;

    // Per-record hook, run once for every record with a non-zero key when records are set.
    // False refuses the record (a malformed row): the whole table then fails to load.
    virtual bool OnRecordLoaded(T& /*record*/, int /*index*/) { return true; }

    // The creation step: parse the table named by TableName() and index it.
    void LoadTable() {
        const std::string name = TableName();
        auto parsed = TableParser::Parse<T>(name);
        if (!parsed) {
            Fail(name);
            return;
        }
        records = Share(std::move(*parsed));
        if (!RebuildKeyMap(name, true)) Fail(name);
    }

    // Replaces the records (a filtered list of the current ones) and indexes them again.
    void SetRecords(std::vector<RecordPtr> newRecords) {
        records = std::move(newRecords);
        const std::string name = TableName();
        if (!RebuildKeyMap(name, true)) Fail(name);
    }

    std::vector<RecordPtr> records;
    std::unordered_map<int, std::size_t> keyMap;

private:
    static std::vector<RecordPtr> Share(std::vector<T>&& parsed) {
        std::vector<RecordPtr> shared;
        shared.reserve(parsed.size());
        for (T& record : parsed) shared.push_back(std::make_shared<T>(std::move(record)));
        return shared;
    }

    // Builds the key map from scratch, so that no key of a record that is gone survives.
    bool RebuildKeyMap(std::string_view name, bool runHook) {
        keyMap.clear();
        keyMap.reserve(records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            T& record = *records[i];
            const int key = record.Key();
            if (key == 0) continue;
            if (const auto [it, added] = keyMap.insert_or_assign(key, i); !added) {
                engine::Log::Warning(engine::Format(str::kLogDuplicateKey, name, key, i + 1));
            }
            if (runHook && !OnRecordLoaded(record, static_cast<int>(i))) {
                engine::Log::Error(engine::Format(str::kLogRecordRefused, name, key, i + 1));
                return false;
            }
        }
        return true;
    }

    void Fail(std::string_view name) {
        records.clear();
        keyMap.clear();
        engine::Log::Error(engine::Format(str::kLogTableEmpty, name));
    }
};

}  // namespace data
