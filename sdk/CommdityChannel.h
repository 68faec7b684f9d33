#pragma once

#include <cstdint>
#include <string_view>

namespace sdk {

// The path by which a product is granted.
enum class CommdityChannel : std::int32_t { Buy = 0, FixOrders = 1, FailedOrders = 2, RestoreOrders = 3 };

std::string_view EnumName(CommdityChannel channel);

}  // namespace sdk
