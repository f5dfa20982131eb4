/*
 * Turns frame counts into a rate: Awake opens the first measuring span, Update counts frames and
 * closes each span, and OnGUI draws the latest result held in the static f_Fps.
 */
#include "src/core/FpsCounter.h"

#include <string>

#include "engine/core/DebugGui.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "src/core/Strings.h"

namespace core {

ENGINE_DEFINE_COMPONENT(FpsCounter, engine::Component)

void FpsCounter::Awake() {
    engine::DontDestroyOnLoad(&GetGameObject());
    // Starting the span here keeps the time before this object woke out of the first rate, which
    // would otherwise come out too low.
    lastInterval_ = engine::Time::RealtimeSinceStartup();
}

void FpsCounter::Update() {
    ++frames_;
    const float now = engine::Time::RealtimeSinceStartup();
    // The strict test keeps the divisor above zero even with an interval of 0. For example, 31
    // frames over 0.52 s give about 59.6.
    if (now > lastInterval_ + f_UpdateInterval) {
        f_Fps = static_cast<float>(frames_) / (now - lastInterval_);
        frames_ = 0;
        lastInterval_ = now;
    }
}

void FpsCounter::OnGUI() {
    const engine::Color color = f_Fps > 50.0f   ? engine::Color::Green()
                                : f_Fps > 40.0f ? engine::Color::Yellow()
                                                : engine::Color::Red();
    const engine::Rect box(10.0f, 10.0f, 100.0f, 50.0f);
    engine::DebugGui::Box(box, engine::Color(0.0f, 0.0f, 0.0f, 0.5f));
    engine::DebugGui::Label(box, std::string(str::kFpsLabel) + engine::Format(str::kFpsPattern, f_Fps), color);
}

}  // namespace core
