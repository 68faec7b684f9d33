#pragma once

#include <string>

namespace sdk {

// One order as the native payment service lists it. orderStats "1": the platform has the payment;
// clientStatus "0": the game has not confirmed delivery yet.
struct PlatformOrder {
    std::string orderId;
    std::string productID;
    std::string orderStats;
    std::string clientStatus;
    std::string msg;

    bool operator==(const PlatformOrder&) const = default;
};

}  // namespace sdk
