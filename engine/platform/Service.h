#pragma once
// engine/platform/Service.h — what every platform service shares: the per-frame poll and the
// typed values that analytics and attribution calls carry.

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/OrderedMap.h"

namespace engine {

// The base of every service interface. Services answer on the main thread, inside Poll(), which
// Platform::Update() calls once a frame: an answer never arrives inside the call that asked.
class PlatformService {
public:
    virtual ~PlatformService() = default;
    // Delivers the answers and events that are due; called by Platform::Update().
    virtual void Poll() {}
};

// A typed value of an event parameter or a user property.
using PropertyValue = std::variant<bool, std::int32_t, std::int64_t, double, std::string>;
// Parameters in the order they were added.
using Properties = OrderedMap<std::string, PropertyValue>;

// The value as text: numbers in the invariant form (shortest round-trip for doubles), booleans
// as "true" / "false".
std::string PropertyText(const PropertyValue& value);

}  // namespace engine
