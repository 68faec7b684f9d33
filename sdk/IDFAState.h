#pragma once

#include <cstdint>
#include <string_view>

namespace sdk {

// Where the player stands with the tracking-consent entrance.
enum class IDFAState : std::int32_t {
    NoIDFA = 0,          // the device has no advertising identifier
    NoOpenIDFA = 1,      // tracking not allowed
    NoReceiveAward = 2,  // tracking allowed, award not yet received
    ReceiveAward = 3,    // award received
};

std::string_view EnumName(IDFAState state);

}  // namespace sdk
