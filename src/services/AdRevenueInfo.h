#pragma once
// src/services/AdRevenueInfo.h — one paid advert impression, as the advertising services report it.

#include <string>

namespace services {

struct AdRevenueInfo {
    std::string AdFormat;
    // In the currency of the advertising service's reports.
    double Revenue = 0.0;
    std::string NetworkName;
    std::string AdUnitIdentifier;
};

}  // namespace services
