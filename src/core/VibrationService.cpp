/*
 * Sends vibrations to the platform once the saved switch and the scene's predicate agree. Delayed
 * ones go through a list on a component that Init creates; its task counts them down at each end
 * of frame and calls back into Vibrate.
 */
#include "src/core/VibrationService.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeImpl.h"
#include "engine/platform/Platform.h"
#include "src/core/Strings.h"
#include "src/data/GameState.h"

namespace core {

ENGINE_DEFINE_COMPONENT(VibrationBehaviour, engine::Component)

namespace {
// The short buzz of a queued vibration, in milliseconds.
constexpr std::int64_t kDelayedBuzz = 15;
}  // namespace

void VibrationService::Init() {
    // A component made by an engine that has since gone is made again.
    if (inited && behaviour) return;
    inited = true;
    engine::GameObject* go = engine::GameObject::Create(std::string(str::kVibrationObject));
    behaviour = go->AddComponent<VibrationBehaviour>();
}

bool VibrationService::Allowed() { return enabled && enabled(); }

void VibrationService::Vibrate(std::int64_t milliseconds) {
    if (milliseconds <= 0) return;
    if (data::GameState::IsVibrate() != 1 || !Allowed()) return;
    if (!inited) Init();
    engine::Platform::Vibration().Vibrate(milliseconds);
}

void VibrationService::VibrateDelay(std::int64_t /*unused*/, int frames) {
    if (!inited || !behaviour) Init();
    // A count below 1 would never reach 0 in the countdown and stay queued for good.
    behaviour->countList.push_back(std::max(frames, 1));
}

void VibrationService::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    // For a pattern of 4 entries, `repeat` may be -1 to 3. The size is cast to int because
    // comparing -1 with an unsigned size would turn it into a huge number.
    if (pattern.empty() || repeat < -1 || repeat >= static_cast<int>(pattern.size())) return;
    if (data::GameState::IsVibrate() != 1 || !Allowed()) return;
    if (!inited) Init();
    engine::Platform::Vibration().Vibrate(pattern, repeat);
}

void VibrationService::Cancel() {
    if (!Allowed()) return;
    if (!inited) Init();
    engine::Platform::Vibration().Cancel();
}

void VibrationBehaviour::Start() {
    // Without this a scene change would destroy the object, and the queued counts with it.
    engine::DontDestroyOnLoad(&GetGameObject());
    StartTask(CountFrames());
}

engine::Task VibrationBehaviour::CountFrames() {
    const engine::WaitForEndOfFrame endOfFrame;
    for (;;) {
        co_await endOfFrame;
        // `i` advances only when nothing is erased, since erasing moves the next entry into the
        // current place.
        for (std::size_t i = 0; i < countList.size();) {
            if (--countList[i] == 0) {
                countList.erase(countList.begin() + static_cast<std::ptrdiff_t>(i));
                // Checks the switch and predicate again now, so a vibration queued while allowed
                // stays silent if either has since been turned off. A count of 2 gets here at the
                // second end of frame.
                VibrationService::Vibrate(kDelayedBuzz);
            } else {
                ++i;
            }
        }
    }
}

}  // namespace core
