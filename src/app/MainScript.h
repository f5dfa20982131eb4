#pragma once
// src/app/MainScript.h — the start-up component: what the game data asks of it.
//
// isTableInited turns true once the start-up has loaded all text tables. IsNoFirstGame answers,
// for the whole run, whether an earlier run of the application has started before: its first
// read looks at a saved day of the year (0 when never saved) and saves today's.

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "src/data/DataStrings.h"

namespace app {

class MainScript {
public:
    static inline bool isTableInited = false;

    static bool IsNoFirstGame() {
        if (!noFirstGameRead_) {
            noFirstGameRead_ = true;
            noFirstGame_ = engine::Prefs::GetInt(data::str::kKeyFirstGameDay, 0) > 0;
            const engine::DateTime today = engine::DateTime::FromTimePoint(engine::Time::Now());
            engine::Prefs::SetInt(data::str::kKeyFirstGameDay, today.DayOfYear());
        }
        return noFirstGame_;
    }

private:
    static inline bool noFirstGameRead_ = false;
    static inline bool noFirstGame_ = false;
};

}  // namespace app
