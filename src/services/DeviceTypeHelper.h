#pragma once
// src/services/DeviceTypeHelper.h — tells a pad from a phone by the screen.
//
// A phone has a diagonal of at most 6.5 inches or a long side at least twice the short one
// (integer quotient); anything else is a pad.

#include <string_view>

namespace services {

enum class DeviceFormFactor : int { Pad = 0, Phone = 1 };
std::string_view DeviceFormFactorName(DeviceFormFactor factor);

class DeviceTypeHelper {
public:
    // The form factor of the engine's screen.
    static DeviceFormFactor GetDeviceType();
    // The form factor of a screen of `width` x `height` pixels at `dpi` dots per inch.
    static DeviceFormFactor GetDeviceType(int width, int height, float dpi);
};

}  // namespace services
