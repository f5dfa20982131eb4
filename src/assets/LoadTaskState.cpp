/*
 * Formats the resource loader's counters, turns them into a fraction and resets them from its
 * current load.
 */
#include "src/assets/LoadTaskState.h"

#include "src/assets/AssetStrings.h"
#include "src/assets/ResourceLoader.h"

namespace assets {

std::string LoadTaskState::ToString() const {
    return std::to_string(downloadcount) + std::string(str::kPathSeparator) + std::to_string(taskcount);
}

void LoadTaskState::Clear() {
    const ResourceLoader& loader = ResourceLoader::Instance();
    taskcount = loader.taskCount() + loader.runnerCount();
    downloadcount = loader.runnerCount();
}

float LoadTaskState::DoneFraction() const {
    if (taskcount == 0) return 1.0f;
    // Casting before dividing gives 0.25 for 1 of 4, where integer division would give 0.
    return static_cast<float>(downloadcount) / static_cast<float>(taskcount);
}

}  // namespace assets
