/*
 * Builds two pools of hidden rings and shows their members in turn, each pool on its own timer.
 * Start reads the intervals and fills the pools before it starts the two routines, which make
 * their waits from those intervals and index those vectors. A routine only calls Show; the ring
 * then moves and hides by itself.
 */
#include "src/gameplay/LineSpawner.h"

#include "src/gameplay/GameplayConfig.h"
#include "src/gameplay/GameplayStrings.h"

namespace gameplay {

ENGINE_DEFINE_COMPONENT(LineSpawner, engine::Component)

void LineSpawner::Start() {
    circleInterval = ConfigFloat(str::kCfgLineCircleInterval, 0.9f);
    fastInterval = ConfigFloat(str::kCfgLineCircleFastInterval, 5.0f);
    circleLines.clear();
    circleLines.reserve(static_cast<std::size_t>(std::max(circlePoolSize, 0)));
    fastLines.clear();
    fastLines.reserve(static_cast<std::size_t>(std::max(fastPoolSize, 0)));
    BuildCirclePool();
    BuildFastPool();
    StartTask(LineSpawnRoutine());
    StartTask(LineSpawnRoutine2());
}

void LineSpawner::BuildCirclePool() {
    if (!linePrefab) return;
    // Forty pieces at 9 degrees each make up 360; with halfTurn at 3.14 the step is 0.157 radians.
    BuildLinePool<LineCircle, LineShape>(*linePrefab, std::string(str::kLineCircleName), circlePoolSize, 40, circleLines,
                                         2.3f, halfTurn / 180.0f * 9.0f);
}

void LineSpawner::BuildFastPool() {
    if (!line2Prefab) return;
    BuildLinePool<LineCircleFast, LineShape>(*line2Prefab, std::string(str::kLineCircleFastName), fastPoolSize, 30,
                                             fastLines, 0.57f, halfTurn / 180.0f * 12.0f);
}

int LineSpawner::NextCircleIndex() {
    // The cursor moves before it is used, so a pool of four is shown in the order 1, 2, 3, 0.
    circleCursor = circleCursor + 1 == circlePoolSize ? 0 : circleCursor + 1;
    return circleCursor;
}

engine::Task LineSpawner::LineSpawnRoutine() {
    engine::WaitForSeconds wait(circleInterval);
    co_await wait;
    while (true) {
        const int i = NextCircleIndex();
        // Without a prefab the pool is empty while the cursor still turns, so the index is checked
        // against the real size.
        if (i >= 0 && i < static_cast<int>(circleLines.size()) && circleLines[i] != nullptr) circleLines[i]->Show();
        co_await wait;
    }
}

engine::Task LineSpawner::LineSpawnRoutine2() {
    engine::WaitForSeconds wait(fastInterval);
    co_await wait;
    while (true) {
        fastCursor = fastCursor + 1 == fastPoolSize ? 0 : fastCursor + 1;
        if (fastCursor >= 0 && fastCursor < static_cast<int>(fastLines.size()) && fastLines[fastCursor] != nullptr) {
            fastLines[fastCursor]->Show();
        }
        co_await wait;
    }
}

}  // namespace gameplay
