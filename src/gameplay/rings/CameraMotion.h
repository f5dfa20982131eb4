#pragma once
// src/gameplay/rings/CameraMotion.h — the datum of the camera-motion message.

#include <cstdint>

namespace gameplay::rings {

enum class CameraMotion : std::int32_t { Normal = 0, Behind = 1 };

}  // namespace gameplay::rings
