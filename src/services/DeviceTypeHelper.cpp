/*
 * Judges a screen by its shape and by its diagonal in inches, worked out from the pixels and the
 * dots per inch.
 */
#include "src/services/DeviceTypeHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/scene3d/Screen.h"

namespace services {

std::string_view DeviceFormFactorName(DeviceFormFactor factor) {
    return factor == DeviceFormFactor::Pad ? "Pad" : "Phone";
}

DeviceFormFactor DeviceTypeHelper::GetDeviceType() {
    return GetDeviceType(engine::Screen::Width(), engine::Screen::Height(), engine::Screen::Dpi());
}

DeviceFormFactor DeviceTypeHelper::GetDeviceType(int width, int height, float dpi) {
    const int longer = std::max(width, height);
    const int shorter = std::max(1, std::min(width, height));
    // The quotient drops its fraction: 1920 x 1080 gives 1 and leaves the diagonal to decide, 2340
    // x 1080 gives 2 and means a phone.
    const int aspect = longer / shorter;
    const double d = dpi > 0.0f ? static_cast<double>(dpi) : 1.0;
    const double diagonal = std::sqrt((width / d) * (width / d) + (height / d) * (height / d));
    return diagonal <= 6.5 || aspect >= 2 ? DeviceFormFactor::Phone : DeviceFormFactor::Pad;
}

}  // namespace services
