#pragma once

#include <cstdint>

namespace framework {

// A bonus period of offline gains: seconds from starTime to endTime at `multiple` / 10000 more of the rate.
struct OfflineAdd {
    std::int32_t starTime = 0;
    std::int32_t endTime = 0;
    std::int32_t multiple = 0;
};

}  // namespace framework
