#pragma once

#include <cstdint>
#include <string>

#include "platform/Record.h"

namespace sdk {

// A non-consumable purchase the purchase flow keeps on the device.
struct Commodity {
    std::string GameKey;
    std::string productType;
    std::int32_t state = 0;
    std::string dataTime;

    QUELLMOOR_FIELDS(Commodity, GameKey, productType, state, dataTime)

    bool operator==(const Commodity&) const = default;
};

}  // namespace sdk
