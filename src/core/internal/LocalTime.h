#pragma once
// The local date and time of the engine's clock (a test's stepped clock, the system clock in a
// window). engine::DateTime::Now() reads the system clock, which tests cannot move.

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"

namespace core::internal {

inline engine::DateTime LocalNow() { return engine::DateTime::FromTimePoint(engine::Time::Now()); }

}  // namespace core::internal
