#pragma once
// src/app/MainScript.h — the start-up component: lives for the whole run, starts the resource
// update, then the initialisation sequence, and runs the daily reset on each new calendar day.
//
//     app::MainScript::Instance()->StartUpdateBackground();   // once, early in start-up
//
// The resource update calls UpdateFinish when it ends; the initialisation sequence then runs as a
// task on this component. isTableInited turns true once it has loaded all text tables.
// IsNoFirstGame answers, for the whole run, whether an earlier run of the application has started
// before: its first read looks at a saved day of the year (0 when never saved) and saves today's.
// Main thread only.

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/core/TypeImpl.h"
#include "src/core/BehaviourSingleton.h"

namespace app {

class MainScript : public core::BehaviourSingleton<MainScript> {
    ENGINE_COMPONENT(MainScript)
public:
    // Counts the day's start, records the start time and takes the update settings.
    void Init() override;

    // Starts the resource update: with the server check only while CheckUpdate is set and the
    // device has a network.
    void StartUpdateBackground();
    // Called by the resource update when it ends: starts the initialisation sequence.
    void UpdateFinish();

    // On a new day stamp (year * 1000 + day of the year) runs the daily reset and saves the stamp;
    // then makes sure an install date is saved.
    static void CheckNewDay();
    // The daily reset of the game state's daily values.
    static void ResetDailyData();

    static bool IsNoFirstGame();

    void OnApplicationPause(bool paused) override;

    static inline bool isTableInited = false;

    std::string RemoteUrl;              // the server's address, "{0}" standing for a file's path
    std::vector<std::string> ResGroup;  // the main group, then the second
    int MaxTaskCount = 5;
    bool CheckUpdate = true;

private:
    engine::Task InitSequence();
    // Real time since Init, in whole milliseconds.
    long long ElapsedMilliseconds() const;

    std::chrono::steady_clock::time_point startTime_ = std::chrono::steady_clock::now();

    static inline bool noFirstGameRead_ = false;
    static inline bool noFirstGame_ = false;
};

}  // namespace app
