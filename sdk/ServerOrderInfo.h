#pragma once

#include <cstdint>
#include <string>

#include "sdk/CommdityChannel.h"

namespace sdk {

// A paid order as the game's server verifies it. The game's id and market type are filled when it is made.
struct ServerOrderInfo {
    std::string orderNo;
    std::string orderSign;
    std::string gameId;
    std::int32_t gameChannel = 0;
    std::string platOrderNo;
    std::string platCreateTime;
    std::string productId;
    std::int32_t productPrice = 0;
    std::int32_t commdityChannel = static_cast<std::int32_t>(CommdityChannel::Buy);
};

}  // namespace sdk
