#pragma once
// Fades a scene object's group opacity to a value over a time (scaled), then runs a callback.

#include <functional>

#include "engine/core/GameObject.h"

namespace ui::internal {

// Uses the object's group fader, adding one when it has none. The fade stops, without the
// callback, when the object is destroyed first.
void FadeGroupTo(engine::GameObject& object, float alpha, float seconds, std::function<void()> done);

}  // namespace ui::internal
