#pragma once
// src/data/AccountHolder.h — the in-memory records of a player account and of a named event.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "src/core/Singleton.h"

namespace data {

// A named event with text parameters (never missing: empty when none are given).
class EventRecord {
public:
    explicit EventRecord(std::string name) : eventName(std::move(name)) {}
    EventRecord(std::string name, std::string key, std::string value)
        : eventName(std::move(name)), eventParams{{std::move(key), std::move(value)}} {}
    EventRecord(std::string name, std::optional<std::map<std::string, std::string>> params)
        : eventName(std::move(name)), eventParams(params ? std::move(*params) : std::map<std::string, std::string>{}) {}

    std::string eventName;
    std::map<std::string, std::string> eventParams;
};

class AccountRecord {
public:
    std::string authId;
    std::string gpId;
    std::string fbId;
    std::string nickName;
    std::map<std::string, int> scores;  // by board
    std::map<std::string, int> ranks;   // by board
    std::string createdData;
    std::string lastLoginData;
    std::string gameData;
    std::string profileKey;

    // Nothing is sent or saved: the account lives in memory only.
    void UserData() {}
    void SaveData() {}
};

class AccountHolder : public core::Singleton<AccountHolder> {
public:
    void OnPlayerData(std::shared_ptr<AccountRecord> record) { data_ = std::move(record); }
    void ClearAll() { data_.reset(); }
    // The stored record, or null.
    const std::shared_ptr<AccountRecord>& Data() const { return data_; }

private:
    std::shared_ptr<AccountRecord> data_;
};

}  // namespace data
