#pragma once
// src/data/GroupThemeTable.h — the colour theme of each song group.

#include <string>

#include "src/data/ConfigTable.h"
#include "src/data/DataStrings.h"
#include "src/data/Fields.h"

namespace data {

class GroupThemeData : public TableRecord {
public:
    int GroupId = 0;  // song group id
    int ThemeId = 0;  // theme index

    TABLE_FIELDS(GroupThemeData, GroupId, ThemeId)
    int Key() override { return GroupId; }
};

class GroupThemeTable : public ConfigTable<GroupThemeData, GroupThemeTable> {
public:
    GroupThemeTable() { LoadTable(); }
    std::string TableName() override { return std::string(str::kTableGroupTheme); }
};

}  // namespace data
