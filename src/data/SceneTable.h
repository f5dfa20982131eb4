#pragma once
// src/data/SceneTable.h — the level environments with their obstacles and layout numbers.

#include <string>
#include <vector>

#include "src/data/ConfigTable.h"
#include "src/data/DataStrings.h"
#include "src/data/Fields.h"

namespace data {

class SceneData : public TableRecord {
public:
    int Id = 0;
    std::string Name;
    std::string ObstacleNames;  // separated by "|"
    int MinFireworkTime = 0;
    int MaxFireworkTime = 0;
    int RoadWidth = 0;
    int PerfectAreaX = 0;
    int PerfectAreaRate = 0;
    int PerfectAreaRateView = 0;
    int FrontDistance = 0;
    int BehindDistance = 0;
    int SceneDelay = 0;
    std::string NameToView;  // display name
    std::string IconName;
    std::string IconNameSpecial;  // shown for a scene reward
    int LockType = 0;
    int LockNum = 0;

    TABLE_FIELDS(SceneData, Id, Name, ObstacleNames, MinFireworkTime, MaxFireworkTime, RoadWidth, PerfectAreaX,
                 PerfectAreaRate, PerfectAreaRateView, FrontDistance, BehindDistance, SceneDelay, NameToView,
                 IconName, IconNameSpecial, LockType, LockNum)
    int Key() override { return Id; }

    // ObstacleNames split at "|", empty names kept.
    std::vector<std::string> Obstacles() const;
    // Saved unlock flag.
    bool IsUnlock() const;
    void SetIsUnlock(bool value);
};

class SceneTable : public ConfigTable<SceneData, SceneTable> {
public:
    SceneTable() { LoadTable(); }
    std::string TableName() override { return std::string(str::kTableScene); }
};

}  // namespace data
