#pragma once
// src/assets/LoadTaskState.h — the resource loader's two task counters.

#include <string>

namespace assets {

class LoadTaskState {
public:
    // Tasks counted so far: one per new download task and per new load task.
    int taskcount = 0;
    // Finished tasks: one per completed request and per finished load task.
    int downloadcount = 0;

    // "<downloadcount>/<taskcount>".
    std::string ToString() const;
    // Starts counting afresh from what the resource loader holds now: taskcount = queued +
    // running requests, downloadcount = running requests.
    void Clear();
    // downloadcount / taskcount; 1 when nothing was counted (nothing left to do).
    float DoneFraction() const;
};

}  // namespace assets
