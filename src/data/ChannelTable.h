#pragma once
// src/data/ChannelTable.h — distribution channels and the player's channel, drawn once by share.
//
// A new player draws a channel by the `Percent` shares; when the table changes in a later
// version, a player whose channel no longer has an existing-player share draws again by
// `PercentOldUser`. The channel, the table's signature and the version that drew are saved.

#include <string>

#include "src/data/ConfigTable.h"
#include "src/data/DataStrings.h"
#include "src/data/Fields.h"

namespace data {

class ChannelData : public TableRecord {
public:
    int Id = 0;
    std::string Name;
    float Percent = 0.0f;         // share of new players
    float PercentOldUser = 0.0f;  // share of existing players when the table changes

    TABLE_FIELDS(ChannelData, Id, Name, Percent, PercentOldUser)
    int Key() override { return Id; }
};

class ChannelTable : public ConfigTable<ChannelData, ChannelTable> {
public:
    ChannelTable() { LoadTable(); }
    std::string TableName() override { return std::string(str::kTableChannel); }

    // The player's channel name, drawing one when needed (empty when the table is empty).
    std::string GetChannel();
    // One log line a record: its name and both shares.
    void ShowText() const;

private:
    // Whether the table's signature changed since the last run; answers only once a run.
    bool IsTableChanged();
    void DrawForNewPlayer();
    void DrawForExistingPlayer();

    bool changeTested_ = false;
};

}  // namespace data
